#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "league/Avatar.h"
#include "league/Record.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Team;

// One head coach: the user's or a computer coach, with a team or between jobs.
class Coach {
public:
    std::string uid;       // six characters, drawn when registered (CoachManager::addCoach)
    std::string firstName;
    std::string lastName;
    std::string teamID;    // uid of his team; "" for none
    float prestige = 50.0f; // 0..100 standing; capped at 99 by updatePrestige, no floor
    Record careerRecord;   // every game coached
    Record bowlRecord;     // bowls and playoff games, the title game included
    Record rivalRecord;    // games against a rival
    Record top25Record;    // games against a top-25 opponent
    int champs = 0;        // national titles
    int confChamps = 0;    // conference titles
    int playoffAppearances = 0;
    int streak = 0;        // > 0 wins in a row, < 0 losses in a row
    int year = 1;          // career year
    int age = 40;
    int contract = 3;      // seasons left
    float jobSecurity = 80.0f;     // at most 100, no floor
    float startingPrestige = 0.0f; // prestige when the current contract began
    Avatar avatar;         // not flagged as a coach's until he has a face

    Coach() = default;
    // A coach with the defaults, the names, a team (a uid, or an abbreviation for
    // addCoach(.., true)) and the prestige of a letter grade ("B" gives 85).
    Coach(std::string firstName, std::string lastName, std::string teamID, std::string_view prestige);

    // Plain setters.
    void setUID(const std::string& id) { uid = id; }
    void setName(const std::string& first, const std::string& last) { firstName = first, lastName = last; }
    // A team uid or "". Does not touch the team: CoachManager keeps both sides in step.
    void setTeam(const std::string& id) { teamID = id; }
    void setAvatar(const Avatar& face) { avatar = face; }
    // New-dynasty creation sets it to each coach's prestige truncated.
    void setStartingPrestige(int value) { startingPrestige = static_cast<float>(value); }

    // First name, a blank, last name.
    std::string getName() const;
    // A random coach face (flags the avatar as a coach's).
    void createAvatar(GameManager& gameManager);

    // One more season: year and age + 1, contract - 1 (may reach 0 and below).
    void updateYear();
    // A new contract of `length` seasons, starting from the current prestige.
    void updateContract(int length);
    // Adds a result by game type: 0 career, 1 bowl, 2 rivalry, 3 top-25 record; 4 counts a
    // national title when win > 0 and touches no record; other types do nothing.
    void updateRecord(int win, int loss, int gameType);
    // One more conference title / playoff appearance.
    void updateConfChamps() { ++confChamps; }
    void updatePlayoffAppearances() { ++playoffAppearances; }
    // 1 a win, -1 a loss; other values change nothing.
    void updateStreak(int result);
    // Prestige (by his own letter) and job security (by his team's letter) after a game.
    // Reason: even for the winner, odd for the loser; 0/1 a game, 2/3 against a rival,
    // 4/5 a bowl or semifinal, 6/7 a conference title game, 8/9 the national title game.
    // Other reasons change nothing; without his team only prestige changes.
    void updatePrestige(GameManager& gameManager, int reason);

    // The coaches-file line (23 fields).
    std::string output() const;
    // A default-coaches line with avatar: names, prestige as a whole number (so the grade
    // reader takes it back), team abbreviation ("" without a team), year, age, contract, face.
    std::string output2(GameManager& gameManager) const;
    // Reads a coaches-file line (`saveFile`) or a default line of 7 fields or 7 and a face.
    // False, the coach unchanged, when no form matches or the face does not load.
    bool load(std::string_view line, bool saveFile);
};

// Every head coach of the loaded dynasty, keeping coach and team pointing at each other:
// a team's coachID names a registered coach whose teamID is that team.
class CoachManager : public Helper, public RegistryEntry {
public:
    // The coaches by uid, in file order. Read freely; change only through the operations.
    tsl::ordered_map<std::string, std::unique_ptr<Coach>> coaches;

    void bind(GameManager& gm) override { gm.coachManager = this; }

    // The coach of that uid, or nullptr.
    Coach* getCoach(const std::string& uid);

    // Registers a coach and binds him to his team, replacing (and deleting) the team's
    // previous coach. A coach without uid gets a fresh one. With `updateTeamID` his teamID
    // is read as an abbreviation (default lines) and turned into the team's uid. Returns
    // the registered coach; nullptr, with nothing changed, for an unknown team or a uid
    // already registered (the coach is then dropped).
    Coach* addCoach(std::unique_ptr<Coach> coach, bool updateTeamID);
    // Deletes the coach of the team, if any; null does nothing.
    void removeCoach(Team* team);
    // Frees his team's post and drops the coach; null does nothing. The pointer is dead
    // afterwards when he was registered.
    void deleteCoach(Coach* coach);

    // Gives every team without a coach a generated one, then a face to every coach without
    // one; returns the number of coaches created.
    int fillInCoaches();
    // A free coach (no team, prestige 65) with a face, registered; nullptr if that failed.
    Coach* createCoach();

    // Drops every coach and vacates every team's post.
    void clearCoaches();
    // Rebuilds every team's coachID from the coaches' teamIDs, in registry order.
    void resetCoaches();

    // Reads coach lines in order (save lines hold team uids, default lines abbreviations).
    // False at the first bad line (earlier coaches stay) or when no coach is registered.
    bool loadCoaches(const std::vector<std::string>& lines, bool saveFile);
    // Replaces the coaches with the default coaches asset; false (nothing changed, a
    // debug-log line) while the asset's bytes are not cached.
    bool loadDefault();
    // Replaces the coaches with the default-form lines of a file under the data directory.
    bool loadCoaches(std::string_view filename);

    // One coaches-file line per coach, in registry order.
    std::vector<std::string> output() const;

protected:
    void start() override;

private:
    Team* findTeam(const std::string& uid) const;
};

} // namespace gd
