/*
 * Narrows a list of recruits by conditions held in the prompt's own fields and keeps the on-screen
 * controls in step with them. The resets and the buttons change the fields and push them out
 * through the draw methods; updateValues goes the other way and pulls the controls into the
 * fields. filter reads the fields alone, so a toggle changed by hand counts only after
 * updateValues. The uid in team_ decides whose recruiting board, visits and interest are
 * consulted, and while it is empty filter returns nothing.
 */
#include "prompts/FilterPrompt.h"
#include "prompts/PromptOf.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Glob.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/TextCompare.h"
#include "platform/Toggle.h"
#include "platform/World.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/NodeTexts.h"

#include <algorithm>
#include <array>

namespace gd {
namespace {

// The general yes/no controls, in the order they are read.
constexpr std::array<const char*, 7> flagNames = {"Targeted", "Scouted", "Recruited", "Visit",
                                                  "Scholarship", "Committed", "NotCommitted"};
// The index is the number kept in scoutedType_: "None" is 0 and the others are a scouting level
// plus one, so the order carries meaning.
constexpr std::array<const char*, 4> levelNames = {"None", "Top", "Range", "Grades"};
// The state toggles' grid.
constexpr int stateColumns = 6;
constexpr float stateRowHeight = 30;

pf::Toggle* toggleAt(const pf::Node& from, const std::string& path)
{
    return from.findComponent<pf::Toggle>(path + "/Toggle");
}

// Writes silently, so drawing the model raises no change events. A missing toggle is skipped.
void setToggle(const pf::Node& from, const std::string& path, bool on)
{
    if (pf::Toggle* t = toggleAt(from, path))
        t->setIsOnWithoutNotify(on);
}

// A missing toggle reads as off, so for updateValues it is the same as a choice the user has
// cleared.
bool toggleOn(const pf::Node& from, const std::string& path)
{
    const pf::Toggle* t = toggleAt(from, path);
    return t && t->isOn();
}

void onClick(const pf::Node& from, std::string_view path, std::function<void()> click)
{
    if (auto* button = from.findComponent<pf::Button>(path)) {
        // Earlier listeners are dropped first, so the button ends up with exactly this one action,
        // however often it is bound.
        button->removeAllListeners();
        button->addListener(std::move(click));
    }
}

} // namespace

FilterPrompt* FilterPrompt::of(Helper& screen)
{
    return promptOf<FilterPrompt>(screen, "Filter");
}

pf::Node* FilterPrompt::content() const
{
    return node().find("Content/Scroll View/Viewport/Content");
}

void FilterPrompt::start()
{
    setUp();
}

void FilterPrompt::setUp()
{
    if (initiated)
        return;
    initiated = true;
    init();
    const Team* user = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    // The user's team is the starting binding; update can replace it later.
    team_ = user ? user->uid : "";
    // The state toggles must exist before resetAll, whose drawStates sets the toggles it finds
    // under the holder.
    buildStates();
    resetAll();
    if (pf::Node* c = content()) {
        onClick(*c, "Positions/All/AllButton", [this] {
            selectedPositions_.clear();
            selectedPositions_.insert(std::begin(positions), std::end(positions));
            drawSets();
        });
        onClick(*c, "Positions/None/NoneButton", [this] {
            selectedPositions_.clear();
            drawSets();
        });
        // "All" here means the states the bound team has scouted, not the whole list; the other
        // toggles cannot be switched on by the user either.
        onClick(*c, "States/All/AllButton", [this] { resetStates(); });
        onClick(*c, "States/None/NoneButton", [this] {
            selectedStates_.clear();
            drawStates();
        });
    }
    onClick(node(), "Footer/ResetButton", [this] { resetAll(); });
}

void FilterPrompt::buildStates()
{
    pf::Node* holder = content() ? content()->find("States/States") : nullptr;
    pf::Node* row = stateCard.resolve(node());
    // A holder that already has children is left alone, so the grid is never built on top of an
    // earlier one.
    if (!holder || !row || !gameManager || !gameManager->stateManager || holder->childCount() > 0)
        return;
    const std::vector<std::string>& list = gameManager->stateManager->statesList;
    // Rounds up to whole rows: 50 states give (50 + 5) / 6 = 9 rows, and 48 give 53 / 6 = 8.
    const int rows = (static_cast<int>(list.size()) + stateColumns - 1) / stateColumns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        pf::Node* copy = world().copy(*row, holder);
        if (!copy)
            break;
        // The node's name doubles as the key: drawStates looks it up in the sets and updateValues
        // reads it back as the selected state.
        copy->setName(list[i]);
        setTextAt(*copy, "Label", list[i]);
        const float column = static_cast<float>(static_cast<int>(i) % stateColumns);
        const float line = static_cast<float>(static_cast<int>(i) / stateColumns);
        pf::LayoutHints& hints = copy->layoutHints();
        hints.width = 0;
        hints.height = 0;
        hints.anchored = true;
        hints.anchor = {column / stateColumns, line / static_cast<float>(rows), (column + 1) / stateColumns,
                        (line + 1) / static_cast<float>(rows)};
    }
    // The cells are fractions, so the holder's height sets their size: 9 rows give 270. An empty
    // list gives 0, and the division by rows above is then never reached.
    holder->layoutHints().height = stateRowHeight * static_cast<float>(rows);
}

void FilterPrompt::update(const Team* shown)
{
    setUp();
    // Bound before the reset, because resetStates takes the scouted states from the board of
    // team_.
    team_ = shown ? shown->uid : "";
    resetAll();
}

void FilterPrompt::resetAll()
{
    firstName_.clear();
    lastName_.clear();
    targeted_ = scouted_ = recruited_ = visit_ = scholarship_ = committed_ = false;
    // By default only recruits without a commitment pass.
    notCommitted_ = true;
    drawGeneral();
    selectedPositions_.clear();
    selectedPositions_.insert(std::begin(positions), std::end(positions));
    // The sets start full because filter tests membership: an empty set lets nobody through,
    // rather than switching the condition off. The numbers must cover what drawSets and
    // updateValues use, which is stars 1 to 5, the four indexes of levelNames and bands 0 to 5.
    recruitGrades_ = {1, 2, 3, 4, 5};
    scoutedType_ = {0, 1, 2, 3};
    interest_ = {0, 1, 2, 3, 4, 5};
    resetStates();
    drawSets();
    resetScroll();
}

// Rebuilds the selection from the board of team_. Without a board it stays empty, and filter then
// passes nobody.
void FilterPrompt::resetStates()
{
    selectedStates_.clear();
    const TeamRecruiting* board = gameManager && gameManager->recruitingManager
                                      ? gameManager->recruitingManager->getRecruiting(team_)
                                      : nullptr;
    if (board)
        for (const std::string& state : board->statesScouted)
            selectedStates_.insert(state);
    drawStates();
}

void FilterPrompt::resetScroll()
{
    if (auto* scroll = node().findComponent<pf::ScrollView>("Content/Scroll View"))
        scroll->setVerticalNormalizedPosition(1);
}

void FilterPrompt::drawGeneral()
{
    const pf::Node* c = content();
    if (!c)
        return;
    if (auto* input = c->findComponent<pf::InputField>("General/FirstName/Input"))
        input->setTextWithoutNotify(firstName_);
    if (auto* input = c->findComponent<pf::InputField>("General/LastName/Input"))
        input->setTextWithoutNotify(lastName_);
    // Same order as flagNames, as the loop pairs them by index; updateValues has a matching array
    // of pointers. A new flag has to be added in all three places.
    const bool flags[] = {targeted_, scouted_, recruited_, visit_, scholarship_, committed_, notCommitted_};
    for (std::size_t i = 0; i < flagNames.size(); ++i)
        setToggle(*c, std::string("General/") + flagNames[i], flags[i]);
}

void FilterPrompt::drawStates()
{
    const pf::Node* holder = content() ? content()->find("States/States") : nullptr;
    if (!holder)
        return;
    const TeamRecruiting* board = gameManager && gameManager->recruitingManager
                                      ? gameManager->recruitingManager->getRecruiting(team_)
                                      : nullptr;
    for (int i = 0; i < holder->childCount(); ++i) {
        const pf::Node* state = holder->childAt(i);
        if (pf::Toggle* t = state->findComponent<pf::Toggle>("Toggle")) {
            // Only scouted states can be toggled. With no board the whole grid is locked.
            t->setInteractable(board && board->statesScouted.contains(state->name()));
            t->setIsOnWithoutNotify(selectedStates_.contains(state->name()));
        }
    }
}

// Redraws four groups together, so any toggle in them changed by hand since the last updateValues
// shows the model's state again, even when only the positions were altered by a button.
void FilterPrompt::drawSets()
{
    const pf::Node* c = content();
    if (!c)
        return;
    for (const char* p : positions)
        setToggle(*c, std::string("Positions/") + p, selectedPositions_.contains(p));
    for (int stars = 1; stars <= 5; ++stars)
        setToggle(*c, "Star/" + std::to_string(stars) + "Star", recruitGrades_.contains(stars));
    for (std::size_t level = 0; level < levelNames.size(); ++level)
        setToggle(*c, std::string("Scouted/") + levelNames[level], scoutedType_.contains(static_cast<int>(level)));
    for (int band = 0; band <= 5; ++band)
        setToggle(*c, "Interest/" + std::to_string(band), interest_.contains(band));
}

void FilterPrompt::updateValues()
{
    setUp();
    const pf::Node* c = content();
    // Without the content node the model is left as it was, instead of being emptied by controls
    // that cannot be read.
    if (!c)
        return;
    if (auto* input = c->findComponent<pf::InputField>("General/FirstName/Input"))
        firstName_ = input->text();
    if (auto* input = c->findComponent<pf::InputField>("General/LastName/Input"))
        lastName_ = input->text();
    // Pointers to the members, in the order of flagNames, so that the loop can write each flag by
    // index.
    bool* flags[] = {&targeted_, &scouted_, &recruited_, &visit_, &scholarship_, &committed_, &notCommitted_};
    for (std::size_t i = 0; i < flagNames.size(); ++i)
        *flags[i] = toggleOn(*c, std::string("General/") + flagNames[i]);

    // Each set is emptied and refilled from its toggles. A group with no toggle on ends up empty,
    // and filter then returns no recruits.
    scoutedType_.clear();
    for (std::size_t level = 0; level < levelNames.size(); ++level)
        if (toggleOn(*c, std::string("Scouted/") + levelNames[level]))
            scoutedType_.insert(static_cast<int>(level));
    selectedStates_.clear();
    if (const pf::Node* holder = c->find("States/States"))
        for (int i = 0; i < holder->childCount(); ++i)
            if (const pf::Toggle* t = holder->childAt(i)->findComponent<pf::Toggle>("Toggle"); t && t->isOn())
                selectedStates_.insert(holder->childAt(i)->name());
    recruitGrades_.clear();
    for (int stars = 1; stars <= 5; ++stars)
        if (toggleOn(*c, "Star/" + std::to_string(stars) + "Star"))
            recruitGrades_.insert(stars);
    selectedPositions_.clear();
    for (const char* p : positions)
        if (toggleOn(*c, std::string("Positions/") + p))
            selectedPositions_.insert(p);
    interest_.clear();
    for (int band = 0; band <= 5; ++band)
        if (toggleOn(*c, "Interest/" + std::to_string(band)))
            interest_.insert(band);
}

bool FilterPrompt::nameMatches(const std::string& text, const std::string& name)
{
    if (text.empty())
        return true;
    // The test runs both ways. The text "Jo*n" becomes "*Jo*n*" and matches "Johnson"; the text
    // "Leeson" is not found in "Lee", but "*Lee*" matches "Leeson", so a player named "Lee" passes
    // too.
    return pf::globMatch("*" + text + "*", name) || pf::globMatch("*" + name + "*", text);
}

int FilterPrompt::interestBand(int place)
{
    if (place == 1)
        return 5;
    if (place == 2 || place == 3)
        return 4;
    if (place == 4 || place == 5)
        return 3;
    if (place == 6 || place == 7)
        return 2;
    if (place >= 8 && place <= 10)
        return 1;
    // Reached by every place outside 1 to 10, such as -1, 0 or 11.
    return 0;
}

std::vector<Recruit*> FilterPrompt::filterAll() const
{
    std::vector<Recruit*> all;
    if (gameManager && gameManager->recruitingManager)
        for (const auto& [uid, recruit] : gameManager->recruitingManager->recruits)
            all.push_back(recruit.get());
    return filter(all);
}

std::vector<Recruit*> FilterPrompt::filter(const std::vector<Recruit*>& recruits) const
{
    // The player is kept beside the recruit so that sorting by name needs no second lookup.
    std::vector<std::pair<Recruit*, const Player*>> passed;
    const TeamRecruiting* board = gameManager && gameManager->recruitingManager
                                      ? gameManager->recruitingManager->getRecruiting(team_)
                                      : nullptr;
    if (team_.empty() || !gameManager || !gameManager->playerManager)
        return {};
    for (Recruit* recruit : recruits) {
        // Null entries and recruits whose player cannot be found are dropped here, so the tests
        // below can use both pointers freely.
        const Player* player = recruit ? gameManager->playerManager->getPlayer(recruit->playerID) : nullptr;
        if (!player)
            continue;
        if (!nameMatches(firstName_, player->firstName) || !nameMatches(lastName_, player->lastName))
            continue;
        if (!selectedStates_.contains(player->state) ||
            !selectedPositions_.contains(PlayerHelper::positionString(player->position)))
            continue;
        // Null without a board or without an entry for this player. It serves both the "Scouted"
        // condition and the level test further down.
        const Scouting* scouting = board ? board->getPlayer(recruit->playerID) : nullptr;
        if (scouted_ && !scouting)
            continue;
        if (recruited_ && !(board && board->recruitPoints.contains(recruit->playerID)))
            continue;
        if (targeted_ && !(board && board->targeted(recruit->playerID)))
            continue;
        if (scholarship_ && !(board && board->scholarships.contains(recruit->playerID)))
            continue;
        // A visit week of 0 or less counts as no visit to this team.
        if (visit_ && recruit->getVisitWeek(team_) <= 0)
            continue;
        // With both flags off commitment is ignored; with both on nobody passes, since each
        // recruit fails one half.
        if ((committed_ && recruit->committed.empty()) || (notCommitted_ && !recruit->committed.empty()))
            continue;
        if (!recruitGrades_.contains(recruit->stars))
            continue;
        // Shifts the level by one to make room for "None": no scouting gives 0, level 0 gives 1
        // (\"Top\") and level 2 gives 3 (\"Grades\").
        if (!scoutedType_.contains(scouting ? scouting->level + 1 : 0))
            continue;
        // getInterest supplies a place, where 1 is best, while the toggles count bands, where 5 is
        // best; interestBand converts one into the other.
        if (!interest_.contains(interestBand(recruit->getInterest(team_))))
            continue;
        passed.emplace_back(recruit, player);
    }
    // The first name decides only when stars and last name are equal. std::sort is not stable, so
    // recruits equal in all three may come out in any order.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) {
        if (a.first->stars != b.first->stars)
            return a.first->stars > b.first->stars;
        if (const int last = pf::compareText(a.second->lastName, b.second->lastName); last != 0)
            return last < 0;
        return pf::compareText(a.second->firstName, b.second->firstName) < 0;
    });
    std::vector<Recruit*> result;
    result.reserve(passed.size());
    for (const auto& [recruit, player] : passed)
        result.push_back(recruit);
    return result;
}

} // namespace gd
