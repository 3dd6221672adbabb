/*
 * Runs two particle systems for a fixed time: play starts them and sets the timer, update counts
 * it down by the frame time, and stop ends both. Each system is looked up and used on its own, so
 * one missing child does not keep the other from running.
 */
#include "widgets/Confetti.h"

#include "core/ColorManager.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace gd {
void Confetti::findSystems()
{
    if (!confetti1_)
        confetti1_ = node().findComponent<pf::ParticleSystem>("Confetti1");
    if (!confetti2_)
        confetti2_ = node().findComponent<pf::ParticleSystem>("Confetti2");
}

void Confetti::start()
{
    Helper::start();
    findSystems();
    stop();
}

void Confetti::stop()
{
    findSystems();
    if (pf::ParticleSystem* one = confetti1_.get())
        one->stop();
    if (pf::ParticleSystem* two = confetti2_.get())
        two->stop();
    timer = 0;
}

void Confetti::setColors(const Team* team)
{
    if (!team)
        return;
    findSystems();
    if (pf::ParticleSystem* one = confetti1_.get())
        one->setStartColor(ColorManager::hexToColor(team->primaryColor));
    if (pf::ParticleSystem* two = confetti2_.get())
        two->setStartColor(ColorManager::hexToColor(team->secondaryColor));
}

void Confetti::play()
{
    findSystems();
    if (pf::ParticleSystem* one = confetti1_.get())
        one->play();
    if (pf::ParticleSystem* two = confetti2_.get())
        two->play();
    // Set, not added to, so repeated calls never stack up more than one full run.
    timer = seconds;
}

void Confetti::update()
{
    // A stopped timer returns here, so stop runs once at the end of a run and not in each idle
    // frame.
    if (timer <= 0)
        return;
    timer -= static_cast<float>(world().deltaTime());
    if (timer <= 0)
        stop();
}

} // namespace gd
