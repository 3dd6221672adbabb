// The page bar, driven as a player drives it: the showcase's roster pages on the seed-1
// dynasty (60 players, six a page), then the edge cases of counts and typed pages.

#include "Showcase.h"

#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "widgets/Pagination.h"

#include <string>
#include <vector>

namespace gd {
namespace {

constexpr const char* bar = "Canvas/Roster/PageBar";

class PaginationTest : public test::ShowcaseTest {
protected:
    Pagination* pages = nullptr;
    std::vector<int> calls;

    void SetUp() override
    {
        ShowcaseTest::SetUp();
        pages = component<Pagination>("Roster/PageBar");
        ASSERT_NE(pages, nullptr);
        // The showcase's own callback draws the page; this one also notes it.
        pages->setCallback([this](int page) {
            calls.push_back(page);
            showcase->drawRosterPage(page);
        });
    }

    bool click(const char* button) { return game.driver.click(std::string(bar) + "/" + button); }
    bool go(const std::string& typed)
    {
        return game.driver.type(std::string(bar) + "/PageInput", typed) && click("GoButton");
    }
    bool enabled(const char* button) { return component<pf::Button>(std::string("Roster/PageBar/") + button)->interactable(); }
    std::string input() { return component<pf::InputField>("Roster/PageBar/PageInput")->text(); }
    std::string label() { return component<pf::Text>("Roster/PageBar/Page/Text")->text(); }
};

TEST_F(PaginationTest, TheRosterPagesBySixAndTheButtonsFollowThePage)
{
    EXPECT_EQ(pages->totalPages(), 10);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_EQ(input(), "1");
    EXPECT_EQ(label(), "/10");
    EXPECT_FALSE(enabled("BackButton")) << "the first page";
    EXPECT_TRUE(enabled("NextButton"));
    EXPECT_EQ(at("Roster/Row1")->childCount() + at("Roster/Row2")->childCount(), 6);

    ASSERT_TRUE(click("NextButton"));
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(input(), "2");
    EXPECT_EQ(at("Roster/Row1")->childAt(0)->name(), showcase->players.at(6)) << "the callback drew page 2";
    ASSERT_TRUE(go("10"));
    EXPECT_FALSE(enabled("NextButton")) << "the last page";
    EXPECT_FALSE(click("NextButton")) << "a disabled button refuses the click";
    ASSERT_TRUE(click("BackButton"));
    EXPECT_EQ(calls, (std::vector<int>{1, 9, 8}));
}

TEST_F(PaginationTest, TypedPagesOutOfRangeOrNotWholeNumbers)
{
    ASSERT_TRUE(go("3"));
    calls.clear();
    struct Case {
        const char* typed;
        const char* shownAfter; // the input after Go
        int page;               // the current page after Go, 0-based
        bool called;
    };
    const Case cases[] = {
        {"3", "3", 2, false},            // the page shown: no callback, the text redrawn
        {"0", "3", 2, false},            // below the first page
        {"-4", "3", 2, false},           // negative
        {"11", "3", 2, false},           // beyond the count
        {"2147483647", "3", 2, false},   // the largest int
        {"-2147483648", "3", 2, false},  // the smallest: n - 1 must not wrap
        {"2147483648", "2147483648", 2, false}, // no int at all: nothing, the text stays
        {"", "", 2, false},
        {"abc", "abc", 2, false},
        {"2.5", "2.5", 2, false},
        {" +5 ", "5", 4, true},          // blanks and a sign are a whole number
    };
    for (const Case& c : cases) {
        const std::size_t before = calls.size();
        ASSERT_TRUE(go(c.typed)) << c.typed;
        EXPECT_EQ(input(), c.shownAfter) << c.typed;
        EXPECT_EQ(pages->currentPage(), c.page) << c.typed;
        EXPECT_EQ(calls.size() > before, c.called) << c.typed;
    }
}

TEST_F(PaginationTest, CountsThatShrinkOrVanish)
{
    ASSERT_TRUE(go("5"));
    calls.clear();
    // Fewer pages than the current one: the page stays until the owner asks for one.
    pages->updateTotalPages(3);
    EXPECT_EQ(pages->currentPage(), 4);
    EXPECT_FALSE(enabled("NextButton"));
    EXPECT_TRUE(enabled("BackButton"));
    pages->updateCurrentPage(0);
    EXPECT_EQ(calls, std::vector<int>{0});
    pages->updateCurrentPage(0);
    EXPECT_EQ(calls.size(), 1u) << "asking for the page shown calls nothing";

    // A fill with nothing: 1 of 0, both buttons off, no callback, and Go only redraws.
    ASSERT_TRUE(go("3"));
    calls.clear();
    pages->updateTotalPages(0);
    pages->updateCurrentPage(0);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_EQ(input(), "1");
    EXPECT_EQ(label(), "/0");
    EXPECT_FALSE(enabled("BackButton"));
    EXPECT_FALSE(enabled("NextButton"));
    ASSERT_TRUE(go("1"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(input(), "1");
}

TEST(PaginationSetUp, ACallbackSetBeforeTheBarStartsWiresItOnce)
{
    test::TestGame game;
    ASSERT_TRUE(game.world.buildLayoutText("Bar [Pagination]\n"
                                           "  BackButton [Button]\n"
                                           "  NextButton [Button]\n"
                                           "  GoButton [Button]\n"
                                           "  PageInput [InputField]\n"
                                           "  Page\n"
                                           "    Text [Text]\n",
                                           "Bar.layout", nullptr));
    auto* pages = game.world.find("Bar")->getComponent<Pagination>();
    std::vector<int> calls;
    pages->setCallback([&calls](int page) { calls.push_back(page); });
    pages->updateTotalPages(4);
    game.driver.runFrames(2); // the bar starts
    ASSERT_TRUE(game.driver.click("Bar/NextButton"));
    EXPECT_EQ(calls, std::vector<int>{1}) << "one listener per button";
    EXPECT_EQ(pages->totalPages(), 4) << "the start set nothing back";
}

} // namespace
} // namespace gd
