/*
 * Builds the scene behind an animal from its habitat's entries, and adds the timed splash as a
 * node that removes itself.
 */
#include "tracing/Scenery.h"

#include "frame/SceneKit.h"
#include "frame/SoundAction.h"

using namespace engine;

void addHabitatPicture(Node& scene, const HabitatPicture& picture) {
    if (picture.exists()) addSprite(scene, picture.file, picture.position, picture.z);
}

void addScenery(Node& scene, const Habitat& home, const Clouds& clouds) {
    addHabitatPicture(scene, home.back);
    if (home.hasSky) {
        addParticles(scene, "Glitter2.plist", winCenter());
        addClouds(scene, clouds);
    }
    // The land has the same z as the back, 0, so it must be added later to lie over it.
    addHabitatPicture(scene, home.front);
}

void place(Node& animal, const Placement& placement) {
    animal.setPosition(placement.position);
    animal.setScale(placement.scale.x, placement.scale.y);
}

void addSplash(Node& scene, Vec2 position, float delaySeconds) {
    constexpr float kSeconds = 0.3f;
    ParticleSystem* splash = addParticles(scene, "Duck_Water.plist", position, 14);
    splash->setVisible(false);
    // The sound comes first, so that it has had its stop by the time the splash removes itself.
    splash->runAction(sequence(delay(delaySeconds), SoundAction::create("Duck_Water_sound.mp3", kSeconds)));
    // Both sequences run side by side on the splash. With a delay of 1 second it appears at 1 and
    // is gone at 1.3.
    splash->runAction(sequence(delay(delaySeconds), show(), delay(kSeconds), removeSelf()));
}
