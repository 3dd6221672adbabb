/*
 * Parses the text fields into time-ordered keys and events on awake, then moves a clock on each
 * frame, sets the group's alpha and sends the events passed. An update covers the span after the
 * old time up to and including the new one, so an event on a frame boundary fires once. Time,
 * flags and alpha are set before events go out, because a receiver may call back into the
 * animation.
 */
#include "platform/Animation.h"

#include "platform/GroupAlpha.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Numbers.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// Splits "a:b;c:d" into pairs; false (logged) on a malformed entry.
bool readPairs(std::string_view text, std::string_view what, const Node& node,
               std::vector<std::pair<double, std::string>>& out)
{
    // In "0:1;0.5:0" the entries start at 0 and 4; the last ends at 9, the text size, so start
    // becomes 10 and the loop ends. Empty entries, as after a trailing ';', are skipped.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
            continue;
        const std::size_t colon = entry.find(':');
        double t = 0;
        // Pairs read before a bad entry stay in the output, so callers must check the result
        // before using them.
        if (colon == std::string_view::npos || !parseDouble(entry.substr(0, colon), t) || t < 0) {
            log("animation on '" + node.name() + "': bad " + std::string(what) + " entry '" +
                std::string(entry) + "'");
            return false;
        }
        out.emplace_back(t, std::string(entry.substr(colon + 1)));
    }
    return true;
}

} // namespace

void Animation::awake()
{
    // Must precede the addEvent calls below: std::clamp needs an upper bound that is not below 0.
    if (length_ <= 0)
        length_ = 0;
    std::vector<std::pair<double, std::string>> pairs;
    if (readPairs(alphaText_, "alpha", node(), pairs)) {
        for (const auto& [t, v] : pairs) {
            float value = 0;
            if (!parseFloat(v, value)) {
                log("animation on '" + node().name() + "': bad alpha value '" + v + "'");
                // One bad value drops all keys, which leaves the group's alpha untouched.
                alpha_.clear();
                break;
            }
            alpha_.push_back({t, value});
        }
    }
    std::sort(alpha_.begin(), alpha_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    pairs.clear();
    if (readPairs(eventsText_, "event", node(), pairs))
        for (auto& [t, method] : pairs)
            addEvent(t, std::move(method));
}

void Animation::start()
{
    if (playOnStart_)
        play();
}

void Animation::play()
{
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    applyAlpha();
}

void Animation::addEvent(double seconds, std::string method)
{
    const double t = std::clamp(seconds, 0.0, length_);
    // upper_bound places a new event behind those with the same time, so they fire in the order
    // they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), t,
                               [](double v, const Fired& e) { return v < e.time; });
    events_.insert(at, Fired{t, std::move(method)});
}

float Animation::alphaAt(double seconds) const
{
    if (alpha_.empty())
        return 1;
    if (seconds <= alpha_.front().time)
        return alpha_.front().value;
    for (std::size_t i = 1; i < alpha_.size(); ++i) {
        const Key& a = alpha_[i - 1];
        const Key& b = alpha_[i];
        if (seconds <= b.time) {
            const double span = b.time - a.time;
            // With keys 0:1 and 0.5:0, second 0.25 gives u = 0.5 and alpha 0.5.
            const double u = span > 0 ? (seconds - a.time) / span : 1.0;
            return static_cast<float>(a.value + (b.value - a.value) * u);
        }
    }
    return alpha_.back().value;
}

void Animation::applyAlpha()
{
    if (alpha_.empty())
        return;
    if (GroupAlpha* group = node().getComponent<GroupAlpha>())
        group->setAlpha(alphaAt(time_));
}

void Animation::fire(double from, double to, bool includeFrom)
{
    // A copy of the due methods: a receiver may stop, replay or destroy this animation.
    std::vector<std::string> due;
    for (const Fired& e : events_)
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to)
            due.push_back(e.method);
    for (const std::string& method : due) {
        // Tested before each send, since the previous receiver may have destroyed this component
        // and node() is used next.
        if (destroyed())
            return;
        if (node().sendMessage(method) == 0)
            log("animation on '" + node().name() + "': no receiver for event '" + method + "'");
    }
}

void Animation::update()
{
    if (!playing_)
        return;
    const bool includeStart = fresh_;
    // Cleared before any event fires, so a play() called by a receiver can set it again for the
    // next update.
    fresh_ = false;
    const double from = time_;
    double to = time_ + world().deltaTime();
    if (to < length_) {
        time_ = to;
        applyAlpha();
        fire(from, to, includeStart);
        return;
    }
    if (!loop_) {
        time_ = length_;
        // Set before the last events fire, so a receiver can restart the animation with play() and
        // have it keep running.
        playing_ = false;
        applyAlpha();
        fire(from, length_, includeStart);
        return;
    }
    // Looping: finish this run, then start the next one (a very long frame skips whole runs).
    fire(from, length_, includeStart);
    if (!playing_ || destroyed())
        return;
    // With length 1, a step from 0.9 to 1.2 leaves 0.2 in the new run, and events from 0 to 0.2
    // fire, 0 included. The zero test keeps fmod from dividing by zero.
    to = length_ > 0 ? std::fmod(to - length_, length_) : 0;
    time_ = to;
    applyAlpha();
    fire(0, to, true);
}

} // namespace pf
