/*
 * Shows a list's placeholder exactly when nothing was found, and hides it otherwise.
 */
#include "widgets/NotFound.h"

#include "platform/Node.h"

namespace gd {

bool updateNotFound(pf::Node& list, bool found)
{
    if (pf::Node* notFound = list.child("NotFound"))
        notFound->setActive(!found);
    return found;
}

} // namespace gd
