/*
 * Keeps the lists of one offseason and converts them to and from eight lines of text, one per
 * list, each a tag followed by comma-separated entries whose fields are split on dots. output()
 * and loadOffseason() must agree on the order of lines and fields, since loading goes by position
 * and does not compare the tags. Both drop entries whose player, team or coach the managers do not
 * know, but loading refuses the whole file when an entry is malformed. A load is gathered in a
 * ReadLists first and replaces the current lists only at the end.
 */
#include "season/OffseasonManager.h"

#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/Split.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"

#include <cstdint>
#include <utility>

namespace gd {

namespace {

// The tags of the eight lines, in file order. Loading takes the lines by position.
constexpr std::string_view kGradTag = "GRAD";
constexpr std::string_view kDraftTag = "DRAFT";
constexpr std::string_view kTransferOutTag = "TR_OUT";
constexpr std::string_view kNotComingBackTag = "NR";
constexpr std::string_view kTransferInTag = "TR_IN";
constexpr std::string_view kProgressionTag = "PR";
constexpr std::string_view kJobOfferTag = "JO";
constexpr std::string_view kCoachChangeTag = "CC";
// Loading needs at least this many lines and ignores further ones. A new list has to go after the
// last line, or the positions of the existing ones shift.
constexpr std::size_t kLineCount = 8;

// Fields each entry kind needs (entries are split on ".").
constexpr std::size_t kTransferFields = 3;    // player, old team, new team
constexpr std::size_t kProgressionFields = 2; // player, stat pairs
constexpr std::size_t kJobOfferFields = 2;    // team, length
constexpr std::size_t kCoachChangeFields = 5; // coach, type, old team, new team, done

// The progression categories a record may hold: -1 the potential, 0..15 the skills, 16
// the overall. The progression screen looks their codes up by category.
constexpr int kLowestCategory = -1;
// Both ends are included, so 16 is accepted and 17 makes readStats fail.
constexpr int kHighestCategory = 16;

// "0_1|1_0|...|16_-2" into records; "" is an empty list. False for a pair without its "_",
// a number that is not an integer or a category outside -1..16.
bool readStats(std::string_view text, std::vector<StatProgression>& stats)
{
    // An entry with no changes is valid: output() writes it as the player's uid and a dot with
    // nothing after it.
    if (text.empty()) {
        return true;
    }
    for (const std::string_view pair : split(text, '|')) {
        const std::size_t cut = pair.find('_');
        int category = 0;
        int change = 0;
        // The test for a missing "_" has to come first. Without it npos + 1 would wrap to 0 and a
        // bare "5" would read as category 5 with change 5. For "-1_3" the cut is at 2, giving
        // category -1 and change 3. On failure `stats` may already hold earlier pairs, so the
        // caller must discard it.
        if (cut == std::string_view::npos || !parseInt(pair.substr(0, cut), category) ||
            !parseInt(pair.substr(cut + 1), change) || category < kLowestCategory ||
            category > kHighestCategory || !saveRange::ratingChange.has(change)) {
            return false;
        }
        stats.emplace_back(category, change);
    }
    return true;
}

// The lists of one file being read, taken over only when the whole file is good.
struct ReadLists {
    std::vector<std::string> graduatingPlayers;
    std::vector<std::string> draftPlayers;
    std::vector<std::string> transferingOutPlayers;
    std::vector<OffseasonManager::Transfer> transferingInPlayers;
    std::vector<OffseasonManager::Progression> playerProgressions;
    std::vector<std::string> notComingBack;
    std::vector<OffseasonManager::JobOffer> jobOffers;
    std::vector<OffseasonManager::CoachChange> coachChanges;
};

// The line: the tag, then "," and each entry.
std::string joinLine(std::string_view tag, const std::vector<std::string>& entries)
{
    // With no entries the line is the bare tag, without a comma, so cellsOf finds nothing after
    // the tag when it is loaded. Two entries give "GRAD,p1,p2".
    std::string line(tag);
    for (const std::string& entry : entries) {
        line += ',';
        line += entry;
    }
    return line;
}

} // namespace

void OffseasonManager::start()
{
    // The base class starts first; then the lists are emptied, so nothing of an earlier league
    // carries over.
    Helper::start();
    clear();
}

void OffseasonManager::clear()
{
    // `fired` is reset along with the lists. It is not among the saved lines, so it is also false
    // after every successful load.
    fired = false;
    graduatingPlayers.clear();
    draftPlayers.clear();
    transferingOutPlayers.clear();
    transferingInPlayers.clear();
    playerProgressions.clear();
    notComingBack.clear();
    jobOffers.clear();
    coachChanges.clear();
}

// Gives eight lines in every case. Without a game manager no uid counts as known, and the result
// is the eight bare tags.
std::vector<std::string> OffseasonManager::output() const
{
    const PlayerManager* players = gameManager ? gameManager->playerManager : nullptr;
    const TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    CoachManager* coaches = gameManager ? gameManager->coachManager : nullptr;
    const auto playerKnown = [players](const std::string& uid) {
        return players && players->getPlayer(uid) != nullptr;
    };
    const auto teamKnown = [teams](const std::string& uid) {
        return teams && teams->getTeamByID(uid) != nullptr;
    };

    // Writes a list of plain player uids, leaving out those the player manager no longer finds.
    const auto uidLine = [&](std::string_view tag, const std::vector<std::string>& uids) {
        std::vector<std::string> entries;
        for (const std::string& uid : uids) {
            if (playerKnown(uid)) {
                entries.push_back(uid);
            }
        }
        return joinLine(tag, entries);
    };

    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    lines.push_back(uidLine(kGradTag, graduatingPlayers));
    lines.push_back(uidLine(kDraftTag, draftPlayers));
    lines.push_back(uidLine(kTransferOutTag, transferingOutPlayers));
    lines.push_back(uidLine(kNotComingBackTag, notComingBack));

    std::vector<std::string> entries;
    for (const Transfer& transfer : transferingInPlayers) {
        // A transfer needs its player and both teams; if one of them is unknown, the whole entry
        // is dropped.
        if (playerKnown(transfer.player) && teamKnown(transfer.oldTeamID) && teamKnown(transfer.newTeamID)) {
            entries.push_back(transfer.player + "." + transfer.oldTeamID + "." + transfer.newTeamID);
        }
    }
    lines.push_back(joinLine(kTransferInTag, entries));

    // `entries` is shared by the remaining lines and must be emptied before each, or the previous
    // list's entries would be written again under the next tag.
    entries.clear();
    for (const Progression& progression : playerProgressions) {
        if (!playerKnown(progression.player)) {
            continue;
        }
        // Builds, for example, "p1.0_2|16_1": skill 0 up by 2 and the overall up by 1. The "|"
        // goes between pairs only, as readStats would fail on an empty pair.
        std::string entry = progression.player + ".";
        for (std::size_t i = 0; i < progression.stats.size(); ++i) {
            if (i > 0) {
                entry += '|';
            }
            entry += formatInt(progression.stats[i].category) + "_" + formatInt(progression.stats[i].change);
        }
        entries.push_back(std::move(entry));
    }
    lines.push_back(joinLine(kProgressionTag, entries));

    entries.clear();
    for (const JobOffer& offer : jobOffers) {
        if (teamKnown(offer.team)) {
            entries.push_back(offer.team + "." + formatInt(offer.length));
        }
    }
    lines.push_back(joinLine(kJobOfferTag, entries));

    entries.clear();
    for (const CoachChange& change : coachChanges) {
        if (!coaches || !coaches->getCoach(change.coach)) {
            continue;
        }
        // Unlike a transfer, a coach change survives the loss of a team. The unknown side is
        // written as nothing between its dots, as in "c1.2.t1..1", so the fields after it keep
        // their positions.
        const std::string oldTeam = teamKnown(change.oldTeam) ? change.oldTeam : std::string();
        const std::string newTeam = teamKnown(change.newTeam) ? change.newTeam : std::string();
        entries.push_back(change.coach + "." + formatInt(change.type) + "." + oldTeam + "." + newTeam + "." +
                          formatInt(change.done));
    }
    lines.push_back(joinLine(kCoachChangeTag, entries));
    return lines;
}

bool OffseasonManager::loadOffseason(const std::vector<std::string>& lines)
{
    // Unlike output(), loading cannot do without the managers: with no lookups every entry would
    // be dropped, and the current lists replaced by empty ones.
    if (lines.size() < kLineCount || !gameManager || !gameManager->playerManager || !gameManager->teamManager ||
        !gameManager->coachManager) {
        return false;
    }
    const PlayerManager& players = *gameManager->playerManager;
    const TeamManager& teams = *gameManager->teamManager;
    CoachManager& coaches = *gameManager->coachManager;

    // A bad file leaves the lists as they were.
    ReadLists read;

    // The cells of a line after its tag.
    const auto cellsOf = [&lines](std::size_t index) {
        // The cells are views into `lines`, so whatever is kept must be copied into a std::string.
        // The erase relies on split returning at least one cell, the tag.
        std::vector<std::string_view> cells = split(lines[index], ',');
        cells.erase(cells.begin());
        return cells;
    };

    // The order repeats that of the first four lines in output(). A changed order would put
    // players into the wrong list without any error, since these entries look alike.
    std::vector<std::string>* const uidLists[] = {&read.graduatingPlayers, &read.draftPlayers,
                                                  &read.transferingOutPlayers, &read.notComingBack};
    for (std::size_t index = 0; index < 4; ++index) {
        for (const std::string_view cell : cellsOf(index)) {
            const std::string uid(cell);
            if (players.getPlayer(uid)) {
                uidLists[index]->push_back(uid);
            }
        }
    }

    for (const std::string_view cell : cellsOf(4)) {
        const std::vector<std::string_view> fields = split(cell, '.');
        // The count is checked before the fields are indexed. Too few fields refuse the file,
        // extra ones are ignored, and an unknown uid costs only its own entry.
        if (fields.size() < kTransferFields) {
            return false;
        }
        Transfer transfer;
        transfer.player = std::string(fields[0]);
        transfer.oldTeamID = std::string(fields[1]);
        transfer.newTeamID = std::string(fields[2]);
        if (players.getPlayer(transfer.player) && teams.getTeamByID(transfer.oldTeamID) &&
            teams.getTeamByID(transfer.newTeamID)) {
            read.transferingInPlayers.push_back(std::move(transfer));
        }
    }

    for (const std::string_view cell : cellsOf(5)) {
        const std::vector<std::string_view> fields = split(cell, '.');
        Progression progression;
        // The stats are parsed before the player is looked up, so a malformed entry refuses the
        // file even when its player is unknown.
        if (fields.size() < kProgressionFields || !readStats(fields[1], progression.stats)) {
            return false;
        }
        progression.player = std::string(fields[0]);
        if (players.getPlayer(progression.player)) {
            read.playerProgressions.push_back(std::move(progression));
        }
    }

    for (const std::string_view cell : cellsOf(6)) {
        const std::vector<std::string_view> fields = split(cell, '.');
        JobOffer offer;
        // An offer of no seasons could never give the user's coach a contract.
        if (fields.size() < kJobOfferFields || !parseInt(fields[1], offer.length) || offer.length < 1 ||
            !saveRange::years.has(offer.length)) {
            return false;
        }
        offer.team = std::string(fields[0]);
        if (teams.getTeamByID(offer.team)) {
            read.jobOffers.push_back(std::move(offer));
        }
    }

    for (const std::string_view cell : cellsOf(7)) {
        const std::vector<std::string_view> fields = split(cell, '.');
        CoachChange change;
        // The size test guards the access to fields[4]. The type must lie between Retired and
        // Stayed, so a new kind of change has to be placed between them in the enum or its files
        // will not load. `done` is a flag stored as 0 or 1.
        if (fields.size() < kCoachChangeFields || !parseInt(fields[1], change.type) ||
            !parseInt(fields[4], change.done) || change.type < CoachChange::Retired ||
            change.type > CoachChange::Stayed || change.done < 0 || change.done > 1) {
            return false;
        }
        change.coach = std::string(fields[0]);
        // A team that is gone leaves that side of the change empty.
        if (teams.getTeamByID(std::string(fields[2]))) {
            change.oldTeam = std::string(fields[2]);
        }
        if (teams.getTeamByID(std::string(fields[3]))) {
            change.newTeam = std::string(fields[3]);
        }
        // Only the coach decides whether the change is kept; either team may be empty.
        if (coaches.getCoach(change.coach)) {
            read.coachChanges.push_back(std::move(change));
        }
    }

    // Past this point nothing can fail, so the object never holds a mixture of old and new lists.
    clear();
    graduatingPlayers = std::move(read.graduatingPlayers);
    draftPlayers = std::move(read.draftPlayers);
    transferingOutPlayers = std::move(read.transferingOutPlayers);
    transferingInPlayers = std::move(read.transferingInPlayers);
    playerProgressions = std::move(read.playerProgressions);
    notComingBack = std::move(read.notComingBack);
    jobOffers = std::move(read.jobOffers);
    coachChanges = std::move(read.coachChanges);
    return true;
}

} // namespace gd
