#pragma once

namespace gd {

// A wins-and-losses pair (season, conference and coach records). // stand-in
class Record {
public:
    int wins = 0;   // stand-in
    int losses = 0; // stand-in

    // Back to 0-0. // stand-in
    void reset()
    {
        wins = 0;
        losses = 0;
    } // stand-in
};

} // namespace gd
