// Every number of every kind of save line set to values no dynasty reaches: the line's
// reader refuses it, or what it keeps is a value the game produces. Runs under the
// sanitizers in CI, where any overflow on the way is a failure of its own.

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Rand.h"
#include "core/SaveManager.h"
#include "core/SaveRanges.h"
#include "core/TimeManager.h"
#include "league/Award.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/StatManager.h"
#include "league/State.h"
#include "league/Team.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingCallLog.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "season/Bowl.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/NewDynasty.h"
#include "season/OffseasonManager.h"
#include "season/SaveFiles.h"
#include "season/WeekSimulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* kAbsurd[] = {"2147483647", "-2147483648", "99999999999", "1e38"};
constexpr std::int64_t kEpoch = 1567296000;

// A new dynasty after its first week of games, saved as "Numbers": played games,
// statistics, weekly awards and recruiting boards in the files. Made once for the suite,
// outside the data directories of the tests.
class Week1 {
public:
    Week1()
    {
        Rand::seed(20190901);
        EXPECT_TRUE(game.ready() && game.loadDefaultLeague());
        GameManager& g = gm();
        EXPECT_TRUE(createDefaultDynasty(g, "Numbers"));
        startSeasonFunction(g);
        EXPECT_TRUE(game.runJob([&g] { return WeekSimulator::simulateWeek(g); }));
        const TimeManager::FixedEpoch fixed(kEpoch);
        EXPECT_TRUE(game.runJob([&g] { return g.saveManager->saveFile(); }));
        info = *g.gameInfo->output(g);
    }

    GameManager& gm() { return game.gm(); }
    fs::path folder() { return gm().fileManager->dataPath() / "SAVE_Numbers"; }

    HeadlessGame game;
    // The game-info lines as saved, to put the game back after reading others into it.
    Lines info;
};

std::unique_ptr<Week1> theLeague;

Week1& week1()
{
    return *theLeague;
}

class SaveNumbers : public testing::Test {
protected:
    static void SetUpTestSuite() { theLeague = std::make_unique<Week1>(); }
    static void TearDownTestSuite() { theLeague.reset(); }
};

// One kind of save line: how to read it on its own and what it writes back.
struct LineKind {
    std::string name;
    // Comma fields holding one float or one letter grade, replaced whole; in every other
    // field each whole number between the separators "[].|/_" is a value of its own.
    std::set<std::size_t> wholeFields;
    // The lines written back after reading `lines`, or nullopt when the read fails.
    std::function<std::optional<Lines>(const Lines& lines)> read;
};

struct Span {
    std::size_t begin;
    std::size_t size;
};

bool wholeNumber(std::string_view text)
{
    std::size_t k = !text.empty() && text[0] == '-' ? 1 : 0;
    if (k == text.size())
        return false;
    for (; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return false;
    return true;
}

// Where the numbers of `line` are.
std::vector<Span> numbersOf(std::string_view line, const std::set<std::size_t>& wholeFields)
{
    std::vector<Span> spans;
    std::size_t start = 0;
    for (std::size_t field = 0;; ++field) {
        const std::size_t end = std::min(line.find(',', start), line.size());
        const std::string_view piece = line.substr(start, end - start);
        if (wholeFields.contains(field)) {
            if (!piece.empty())
                spans.push_back({start, piece.size()});
        } else {
            std::size_t from = 0;
            while (from <= piece.size()) {
                const std::size_t to = std::min(piece.find_first_of("[].|/_", from), piece.size());
                if (wholeNumber(piece.substr(from, to - from)))
                    spans.push_back({start + from, to - from});
                from = to + 1;
            }
        }
        if (end == line.size())
            break;
        start = end + 1;
    }
    return spans;
}

// No number a game can produce in a save, the save time apart, comes near these.
bool allOrdinary(const Lines& lines, const std::set<std::size_t>& wholeFields)
{
    for (const std::string& line : lines) {
        for (const Span& span : numbersOf(line, wholeFields)) {
            const std::string text = line.substr(span.begin, span.size);
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (end != text.c_str() && !(std::fabs(value) < 1e8))
                return false;
        }
    }
    return true;
}

// Reads one record line with `load`, writing it back with `output`.
template <class Record>
std::function<std::optional<Lines>(const Lines&)> record(std::function<bool(Record&, const std::string&)> load,
                                                          std::function<std::string(Record&)> output)
{
    return [load, output](const Lines& lines) -> std::optional<Lines> {
        Record read;
        if (!load(read, lines.at(0)))
            return std::nullopt;
        return Lines{output(read)};
    };
}

// The first line of `lines` for which `pick` holds.
std::string firstWhere(const Lines& lines, const std::function<bool(const std::string&)>& pick)
{
    for (const std::string& line : lines)
        if (pick(line))
            return line;
    ADD_FAILURE() << "no such line";
    return "";
}

struct Sample {
    std::string file; // the save file it comes from
    LineKind kind;
    Lines lines;      // one record line, or the whole file for the files read as a whole
};

// One line of every kind the save files hold (the whole file where it is read as one),
// the kinds a first week does not make built from the league's own records.
std::vector<Sample> samples()
{
    GameManager& gm = week1().gm();
    std::vector<Sample> all;
    const auto add = [&all](std::string file, LineKind kind, Lines lines) {
        all.push_back({std::move(file), std::move(kind), std::move(lines)});
    };

    add("/conferences.kvr",
        {"conference", {}, record<Conference>([](Conference& c, const std::string& l) { return c.load(l); },
                                              [](Conference& c) { return c.output(); })},
        {gm.conferenceManager->output().front()});
    add("/teams.kvr",
        {"team", {8}, record<Team>([&gm](Team& t, const std::string& l) { return t.load(gm, l, true); },
                                   [](Team& t) { return t.output(); })},
        {gm.teamManager->output().front()});
    add("/coaches.kvr",
        // The coaches file checks the face against the portrait art after the line reads.
        {"coach", {3, 21, 22},
         record<Coach>([&gm](Coach& c, const std::string& l) { return c.load(l, true) && c.avatar.fits(gm); },
                       [](Coach& c) { return c.output(); })},
        {gm.coachManager->output().front()});
    const LineKind matchup{"matchup", {}, record<Matchup>([&gm](Matchup& m, const std::string& l) { return m.load(gm, l); },
                                                          [](Matchup& m) { return m.output(); })};
    const Lines schedule = gm.matchupManager->output();
    add("/schedules.kvr", matchup, {firstWhere(schedule, [](const std::string& l) { return l.size() > 60; })});
    add("/schedules.kvr", matchup, {firstWhere(schedule, [](const std::string& l) { return l.size() < 60; })});
    add("/players.kvr",
        {"player", {}, record<Player>([&gm](Player& p, const std::string& l) { return p.load(gm, l, true); },
                                      [&gm](Player& p) { return p.output(gm, false); })},
        {gm.playerManager->output().front()});

    // Statistics lines until every family has been seen.
    const LineKind stat{"statistics", {}, record<PlayerStat>([](PlayerStat& s, const std::string& l) { return s.load(l); },
                                                              [](PlayerStat& s) { return s.output(); })};
    std::set<std::size_t> families;
    for (const std::string& line : gm.statManager->output()) {
        std::size_t field = 0;
        bool adds = false;
        for (std::size_t k = 0, start = 0; k <= line.size(); ++k) {
            if (k == line.size() || line[k] == ',') {
                if (field >= 2 && k > start && families.insert(field).second)
                    adds = true;
                ++field;
                start = k + 1;
            }
        }
        if (adds)
            add("/stats.kvr", stat, {line});
    }
    EXPECT_EQ(families.size(), 10u) << "a family no line of the first week has";

    // The game-info file with a displaced game (the first week forgot them).
    Lines info;
    {
        const TimeManager::FixedEpoch fixed(kEpoch);
        info = *gm.gameInfo->output(gm);
    }
    const Team& user = *gm.gameInfo->team();
    const Team& other = *gm.teamManager->getTeamByID(gm.teamManager->allTeams.back().first);
    info[4] = "[" + other.uid + "|" + user.uid + "|3|2019]";
    add("/gameInfo.kvr",
        {"game info",
         {},
         [&gm](const Lines& lines) -> std::optional<Lines> {
             const std::optional<Save> header = gm.gameInfo->getInfo("Numbers", lines);
             const bool loaded = gm.gameInfo->loadInfo(lines);
             if (!header && !loaded)
                 return std::nullopt;
             Lines kept;
             if (header) {
                 // The save time is any second up to the year 9999.
                 EXPECT_GE(header->timestamp, 0);
                 EXPECT_LE(header->timestamp, saveRange::latestTimestamp);
                 kept.push_back(std::to_string(header->version) + "," + std::to_string(header->record.wins) + "," +
                                std::to_string(header->record.losses) + "," + std::to_string(header->season) + "," +
                                std::to_string(header->week) + "," + header->avatar->output());
             }
             if (loaded) {
                 const TimeManager::FixedEpoch fixed(kEpoch);
                 Lines written = *gm.gameInfo->output(gm);
                 // The header's time is the fixed one, not a number read.
                 const std::size_t time = written[1].find(',');
                 written[1].replace(time + 1, written[1].find(',', time + 1) - time - 1, "0");
                 kept.insert(kept.end(), written.begin(), written.end());
                 kept.push_back(gm.gameInfo->outputOriginalMatchups());
             }
             return kept;
         }},
        info);

    add("/bowls.kvr",
        {"bowl", {2}, record<Bowl>([](Bowl& b, const std::string& l) { return b.load(l, true, 0); },
                                   [](Bowl& b) { return b.output(); })},
        {gm.bowlManager->output().front()});

    // An award of each kind.
    const std::string winner = gm.playerManager->allPlayers.begin()->first;
    const LineKind award{"award", {}, record<Award>([](Award& a, const std::string& l) { return a.load(l); },
                                                    [](Award& a) { return a.output(); })};
    for (int kind = Award::LEAGUE_YEARLY; kind <= Award::CONF_WEEKLY; ++kind) {
        Award made;
        made.setAward(kind, 1);
        made.setDate(kind >= Award::LEAGUE_WEEKLY ? 1 : -1, 2019);
        made.playerID = winner;
        made.conference = kind % 2 == 1 ? user.conference : "";
        add("/awards.kvr", award, {made.output()});
    }

    // A board with scouting and calls, a committed prospect with a visit, a call log.
    const Recruit& prospect = *gm.recruitingManager->recruits.begin()->second;
    const std::string& boardTeam = gm.recruitingManager->teams.begin()->first;
    TeamRecruiting board = *gm.recruitingManager->teams.begin()->second;
    board.scouting.insert_or_assign(prospect.playerID, Scouting{});
    board.scouting.at(prospect.playerID).playerID = prospect.playerID;
    board.scouting.at(prospect.playerID).level = 2;
    board.targetBoard.push_back(prospect.playerID);
    RecruitCallInfo call;
    call.playerID = prospect.playerID;
    call.timeSpent = 45;
    call.categories.insert(3);
    board.weeklyCalls.emplace(prospect.playerID, call);
    add("/recruiting.kvr",
        {"recruiting board", {}, record<TeamRecruiting>([](TeamRecruiting& t, const std::string& l) { return t.load(l); },
                                                        [](TeamRecruiting& t) { return t.output(); })},
        {board.output()});
    Recruit committed = prospect;
    committed.committed = boardTeam;
    committed.commitWeek = 1;
    committed.visits.emplace(2, Visit(boardTeam, 2));
    add("/recruiting.kvr",
        {"prospect", {}, record<Recruit>([](Recruit& r, const std::string& l) { return r.load(l); },
                                         [](Recruit& r) { return r.output(); })},
        {committed.output()});
    RecruitingCallLog log;
    log.playerID = prospect.playerID;
    log.week = 1;
    log.addCall(0, 30);
    log.addCall(3, 15);
    add("/recruiting.kvr",
        {"call log", {}, record<RecruitingCallLog>([](RecruitingCallLog& c, const std::string& l) { return c.load(l); },
                                                   [](RecruitingCallLog& c) { return c.output(); })},
        {log.output()});

    // An offseason file with an entry on every list.
    OffseasonManager& offseason = *gm.offseasonManager;
    auto player = gm.playerManager->allPlayers.begin();
    const auto next = [&player] { return (player++)->first; };
    offseason.graduatingPlayers = {next()};
    offseason.draftPlayers = {next()};
    offseason.transferingOutPlayers = {next()};
    offseason.notComingBack = {next()};
    offseason.transferingInPlayers = {{other.uid, user.uid, next()}};
    offseason.playerProgressions = {Progression{}};
    offseason.playerProgressions[0].player = next();
    offseason.playerProgressions[0].stats = {{0, 3}, {16, -2}, {-1, 1}};
    offseason.jobOffers = {{other.uid, 3}};
    offseason.coachChanges = {{user.coachID, OffseasonManager::CoachChange::Moved, other.uid, user.uid, 1}};
    add("/offseason.kvr",
        {"offseason lists", {},
         [&offseason](const Lines& lines) -> std::optional<Lines> {
             if (!offseason.loadOffseason(lines))
                 return std::nullopt;
             return offseason.output();
         }},
        offseason.output());
    return all;
}

TEST_F(SaveNumbers, NumbersNoDynastyReachesAreRefusedOrNotKept)
{
    GameManager& gm = week1().gm();
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.kind.name);
        // The sample as the game writes it reads.
        const std::optional<Lines> same = sample.kind.read(sample.lines);
        ASSERT_TRUE(same.has_value()) << sample.lines.front();
        bool numbers = false;
        for (std::size_t line = 0; line < sample.lines.size(); ++line) {
            numbers = numbers || !numbersOf(sample.lines[line], sample.kind.wholeFields).empty();
            for (const Span& span : numbersOf(sample.lines[line], sample.kind.wholeFields)) {
                for (const char* absurd : kAbsurd) {
                    Lines lines = sample.lines;
                    lines[line].replace(span.begin, span.size, absurd);
                    const std::optional<Lines> kept = sample.kind.read(lines);
                    EXPECT_TRUE(!kept || allOrdinary(*kept, sample.kind.wholeFields))
                        << lines[line] << "\n  kept as\n" << (kept ? kept->front() : "");
                }
            }
        }
        EXPECT_TRUE(numbers) << "the sample has no number to set";
    }
    // What the game-info cases left in the live game goes back.
    ASSERT_TRUE(gm.gameInfo->loadInfo(week1().info));
}

// A number refused by its reader fails the load of the whole save at that file's step.
TEST_F(SaveNumbers, ARefusedNumberFailsTheLoadAtItsFile)
{
    const struct {
        std::string_view file;
        const char* status;
    } steps[] = {
        {"/conferences.kvr", "Loading conferences..."}, {"/teams.kvr", "Loading teams..."},
        {"/coaches.kvr", "Loading coaches..."},         {"/schedules.kvr", "Loading schedules..."},
        {"/players.kvr", "Loading players..."},         {"/gameInfo.kvr", "Loading general information..."},
        {"/bowls.kvr", "Loading bowls..."},             {"/awards.kvr", "Loading awards..."},
        {"/offseason.kvr", "Loading offseason information..."}, {"/recruiting.kvr", "Loading recruits..."},
    };
    HeadlessGame fresh;
    ASSERT_TRUE(fresh.ready());
    GameManager& gm = fresh.gm();
    gm.defaultManager->initializeDefaults();
    ASSERT_TRUE(fresh.runJob([&gm] { return gm.stateManager->loadStates() && gm.nameManager->loadNames(); }));
    gm.defaultManager->clearDefaults();
    const std::vector<Sample> all = samples();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.file);
        const fs::path folder = gm.fileManager->dataPath() / "SAVE_Numbers";
        fs::remove_all(folder);
        fs::copy(week1().folder(), folder);
        const std::string file = "SAVE_Numbers" + std::string(step.file);
        // The first number of the file that its reader refuses: in the saved file, or in
        // the sample of a file read as a whole (past the game-info header, which the load
        // reads before any step).
        const Sample* reader = nullptr;
        for (const Sample& sample : all)
            if (sample.file == step.file && !reader)
                reader = &sample;
        ASSERT_NE(reader, nullptr);
        const bool whole = step.file == "/gameInfo.kvr" || step.file == "/offseason.kvr";
        Lines lines = whole ? reader->lines : gm.fileManager->loadFile(file);
        bool found = false;
        for (std::size_t line = step.file == "/gameInfo.kvr" ? 3 : 0; line < lines.size() && !found; ++line) {
            for (const Span& span : numbersOf(lines[line], reader->kind.wholeFields)) {
                Lines bad = lines;
                bad[line].replace(span.begin, span.size, kAbsurd[0]);
                // Past its header the game-info file is the live game's to read.
                const bool refused = step.file == "/gameInfo.kvr" ? !week1().gm().gameInfo->loadInfo(bad)
                                                                  : !reader->kind.read(whole ? bad : Lines{bad[line]});
                if (refused) {
                    lines = bad;
                    found = true;
                    break;
                }
            }
        }
        ASSERT_TRUE(found);
        ASSERT_TRUE(gm.fileManager->saveFile(file, lines));
        EXPECT_FALSE(fresh.runJob([&gm] { return gm.saveManager->loadSave("Numbers"); }));
        EXPECT_EQ(gm.saveManager->status.get(), step.status);
    }
    ASSERT_TRUE(week1().gm().gameInfo->loadInfo(week1().info));
}

} // namespace
} // namespace gd
