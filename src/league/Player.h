#pragma once

#include "core/GameManager.h"
#include "core/OrderedMap.h"
#include "core/Grade.h"
#include "core/Helper.h"
#include "league/Avatar.h"
#include "league/Progression.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Award;

// One player: rostered, a prospect of this year's class, or a free player (the last two
// have teamID ""). PlayerManager owns every player; everything else keeps his uid.
class alignas(64) Player {
public:
    // Playing position; the value is what the players file stores.
    enum class Position : int {
        QB = 0, HB = 1, WR = 2, TE = 3, OL = 4, DL = 5, LB = 6, CB = 7, S = 8, K = 9, P = 10,
        ATH = 11, RET = 12
    };

    // Skill count and the index range of getSkill / progressStat (-1 potential, 16 overall
    // are categories only).
    static constexpr int SKILL_COUNT = 16;

    // What a game reads of him on every play comes first and together, at the start of a
    // cache line (the class is aligned to one): his position, eligibility, form and skills
    // fill two lines instead of lying across six, and a game reads some forty players a
    // play. Whether he may play at all (redshirt and injury) is all in the first line: a
    // pick reads that line alone for every player it passes over.
    Position position = Position::ATH;
    int redshirt = 0; // 0 none, 2 redshirting this season, 1 redshirt used
    int injuryLength = 0;     // weeks the current injury still lasts
    int playThroughInjury = 0; // 1 when he plays through his injury
    int injuryType = -1;      // -1 healthy, else an InjuryManager::injuries id
    int injury = 85;          // durability 0..100, the grade of his injury rolls
    int streak = 0;           // form: -1 cold, 0 neutral, 1 hot
    float confidence = 0.0f;  // this game's form score behind the streak; not saved
    int overall = 35; // overall at his own position; recomputed whenever skills change
    // The sixteen skills, 0..100, in skill index order (0 passPower ... 15 kickAccuracy).
    int passPower = 35;
    int passAccuracy = 35;
    int speed = 35;
    int breakTackle = 35;
    int carrying = 35;
    int passBlocking = 35;
    int runBlocking = 35;
    int routeRunning = 35;
    int catching = 35;
    int passRush = 35;
    int runStop = 35;
    int tackling = 35;
    int coverage = 35;
    int hitPower = 35;
    int kickPower = 35;
    int kickAccuracy = 35;

    std::string firstName;
    std::string lastName;
    std::string teamID; // uid of his team; "" for a prospect or a free player
    std::string uid;    // six characters, unique among players (PlayerManager draws it)
    int number = 0;   // jersey number, given when he joins a team
    int year = 0;     // class year: 0 FR, 1 SO, 2 JR, 3 SR
    Avatar avatar;    // starts flagged as a coach's: the face is not drawn yet
    std::string city;
    std::string state;    // home state abbreviation
    int progression = 60; // potential 0..100, drives skill progression
    // Awards won, shared with AwardManager's lists; not part of the players file.
    std::vector<std::shared_ptr<Award>> awards;

    // A player with every default: position ATH, skills 35, potential 60, durability 85.
    Player() { avatar.isCoach(true); }

    // Back to the state of a new player.
    void initialize();

    // Plain setters. setTeamID alone does not put him on a roster: Team::addPlayer does both.
    void setName(const std::string& first, const std::string& last);
    void setUID(const std::string& id) { uid = id; }
    void setTeamID(const std::string& id) { teamID = id; }
    void setNumber(int jersey) { number = jersey; }
    // Trap: the state comes first.
    void setLocation(const std::string& homeState, const std::string& homeCity);
    // Class year 0..3 and redshirt state 0..2, unchecked.
    void setYear(int classYear, int redshirtState);
    // Potential, clamped to 0..100.
    void setProgression(int potential);
    // Form after a game: -1 cold, 0 neutral, 1 hot.
    void updateStreak(int form) { streak = form; }
    // First name, one blank, last name.
    std::string getName() const;
    // A random player face from the portrait art, coach flag cleared. False when the art
    // is missing (the avatar then stays as it was).
    bool createAvatar(GameManager& gm);
    // Appends to `awards`; AwardManager::addAward calls it with the award it keeps itself.
    void addAward(std::shared_ptr<Award> award);

    // The skill of index 0..15; -1 gives the potential, anything else 0.
    int getSkill(int type) const;
    // Skill index 0..15 to value, in index order.
    tsl::ordered_map<int, int> getSkills() const;
    // True when the value lies in 0..100.
    bool checkStat(int value) const { return value >= 0 && value <= 100; }
    // True when all sixteen skills lie in 0..100 (potential and durability not tested).
    bool checkStats() const;

    // False once this season's statistics show more than 4 games played.
    bool redshirtElligible(GameManager& gm) const;
    // 0 -> 2 when eligible (else stays 0), 2 -> 0; false only for a used redshirt (1).
    bool toggleRedshirt(GameManager& gm);
    // A player redshirting this season who is no longer eligible goes back to 0.
    void redshirtCheck(GameManager& gm);
    // The yearly step: redshirt 2 becomes used (year stays); otherwise a player with a team
    // goes up one year, a senior staying a senior. A teamless player keeps his year.
    void updateYear();

    // The overall at a position or depth-chart code ("QB" ... "P", "ATH", "KR", "PR", "ST",
    // "Hands"); 35 for any other code, "RET" included. Changes nothing.
    int getOverall(std::string_view code) const;
    // Recomputes and stores `overall` at his own position; returns it.
    int getOverall();
    // Moves him to a position and recomputes `overall`; skills stay.
    void changePosition(Position newPosition);
    // Random base values: potential in the band of "C", skills 40..64, durability 50..84.
    void randomizeStats();

    // Position makers: randomizeStats(), the position, the named skills (clamped to 0..100),
    // then the overall. Callers pass the values in exactly these parameter orders.
    void createQB(int passAccuracy, int passPower, int speed, int breakTackle, int carrying);
    void createHB(int speed, int breakTackle, int passBlocking, int catching, int carrying);
    void createWR(int catching, int routeRunning, int speed, int breakTackle, int carrying);
    void createTE(int catching, int routeRunning, int speed, int breakTackle, int runBlocking,
                  int carrying);
    void createOL(int passBlocking, int runBlocking);
    void createDL(int passRush, int runStop, int tackling, int hitPower);
    void createLB(int coverage, int speed, int runStop, int tackling, int hitPower);
    void createCB(int coverage, int speed, int tackling, int hitPower);
    void createS(int coverage, int speed, int tackling, int hitPower);
    void createK(int kickPower, int kickAccuracy);
    void createP(int kickPower, int kickAccuracy);

    // One progression step of all sixteen skills (season true: the end-of-season step,
    // false: offseason training); returns the seventeen changes, the overall's last.
    Progression calculateProgression(bool season);
    // Progresses skill `type`; outside 0..15 nothing changes and the change is 0.
    StatProgression progressStat(int type, bool faster, bool season);
    // The change for a skill of value `stat` at this player's potential; never lifts a
    // skill past 99, and brings one above 99 down to 99.
    int statProgression(int stat, bool faster, bool season) const;

    // Durability, clamped to 0..100.
    void setInjury(int durability);
    // A new injury, or a longer one for a player hurt again while playing through; clears
    // the play-through choice.
    void addInjury(int injuryID, int length);
    // 1 plays through his injury, 0 sits out (the injury report's choice).
    void updatePlayThroughInjury(int playThrough) { playThroughInjury = playThrough; }
    // An injured player has one week less to go.
    void healInjury();
    // An injured player with no weeks left becomes healthy.
    void clearInjury();
    // Healthy at once, whatever the injury.
    void resetInjury();

    // The players-file line: the 33-field save form, or with `defaultSave` the 27-field form
    // of the default players asset (no uid, the team as its abbreviation).
    std::string output(GameManager& gm, bool defaultSave) const;
    // Fills the player from a line: the 28- or 33-field save form when `saveFile`, else the
    // 27-field default form. False for a line that does not match or holds a value out of
    // range (a skill outside 0..100, position 0..12, year 0..3, redshirt 0..2, injury type
    // -1..37); the player is then unchanged. The uid and team are settled by PlayerManager.
    bool load(GameManager& gm, std::string_view line, bool saveFile);
};

// The position and skill vocabularies.
class PlayerHelper {
public:
    // "QB" ... "P", "ATH"; "RET" for RET and any value outside 0..11.
    static std::string positionString(Player::Position position);
    // The position of a code; "RET" and every unknown text give RET.
    static Player::Position stringToPos(std::string_view code);
    // The code of a category: -1 "PRO", 0..15 "THP" ... "KA", 16 "OVR", else "".
    static std::string getSkillCategory(int type);
    // The category of a code; an unknown code gives 0 (pass power).
    static int getSkillCategory(std::string_view statType);
    // The first change recorded for the code's category, 0 when there is none.
    static int getStatChange(std::string_view statType, const Progression& progress);
};

// Every player of the loaded dynasty, rostered, prospects and free, in registration order
// (the order of the players file).
class PlayerManager : public Helper, public RegistryEntry {
public:
    RecordMap<Player> allPlayers;

    void bind(GameManager& gm) override { gm.playerManager = this; }

    // The player of that uid, or nullptr.
    Player* getPlayer(const std::string& playerID) const;
    // Registers a player read from a file: a new uid for a default line, the team found by
    // uid (save) or abbreviation (default) and the player put on its roster. False, with
    // nothing registered or put on a roster, for an unknown team, a taken or empty uid.
    bool addPlayer(std::unique_ptr<Player> player, bool saveFile);
    // Registers a generated player under a new uid, without a team; returns him.
    Player& addPlayer(std::unique_ptr<Player> player);
    // A new teamless player at `position` rated around `value`: named, rated, with a face,
    // registered. The caller places him (team, home, number, year).
    Player& createPlayer(Player::Position position, int value);
    // Re-rates a player from random letters of `type` (QB to P; other positions keep their
    // skills), then a new potential.
    void createRandom(Player::Position position, Player& player, Grade::GradeType type);
    // Takes him off his team's roster and charts and makes him teamless; he stays registered.
    void leaveTeam(Player& player);
    // Deletes a player: off his team, his awards and statistics removed, unregistered. The
    // reference dangles afterwards.
    void removePlayer(Player& player);
    // removePlayer for every registered player among `playerIDs` (unknown and repeated uids
    // are skipped), in one pass over the registry: the way to delete many at once.
    void removePlayers(const std::vector<std::string>& playerIDs);
    // Unregisters every player; team rosters are left to their own clearing.
    void clearPlayers() { allPlayers.clear(); }
    // Loads and registers lines in order; false at the first bad line (the earlier ones
    // stay). A save (`saveFile`) without any line is a failure: a league has players.
    bool loadPlayers(const std::vector<std::string>& lines, bool saveFile);
    // Clears the registry and loads the default players asset; false without the asset.
    bool loadDefault();
    // Clears the registry and loads the default-form lines of a data-directory file; true
    // only when they load and register at least one player.
    bool loadPlayers(const std::string& filename);
    // One save-form line per player, in registry order.
    std::vector<std::string> output() const;

protected:
    void start() override;

private:
    std::string newUID() const;
};

} // namespace gd
