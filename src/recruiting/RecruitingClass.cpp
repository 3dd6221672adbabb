// The yearly class: 20 prospects per league team, each a teamless Player with a Recruit
// record, and the first points from the teams near his home.
#include "recruiting/RecruitingManager.h"

#include "core/GameInfo.h"
#include "core/Rand.h"
#include "league/State.h"
#include "league/Team.h"

#include <algorithm>

namespace gd {

// For each home state, the league teams of that state and of its neighbours, both in
// getNonFCS order; built on first use of a state.
struct RecruitingManager::HomeGroups {
    // A league team is in at most one of the two lists.
    struct Group {
        std::vector<std::string> home;
        std::vector<std::string> neighbours;
    };

    explicit HomeGroups(const GameManager& gm) : gm(gm)
    {
        for (const Team* team : gm.teamManager->getTeams(gm.teamManager->getNonFCS())) {
            leagueTeams.emplace_back(team->uid, team->location);
        }
    }

    // Answers from byState when the state was asked for before; otherwise it goes through all
    // league teams once and stores the result, even when both lists are empty.
    const Group& of(const std::string& state)
    {
        const auto found = byState.find(state);
        if (found != byState.end()) {
            return found->second;
        }
        Group group;
        const State* home = gm.stateManager->getState(state);
        for (const auto& [uid, location] : leagueTeams) {
            // The state itself is tested first, so a home team is not listed as a neighbour too.
            // When no State record is found, only the home list can be filled.
            if (location == state) {
                group.home.push_back(uid);
            } else if (home && std::any_of(home->adjacentStates.begin(), home->adjacentStates.end(),
                                           [&location](const StateNode& step) { return step.state == location; })) {
                group.neighbours.push_back(uid);
            }
        }
        return byState.emplace(state, std::move(group)).first->second;
    }

    const GameManager& gm;
    std::vector<std::pair<std::string, std::string>> leagueTeams; // uid, home state
    tsl::ordered_map<std::string, Group> byState;
};

void RecruitingManager::createClass()
{
    recruits.clear();
    // One set of groups serves the whole class, so the teams are searched once per home state and
    // not once per prospect.
    HomeGroups groups(*gameManager);
    const std::size_t teamCount = groups.leagueTeams.size();
    recruits.reserve(teamCount * PROSPECTS_PER_TEAM);
    for (std::size_t team = 0; team < teamCount; ++team) {
        for (int k = 0; k < PROSPECTS_PER_TEAM; ++k) {
            // Position and star are drawn in separate statements, which fixes the order of the
            // random draws; the order of call arguments would be unspecified.
            const Player::Position position = getPosition();
            const int star = getStar();
            createPlayer(position, star, groups);
        }
    }
    // Also covers a class in which no first points were given, since addRecruitPoints marks the
    // game only when it changes something.
    gameManager->gameInfo->updateTouched(true);
}

void RecruitingManager::createPlayer()
{
    const Player::Position position = getPosition();
    const int star = getStar();
    createPlayer(position, star);
}

Player::Position RecruitingManager::getPosition()
{
    using Pos = Player::Position;
    // The bounds are cumulative and must rise: a position's share is its bound less the one
    // before, so HB has 13.0 - 4.5 = 8.5 percent. A draw of 20 passes QB and HB and gives WR.
    struct Share {
        float upTo; // percent, single precision like the draw
        Pos position;
    };
    static constexpr Share shares[] = {
        {4.5f, Pos::QB},  {13.0f, Pos::HB}, {25.5f, Pos::WR}, {29.7f, Pos::TE}, {46.4f, Pos::OL},
        {63.1f, Pos::DL}, {79.8f, Pos::LB}, {87.8f, Pos::CB}, {95.8f, Pos::S},  {97.9f, Pos::K},
    };
    const float x = Rand::randF(0.0f, 100.0f);
    for (const Share& share : shares) {
        if (x <= share.upTo) {
            return share.position;
        }
    }
    // Draws above 97.9 end here, which leaves P about 2.1 percent.
    return Pos::P;
}

// The limits are cumulative as well: a draw of 10 is above 2 but not above 17 and gives 4 stars.
int RecruitingManager::getStar()
{
    const float x = Rand::randF(0.0f, 100.0f);
    if (x <= 2.0f) {
        return 5;
    }
    if (x <= 17.0f) {
        return 4;
    }
    if (x <= 47.0f) {
        return 3;
    }
    if (x <= 82.0f) {
        return 2;
    }
    return 1;
}

// Builds the groups for this one prospect, which reads every league team. Whoever makes many
// should share one HomeGroups, as createClass does.
void RecruitingManager::createPlayer(Player::Position position, int star)
{
    HomeGroups groups(*gameManager);
    createPlayer(position, star, groups);
}

namespace {

// A prospect's potential by his stars: a rare high range, else the usual one.
int drawPotential(int star)
{
    struct Row {
        int chance; // the first draw at most this
        int highLow, highHigh;
        int low, high;
    };
    static constexpr Row rows[] = {
        {10, 70, 95, 50, 75}, // 1 star
        {15, 75, 95, 60, 85}, // 2
        {20, 80, 95, 65, 95}, // 3
        {25, 80, 100, 65, 100}, // 4
        {30, 80, 100, 70, 100}, // 5
    };
    // Keeps the row index below within the table.
    if (star < 1 || star > 5) {
        return 50;
    }
    const Row& row = rows[star - 1];
    // The upper bound of Rand::rand is not drawn, so a chance of 20 covers 0 to 20, 21 draws in
    // 100. Three stars then give 80 to 94, otherwise 65 to 94.
    if (Rand::rand(0, 100) <= row.chance) {
        return Rand::rand(row.highLow, row.highHigh);
    }
    return Rand::rand(row.low, row.high);
}

} // namespace

void RecruitingManager::createPlayer(Player::Position position, int star, HomeGroups& groups)
{
    int rating = TeamManager::getRecruitGrade(star);
    // Three draws in 100 (0, 1 and 2) lift the rating by 1 to 5 above the grade for the stars.
    if (Rand::rand(0, 100) <= 2) {
        rating += Rand::rand(1, 6);
    }
    Player& player = gameManager->playerManager->createPlayer(position, rating);
    const std::string state = gameManager->stateManager->getRandomState();
    const std::string city = gameManager->stateManager->getRandomCity(state);
    player.setLocation(state, city);
    player.setNumber(0);
    player.setYear(0, 0);
    player.setProgression(drawPotential(star));

    auto recruit = std::make_unique<Recruit>(player.uid);
    recruit->setupSkills(player);
    recruit->setStars(star);
    // The reference is taken before the pointer is moved into the map. It stays good because the
    // record itself does not move, only its ownership.
    Recruit& stored = *recruit;
    recruits.insert_or_assign(player.uid, std::move(recruit));
    initialInterest(stored, player, groups);
}

void RecruitingManager::initialInterest(Recruit& recruit, const Player& player)
{
    HomeGroups groups(*gameManager);
    initialInterest(recruit, player, groups);
}

void RecruitingManager::initialInterest(Recruit& recruit, const Player& player, HomeGroups& groups)
{
    const HomeGroups::Group& near = groups.of(player.state);
    for (int gift = 0; gift < 5; ++gift) {
        // Draws 76 to 99 go to the neighbours, as does every gift when the state has no team. The
        // home teams do not step in when the neighbours' list is empty.
        const bool away = Rand::rand(0, 100) > 75 || near.home.empty();
        const std::vector<std::string>& group = away ? near.neighbours : near.home;
        // A state with no league team in it or next to it: this gift goes to nobody.
        if (group.empty()) {
            continue;
        }
        // With three teams the draw gives 0 to 2, so the index stays inside the list. Each gift
        // draws anew, so one team can receive several.
        const std::string& team = group[static_cast<std::size_t>(Rand::rand(0, static_cast<int>(group.size())))];
        addRecruitPoints(recruit.playerID, team, Rand::rand(100, 200), -1, &recruit, getRecruiting(team));
    }
}

} // namespace gd
