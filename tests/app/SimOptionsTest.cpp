// gridiron-sim's command line: what each word becomes, and the words it refuses.

#include "app/sim/SimCommands.h"
#include "app/sim/SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace gd::sim {
namespace {

// Takes the words as a vector by value so that a test can write them as a braced list in the call.
bool parse(std::vector<std::string_view> words, SimOptions& out, std::string& error)
{
    return parseSimOptions(words, out, error);
}

// --json stands before the command, --seed and --data-dir behind it, and they are read alike.
// --seasons, --roundtrip and --name belong to dynasty and come after it.
TEST(SimOptions, GlobalOptionsStandAnywhereAndCommandOptionsFollowTheirCommand)
{
    SimOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--json", "dynasty", "--seasons", "3", "--seed=42", "--roundtrip", "--data-dir", "/tmp/x",
                       "--name=Two Words"},
                      options, error))
        << error;
    EXPECT_EQ(options.command, "dynasty");
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_TRUE(options.has("--roundtrip"));
    EXPECT_EQ(options.value("--seasons"), "3");
    EXPECT_EQ(options.value("--name"), "Two Words");
    // --team was not given, so value returns the fallback passed as its second argument.
    EXPECT_EQ(options.value("--team", "none"), "none");
}

TEST(SimOptions, TheLastValueOfARepeatedOptionCounts)
{
    SimOptions options;
    std::string error;
    ASSERT_TRUE(parse({"games", "--count", "5", "--count", "7"}, options, error)) << error;
    EXPECT_EQ(options.value("--count"), "7");
}

TEST(SimOptions, RefusedCommandLinesSayWhy)
{
    // An option of a command is known only once that command has been read: --seasons before
    // dynasty is unknown, though it is accepted behind it. It is also tied to its command, so
    // games refuses the --roundtrip that dynasty takes.
    const struct {
        std::vector<std::string_view> words;
        std::string_view error;
    } cases[] = {
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "-1"}, "bad seed '-1'"},
        {{"--seed", "12x"}, "bad seed '12x'"},
        {{"--data-dir="}, "option --data-dir needs a folder"},
        {{"--json=yes"}, "option --json takes no value"},
        {{"--seasons", "3", "dynasty"}, "unknown option '--seasons'"},
        {{"games", "--roundtrip"}, "unknown option '--roundtrip'"},
        {{"dynasty", "--roundtrip=1"}, "option --roundtrip takes no value"},
        {{"nosuch"}, "unknown command 'nosuch'"},
        {{"league", "extra"}, "too many arguments for league"},
    };
    for (const auto& c : cases) {
        SimOptions options;
        std::string error;
        EXPECT_FALSE(parse(c.words, options, error)) << c.error;
        // The message must begin with the expected text; anything may follow it.
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(SimOptions, EveryCommandIsFoundByItsNameAndHasAHelpLine)
{
    for (const SimCommand& command : simCommands()) {
        // The addresses are compared, so the lookup must return the table's own entry. Two
        // commands with one name would fail here, since a lookup by that name can return just one
        // of them.
        EXPECT_EQ(findSimCommand(command.name), &command);
        EXPECT_FALSE(command.summary.empty()) << command.name;
        EXPECT_NE(command.run, nullptr) << command.name;
    }
    EXPECT_EQ(findSimCommand("nosuch"), nullptr);
}

} // namespace
} // namespace gd::sim
