/*
 * Shows the user's team's season as a row of swipeable game cards and opens the view at the
 * current game. updateSchedule collects the games, gets one pooled card for each, and has
 * drawGameCard fill in the opponent and result. While looping it also picks the page to show,
 * which it stores in `target_` and sets once the view is enabled again.
 */
#include "hub/ScheduleTab.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "hub/MainGameScreen.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PageView.h"
#include "platform/Text.h"
#include "widgets/NodeTexts.h"
#include "widgets/Screen.h"
#include "widgets/TeamBadge.h"

#include <algorithm>

namespace gd {
namespace {

constexpr std::string_view pagesPath = "Matchups/Matchups";

} // namespace

void ScheduleTab::setupOnce()
{
    bindSceneButton(*this, "ScoresButton", "ScoresScreen");
    bindSceneButton(*this, "BowlButton", "BowlScreen");
}

void ScheduleTab::updateSchedule()
{
    auto* view = node().findComponent<pf::PageView>(pagesPath);
    pf::Node* pages = view ? view->content() : nullptr;
    pf::Node* card = gameCard.resolve(node());
    pf::Node* pool = offscreen.resolve(node());
    const Team* team = gameManager ? gameManager->gameInfo->team() : nullptr;
    if (!view || !pages || !card || !pool)
        return;
    // Kept off while the pages are replaced and filled, then enabled before the page is set.
    view->setEnabled(false);
    std::vector<Matchup*> games;
    if (team)
        for (Matchup* game : team->getMatchups(*gameManager))
            if (game->week >= 1 && game->week <= 16)
                games.push_back(game);
    // Leaves one page per game, which is what lets the loop below pair childAt(i) with games[i].
    setupRows(*pages, *card, {1, 1, 1}, *pool, static_cast<int>(games.size()), true);

    int week = gameManager->gameInfo->week;
    if (week < 0)
        week = 17; // the offseason looks back on the whole season
    int target = -1;
    int last = -1;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Matchup& game = *games[i];
        pf::Node& page = *pages->childAt(static_cast<int>(i));
        drawGameCard(page, game);
        // This week's game wins, and next week's stands in during a bye. With games in weeks 4 and
        // 6, week 5 picks the week 6 card.
        if (game.week == week)
            target = static_cast<int>(i);
        else if (target == -1 && game.week == week + 1)
            target = static_cast<int>(i);
        if (auto* button = page.findComponent<pf::Button>("GameInfoButton")) {
            // Cards come from a pool and may still carry the listener of an earlier game.
            button->removeAllListeners();
            // Captures the uid, not the matchup, so the listener holds no pointer into league
            // data; the hub is looked up at the click.
            button->addListener([this, uid = game.uid] {
                if (MainGameScreen* h = hub())
                    h->viewGameInfo(uid);
            });
        }
        // In week 10 a week 15 game is marked as projected; from week 15 on, and in the offseason
        // (17 here), none is.
        setActiveAt(page, "Projected", game.week > 14 && week < 15);
        const bool rivals = gameManager->rivalryManager->checkRivalry(game.awayTeam, game.homeTeam);
        setActiveAt(page, "Rivalry", rivals);
        setActiveAt(page, "RivalryBackground", rivals);
        last = static_cast<int>(i);
    }
    view->setEnabled(true);
    // Late in the season a team may have no game this week or next, so its last one is shown.
    // Before week 14 the target stays -1 and the page is left alone.
    if (target == -1 && week >= 14)
        target = last; // -1 too when the team has no game at all: the view stays
    target_ = target;
    if (target != -1)
        view->setPageWithoutNotify(target);
}

void ScheduleTab::drawGameCard(pf::Node& card, const Matchup& matchup)
{
    card.setLocalScale({1, 1, 1});
    card.setLocalPosition({0, 0, 0});
    const std::string& user = gameManager->gameInfo->teamID;
    const bool userHome = matchup.homeTeam == user;
    // A null opponent is allowed for: the texts below become empty and no badge is drawn.
    const Team* opponent = gameManager->teamManager->getTeamByID(userHome ? matchup.awayTeam : matchup.homeTeam);
    if (pf::Node* background = card.child("Background")) {
        if (auto* image = background->getComponent<pf::Image>())
            image->setColor(ColorManager::hexToColor(opponent ? opponent->primaryColor : ""));
        if (opponent)
            drawTeamBadge(*background, *opponent); // and its letter, when the card has one
    }
    // Scores are the only sign of a finished game used here, so 0-0 counts as not yet played.
    const bool played = matchup.awayScore > 0 || matchup.homeScore > 0;
    int rank = opponent ? opponent->nationalRank : 0;
    // A played game shows the opponent's rank kept with the matchup, not today's rank.
    if (played)
        rank = userHome ? matchup.awayRank : matchup.homeRank;
    // Rank 7 becomes "#7"; 0 and anything above 25 leave the text empty.
    setTextAt(card, "Rank", rank >= 1 && rank <= 25 ? "#" + formatInt(rank) : "");
    setTextAt(card, "TeamName", opponent ? opponent->name : "");
    setTextAt(card, "TeamNickname", opponent ? opponent->nickname : "");
    if (!played) {
        setTextAt(card, "MatchupInfo", "Week " + formatInt(matchup.week));
        return;
    }
    const int high = std::max(matchup.awayScore, matchup.homeScore);
    const int low = std::min(matchup.awayScore, matchup.homeScore);
    const bool won = userHome ? matchup.homeScore > matchup.awayScore : matchup.awayScore > matchup.homeScore;
    // The user's score comes first either way: a 17 to 24 defeat reads "Loss: 17 - 24", a 24 to 17
    // victory "Win: 24 - 17".
    setTextAt(card, "MatchupInfo", won ? "Win: " + formatInt(high) + " - " + formatInt(low)
                                     : "Loss: " + formatInt(low) + " - " + formatInt(high));
}

} // namespace gd
