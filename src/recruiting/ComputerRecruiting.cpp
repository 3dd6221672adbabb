// Computer recruiting: once a week every team but the user's prunes its target board,
// adds new targets by stars, prestige and roster needs, gives points to everyone on it,
// and offers scholarships and books visits with prospects who have it in their top ten.
// Computer teams never pitch or call and never spend minutes.
#include "recruiting/RecruitingManager.h"
#include "recruiting/StarRoll.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "core/ScreenManager.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"

#include <algorithm>
#include <array>
#include <bit>

namespace gd {

namespace {

// Roster needs per position while a pass walks prospects: each prospect lowers his
// position's count; a count that falls below 1 is gone. A position counts as needed while
// it still has a count, so its first prospect is always needed.
class NeedCounters {
public:
    // The needs of RosterRequirements::getNeeds(gm, team, true).
    NeedCounters(GameManager& gm, const Team& team)
    {
        const RosterRequirements::CountsByPosition have = RosterRequirements::countHave(gm, team, true);
        for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
            const auto index = static_cast<std::size_t>(row.position);
            left_[index] = row.minimum - have[index];
            present_[index] = true;
        }
    }

    // Whether the position is still needed, before this prospect is counted.
    bool needed(Player::Position position) const { return present_[static_cast<std::size_t>(position)]; }

    // Counts one prospect at the position; true when he was needed.
    bool apply(Player::Position position)
    {
        const auto index = static_cast<std::size_t>(position);
        if (!present_[index]) {
            return false;
        }
        if (--left_[index] < 1) {
            present_[index] = false;
        }
        return true;
    }

private:
    std::array<int, 13> left_{};
    std::array<bool, 13> present_{};
};

// The hub's progress text, when there is a navigator to carry it.
void waitStatus(GameManager& gm, std::string text)
{
    if (gm.screenManager) {
        gm.screenManager->setWaitStatus(std::move(text));
    }
}

} // namespace

// Every computer team walks the whole class each week and reads the same few members of
// each prospect; a copy of those, side by side, keeps the walk in the cache. A team's step
// changes only the prospects on its board, whose copies it refreshes when it is done.
struct RecruitingManager::ClassView {
    // What a team reads of its candidates.
    struct Hot {
        // One bit per top-ten team's key (its low six bits): most teams are told they are
        // not in a prospect's top ten by this one word.
        std::uint64_t keyBits = 0;
        int rank = 0; // his rank as a candidate outside a team's top ten
    };
    // Read only for a team whose key bit is set.
    struct TopTen {
        int count = 0; // top10Size()
        std::array<std::uint32_t, 10> keys{};
    };

    static std::uint64_t keyBit(std::uint32_t key) { return std::uint64_t{1} << (key & 63u); }

    // Prospect k's bit in a set of prospects: bit k % 64 of word k / 64.
    static std::size_t wordOf(std::size_t k) { return k / 64; }
    static std::uint64_t bitOf(std::size_t k) { return std::uint64_t{1} << (k % 64); }

    explicit ClassView(const RecruitingManager& manager)
    {
        prospects.reserve(manager.recruits.size());
        for (const auto& [uid, recruit] : manager.recruits) {
            prospects.push_back(recruit.get());
        }
        hot.resize(prospects.size());
        topTen.resize(prospects.size());
        rows.resize(prospects.size());
        const std::size_t words = (prospects.size() + 63) / 64;
        open.assign(words, 0);
        for (std::vector<std::uint64_t>& held : heldBy) {
            held.assign(words, 0);
        }
        passed.assign(words, 0);
        for (std::size_t k = 0; k < prospects.size(); ++k) {
            refresh(k);
        }
    }

    void refresh(std::size_t k)
    {
        const Recruit& recruit = *prospects[k];
        Hot& copy = hot[k];
        TopTen& top = topTen[k];
        copy.rank = ClassView::rank(recruit.stars, 20);
        rows[k] = StarRoll::row(recruit.stars);
        top.count = static_cast<int>(recruit.top10Size());
        // Open: uncommitted, fewer than MAX_TEAMS_INTERESTED teams with points, and not a
        // full top ten led by more than 999 points. No team may add him otherwise.
        const bool crowded = top.count == 10 && recruit.leaderPoints() > 999;
        const bool isOpen = recruit.committed.empty() &&
                            static_cast<int>(recruit.recruitPoints.size()) < MAX_TEAMS_INTERESTED && !crowded;
        top.keys = recruit.top10Keys();
        const std::uint64_t before = copy.keyBits;
        copy.keyBits = 0;
        for (int k = 0; k < top.count; ++k) {
            copy.keyBits |= keyBit(top.keys[static_cast<std::size_t>(k)]);
        }
        // The sets of prospects follow: his bit in `open`, and in each key bit's set whose
        // bit his keyBits gained or lost. A key bit he had and still has is already set in
        // its set, so only the changed ones are walked.
        const std::size_t word = wordOf(k);
        const std::uint64_t bit = bitOf(k);
        open[word] = isOpen ? open[word] | bit : open[word] & ~bit;
        for (std::uint64_t keys = before ^ copy.keyBits; keys != 0; keys &= keys - 1) {
            const auto key = static_cast<unsigned>(std::countr_zero(keys));
            std::uint64_t& held = heldBy[key][word];
            held = (copy.keyBits >> key) & 1u ? held | bit : held & ~bit;
        }
    }

    // A prospect's record and his place in the view by his uid: the view lists the class
    // in the order of the manager's map, so his place is his entry's place there. Nullptr
    // for a uid that is no prospect.
    struct Found {
        Recruit* recruit;
        std::size_t at;
    };
    static Found find(const RecruitingManager& manager, const std::string& uid)
    {
        const auto found = manager.recruits.find(uid);
        if (found == manager.recruits.end()) {
            return {nullptr, 0};
        }
        return {found->second.get(), static_cast<std::size_t>(found - manager.recruits.begin())};
    }

    // The team's place in the prospect's top ten, -1 outside it; `key` is its uidKey.
    int place(std::size_t k, const std::string& teamID, std::uint32_t key) const
    {
        if ((hot[k].keyBits & keyBit(key)) == 0) {
            return -1;
        }
        const TopTen& top = topTen[k];
        const auto end = top.keys.begin() + top.count;
        return std::find(top.keys.begin(), end, key) == end ? -1 : prospects[k]->getInterest(teamID, key);
    }

    std::vector<Recruit*> prospects;
    std::vector<Hot> hot;
    std::vector<TopTen> topTen;
    // Each prospect's StarRoll::row(stars) side by side: all that the rolls read.
    std::vector<std::uint16_t> rows;
    // Sets of prospects, one bit each (wordOf, bitOf): those open (see refresh), and by
    // key bit those with a top-ten team of that bit (hot's keyBits).
    std::vector<std::uint64_t> open;
    std::array<std::vector<std::uint64_t>, 64> heldBy;
    // A team's rolls, kept between teams: those that passed.
    std::vector<std::uint64_t> passed;
    // A team's candidates, kept between teams so that the walk writes into memory it has.
    // Candidates go best first: by stars, + 2 when this team is in his top ten, then by
    // this team's place in his top ten (20 outside it). Places are below 32, so one number
    // orders them as that pair does, with one comparison.
    static int rank(int key, int place) { return key * 32 + (31 - place); }
    struct Candidate {
        std::uint32_t prospect; // index in prospects
        int rank;               // rank(key, place)
    };
    std::vector<Candidate> candidates;
    // Where in candidates the walk put the prospects whose top ten may hold the team.
    std::vector<std::uint32_t> mayHold;
};

void RecruitingManager::cpuRecruiting()
{
    GameManager& gm = *gameManager;
    std::vector<Team*> order = gm.teamManager->getTeams(gm.teamManager->getNonFCS());
    std::sort(order.begin(), order.end(),
              [](const Team* a, const Team* b) { return a->nationalRank < b->nationalRank; });
    // Computer recruiting adds and removes no prospect: the class is listed once.
    ClassView view(*this);
    for (Team* team : order) {
        const TeamRecruiting* board = getRecruiting(team->uid);
        if (team->uid == gm.gameInfo->teamID || !board ||
            static_cast<int>(board->commits.size()) >= TeamRecruiting::MAX_SCHOLARSHIPS) {
            continue;
        }
        waitStatus(gm, "Simulating recruiting for " + team->getFullName());
        cpuRecruiting(*team, view);
    }
    waitStatus(gm, "");
}

void RecruitingManager::cpuRecruiting(Team& team)
{
    ClassView view(*this);
    cpuRecruiting(team, view);
}

void RecruitingManager::cpuRecruiting(Team& team, ClassView& view)
{
    GameManager& gm = *gameManager;
    TeamRecruiting* boardPtr = getRecruiting(team.uid);
    if (!boardPtr) {
        return;
    }
    TeamRecruiting& board = *boardPtr;
    const float prestige = team.programPrestige;
    const int week = gm.gameInfo->week;
    const std::uint32_t teamKey = Recruit::uidKey(team.uid);
    const auto positionOf = [](const Player* player) {
        return player ? player->position : Player::Position::RET; // RET: never needed
    };
    // A target's prospect, his place in the view and his player, looked up once in the step
    // and kept through it: nothing in a team's step removes a prospect or a player. In board
    // order: the targets kept, then those added.
    struct Records {
        Recruit* recruit;
        std::size_t at;
        const Player* player;
    };
    std::vector<Records> known;

    // 1-3: free places counted before pruning; targets far behind their leader go.
    const int freePlaces = TeamRecruiting::MAX_TARGETS - static_cast<int>(board.targetBoard.size());
    // The roster does not change during the step: both passes start from the same needs.
    const NeedCounters startNeeds(gm, team);
    NeedCounters firstNeeds = startNeeds;
    const std::vector<std::string> before = board.targetBoard;
    known.reserve(TeamRecruiting::MAX_TARGETS);
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        const auto [recruit, at] = ClassView::find(*this, *it);
        const int own = recruit ? recruit->pointsOf(team.uid) : 0;
        const int lead = recruit ? recruit->leaderPoints() : 0;
        if (lead - own > 1200) {
            board.removeTarget(*it);
        } else {
            const Player* player = gm.playerManager->getPlayer(*it);
            known.push_back({recruit, at, player});
            firstNeeds.apply(positionOf(player));
        }
    }
    std::reverse(known.begin(), known.end());

    // 4: candidates. The star roll is drawn for every prospect, before any exclusion.
    const StarRoll starRoll(prestige);
    using Candidate = ClassView::Candidate;
    std::vector<Candidate>& candidates = view.candidates;
    std::size_t found = 0;
    const std::uint16_t* const rows = view.rows.data();
    const std::size_t classSize = view.rows.size();
    std::uint64_t* const passed = view.passed.data();
    const std::size_t words = view.passed.size();
    if (board.timeRemaining >= 0) {
        // The rolls first, into a set of those passed, a word at a time: the walk of the
        // rolls does only what every prospect needs, and branches on no outcome. A full board
        // walks no candidate; the rolls are still drawn, so the draws stay the same.
        StarDraws draws;
        for (std::size_t w = 0; w < words; ++w) {
            const std::size_t first = w * 64;
            passed[w] = draws.passes(starRoll, rows + first, std::min<std::size_t>(classSize - first, 64));
        }
    }
    if (board.timeRemaining >= 0 && freePlaces > 0) {
        // Then the candidates, in class order: open prospects whose roll passed or whose
        // top ten may hold this team, which the set of prospects of the team's key bit
        // tells. Most prospects are ruled out a word at a time. The bit being set does not
        // say that the team is there: such prospects are kept for now, as if in it, and
        // their places are looked up after the walk.
        const std::uint64_t* const open = view.open.data();
        const std::uint64_t* const held = view.heldBy[teamKey & 63u].data();
        candidates.resize(classSize);
        view.mayHold.resize(classSize);
        Candidate* const out = candidates.data();
        std::uint32_t* const mayHold = view.mayHold.data();
        std::size_t mayHoldCount = 0;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t mayHoldHere = open[w] & held[w];
            for (std::uint64_t take = open[w] & (passed[w] | held[w]); take != 0; take &= take - 1) {
                const auto bit = static_cast<unsigned>(std::countr_zero(take));
                const std::size_t k = w * 64 + bit;
                // Where a prospect that may hold the team goes in candidates is noted: the
                // next place of mayHold is written for every candidate, and kept (counted)
                // only for those.
                mayHold[mayHoldCount] = static_cast<std::uint32_t>(found);
                mayHoldCount += static_cast<std::size_t>((mayHoldHere >> bit) & 1u);
                out[found++] = {static_cast<std::uint32_t>(k), view.hot[k].rank};
            }
        }
        // Those in the top ten get their place; the others stay only if their roll passed.
        // The ones dropped are closed up behind them in one move per stretch between two,
        // so the others keep the order of the walk.
        constexpr std::size_t none = static_cast<std::size_t>(-1);
        std::size_t write = none; // where the stretch after the last drop goes
        std::size_t from = 0;     // where that stretch starts
        for (std::size_t k = 0; k < mayHoldCount; ++k) {
            const std::size_t at = mayHold[k];
            Candidate& candidate = out[at];
            const int place = view.place(candidate.prospect, team.uid, teamKey);
            if (place != -1) {
                candidate.rank = ClassView::rank(view.prospects[candidate.prospect]->stars + 2, place);
            } else if ((passed[ClassView::wordOf(candidate.prospect)] & ClassView::bitOf(candidate.prospect)) == 0) {
                if (write == none) {
                    write = at;
                } else {
                    write = static_cast<std::size_t>(std::copy(out + from, out + at, out + write) - out);
                }
                from = at + 1;
            }
        }
        if (write != none) {
            found = static_cast<std::size_t>(std::copy(out + from, out + found, out + write) - out);
        }
    }

    // 5-7: best candidates first, needed positions before the others. Only the first
    // free-places many that are not on the board yet are walked, so only the first free
    // places plus the board's size need sorting.
    const std::size_t free = static_cast<std::size_t>(std::max(freePlaces, 0));
    const std::size_t ranked = std::min(found, free + board.targetBoard.size());
    const auto foundEnd = candidates.begin() + static_cast<std::ptrdiff_t>(found);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(ranked), foundEnd,
                      [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
    std::vector<Records> needed;
    std::vector<Records> others;
    for (std::size_t k = 0, walked = 0; k < ranked && walked < free; ++k) {
        const std::size_t at = candidates[k].prospect;
        Recruit* recruit = view.prospects[at];
        if (board.targeted(recruit->playerID)) {
            continue;
        }
        ++walked;
        const Player* player = gm.playerManager->getPlayer(recruit->playerID);
        (firstNeeds.apply(positionOf(player)) ? needed : others).push_back({recruit, at, player});
    }
    std::size_t nextNeeded = 0;
    std::size_t nextOther = 0;
    for (int added = 0; added < freePlaces; ++added) {
        const Records* next = nextNeeded < needed.size()  ? &needed[nextNeeded++]
                              : nextOther < others.size() ? &others[nextOther++]
                                                          : nullptr;
        if (!next) {
            break;
        }
        if (board.addTarget(next->recruit->playerID)) {
            known.push_back(*next);
        }
    }

    // 8: the board by overall, best first.
    struct Target {
        int overall;
        std::uint32_t at; // in the board before sorting
    };
    std::vector<Target> byOverall;
    std::vector<Records> records;
    byOverall.reserve(board.targetBoard.size());
    records.reserve(board.targetBoard.size());
    for (const std::string& uid : board.targetBoard) {
        // The board as the step left it is `known` (a target without a prospect record is
        // looked up again); checked uid by uid all the same.
        const std::size_t at = records.size();
        const bool same = at < known.size() && known[at].recruit && sameUid(known[at].recruit->playerID, uid);
        if (same) {
            records.push_back(known[at]);
        } else {
            const auto [recruit, inView] = ClassView::find(*this, uid);
            records.push_back({recruit, inView, gm.playerManager->getPlayer(uid)});
        }
        const Player* player = records.back().player;
        byOverall.push_back({player ? player->overall : 0, static_cast<std::uint32_t>(at)});
    }
    // The same comparisons of the same overalls as a sort of (overall, uid) pairs, so the
    // same order, ties included.
    std::sort(byOverall.begin(), byOverall.end(), [](const Target& a, const Target& b) { return a.overall > b.overall; });
    std::vector<std::string> sorted;
    sorted.reserve(byOverall.size());
    for (const Target& target : byOverall) {
        sorted.push_back(board.targetBoard[target.at]);
    }
    board.updateTargetBoard(sorted);

    // 9-10: points, offers and visits for everyone on the board.
    NeedCounters needs = startNeeds;
    std::vector<int> homeWeeks;
    bool homeWeeksKnown = false;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const std::string& uid = sorted[k];
        const auto [recruit, inView, player] = records[byOverall[k].at];
        const Player::Position position = positionOf(player);
        if (recruit && recruit->committed.empty()) {
            const float share = needs.needed(position) ? 1.0f : 0.7f;
            const int points = static_cast<int>(share * (Rand::randF(0.75f, 2.05f) * prestige));
            board.addRecruitPoints(uid, points);
            recruit->addRecruitPoints(team.uid, points);

            const bool offered = board.scholarships.contains(uid);
            const int visit = recruit->getVisitWeek(team.uid);
            const int place = recruit->getInterest(team.uid, teamKey);
            // Offers: half the time in weeks 4 to 15, always from week 16 and in the
            // offseason weeks, never in weeks -1 to 3.
            if (place != -1 && !offered &&
                (week >= 16 || week <= -2 || (week >= 4 && week <= 15 && Rand::rand(0, 100) <= 50))) {
                offerScholarship(team.uid, uid, recruit, &board);
            }
            // Visits get likelier week by week: 20 % in week 1 up to always from week 5.
            if (visit < 1 && place != -1 && week >= 1 && Rand::randInt(0, 5) < week) {
                if (!homeWeeksKnown) {
                    homeWeeks = board.getOpenWeeks(gm);
                    homeWeeksKnown = true;
                }
                const std::vector<int> weeks = TeamRecruiting::mutualWeeks(gm, homeWeeks, *recruit);
                if (!weeks.empty()) {
                    const int pick = Rand::rand(0, static_cast<int>(weeks.size()));
                    scheduleVisit(team.uid, uid, weeks[static_cast<std::size_t>(pick)], recruit, &board, true);
                }
            }
            view.refresh(inView);
        }
        needs.apply(position);
    }
}

} // namespace gd
