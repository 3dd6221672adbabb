/*
 * Guards a card's set-up with one flag and attaches click listeners by path.
 */
#include "prompts/InfoCard.h"

#include "platform/Button.h"
#include "platform/Node.h"

namespace gd {

void InfoCard::setUp()
{
    if (initiated)
        return;
    // Raised before the set-up runs, so a nested call returns at once.
    initiated = true;
    init();
    setUpCard();
}

void InfoCard::start()
{
    Helper::start();
    setUp();
}

bool InfoCard::onClick(std::string_view path, std::function<void()> click)
{
    auto* button = node().findComponent<pf::Button>(path);
    if (!button)
        return false;
    button->addListener(std::move(click));
    return true;
}

} // namespace gd
