// Scatters particles as a particle file says. They stay where they were born when the system moves on.
// A system that has finished, and runs no action, removes itself: hold it in a Ref to keep hold of it.
#pragma once

#include <random>

#include "engine/graphics/Texture.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // A file that is missing or damaged is reported, and gives a system that emits nothing.
    static Ref<ParticleSystem> create(std::string_view file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(std::string_view file);

    const std::string& file() const { return file_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void setStartColor(Color color);
    void setLifespan(float seconds) { emitter_.lifespan.mean = seconds; }
    // The particles move with the system instead of staying behind.
    void carryParticles() { carriesParticles_ = true; }

private:
    // Where a value is at birth and at death.
    struct Range {
        float start = 0;
        float finish = 0;
    };

    struct Particle {
        Vec2 birthplace;  // of the system, in the world
        Vec2 position;    // from the birthplace, in the system's space
        Vec2 velocity;
        float age = 0;
        float lifespan = 0;
        Range size;
        Range rotation;
        std::array<Range, 4> color;
    };

    void update(float seconds) override;
    void draw(const Transform& toTarget) override;
    void emit(float seconds);
    void move(Particle& particle, float seconds) const;
    Particle newParticle(Vec2 birthplace);
    Color colorOf(const Particle& particle) const;
    float pick(Emitter::Spread spread);

    std::string file_;
    Emitter emitter_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand chance_;
    float elapsed_ = 0;
    float owed_ = 0;  // particles, usually a fraction of one
    bool carriesParticles_ = false;
};

}  // namespace engine
