// Dropdowns, sliders, toggles, input fields and colour pickers: when they raise
// their change events and when they stay quiet.

#include "PlatformTestSupport.h"

#include "platform/ColorPicker.h"
#include "platform/Dropdown.h"
#include "platform/HeadlessDriver.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// Builds each control from a short layout, records its events in a list, and compares that list
// after changes made from code and through the driver, which plays the user. For dropdowns,
// sliders, toggles and input fields an event follows a real change of value, whoever makes it,
// while the WithoutNotify setters stay quiet. The colour picker differs: a colour set from code is
// silent and only a user's pick is reported. Listeners are added after the build, so nothing
// raised while a control is being set up reaches the lists.
class Controls : public testing::Test {
protected:
    World world{test::testAssets()};
    HeadlessDriver driver{world};

    // The path is separate from the layout because the control may sit below a parent, as in
    // "Filter/Position". One frame runs before the lookup, and the returned reference belongs to
    // the world, so it lasts only as long as its node.
    template <class T>
    T& build(std::string_view layout, std::string_view path)
    {
        EXPECT_TRUE(world.buildLayoutText(layout, "Controls.layout", nullptr));
        driver.runFrames(1);
        Node* n = world.find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n->getComponent<T>();
    }
};

TEST_F(Controls, ADropdownRaisesOnlyRealChanges)
{
    // Entries count from 0, so value=1 is QB and the last entry, WR, is 3.
    auto& positions = build<Dropdown>("Filter\n  Position [Dropdown options=\"ALL|QB|HB|WR\" value=1]\n",
                                      "Filter/Position");
    std::vector<int> seen;
    positions.onValueChanged().add([&](int v) { seen.push_back(v); });
    EXPECT_EQ(positions.value(), 1);
    EXPECT_EQ(positions.shownText(), "QB");

    positions.setValue(1); // the entry it stands on: nothing
    EXPECT_TRUE(seen.empty());
    positions.setValue(3); // from code, like a user's choice
    EXPECT_TRUE(driver.choose("Filter/Position", 0));
    positions.setValue(9); // clamped to the last entry
    // The clamped 9 is reported as 3, the value taken, and it counts as a change only because the
    // user's choice had moved the dropdown to 0.
    EXPECT_EQ(seen, (std::vector<int>{3, 0, 3}));
    EXPECT_EQ(positions.shownText(), "WR");
    // A choice outside the list is refused, whereas setValue clamps it.
    EXPECT_FALSE(positions.choose(4)) << "no such entry";

    positions.clearOptions();
    EXPECT_EQ(positions.value(), 0);
    EXPECT_EQ(positions.shownText(), "");
    EXPECT_EQ(seen.size(), 3u) << "clearing puts it on entry 0 silently";

    positions.addOptions({"QB", "HB", "WR", "TE"});
    positions.setValue(0);
    EXPECT_EQ(seen.size(), 3u) << "already on entry 0";
    // The one event after the options were cleared; it is the closing 2 in the final list.
    positions.setValue(2);
    positions.setOption(2, "Receivers");
    EXPECT_EQ(positions.shownText(), "WR") << "the caption waits for a refresh";
    positions.refreshShownValue();
    EXPECT_EQ(positions.shownText(), "Receivers");

    // The value was 2 and the new list ends at entry 1, so it moves to 1.
    positions.setOptions({"OVR", "SPD"});
    EXPECT_EQ(positions.value(), 1) << "moved into range without an event";
    EXPECT_EQ(seen, (std::vector<int>{3, 0, 3, 2}));
}

TEST_F(Controls, ADisabledDropdownRefusesTheUser)
{
    auto& d = build<Dropdown>("Sort [Dropdown options=\"OVR|SPD\" interactable=false]\n", "Sort");
    LogCapture capture;
    EXPECT_FALSE(driver.choose("Sort", 1));
    EXPECT_EQ(d.value(), 0);
    EXPECT_TRUE(capture.contains("choose: the control at 'Sort' does not take input"));
    // Turning off interactable blocks the user's route through the driver, not the setter.
    d.setValue(1);
    EXPECT_EQ(d.value(), 1) << "code still sets it";
}

TEST_F(Controls, ASliderClampsWhenItsRangeMoves)
{
    auto& time = build<Slider>("Time [Slider minValue=0 maxValue=60 value=45 wholeNumbers=true]\n", "Time");
    std::vector<float> seen;
    time.onValueChanged().add([&](float v) { seen.push_back(v); });

    time.setMaxValue(30); // the call budget dropped below the value: one change
    EXPECT_EQ(time.value(), 30);
    EXPECT_EQ(seen, (std::vector<float>{30}));
    time.setMaxValue(50); // still inside: nothing
    // The range is now 10 to 50 and the value of 30 lies inside it, so neither move of a limit
    // raises an event.
    time.setMinValue(10);
    EXPECT_EQ(seen.size(), 1u);
    time.setValue(12.4f); // whole numbers round
    time.setValue(-5);    // below the minimum
    time.setMinValue(20); // the minimum overtakes the value
    // After the first 30, each call adds one entry: 12.4 rounds to 12, -5 is raised to the minimum
    // of 10, and the new minimum lifts the value to 20.
    EXPECT_EQ(seen, (std::vector<float>{30, 12, 10, 20}));
    // With the minimum at 20 the range shrinks to the single value 20, where the slider already
    // stands, so no fifth event comes.
    time.setMaxValue(5); // a maximum below the minimum reads as the minimum
    EXPECT_EQ(time.value(), 20);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Controls, ASliderReportsPressDragAndRelease)
{
    auto& calls = build<Slider>("Calls [Slider minValue=0 maxValue=4 value=0 wholeNumbers=true]\n", "Calls");
    std::vector<std::string> events;
    calls.onPointerDown().add([&] { events.push_back("down"); });
    calls.onDrag().add([&](float v) { events.push_back("drag " + formatInt(static_cast<int>(v))); });
    calls.onPointerUp().add([&] { events.push_back("up"); });
    calls.onValueChanged().add([&](float) { events.push_back("changed"); });
    ASSERT_TRUE(driver.dragSlider("Calls", 3));
    // The value changes before the drag is reported, so a drag listener that reads the slider
    // already finds the new value.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "changed", "drag 3", "up"}));
    EXPECT_FALSE(calls.pressed());
    // The share of the range covered: (3 - 0) / (4 - 0) = 0.75.
    EXPECT_FLOAT_EQ(calls.normalizedValue(), 0.75f);
}

TEST_F(Controls, AToggleSetToItsStateRaisesNothing)
{
    auto& autosave = build<Toggle>("AutoSave [Toggle isOn=true]\n", "AutoSave");
    std::vector<bool> seen;
    autosave.onValueChanged().add([&](bool on) { seen.push_back(on); });
    autosave.setIsOn(true);
    EXPECT_TRUE(seen.empty());
    // Flips the toggle from on to off, which gives the false in the list; setting it on again
    // gives the true, and the silent setter then turns it off unseen.
    EXPECT_TRUE(driver.toggle("AutoSave"));
    autosave.setIsOn(true);
    autosave.setIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(autosave.isOn());
}

TEST_F(Controls, AnInputFieldRaisesOnlyOnANewText)
{
    auto& page = build<InputField>("PageInput [InputField text=1 characterLimit=3]\n", "PageInput");
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    page.onValueChanged().add([&](const std::string& t) { changed.push_back(t); });
    page.onEndEdit().add([&](const std::string& t) { ended.push_back(t); });
    page.setText("1");
    EXPECT_TRUE(changed.empty());
    // The whole text arrives as one edit, with one change and one end event, and both carry the
    // text after the cut.
    ASSERT_TRUE(driver.type("PageInput", "12345"));
    EXPECT_EQ(page.text(), "123") << "cut to the character limit";
    page.setText("123");
    page.setTextWithoutNotify("7");
    EXPECT_EQ(changed, (std::vector<std::string>{"123"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));

    page.setCharacterLimit(2);
    // Six bytes go in and four stay: the limit of 2 keeps two whole letters and never splits one
    // in the middle.
    page.setText("\xC3\xA9\xC3\xA9\xC3\xA9"); // three accented letters, two bytes each
    EXPECT_EQ(page.text(), "\xC3\xA9\xC3\xA9") << "the limit counts letters, not bytes";
}

TEST_F(Controls, AColourPickerRaisesOnlyForTheUsersChange)
{
    auto& picker = build<ColorPicker>("Picker [ColorPicker color=#FFFFFF]\n", "Picker");
    std::vector<std::string> seen;
    picker.onColorChanged().add([&](const Color& c) { seen.push_back(c.toHex()); });
    picker.setColor(Color{0, 0, 0, 255}); // code: the prompt loads the secondary colour
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(driver.pickColor("Picker", Color{255, 0, 0, 255}));
    // Picking the colour already shown is no change, so the list holds one entry for the two
    // picks.
    EXPECT_TRUE(driver.pickColor("Picker", Color{255, 0, 0, 255}));
    EXPECT_EQ(seen, (std::vector<std::string>{"#FF0000FF"}));
}

TEST_F(Controls, CopiedControlsKeepTheirSettingsButNotTheirListeners)
{
    auto& d = build<Dropdown>("Rows\n  Row [Dropdown options=\"A|B\"]\n", "Rows/Row");
    int calls = 0;
    d.onValueChanged().add([&](int) { ++calls; });
    // Replaces the layout's A and B, so the copy must take the settings held now and not those the
    // row was built with.
    d.setOptions({"FR", "SO", "JR", "SR"});
    d.setValueWithoutNotify(2);
    Node* copy = world.copy(d.node(), world.find("Rows"));
    auto* c = copy->getComponent<Dropdown>();
    EXPECT_EQ(c->options(), (std::vector<std::string>{"FR", "SO", "JR", "SR"}));
    EXPECT_EQ(c->value(), 2);
    EXPECT_EQ(c->shownText(), "JR");
    // Going from 2 to 0 is a real change and would raise the event, so a count still at 0 shows
    // that the listener was not copied.
    c->setValue(0);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace pf
