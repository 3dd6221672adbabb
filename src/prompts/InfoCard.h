#pragma once
// The base of the information cards (GamePromptUI, PlayerPromptUI, TeamPromptUI,
// CoachPromptUI): each sits on its prompt panel and sets itself up once, when it starts or
// at its first load, whichever comes first (a screen loads a card in the same frame it
// opens it, before the card has started). Main thread.

#include "core/Helper.h"

#include <functional>
#include <string_view>

namespace gd {

class InfoCard : public Helper {
public:
    // Set-up done.
    bool initiated = false;

    // The set-up, once: Helper::init, then the card's own (setUpCard). A load calls it first.
    void setUp();

protected:
    // The card's own set-up: its shown record cleared, its tabs and listeners.
    virtual void setUpCard() = 0;
    void start() override;
    // Adds `click` to the Button at `path` below the card; false when there is none.
    bool onClick(std::string_view path, std::function<void()> click);
};

} // namespace gd
