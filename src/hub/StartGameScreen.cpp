/*
 * Collects the entries for a new dynasty and starts the job that builds it. Set-up wires the tabs,
 * inputs, sliders and picker; their callbacks then keep the names, the face and the chosen team
 * current in fields. createDynasty checks those fields, not the widgets, and passes a copy to the
 * job, whose result arrives in dynastyCreated. Between these two the creating flag blocks a second
 * start.
 */
#include "hub/StartGameScreen.h"

#include "core/AvatarManager.h"
#include "core/ColorManager.h"
#include "core/Grade.h"
#include "core/SaveName.h"
#include "core/ScreenManager.h"
#include "core/Trim.h"
#include "hub/MenuSupport.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "season/NewDynasty.h"
#include "widgets/NameCheck.h"
#include "widgets/NotFound.h"
#include "widgets/Portrait.h"
#include "widgets/RosterUI.h"
#include "widgets/TeamPicker.h"

namespace gd {
namespace {

// updatedName pairs these by index with its list of target fields, so both must keep the same
// order.
constexpr std::string_view inputs[] = {"FirstName", "LastName", "SaveName"};

std::string optionsPath(std::string_view child)
{
    return "Tabs/Options/" + std::string(child);
}

pf::InputField* input(const pf::Node& screen, std::string_view name)
{
    return screen.findComponent<pf::InputField>(optionsPath(name));
}

// The highest index of a list, used as a slider's maximum: 6 entries give 5, an empty list gives
// -1.
int count(std::size_t size)
{
    return static_cast<int>(size) - 1;
}

} // namespace

void StartGameScreen::registerPrompts()
{
    addPrompt("Create");
    cards_.registerCards(*this);
    addPrompt("Error", [this] { closePrompts(); });
    // Accepting runs the creation again with the folder check skipped; declining only closes the
    // prompt.
    addPrompt("Warn", [this] { overwriteDynasty(); }, [this] { closePrompts(); });
}

void StartGameScreen::setupScreen()
{
    if (!gameManager)
        return;
    // The entries start afresh before any widget is wired. initCoachUI runs ahead of the picker
    // because it draws the portrait that the first chosen team then colours.
    coachAvatar = Avatar();
    coachAvatar.glasses = -1;
    coachAvatar.isCoach(true);
    teamSelected.clear();
    // Reads the field when asked, so the cards follow later picks.
    cards_.selectedTeam = [this] { return teamSelected; };
    initTabs();
    initCoachUI();
    initializeTeamPicker();
}

TeamPicker* StartGameScreen::picker() const
{
    return node().findComponent<TeamPicker>("Teams/TeamPicker");
}

RosterUI* StartGameScreen::roster() const
{
    return node().findComponent<RosterUI>("Tabs/Roster");
}

pf::Slider* StartGameScreen::slider(std::string_view group) const
{
    return node().findComponent<pf::Slider>(optionsPath(group) + "/Slider");
}

void StartGameScreen::initTabs()
{
    pf::Node* bar = node().find("Bar");
    pf::Node* tabs = node().find("Tabs");
    if (bar && tabs)
        tabs_.init(*bar, *tabs, {"Info", "Roster", "Options"});
    tabs_.jumpToTab("Info");
}

void StartGameScreen::initCoachUI()
{
    // The inputs are emptied before their listeners exist, and silently, so updatedName does not
    // run during set-up. That is why the start button is disabled by hand further down.
    for (std::string_view name : inputs)
        if (pf::InputField* field = input(node(), name)) {
            field->setTextWithoutNotify("");
            field->onValueChanged().add([this](const std::string&) { updatedName(); });
        }

    const AvatarManager& art = *gameManager->avatarManager;
    const auto range = [this](std::string_view group, float low, float high) {
        if (pf::Slider* s = slider(group)) {
            s->setMinValue(low);
            s->setMaxValue(high);
        }
    };
    // The maxima come from the loaded art, while "Glasses" and "Outfit" have fixed ranges. "Tone",
    // "Hair" and "HairColor" get their maxima in updateSliders, since these depend on the skin.
    range("Skin", 0, static_cast<float>(count(art.skinTones().size())));
    range("Nose", 0, static_cast<float>(count(art.noses().size())));
    range("Eyebrows", 0, static_cast<float>(count(art.eyebrows().size())));
    range("Beard", -1, static_cast<float>(count(art.beards().size())));
    range("Glasses", -1, 1);
    range("Outfit", 0, 2);
    if (pf::Slider* hair = slider("Hair"))
        hair->setMinValue(-1);
    // These two start at -1, which is in range only because their minimum was lowered above.
    for (std::string_view none : {"Beard", "Glasses"})
        if (pf::Slider* s = slider(none))
            s->setValueWithoutNotify(-1);

    // "Skin" has its own listener because it changes the limits of other sliders. updateSliders
    // ends in updateAvatar, so a skin change still redraws the face.
    if (pf::Slider* skin = slider("Skin"))
        skin->onValueChanged().add([this](float value) { updateSliders(static_cast<int>(value)); });
    for (std::string_view group : sliders)
        if (group != "Skin")
            if (pf::Slider* s = slider(group))
                s->onValueChanged().add([this](float) { updateAvatar(); });

    if (pf::Button* start = node().findComponent<pf::Button>(optionsPath("StartButton"))) {
        start->addListener([this] { createDynasty(false); });
        start->setInteractable(false);
    }
    // Applies the limits of skin 0 and draws the first portrait.
    updateSliders(0);
}

// Fits the three dependent sliders to the skin: 4 colours and 3 hairs make "Tone" end at 3 and
// "Hair" run from -1 to 2. An unknown skin keeps the old maxima, but the values are reset all the
// same.
void StartGameScreen::updateSliders(int skinType)
{
    const AvatarSkinTone* skin = gameManager->avatarManager->getSkin(skinType);
    pf::Slider* tone = slider("Tone");
    pf::Slider* hair = slider("Hair");
    pf::Slider* hairColor = slider("HairColor");
    if (skin) {
        if (tone)
            tone->setMaxValue(static_cast<float>(count(skin->colors.size())));
        if (hair)
            hair->setMaxValue(static_cast<float>(count(skin->hairs.size())));
        if (hairColor)
            hairColor->setMaxValue(static_cast<float>(count(skin->hairColors.size())));
    }
    // An index chosen for the previous skin may not exist in the new one. The resets are silent so
    // that the face is drawn once, after all three, and not from a half-changed set.
    if (tone)
        tone->setValueWithoutNotify(0);
    if (hair)
        hair->setValueWithoutNotify(hair->minValue());
    if (hairColor)
        hairColor->setValueWithoutNotify(0);
    updateAvatar();
}

void StartGameScreen::updateAvatar()
{
    // Values are passed on by position, so reordering `sliders` would feed the wrong feature. A
    // slider missing from the layout counts as 0, and the cast drops fractions: 2.7 becomes 2.
    std::array<int, sliders.size()> values{};
    for (std::size_t i = 0; i < sliders.size(); ++i)
        if (const pf::Slider* s = slider(sliders[i]))
            values[i] = static_cast<int>(s->value());
    coachAvatar.create(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                       values[8]);
    if (pf::Node* portrait = node().find(optionsPath("Avatar")))
        updatePortrait(*gameManager, *portrait, coachAvatar);
}

void StartGameScreen::initializeTeamPicker()
{
    TeamPicker* teams = picker();
    if (!teams)
        return;
    teams->setUpPicker();
    teams->fillDropdowns();
    teams->fillInConference("Top 25");
    // Added after the first fill, so it cannot hear that one; the nullptr call below takes over
    // the picker's current team instead.
    teams->addListener([this](Team& team) { selectedTeam(&team); });
    selectedTeam(nullptr);
}

void StartGameScreen::selectedTeam(Team* team)
{
    if (!team) {
        TeamPicker* teams = picker();
        team = teams ? teams->selectedTeam() : nullptr;
    }
    // With no team from the caller or the picker, the earlier choice and everything drawn for it
    // stay as they are.
    if (!team)
        return;
    teamSelected = team->uid;
    if (pf::Node* portrait = node().find(optionsPath("Avatar")))
        updatePortraitColors(*portrait, team->primaryColor, team->secondaryColor);
    if (RosterUI* list = roster()) {
        pf::Node* rosterTab = node().find("Tabs/Roster");
        list->showRoster(
            team, [this](const std::string& uid) { cards_.viewPlayerInfo(uid); }, {},
            [rosterTab = pf::Handle<pf::Node>(rosterTab)](bool found) {
                if (pf::Node* tab = rosterTab.get())
                    updateNotFound(*tab, found);
            },
            {});
    }
    updateInfo(*team);
}

// Three kinds of card are filled: overall ratings as numbers, grades as letters, and the location
// as plain text in the layout's colour. An unknown conference shows "-" in the colour of grade 0.
void StartGameScreen::updateInfo(const Team& team)
{
    const auto grade = [](int value) { return ColorManager::getGradeColor(value); };
    const auto letter = [](int value) { return Grade::getLetterGrade(value); };
    const int prestige = static_cast<int>(team.programPrestige);
    const Conference* conference = gameManager->conferenceManager->getConference(team.conference);
    const int conferencePrestige = conference ? conference->conferencePrestige : 0;
    updateInfoCard("Overall", std::to_string(team.overall), grade(team.overall));
    updateInfoCard("ProgramPrestige", letter(prestige), grade(prestige));
    updateInfoCard("ConferencePrestige", conference ? letter(conferencePrestige) : "-", grade(conferencePrestige));
    updateInfoCard("Location", team.location, kMissingColor);
    updateInfoCard("Stadium", letter(team.stadiumGrade), grade(team.stadiumGrade));
    updateInfoCard("Academics", letter(team.academics), grade(team.academics));
    updateInfoCard("Offense", std::to_string(team.offenseOverall), grade(team.offenseOverall));
    updateInfoCard("Defense", std::to_string(team.defenseOverall), grade(team.defenseOverall));
    updateInfoCard("SpecialTeams", std::to_string(team.stOverall), grade(team.stOverall));
}

void StartGameScreen::updateInfoCard(std::string_view name, const std::string& value, const pf::Color& color)
{
    pf::Text* text = node().findComponent<pf::Text>("Tabs/Info/" + std::string(name) + "/Grade");
    if (!text)
        return;
    text->setText(value);
    // Cyan stands for "keep the layout's colour".
    if (!(color == kMissingColor)) {
        text->setThemeLabel("");
        text->setColor(color);
    }
}

void StartGameScreen::updatedName()
{
    // All three fields are stored on each change, even after an empty one is met. Trimming comes
    // first, so an input of blanks counts as empty and keeps the start button disabled.
    std::string* fields[] = {&firstName, &lastName, &saveName};
    bool all = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const pf::InputField* field = input(node(), inputs[i]);
        *fields[i] = std::string(trim(field ? field->text() : std::string()));
        all = all && !fields[i]->empty();
    }
    if (pf::Button* start = node().findComponent<pf::Button>(optionsPath("StartButton")))
        start->setInteractable(all);
}

void StartGameScreen::createDynasty(bool overwrite)
{
    // The checks run in order and the first failure opens its prompt and ends the attempt. With
    // `overwrite` true only the folder check is skipped; the names and the team are checked again.
    if (creating)
        return;
    std::string why;
    if (!validSaveName(saveName, &why)) {
        openPrompt("Error", why);
        return;
    }
    if (!validName(firstName) || !validName(lastName)) {
        openPrompt("Error", std::string(coachNameMessage));
        return;
    }
    // A uid alone is not enough: the team must still exist in the current league.
    if (teamSelected.empty() || !gameManager->teamManager->getTeamByID(teamSelected)) {
        openPrompt("Error", std::string(noTeamMessage));
        return;
    }
    if (!overwrite && saveFolderTaken(dataPath, saveName)) {
        openPrompt("Warn", std::string(overwriteMessage));
        return;
    }
    // Set before the job starts, so another click returns at the top of this method.
    creating = true;
    openPrompt("Create", "");
    // The job works on this copy: it never reads the screen.
    NewDynasty dynasty;
    dynasty.saveName = saveName;
    dynasty.firstName = firstName;
    dynasty.lastName = lastName;
    dynasty.teamID = teamSelected;
    dynasty.avatar = coachAvatar;
    GameManager* gm = gameManager;
    // The job captures only the manager and the copied entries, and its completion gets the screen
    // as an argument. The `gd::` prefix is needed because this class's own createDynasty hides the
    // free function.
    startScreenJob<StartGameScreen>(*this, [gm, dynasty] { return gd::createDynasty(*gm, dynasty, true); },
                                    [](StartGameScreen& screen, bool result) { screen.dynastyCreated(result); });
}

void StartGameScreen::dynastyCreated(bool result)
{
    // Cleared on either result, so the user can try again after a failure.
    creating = false;
    // A failed job may have stopped half way: the league goes back to the default one,
    // and the picker to its teams.
    openHubOrReport(*this, result, createErrorMessage);
    if (!result) {
        // Refilling comes first, since selectedTeam(nullptr) asks the picker for its team; the
        // other order would pick from the old list.
        if (TeamPicker* teams = picker())
            teams->fillInConference("Top 25");
        selectedTeam(nullptr);
    }
}

} // namespace gd
