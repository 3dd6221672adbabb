/*
 * Edits a team's two names and two colours as copies held in the prompt, and redraws the inputs,
 * swatches and logo from them after each change. Input listeners write the names, and the single
 * colour picker writes whichever colour currentColor selects. loadTeam fills the copies from a
 * team and updateTeam checks the names and writes everything back. The team is kept by uid and
 * looked up again for the write.
 */
#include "prompts/EditTeamPrompt.h"
#include "prompts/PromptOf.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Utf8.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NameCheck.h"
#include "widgets/NodeTexts.h"
#include "widgets/TeamBadge.h"

#include <algorithm>

namespace gd {
namespace {

constexpr std::string_view inputs[] = {"Content/Name", "Content/Nickname"};

// An absent image is skipped, so a layout may leave out a swatch.
void tint(const pf::Node& from, std::string_view path, const pf::Color& color)
{
    if (auto* image = from.findComponent<pf::Image>(path))
        image->setColor(color);
}

} // namespace

EditTeamPrompt* EditTeamPrompt::of(Helper& screen)
{
    return promptOf<EditTeamPrompt>(screen, "EditTeam");
}

Team* EditTeamPrompt::loaded() const
{
    return gameManager && gameManager->teamManager && !team.empty() ? gameManager->teamManager->getTeamByID(team)
                                                                    : nullptr;
}

void EditTeamPrompt::setUp()
{
    // Both start() and loadTeam come here. If loadTeam is first, the later start() returns at once
    // and does not clear the loaded team.
    if (initiated)
        return;
    initiated = true;
    init();
    team.clear();
    for (std::size_t i = 0; i < std::size(inputs); ++i)
        if (auto* input = node().findComponent<pf::InputField>(inputs[i])) {
            // Notes the layout's own limits, because loadTeam may raise those of the inputs.
            limits_[i] = input->characterLimit();
            input->setTextWithoutNotify("");
        }
    primaryColor = {255, 255, 255, 255};
    secondaryColor = {0, 0, 0, 255};
    location = "Location";
    nickname = "Nickname";
    // The first fill runs before the listeners below are added, so it cannot call back into them.
    chooseColor(true);
    updateUI();

    // The fields take the new text before the redraw that writes it back.
    if (auto* input = node().findComponent<pf::InputField>(inputs[0]))
        input->onValueChanged().add([this](const std::string& text) {
            // Kept as typed, even if empty or unsuitable; the name check waits until updateTeam.
            location = text;
            updateUI();
        });
    if (auto* input = node().findComponent<pf::InputField>(inputs[1]))
        input->onValueChanged().add([this](const std::string& text) {
            nickname = text;
            updateUI();
        });
    if (auto* button = node().findComponent<pf::Button>("Content/Primary/Toggle"))
        button->addListener([this] { chooseColor(true); });
    if (auto* button = node().findComponent<pf::Button>("Content/Secondary/Toggle"))
        button->addListener([this] { chooseColor(false); });
    if (auto* picker = node().findComponent<pf::ColorPicker>("Content/ColorPicker"))
        picker->onColorChanged().add([this](const pf::Color& color) { colorChanged(color); });
}

void EditTeamPrompt::loadTeam(const Team* shown)
{
    setUp();
    if (!shown) {
        team.clear();
        closeOwnerPrompts();
        return;
    }
    team = shown->uid;
    primaryColor = ColorManager::hexToColor(shown->primaryColor);
    secondaryColor = ColorManager::hexToColor(shown->secondaryColor);
    location = shown->name;
    nickname = shown->nickname;
    // A stored name longer than the layout allows is shown whole, never cut.
    const std::string* names[] = {&location, &nickname};
    // Works from the noted limit, not the input's present one, so a raise does not carry over to
    // the next team. With a limit of 12, a stored name of 15 characters gives 15, and a following
    // name of 5 gives 12 again. A limit of 0 stays 0. This comes before the redraw that puts the
    // names into the inputs.
    for (std::size_t i = 0; i < std::size(inputs); ++i)
        if (auto* input = node().findComponent<pf::InputField>(inputs[i]))
            input->setCharacterLimit(
                limits_[i] > 0 ? std::max(limits_[i], static_cast<int>(codePoints(*names[i]))) : 0);
    chooseColor(true);
    updateUI();
}

void EditTeamPrompt::chooseColor(bool primary)
{
    // Must change before the picker does. If the picker reports the colour it is given,
    // colorChanged stores it under currentColor; with the old choice still set, switching to the
    // secondary would copy it over the primary.
    currentColor = primary;
    setActiveAt(node(), "Content/Primary/Toggle/Background", primary);
    setActiveAt(node(), "Content/Secondary/Toggle/Background", !primary);
    if (auto* picker = node().findComponent<pf::ColorPicker>("Content/ColorPicker"))
        picker->setColor(primary ? primaryColor : secondaryColor);
    updateUI();
}

void EditTeamPrompt::colorChanged(const pf::Color& color)
{
    (currentColor ? primaryColor : secondaryColor) = color;
    updateUI();
}

void EditTeamPrompt::updateUI()
{
    updateColors();
    // Silent: the fields already hold these values, or are being set from them.
    if (auto* input = node().findComponent<pf::InputField>(inputs[0]))
        input->setTextWithoutNotify(location);
    if (auto* input = node().findComponent<pf::InputField>(inputs[1]))
        input->setTextWithoutNotify(nickname);
    if (pf::Node* logo = node().find("Header/Logo")) {
        setTextAt(*logo, "Abbreviation", firstCharacter(location));
        // Chosen again on each redraw, since a letter that reads well on one primary colour may
        // vanish on the next.
        if (auto* letter = logo->findComponent<pf::Text>("Abbreviation"))
            letter->setColor(readableTextOn(primaryColor));
    }
}

void EditTeamPrompt::updateColors()
{
    tint(node(), "Content/Primary/Background", primaryColor);
    tint(node(), "Header/Logo/Background", primaryColor);
    tint(node(), "Content/Secondary/Background", secondaryColor);
}

bool EditTeamPrompt::updateTeam()
{
    Team* shown = loaded();
    if (!shown)
        return false;
    const auto* nameInput = node().findComponent<pf::InputField>(inputs[0]);
    const auto* nicknameInput = node().findComponent<pf::InputField>(inputs[1]);
    // Uses the input's present limit, raised by loadTeam if needed, so a long stored name left
    // unedited is not refused for its length.
    const std::optional<std::string> name = typedName(location, nameInput ? nameInput->characterLimit() : 0);
    const std::optional<std::string> nick = typedName(nickname, nicknameInput ? nicknameInput->characterLimit() : 0);
    // Both results are needed before anything is written: a good name with a refused nickname
    // changes neither, nor the colours.
    if (!name || !nick)
        return false;
    shown->setName(*name);
    shown->setNickname(*nick);
    // Turns the edited colours back into text; black {0, 0, 0, 255} becomes "#000000".
    shown->setColors(primaryColor.toHexRGB(), secondaryColor.toHexRGB());
    return true;
}

} // namespace gd
