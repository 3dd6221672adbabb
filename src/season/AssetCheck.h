#pragma once
// The check of the default-data assets against every rule the loaders and schedulers
// rely on, line by line, so that one run names every problem instead of the first.

#include <string>
#include <vector>

namespace gd {

class GameManager;

// Reads the eight assets from the byte copies of DefaultManager (made by the caller) into
// a league of its own and returns one line per problem, naming the file, the line and the
// record; empty when the data is sound. The league is left loaded (or cleared on failure).
std::vector<std::string> checkAssets(GameManager& gm);

} // namespace gd
