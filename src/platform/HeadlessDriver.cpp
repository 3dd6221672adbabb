#include "platform/HeadlessDriver.h"

#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace pf {

HeadlessDriver::HeadlessDriver(World& world, double frameSeconds)
    : world_(world), step_(frameSeconds)
{
    world_.setClock(&clock_);
}

HeadlessDriver::~HeadlessDriver()
{
    world_.setClock(nullptr);
}

void HeadlessDriver::pressBack()
{
    world_.input().releaseBack();
}

bool HeadlessDriver::click(std::string_view path)
{
    Node* node = world_.find(path);
    Button* button = node ? node->getComponent<Button>() : nullptr;
    if (!button) {
        log("click: no active button at '" + std::string(path) + "'");
        return false;
    }
    if (!button->click()) {
        log("click: button at '" + std::string(path) + "' is not interactable");
        return false;
    }
    return true;
}

void HeadlessDriver::runFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        clock_.advance(step_);
        world_.tick();
    }
}

bool HeadlessDriver::runUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        runFrames(1);
    }
    return done();
}

} // namespace pf
