#pragma once
// The title confetti the hub drops when the user's team wins the national championship:
// two particle systems on the children "Confetti1" and "Confetti2", coloured with the
// team's primary and secondary colours, falling for ten seconds.
//
//   Confetti size=0,0 [Confetti]
//     Confetti1 [ParticleSystem rate=60 size=9]
//     Confetti2 [ParticleSystem rate=60 size=9]
//
// The particles themselves (rate, size, fall) are the layout's; only their start colour is
// set here. When it starts it stops both systems, so a layout need not switch them off.

#include "core/Helper.h"
#include "platform/Handle.h"
#include "platform/ParticleSystem.h"

namespace gd {

class Team;

class Confetti : public Helper {
public:
    // Seconds left to run; 0 when stopped.
    float timer = 0;

    // Confetti1 takes the team's primary colour, Confetti2 its secondary colour (colour
    // texts through ColorManager::hexToColor). Without a team nothing changes.
    void setColors(const Team* team);
    // Starts both systems for ten seconds, from now also when already running.
    void play();
    // Stops both systems at once and clears their particles; timer 0.
    void stop();

    static constexpr float seconds = 10;

protected:
    void start() override;
    void update() override;

private:
    void findSystems();

    pf::Handle<pf::ParticleSystem> confetti1_;
    pf::Handle<pf::ParticleSystem> confetti2_;
};

} // namespace gd
