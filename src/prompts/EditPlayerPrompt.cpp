/*
 * Edits a player's name, jersey number and face, with a preview drawn from a scratch avatar.
 * loadPlayer stores his uid, offers him his own and the free numbers, and sets the sliders; each
 * redraw then reads the controls back. updatePlayer reads the same controls into the player
 * himself, so nothing he owns changes before that call.
 */
#include "prompts/EditPlayerPrompt.h"
#include "prompts/PromptOf.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "widgets/Filters.h"
#include "widgets/NodeTexts.h"

#include <charconv>
#include <vector>
#include <set>

namespace gd {
namespace {

// Each entry stands for ten numbers, and the order here is the order in the dropdown: {5, 4, 9}
// lists the 50s, then the 40s, then the 90s. An empty list leaves a player with only his own
// number.
std::vector<int> tensDigits(Player::Position position)
{
    using P = Player::Position;
    switch (position) {
    case P::QB:
    case P::K:
    case P::P:
        return {0, 1};
    case P::HB:
    case P::CB:
    case P::S:
        return {2, 3, 4};
    case P::WR:
        return {1, 8};
    case P::TE:
        return {4, 8};
    case P::OL:
        return {5, 6, 7};
    case P::DL:
        return {5, 6, 7, 9};
    case P::LB:
        return {5, 4, 9};
    case P::ATH:
        return {7, 8, 9};
    default:
        return {};
    }
}

pf::Dropdown* jerseys(const pf::Node& prompt)
{
    return prompt.findComponent<pf::Dropdown>("Content/JerseyDropdown");
}

} // namespace

EditPlayerPrompt* EditPlayerPrompt::of(Helper& screen)
{
    return promptOf<EditPlayerPrompt>(screen, "Edit");
}

Player* EditPlayerPrompt::loaded() const
{
    return gameManager && gameManager->playerManager && !player.empty() ? gameManager->playerManager->getPlayer(player)
                                                                        : nullptr;
}

void EditPlayerPrompt::setUpExtra()
{
    player.clear();
    // A new number redraws the preview just as a slider does.
    if (pf::Dropdown* numbers = jerseys(node()))
        listenTo(*numbers, [this](int) { updateAvatar(); });
}

std::vector<std::string> EditPlayerPrompt::getNumbers(const GameManager& gm, const Player& shown)
{
    // His own number goes first, even if it lies outside his position's tens.
    std::vector<std::string> numbers{formatInt(shown.number)};
    std::set<int> inUse;
    const Team* team = gm.teamManager ? gm.teamManager->getTeamByID(shown.teamID) : nullptr;
    if (team && gm.playerManager)
        for (const std::string& uid : team->roster)
            if (const Player* mate = gm.playerManager->getPlayer(uid))
                inUse.insert(mate->number);
    // Keeps his own number from appearing twice, also when he has no team or is not on its roster.
    // For a quarterback wearing 12 with a teammate wearing 7, the list is 12, then 0 to 19 without
    // 7 and 12: 19 entries.
    inUse.insert(shown.number);
    for (const int tens : tensDigits(shown.position))
        for (int units = 0; units < 10; ++units)
            if (const int number = tens * 10 + units; !inUse.contains(number))
                numbers.push_back(formatInt(number));
    return numbers;
}

int EditPlayerPrompt::chosenNumber() const
{
    const pf::Dropdown* numbers = jerseys(node());
    if (!numbers || numbers->optionCount() == 0)
        return 0;
    // The dropdown's value is an index into the options, not the jersey number, so the number is
    // parsed from the text.
    const std::string& text = numbers->options()[static_cast<std::size_t>(numbers->value())];
    // Stays 0 if the text does not begin with a number.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void EditPlayerPrompt::updateAvatar()
{
    // Players have no outfit or glasses slider, so -1 is passed for both.
    readFace(avatar, -1, -1);
    const Player* shown = loaded();
    // The number keeps the colour the layout gives it.
    if (pf::Node* portrait = drawPreview(shown ? shown->teamID : ""))
        setTextAt(*portrait, "Character/Number", formatInt(chosenNumber()));
}

void EditPlayerPrompt::loadPlayer(const std::string& uid)
{
    setUp();
    const Player* shown = gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(uid)
                                                                    : nullptr;
    if (!shown) {
        player.clear();
        closeOwnerPrompts();
        return;
    }
    // Stored before the preview is drawn, which finds the team colours through this uid. The
    // dropdown is refilled before that too, since the preview prints the chosen number.
    player = shown->uid;
    if (pf::Dropdown* numbers = jerseys(node())) {
        // Entry 0, his own number; the redraw below shows it.
        replaceOptions(*numbers, getNumbers(*gameManager, *shown));
        numbers->refreshShownValue();
    }
    showFace(shown->avatar);
    updateAvatar();
    showNames(shown->firstName, shown->lastName);
}

bool EditPlayerPrompt::updatePlayer()
{
    Player* shown = loaded();
    if (!shown)
        return false;
    // Checked ahead of every write: a refused name also keeps the number and face from changing.
    const auto names = typedNames();
    if (!names)
        return false;
    shown->setName(names->first, names->second);
    shown->setNumber(chosenNumber());
    // readFace works on the player's own avatar here, so his flag is saved and put back around it.
    const bool coachFlag = shown->avatar.coach;
    readFace(shown->avatar, -1, -1);
    shown->avatar.coach = coachFlag;
    return true;
}

} // namespace gd
