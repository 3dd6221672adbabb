/*
 * Fills one scoreboard row from a matchup by looking up the row's children by name and setting
 * their texts, colours and visibility. The matchup's scores decide whether the row shows a line
 * score and stored ranks or the kind of game and current ranks. Both sides then go through the
 * same helper, which writes name, record, badge and info button. Rows are reused, so whatever an
 * earlier game may have left behind has to be set again or cleared on each call.
 */
#include "prompts/Boxscore.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "season/Bowl.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/TeamBadge.h"

#include <array>
#include <string_view>

namespace gd {
namespace {

// The line score: headings, both teams' points per column and their finals.
constexpr std::array<std::string_view, 18> lineScore = {"0",   "1",   "2",   "3",   "4",   "F",
                                                        "AQ0", "AQ1", "AQ2", "AQ3", "AQ4", "AF",
                                                        "HQ0", "HQ1", "HQ2", "HQ3", "HQ4", "HF"};

// What a game still to be played is: its type, or after the conference championships the
// bowl that holds it.
std::string kindOfGame(GameManager& gm, const Matchup& matchup)
{
    // Division games are shown as conference games too. A type not listed here leaves the text
    // empty unless the week check below fills it.
    std::string kind;
    switch (matchup.type) {
    case Matchup::MatchupType::Division:
    case Matchup::MatchupType::Conference:
        kind = "Conference";
        break;
    case Matchup::MatchupType::OutOfConference:
        kind = "Out of Conference";
        break;
    case Matchup::MatchupType::ConferenceChampionship:
        kind = "Conference Championship";
        break;
    default:
        break;
    }
    // The week outranks the type: from week 15 on, the bowl's name, or "Bowl Game" when none is
    // found, replaces whatever the switch chose.
    if (matchup.week > 14) {
        const Bowl* bowl = gm.bowlManager ? gm.bowlManager->getBowlByMatchup(matchup.uid) : nullptr;
        kind = bowl ? bowl->name : "Bowl Game";
    }
    return kind;
}

// One side of the row: "Away" or "Home".
void fillSide(pf::Node& row, std::string_view side, const Team* team, int rank,
              const std::function<void(const std::string&)>& teamCallback)
{
    const std::string s(side);
    std::string name;
    if (team) {
        // Rank 25 still gets a prefix, as in "#25 " before the name; rank 26 shows the bare name.
        if (rank <= 25)
            name = "#" + formatInt(rank) + " ";
        name += team->name;
    }
    setTextAt(row, s + "Team", name);
    setTextAt(row, s + "Record", team ? recordText(team->seasonRecord, team->conferenceRecord) : "");
    auto* background = row.findComponent<pf::Image>(s + "Background");
    auto* letter = row.findComponent<pf::Text>(s + "Abbreviation");
    // The badge is drawn or cleared as a pair, so a row lacking either the image or the letter is
    // left alone.
    if (background && letter) {
        if (team) {
            drawTeamBadge(*background, *letter, *team);
        } else {
            // Zero alpha makes the badge invisible, so an earlier team's colour does not linger in
            // a reused row.
            background->setColor(pf::Color{0, 0, 0, 0});
            letter->setText("");
        }
    }
    if (auto* button = row.findComponent<pf::Button>(s + "InfoButton")) {
        // Rows are pooled: the button may still carry an earlier game's listener.
        button->removeAllListeners();
        // The listener holds its own copies of the callback and the uid, because the caller's
        // reference and the Team pointer may be gone by the time of a click.
        if (team && teamCallback)
            button->addListener([teamCallback, uid = team->uid] { teamCallback(uid); });
    }
}

} // namespace

void Boxscore::updateMatchup(GameManager& gm, pf::Node& row, const Matchup& matchup, bool showButtons,
                             const std::function<void(const std::string&)>& teamCallback)
{
    const Team* home = gm.teamManager ? gm.teamManager->getTeamByID(matchup.homeTeam) : nullptr;
    const Team* away = gm.teamManager ? gm.teamManager->getTeamByID(matchup.awayTeam) : nullptr;
    // The scores are the sole sign of a finished game, so 0:0 is treated as still to be played.
    const bool played = matchup.awayScore != 0 || matchup.homeScore != 0;

    // Switches the whole line score at once, column 0 included; the played branch then decides
    // about column 0 by itself and so has to come later.
    for (std::string_view child : lineScore)
        setActiveAt(row, child, played);
    setActiveAt(row, "Rivalry",
                gm.rivalryManager && gm.rivalryManager->checkRivalry(matchup.awayTeam, matchup.homeTeam));
    setActiveAt(row, "PreviewButton", showButtons && !played);
    setActiveAt(row, "BoxScoreButton", showButtons && played);

    int awayRank = 0;
    int homeRank = 0;
    if (played) {
        awayRank = matchup.awayRank;
        homeRank = matchup.homeRank;
        setTextAt(row, "Final",
                  matchup.overtime < 1 ? "Final" : "Final - " + formatInt(matchup.overtime) + " OT");
        const bool overtime = matchup.overtime >= 1;
        // Overtime uses all five columns; regulation leaves column 0 out and shifts the
        // quarters one to the right, so the four quarters line up under "1" to "4" either way.
        const int first = overtime ? 0 : 1;
        setActiveAt(row, "0", overtime);
        setActiveAt(row, "AQ0", overtime);
        setActiveAt(row, "HQ0", overtime);
        // In regulation column 1 reads quarter index 0 and column 4 index 3. In overtime column 0
        // reads index 0 and column 4 index 4, headed "OT", so the quarter scores need a fifth
        // entry then.
        for (int column = first; column < 5; ++column) {
            const int quarter = column - first;
            const std::string c = formatInt(column);
            setTextAt(row, c, quarter < 4 ? formatInt(quarter + 1) : "OT");
            setTextAt(row, "AQ" + c, formatInt(matchup.awayScoreQuarter[static_cast<std::size_t>(quarter)]));
            setTextAt(row, "HQ" + c, formatInt(matchup.homeScoreQuarter[static_cast<std::size_t>(quarter)]));
        }
        setTextAt(row, "AF", formatInt(matchup.awayScore));
        setTextAt(row, "HF", formatInt(matchup.homeScore));
    } else {
        // The 0 for an absent team is not shown, since fillSide writes a rank only when there is a
        // team.
        awayRank = away ? away->nationalRank : 0;
        homeRank = home ? home->nationalRank : 0;
        setTextAt(row, "Final", kindOfGame(gm, matchup));
    }

    fillSide(row, "Away", away, awayRank, teamCallback);
    fillSide(row, "Home", home, homeRank, teamCallback);
}

} // namespace gd
