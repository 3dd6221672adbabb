#pragma once
// A timed animation on a node: it can fade the node's GroupAlpha along alpha
// keys and call named methods of the node's components at set times (animation
// events), as the fade holder's "updateAnimation". Layout:
//   [Animation length=1 loop=false playOnStart=true
//              alpha="0:1;0.5:0;1:1" events="0.5:updateAnimation"]
// Keys and events are "time:value" pairs separated by ';', times in seconds.
// The receivers are the handlers components registered with addMessageHandler;
// an event nobody receives is logged. Time comes from the world's frame delta.

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Animation : public Component {
public:
    // Starts from time 0; events at time 0 fire in the next update.
    void play();
    // Stops where it is; no more events until play().
    void stop() { playing_ = false; }
    // True while running.
    bool playing() const { return playing_; }
    // Seconds since play(), within one loop.
    double time() const { return time_; }
    // Length of one run in seconds.
    double length() const { return length_; }
    // Adds an event calling `method` at `seconds` (clamped to 0..length).
    void addEvent(double seconds, std::string method);
    // The alpha keys give this value at `seconds` (1 without keys), linear between keys.
    float alphaAt(double seconds) const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void declareFields(FieldList& fields) override
    {
        fields.add("length", length_);
        fields.add("loop", loop_);
        fields.add("playOnStart", playOnStart_);
        fields.add("alpha", alphaText_);
        fields.add("events", eventsText_);
    }

private:
    struct Key {
        double time;
        float value;
    };
    struct Fired {
        double time;
        std::string method;
    };

    void fire(double from, double to, bool includeFrom);
    void applyAlpha();

    double length_ = 1;
    bool loop_ = false;
    bool playOnStart_ = false;
    std::string alphaText_;
    std::string eventsText_;
    std::vector<Key> alpha_;
    std::vector<Fired> events_; // by time
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = false; // no update since play(): events at time 0 are due
};

} // namespace pf
