// The showcase scene on the seed-1 dynasty, what it shows without one, and every shipped
// layout building with the game's components (so a misnamed template fails here).

#include "Showcase.h"

#include "core/GameInfo.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Assets.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/VectorArt.h"
#include "platform/WidgetGallery.h"
#include "platform/World.h"
#include "recruiting/RecruitingManager.h"
#include "screens/Components.h"
#include "core/ColorManager.h"

#include <filesystem>

namespace gd {
namespace {

// Compares what the showcase displays with the game data behind it, reading texts, colours and
// active flags from the scene's nodes. The fixture tests use the loaded dynasty: one checks the
// cards against the user's team, the other walks the shown nodes for missing pictures. The two
// plain tests start without a dynasty: one expects the "NotFound" notice, the other builds the
// layouts in the folder one by one, each in a world of its own.
class ShowcaseOnDynasty : public test::ShowcaseTest {
protected:
    std::string text(const std::string& path) { return component<pf::Text>(path)->text(); }
};

TEST_F(ShowcaseOnDynasty, ShowsTheUsersCoachTeamBestPlayersAndTheTopProspect)
{
    GameManager& gm = game.gm();
    const Team& team = *gm.gameInfo->team();
    EXPECT_EQ(text("Staff/CoachCard/Info/Name"), gm.gameInfo->coach()->getName());
    EXPECT_EQ(text("Staff/CoachCard/Info/Team/TeamName"), team.name);
    // The badge shows the first letter of the team's name.
    EXPECT_EQ(text("Staff/CoachCard/Info/Team/Badge/Name"), team.name.substr(0, 1));
    EXPECT_EQ(component<pf::Image>("Staff/CoachCard/Info/Team/Badge")->ownColor(),
              ColorManager::hexToColor(team.primaryColor));
    EXPECT_EQ(text("Controls/StateBox/Name"), team.location);
    EXPECT_FALSE(at("NotFound")->activeSelf());

    // The coach's portrait wears the team's colours in its one shown outfit; the state box
    // holds a copy of the home state's badge.
    pf::Node* outfits = at("Staff/CoachCard/Avatar/Character/CoachOutfit");
    ASSERT_NE(outfits, nullptr);
    EXPECT_TRUE(outfits->activeSelf());
    // All the outfits are coloured, hidden ones too, but one is active. The count and the index
    // check belong together: the count rules out a second outfit, the index shows it is the
    // coach's own.
    int shownOutfits = 0;
    for (int i = 0; i < outfits->childCount(); ++i) {
        pf::Node* outfit = outfits->childAt(i);
        shownOutfits += outfit->activeSelf();
        EXPECT_EQ(outfit->findComponent<pf::Image>("Primary")->ownColor(), ColorManager::hexToColor(team.primaryColor));
        EXPECT_EQ(outfit->findComponent<pf::Image>("Secondary")->ownColor(),
                  ColorManager::hexToColor(team.secondaryColor));
    }
    EXPECT_EQ(shownOutfits, 1);
    EXPECT_EQ(outfits->childAt(gm.gameInfo->coach()->avatar.outfit)->activeSelf(), true);
    pf::Node* badge = at("Controls/StateBox/Thumbnail");
    // Exactly one child, so no other badge is left beside the copy. It is an assertion because the
    // next lines read child 0.
    ASSERT_EQ(badge->childCount(), 1);
    EXPECT_EQ(badge->childAt(0)->name(), team.location);
    EXPECT_NE(badge->childAt(0)->findComponent<pf::Image>("Image"), nullptr);

    // Six tiles, the best players by overall, each named by its player.
    ASSERT_EQ(showcase->players.size(), team.roster.size());
    // Starts as an upper bound and then holds the previous tile's overall, carried from the first
    // row into the second. Tiles of 91, 88, 88 pass, since ties are allowed; 88 followed by 91
    // fails.
    int best = 100;
    for (const char* row : {"Roster/Row1", "Roster/Row2"}) {
        ASSERT_EQ(at(row)->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            // A tile's node name is the player's key, so the data is looked up from the tile
            // itself.
            const Player* player = gm.playerManager->getPlayer(at(row)->childAt(i)->name());
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->teamID, team.uid);
            EXPECT_EQ(at(row)->childAt(i)->findComponent<pf::Image>("Avatar/Character/Jersey")->ownColor(),
                      ColorManager::hexToColor(team.primaryColor))
                << "in the team's colours";
            EXPECT_LE(player->overall, best);
            best = player->overall;
        }
    }

    // The card must light as many stars as the best recruit has: if the highest rating is 4, four
    // of the five star nodes are active.
    int most = 0;
    for (const auto& [uid, recruit] : gm.recruitingManager->recruits)
        most = std::max(most, recruit->stars);
    int starsShown = 0;
    for (int i = 0; i < 5; ++i)
        starsShown += at("Staff/ProspectCard/ActiveStars")->childAt(i)->activeSelf();
    EXPECT_EQ(starsShown, most);
    EXPECT_FALSE(text("Staff/ProspectCard/Name").empty());
}

// Every picture an Image of the shown scene names is one the art has.
void expectPicturesExist(const pf::Node& node, const pf::VectorArt& art)
{
    // An inactive node hides everything below it, so its whole branch is skipped.
    if (!node.activeSelf())
        return;
    for (const pf::Image* image : node.getComponents<pf::Image>()) {
        // An image may name no picture at all, and then there is nothing to look up.
        if (!image->sprite().empty()) {
            EXPECT_TRUE(art.has(image->sprite())) << node.name() << ": " << image->sprite();
        }
    }
    for (int i = 0; i < node.childCount(); ++i)
        expectPicturesExist(*node.childAt(i), art);
}

TEST_F(ShowcaseOnDynasty, EveryPictureShownExists)
{
    for (const pf::Node* root : game.world.sceneRoots())
        expectPicturesExist(*root, game.world.vectors());
    // A picture known by name, so the test also fails if the art is empty and the scene names no
    // pictures.
    EXPECT_TRUE(game.world.vectors().has("ui/star"));
}

// No dynasty is loaded before the visit, so there is no team to show.
TEST(ShowcaseWithoutDynasty, SaysSoInsteadOfShowingEmptyCards)
{
    test::TestGame game;
    ASSERT_TRUE(game.visit("WidgetShowcase"));
    pf::Node* canvas = game.world.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->child("NotFound")->activeSelf());
    EXPECT_FALSE(canvas->child("Staff")->activeSelf());
    EXPECT_FALSE(canvas->child("Picker")->activeSelf());
}

TEST(ShippedLayouts, EveryLayoutBuildsWithTheGamesComponents)
{
    const std::filesystem::path folder = pf::Assets::defaultDirectory() / "layouts";
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".layout")
            continue;
        ++layouts;
        // A fresh world for each layout, so nodes left by one cannot help or hinder the next. Both
        // sets of components must be registered before the build.
        pf::World world;
        pf::registerWidgetGallery(world.registry());
        registerGameComponents(world.registry());
        const std::string name = entry.path().stem().string();
        // Starts before the build, so that on failure the last captured line can be quoted as the
        // reason. The second way of building is tried only if the first fails.
        pf::LogCapture log;
        // A scene builds on its own; a part whose top nodes name each other (a table's
        // header and body) builds where it is included.
        const bool built = world.buildLayout(name, nullptr) ||
                           world.buildLayoutText("Holder include=" + name + "\n", "Holder.layout", nullptr);
        EXPECT_TRUE(built) << entry.path().filename() << ": " << (log.lines().empty() ? "" : log.lines().back());
    }
    // Guards against an empty folder, where the loop would check nothing and still pass.
    EXPECT_GT(layouts, 2);
}

} // namespace
} // namespace gd
