#pragma once
// The award passes' walk over the league, shared by the players of the week and of the
// year: every rostered player of a team in a league (not FCS) conference, scored for each
// award type, into one list per type for the whole league and one for his conference.

#include "core/GameManager.h"
#include "league/Award.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/Team.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gd {

// One list of scores per award type, in the order the players were scored.
template <std::size_t N>
using AwardScoreLists = std::array<std::vector<AwardManager::Score>, N>;

// Scores the league for N award types from one scope of statistics: `scoreOf(player, line,
// k)` gives his score of type k from his line, or nullopt when he cannot win it; scores of 0
// or less are left out. A player without a line scores 0 in every type, so he is passed over
// before his record is looked up (about half the rosters in a week's scope). A conference
// that plays conference games (an independent group has no awards of its own) hands its own
// lists to `onConference(conference, lists)` once all its teams are scored. Returns the
// league's. Needs the registry's conference, team and player managers.
template <std::size_t N, class ScoreOf, class OnConference>
AwardScoreLists<N> scoreLeague(const GameManager& gm, const StatManager::Scope& lines, ScoreOf scoreOf,
                               OnConference onConference)
{
    AwardScoreLists<N> league;
    for (const auto& entry : gm.conferenceManager->conferences) {
        const Conference& conference = *entry.second;
        if (conference.fcs) {
            continue;
        }
        const bool ownAwards = conference.conferenceGames > 0;
        AwardScoreLists<N> own;
        for (const auto& member : conference.teams) {
            const Team* team = gm.teamManager->getTeamByID(member.first);
            if (!team) {
                continue;
            }
            for (const std::string& uid : team->roster) {
                const auto line = lines.find(uid);
                if (line == lines.end()) {
                    continue;
                }
                Player* player = gm.playerManager->getPlayer(uid);
                if (!player) {
                    continue;
                }
                for (std::size_t k = 0; k < N; ++k) {
                    const std::optional<AwardManager::Score> score = scoreOf(*player, *line->second, k);
                    if (!score || score->points <= 0.0f) {
                        continue;
                    }
                    if (ownAwards) {
                        own[k].push_back(*score);
                    }
                    league[k].push_back(*score);
                }
            }
        }
        if (ownAwards) {
            onConference(conference, own);
        }
    }
    return league;
}

} // namespace gd
