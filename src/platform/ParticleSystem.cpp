/*
 * Simulates the particles each frame and emits new ones while playing. update moves and ages the
 * living, drops the expired and then emits, so a new particle first moves on the next frame.
 */
#include "platform/ParticleSystem.h"

#include "platform/Node.h"
#include "platform/World.h"

#include <algorithm>

namespace pf {

void ParticleSystem::stop()
{
    playing_ = false;
    owed_ = 0;
    particles_.clear();
}

void ParticleSystem::start()
{
    // Each system scatters differently; the look needs no shared random source.
    seed_ ^= static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this) >> 4);
    // xorshift never leaves 0, so a zero seed would give 0 forever.
    if (seed_ == 0)
        seed_ = 1;
    if (playOnStart_)
        play();
}

float ParticleSystem::random01()
{
    // xorshift32: cheap and good enough for where a scrap of confetti falls.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(float width)
{
    Particle p;
    p.x = random01() * width;
    p.y = -size_;
    p.vx = (random01() - 0.5f) * speed_;
    p.vy = speed_ * (0.5f + random01());
    p.angle = random01() * 6.2831853f;
    p.spin = (random01() - 0.5f) * 8;
    p.life = lifetime_ * (0.75f + random01() * 0.5f);
    p.size = size_ * (0.6f + random01() * 0.8f);
    p.color = startColor_;
    particles_.push_back(p);
}

void ParticleSystem::update()
{
    const float dt = static_cast<float>(world().deltaTime());
    for (Particle& p : particles_) {
        p.age += dt;
        p.vy += gravity_ * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_)
        return;
    // At rate 40 a frame of 1/60 s owes 0.67 of a particle: the first emits none, the second
    // reaches 1.33, emits one and keeps 0.33.
    owed_ += std::max(0.0f, rate_) * dt;
    const float width = node().rect().width;
    while (owed_ >= 1) {
        owed_ -= 1;
        // When the system is full the debt is still paid, so no burst follows once there is room.
        if (static_cast<int>(particles_.size()) < maxParticles_)
            emit(width);
    }
}

} // namespace pf
