// Personnel on the field: both sides' players for one play from the depth charts, the
// playbooks' counts, the substitution rolls and the defence's blitz rolls, and a snap for
// everyone who takes the field.

#include "sim/SimGetPlayers.h"

#include "core/Rand.h"
#include "league/Playbook.h"
#include "league/Player.h"
#include "league/Team.h"
#include "sim/Game.h"

#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace gd {

namespace {

using List = PlayerList;
using PlayType = SimGetPlayers::PlayType;
using C = FieldCharts;

using Pick = FieldCharts::Pick;

// Replaces `out` with the picks of one or more charts, keeping off the players already on
// the field, and appends them to "All" too; the charts of one list share their players on
// the field, so nobody is picked twice into it.
template <std::size_t N>
[[gnu::always_inline]] inline void pick(FieldCharts& charts, const Pick (&picks)[N], List& out, List& all)
{
    charts.pickGroup(picks, out, all);
}

// Picks one player into a role list and "All"; nobody when the roster has no one left.
[[gnu::always_inline]] inline Player* pickInto(FieldCharts& charts, FieldCharts::Chart chart, int offset, List& role, List& all)
{
    Player* player = charts.pickOne(chart, offset);
    if (player) {
        role.push_back(player);
        all.push_back(player);
    }
    return player;
}

// The snaps of the players who took the field for the first time this game: the picks
// counted everybody else's in the charts already. Their sheets are made here, in the order
// picked (the game's sheets keep the order of first snap), this snap counted on them, and
// their counters handed to the charts for the snaps to come.
// Out of line: after the first few plays there are none, which the caller tests.
[[gnu::noinline]] void creditFirstSnaps(Game& game, FieldCharts& charts)
{
    for (const std::uint32_t slot : charts.unsheeted()) {
        // The sheet's general family is made by its first snap, as countSnap() does, and
        // lives as long as the sheet.
        PlayerStat& sheet = game.getPlayer(*charts.player(slot));
        int* snaps = &(sheet.general ? *sheet.general : sheet.general.emplace()).snaps;
        charts.setSnaps(slot, snaps);
        if (*snaps < INT32_MAX) { // countSnap()'s count
            ++*snaps;
        }
    }
}

} // namespace

// The rolls compare rand(), not randInt(): randInt() passes the same draw through a float,
// which holds every integer below 2^24 exactly, so both give the same number.
// The draws and the fills are inline in getPlayers(), their one caller: the batch's state
// stays in registers across both sides' draws, and the rolls go to the picks without a
// trip through memory.
[[gnu::always_inline]] inline SimGetPlayers::OffenseRolls SimGetPlayers::drawOffense(const Team& team, RandBatch& draws)
{
    // One substitution roll per group and play, in this order (Team::subRoll).
    OffenseRolls rolls{};
    rolls.qb = draws.rand(0, 100) < team.qbSubRate ? 1 : 0;
    rolls.hb = draws.rand(0, 100) < team.hbSubRate ? 1 : 0;
    rolls.wr = draws.rand(0, 100) < team.wrSubRate ? 1 : 0;
    rolls.ol = draws.rand(0, 100) < team.olSubRate ? 1 : 0;
    rolls.te = draws.rand(0, 100) < team.teSubRate ? 1 : 0;
    return rolls;
}

[[gnu::always_inline]] inline SimGetPlayers::DefenseRolls SimGetPlayers::drawDefense(const Team& team, int aggressive, RandBatch& draws)
{
    DefenseRolls rolls{};
    rolls.dl = draws.rand(0, 100) < team.dlSubRate ? 1 : 0;
    rolls.lb = draws.rand(0, 100) < team.lbSubRate ? 1 : 0;
    rolls.cb = draws.rand(0, 100) < team.cbSubRate ? 1 : 0;
    rolls.s = draws.rand(0, 100) < team.sSubRate ? 1 : 0;
    rolls.blitzL = draws.rand(0, 100) < aggressive ? 1 : 0;
    rolls.blitzC = draws.rand(0, 150) < aggressive ? 1 : 0;
    rolls.blitzS = draws.rand(0, 200) < aggressive ? 1 : 0;
    return rolls;
}

void SimGetPlayers::getPlayers(Game& game, PlayType playType)
{
    clear();
    const Team* offenseTeam = game.getTeam(0);
    const Team* defenseTeam = game.getTeam(1);
    // Both sides' rolls from one batch: the offence's five, then the defence's seven, the
    // order they had with each side drawn just before its picks (picking draws nothing).
    OffenseRolls offenseRolls{};
    DefenseRolls defenseRolls{};
    {
        RandBatch draws;
        if (offenseTeam) {
            offenseRolls = drawOffense(*offenseTeam, draws);
        }
        if (defenseTeam) {
            defenseRolls = drawDefense(*defenseTeam, game.aggressive(1), draws);
        }
    }
    if (offenseTeam) {
        fillOffense(game, playType, offenseRolls);
        if (FieldCharts& charts = game.fieldCharts(0); !charts.unsheeted().empty()) {
            creditFirstSnaps(game, charts);
        }
    }
    if (defenseTeam) {
        fillDefense(game, playType, defenseRolls);
        if (FieldCharts& charts = game.fieldCharts(1); !charts.unsheeted().empty()) {
            creditFirstSnaps(game, charts);
        }
    }
}

void SimGetPlayers::getPlayers(Game& game, std::string_view playType)
{
    PlayType type;
    if (playTypeOf(playType, type)) {
        getPlayers(game, type);
    } else {
        clear();
    }
}

void SimGetPlayers::clear()
{
    offense.all.clear();
    offense.passer.clear();
    offense.rusher.clear();
    offense.receiver.clear();
    offense.blocker.clear();
    offense.punter.clear();
    offense.kicker.clear();
    offense.st.clear();
    defense.all.clear();
    defense.dLine.clear();
    defense.lineBacker.clear();
    defense.secondary.clear();
    defense.st.clear();
    kicker = nullptr;
    punter = nullptr;
    returner = nullptr;
    defenseReturner = nullptr;
    tackler = nullptr;
    passer = nullptr;
    rusher = nullptr;
    receiver = nullptr;
}

[[gnu::always_inline]] inline void SimGetPlayers::fillOffense(Game& game, PlayType playType, const OffenseRolls& rolls)
{
    const auto [qbOff, hbOff, wrOff, olOff, teOff] = rolls;
    const OffensivePlaybook& book = game.offensivePlaybook(0);
    FieldCharts& charts = game.fieldCharts(0);
    List& all = offense.all;
    assert(all.empty() && "getPlayers() clears the lists first");
    charts.newPlay();

    switch (playType) {
    case PlayType::ShortPass:
        passer = pickInto(charts, C::QB, qbOff, offense.passer, all);
        pick(charts, {{C::WR, book.wr, wrOff}, {C::TE, book.te, teOff}, {C::HB, book.hb, hbOff}}, offense.receiver, all);
        pick(charts, {{C::OL, book.ol, olOff}}, offense.blocker, all);
        break;
    case PlayType::MediumPass:
        passer = pickInto(charts, C::QB, qbOff, offense.passer, all);
        pick(charts, {{C::WR, book.wr, wrOff}, {C::TE, book.te, teOff}, {C::HB, book.hb, hbOff}}, offense.receiver, all);
        // A back stays in to block.
        pick(charts, {{C::OL, book.ol, olOff}, {C::HB, book.hb, hbOff + 1}}, offense.blocker, all);
        break;
    case PlayType::LongPass:
        passer = pickInto(charts, C::QB, qbOff, offense.passer, all);
        pick(charts, {{C::WR, book.wr, wrOff}, {C::HB, book.hb, hbOff}}, offense.receiver, all);
        // Maximum protection: a back and the tight ends stay in.
        pick(charts, {{C::OL, book.ol, olOff}, {C::HB, book.hb, hbOff + 1}, {C::TE, book.te, teOff}}, offense.blocker, all);
        break;
    case PlayType::Rush:
        pick(charts, {{C::HB, book.hb, hbOff}}, offense.rusher, all);
        pick(charts, {{C::OL, book.ol, olOff}, {C::TE, book.te, teOff}, {C::HB, book.hb, hbOff + 1}}, offense.blocker, all);
        pick(charts, {{C::QB, 1, qbOff}, {C::WR, book.wr, wrOff}}, extra_, all);
        rusher = offense.rusher.empty() ? nullptr : offense.rusher.front();
        break;
    case PlayType::Kick:
        kicker = pickInto(charts, C::K, 0, offense.kicker, all);
        pick(charts, {{C::ST, 4, 0}}, offense.st, all);
        pick(charts, {{C::OL, 5, olOff}}, offense.blocker, all);
        if (Player* holder = charts.pickOne(C::QB, 1)) {
            all.push_back(holder); // the second quarterback holds
        }
        break;
    case PlayType::Punt:
        punter = pickInto(charts, C::P, 0, offense.punter, all);
        pick(charts, {{C::ST, 5, 0}}, offense.st, all);
        pick(charts, {{C::OL, 5, olOff}}, offense.blocker, all);
        break;
    case PlayType::Kickoff:
        kicker = pickInto(charts, C::K, 0, offense.kicker, all);
        pick(charts, {{C::ST, 10, 0}}, offense.st, all);
        break;
    case PlayType::Onside:
        kicker = pickInto(charts, C::K, 0, offense.kicker, all);
        pick(charts, {{C::Hands, 7, 0}}, offense.st, all);
        pick(charts, {{C::ST, 3, 0}}, extra_, all);
        break;
    }
}

[[gnu::always_inline]] inline void SimGetPlayers::fillDefense(Game& game, PlayType playType, const DefenseRolls& rolls)
{
    const auto [dlOff, lbOff, cbOff, sOff, bL, bC, bS] = rolls;
    const DefensivePlaybook& book = game.defensivePlaybook(1);
    FieldCharts& charts = game.fieldCharts(1);
    // Every pick keeps off the defenders already on the field, so that a blitzer whose chart
    // head sits out, or a special-teams player on both the hands and the coverage charts,
    // never takes the field twice in one play.
    List& all = defense.all;
    assert(all.empty() && "getPlayers() clears the lists first");
    charts.newPlay();

    switch (playType) {
    case PlayType::ShortPass:
    case PlayType::MediumPass:
    case PlayType::LongPass:
    case PlayType::Rush:
        // A blitzer comes from the head of his chart; the rest of his group starts one
        // place further down.
        pick(charts, {{C::DL, book.dl, dlOff}, {C::LB, bL, lbOff}, {C::CB, bC, cbOff}, {C::S, bS, sOff}}, defense.dLine, all);
        pick(charts, {{C::LB, book.lb - bL, lbOff + bL}}, defense.lineBacker, all);
        pick(charts, {{C::CB, book.cb - bC, cbOff + bC}, {C::S, book.s - bS, sOff + bS}}, defense.secondary, all);
        break;
    case PlayType::Kick:
        pick(charts, {{C::ST, 11, 0}}, defense.st, all);
        break;
    case PlayType::Punt:
        pick(charts, {{C::PR, 11, 0}}, defense.st, all);
        returner = defense.st.empty() ? nullptr : defense.st.front();
        break;
    case PlayType::Kickoff:
        pick(charts, {{C::KR, 11, 0}}, defense.st, all);
        returner = defense.st.empty() ? nullptr : defense.st.front();
        break;
    case PlayType::Onside:
        pick(charts, {{C::Hands, 7, 0}}, defense.st, all);
        pick(charts, {{C::ST, 4, 0}}, extra_, all);
        break;
    }
}

PlayerList* SimGetPlayers::offenseList(std::string_view name)
{
    if (name == "All") return &offense.all;
    if (name == "Passer") return &offense.passer;
    if (name == "Rusher") return &offense.rusher;
    if (name == "Receiver") return &offense.receiver;
    if (name == "Blocker") return &offense.blocker;
    if (name == "Punter") return &offense.punter;
    if (name == "Kicker") return &offense.kicker;
    if (name == "ST") return &offense.st;
    return nullptr;
}

PlayerList* SimGetPlayers::defenseList(std::string_view name)
{
    if (name == "All") return &defense.all;
    if (name == "DLine") return &defense.dLine;
    if (name == "LineBacker") return &defense.lineBacker;
    if (name == "Secondary") return &defense.secondary;
    if (name == "ST") return &defense.st;
    return nullptr;
}

bool SimGetPlayers::playTypeOf(std::string_view name, PlayType& out)
{
    static constexpr std::pair<std::string_view, PlayType> kNames[] = {
        {"ShortPass", PlayType::ShortPass}, {"MediumPass", PlayType::MediumPass},
        {"LongPass", PlayType::LongPass},   {"Rush", PlayType::Rush},
        {"Kick", PlayType::Kick},           {"Punt", PlayType::Punt},
        {"Kickoff", PlayType::Kickoff},     {"Onside", PlayType::Onside},
    };
    for (const auto& [text, type] : kNames) {
        if (text == name) {
            out = type;
            return true;
        }
    }
    return false;
}

} // namespace gd
