/*
 * Maps statistic names to enum values and back, and gives the statistics families their totals,
 * range-checked loading and text output. The integer families are driven by one constexpr layout
 * table each, which the shared templates read for file order, pattern and key lookup; the defense
 * family is written out by hand because its sack value is a float. PlayerStat resolves a pair of
 * names, creates the family when it is first counted into, and reads or writes a line of twelve
 * comma fields whose family fields are split by dots. Static asserts stop the build when name
 * tables, length buckets and layouts disagree.
 */
#include "league/PlayerStat.h"

#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/StringParser.h"
#include "core/Trim.h"
#include "platform/Log.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

// [SECTION] names of families and keys
// [SECTION] value helpers
// [SECTION] the integer families (tables of their values)
// [SECTION] the defense family
// [SECTION] PlayerStat

namespace gd {

// ---------------------------------------------------------------------------------------
// [SECTION] names of families and keys
// ---------------------------------------------------------------------------------------

namespace {

struct FamilyName {
    std::string_view name;
    StatFamily family;
};

// In StatFamily order, so that statFamilyName can index it.
constexpr std::array<FamilyName, 10> kFamilies = {{
    {"general", StatFamily::General},
    {"passing", StatFamily::Passing},
    {"rushing", StatFamily::Rushing},
    {"receiving", StatFamily::Receiving},
    {"puntReturn", StatFamily::PuntReturn},
    {"kickReturn", StatFamily::KickReturn},
    {"punting", StatFamily::Punting},
    {"kicking", StatFamily::Kicking},
    {"defense", StatFamily::Defense},
    {"blocking", StatFamily::Blocking},
}};

struct KeyName {
    std::string_view name;
    StatKey key;
};

// In StatKey order, so that statKeyName can index it.
constexpr std::array<KeyName, 40> kKeys = {{
    {"gp", StatKey::Gp},
    {"snap", StatKey::Snap},
    {"fum", StatKey::Fum},
    {"att", StatKey::Att},
    {"cmp", StatKey::Cmp},
    {"yds", StatKey::Yds},
    {"lng", StatKey::Lng},
    {"td", StatKey::Td},
    {"int", StatKey::Int},
    {"sack", StatKey::Sack},
    {"brkt", StatKey::Brkt},
    {"tgts", StatKey::Tgts},
    {"rec", StatKey::Rec},
    {"drops", StatKey::Drops},
    {"yac", StatKey::Yac},
    {"punts", StatKey::Punts},
    {"tb", StatKey::Tb},
    {"in20", StatKey::In20},
    {"returns", StatKey::Returns},
    {"returnYds", StatKey::ReturnYds},
    {"net", StatKey::Net},
    {"made1to19", StatKey::Made1to19},
    {"made20to29", StatKey::Made20to29},
    {"made30to39", StatKey::Made30to39},
    {"made40to49", StatKey::Made40to49},
    {"made50Plus", StatKey::Made50Plus},
    {"miss1to19", StatKey::Miss1to19},
    {"miss20to29", StatKey::Miss20to29},
    {"miss30to39", StatKey::Miss30to39},
    {"miss40to49", StatKey::Miss40to49},
    {"miss50Plus", StatKey::Miss50Plus},
    {"madeXP", StatKey::MadeXP},
    {"missXP", StatKey::MissXP},
    {"tackle", StatKey::Tackle},
    {"tfl", StatKey::Tfl},
    {"ff", StatKey::Ff},
    {"fr", StatKey::Fr},
    {"safety", StatKey::Safety},
    {"pancake", StatKey::Pancake},
    {"sackAllowed", StatKey::SackAllowed},
}};

// The name functions index the tables with the enum value itself, so entry k has to hold value k.
// An array left one entry short ends in a zeroed entry with enum value 0, which fails at that
// position. The loops see only the entries a table has, so the array lengths have to grow together
// with the enums.
constexpr bool tablesInEnumOrder()
{
    for (std::size_t k = 0; k < kFamilies.size(); ++k) {
        if (static_cast<std::size_t>(kFamilies[k].family) != k) {
            return false;
        }
    }
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        if (static_cast<std::size_t>(kKeys[k].key) != k) {
            return false;
        }
    }
    return true;
}
static_assert(tablesInEnumOrder(), "name tables must follow the enum order");

// The names of one length, so a lookup compares only names that can match.
template <std::size_t N>
struct Bucket {
    // Names within a bucket are distinct, so their order decides only how many compares a lookup
    // makes, never its result.
    std::array<KeyName, N> entries;
};

// Unlike kKeys, the buckets need not follow the enum: findIn matches on the text and returns the
// key stored beside it. A new key needs a row in kKeys and one in the bucket of its length.
constexpr Bucket<5> kKeys2{{{{"gp", StatKey::Gp}, {"td", StatKey::Td}, {"tb", StatKey::Tb},
                             {"ff", StatKey::Ff}, {"fr", StatKey::Fr}}}};
constexpr Bucket<10> kKeys3{{{{"yds", StatKey::Yds}, {"att", StatKey::Att}, {"lng", StatKey::Lng},
                              {"cmp", StatKey::Cmp}, {"int", StatKey::Int}, {"rec", StatKey::Rec},
                              {"fum", StatKey::Fum}, {"yac", StatKey::Yac}, {"net", StatKey::Net},
                              {"tfl", StatKey::Tfl}}}};
constexpr Bucket<5> kKeys4{{{{"snap", StatKey::Snap}, {"sack", StatKey::Sack}, {"brkt", StatKey::Brkt},
                             {"tgts", StatKey::Tgts}, {"in20", StatKey::In20}}}};
constexpr Bucket<2> kKeys5{{{{"drops", StatKey::Drops}, {"punts", StatKey::Punts}}}};
constexpr Bucket<4> kKeys6{{{{"tackle", StatKey::Tackle}, {"madeXP", StatKey::MadeXP},
                             {"missXP", StatKey::MissXP}, {"safety", StatKey::Safety}}}};
constexpr Bucket<2> kKeys7{{{{"pancake", StatKey::Pancake}, {"returns", StatKey::Returns}}}};
constexpr Bucket<3> kKeys9{{{{"made1to19", StatKey::Made1to19}, {"miss1to19", StatKey::Miss1to19},
                             {"returnYds", StatKey::ReturnYds}}}};
constexpr Bucket<8> kKeys10{{{{"made20to29", StatKey::Made20to29}, {"made30to39", StatKey::Made30to39},
                              {"made40to49", StatKey::Made40to49}, {"made50Plus", StatKey::Made50Plus},
                              {"miss20to29", StatKey::Miss20to29}, {"miss30to39", StatKey::Miss30to39},
                              {"miss40to49", StatKey::Miss40to49}, {"miss50Plus", StatKey::Miss50Plus}}}};
constexpr Bucket<1> kKeys11{{{{"sackAllowed", StatKey::SackAllowed}}}};

// Linear search from the front; a name of the right length that is in no row gives nullopt, which
// the callers turn into a log line.
template <std::size_t N>
std::optional<StatKey> findIn(const Bucket<N>& bucket, std::string_view name)
{
    for (const KeyName& entry : bucket.entries) {
        if (entry.name == name) {
            return entry.key;
        }
    }
    return std::nullopt;
}

// Every key sits in exactly one bucket of its own length.
constexpr bool bucketsCoverEveryKey()
{
    std::size_t total = 0;
    auto count = [&total](const auto& bucket, std::size_t length) {
        for (const KeyName& entry : bucket.entries) {
            // Checks both halves of a row: the text has the bucket's length, and it is the very
            // text kKeys holds for that key. A row pairing "td" with StatKey::Tb would fail here,
            // since kKeys names that key "tb".
            if (entry.name.size() != length || kKeys[static_cast<std::size_t>(entry.key)].name != entry.name) {
                return false;
            }
            ++total;
        }
        return true;
    };
    // The operands of && run from left to right, so total is complete when it is compared last.
    // The buckets hold 5 + 10 + 5 + 2 + 4 + 2 + 3 + 8 + 1 = 40 rows; a key added to kKeys but to
    // no bucket makes the sums differ.
    return count(kKeys2, 2) && count(kKeys3, 3) && count(kKeys4, 4) && count(kKeys5, 5) &&
           count(kKeys6, 6) && count(kKeys7, 7) && count(kKeys9, 9) && count(kKeys10, 10) &&
           count(kKeys11, 11) && total == kKeys.size();
}
static_assert(bucketsCoverEveryKey(), "every key belongs to the bucket of its length");

void familyNotFound(std::string_view statType)
{
    pf::log("Stat family not found: " + std::string(statType));
}

void typeNotFound(std::string_view stat)
{
    pf::log("Stat type not found: " + std::string(stat));
}

// A key outside the enum has an empty name, so its log line ends after the colon.
void typeNotFound(StatKey stat)
{
    typeNotFound(statKeyName(stat));
}

} // namespace

std::optional<StatFamily> statFamilyOf(std::string_view name)
{
    // Seven of the names share a length: tell them apart by their first letters.
    switch (name.size()) {
    case 7:
        // Reading name[0] is valid because this case has already fixed the length at 7; an empty
        // name goes to the default branch. The letter only narrows the choice, and the full
        // compare still decides.
        switch (name[0]) {
        case 'g':
            return name == "general" ? std::optional(StatFamily::General) : std::nullopt;
        case 'r':
            return name == "rushing" ? std::optional(StatFamily::Rushing) : std::nullopt;
        case 'k':
            return name == "kicking" ? std::optional(StatFamily::Kicking) : std::nullopt;
        case 'd':
            return name == "defense" ? std::optional(StatFamily::Defense) : std::nullopt;
        // Two names of this length begin with p, so this branch needs a second compare before it
        // can give up.
        case 'p':
            if (name == "passing") {
                return StatFamily::Passing;
            }
            return name == "punting" ? std::optional(StatFamily::Punting) : std::nullopt;
        default:
            return std::nullopt;
        }
    case 8:
        return name == "blocking" ? std::optional(StatFamily::Blocking) : std::nullopt;
    case 9:
        return name == "receiving" ? std::optional(StatFamily::Receiving) : std::nullopt;
    case 10:
        if (name == "puntReturn") {
            return StatFamily::PuntReturn;
        }
        return name == "kickReturn" ? std::optional(StatFamily::KickReturn) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string_view statFamilyName(StatFamily family)
{
    // The cast to an unsigned type turns a negative value into a huge index, so the one upper
    // bound covers both ends. The returned view points at a string literal and stays valid for the
    // whole run.
    const auto index = static_cast<std::size_t>(family);
    return index < kFamilies.size() ? kFamilies[index].name : std::string_view();
}

std::optional<StatKey> statKeyOf(std::string_view name)
{
    // The length selects the bucket, so "yds" is compared with at most ten names instead of forty.
    // No key has 1 or 8 characters, and such names are rejected without any compare.
    switch (name.size()) {
    case 2:
        return findIn(kKeys2, name);
    case 3:
        return findIn(kKeys3, name);
    case 4:
        return findIn(kKeys4, name);
    case 5:
        return findIn(kKeys5, name);
    case 6:
        return findIn(kKeys6, name);
    case 7:
        return findIn(kKeys7, name);
    case 9:
        return findIn(kKeys9, name);
    case 10:
        return findIn(kKeys10, name);
    case 11:
        return findIn(kKeys11, name);
    default:
        return std::nullopt;
    }
}

std::string_view statKeyName(StatKey key)
{
    const auto index = static_cast<std::size_t>(key);
    return index < kKeys.size() ? kKeys[index].name : std::string_view();
}

// ---------------------------------------------------------------------------------------
// [SECTION] value helpers
// ---------------------------------------------------------------------------------------

namespace {

using stat_count::add;
using stat_count::kMax;
using stat_count::kMin;
using stat_count::longest;
using stat_count::present;
using stat_count::truncated;

// One buffer of parsed values per thread: a save holds thousands of stats lines.
std::vector<StringParser::Val>& scratch()
{
    // The buffer keeps its capacity between lines, which saves an allocation per family. Its
    // contents belong to the latest load on the thread, so a caller copies the values out before
    // anything else parses.
    thread_local std::vector<StringParser::Val> values;
    return values;
}

// The text of a sack total. Whole numbers are their integer text ("3"); a fraction, which
// the game never produces, is written without a decimal point ("1.5" as "15e-1") because
// "." already separates the family's values, so that it still reads back exactly.
std::string sackText(float value)
{
    std::string text = formatShortest(value);
    const std::size_t point = text.find('.');
    // Without a decimal point the text cannot be mistaken for two values and goes out unchanged.
    if (point == std::string::npos) {
        return text;
    }
    // An exponent already in the text is taken off first, because the digit count below must see
    // the mantissa alone.
    const std::size_t e = text.find_first_of("eE");
    std::int32_t exponent = 0;
    if (e != std::string::npos) {
        parseInt(std::string_view(text).substr(e + 1), exponent);
        text.resize(e);
    }
    // Dropping the point multiplies the number by ten for each digit behind it, and the exponent
    // makes up for that. For "0.25" two digits follow the point, so the exponent becomes -2 and
    // the digits "025".
    exponent -= static_cast<std::int32_t>(text.size() - point - 1);
    text.erase(point, 1);
    const std::size_t firstDigit = text[0] == '-' ? 1 : 0;
    // Strips the zeros left in front, after a minus sign if there is one, and keeps at least one
    // digit. "025" becomes "25", so 0.25 is written "25e-2" and -0.25 is written "-25e-2".
    while (text.size() > firstDigit + 1 && text[firstDigit] == '0') {
        text.erase(firstDigit, 1);
    }
    return text + "e" + formatInt(exponent);
}

// ---------------------------------------------------------------------------------------
// [SECTION] the integer families (tables of their values)
// ---------------------------------------------------------------------------------------

// One value of a family whose values are all 32-bit integers, and the key that counts
// into it (none for the sums and points of the kicking family, which other keys move).
template <class F>
struct Value {
    std::int32_t F::*member;
    std::optional<StatKey> key;
};

// Inverts a layout at compile time. The array starts with null member pointers, and values without
// a key are passed over, so a null entry means the family does not count that key.
template <class F, std::size_t N>
constexpr std::array<std::int32_t F::*, kKeys.size()> valuesByKey(const std::array<Value<F>, N>& values)
{
    std::array<std::int32_t F::*, kKeys.size()> byKey{};
    for (const Value<F>& value : values) {
        if (value.key) {
            byKey[static_cast<std::size_t>(*value.key)] = value.member;
        }
    }
    return byKey;
}

// An integer family: its values in file order and its file pattern. "lng" is the value
// that keeps the longest, in the totals as in the counting.
template <class F, std::size_t N>
struct Layout {
    // Row order is the order of the numbers in the file field: moving a row changes what existing
    // saves mean. It must stay declared before byKey, which is initialised from it.
    std::array<Value<F>, N> values;
    // Holds one %i for each row of values. loadValues parses with it and then compares the number
    // of parsed values with N.
    std::string_view pattern;
    // Indexed by StatKey; null for the keys the family has not. The game counts through
    // it on every play, so a key costs one look-up.
    std::array<std::int32_t F::*, kKeys.size()> byKey = valuesByKey(values);
};

// A field of "16.850.2" reads as gp 16, snaps 850 and fum 2.
constexpr Layout<GeneralStat, 3> kGeneral{
    {{{&GeneralStat::gp, StatKey::Gp}, {&GeneralStat::snaps, StatKey::Snap}, {&GeneralStat::fum, StatKey::Fum}}},
    "%i.%i.%i"};
constexpr Layout<PassingStat, 7> kPassing{
    {{{&PassingStat::att, StatKey::Att},
      {&PassingStat::cmp, StatKey::Cmp},
      {&PassingStat::yds, StatKey::Yds},
      {&PassingStat::lng, StatKey::Lng},
      {&PassingStat::td, StatKey::Td},
      {&PassingStat::interception, StatKey::Int},
      {&PassingStat::sack, StatKey::Sack}}},
    "%i.%i.%i.%i.%i.%i.%i"};
// Broken tackles come before the longest run here, while kReturn has the same five keys with the
// longest first. The two field texts look alike but are not interchangeable.
constexpr Layout<RushingStat, 5> kRushing{
    {{{&RushingStat::att, StatKey::Att},
      {&RushingStat::yds, StatKey::Yds},
      {&RushingStat::brkt, StatKey::Brkt},
      {&RushingStat::lng, StatKey::Lng},
      {&RushingStat::td, StatKey::Td}}},
    "%i.%i.%i.%i.%i"};
constexpr Layout<ReceivingStat, 8> kReceiving{
    {{{&ReceivingStat::tgts, StatKey::Tgts},
      {&ReceivingStat::rec, StatKey::Rec},
      {&ReceivingStat::drops, StatKey::Drops},
      {&ReceivingStat::yds, StatKey::Yds},
      {&ReceivingStat::yac, StatKey::Yac},
      {&ReceivingStat::lng, StatKey::Lng},
      {&ReceivingStat::brkt, StatKey::Brkt},
      {&ReceivingStat::td, StatKey::Td}}},
    "%i.%i.%i.%i.%i.%i.%i.%i"};
// Serves both puntReturn and kickReturn, which are two members of the same type.
constexpr Layout<ReturnStat, 5> kReturn{
    {{{&ReturnStat::att, StatKey::Att},
      {&ReturnStat::yds, StatKey::Yds},
      {&ReturnStat::lng, StatKey::Lng},
      {&ReturnStat::brkt, StatKey::Brkt},
      {&ReturnStat::td, StatKey::Td}}},
    "%i.%i.%i.%i.%i"};
constexpr Layout<PuntStat, 8> kPunt{
    {{{&PuntStat::punts, StatKey::Punts},
      {&PuntStat::yds, StatKey::Yds},
      {&PuntStat::lng, StatKey::Lng},
      {&PuntStat::tb, StatKey::Tb},
      {&PuntStat::in20, StatKey::In20},
      {&PuntStat::returns, StatKey::Returns},
      {&PuntStat::returnYds, StatKey::ReturnYds},
      {&PuntStat::netYds, StatKey::Net}}},
    "%i.%i.%i.%i.%i.%i.%i.%i"};
// The file puts made and missed side by side for each distance, whereas StatKey lists all made
// bands and then all missed ones, so neither order can be derived from the other. The three values
// that open and close the table without a key are still totalled, loaded and written like the
// rest.
constexpr Layout<KickStat, 16> kKick{
    {{{&KickStat::madeFG, std::nullopt},
      {&KickStat::missFG, std::nullopt},
      {&KickStat::made1to19, StatKey::Made1to19},
      {&KickStat::miss1to19, StatKey::Miss1to19},
      {&KickStat::made20to29, StatKey::Made20to29},
      {&KickStat::miss20to29, StatKey::Miss20to29},
      {&KickStat::made30to39, StatKey::Made30to39},
      {&KickStat::miss30to39, StatKey::Miss30to39},
      {&KickStat::made40to49, StatKey::Made40to49},
      {&KickStat::miss40to49, StatKey::Miss40to49},
      {&KickStat::made50Plus, StatKey::Made50Plus},
      {&KickStat::miss50Plus, StatKey::Miss50Plus},
      {&KickStat::madeXP, StatKey::MadeXP},
      {&KickStat::missXP, StatKey::MissXP},
      {&KickStat::lng, StatKey::Lng},
      {&KickStat::pts, std::nullopt}}},
    "%i.%i.%i.%i.%i.%i.%i.%i.%i.%i.%i.%i.%i.%i.%i.%i"};
constexpr Layout<BlockingStat, 2> kBlocking{
    {{{&BlockingStat::pancakes, StatKey::Pancake}, {&BlockingStat::sacksAllowed, StatKey::SackAllowed}}},
    "%i.%i"};

// Counts val under the key into the family's value; a key it has not is logged.
template <class F, std::size_t N>
void countValue(F& stat, StatKey key, float val, const Layout<F, N>& layout)
{
    // A key outside the table, negative ones included after the cast, becomes a null member, which
    // stat_count::count logs without changing the family.
    const auto index = static_cast<std::size_t>(key);
    stat_count::count(stat, index < layout.byKey.size() ? layout.byKey[index] : nullptr, key, val);
}

// Adds to what the target already holds instead of starting from zero. With lines of 90 yards,
// longest 42, and 60 yards, longest 17, an empty target ends at 150 yards and longest 42.
template <class F, std::size_t N>
void totalValues(F& into, std::span<const F* const> stats, const Layout<F, N>& layout)
{
    for (const F* stat : stats) {
        if (!stat) {
            continue;
        }
        // Every game books each sheet into three scopes: unrolled, the member pointers and
        // the "lng" test of the constant layout fold away, and each value is one add.
#pragma GCC unroll 16
        for (const Value<F>& value : layout.values) {
            std::int32_t& to = into.*value.member;
            // A value without a key never equals Lng, so madeFG, missFG and pts take the adding
            // branch; they are summed as stored, not worked out again from the bands.
            if (value.key == StatKey::Lng) {
                if (stat->*value.member > to) {
                    to = stat->*value.member;
                }
            } else {
                add(to, stat->*value.member);
            }
        }
    }
}

template <class F, std::size_t N>
std::string outputValues(const F& stat, const Layout<F, N>& layout)
{
    std::string text;
    for (const Value<F>& value : layout.values) {
        // An empty text marks the first value, because even a zero writes a digit; the dots
        // therefore fall only between values.
        if (!text.empty()) {
            text += '.';
        }
        text += formatInt(stat.*value.member);
    }
    return text;
}

// All or nothing: the count and every range are checked before the first member is written, so a
// false return leaves the family as it was.
template <class F, std::size_t N>
bool loadValues(F& stat, std::string_view text, const Layout<F, N>& layout)
{
    std::vector<StringParser::Val>& values = scratch();
    if (!StringParser::readLine(text, '.', layout.pattern, values) || values.size() != N) {
        return false;
    }
    // A separate pass from the one that stores. Merged into one loop, a bad fifth value would
    // leave four new ones behind.
    for (std::size_t k = 0; k < N; ++k) {
        if (!saveRange::statistic.has(values[k].i)) {
            return false;
        }
    }
    for (std::size_t k = 0; k < N; ++k) {
        stat.*(layout.values[k].member) = values[k].i;
    }
    return true;
}

// The by-name form of a family's updateStat: resolve the key, then the fast path.
template <class F>
void updateByName(F& family, std::string_view stat, float val)
{
    // The resolved key selects the StatKey overload, so both forms end in the same counting code.
    // An unknown name is logged with its own text, and nothing is counted.
    if (const auto key = statKeyOf(stat)) {
        family.updateStat(*key, val);
    } else {
        typeNotFound(stat);
    }
}

} // namespace


// The families' inline `counted` and their file layouts name the same value for every key.
template <class F, std::size_t N>
constexpr bool countsAsLaidOut(const Layout<F, N>& layout)
{
    // updateStat counts through the header's switch, while totals and files go through the layout.
    // If the two differed for one key, a credit would land in one value and be saved under
    // another's position, so all forty keys are compared, the null ones too.
    for (std::size_t key = 0; key < layout.byKey.size(); ++key) {
        if (layout.byKey[key] != F::counted(static_cast<StatKey>(key))) {
            return false;
        }
    }
    return true;
}
// KickStat and DefenseStat are not listed because they have no counted function: the first counts
// through its layout, the second through a switch of its own.
static_assert(countsAsLaidOut(kGeneral) && countsAsLaidOut(kPassing) && countsAsLaidOut(kRushing) &&
                  countsAsLaidOut(kReceiving) && countsAsLaidOut(kReturn) && countsAsLaidOut(kPunt) &&
                  countsAsLaidOut(kBlocking),
              "a family counts each key into the value its layout gives the key");

void stat_count::keyNotFound(StatKey key)
{
    typeNotFound(key);
}

// One made kick from 40 to 49 with value 1 raises made40to49 and madeFG by 1 and pts by 3. With
// value 2 the band and the sum rise by 2, but pts still by 3, so the caller makes one call per
// kick.
void KickStat::updateStat(StatKey stat, float val)
{
    // Runs first and handles all keys: the band or other value is counted here, and a key that
    // kicking lacks is logged here. The switch below adds only the derived values, so such a key
    // simply reaches its default.
    countValue(*this, stat, val, kKick);
    // A band counts into its sum too; a made field goal is worth 3 and an extra point 1
    // per call, whatever the value.
    switch (stat) {
    case StatKey::Made1to19:
    case StatKey::Made20to29:
    case StatKey::Made30to39:
    case StatKey::Made40to49:
    case StatKey::Made50Plus:
        add(madeFG, truncated(val));
        add(pts, 3);
        return;
    case StatKey::Miss1to19:
    case StatKey::Miss20to29:
    case StatKey::Miss30to39:
    case StatKey::Miss40to49:
    case StatKey::Miss50Plus:
        add(missFG, truncated(val));
        return;
    case StatKey::MadeXP:
        add(pts, 1);
        return;
    default:
        return;
    }
}

// The by-name forms, the totals and the file fields of the integer families: each is
// its layout put to the shared readers and writers above.
#define GD_INTEGER_STAT_FAMILY(Family, layout)                                                  \
    void Family::updateStat(std::string_view stat, float val) { updateByName(*this, stat, val); } \
    void Family::total(std::span<const Family* const> stats) { totalValues(*this, stats, layout); } \
    bool Family::load(std::string_view text) { return loadValues(*this, text, layout); }           \
    std::string Family::output() const { return outputValues(*this, layout); }

// Each use supplies the by-name updateStat, total, load and output. The StatKey form of updateStat
// is not among them: it is inline in the header, or written out above for KickStat.
GD_INTEGER_STAT_FAMILY(GeneralStat, kGeneral)
GD_INTEGER_STAT_FAMILY(PassingStat, kPassing)
GD_INTEGER_STAT_FAMILY(RushingStat, kRushing)
GD_INTEGER_STAT_FAMILY(ReceivingStat, kReceiving)
GD_INTEGER_STAT_FAMILY(ReturnStat, kReturn)
GD_INTEGER_STAT_FAMILY(PuntStat, kPunt)
GD_INTEGER_STAT_FAMILY(KickStat, kKick)
GD_INTEGER_STAT_FAMILY(BlockingStat, kBlocking)

#undef GD_INTEGER_STAT_FAMILY


// ---------------------------------------------------------------------------------------
// [SECTION] the defense family
// ---------------------------------------------------------------------------------------

void DefenseStat::updateStat(std::string_view stat, float val)
{
    updateByName(*this, stat, val);
}

// Follows the same rules as totalValues, written out because one member is a float: null entries
// are skipped, integers saturate and the longest is a maximum.
void DefenseStat::total(std::span<const DefenseStat* const> stats)
{
    for (const DefenseStat* stat : stats) {
        if (!stat) {
            continue;
        }
        add(tackle, stat->tackle);
        add(tfl, stat->tfl);
        // A plain float add, with neither truncation nor the saturation of the integer values.
        sack += stat->sack;
        add(ff, stat->ff);
        add(fr, stat->fr);
        add(interception, stat->interception);
        add(safety, stat->safety);
        add(yds, stat->yds);
        if (stat->lng > lng) {
            lng = stat->lng;
        }
        add(td, stat->td);
    }
}

bool DefenseStat::load(std::string_view text)
{
    std::vector<StringParser::Val>& v = scratch();
    // The count is tested before the range of the sack value, so v[2] exists when it is read.
    if (!StringParser::readLine(text, '.', "%i.%i.%f.%i.%i.%i.%i.%i.%i.%i", v) || v.size() != 10 ||
        !saveRange::statisticFloat.has(v[2].f)) {
        return false;
    }
    // Index 2 is left out because that value was parsed as a float and has been checked above. No
    // member is written until every value has passed.
    for (const std::size_t k : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        if (!saveRange::statistic.has(v[k].i)) {
            return false;
        }
    }
    tackle = v[0].i;
    tfl = v[1].i;
    sack = v[2].f;
    ff = v[3].i;
    fr = v[4].i;
    interception = v[5].i;
    safety = v[6].i;
    yds = v[7].i;
    lng = v[8].i;
    td = v[9].i;
    return true;
}

std::string DefenseStat::output() const
{
    // The order must match the assignments in load. The sack total goes through sackText because a
    // text such as "1.5" would split into two values and turn ten into eleven.
    return formatInt(tackle) + "." + formatInt(tfl) + "." + sackText(sack) + "." + formatInt(ff) + "." +
           formatInt(fr) + "." + formatInt(interception) + "." + formatInt(safety) + "." + formatInt(yds) +
           "." + formatInt(lng) + "." + formatInt(td);
}

// ---------------------------------------------------------------------------------------
// [SECTION] PlayerStat
// ---------------------------------------------------------------------------------------

namespace {

// An absent source returns before present() runs, so it never creates an empty family in the
// target. That keeps "no statistics" distinct from "all zero" in totals and in the file.
template <class F>
void totalInto(std::optional<F>& into, const std::optional<F>& from)
{
    if (!from) {
        return;
    }
    // total takes a list of pointers, so a list of one is laid over this local pointer, which
    // outlives the call.
    const F* one = &*from;
    present(into).total(std::span<const F* const>(&one, 1));
}

// Makes the family what totalling it into a new, empty one gives (absent stays absent).
template <class F>
void asOwnTotal(std::optional<F>& family)
{
    // Starting from an empty family matters for lng: a stored -3 becomes 0, because the fresh
    // value is 0 and -3 is not greater. The sums come through unchanged.
    std::optional<F> fresh;
    totalInto(fresh, family);
    family = fresh;
}

template <class F>
void loadFamily(std::optional<F>& family, std::string_view text)
{
    // Any earlier value is replaced before parsing, so a failed load leaves the family absent and
    // not holding its old numbers.
    family.emplace();
    if (!family->load(text)) {
        family.reset();
    }
}

template <class F>
void outputFamily(std::string& line, const std::optional<F>& family)
{
    // The comma is written for an absent family too; load finds the families by position and
    // rejects a line with fewer fields.
    line += ',';
    if (family) {
        line += family->output();
    }
}

// Creates the family without counting anything (an unknown key still leaves it behind).
void touch(PlayerStat& stat, StatFamily family)
{
    // Gives the by-name form the same effect as the enum form, which creates the family before it
    // finds out that the key is not one of its own. A value outside the enum matches no case and
    // creates nothing.
    switch (family) {
    case StatFamily::General:
        present(stat.general);
        return;
    case StatFamily::Passing:
        present(stat.passing);
        return;
    case StatFamily::Rushing:
        present(stat.rushing);
        return;
    case StatFamily::Receiving:
        present(stat.receiving);
        return;
    case StatFamily::PuntReturn:
        present(stat.puntReturn);
        return;
    case StatFamily::KickReturn:
        present(stat.kickReturn);
        return;
    case StatFamily::Punting:
        present(stat.punting);
        return;
    case StatFamily::Kicking:
        present(stat.kicking);
        return;
    case StatFamily::Defense:
        present(stat.defense);
        return;
    case StatFamily::Blocking:
        present(stat.blocking);
        return;
    }
}

} // namespace

void PlayerStat::updateStat(std::string_view statType, std::string_view stat, float val)
{
    // The family is resolved first, so an unknown family name changes nothing, and the key is then
    // not looked at or logged.
    const auto family = statFamilyOf(statType);
    if (!family) {
        familyNotFound(statType);
        return;
    }
    const auto key = statKeyOf(stat);
    if (!key) {
        touch(*this, *family);
        typeNotFound(stat);
        return;
    }
    updateStat(*family, *key, val);
}

void PlayerStat::unknownFamily(StatFamily statType)
{
    // Logs the number, since a value outside the enum has no name to show.
    familyNotFound(formatInt(static_cast<int>(statType)));
}

void PlayerStat::asTotalOfItself()
{
    // Totalled through the families' own total(), so that the line follows the totals'
    // rules (each "lng" kept from 0, the sacks added to 0.0f) whatever they become. A line's
    // total takes each family from the same family alone, so totalling family by family
    // into a fresh one gives what a whole new line would, without making one (a new line
    // and the move back were more than half the cost; the families are plain values).
    asOwnTotal(general);
    asOwnTotal(passing);
    asOwnTotal(rushing);
    asOwnTotal(receiving);
    asOwnTotal(puntReturn);
    asOwnTotal(kickReturn);
    asOwnTotal(punting);
    asOwnTotal(kicking);
    asOwnTotal(defense);
    asOwnTotal(blocking);
}

void PlayerStat::total(std::span<const PlayerStat* const> stats)
{
    for (const PlayerStat* stat : stats) {
        if (!stat) {
            continue;
        }
        // Each family is totalled on its own, so one line may bring rushing and the next
        // receiving, and the total then has both.
        totalInto(general, stat->general);
        totalInto(passing, stat->passing);
        totalInto(rushing, stat->rushing);
        totalInto(receiving, stat->receiving);
        totalInto(puntReturn, stat->puntReturn);
        totalInto(kickReturn, stat->kickReturn);
        totalInto(punting, stat->punting);
        totalInto(kicking, stat->kicking);
        totalInto(defense, stat->defense);
        totalInto(blocking, stat->blocking);
    }
}

bool PlayerStat::load(std::string_view line)
{
    constexpr std::size_t kFields = 12;
    std::array<std::string_view, kFields> fields;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(',', start);
        // Tested before the write, so a thirteenth field ends the load instead of running past the
        // array. A trailing comma counts as one more, empty field.
        if (count == kFields) {
            return false;
        }
        // The fields are views into line, not copies; they are used up before this call returns.
        fields[count++] = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (count != kFields) {
        return false;
    }

    // From here on the line is accepted and members change. A family field that fails affects that
    // family alone, and the result is still true.
    playerID.assign(trim(fields[0]));
    const std::string_view scope = trim(fields[1]);
    if (scope == "G") {
        type = "Game";
    } else if (scope == "S") {
        type = "Season";
    } else if (scope == "C") {
        type = "Career";
    }
    // The field index is the StatFamily value plus 2: General, 0, is field 2 and Blocking, 9, is
    // field 11.
    loadFamily(general, fields[2]);
    loadFamily(passing, fields[3]);
    loadFamily(rushing, fields[4]);
    loadFamily(receiving, fields[5]);
    loadFamily(puntReturn, fields[6]);
    loadFamily(kickReturn, fields[7]);
    loadFamily(punting, fields[8]);
    loadFamily(kicking, fields[9]);
    loadFamily(defense, fields[10]);
    loadFamily(blocking, fields[11]);
    return true;
}

std::string PlayerStat::output() const
{
    std::string line = playerID;
    line += ',';
    if (!type.empty()) {
        // Only the first letter is stored, and load turns G, S or C back into the full word. An
        // empty type leaves the field empty, which load accepts without changing its own type.
        line += type[0];
    }
    // The calls follow the field order of load. A season line for "p7" with only rushing reads
    // "p7,S,,,20.95.3.18.1,,,,,,,": eleven commas, whichever families are present.
    outputFamily(line, general);
    outputFamily(line, passing);
    outputFamily(line, rushing);
    outputFamily(line, receiving);
    outputFamily(line, puntReturn);
    outputFamily(line, kickReturn);
    outputFamily(line, punting);
    outputFamily(line, kicking);
    outputFamily(line, defense);
    outputFamily(line, blocking);
    return line;
}

} // namespace gd
