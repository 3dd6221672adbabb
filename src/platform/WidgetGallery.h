#pragma once
// The screen behind assets/layouts/WidgetGallery.layout: one of every platform
// control, each wired to write what it did into the "Status" label, so that a
// person (or a test) can try them all. Not part of the game's screens; the
// desktop game opens it while there are no others. Its prompt shows how input
// focus works: while "Overlay/Prompt" is open, only its buttons take clicks.

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"

#include <string>

namespace pf {

class Node;

class WidgetGallery : public Component {
public:
    // The last thing a control reported ("Try every control" at first).
    const std::string& status() const { return status_; }
    // Clicks of "AcceptButton" so far.
    int acceptClicks() const { return acceptClicks_; }
    // Opens the prompt: shows the "Blur" and the panel and gives the panel the input focus.
    void openPrompt();
    // Closes the prompt and lifts the input focus.
    void closePrompt();

protected:
    void start() override;
    void update() override;

private:
    void show(std::string status);
    Node* at(std::string_view path) const;

    std::string status_ = "Try every control";
    int acceptClicks_ = 0;
    double confettiLeft_ = 0; // seconds
};

// A card whose "updateAnimation" animation event swaps its text (the fade's midpoint).
class GalleryFadeCard : public Component {
public:
    // Times the event arrived.
    int swaps() const { return swaps_; }

protected:
    void awake() override;

private:
    int swaps_ = 0;
};

// Registers "WidgetGallery" and "GalleryFadeCard".
void registerWidgetGallery(ComponentRegistry& registry);

} // namespace pf
