// Puts an animal's home on the screen, the same way for the letter cards, feeding and the doctor.
#pragma once

#include "frame/Clouds.h"
#include "tracing/Habitats.h"
#include "tracing/Placement.h"

// Nothing for a picture that the habitat lacks.
void addHabitatPicture(engine::Node& scene, const HabitatPicture& picture);

// All that lies behind the animal: the back, glitter and clouds where there is a sky, and the front.
// The cover is left to the scene, which adds it after the animal.
void addScenery(engine::Node& scene, const Habitat& home, const Clouds& clouds = {});

void place(engine::Node& animal, const Placement& placement);

// The duck's splash: seen and heard for a moment after the delay.
void addSplash(engine::Node& scene, engine::Vec2 position, float delaySeconds);
