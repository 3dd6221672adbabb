#pragma once
// One player's statistics for one game, one season or a whole career, in ten families
// that exist only once something has been counted in them.
//
// Two ways to count:
//   stat.updateStat("rushing", "yds", 12.0f);                    // by name, as files and
//                                                                // tools address them
//   stat.updateStat(StatFamily::Rushing, StatKey::Yds, 12.0f);  // the game's fast path
// Both do exactly the same; the named form resolves the two names with a switch on their
// length and a few short compares (no allocation) and then takes the fast path. Unknown
// names go to the debug log ("Stat family not found: " / "Stat type not found: ").

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gd {

// The ten families, in the order of their fields in the stats file.
enum class StatFamily : int {
    General = 0,
    Passing,
    Rushing,
    Receiving,
    PuntReturn,
    KickReturn,
    Punting,
    Kicking,
    Defense,
    Blocking,
};

// Every statistic key of every family. One key may belong to several families ("yds",
// "att", "lng", ...); each family accepts only its own and logs the others.
enum class StatKey : int {
    Gp = 0,      // "gp"
    Snap,        // "snap"
    Fum,         // "fum"
    Att,         // "att"
    Cmp,         // "cmp"
    Yds,         // "yds"
    Lng,         // "lng": the longest rule, never an add
    Td,          // "td"
    Int,         // "int": interceptions
    Sack,        // "sack"
    Brkt,        // "brkt"
    Tgts,        // "tgts"
    Rec,         // "rec"
    Drops,       // "drops"
    Yac,         // "yac"
    Punts,       // "punts"
    Tb,          // "tb"
    In20,        // "in20"
    Returns,     // "returns"
    ReturnYds,   // "returnYds"
    Net,         // "net"
    Made1to19,   // "made1to19"
    Made20to29,  // "made20to29"
    Made30to39,  // "made30to39"
    Made40to49,  // "made40to49"
    Made50Plus,  // "made50Plus"
    Miss1to19,   // "miss1to19"
    Miss20to29,  // "miss20to29"
    Miss30to39,  // "miss30to39"
    Miss40to49,  // "miss40to49"
    Miss50Plus,  // "miss50Plus"
    MadeXP,      // "madeXP"
    MissXP,      // "missXP"
    Tackle,      // "tackle"
    Tfl,         // "tfl"
    Ff,          // "ff"
    Fr,          // "fr"
    Safety,      // "safety"
    Pancake,     // "pancake"
    SackAllowed, // "sackAllowed"
};

// The family of an exact, case-sensitive family name ("puntReturn"), or nothing.
std::optional<StatFamily> statFamilyOf(std::string_view name);
// The family's name as updateStat takes it ("puntReturn").
std::string_view statFamilyName(StatFamily family);
// The key of an exact, case-sensitive statistic key ("made40to49"), or nothing.
std::optional<StatKey> statKeyOf(std::string_view name);
// The key's text as updateStat takes it ("made40to49").
std::string_view statKeyName(StatKey key);

// The counting rules the families share, inline because the game counts on every play.
namespace stat_count {

inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// `val` truncated toward zero; NaN counts as 0 and values beyond 32 bits as the nearest end.
inline std::int32_t truncated(float val)
{
    if (std::isnan(val)) {
        return 0;
    }
    if (val >= 2147483648.0f) {
        return kMax;
    }
    if (val < -2147483648.0f) {
        return kMin;
    }
    return static_cast<std::int32_t>(val);
}

// Adds without overflowing: a career read from a doctored file stops at the 32-bit ends.
inline void add(std::int32_t& to, std::int32_t v)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(to, v, &sum)) {
        sum = v > 0 ? kMax : kMin;
    }
    to = sum;
}

// The longest rule: compared as floats, kept as the truncated value.
inline void longest(std::int32_t& lng, float val)
{
    if (val > static_cast<float>(lng)) {
        lng = truncated(val);
    }
}

// Logs a key the family has not ("Stat type not found: ").
void keyNotFound(StatKey key);

// The family, made with every value 0 when it is absent: a credit or a total makes it.
template <class F>
F& present(std::optional<F>& family)
{
    return family ? *family : family.emplace();
}

// Counts `val` under `key` into the family's value `member`; nullptr is a key the family
// has not. Inline with the family's `counted`: where the game names the key, the look-up
// and the "lng" test fold away and a credit is one saturating add.
template <class F>
void count(F& family, std::int32_t F::*member, StatKey key, float val)
{
    if (!member) {
        keyNotFound(key);
    } else if (key == StatKey::Lng) {
        longest(family.*member, val);
    } else {
        add(family.*member, truncated(val));
    }
}

} // namespace stat_count

// Every family below has the same four operations:
//   updateStat(stat, val): adds val truncated toward zero to the value the key names
//     ("lng" keeps the longest instead); a key the family has not is logged, no change;
//   total(list): adds every record of the list into this one, "lng" keeping the maximum;
//   load(text) / output(): the family's stats-file field, its values joined by ".".
// Values are 32-bit and saturate instead of overflowing on absurd file values.

// Games, snaps and fumbles. `gp` is added by the game once per game with a snap.
class GeneralStat {
public:
    std::int32_t gp = 0;    // games played
    std::int32_t snaps = 0; // plays on the field ("snap")
    std::int32_t fum = 0;   // fumbles

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t GeneralStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Gp:
            return &GeneralStat::gp;
        case StatKey::Snap:
            return &GeneralStat::snaps;
        case StatKey::Fum:
            return &GeneralStat::fum;
        default:
            return nullptr;
        }
    }
    void total(std::span<const GeneralStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

class PassingStat {
public:
    std::int32_t att = 0;
    std::int32_t cmp = 0;
    std::int32_t yds = 0;
    std::int32_t lng = 0;
    std::int32_t td = 0;
    std::int32_t interception = 0; // thrown ("int")
    std::int32_t sack = 0;         // times sacked

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t PassingStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Att:
            return &PassingStat::att;
        case StatKey::Cmp:
            return &PassingStat::cmp;
        case StatKey::Yds:
            return &PassingStat::yds;
        case StatKey::Lng:
            return &PassingStat::lng;
        case StatKey::Td:
            return &PassingStat::td;
        case StatKey::Int:
            return &PassingStat::interception;
        case StatKey::Sack:
            return &PassingStat::sack;
        default:
            return nullptr;
        }
    }
    void total(std::span<const PassingStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

class RushingStat {
public:
    std::int32_t att = 0;
    std::int32_t yds = 0;
    std::int32_t brkt = 0; // broken tackles
    std::int32_t lng = 0;
    std::int32_t td = 0;

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t RushingStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Att:
            return &RushingStat::att;
        case StatKey::Yds:
            return &RushingStat::yds;
        case StatKey::Brkt:
            return &RushingStat::brkt;
        case StatKey::Lng:
            return &RushingStat::lng;
        case StatKey::Td:
            return &RushingStat::td;
        default:
            return nullptr;
        }
    }
    void total(std::span<const RushingStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

class ReceivingStat {
public:
    std::int32_t tgts = 0; // targets
    std::int32_t rec = 0;  // receptions
    std::int32_t drops = 0;
    std::int32_t yds = 0;
    std::int32_t yac = 0;  // yards after the catch
    std::int32_t lng = 0;
    std::int32_t brkt = 0;
    std::int32_t td = 0;

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t ReceivingStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Tgts:
            return &ReceivingStat::tgts;
        case StatKey::Rec:
            return &ReceivingStat::rec;
        case StatKey::Drops:
            return &ReceivingStat::drops;
        case StatKey::Yds:
            return &ReceivingStat::yds;
        case StatKey::Yac:
            return &ReceivingStat::yac;
        case StatKey::Lng:
            return &ReceivingStat::lng;
        case StatKey::Brkt:
            return &ReceivingStat::brkt;
        case StatKey::Td:
            return &ReceivingStat::td;
        default:
            return nullptr;
        }
    }
    void total(std::span<const ReceivingStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

// Punt returns and kick returns alike.
class ReturnStat {
public:
    std::int32_t att = 0;
    std::int32_t yds = 0;
    std::int32_t lng = 0;
    std::int32_t brkt = 0;
    std::int32_t td = 0;

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t ReturnStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Att:
            return &ReturnStat::att;
        case StatKey::Yds:
            return &ReturnStat::yds;
        case StatKey::Lng:
            return &ReturnStat::lng;
        case StatKey::Brkt:
            return &ReturnStat::brkt;
        case StatKey::Td:
            return &ReturnStat::td;
        default:
            return nullptr;
        }
    }
    void total(std::span<const ReturnStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

class PuntStat {
public:
    std::int32_t punts = 0;
    std::int32_t yds = 0;
    std::int32_t lng = 0;
    std::int32_t tb = 0;        // touchbacks
    std::int32_t in20 = 0;      // downed inside the 20
    std::int32_t returns = 0;   // punts returned
    std::int32_t returnYds = 0; // return yards allowed
    std::int32_t netYds = 0;    // net yards ("net")

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t PuntStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Punts:
            return &PuntStat::punts;
        case StatKey::Yds:
            return &PuntStat::yds;
        case StatKey::Lng:
            return &PuntStat::lng;
        case StatKey::Tb:
            return &PuntStat::tb;
        case StatKey::In20:
            return &PuntStat::in20;
        case StatKey::Returns:
            return &PuntStat::returns;
        case StatKey::ReturnYds:
            return &PuntStat::returnYds;
        case StatKey::Net:
            return &PuntStat::netYds;
        default:
            return nullptr;
        }
    }
    void total(std::span<const PuntStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

// Place kicking. `madeFG`/`missFG` are the sums of the five distance bands and `pts` the
// points kicked (3 per made field goal call, 1 per made extra point call, whatever its
// value); no key sets them directly.
class KickStat {
public:
    std::int32_t madeFG = 0;
    std::int32_t missFG = 0;
    std::int32_t made1to19 = 0;
    std::int32_t miss1to19 = 0;
    std::int32_t made20to29 = 0;
    std::int32_t miss20to29 = 0;
    std::int32_t made30to39 = 0;
    std::int32_t miss30to39 = 0;
    std::int32_t made40to49 = 0;
    std::int32_t miss40to49 = 0;
    std::int32_t made50Plus = 0;
    std::int32_t miss50Plus = 0;
    std::int32_t madeXP = 0;
    std::int32_t missXP = 0;
    std::int32_t lng = 0;
    std::int32_t pts = 0;

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val);
    void total(std::span<const KickStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

// Defense. Read the values freely but write them only through the operations, so that
// the file and the totals stay in step. `sack` is a float (added untruncated); the game
// credits whole sacks, so it holds whole numbers.
class DefenseStat {
public:
    std::int32_t tackle = 0;
    std::int32_t tfl = 0; // tackles for loss
    float sack = 0.0f;
    std::int32_t ff = 0; // forced fumbles
    std::int32_t fr = 0; // fumble recoveries
    std::int32_t interception = 0; // ("int")
    std::int32_t safety = 0;
    std::int32_t yds = 0; // return yards
    std::int32_t lng = 0;
    std::int32_t td = 0;

    void updateStat(std::string_view stat, float val);
    // Inline, so that a credit whose key the game names is one add.
    void updateStat(StatKey stat, float val)
    {
        switch (stat) {
        case StatKey::Tackle:
            stat_count::add(tackle, stat_count::truncated(val));
            return;
        case StatKey::Tfl:
            stat_count::add(tfl, stat_count::truncated(val));
            return;
        case StatKey::Ff:
            stat_count::add(ff, stat_count::truncated(val));
            return;
        case StatKey::Fr:
            stat_count::add(fr, stat_count::truncated(val));
            return;
        case StatKey::Safety:
            stat_count::add(safety, stat_count::truncated(val));
            return;
        case StatKey::Yds:
            stat_count::add(yds, stat_count::truncated(val));
            return;
        case StatKey::Td:
            stat_count::add(td, stat_count::truncated(val));
            return;
        case StatKey::Int:
            stat_count::add(interception, stat_count::truncated(val));
            return;
        case StatKey::Sack:
            sack += val;
            return;
        case StatKey::Lng:
            stat_count::longest(lng, val);
            return;
        default:
            stat_count::keyNotFound(stat);
        }
    }
    void total(std::span<const DefenseStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

class BlockingStat {
public:
    std::int32_t pancakes = 0;     // ("pancake")
    std::int32_t sacksAllowed = 0; // ("sackAllowed")

    void updateStat(std::string_view stat, float val);
    void updateStat(StatKey stat, float val) { stat_count::count(*this, counted(stat), stat, val); }
    // The value a key counts into; nullptr for a key the family has not.
    static constexpr std::int32_t BlockingStat::*counted(StatKey key)
    {
        switch (key) {
        case StatKey::Pancake:
            return &BlockingStat::pancakes;
        case StatKey::SackAllowed:
            return &BlockingStat::sacksAllowed;
        default:
            return nullptr;
        }
    }
    void total(std::span<const BlockingStat* const> stats);
    bool load(std::string_view text);
    std::string output() const;
};

// One player's statistics in one scope. A family is empty (no value) until something is
// counted in it or a file line supplies it: test it before reading (`if (s.rushing)`).
// A plain value: copying a line copies its families.
class PlayerStat {
public:
    std::string playerID; // uid of the player
    std::string type;     // "Game", "Season" or "Career"; "" until a manager or a file sets it
    std::optional<GeneralStat> general;
    std::optional<PassingStat> passing;
    std::optional<RushingStat> rushing;
    std::optional<ReceivingStat> receiving;
    std::optional<ReturnStat> puntReturn;
    std::optional<ReturnStat> kickReturn;
    std::optional<PuntStat> punting;
    std::optional<KickStat> kicking;
    std::optional<DefenseStat> defense;
    std::optional<BlockingStat> blocking;

    // Counts `val` under family `statType` ("rushing") and key `stat` ("yds"). The family
    // is created first, so an unknown key leaves it in place (all zero if it was new).
    void updateStat(std::string_view statType, std::string_view stat, float val);
    // The same without any text: what the game simulation calls for every play. Inline:
    // the game names the family at every credit, so there the switch folds into one direct
    // call of the family's count (out of line it was a jump table that mispredicted on
    // about every third credit).
    void updateStat(StatFamily statType, StatKey stat, float val)
    {
        switch (statType) {
        case StatFamily::General:
            return stat_count::present(general).updateStat(stat, val);
        case StatFamily::Passing:
            return stat_count::present(passing).updateStat(stat, val);
        case StatFamily::Rushing:
            return stat_count::present(rushing).updateStat(stat, val);
        case StatFamily::Receiving:
            return stat_count::present(receiving).updateStat(stat, val);
        case StatFamily::PuntReturn:
            return stat_count::present(puntReturn).updateStat(stat, val);
        case StatFamily::KickReturn:
            return stat_count::present(kickReturn).updateStat(stat, val);
        case StatFamily::Punting:
            return stat_count::present(punting).updateStat(stat, val);
        case StatFamily::Kicking:
            return stat_count::present(kicking).updateStat(stat, val);
        case StatFamily::Defense:
            return stat_count::present(defense).updateStat(stat, val);
        case StatFamily::Blocking:
            return stat_count::present(blocking).updateStat(stat, val);
        }
        unknownFamily(statType);
    }
    // updateStat(StatFamily::General, StatKey::Snap, 1.0f), for everybody on the field of
    // every play.
    void countSnap()
    {
        GeneralStat& counts = general ? *general : general.emplace();
        if (counts.snaps < INT32_MAX) {
            ++counts.snaps;
        }
    }

    // Adds every line of `stats` into this one, family by family; null entries are
    // skipped and a family no entry has stays as it is (absent stays absent).
    void total(std::span<const PlayerStat* const> stats);
    // Makes this line what totalling it into a new, empty line gives, so that a manager can
    // keep a game's line itself as a player's first entry of a scope instead of a copy.
    void asTotalOfItself();

    // Reads a stats-file line: false (nothing changed) unless it has exactly 12 comma
    // fields. A family field that does not parse, or holds a value no game reaches, leaves
    // that family absent; a scope letter other than G, S or C leaves `type` as it was.
    bool load(std::string_view line);
    // The stats-file line: uid, scope letter, then the ten families ("" when absent).
    std::string output() const;

private:
    // Logs a family value outside the enumeration.
    static void unknownFamily(StatFamily statType);
};

} // namespace gd
