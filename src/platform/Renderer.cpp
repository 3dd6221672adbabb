/*
 * Lays the tree out without drawing for headless runs, and drives the frame loop for any renderer.
 */
#include "platform/Renderer.h"

#include "platform/LayoutPass.h"
#include "platform/World.h"

namespace pf {

bool NullRenderer::pollInput(World& world)
{
    (void)world;
    return true;
}

void NullRenderer::draw(World& world)
{
    layOut(world, width_, height_);
}

int runFrames(World& world, Renderer& renderer, int frames)
{
    int ran = 0;
    while (frames < 0 || ran < frames) {
        // A close request ends the loop before the tick, so that frame isn't counted.
        if (!renderer.pollInput(world))
            break;
        world.tick();
        renderer.draw(world);
        ++ran;
    }
    return ran;
}

} // namespace pf
