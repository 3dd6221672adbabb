// Small services: text assets, the debug log, atomic files, colours, numbers, fields.

#include "PlatformTestSupport.h"

#include "platform/AtomicFile.h"
#include "platform/Color.h"
#include "platform/DataDirectory.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace pf {
namespace {

namespace fs = std::filesystem;

// Exercises small helpers with plain values: assets read by name, nested log captures, atomic file
// writes, and the text forms of colours, numbers and fields. A common rule links the failing
// cases: the call returns false or an empty optional, and a value the caller passed in stays as it
// was. Refused asset names and failed writes are also logged, which LogCapture makes visible.
// readFile opens the file in binary mode so that line ends reach the comparison untranslated; a
// file that cannot be opened reads as empty.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextAssets, ReadByNameAsBytes)
{
    Assets assets = test::testAssets();
    std::string text;
    ASSERT_TRUE(assets.readText("layouts/TestRoster.layout", text));
    // With position 0, rfind can match at the start alone, so this is a prefix test.
    EXPECT_EQ(text.rfind("# The roster screen", 0), 0u);
    EXPECT_TRUE(assets.exists("layouts/TestRoster.layout"));
}

TEST(TextAssets, AMissingOrEscapingNameFailsAndIsNamed)
{
    Assets assets = test::testAssets();
    struct Case {
        const char* name;
        std::string message;
    };
    // Two kinds of failure have their own message. The first two names are well formed but lead to
    // no file; a parent step, an absolute path and an empty name are refused as names. The first
    // message is built with pathOf because the folder differs between machines.
    for (const Case& c : {Case{"defaults/teams.txt", "missing asset: " + assets.pathOf("defaults/teams.txt").string()},
                          Case{"layouts", "missing asset: "}, // a folder is no asset
                          Case{"../support/TestMain.cpp", "bad asset name: '../support/TestMain.cpp'"},
                          Case{"/etc/passwd", "bad asset name: '/etc/passwd'"},
                          Case{"", "bad asset name: ''"}}) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        LogCapture capture;
        std::string text = "untouched";
        EXPECT_FALSE(assets.readText(c.name, text)) << c.name;
        EXPECT_EQ(text, "untouched");
        EXPECT_TRUE(capture.contains(c.message)) << c.name;
        EXPECT_FALSE(assets.exists(c.name));
    }
}

TEST(DebugLog, CapturesNestAndCollectFromWorkerThreads)
{
    LogCapture outer;
    log("Matches: 780");
    {
        LogCapture inner;
        // The capture was opened on the main thread but must also receive this thread's line.
        // Joining first makes sure the line is there before it is read.
        std::thread worker([] { log("Stat family not found: Blocking"); });
        worker.join();
        EXPECT_EQ(inner.lines(), (std::vector<std::string>{"Stat family not found: Blocking"}));
    }
    log("Matches: 12");
    // The worker's line is missing here: the innermost capture takes it and does not pass it on,
    // and the outer one resumes once inner is gone.
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"Matches: 780", "Matches: 12"}));
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    const fs::path folder = dataDirectory();
    const fs::path file = folder / "gameInfo.kvr";
    ASSERT_TRUE(writeFileAtomically(file, "1\nline two\nline three\n"));
    // The second text is shorter than the first, so old bytes left at the end would show.
    ASSERT_TRUE(writeFileAtomically(file, "2\n"));
    EXPECT_EQ(readFile(file), "2\n");
    // Just the target may remain. The count relies on the data directory holding nothing else when
    // the test starts.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, AMissingFolderFailsAndNamesTheFile)
{
    // The parent folder does not exist, and the writer must fail rather than create it.
    const fs::path file = dataDirectory() / "SAVE_Gone" / "teams.kvr";
    LogCapture capture;
    EXPECT_FALSE(writeFileAtomically(file, "x\n"));
    EXPECT_TRUE(capture.contains("cannot write " + file.string()));
}

TEST(ColorText, ParsesSixAndEightDigitHex)
{
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // After the '#' come exactly six or eight hex digits, so five, seven and ten fail. Six digits
    // give an alpha of 0xFF.
    for (const Case& c : {Case{"#00000080", Color{0, 0, 0, 0x80}},
                          Case{"#1e3a8a", Color{0x1E, 0x3A, 0x8A, 0xFF}},
                          Case{"#FFD700FF", Color{0xFF, 0xD7, 0x00, 0xFF}},
                          Case{"", std::nullopt},
                          Case{"#", std::nullopt},
                          Case{"FFD700", std::nullopt},
                          Case{"#FFD70", std::nullopt},
                          Case{"#FFD700F", std::nullopt},
                          Case{"#GGD700", std::nullopt},
                          Case{"#FFD700FF00", std::nullopt}}) {
        EXPECT_EQ(Color::parse(c.text), c.expected) << c.text;
    }
    // Writing does not keep the input's form: six lower-case digits come back as eight upper-case
    // ones, alpha included.
    EXPECT_EQ(Color::parse("#1e3a8a")->toHex(), "#1E3A8AFF");
    EXPECT_EQ((Color{255, 0, 0, 128}).toHexRGB(), "#FF0000") << "the team colours drop the alpha";
}

TEST(NumberText, WholeTextOrNothing)
{
    int i = -1;
    EXPECT_TRUE(parseInt("-12", i));
    EXPECT_EQ(i, -12);
    // The text must be used up to its end, without spaces or a plus sign, and the number must fit
    // an int, which 99999999999 does not.
    for (const char* bad : {"", " 1", "1 ", "1x", "+1", "99999999999", "1.5"})
        EXPECT_FALSE(parseInt(bad, i)) << bad;
    EXPECT_EQ(i, -12);

    float f = 0;
    EXPECT_TRUE(parseFloat("-12.5", f));
    EXPECT_EQ(f, -12.5f);
    // A decimal comma fails, and so do "inf" and "nan", which the standard parsers would accept.
    for (const char* bad : {"", "1,5", "inf", "nan", "0.5x"})
        EXPECT_FALSE(parseFloat(bad, f)) << bad;
    // 0.1f is really about 0.1000000015; the text must not show those extra digits.
    EXPECT_EQ(formatFloat(0.1f), "0.1");
    EXPECT_EQ(formatFloat(2.0f), "2");
    EXPECT_EQ(formatInt(-780), "-780");
}

TEST(ComponentFields, TextRoundTripsEveryKind)
{
    bool on = true;
    int count = -3;
    float alpha = 0.3f;
    // One third has no finite decimal form, so the text must carry enough digits to give back the
    // identical double.
    double rate = 1.0 / 3.0;
    std::string name = "Gridiron \"Dynasty\"";
    Color tint{1, 2, 3, 4};
    FieldList fields;
    fields.add("on", on);
    fields.add("count", count);
    fields.add("alpha", alpha);
    fields.add("rate", rate);
    fields.add("name", name);
    fields.add("tint", tint);

    bool on2 = false;
    int count2 = 0;
    float alpha2 = 0;
    double rate2 = 0;
    std::string name2;
    Color tint2;
    FieldList copies;
    // The list refers to the variable itself, so setting this entry's target below writes into
    // on2. The variables must therefore outlive the list.
    copies.add("on", on2);
    copies.add("count", count2);
    copies.add("alpha", alpha2);
    copies.add("rate", rate2);
    copies.add("name", name2);
    copies.add("tint", tint2);
    // Entries are paired by index, which works because both lists add the same keys in the same
    // order.
    for (std::size_t k = 0; k < fields.all().size(); ++k)
        ASSERT_TRUE(setFieldFromText(copies.all()[k].target, fieldText(fields.all()[k].target)))
            << fields.all()[k].key;
    EXPECT_EQ(on2, on);
    EXPECT_EQ(count2, count);
    EXPECT_EQ(alpha2, alpha);
    EXPECT_EQ(rate2, rate);
    EXPECT_EQ(name2, name);
    EXPECT_EQ(tint2, tint);

    EXPECT_FALSE(setFieldFromText(fields.find("on")->target, "yes"));
    EXPECT_FALSE(setFieldFromText(fields.find("count")->target, "3.5"));
    EXPECT_EQ(count, -3) << "a failed set leaves the value";
    // Copying needs matching kinds: a bool does not convert to an int.
    EXPECT_FALSE(copyField(fields.find("on")->target, copies.find("count")->target));
    EXPECT_EQ(fields.find("missing"), nullptr);
}

} // namespace
} // namespace pf
