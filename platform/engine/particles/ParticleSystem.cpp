/*
 * Flies the particles that an Emitter describes. Each update moves the living, drops those past
 * their lifespan and then emits new ones, so a newborn is first drawn at its birthplace and age 0.
 * A particle's random values are picked at birth; draw and colorOf only blend between its start
 * and finish by the share of its life that has passed.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Events.h"
#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {

// Seeded with one draw, so that how many particles fly does not change the rest of the game's luck.
ParticleSystem::ParticleSystem(std::string_view file) : file_(file), chance_(engine::arc4random()) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return;
    std::string reason;
    std::optional<Emitter> emitter = Emitter::parse(*text, reason);
    if (!emitter) {
        reportMissing(file, reason);
        return;
    }
    emitter_ = std::move(*emitter);
    texture_ = Texture::load(emitter_.texture);
    // Not reached when the file failed, so such a system has no particles, and draw does not get
    // as far as using texture_.
    scheduleUpdate();
}

void ParticleSystem::setStartColor(Color color) {
    const std::array channels{color.r, color.g, color.b, color.a};
    // Changes only the means, and only for particles still to be born.
    for (size_t i = 0; i < channels.size(); ++i) emitter_.startColor[i].mean = channels[i] / 255.0f;
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // With a duration of 1 and 0.9 elapsed, a step of 0.2 emits for the last 0.1 only.
    const float timeLeft = emitter_.duration < 0 ? seconds : emitter_.duration - elapsed_;
    elapsed_ += seconds;
    if (timeLeft > 0) {
        emit(std::min(seconds, timeLeft));
    } else if (emitter_.duration >= 0 && particles_.empty() && !hasRunningActions()) {
        removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    const Vec2 birthplace = toWorldSpace({});
    // Carries fractions from step to step: at 50 a second, steps of 0.016 owe 0.8, then 1.6, which
    // bears one particle and leaves 0.6.
    owed_ += emitter_.emissionRate * seconds;
    for (; owed_ >= 1 && particleCount() < emitter_.maxParticles; --owed_)
        particles_.push_back(newParticle(birthplace));
    // While the system is full the debt stays at 1 at most, so that freed room is not filled in a
    // burst.
    owed_ = std::min(owed_, 1.0f);
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.velocity += emitter_.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    // Age is divided by lifespan in draw and colorOf, so a lifespan may not be 0.
    constexpr float kShortestLife = 0.01f;
    const float angle = radians(pick(emitter_.angle));
    const float size = std::max(0.0f, pick(emitter_.startSize));
    Particle particle{
        .birthplace = birthplace,
        .position = {pick({0, emitter_.positionVariance.x}), pick({0, emitter_.positionVariance.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(emitter_.speed),
        .lifespan = std::max(kShortestLife, pick(emitter_.lifespan)),
        .size = {size, emitter_.finishSize.mean < 0 ? size : std::max(0.0f, pick(emitter_.finishSize))},
        .rotation = {pick(emitter_.startRotation), pick(emitter_.finishRotation)},
    };
    for (size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = {pick(emitter_.startColor[i]), pick(emitter_.finishColor[i])};
    }
    return particle;
}

float ParticleSystem::pick(Emitter::Spread spread) {
    const float share = static_cast<float>(chance_()) / static_cast<float>(std::minstd_rand::max());
    // A mean of 10 with a variance of 3 gives values from about 7 to 13.
    return spread.mean + spread.variance * (2 * share - 1);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const auto channel = [&](size_t i, std::uint8_t own) {
        const float value =
            std::lerp(particle.color[i].start, particle.color[i].finish, particle.age / particle.lifespan);
        // Variance can push a channel outside 0 to 1, hence the clamp. A value of 0.5 with an own
        // channel of 255 gives 127.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * own);
    };
    return premultiplied({channel(0, color().r), channel(1, color().g), channel(2, color().b), channel(3, opacity())});
}

void ParticleSystem::draw(const Transform& toTarget) {
    const std::optional<Transform> fromWorld = toWorld().inverse();
    // A transform without an inverse cannot place the birthplaces, so nothing is drawn.
    if (!fromWorld) return;
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.lifespan;
        const float size = std::lerp(particle.size.start, particle.size.finish, lived);
        const float turn = radians(std::lerp(particle.rotation.start, particle.rotation.finish, lived));
        // Birthplaces are in world space. Brought back through the node's present transform, they
        // stay put while the node moves on; carried particles leave them out and move with the
        // node.
        const Vec2 place = (carriesParticles_ ? Vec2{} : (*fromWorld)(particle.birthplace)) + particle.position;
        const Transform pose{std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn), place.x, place.y};
        renderer::draw(*texture_,
                       Quad::of(toTarget * pose, Rect::around({}, {size, size}), {0, 0, 1, 1}, colorOf(particle)));
    }
}

}  // namespace engine
