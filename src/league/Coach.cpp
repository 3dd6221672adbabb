/*
 * Tracks what each game does to a coach's standing, turns coaches into text lines and back, and
 * decides which coach holds which team's post. A Coach is mostly data with small update methods,
 * while CoachManager owns the coaches by uid and ties coach and team together, each side storing
 * the other's uid. Coaches read from save lines, read from default lines or generated here all
 * enter the registry through addCoach, which settles the uid, the team and any predecessor.
 * Pointers handed out belong to the registry and die when their coach is deleted or the registry
 * is cleared.
 */
#include "league/Coach.h"

#include "core/FileManager.h"
#include "core/DefaultManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/StringParser.h"
#include "league/NameManager.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <array>
#include <cmath>

// [SECTION] prestige tables
// [SECTION] Coach
// [SECTION] CoachManager

namespace gd {

// ---------------------------------------------------------------------------------------
// [SECTION] prestige tables
// ---------------------------------------------------------------------------------------

namespace {

// Columns: the letter A, B, C, D, F. Rows: the reason of updatePrestige, 0 to 9.
using ChangeTable = std::array<std::array<float, 5>, 10>;

// Change of the coach's prestige, by his own letter. Bigger for the weaker coach: a title
// makes a name of a "D" coach, hardly moves an "A" one.
constexpr ChangeTable kPrestigeChange = {{
    {0.05f, 0.1f, 0.2f, 0.4f, 0.5f},     // 0 win
    {-0.1f, -0.1f, -0.1f, -0.2f, -0.3f}, // 1 loss
    {0.1f, 0.2f, 0.4f, 1.0f, 1.5f},      // 2 rivalry win
    {-0.2f, -0.2f, -0.2f, -0.4f, -0.6f}, // 3 rivalry loss
    {0.25f, 0.5f, 1.0f, 3.0f, 4.0f},     // 4 bowl or semifinal win
    {-0.05f, 0.15f, 0.5f, 1.0f, 1.5f},   // 5 bowl or semifinal loss
    {0.25f, 0.5f, 1.0f, 2.0f, 3.0f},     // 6 conference title win
    {0.1f, 0.25f, 0.5f, 1.0f, 2.0f},     // 7 conference title loss
    {1.5f, 2.0f, 3.0f, 4.0f, 6.0f},      // 8 national title win
    {0.75f, 1.0f, 1.5f, 3.0f, 4.0f},     // 9 national title loss
}};

// Change of the coach's job security, by his team's letter. A "B" program forgives a
// regular loss more (-0.1) than an "A" or a "C" one (-0.2).
constexpr ChangeTable kJobSecurityChange = {{
    {0.1f, 0.2f, 0.4f, 0.5f, 0.7f},       // 0 win
    {-0.2f, -0.1f, -0.2f, -0.4f, -0.4f},  // 1 loss
    {0.2f, 0.4f, 0.8f, 1.0f, 1.5f},       // 2 rivalry win
    {-0.4f, -0.2f, -0.2f, -0.8f, -0.8f},  // 3 rivalry loss
    {1.0f, 2.0f, 3.0f, 5.0f, 6.0f},       // 4 bowl or semifinal win
    {0.25f, 1.0f, 1.5f, 3.0f, 4.0f},      // 5 bowl or semifinal loss
    {1.0f, 1.5f, 2.0f, 4.0f, 5.0f},       // 6 conference title win
    {0.5f, 0.75f, 1.0f, 2.0f, 2.5f},      // 7 conference title loss
    {10.0f, 15.0f, 17.5f, 20.0f, 25.0f},  // 8 national title win
    {5.0f, 7.5f, 8.75f, 10.0f, 12.5f},    // 9 national title loss
}};

constexpr float kMaxPrestige = 99.0f;
constexpr float kMaxJobSecurity = 100.0f;

// A prestige truncated toward zero, kept inside the int range for absurd file values.
int wholePart(float value)
{
    // NaN fails every comparison, so without this test it would slip past both range checks and
    // reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483648 is 2^31, exact as a float, while the largest int, 2147483647, is not. Testing
    // with >= on the power of two therefore catches the first float that no longer fits.
    if (value >= 2147483648.0f) {
        return 2147483647;
    }
    // -2^31 itself fits in an int, hence the strict comparison. The result is spelled as a
    // subtraction because 2147483648 is not an int literal.
    if (value < -2147483648.0f) {
        return -2147483647 - 1;
    }
    return static_cast<int>(value);
}

// The order of these 23 fields is a contract between Coach::output, which writes them, and
// Coach::load, which picks them up by index. Adding or moving a field means changing all three
// together, and lines already saved would no longer match.
constexpr std::string_view kSavePattern =
    "%s,%s,%s,%f,%i,%i,%i,%s,%a,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%f,%f";
// Same fields in both default forms; the second only appends a face. The indices 0 to 6 in load
// therefore serve either one.
constexpr std::string_view kDefaultPattern = "%s,%s,%g,%s,%i,%i,%i";
constexpr std::string_view kDefaultPatternWithFace = "%s,%s,%g,%s,%i,%i,%i,%a";

} // namespace

// ---------------------------------------------------------------------------------------
// [SECTION] Coach
// ---------------------------------------------------------------------------------------

Coach::Coach(std::string first, std::string last, std::string team, std::string_view grade)
    : firstName(std::move(first)), lastName(std::move(last)), teamID(std::move(team)),
      prestige(static_cast<float>(Grade::getValue(grade)))
{
}

std::string Coach::getName() const
{
    return firstName + " " + lastName;
}

void Coach::createAvatar(GameManager& gameManager)
{
    avatar.random(gameManager, true);
}

void Coach::updateYear()
{
    ++year;
    ++age;
    --contract;
}

void Coach::updateContract(int length)
{
    contract = length;
    startingPrestige = prestige;
}

// The game type picks one record and the addition at the end is shared. Only one record changes
// per call, so a bowl game that should also count in the career record takes two calls, with types
// 0 and 1.
void Coach::updateRecord(int win, int loss, int gameType)
{
    Record* record = nullptr;
    switch (gameType) {
    case 0:
        record = &careerRecord;
        break;
    case 1:
        record = &bowlRecord;
        break;
    case 2:
        record = &rivalRecord;
        break;
    case 3:
        record = &top25Record;
        break;
    case 4:
        if (win > 0) {
            ++champs;
        }
        return;
    default:
        return;
    }
    record->wins += win;
    record->losses += loss;
}

// A result against the current run restarts it at one instead of counting back: a streak of 3
// followed by a loss becomes -1, and the next loss makes it -2. From 0 either result starts a run.
void Coach::updateStreak(int result)
{
    if (result == 1) {
        streak = streak <= 0 ? 1 : streak + 1;
    } else if (result == -1) {
        streak = streak >= 0 ? -1 : streak - 1;
    }
}

void Coach::updatePrestige(GameManager& gameManager, int reason)
{
    // std::array does not check its index, so an unknown reason has to be turned away before
    // either table is read.
    if (reason < 0 || reason >= static_cast<int>(kPrestigeChange.size())) {
        return;
    }
    const auto row = static_cast<std::size_t>(reason);
    // Both letters are taken before either value changes.
    const std::size_t coachLetter = static_cast<std::size_t>(Grade::letterBand(prestige));
    const Team* team = gameManager.teamManager ? gameManager.teamManager->getTeamByID(teamID) : nullptr;

    prestige += kPrestigeChange[row][coachLetter];
    if (prestige > kMaxPrestige) {
        prestige = kMaxPrestige;
    }
    if (team) {
        const auto teamLetter = static_cast<std::size_t>(Grade::letterBand(team->programPrestige));
        jobSecurity += kJobSecurityChange[row][teamLetter];
        if (jobSecurity > kMaxJobSecurity) {
            jobSecurity = kMaxJobSecurity;
        }
    }
}

// Writes the fields in the order of kSavePattern. The lambda ends each field with a comma, so the
// last one is appended by hand to leave no empty 24th field. A coach without a team still writes
// an empty teamID, which keeps later fields in place.
std::string Coach::output() const
{
    std::string line;
    line.reserve(128);
    auto field = [&line](const std::string& text) {
        line += text;
        line += ',';
    };
    field(uid);
    field(firstName);
    field(lastName);
    field(formatShortest(prestige));
    field(formatInt(careerRecord.wins));
    field(formatInt(careerRecord.losses));
    field(formatInt(year));
    field(teamID);
    field(avatar.output());
    field(formatInt(bowlRecord.wins));
    field(formatInt(bowlRecord.losses));
    field(formatInt(rivalRecord.wins));
    field(formatInt(rivalRecord.losses));
    field(formatInt(top25Record.wins));
    field(formatInt(top25Record.losses));
    field(formatInt(champs));
    field(formatInt(confChamps));
    field(formatInt(playoffAppearances));
    field(formatInt(streak));
    field(formatInt(age));
    field(formatInt(contract));
    field(formatShortest(jobSecurity));
    line += formatShortest(startingPrestige);
    return line;
}

// Writes the team's abbreviation where output() writes its uid, since default lines are resolved
// by abbreviation when read. The uid, the records and job security are not written, so a coach
// read back from this line starts with the defaults for them.
std::string Coach::output2(GameManager& gameManager) const
{
    const Team* team = gameManager.teamManager ? gameManager.teamManager->getTeamByID(teamID) : nullptr;
    // The default reader takes a letter or a whole number: write the whole part, which
    // keeps the letter the coach is shown with.
    return firstName + "," + lastName + "," + formatInt(wholePart(prestige)) + "," +
           (team ? team->abbreviation : std::string()) + "," + formatInt(year) + "," + formatInt(age) +
           "," + formatInt(contract) + "," + avatar.output();
}

// Everything that can fail runs before the first member is assigned, which is how a bad line
// leaves the coach as he was.
bool Coach::load(std::string_view line, bool saveFile)
{
    std::vector<StringParser::Val> v;
    if (saveFile) {
        if (!StringParser::readLine(line, kSavePattern, v)) {
            return false;
        }
        // The face is parsed into a copy, so a failed parse cannot leave the coach with a
        // half-read avatar.
        Avatar face = avatar;
        if (!face.load(*v[8].a)) {
            return false;
        }
        uid = std::move(v[0].s);
        firstName = std::move(v[1].s);
        lastName = std::move(v[2].s);
        prestige = v[3].f;
        careerRecord.wins = v[4].i;
        careerRecord.losses = v[5].i;
        year = v[6].i;
        teamID = std::move(v[7].s);
        avatar = face;
        bowlRecord.wins = v[9].i;
        bowlRecord.losses = v[10].i;
        rivalRecord.wins = v[11].i;
        rivalRecord.losses = v[12].i;
        top25Record.wins = v[13].i;
        top25Record.losses = v[14].i;
        champs = v[15].i;
        confChamps = v[16].i;
        playoffAppearances = v[17].i;
        streak = v[18].i;
        age = v[19].i;
        contract = v[20].i;
        jobSecurity = v[21].f;
        startingPrestige = v[22].f;
        return true;
    }

    Avatar face = avatar;
    // The short form is tried first and the form with a face only if that fails. A line without a
    // face keeps the avatar the coach already had, which for a new coach is the unflagged default
    // that fillInCoaches later replaces.
    if (!StringParser::readLine(line, kDefaultPattern, v)) {
        if (!StringParser::readLine(line, kDefaultPatternWithFace, v) || !face.load(*v[7].a)) {
            return false;
        }
    }
    firstName = std::move(v[0].s);
    lastName = std::move(v[1].s);
    // The grade field arrives as an integer whether the line held a letter or a number.
    prestige = static_cast<float>(v[2].i);
    teamID = std::move(v[3].s);
    year = v[4].i;
    age = v[5].i;
    contract = v[6].i;
    avatar = face;
    return true;
}

// ---------------------------------------------------------------------------------------
// [SECTION] CoachManager
// ---------------------------------------------------------------------------------------

void CoachManager::start()
{
    Helper::start();
    coaches.clear();
}

Team* CoachManager::findTeam(const std::string& uid) const
{
    return gameManager && gameManager->teamManager ? gameManager->teamManager->getTeamByID(uid) : nullptr;
}

Coach* CoachManager::getCoach(const std::string& uid)
{
    const auto it = coaches.find(uid);
    return it == coaches.end() ? nullptr : it->second.get();
}

// Works in two phases. First the uid and team are resolved and every reason to refuse is checked;
// only then is the old coach removed and the new one stored. Keep new checks in the first phase,
// or a refusal could cost the team its coach. Ownership is taken in either case, so a refused
// coach is destroyed on return.
Coach* CoachManager::addCoach(std::unique_ptr<Coach> coach, bool updateTeamID)
{
    if (!coach) {
        return nullptr;
    }
    // One id is always drawn, kept only by a coach without one, so the draws stay the same
    // whether or not the coach brings his uid.
    std::string id = Rand::getID(6);
    while (coach->uid.empty() && coaches.contains(id)) {
        id = Rand::getID(6);
    }
    if (coach->uid.empty()) {
        coach->uid = id;
    }

    // From here on teamID holds a uid, whichever form it came in, and the lookup below can treat
    // both cases alike.
    if (updateTeamID && !coach->teamID.empty()) {
        const Team* byName = gameManager && gameManager->teamManager
                                 ? gameManager->teamManager->getTeamByName(coach->teamID)
                                 : nullptr;
        if (!byName) {
            return nullptr;
        }
        coach->teamID = byName->uid;
    }

    Team* team = nullptr;
    // A coach with an empty teamID skips the lookup and is registered as a free coach, while a
    // non-empty id that matches no team is refused.
    if (!coach->teamID.empty()) {
        team = findTeam(coach->teamID);
        if (!team) {
            return nullptr;
        }
    }
    // Refuse a taken uid before anything changes: the team must keep its coach.
    if (coaches.contains(coach->uid)) {
        return nullptr;
    }
    // The predecessor must go before the new uid is written. removeCoach finds him through
    // team->coachID, so in the other order it would look up the new uid, find nobody registered
    // under it and leave the old coach in the registry.
    if (team) {
        removeCoach(team);
        team->setCoach(coach->uid);
    }
    // The key is copied out first because the coach is moved into the map in the same call.
    const std::string uid = coach->uid;
    return coaches.emplace(uid, std::move(coach)).first->second.get();
}

// Vacates the post before deleting, so it is cleared even if the stored uid matches no registered
// coach or that coach's teamID points elsewhere. The uid is copied because setCoach overwrites it.
void CoachManager::removeCoach(Team* team)
{
    if (!team || team->coachID.empty()) {
        return;
    }
    const std::string old = team->coachID;
    team->setCoach("");
    deleteCoach(getCoach(old));
}

void CoachManager::deleteCoach(Coach* coach)
{
    if (!coach) {
        return;
    }
    // Vacate only a post that is really his, so a stale teamID cannot unseat another coach.
    if (Team* team = findTeam(coach->teamID); team && team->coachID == coach->uid) {
        team->setCoach("");
    }
    coach->setTeam("");
    // The address is compared as well as the uid, so passing an unregistered coach who shares a
    // uid does not erase the registered one. Such a coach is only detached from his team and stays
    // with his owner.
    const auto it = coaches.find(coach->uid);
    if (it != coaches.end() && it->second.get() == coach) {
        coaches.erase(it);
    }
}

// Runs in two passes: vacant posts first, then faces. Generated coaches enter without a face and
// get theirs in the second pass, together with loaded coaches whose avatar is not yet flagged as a
// coach's.
int CoachManager::fillInCoaches()
{
    int created = 0;
    if (gameManager && gameManager->teamManager && gameManager->nameManager) {
        for (auto& entry : gameManager->teamManager->allTeams) {
            Team& team = *entry.second;
            if (!team.coachID.empty()) {
                continue;
            }
            std::string first = gameManager->nameManager->getFirstName();
            std::string last = gameManager->nameManager->getLastName();
            // The coach's rating stays near the program's: a prestige of 82.6 counts as 82, and a
            // roll of 5 makes it 87. The rating is then reduced to a letter, and the constructor
            // turns that letter back into a prestige value.
            const int rating = SanityCheck::grade(wholePart(team.programPrestige) + Rand::randInt(-7, 7));
            auto coach = std::make_unique<Coach>(std::move(first), std::move(last), team.abbreviation,
                                                 Grade::getLetterGrade(rating));
            // The team was passed as an abbreviation, hence true. addCoach replaces it with the
            // uid and fills the team's coachID.
            if (addCoach(std::move(coach), true)) {
                ++created;
            }
        }
    }
    if (gameManager) {
        for (auto& entry : coaches) {
            if (!entry.second->avatar.coach) {
                entry.second->createAvatar(*gameManager);
            }
        }
    }
    return created;
}

Coach* CoachManager::createCoach()
{
    if (!gameManager || !gameManager->nameManager) {
        return nullptr;
    }
    std::string first = gameManager->nameManager->getFirstName();
    std::string last = gameManager->nameManager->getLastName();
    auto coach = std::make_unique<Coach>(std::move(first), std::move(last), std::string(), "D");
    coach->createAvatar(*gameManager);
    return addCoach(std::move(coach), false);
}

void CoachManager::clearCoaches()
{
    coaches.clear();
    if (gameManager && gameManager->teamManager) {
        for (auto& entry : gameManager->teamManager->allTeams) {
            entry.second->setCoach("");
        }
    }
}

// Treats the coaches' teamIDs as the truth and the teams' coachIDs as derived. All posts are
// emptied first so that a team nobody claims ends up vacant. If two coaches claim one team, the
// later in registry order gets the post, and both stay registered.
void CoachManager::resetCoaches()
{
    if (!gameManager || !gameManager->teamManager) {
        return;
    }
    for (auto& entry : gameManager->teamManager->allTeams) {
        entry.second->setCoach("");
    }
    for (const auto& entry : coaches) {
        if (Team* team = findTeam(entry.second->teamID)) {
            team->setCoach(entry.first);
        }
    }
}

// Adds to whatever is registered already; callers that want a replacement clear first. Two lines
// naming the same team do not fail: the later coach displaces the earlier one through addCoach.
bool CoachManager::loadCoaches(const std::vector<std::string>& lines, bool saveFile)
{
    for (const std::string& line : lines) {
        auto coach = std::make_unique<Coach>();
        // The face ids index the portrait art: one outside it fails the line.
        if (!coach->load(line, saveFile) || (gameManager && !coach->avatar.fits(*gameManager)) ||
            !addCoach(std::move(coach), !saveFile)) {
            return false;
        }
    }
    return !coaches.empty();
}

bool CoachManager::loadDefault()
{
    if (!gameManager || !gameManager->defaultManager || !gameManager->defaultManager->defaultCoachesB) {
        pf::log("CoachManager: the default coaches asset is not loaded");
        return false;
    }
    // Cleared only once the asset is known to be present. A bad line after this point does not
    // bring the former coaches back.
    clearCoaches();
    return loadCoaches(FileManager::loadTextAsset(*gameManager->defaultManager->defaultCoachesB), false);
}

bool CoachManager::loadCoaches(std::string_view filename)
{
    if (!gameManager || !gameManager->fileManager) {
        return false;
    }
    // The old coaches go before the file is read, so if no lines come back the registry ends empty
    // and the result is false.
    clearCoaches();
    return loadCoaches(gameManager->fileManager->loadFile(filename), false);
}

std::vector<std::string> CoachManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(coaches.size());
    for (const auto& entry : coaches) {
        lines.push_back(entry.second->output());
    }
    return lines;
}

} // namespace gd
