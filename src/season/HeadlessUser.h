#pragma once
// A user who plays on without the screens (gridiron-sim, the soak runs): between two
// time-advancing jobs he does what a player does on the game-plan and recruiting screens,
// through the same operations and within the same weekly minutes, by simple rules of his
// own, so that his team is run like a computer team of its prestige. (His offseason
// contract is Calendar.h's headlessCheckTask.)
//
// Game plan: before each week he takes the playbooks his team rates best in and boosts
// its weakest groups, as the computer's advice on the game-plan screen would have it.
//
// Recruiting, in this order:
//   - in the season's first weeks he scouts the states a computer team knows from the start
//     (his home state's neighbours and the richest states), cheapest first, while the
//     minutes last;
//   - targets he cannot win any more (committed elsewhere, or more than an offer behind the
//     leader) leave the board; open places go to the prospects he can reach, by stars,
//     needed positions first (a prospect is in reach when the team's prestige reaches the
//     lowest bar a computer team needs for his stars, or when the team is in his top ten);
//   - from week 4 on, and in the offseason, every target with the team in his top ten gets
//     an offer; in the season he also gets a visit in the first home week both have free;
//   - the minutes left go to calls: the targets nearest to their leader first, each pitched
//     for half an hour on the two topics that promise most, the team's grade times his
//     interest (which shows once a topic was pitched; until then it counts as middling).

namespace gd {

class GameManager;

// The user's game plan for the coming games: nothing outside weeks 0 to 16 or without a
// team. Main thread, between jobs.
void planAsHeadlessUser(GameManager& gm);

// One week of the user's recruiting, for GameInfo's team. Does nothing while there is no
// class, outside the recruiting weeks (0 to 17, -5 and -4), or when the team has no board
// or a full class. Main thread, between jobs.
void recruitAsHeadlessUser(GameManager& gm);

// Both, as the user acts before the calendar's next task.
void actAsHeadlessUser(GameManager& gm);

} // namespace gd
