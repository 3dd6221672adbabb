#include "core/Prompt.h"

#include "platform/Button.h"
#include "platform/Node.h"

namespace gd {
namespace {

// Runs a copy, so a callback that replaces itself finishes on the old one.
void run(const std::function<void()>& callback)
{
    if (!callback)
        return;
    std::function<void()> running = callback;
    running();
}

} // namespace

void Prompt::awake()
{
    pf::Node* footer = node().child("Footer");
    if (!footer)
        return;
    // The buttons live inside this panel, so they never outlive the Prompt they call.
    if (pf::Node* cancel = footer->child("CancelButton"))
        if (auto* button = cancel->getComponent<pf::Button>())
            button->addListener([this] { cancelClick(); });
    if (pf::Node* accept = footer->child("AcceptButton"))
        if (auto* button = accept->getComponent<pf::Button>())
            button->addListener([this] { acceptClick(); });
}

void Prompt::acceptClick()
{
    run(acceptCallback);
}

void Prompt::cancelClick()
{
    run(cancelCallback);
}

bool Prompt::back()
{
    if (cancelCallback) {
        cancelClick();
        return true;
    }
    if (acceptCallback) {
        acceptClick();
        return true;
    }
    return false;
}

} // namespace gd
