// How fast save lines parse: a players file of a full league is tens of thousands of lines
// of about 33 fields, and every load reads each of them through StringParser.
#include "core/Numbers.h"
#include "core/StringParser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A players-file-like line: uid, names, team uid, position, number, year, redshirt, home,
// avatar list, potential grade, sixteen skills, confidence, durability grade, injury list,
// streak and a float form value.
constexpr const char* kPattern =
    "%s,%s,%s,%s,%i,%i,%i,%i,%s,%s,%ls,%g,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,"
    "%g,%a,%i,%f";

std::vector<std::string> makePlayerLines(int count)
{
    const char* firstNames[] = {"Marcus", "DeShawn", "Tyler", "Jalen", "Cooper", "Isaiah"};
    const char* lastNames[] = {"Washington", "Smith", "O'Neal", "Barrett", "Nguyen", "Hughes"};
    const char* grades[] = {"A+", "B", "C-", "72", "D+", "88"};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        std::string line;
        line += "aB3d" + gd::formatInt(10 + k % 90);
        line += ',';
        line += firstNames[k % 6];
        line += ',';
        line += lastNames[(k / 6) % 6];
        line += ",Tm" + gd::formatInt(k % 130) + "x,";
        line += gd::formatInt(k % 13) + ',' + gd::formatInt(k % 99) + ',';
        line += gd::formatInt(k % 4) + ',' + gd::formatInt(k % 3) + ",AL,Birmingham,";
        line += "[2.1.0.3.1.4.-1.0.0.-1],";
        line += grades[k % 6];
        for (int skill = 0; skill < 17; ++skill) {
            line += ',' + gd::formatInt(45 + (k + skill * 7) % 55);
        }
        line += ',';
        line += grades[(k + 3) % 6];
        line += ",[Sprained Ankle.3.0],";
        line += gd::formatInt(k % 5 - 2);
        line += ",0.85";
        lines.push_back(std::move(line));
    }
    return lines;
}

// One iteration parses 100,000 lines of 33 fields, the size of a large league's players file.
void BM_StringParserHundredThousandPlayerLines(benchmark::State& state)
{
    const auto lines = makePlayerLines(100000);
    std::vector<gd::StringParser::Val> fields;
    std::size_t matched = 0;
    for (auto _ : state) {
        for (const auto& line : lines) {
            matched += gd::StringParser::readLine(line, kPattern, fields) ? 1 : 0;
            benchmark::DoNotOptimize(fields.data());
        }
    }
    if (matched != lines.size() * static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("a benchmark line failed to parse");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_StringParserHundredThousandPlayerLines)->Unit(benchmark::kMillisecond);

} // namespace
