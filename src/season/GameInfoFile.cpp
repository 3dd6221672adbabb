// The game-info file of a save and the user's coach and team: the operations of GameInfo
// (core/GameInfo.h) and Save::update that need the league's records.

#include "core/FileManager.h"
#include "core/FileSize.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SettingsManager.h"
#include "core/StringParser.h"
#include "core/TimeManager.h"
#include "league/Avatar.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>

namespace gd {

namespace {

// Line 1, the header. The timestamp is read as text and parsed in 64 bits, so saves made
// after 2038 still list.
constexpr std::string_view kHeaderPattern = "%s,%s,%s,%s,%s,%i,%i,%s,%s,%a";
// The third line of the file, written by output() as coach ID, season and week, for example
// "c12,2025,3".
constexpr std::string_view kCalendarPattern = "%s,%i,%i";

// The header repeats what a list of saves shows, so getInfo can describe a save from its text
// alone. loadInfo takes only the save name from it and gets the team through the coach's record.
struct Header {
    std::string saveName;
    std::int64_t timestamp = 0;
    std::string firstName;
    std::string lastName;
    std::string teamName;
    int wins = 0;
    int losses = 0;
    std::string primaryColor;
    std::string secondaryColor;
    std::string avatar; // the token's inner text
};

// The indices follow the order of kHeaderPattern, which must also match the order in which
// output() joins the fields. The values sit in a local vector, so a caller's own parsed values are
// not overwritten.
bool readHeader(std::string_view line, Header& header)
{
    std::vector<StringParser::Val> v;
    if (!StringParser::readLine(line, kHeaderPattern, v) || !parseInt64(v[1].s, header.timestamp))
        return false;
    header.saveName = v[0].s;
    header.firstName = v[2].s;
    header.lastName = v[3].s;
    header.teamName = v[4].s;
    header.wins = v[5].i;
    header.losses = v[6].i;
    header.primaryColor = v[7].s;
    header.secondaryColor = v[8].s;
    header.avatar = *v[9].a;
    return true;
}

} // namespace

Coach* GameInfo::coach() const
{
    return gameManager->coachManager->getCoach(coachID);
}

Team* GameInfo::team() const
{
    return gameManager->teamManager->getTeamByID(teamID);
}

// Derives teamID from the coach's record, so coachID must be set and the league's coaches and
// teams loaded first. On failure teamID keeps its former value.
bool GameInfo::updateInfo()
{
    const Coach* userCoach = coach();
    if (!userCoach) {
        pf::log("GameInfo: the user's coach " + coachID + " is not in the league");
        return false;
    }
    if (!gameManager->teamManager->getTeamByID(userCoach->teamID)) {
        pf::log("GameInfo: the team " + userCoach->teamID + " of the user's coach " + coachID + " is not in the league");
        return false;
    }
    teamID = userCoach->teamID;
    return true;
}

// Sets the name and coach only; teamID follows when the overload without arguments runs.
void GameInfo::updateInfo(const std::string& name, const Coach& userCoach)
{
    saveName = name;
    coachID = userCoach.uid;
}

// With no save, only the name changes, and the season, version, coach and touched flag stay as
// they were.
void GameInfo::updateSave(const Save* save)
{
    if (!save) {
        saveName = "DefaultSave";
        return;
    }
    saveName = save->saveName;
    season = save->season;
    version = save->version;
    coachID = save->coachID;
    touched = false;
}

// Fields are joined by '|' and games by '.', which keeps commas out of the list. Two games give
// "[A|B|1|2025.C|D|2|2025]" and none give "[]".
std::string GameInfo::outputOriginalMatchups() const
{
    std::string line = "[";
    bool first = true;
    for (const std::shared_ptr<Matchup>& game : originalMatchups) {
        if (!first)
            line += '.';
        line += game->awayTeam + "|" + game->homeTeam + "|" + formatInt(game->week) + "|" + formatInt(game->season);
        first = false;
    }
    return line + "]";
}

// Replaces the current list. On a malformed item it returns false, with the games before that item
// already added.
bool GameInfo::loadOriginalMatchups(const std::vector<std::string>& items)
{
    originalMatchups.clear();
    // An empty list may arrive as no items or as one empty item; both mean no games.
    if (items.empty() || (items.size() == 1 && items[0].empty()))
        return true;
    std::vector<StringParser::Val> v;
    // Taken by value because the separators are rewritten: "A|B|1|2025" becomes "A,B,1,2025",
    // which the comma pattern can read.
    for (std::string item : items) {
        std::replace(item.begin(), item.end(), '|', ',');
        if (!StringParser::readLine(item, "%s,%s,%i,%i", v))
            return false;
        // The type is not in the text, so each game is rebuilt as out of conference.
        originalMatchups.push_back(
            std::make_shared<Matchup>(v[0].s, v[1].s, Matchup::MatchupType::OutOfConference, v[2].i, v[3].i));
    }
    return true;
}

// Builds the seven lines that loadInfo reads back, or nothing when the coach, his team or the
// header text rules out a readable save.
std::optional<std::vector<std::string>> GameInfo::output(GameManager& gm)
{
    const Coach* userCoach = gm.coachManager->getCoach(coachID);
    const Team* userTeam = userCoach ? gm.teamManager->getTeamByID(userCoach->teamID) : nullptr;
    if (!userTeam) {
        pf::log(userCoach ? "GameInfo: the team of the user's coach " + coachID + " is not in the league; nothing saved"
                          : "GameInfo: the user's coach " + coachID + " is not in the league; nothing saved");
        return std::nullopt;
    }
    // Past week 0 the list is dropped from memory as well as from the save, so the fifth line
    // becomes "[]".
    if (week > 0)
        originalMatchups.clear();

    const std::string teamName = userTeam->getFullName();
    // The header is split at commas, so one extra comma in a text field would shift the fields
    // after it: the wins would be read from the wrong place.
    for (const std::string* text : std::initializer_list<const std::string*>{&saveName, &userCoach->firstName, &userCoach->lastName, &teamName,
                                    &userTeam->primaryColor, &userTeam->secondaryColor}) {
        if (text->find(',') != std::string::npos) {
            pf::log("GameInfo: the comma in \"" + *text + "\" would break the save header; nothing saved");
            return std::nullopt;
        }
    }
    std::string header = saveName;
    for (const std::string& field :
         {formatInt(TimeManager::epoch()), userCoach->firstName, userCoach->lastName, teamName,
          formatInt(userCoach->careerRecord.wins), formatInt(userCoach->careerRecord.losses), userTeam->primaryColor,
          userTeam->secondaryColor, userCoach->avatar.output()})
        header += "," + field;

    // The position of each line is the format: loadInfo reads them by index, and getInfo reads the
    // first three. The version written is the game manager's, not the one this object loaded.
    return std::vector<std::string>{
        formatInt(gm.version),
        std::move(header),
        coachID + "," + formatInt(season) + "," + formatInt(week),
        userTeam->outputDepthChart(),
        outputOriginalMatchups(),
        gm.settingsManager->output(),
        outputHelpScreens(),
    };
}

// Fields are assigned as the lines are read, so a false return can leave the earlier ones already
// changed.
bool GameInfo::loadInfo(const std::vector<std::string>& lines)
{
    if (lines.size() < 7)
        return false;
    std::vector<StringParser::Val> v;
    if (!StringParser::readLine(lines[0], "%i", v))
        return false;
    version = v[0].i;

    Header header;
    if (!readHeader(lines[1], header) || !StringParser::readLine(lines[2], kCalendarPattern, v))
        return false;
    saveName = header.saveName;
    coachID = v[0].s;
    season = v[1].i;
    week = v[2].i;

    // Must come after coachID is set and before the depth chart: it sets teamID and confirms the
    // team exists, which is why team() is used below without a null check.
    if (!updateInfo())
        return false;
    if (!team()->loadDepthChart(lines[3]))
        return false;
    // The list belongs to v, which stays untouched during the call because loadOriginalMatchups
    // parses into its own vector.
    if (!StringParser::readLine(lines[4], "%ls", v) || !loadOriginalMatchups(*v[0].ls))
        return false;
    if (!gameManager->settingsManager->load(lines[5]))
        return false;
    return loadHelpScreens(lines[6]);
}

// Describes a save for listing without changing this object. A line that does not parse gives no
// entry at all.
std::optional<Save> GameInfo::getInfo(const std::string& name, const std::vector<std::string>& lines) const
{
    if (lines.size() < 5)
        return std::nullopt;
    std::vector<StringParser::Val> v;
    if (!StringParser::readLine(lines[0], "%i", v))
        return std::nullopt;
    Save save;
    save.version = v[0].i;
    // Decided by the file's name, not by the save name in the header.
    save.autoSave = name.ends_with(autoSaveSuffix);

    Header header;
    if (!readHeader(lines[1], header) || !StringParser::readLine(lines[2], kCalendarPattern, v))
        return std::nullopt;
    auto face = std::make_shared<Avatar>();
    if (!face->load(header.avatar) || (gameManager && !face->fits(*gameManager)))
        return std::nullopt;
    save.saveName = std::move(header.saveName);
    save.timestamp = header.timestamp;
    save.firstName = std::move(header.firstName);
    save.lastName = std::move(header.lastName);
    save.teamName = std::move(header.teamName);
    save.record.wins = header.wins;
    save.record.losses = header.losses;
    save.primaryColor = std::move(header.primaryColor);
    save.secondaryColor = std::move(header.secondaryColor);
    save.avatar = std::move(face);
    // v still holds the calendar line, the last one read into it.
    save.coachID = v[0].s;
    save.season = v[1].i;
    save.week = v[2].i;
    save.saveSize = FileSize::ToSize(gameManager->fileManager->getSaveSize(name), FileSize::SizeUnits::MB);
    return save;
}

// Copies the current state into the listing entry. When the coach or team is not found, the fields
// taken from that record keep their old values.
void Save::update(GameManager& gm)
{
    const GameInfo& info = *gm.gameInfo;
    saveName = info.saveName;
    version = info.version;
    season = info.season;
    coachID = info.coachID;
    if (const Coach* userCoach = info.coach()) {
        firstName = userCoach->firstName;
        lastName = userCoach->lastName;
        // The entry gets its own Avatar object rather than a pointer into the coach's record.
        avatar = std::make_shared<const Avatar>(userCoach->avatar);
        record.wins = userCoach->careerRecord.wins;
        record.losses = userCoach->careerRecord.losses;
    }
    if (const Team* userTeam = info.team()) {
        teamName = userTeam->getFullName();
        primaryColor = userTeam->primaryColor;
        secondaryColor = userTeam->secondaryColor;
    }
}

} // namespace gd
