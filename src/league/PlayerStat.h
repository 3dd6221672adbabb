#pragma once

#include <memory>

namespace gd {

// Games, snaps and fumbles. // stand-in
class GeneralStat {
public:
    int gp = 0;    // stand-in
    int snaps = 0; // stand-in
    int fum = 0;   // stand-in
};

// Passing numbers of one line. // stand-in
class PassingStat {
public:
    int att = 0;          // stand-in
    int cmp = 0;          // stand-in
    int yds = 0;          // stand-in
    int lng = 0;          // stand-in
    int td = 0;           // stand-in
    int interception = 0; // stand-in
    int sack = 0;         // stand-in
};

// Rushing numbers of one line. // stand-in
class RushingStat {
public:
    int att = 0;  // stand-in
    int yds = 0;  // stand-in
    int brkt = 0; // stand-in
    int lng = 0;  // stand-in
    int td = 0;   // stand-in
};

// One player's statistics for a game, a season or a career; a family is null until
// something was counted in it. // stand-in
class PlayerStat {
public:
    std::unique_ptr<GeneralStat> general; // stand-in
    std::unique_ptr<PassingStat> passing; // stand-in
    std::unique_ptr<RushingStat> rushing; // stand-in
};

} // namespace gd
