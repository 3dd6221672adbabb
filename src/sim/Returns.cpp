// Returns of kickoffs, punts, interceptions and fumbles.

#include "sim/SimGeneral.h"

#include "core/Rand.h"
#include "sim/Game.h"
#include "sim/SimDefense.h"
#include "sim/SimRatings.h"

namespace gd {

using rating::own;
using rating::theirs;

// Walks the tacklers in list order, adding a stretch of yards before each one's single attempt,
// and stops at the first who wins his contest. Yardline moves only once the outcome is known, and
// the statistics are booked from that final gain. With an empty list nobody can stop him, so the
// return scores.
bool SimGeneral::returns(std::string_view type, Player& returner, std::span<Player* const> players, Game& game)
{
    const float speed = own(game, returner, &Player::speed);
    // attemptTackle with a bonus of 1, the returner's side worked out once.
    const float carrier = Rand::contestPower(own(game, returner, &Player::breakTackle) * 1.0f);
    int gain = 0;
    bool scored = true;
    std::size_t passed = players.size(); // tacklers he ran past
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Each stretch is cut to whole yards on its own: at an effective speed of 80 it adds 0 to
        // 7.
        gain += static_cast<int>(speed * Rand::randF(0.01f, 0.09f));
        if (Rand::contest(Rand::contestPower(theirs(game, *players[i], &Player::tackling)), carrier)) {
            // The index equals the number of tacklers already beaten, so a stop by the third man
            // gives 2.
            passed = i;
            // A tackle in the end zone comes too late.
            if (gain < 100 - game.yardline) {
                game.yardline += gain;
                game.credit(*players[i], StatFamily::Defense, StatKey::Tackle, 1.0f);
                scored = false;
            }
            break;
        }
    }
    // Trims the gain to the goal line: from yardline 70 a summed 34 is booked as 30.
    if (scored) {
        gain = 100 - game.yardline;
        game.yardline = 100;
    }
    const auto value = static_cast<float>(gain);
    if (type == "KR" || type == "PR") {
        const StatFamily family = type == "KR" ? StatFamily::KickReturn : StatFamily::PuntReturn;
        PlayerStat& sheet = game.getPlayer(returner); // found once for its lines
        sheet.updateStat(family, StatKey::Att, 1.0f);
        sheet.updateStat(family, StatKey::Yds, value);
        sheet.updateStat(family, StatKey::Lng, value);
        sheet.updateStat(family, StatKey::Brkt, static_cast<float>(passed));
        if (scored) {
            sheet.updateStat(family, StatKey::Td, 1.0f);
        }
    } else if (type == "INT" || type == "F") {
        // Interception and fumble returns go under Defense, without an attempt or the count of
        // tacklers passed.
        PlayerStat& sheet = game.getPlayer(returner);
        sheet.updateStat(StatFamily::Defense, StatKey::Yds, value);
        sheet.updateStat(StatFamily::Defense, StatKey::Lng, value);
        if (scored) {
            sheet.updateStat(StatFamily::Defense, StatKey::Td, 1.0f);
        }
    }
    game.time -= 15;
    return scored;
}

} // namespace gd
