#pragma once
// The filter dropdowns of the list screens: a screen fills a filter's entries and points
// its change event at the screen's handler, each once or on every refill. The handler
// itself compares the new index with the one it stored, as every filter acts only on a
// new choice.
//
//   replaceOptions(*weeks, {"Week 1", "Week 2"});          // entry 0, no event
//   listenTo(*weeks, [this](int index) { weekChanged(index); });
//   weeks->setValue(1);                                     // weekChanged(1)
//
// Main thread.

#include <functional>
#include <string>
#include <vector>

namespace pf {
class Dropdown;
}

namespace gd {

// The dropdown's change listener becomes `handler` alone; earlier listeners are dropped.
void listenTo(pf::Dropdown& dropdown, std::function<void(int)> handler);

// The dropdown's entries become `options`, on entry 0, without a change event (clearing
// entries raises none).
void replaceOptions(pf::Dropdown& dropdown, const std::vector<std::string>& options);

} // namespace gd
