#pragma once
// A particle effect such as the title confetti: while playing it emits small
// squares along the top edge of its node's rect that fall with gravity, drift
// and spin, and fade at the end of their life. The renderer draws particles();
// positions are relative to the node rect's top-left corner, in screen units.
// Layout: [ParticleSystem startColor=#FFC047 rate=40 lifetime=4 speed=120
//          gravity=160 size=8 maxParticles=400 playOnStart=false]

#include "platform/Color.h"
#include "platform/Component.h"

#include <cstdint>
#include <vector>

namespace pf {

// One live particle.
struct Particle {
    float x = 0;     // from the rect's left edge
    float y = 0;     // from the rect's top edge
    float vx = 0;    // screen units per second
    float vy = 0;
    float angle = 0; // radians
    float spin = 0;  // radians per second
    float age = 0;   // seconds lived
    float life = 1;  // seconds it lives
    float size = 8;
    Color color;
};

class ParticleSystem : public Component {
public:
    // Starts emitting (again); particles already flying keep flying.
    void play() { playing_ = true; }
    // Stops emitting and clears every particle at once.
    void stop();
    // True while emitting.
    bool playing() const { return playing_; }
    // The colour new particles take.
    const Color& startColor() const { return startColor_; }
    // Sets the colour of particles emitted from now on.
    void setStartColor(const Color& color) { startColor_ = color; }
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void start() override;
    void update() override;
    void declareFields(FieldList& fields) override
    {
        fields.add("startColor", startColor_);
        fields.add("rate", rate_);
        fields.add("lifetime", lifetime_);
        fields.add("speed", speed_);
        fields.add("gravity", gravity_);
        fields.add("size", size_);
        fields.add("maxParticles", maxParticles_);
        fields.add("playOnStart", playOnStart_);
    }

private:
    float random01();
    void emit(float width);

    Color startColor_;
    float rate_ = 40;      // particles per second
    float lifetime_ = 4;   // seconds
    float speed_ = 120;    // initial fall speed, screen units per second
    float gravity_ = 160;  // screen units per second squared
    float size_ = 8;
    int maxParticles_ = 400;
    bool playOnStart_ = false;
    bool playing_ = false;
    float owed_ = 0;       // fraction of a particle carried to the next frame
    std::uint32_t seed_ = 0x9E3779B9u;
    std::vector<Particle> particles_;
};

} // namespace pf
