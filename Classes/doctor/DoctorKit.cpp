/*
 * Builds and animates the small props of the treatments. The add functions hang a node in the
 * given parent and return it for the scene to move, show or fade. The drop and the dropper are
 * separate actions whose times must agree.
 */
#include "doctor/DoctorKit.h"

#include "tracing/AnimalCharacter.h"

using namespace engine;

SkeletonNode* addGerm(Node& parent, int number, Vec2 position, float scale) {
    SkeletonNode* germ = parent.addChild(SkeletonNode::create(format("Germs_%d", number)));
    germ->setPosition(position);
    germ->setScale(scale);
    germ->addAnimation(0, "Idle_EB");
    AnimalCharacter::appendIdle(germ, 200);
    return germ;
}

SkeletonNode* takeTouchedGerm(std::vector<SkeletonNode*>& germs, const Node& marker, float reach) {
    for (SkeletonNode* germ : germs) {
        // Both boxes are compared as they stand, so the marker and the germs must share a parent.
        // With a reach of 50, a germ at (100, 200) covers x 100 to 150 and y 200 to 250.
        if (!Rect{germ->x(), germ->y(), reach, reach}.intersects(marker.boundingBox())) continue;
        // Erasing upsets the running loop, so the function must return right after it.
        std::erase(germs, germ);
        return germ;
    }
    return nullptr;
}

Sprite* addHidden(Node& parent, std::string_view file, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, file, position, z);
    sprite->setVisible(false);
    return sprite;
}

Sprite* addMarker(Node& parent, float scale) {
    Sprite* marker = addHidden(parent, "Coonect_Dot_3.png", {});
    marker->setScale(scale);
    return marker;
}

Sprite* addVeil(Node& scene, std::string_view file) {
    Sprite* veil = addBackdrop(scene, file, 4);
    veil->setOpacity(0);
    return veil;
}

Ref<ParticleSystem> addHintRing(Node& parent, Vec2 position, int z) {
    ParticleSystem* ring = addParticles(parent, "Ring_Hint.plist", position, z);
    ring->carryParticles();  // a close-up takes the ring along as it opens
    ring->setVisible(false);
    return ring;
}

void sparkle(Node& scene, Vec2 position, int z) {
    addParticles(scene, "bl.plist", position, z);
    audio::playEffect("object_tap_sparkle.mp3");
}

Tween glide(float seconds, const Node& tool, float toX) {
    return moveTo(seconds, {toX, tool.y()});
}

Sprite* addDrop(Node& parent, Vec2 position, int z) {
    Sprite* drop = addSprite(parent, "Ant_Drop.png", position, z);
    drop->setAnchor({1, 1});
    drop->setScale(0);
    return drop;
}

Ref<Action> swellAndFall() {
    // The drop takes 1.4 seconds and ends faded, 20 to the right and 80 down. Its user must put it
    // back before it can fall again.
    return sequence(delay(0.3f), scaleTo(0.5f, 1), spawn(moveBy(0.6f, {20, -80}), fadeOut(0.6f)));
}

void squeezeDropper(Node& scene, Sprite& dropper, const std::string& stem) {
    const std::string round = stem + "_1.png", squeezed = stem + "_2.png";
    dropper.runAction(animate({round, squeezed, round}, kToolFrameSeconds));
    // The 0.8 seconds match the 0.3 of waiting and 0.5 of swelling in swellAndFall(), so the sound
    // comes as the drop lets go, provided both start together.
    scene.runAction(sequence(delay(0.8f), SoundAction::create("sc2_tear_drop.mp3", 0.18)));
}

Vec2 withinReach(Vec2 point) {
    return {std::clamp(point.x, 0.0f, winSize().width), std::clamp(point.y, 0.0f, winSize().height)};
}

std::string randomLaugh(int first, int count) {
    // A first of 5 and a count of 4 give funny5 to funny8.
    return format("funny%d.mp3", first + randomBelow(count));
}
