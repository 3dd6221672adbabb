/*
 * Fills a display scene with portraits and state badges, once. Each frame, update moves one step
 * further: it gets hold of a game manager, waits until that is ready, makes sure a dynasty is
 * loaded, then draws everything and sets filled_. Because the manager may take several frames to
 * appear, the work sits in update and not in start. Slots are found by numbered paths in the
 * layout, and one that is missing or has no data is skipped without stopping the rest.
 */
#include "widgets/FaceShowcase.h"

#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "recruiting/RecruitingManager.h"
#include "season/NewDynasty.h"
#include "season/Startup.h"
#include "widgets/Portrait.h"

#include <array>
#include <string>
#include <vector>

namespace gd {
namespace {

// The position in this list picks the cell: the first entry goes to B1, the eighth to B8.
constexpr std::array<const char*, 8> kBadges = {"TX", "CA", "FL", "OH", "MI", "NY", "HI", "AK"};

// Logs a missing slot, so a layout mistake shows up in the log; callers must still check for null.
pf::Node* portraitAt(pf::Node& root, const std::string& path)
{
    pf::Node* node = root.find(path);
    if (!node)
        pf::log("FaceShowcase: no portrait " + path);
    return node;
}

void setText(pf::Node& root, const std::string& path, const std::string& text)
{
    if (pf::Node* node = root.find(path))
        if (auto* t = node->getComponent<pf::Text>())
            t->setText(text);
}

} // namespace

void FaceShowcase::start()
{
    Helper::start();
}

void FaceShowcase::update()
{
    if (filled_)
        return;
    // Repeated in each frame until init() provides a manager.
    if (!gameManager) {
        // Opened on its own: the first scene's registry is not there yet, so build it.
        if (!bootRequested_ && !world().find("GameManager")) {
            // Set before the build so that later frames do not build the layout a second time
            // while the manager is still missing.
            bootRequested_ = true;
            world().buildLayout("Initial", nullptr);
        }
        initiated2 = false;
        init();
        if (!gameManager)
            return;
    }
    if (!gameManager->ready())
        return; // the registry starts in the next frame
    if (ensureDynasty(*gameManager))
        fill(*gameManager);
    // Also set when no dynasty could be made, so a failed load is not tried again in every frame.
    filled_ = true;
}

// Returns true when the user has a team, either from a dynasty already open or from one made here.
// On failure it puts a message in the title and returns false, and the caller draws nothing.
bool FaceShowcase::ensureDynasty(GameManager& gm)
{
    if (gm.gameInfo->team())
        return true;
    // A test scene, so the league loads here on the main thread, seeded like the tests.
    Rand::seed(1);
    // The defaults are needed only around the load. They are cleared before the result is checked,
    // so a failed load releases them too.
    gm.defaultManager->initializeDefaults();
    const bool loaded = loadStartupData(gm);
    gm.defaultManager->clearDefaults();
    // The order matters: the dynasty is only created when the startup data has loaded.
    if (!loaded || !createDefaultDynasty(gm, "FaceShowcase")) {
        setText(node(), "Header/Title", "No dynasty to show");
        return false;
    }
    return true;
}

void FaceShowcase::fill(GameManager& gm)
{
    pf::Node& root = node();
    const Team* user = gm.gameInfo->team();
    if (!user)
        return;
    setText(root, "Header/Title", "Faces of " + user->getFullName());

    // The user's players, then one player of each of the next teams: several colours.
    std::vector<const Player*> players;
    for (const std::string& uid : user->roster)
        if (players.size() < 3)
            players.push_back(gm.playerManager->getPlayer(uid));
    // Also used for the rival coaches below, so its limit of seven decides how many of those small
    // portraits are filled.
    std::vector<const Team*> others;
    for (const auto& [uid, team] : gm.teamManager->allTeams)
        if (team.get() != user && others.size() < 7)
            others.push_back(team.get());
    // Stops at nine so that the prospect added afterwards is at most the tenth portrait.
    for (const Team* team : others)
        if (!team->roster.empty() && players.size() < 9)
            players.push_back(gm.playerManager->getPlayer(team->roster.front()));
    // A prospect last: the colours of the team he committed to, or none.
    if (gm.recruitingManager && !gm.recruitingManager->recruits.empty())
        players.push_back(gm.playerManager->getPlayer(gm.recruitingManager->recruits.begin()->first));

    // Indexes 0 to 2 go to P1 to P3 and the later ones to S1 onwards: index 3 gives S1 and index 9
    // gives S7. A null player keeps its index, so its slot is passed over and the others do not
    // shift.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string path = i < 3 ? "Players/Large/P" + formatInt(static_cast<std::int64_t>(i + 1))
                                       : "Players/Small/S" + formatInt(static_cast<std::int64_t>(i - 2));
        if (pf::Node* portrait = portraitAt(root, path); portrait && players[i])
            updatePortrait(gm, *portrait, *players[i]);
    }

    // The user's coach in each outfit, with no glasses, the square and the round pair.
    if (const Coach* coach = gm.gameInfo->coach()) {
        for (int outfit = 0; outfit < 3; ++outfit) {
            // A copy, so that trying on outfits and glasses does not alter the coach's own avatar.
            Avatar face = coach->avatar;
            face.isCoach(true);
            face.outfit = outfit;
            // Gives -1, 0 and 1 for the three outfits, which covers the three glasses choices in
            // the same loop.
            face.glasses = outfit - 1;
            if (pf::Node* portrait = portraitAt(root, "Coaches/Large/C" + formatInt(outfit + 1))) {
                updatePortrait(gm, *portrait, face);
                // A bare avatar carries no team, so the colours are applied in a second step.
                updatePortraitColors(*portrait, user->primaryColor, user->secondaryColor);
            }
        }
        setText(root, "Coaches/Caption", "Coach " + coach->getName() + " and rivals");
    }
    // The same index picks the team and the slot, so a team without a coach leaves its slot as it
    // was and the later teams keep theirs.
    for (std::size_t i = 0; i < others.size(); ++i) {
        const Coach* coach = gm.coachManager->getCoach(others[i]->coachID);
        pf::Node* portrait = portraitAt(root, "Coaches/Small/D" + formatInt(static_cast<std::int64_t>(i + 1)));
        if (coach && portrait) {
            updatePortrait(gm, *portrait, coach->avatar);
            updatePortraitColors(*portrait, others[i]->primaryColor, others[i]->secondaryColor);
        }
    }

    // State badges, copied the way the cards copy them.
    for (std::size_t i = 0; i < kBadges.size(); ++i) {
        const std::string cell = "States/Row/B" + formatInt(static_cast<std::int64_t>(i + 1));
        const State* state = gm.stateManager->getState(kBadges[i]);
        pf::Node* badge = root.find(cell + "/Badge");
        if (state && state->thumbnail && badge)
            world().copy(*state->thumbnail.get(), badge);
        // Written even when the state or its thumbnail is missing, so an empty cell still tells
        // which badge it lacks.
        setText(root, cell + "/Name", kBadges[i]);
    }
}

} // namespace gd
