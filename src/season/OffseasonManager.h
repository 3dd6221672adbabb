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

#include "core/GameManager.h"
#include "core/Helper.h"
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

protected:
    void start() override;
};

} // namespace gd
