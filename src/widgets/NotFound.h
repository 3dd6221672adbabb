#pragma once
// Empty lists: a list that has no entry shows its child "NotFound" (a Muted text centred
// in the list, set in the layout) instead, and hides it as soon as an entry is shown.

namespace pf {
class Node;
}

namespace gd {

// Shows the child "NotFound" of `list` exactly when `found` is false; returns `found`, so
// a fill can end with `return updateNotFound(list, rows > 0);`. A list without such a child
// is left alone.
bool updateNotFound(pf::Node& list, bool found);

} // namespace gd
