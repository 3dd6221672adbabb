#pragma once
// When the user may recruit. After the season's signing (weeks -4 to -1 of the offseason)
// the recruiting screens and the recruit prompt refuse scouting, targeting, pitching,
// offers and visits; they ask this rather than testing weeks themselves.

namespace gd {

// True in weeks -4 to -1, when recruiting is closed.
constexpr bool recruitingClosed(int week)
{
    return week >= -4 && week <= -1;
}

} // namespace gd
