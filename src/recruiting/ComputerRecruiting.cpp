// Computer recruiting: once a week every team but the user's prunes its target board,
// adds new targets by stars, prestige and roster needs, gives points to everyone on it,
// and offers scholarships and books visits with prospects who have it in their top ten.
// Computer teams never pitch or call and never spend minutes.
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "core/ScreenManager.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"

#include <algorithm>
#include <array>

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

// The star roll: three chances from the left, each tried only when the prestige reaches
// its threshold; the first success passes. One-star prospects pass without a draw. A team
// rolls for every prospect of the class each week, so the thresholds its prestige reaches
// are worked out once per team.
//
// Each chance is a draw of rand(0, 100), and whether the next one is drawn depends on the
// last one's outcome: about one in two, which no branch predictor guesses. So the roll is
// not drawn chance by chance: the walk looks at the next three draws of the stream
// (StarDraws below), each told only by which of the chances 10, 25 and 50 it is under (its
// band), and a table of the roll, made once per team by trying the chances one by one for
// every three bands, gives whether it passed and how many of the three draws it took. The
// draws a roll does not take are the next rolls' draws.
class StarRoll {
public:
    static constexpr std::array<int, 3> kChances = {50, 25, 10}; // percent
    // A draw's band: 0 below 10, 1 below 25, 2 below 50, 3 from 50 on; it is below
    // kChances[k] when its band is below 3 - k.
    static constexpr std::uint8_t band(int draw) { return static_cast<std::uint8_t>((draw >= 10) + (draw >= 25) + (draw >= 50)); }
    // A prospect's stars as an index of the rules: 1..5, and 0 for anything else (no draw,
    // never passes).
    static std::uint8_t index(int stars) { return stars >= 1 && stars <= 5 ? static_cast<std::uint8_t>(stars) : 0; }

    explicit StarRoll(float prestige)
    {
        for (int stars = 0; stars <= 5; ++stars) {
            // The first chance tried; kChances.size() for none.
            std::size_t k = kChances.size();
            if (stars >= 2) {
                // 5 stars: 95 / 85 / 75, each lower star ten points lower. The thresholds
                // fall chance by chance, so once one is reached the later ones are too.
                const float first = 95.0f - 10.0f * static_cast<float>(5 - stars);
                k = 0;
                while (k < kChances.size() && !(prestige >= first - 10.0f * static_cast<float>(k))) {
                    ++k;
                }
            }
            for (unsigned bands = 0; bands < 64; ++bands) {
                bool passed = stars == 1;
                unsigned drawn = 0;
                for (std::size_t chance = k; stars >= 2 && chance < kChances.size() && !passed; ++chance, ++drawn) {
                    const unsigned drawBand = (bands >> (2 * drawn)) & 3u;
                    passed = drawBand < 3 - chance;
                }
                outcomes_[static_cast<std::size_t>(stars) * 64 + bands] = static_cast<std::uint8_t>(passed | (drawn << 1));
            }
        }
    }

    struct Outcome {
        bool passed;
        unsigned drawn;
    };

    // The roll of a prospect of star index `index` on the bands of the next three draws of
    // the stream (more than the roll may take; it takes `drawn` of them).
    Outcome operator()(std::uint8_t index, unsigned bands) const
    {
        const unsigned outcome = outcomes_[index * 64u + bands];
        return {(outcome & 1u) != 0, outcome >> 1u};
    }

private:
    // By star index and the three bands (the first draw's in the low two bits): passed in
    // bit 0, the draws taken above it.
    std::array<std::uint8_t, 6 * 64> outcomes_{};
};

// The draws of rand(0, 100) of a walk that draws nothing else, as StarRoll's bands, worked
// out a few ahead of their use, so that a roll can look at the next three before it knows
// how many it takes. Rand's state is copied at the start and, at the end, set to the state
// after the last draw taken, so Rand goes on exactly as if each draw had been made in its
// turn.
//
// rand(0, 100) is Lemire's multiply-and-reject on one 64-bit output (random_detail::below):
// an output whose low word of (output >> 32) * 100 is below 2^32 mod 100 = 96 is thrown
// away and the next is tried. Whether one output is thrown away depends on it alone, so the
// stream of rand(0, 100) values is the stream of outputs less those; they are skipped here
// in the same way.
class StarDraws {
public:
    StarDraws()
    {
        std::copy(std::begin(random_detail::state), std::end(random_detail::state), std::begin(s_));
        std::copy(std::begin(s_), std::end(s_), std::begin(start_));
#ifndef NDEBUG
        ++random_detail::openBatches;
#endif
        fill(0);
    }
    ~StarDraws()
    {
        // The state after the draws taken: from the one before the buffer's first draw, the
        // same outputs again, up to the last draw taken.
        random_detail::State state;
        std::copy(std::begin(start_), std::end(start_), std::begin(state));
        for (std::size_t taken = 0; taken < pos_;) {
            taken += static_cast<std::size_t>(accepted(draw(state)));
        }
        std::copy(std::begin(state), std::end(state), std::begin(random_detail::state));
#ifndef NDEBUG
        --random_detail::openBatches;
#endif
    }
    StarDraws(const StarDraws&) = delete;
    StarDraws& operator=(const StarDraws&) = delete;

    // The bands of the next three draws, not taken yet: the first's in the low two bits.
    unsigned peek()
    {
        if (pos_ + 3 > kAhead) {
            refill();
        }
        return codes_[pos_ + 2];
    }
    // Takes `count` (at most 3) of the draws peek() showed.
    void take(unsigned count) { pos_ += count; }

private:
    static constexpr std::uint32_t kRange = 100;
    static constexpr std::uint32_t kThreshold = static_cast<std::uint32_t>(-kRange) % kRange;
    static constexpr std::size_t kAhead = 128;
    static constexpr std::array<std::uint8_t, kRange> kBands = [] {
        std::array<std::uint8_t, kRange> bands{};
        for (int draw = 0; draw < static_cast<int>(kRange); ++draw) {
            bands[static_cast<std::size_t>(draw)] = StarRoll::band(draw);
        }
        return bands;
    }();

    static std::uint64_t draw(random_detail::State& state) { return (random_detail::next(state) >> 32) * kRange; }
    static bool accepted(std::uint64_t m) { return static_cast<std::uint32_t>(m) >= kThreshold; }

    // Keeps the (at most two) draws not taken yet, then draws up to kAhead.
    void refill()
    {
        // A refill comes only with pos_ >= kAhead - 2, so the state after the last draw
        // taken is among the last three kept.
        const auto& before = last_[pos_ - 1 - (kAhead - 3)];
        std::copy(before.begin(), before.end(), std::begin(start_));
        // The draws kept become the first ones; their bands are still in window_.
        fill(kAhead - pos_);
    }

    // The draws from position `from` (the earlier ones in window_) up to kAhead, with the
    // states after the last three.
    void fill(std::size_t from)
    {
        pos_ = 0;
        std::size_t count = from;
        while (count < kAhead - 3) {
            count += put(draw(s_), count);
        }
        while (count < kAhead) {
            if (put(draw(s_), count)) {
                std::copy(std::begin(s_), std::end(s_), last_[count - (kAhead - 3)].begin());
                ++count;
            }
        }
    }

    // Puts the draw of output product `m` at position `count` unless it is thrown away;
    // whether it was kept.
    bool put(std::uint64_t m, std::size_t count)
    {
        if (!accepted(m)) {
            return false; // thrown away, as below() does
        }
        // window_ holds the bands of the last three draws, the oldest lowest: the bands of
        // the draw two back and its two followers, stored at that draw's position.
        window_ = (window_ >> 2) | (static_cast<unsigned>(kBands[m >> 32]) << 4);
        codes_[count] = static_cast<std::uint8_t>(window_);
        return true;
    }

    random_detail::State s_;     // after the last draw worked out
    random_detail::State start_; // before the draw at position 0
    unsigned window_ = 0;
    // codes_[k + 2]: the bands of the draws at positions k, k + 1 and k + 2.
    std::array<std::uint8_t, kAhead + 2> codes_{};
    std::array<std::array<std::uint64_t, 4>, 3> last_{}; // the states after the last three draws
    std::size_t pos_ = 0;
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
    // What every team reads of every prospect, 16 bytes.
    struct Hot {
        // One bit per top-ten team's key (its low six bits): most teams are told they are
        // not in a prospect's top ten by this one word.
        std::uint64_t keyBits = 0;
        int stars = 0;
        std::uint8_t rule = 0; // StarRoll::index(stars)
        // Uncommitted, fewer than MAX_TEAMS_INTERESTED teams with points, and not a full
        // top ten led by more than 999 points: no team may add him otherwise.
        bool open = false;
    };
    // Read only for a team whose key bit is set.
    struct TopTen {
        int count = 0; // top10Size()
        std::array<std::uint32_t, 10> keys{};
    };

    static std::uint64_t keyBit(std::uint32_t key) { return std::uint64_t{1} << (key & 63u); }

    explicit ClassView(const RecruitingManager& manager)
    {
        prospects.reserve(manager.recruits.size());
        for (const auto& [uid, recruit] : manager.recruits) {
            prospects.push_back(recruit.get());
        }
        hot.resize(prospects.size());
        topTen.resize(prospects.size());
        byAddress.reserve(prospects.size());
        for (std::size_t k = 0; k < prospects.size(); ++k) {
            refresh(k);
            byAddress.emplace_back(prospects[k], k);
        }
        std::sort(byAddress.begin(), byAddress.end());
    }

    void refresh(std::size_t k)
    {
        const Recruit& recruit = *prospects[k];
        Hot& copy = hot[k];
        TopTen& top = topTen[k];
        copy.stars = recruit.stars;
        copy.rule = StarRoll::index(recruit.stars);
        top.count = static_cast<int>(recruit.top10Size());
        const bool crowded = top.count == 10 && recruit.leaderPoints() > 999;
        copy.open = recruit.committed.empty() &&
                    static_cast<int>(recruit.recruitPoints.size()) < MAX_TEAMS_INTERESTED && !crowded;
        top.keys = recruit.top10Keys();
        copy.keyBits = 0;
        for (int k = 0; k < top.count; ++k) {
            copy.keyBits |= keyBit(top.keys[static_cast<std::size_t>(k)]);
        }
    }

    void refresh(const Recruit* recruit)
    {
        const auto found = std::lower_bound(byAddress.begin(), byAddress.end(), std::pair{recruit, std::size_t{0}});
        if (found != byAddress.end() && found->first == recruit) {
            refresh(found->second);
        }
    }

    // The team's place in the prospect's top ten, -1 outside it; `key` is its uidKey.
    int place(std::size_t k, const std::string& teamID, std::uint32_t key) const
    {
        if ((hot[k].keyBits & keyBit(key)) == 0) {
            return -1;
        }
        const TopTen& top = topTen[k];
        const auto end = top.keys.begin() + top.count;
        return std::find(top.keys.begin(), end, key) == end ? -1 : prospects[k]->getInterest(teamID);
    }

    std::vector<Recruit*> prospects;
    std::vector<Hot> hot;
    std::vector<TopTen> topTen;
    std::vector<std::pair<const Recruit*, std::size_t>> byAddress;
    // A team's candidates, kept between teams so that the walk writes into memory it has.
    struct Candidate {
        std::uint32_t prospect; // index in prospects
        int key;                // stars, + 2 when this team is in his top ten
        int place;              // this team's place in his top ten, 20 outside
    };
    std::vector<Candidate> candidates;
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
    const auto positionOf = [&gm](const std::string& uid) {
        const Player* player = gm.playerManager->getPlayer(uid);
        return player ? player->position : Player::Position::RET; // RET: never needed
    };

    // 1-3: free places counted before pruning; targets far behind their leader go.
    const int freePlaces = TeamRecruiting::MAX_TARGETS - static_cast<int>(board.targetBoard.size());
    // The roster does not change during the step: both passes start from the same needs.
    const NeedCounters startNeeds(gm, team);
    NeedCounters firstNeeds = startNeeds;
    const std::vector<std::string> before = board.targetBoard;
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        const Recruit* recruit = getPlayer(*it);
        const int own = recruit ? recruit->pointsOf(team.uid) : 0;
        const int lead = recruit ? recruit->leaderPoints() : 0;
        if (lead - own > 1200) {
            board.removeTarget(*it);
        } else {
            firstNeeds.apply(positionOf(*it));
        }
    }

    // 4: candidates. The star roll is drawn for every prospect, before any exclusion.
    const StarRoll starRoll(prestige);
    using Candidate = ClassView::Candidate;
    std::vector<Candidate>& candidates = view.candidates;
    std::size_t found = 0;
    // A full board walks no candidate; the rolls are still drawn, so the draws stay the same.
    const std::vector<ClassView::Hot>& hot = view.hot;
    if (board.timeRemaining >= 0 && freePlaces <= 0) {
        StarDraws draws;
        for (const ClassView::Hot& prospect : hot) {
            draws.take(starRoll(prospect.rule, draws.peek()).drawn);
        }
    } else if (board.timeRemaining >= 0) {
        const std::uint32_t teamKey = Recruit::uidKey(team.uid);
        const std::uint64_t teamBit = ClassView::keyBit(teamKey);
        candidates.resize(hot.size());
        StarDraws draws;
        for (std::size_t k = 0; k < hot.size(); ++k) {
            const ClassView::Hot& prospect = hot[k];
            const StarRoll::Outcome roll = starRoll(prospect.rule, draws.peek());
            draws.take(roll.drawn);
            // Most prospects do not have this team in their top ten: their place is -1
            // without a look at the keys.
            const int place = (prospect.keyBits & teamBit) != 0 && prospect.open ? view.place(k, team.uid, teamKey) : -1;
            const bool inTop = place != -1;
            // Written whether he is a candidate or not and kept only when he is: the walk
            // does not branch on the roll's outcome. Prospects already on the board are
            // left out below, among the best few only.
            candidates[found] = {static_cast<std::uint32_t>(k), prospect.stars + (inTop ? 2 : 0), inTop ? place : 20};
            found += static_cast<std::size_t>(prospect.open & (roll.passed | inTop));
        }
    }

    // 5-7: best candidates first, needed positions before the others. Only the first
    // free-places many that are not on the board yet are walked, so only the first free
    // places plus the board's size need sorting.
    const std::size_t free = static_cast<std::size_t>(std::max(freePlaces, 0));
    const std::size_t ranked = std::min(found, free + board.targetBoard.size());
    const auto foundEnd = candidates.begin() + static_cast<std::ptrdiff_t>(found);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(ranked), foundEnd,
                      [](const Candidate& a, const Candidate& b) {
                          if (a.key != b.key) {
                              return a.key > b.key;
                          }
                          return a.place < b.place;
                      });
    std::vector<const std::string*> needed;
    std::vector<const std::string*> others;
    for (std::size_t k = 0, walked = 0; k < ranked && walked < free; ++k) {
        const std::string& uid = view.prospects[candidates[k].prospect]->playerID;
        if (board.targeted(uid)) {
            continue;
        }
        ++walked;
        (firstNeeds.apply(positionOf(uid)) ? needed : others).push_back(&uid);
    }
    std::size_t nextNeeded = 0;
    std::size_t nextOther = 0;
    for (int added = 0; added < freePlaces; ++added) {
        if (nextNeeded < needed.size()) {
            board.addTarget(*needed[nextNeeded++]);
        } else if (nextOther < others.size()) {
            board.addTarget(*others[nextOther++]);
        } else {
            break;
        }
    }

    // 8: the board by overall, best first.
    std::vector<std::pair<int, std::string>> byOverall;
    byOverall.reserve(board.targetBoard.size());
    for (const std::string& uid : board.targetBoard) {
        const Player* player = gm.playerManager->getPlayer(uid);
        byOverall.emplace_back(player ? player->overall : 0, uid);
    }
    std::sort(byOverall.begin(), byOverall.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(byOverall.size());
    for (auto& [overall, uid] : byOverall) {
        sorted.push_back(std::move(uid));
    }
    board.updateTargetBoard(sorted);

    // 9-10: points, offers and visits for everyone on the board.
    NeedCounters needs = startNeeds;
    std::vector<int> homeWeeks;
    bool homeWeeksKnown = false;
    for (const std::string& uid : sorted) {
        const Player::Position position = positionOf(uid);
        Recruit* recruit = getPlayer(uid);
        if (recruit && recruit->committed.empty()) {
            const float share = needs.needed(position) ? 1.0f : 0.7f;
            const int points = static_cast<int>(share * (Rand::randF(0.75f, 2.05f) * prestige));
            board.addRecruitPoints(uid, points);
            recruit->addRecruitPoints(team.uid, points);

            const bool offered = board.scholarships.contains(uid);
            const int visit = recruit->getVisitWeek(team.uid);
            const int place = recruit->getInterest(team.uid);
            // Offers: half the time in weeks 4 to 15, always from week 16 and in the
            // offseason weeks, never in weeks -1 to 3.
            if (place != -1 && !offered &&
                (week >= 16 || week <= -2 || (week >= 4 && week <= 15 && Rand::rand(0, 100) <= 50))) {
                offerScholarship(team.uid, uid);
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
            view.refresh(recruit);
        }
        needs.apply(position);
    }
}

} // namespace gd
