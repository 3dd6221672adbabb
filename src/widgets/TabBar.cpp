/*
 * Keeps a button and a content node under each tab's name and moves a marker to the chosen button.
 * initNamed fills both maps and has to run before a tab is chosen, since switchTab and jumpToTab
 * ignore names that contents_ lacks. Both go through show; switchTab then records a start position
 * and time, which update turns into motion on later frames, while jumpToTab places the marker
 * itself.
 */
#include "widgets/TabBar.h"

#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/World.h"

#include <algorithm>

namespace gd {

bool TabBar::init(pf::Node& bar, pf::Node& tabs, const std::vector<std::string>& names,
                  std::function<void(const std::string&)> onClick)
{
    std::vector<Named> same;
    for (const std::string& name : names)
        same.push_back({name, name});
    return initNamed(bar, tabs, same, std::move(onClick));
}

bool TabBar::initNamed(pf::Node& bar, pf::Node& tabs, const std::vector<Named>& tabNames,
                       std::function<void(const std::string&)> onClick)
{
    bar_ = &bar;
    marker_ = bar.child("Selected");
    bool complete = true;
    for (const Named& tab : tabNames) {
        const std::string& name = tab.content;
        const std::string& buttonName = tab.button;
        pf::Node* button = bar.child(buttonName);
        pf::Node* content = tabs.child(name);
        auto* click = button ? button->getComponent<pf::Button>() : nullptr;
        // A tab enters both maps or neither, so a name found in contents_ also has an entry in
        // buttons_. The loop goes on after a bad tab, so the remaining ones still work.
        if (!click || !content) {
            pf::log("TabBar: \"" + bar.name() + "\" has no tab \"" + name + "\" (" +
                    (click ? std::string("content") : "button \"" + buttonName + "\"") + " missing)");
            complete = false;
            continue;
        }
        buttons_.insert({name, button});
        contents_.insert({name, content});
        // The listener holds its own copies of name and onClick, because tabNames may be gone by
        // the time of a click: init passes a local vector.
        click->addListener([this, name, onClick] {
            if (onClick)
                onClick(name);
            else
                switchTab(name);
        });
    }
    return complete;
}

pf::Node* TabBar::button(const std::string& name) const
{
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.get();
}

pf::Node* TabBar::content(const std::string& name) const
{
    const auto it = contents_.find(name);
    return it == contents_.end() ? nullptr : it->second.get();
}

void TabBar::show(const std::string& name)
{
    if (hideContents_)
        for (const auto& [tab, content] : contents_)
            if (pf::Node* c = content.get())
                c->setActive(tab == name);
    current_ = name;
}

float TabBar::targetX() const
{
    // A button centred at 260 in a bar centred at 200 gives 60. Without a chosen button or a bar
    // the result is 0, the bar's centre.
    const pf::Node* chosen = button(current_);
    const pf::Node* bar = bar_.get();
    if (!chosen || !bar)
        return 0;
    // The marker is placed freely in the bar: centred, then moved by its local x.
    return chosen->rect().centreX() - bar->rect().centreX();
}

void TabBar::placeMarker(float x)
{
    pf::Node* marker = marker_.get();
    if (!marker)
        return;
    pf::Vec3 p = marker->localPosition();
    p.x = x;
    marker->setLocalPosition(p);
    // The width takes the chosen button's value at once, even during a slide; only x is
    // interpolated.
    if (const pf::Node* chosen = button(current_))
        marker->layoutHints().width = chosen->rect().width;
}

void TabBar::switchTab(const std::string& name)
{
    if (!contents_.contains(name))
        return;
    show(name);
    pf::Node* marker = marker_.get();
    if (!marker)
        return;
    startX_ = marker->localPosition().x;
    startTime_ = marker->world().time();
    // A marker already at its target starts no slide, so update goes straight to its at-rest
    // branch.
    sliding_ = startX_ != targetX();
}

void TabBar::jumpToTab(const std::string& name)
{
    if (!contents_.contains(name))
        return;
    show(name);
    // Ends a slide still running, which update would otherwise resume from the old startX_.
    sliding_ = false;
    placeMarker(targetX());
}

void TabBar::update()
{
    pf::Node* marker = marker_.get();
    if (!marker || current_.empty())
        return;
    // Read anew each frame, so a button moved by the layout during a slide moves the end point
    // too. Sliding from 0 to 100, 0.05 seconds in, t is 0.25 and x is 25.
    const float endX = targetX();
    if (!sliding_) {
        placeMarker(endX);
        return;
    }
    // The clock sums frame steps, so a slide of exactly its length can land a hair short
    // of 1 and would otherwise take one more frame to settle.
    const double t = (marker->world().time() - startTime_) / slideSeconds;
    if (t >= 1 - 1e-9) {
        sliding_ = false;
        placeMarker(endX);
        return;
    }
    placeMarker(startX_ + static_cast<float>(std::clamp(t, 0.0, 1.0)) * (endX - startX_));
}

} // namespace gd
