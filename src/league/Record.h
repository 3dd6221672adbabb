#pragma once

namespace gd {

// A wins-and-losses pair.
class Record {
public:
    int wins = 0;   // stand-in
    int losses = 0; // stand-in

    // Sets both counts to 0.
    void reset() { wins = losses = 0; } // stand-in
};

} // namespace gd
