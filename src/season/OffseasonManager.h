#pragma once
// The state of the offseason between its steps: who graduates, who declared for the
// draft, who transfers and where the transfers went, the last progression records, the
// coaching changes and the user's job offers. The offseason steps fill and consume the
// lists, the offseason screens read them, and the save writes them to "/offseason.kvr" so
// that a dynasty saved between two steps resumes with the same lists.
//
// Every entry keeps uids, never pointers: players, teams and coaches may be deleted
// between two steps, and an entry naming one that is gone is dropped when the file is
// written or read.
//
// [SECTION] records     Transfer, PlayerLeaving, JobOffer, CoachChange
// [SECTION] lists       the eight saved lists and the fired flag
// [SECTION] file        clear, output, loadOffseason (OffseasonManager.cpp)
// [SECTION] coaching    week-17 decisions, hirings, offers (CoachingChanges.cpp)
// [SECTION] departures  graduation, draft, transfers, the leaving screen (Departures.cpp)
// [SECTION] walk-ons    walk-ons and roster cuts (RosterCuts.cpp)

#include "core/GameManager.h"
#include "core/Helper.h"
#include "league/Player.h"
#include "league/Progression.h"

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Coach;
class Team;

class OffseasonManager : public Helper, public RegistryEntry {
public:
    // The progression records live with the player model; these are their offseason names.
    using Progression = gd::Progression;
    using StatProgression = gd::StatProgression;

    // A player who transferred at week -4, from one team to another.
    class Transfer {
    public:
        std::string newTeamID;
        std::string oldTeamID;
        std::string player; // uid of the player
    };

    // A player about to leave his team, built for the players-leaving screen; never stored.
    class PlayerLeaving {
    public:
        static constexpr int Graduating = 0;
        static constexpr int Draft = 1;
        static constexpr int Transferring = 2;

        int type = Graduating;
        std::string player; // uid of the player
        bool talkedTo = false;
    };

    // A head-coaching job offered to the user's coach; his own team's offer is an extension.
    class JobOffer {
    public:
        std::string team; // uid of the team offering
        int length = 0;   // contract seasons offered
    };

    // One coach's job change of this offseason. Teams are uids, "" for none.
    class CoachChange {
    public:
        static constexpr int Retired = 0;
        static constexpr int Fired = 1;
        static constexpr int Moved = 2;  // hired away from another team
        static constexpr int Hired = 3;  // hired without having had a team
        static constexpr int Stayed = 4; // extension, or rehired by his old team

        std::string coach; // uid of the coach
        int type = Retired;
        std::string oldTeam; // his team before the change
        std::string newTeam; // his team after it; "" for retired and fired coaches until hired
        int done = 0;        // 1 once hireCoach carried it out; 0 for retirements and firings
    };

    // Player uids: graduating seniors, early draft entrants, players who will transfer.
    // Filled and consumed by the offseason steps; read freely.
    std::vector<std::string> graduatingPlayers;
    std::vector<std::string> draftPlayers;
    std::vector<std::string> transferingOutPlayers;
    // The transfers carried out at week -4 (emptied at week -3).
    std::vector<Transfer> transferingInPlayers;
    // The records of the last progression step.
    std::vector<Progression> playerProgressions;
    // Leaving players whom the user already tried, without success, to keep.
    std::vector<std::string> notComingBack;
    // Offers to the user's coach, his own team's extension first. The job-offers screen
    // reads them.
    std::vector<JobOffer> jobOffers;
    // This offseason's coaching changes in the order made; the coaching-changes screen may
    // reorder them in place.
    std::vector<CoachChange> coachChanges;
    // The user's team fired its coach in the last decisions. Not saved: false after a load.
    bool fired = false;

    // The hub's refusal while the user's coach has no contract for next season
    // (see canStartOffseason).
    static constexpr std::string_view noContractMessage =
        "Sorry, you are no longer under contract with a team. Tap the 'View Job Offers' task to "
        "accept an offer and continue. If there are no offers than this dynasty is over";

    void bind(GameManager& gm) override { gm.offseasonManager = this; }

    // ---- The offseason file ----------------------------------------------------------

    // Empties all eight lists and clears `fired` (before a load, for a new dynasty).
    void clear();
    // The eight lines of "/offseason.kvr", each a tag and its entries joined by ",".
    // Entries naming a player, team or coach no longer registered are left out, except that
    // a coaching change of a registered coach writes a team that is gone as an empty field.
    std::vector<std::string> output() const;
    // Reads the eight lines by position (tags unchecked; further lines ignored), keeping
    // only entries whose players, teams and coaches are registered. False, with every list
    // as it was, for fewer than eight lines, a cell with fewer fields than its kind needs,
    // a number that is not an integer, or a change type, done flag, progression category
    // or offer length out of range. Needs players, teams and coaches loaded first.
    bool loadOffseason(const std::vector<std::string>& lines);

    // ---- Coaching changes and job offers ------------------------------------------------

    // Week 17: every coach may retire (by age), be fired (by contract and job security) or
    // be extended; the user's coach gets his extension and up to three vacated posts as
    // offers instead. Retirements and firings are recorded, not yet carried out.
    void setCoachChanges();
    // Puts `coach` at `newTeam` with a contract of `length` + 1 seasons (the week -4 step
    // takes one away) and records the change. A coach `newTeam` had is left without a team
    // and without a change of his own.
    void hireCoach(Coach& coach, Team& newTeam, int length);
    // Carries out the retirements and firings not done yet (the user's coach keeps his team
    // until he accepts an offer) and fills every vacant post, best programmes first, with
    // the best free coaches and then with new ones. Afterwards every team has a coach.
    void coachHirings();
    // The user's coach takes the last offer from `team`: hired there, that team becomes the
    // user's, the offers are emptied and the vacancies filled. False, changing nothing,
    // when `team` made no offer or the user has no coach.
    bool acceptOffer(Team& team);
    // Empties the job offers.
    void clearOffers();
    // Week -4: deletes the retired coaches, then empties the offers and the changes.
    void clearCoachingChanges();
    // Deletes every coach recorded as retired, freeing his post. The user's coach is never
    // deleted: his team would be left without him.
    void deleteRetirements();
    // Whether the hub may start the offseason: false while the user's coach (or a missing
    // one) has a contract of 1 season or less left, i.e. he retired, was fired or his
    // contract ran out, until he accepts an offer. Show noContractMessage when false.
    // Ask at week 17, after setCoachChanges.
    bool canStartOffseason(GameManager& gm) const;

    // ---- Graduation, draft and transfers -----------------------------------------------
    //
    // Week -5 draws the three leaving lists in this order (each later list leaves out the
    // players of the earlier ones); week -4 runs moveTransfers, then playersLeaving; week -3
    // clearTransfers. Entries whose player (or team) is gone by then are skipped.

    // Every rostered senior who is not redshirting this season, team by team.
    void getGraduatingPlayers();
    // Early entrants: the best 150 juniors, seniors and redshirt sophomores by season award
    // score (above 0) each roll their position's chance, falling with their rank. Reads the
    // season statistics; the graduating list must be drawn first.
    void getDraftPlayers();
    // Backups deep on their position's chart may leave: per team the best two to four of
    // the candidates, listed from the k-th best up to the best. Reads the depth charts as
    // they stand: rebuild them after roster changes. Draw graduates and draftees first.
    void getTransferPlayers();
    // Week -4: every transfer leaves his team for another team of the league conferences
    // (never his old one), gets a jersey number free there and is recorded in
    // transferingInPlayers. A transfer without a team, or with no other league team to go
    // to, stays where he is and is not recorded.
    void moveTransfers();
    // Week -4, after moveTransfers: deletes the draftees, then the graduates, empties the
    // four leaving lists and rebuilds every team's charts.
    void playersLeaving();
    // Week -3: empties transferingInPlayers.
    void clearTransfers();
    // The transfers who joined `teamID`, best overall first (ties in no defined order);
    // records whose player is gone are left out.
    std::vector<Transfer> getTransfers(const std::string& teamID) const;
    // The players of `teamID` on the three lists: transfers first, then draftees, then
    // graduates, each group best overall first. Empty for an unknown team.
    std::vector<PlayerLeaving> getPlayersLeaving(const std::string& teamID) const;
    // True when the user already tried to keep him.
    bool talkedTo(const Player& player) const;
    // Records a failed attempt to keep him (repeats are not checked).
    void updateTalkedTo(const Player& player);
    // He stays: off the draft list, or else off the transfer list (first occurrence only).
    // A graduate cannot be kept: the graduating list is never changed here.
    void removePlayer(const Player& player);

    // ---- Walk-ons and roster cuts --------------------------------------------------------
    //
    // Week 0, in this order: addWalkons, then cutPlayers. Afterwards every roster holds
    // RosterRequirements::max players (unless a roster is over it with players outside the
    // eleven positions).

    // The walk-on pass; the same as fillNeeds.
    void addWalkons();
    // Every team gets freshman walk-ons for each position below its minimum, then more at
    // randomly favoured positions up to the roster maximum; charts and overalls rebuilt.
    void fillNeeds();
    // One freshman walk-on (no redshirt, rated around 40) at `position` for `team`, with a
    // jersey number not in `numbers`, which gains it; returns the number (0 when no free
    // number was found). Charts are not rebuilt.
    int createPlayer(Player::Position position, Team& team, std::vector<int>& numbers);
    // Cuts every roster above the maximum back to it, one player per pass, from the bottom
    // of the charts of positions at least two above their minimum; charts and overalls
    // rebuilt. The cut players are deleted.
    void cutPlayers();

    // ---- The pipeline's own steps (OffseasonPipeline.cpp) ----------------------------------
    //
    // startOffseason runs at week 17 and leaves week -5; WeekSimulator::simulateOffseason
    // runs the five steps from -5 to 0.

    // Week 17 to -5: injuries and streaks cleared, the recruiting week, redshirts decided,
    // the lists emptied (coaching changes kept), vacancies filled, the three leaving lists
    // drawn and the end-of-season progression. Marks the game changed.
    void startOffseason();
    // Every registered player healed (no injury, not playing through one) and streak 0.
    void resetPlayers();
    // End-of-season redshirts of every rostered player: an unused redshirt is taken exactly
    // when he played four games or fewer this season.
    void autoRedshirt();
    // Every rostered player up a class year, except that a redshirting one keeps his year
    // and his redshirt becomes used. Teamless players are not touched.
    void advancePlayers();
    // Every coach a year older, with one contract season less.
    void advanceCoaches();
    // Rebuilds playerProgressions: every registered player progresses (the end of the
    // season, `season` true) or, at training (`season` false), every one but the freshmen
    // who never redshirted. Marks the game changed.
    void playerProgression(bool season);
    void clearProgression() { playerProgressions.clear(); }
    // The progression records of the team's players, of one position code or "All", by
    // overall change and then current overall, both descending.
    std::vector<Progression> getProgression(const std::string& teamID, const std::string& position) const;

protected:
    void start() override;
};

} // namespace gd
