#pragma once
// The component of a prompt panel a screen registered: how a screen reaches the edit and
// recruiting prompts it opens (EditPlayerPrompt::of and its kin).

#include "core/Helper.h"
#include "platform/Node.h"

namespace gd {

// The T on `screen`'s registered panel of the prompt `name`, or nullptr when the screen did
// not register it or the panel has no T.
template <class T>
T* promptOf(Helper& screen, const char* name)
{
    pf::Node* panel = screen.allPrompts.contains(name) ? screen.getPrompt(name) : nullptr;
    return panel ? panel->getComponent<T>() : nullptr;
}

} // namespace gd
