#pragma once
// A tab bar, as the hub, the game card, the player card, the recruit prompt and the
// new-dynasty screen use it: tab buttons and tab contents kept by tab name, and the
// marker "Selected" that slides along x to the chosen tab's button in 0.2 seconds.
//
// Layout: the buttons and the marker are children of one bar, the contents children of
// one holder, each named by its tab; the marker is left out of the bar's stack and placed
// by its x:
//
//   Bar size=0,48 stack=horizontal
//     Info [RoundedImage theme=Button] [Button]
//     Roster [RoundedImage theme=Button] [Button]
//     Selected size=0,4 ignoreLayout=true position=0,-22,0 [Image theme=Header]
//   Tabs
//     Info
//     Roster active=false
//
// The owner (a screen or prompt component) keeps the bar as a member, calls init once in
// its set-up and update() once per frame:
//
//   tabs_.init(*node().find("Bar"), *node().find("Tabs"), {"Info", "Roster"});
//   tabs_.switchTab("Info");
//   ...
//   void update() override { tabs_.update(); }
//
// The marker's x is the chosen button's centre measured from the centre of the bar (the
// layout pass places the buttons), and its width the button's, so it stays under the tab
// when the window is resized.
//
// Tabs whose buttons and contents are named apart (the hub's "TasksButton" shows the page
// "MainTab") are given as pairs; tabs are then known by their content's name. Contents that
// are the pages of a page view stay shown side by side (keepContentsShown): the owner turns
// the pages and the bar only moves the marker. Main thread.

#include "platform/Handle.h"
#include "platform/Node.h"

#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class TabBar {
public:
    // How long the marker slides, in seconds.
    static constexpr double slideSeconds = 0.2;

    TabBar() = default;
    // The buttons' listeners point at this bar: it stays where its owner put it.
    TabBar(const TabBar&) = delete;
    TabBar& operator=(const TabBar&) = delete;

    // Finds, for each name, the button `bar` > name and the content `tabs` > name, and the
    // marker `bar` > "Selected"; each button's click calls `onClick` with its tab's name
    // (switchTab when none is given; the hub passes its own). A missing button or content is
    // left out and false returned (each named in the debug log); the marker may be absent.
    // Call once.
    bool init(pf::Node& bar, pf::Node& tabs, const std::vector<std::string>& names,
              std::function<void(const std::string&)> onClick = {});

    // One tab whose button is named apart from its content.
    struct Named {
        std::string content; // the tab's name
        std::string button;
    };
    // As init above, each tab's button found as `bar` > button and its content as `tabs` >
    // content; the tab is known (and clicks report it) by its content's name.
    bool initNamed(pf::Node& bar, pf::Node& tabs, const std::vector<Named>& tabNames,
                   std::function<void(const std::string&)> onClick = {});
    // From now on choosing a tab leaves every content shown (the pages of a page view).
    void keepContentsShown() { hideContents_ = false; }

    // Hides every content, shows the chosen one, and starts the marker's slide from where it
    // is to the chosen button (the slide's time starts now). A name without a content is
    // ignored. Choosing the shown tab shows it again; the marker, already there, stays.
    void switchTab(const std::string& name);
    // As switchTab, with the marker put under the chosen button at once (no slide).
    void jumpToTab(const std::string& name);
    // One frame of the slide: x = start + t (end - start), t = (now - start time) / 0.2
    // clamped to 0..1; at t = 1 the slide ends on the button. At rest the marker follows
    // its button. Call once per frame.
    void update();

    // The chosen tab; "" before the first switch.
    const std::string& current() const { return current_; }
    // True while the marker slides.
    bool sliding() const { return sliding_; }
    // The button of a tab, or nullptr.
    pf::Node* button(const std::string& name) const;
    // The content of a tab, or nullptr.
    pf::Node* content(const std::string& name) const;
    // The marker, or nullptr.
    pf::Node* marker() const { return marker_.get(); }

private:
    void show(const std::string& name);
    // The chosen button's x as a local x of the marker.
    float targetX() const;
    void placeMarker(float x);

    tsl::ordered_map<std::string, pf::Handle<pf::Node>> buttons_;
    tsl::ordered_map<std::string, pf::Handle<pf::Node>> contents_;
    pf::Handle<pf::Node> bar_;
    pf::Handle<pf::Node> marker_;
    std::string current_;
    bool sliding_ = false;
    bool hideContents_ = true;
    double startTime_ = 0;
    float startX_ = 0;
};

} // namespace gd
