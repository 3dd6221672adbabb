#pragma once

namespace gd {

// A wins-and-losses pair: a coach's career, bowl, rivalry and top-25 records, a team's
// season and conference records, the record shown in a save's summary.
class Record {
public:
    int wins = 0;
    int losses = 0;

    // Back to 0-0.
    void reset()
    {
        wins = 0;
        losses = 0;
    }
};

} // namespace gd
