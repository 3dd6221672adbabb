#pragma once
// A prospect of the yearly class as recruiting sees him: the Recruit record beside his
// teamless Player (same uid), with its small records. The operations here change the
// prospect's side only; RecruitingManager keeps the teams' boards in step.

#include "recruiting/OrderedContainers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gd {

class GameManager;
class Player;

// How much one recruiting topic matters to a prospect.
class RecruitInterest {
public:
    // Topic 0, level 0.
    RecruitInterest() = default;
    RecruitInterest(int category, int interest) : category(category), interest(interest) {}

    int category = 0; // topic 0..6 (Recruit::topics)
    int interest = 0; // level 0..4; Recruit::interestHelper turns it into a rating

    // Replaces the level, unchecked.
    void setInterest(int level) { interest = level; }
    // "category.interest".
    std::string output() const;
    // Reads "category.interest"; false for bad numbers, a topic outside 0..6 or a level
    // outside 0..4 (the level indexes interestHelper).
    bool load(std::string_view item);
};

// One scouting hint: which skill, and the letter band its value lies in.
class RecruitSkill {
public:
    int category = 0;    // skill index 0..15
    int range = 0;       // 1 A-B, 2 B-C, 3 C-D, 4 D-F; 0 only in a record never set up
    int actualScore = 0; // the value when the hint was made; picks the best three; not saved

    // "category.range".
    std::string output() const;
    // Reads "category.range" (actualScore becomes 0); false for bad numbers, a skill
    // outside 0..15 or a band outside 0..4.
    bool load(std::string_view item);
};

// A team's points with a prospect and the topics it pitched him. Inside a Recruit the uid
// is the team's; inside a team's board it is the prospect's.
class RecruitPoints {
public:
    std::string uid;
    int points = 0;
    // Topics pitched in any week; the screens reveal the prospect's interest in these.
    TopicSet categories;

    void increasePoints(int amount) { points += amount; }
    // Adds the topic unless it is there already.
    void addCategory(int category) { categories.insert(category); }
    void setUID(const std::string& id) { uid = id; }
    // The topics joined by "/", in the order first pitched.
    std::string outputCategories() const;
    // "uid.points.topics" (nothing after the second "." when no topic was pitched).
    std::string output() const;
    // Reads "uid.points.topics"; false for an empty uid, bad points or a topic that is not
    // a number 0..6.
    bool load(std::string_view item);
};

// A campus visit. Inside a Recruit the uid is the host team's; inside a board the prospect's.
class Visit {
public:
    Visit() = default;
    Visit(std::string id, int week) : uid(std::move(id)), week(week) {}

    std::string uid;
    int week = 0;

    // "uid.week".
    std::string output() const;
    // Reads "uid.week"; false for an empty uid or a bad week.
    bool load(std::string_view item);
};

// Uid equality for the hot loops of recruiting: the registries' own comparison, which
// tells uids of four to eight characters apart with two loads instead of a call.
inline bool sameUid(const std::string& a, const std::string& b)
{
    return UidEqual{}(a, b);
}

class Recruit {
public:
    // The seven recruiting topics by index (the `category` of every topic in recruiting).
    static constexpr std::array<std::string_view, 7> topics = {
        "Proximity to Home", "Program Prestige", "Coach Prestige", "Conference Prestige",
        "Academics", "Stadium Atmoshphere", "Playing Time"};
    // The rating (0..100, Grade's scale) of interest levels 0..4: F, D, C, B, A.
    static constexpr std::array<int, 5> interestHelper = {45, 65, 75, 85, 95};
    // Campus visits one prospect may take in a season, completed ones included.
    static constexpr int MAX_VISITS = 5;
    // The last week of the regular season; visits are booked for weeks 1 to it.
    static constexpr int LAST_VISIT_WEEK = 13;

    // initialize(): draws the seven interests (8 draws of Rand).
    Recruit();
    // initialize(), then the uid of his Player.
    explicit Recruit(const std::string& playerID);

    // Every computer team reads the first members, up to recruitPoints' size, of every
    // prospect each week: they are kept together, first.
    int stars = 0;         // 1..5 once made
    int commitWeek = -1;   // the calendar week of the commitment; -1 while uncommitted
    std::string committed; // uid of the team he committed to; "" while uncommitted

private:
    // Kept with top10: the points of its first team and a key of each of its teams.
    int leaderPoints_ = 0;
    int top10Count_ = 0;
    std::array<std::uint32_t, 10> top10Keys_{};

public:
    // Team uid to its points, for every team that gave points or pitched a topic.
    OrderedMap<std::string, RecruitPoints> recruitPoints;
    std::string playerID;  // uid of his teamless Player
    // Three hints, best skill first.
    std::vector<RecruitSkill> skills;
    // Seven entries; position k holds topic k.
    std::vector<RecruitInterest> interests;
    // Uids of the teams that offered a scholarship.
    OrderedSet<std::string> scholarships;
    // Week to the visit booked in it (at most one a week; the Visit names the host).
    OrderedMap<int, Visit> visits;
    // Up to ten team uids with the most points, most first; derived, never saved.
    std::vector<std::string> top10;

    // Back to an uncommitted, empty prospect, then seven fresh interests: topic k at
    // rand(0, 5), and one topic drawn with rand(0, 7) raised to level 4.
    void initialize();
    void setStars(int value) { stars = value; }
    // The three hints from the player's sixteen skills: a band per skill (a draw for each
    // B, C or D value, in skill order), then the three highest values.
    void setupSkills(const Player& player);

    // Adds points to the team's entry (made when absent), then rebuilds top10.
    void addRecruitPoints(const std::string& teamID, int points);
    // Drops the team's entry, then rebuilds top10.
    void removePoints(const std::string& teamID);
    // Records a pitched topic (entry made with 0 points when absent); top10 is NOT rebuilt.
    void addCategory(const std::string& teamID, int category);
    // top10 from recruitPoints: most points first, ties in no fixed order.
    void updateTop10();
    // The team's 1-based place in top10 (1 leads); -1 outside it.
    int getInterest(const std::string& teamID) const;
    // The same, with the team's uidKey already worked out (a team asks many prospects).
    int getInterest(const std::string& teamID, std::uint32_t key) const;
    // The points of top10's first team as of the last change of top10 (points change only
    // through addRecruitPoints and removePoints, which keep it); 0 when top10 is empty.
    int leaderPoints() const { return leaderPoints_; }
    // top10.size(), from the members the computer teams read anyway.
    std::size_t top10Size() const { return static_cast<std::size_t>(top10Count_); }
    // The team's points with him; 0 without an entry.
    int pointsOf(const std::string& teamID) const;

    // False when the team already offered or he is committed; otherwise records the offer.
    bool offerScholarship(const std::string& teamID);
    // False when the team holds no offer; otherwise drops it. Ignores the commitment.
    bool removeScholarship(const std::string& teamID);

    // The week of the team's visit; -1 when it has none.
    int getVisitWeek(const std::string& teamID) const;
    // Weeks still free for a visit, ascending: from the current week (1 before week 2)
    // through 13, less the weeks he has booked; empty with five visits or from week 14 on.
    std::vector<int> getOpenWeeks(const GameManager& gm) const;
    // False with five visits, the week taken, or a visit of this team already booked;
    // otherwise books it. Which weeks may be asked for is the caller's business.
    bool scheduleVisit(const std::string& teamID, int week);
    // Cancels the team's visit; false without one or when its week is already past (a visit
    // this week can still be cancelled).
    bool removeVisit(const GameManager& gm, const std::string& teamID);

    // Commits him to the team this week. Every other team with points loses its offer and
    // visit with him and its board drops him (RecruitingManager::addCommit records the
    // team's side first; call that instead). Points and top10 stay.
    void commit(GameManager& gm, const std::string& teamID);

    // The recruit line of the recruiting file.
    std::string output() const;
    // The recruit line; false, with the record unchanged, for a line that does not match or
    // a malformed hint, interest, points, offer or visit item (the line is logged for a bad
    // hint). Rebuilds top10.
    bool load(std::string_view line);
    // The interests "c.i|c.i|..." in list order.
    std::string outputInterests() const;
    // The points items joined by "|" in entry order.
    std::string outputPoints() const;
    // The offering team uids joined by ".".
    std::string outputScholarships() const;
    // The visit items joined by "|" in booking order.
    std::string outputVisits() const;
    // Replaces scholarships with the non-empty uids of "a.b.c".
    void loadScholarships(std::string_view field);
    // Replaces visits with the items of "uid.week|uid.week"; false for a bad item or two
    // visits in one week.
    bool loadVisits(std::string_view field);

    // A team uid folded into a number (FNV-1a): equal uids give equal keys, so a team's
    // place is looked for among the entries with its key only.
    static std::uint32_t uidKey(const std::string& uid)
    {
        std::uint32_t key = 2166136261u;
        for (const char c : uid) {
            key = (key ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return key;
    }
    // uidKey of each top10 entry (the first top10Size() count).
    const std::array<std::uint32_t, 10>& top10Keys() const { return top10Keys_; }

private:
    // top10 after one team's points rose by `added` to `points` (its entry just made when
    // `isNew`), worked out from the last top10 when that one was the only order the entries
    // allowed; false, with nothing changed, when it must be rebuilt from the entries.
    bool raiseInTop10(const std::string& teamID, int points, int added, bool isNew);

    // The points of each top10 entry as of the last change.
    std::array<int, 10> top10Points_{};
    // Whether top10 is the only order the entries allow: its points strictly falling and,
    // with ten, every other entry below the tenth. When it is, a team's rise moves it to
    // the one place a rebuild would give it, whatever the order of the entries.
    bool top10Unique_ = false;
    // recruitPoints.size() as of the last change; an entry made without one (addCategory)
    // calls for a rebuild.
    std::size_t top10Entries_ = 0;
};

} // namespace gd
