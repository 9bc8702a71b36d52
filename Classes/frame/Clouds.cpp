/*
 * Turns each cloud's two legs into an endless to-and-fro movement.
 */
#include "frame/Clouds.h"

#include "frame/SceneKit.h"

using namespace engine;

Clouds Clouds::crossingIn(float seconds) {
    Clouds clouds;
    for (Cloud* cloud : {&clouds.low, &clouds.high}) cloud->out.seconds = cloud->back.seconds = seconds;
    return clouds;
}

void addClouds(Node& parent, const Clouds& clouds) {
    for (const Cloud& cloud : {clouds.low, clouds.high}) {
        const auto drift = [&](Cloud::Leg leg) { return moveTo(leg.seconds, {leg.toX, cloud.start.y}); };
        // The last leg should end at the start's x, or the loop shifts: the low cloud goes from
        // 1300 to -300 and back to 1300.
        addSprite(parent, cloud.picture, cloud.start)
            ->runAction(repeatForever(sequence(drift(cloud.out), flipX(true), drift(cloud.back), flipX(false))));
    }
}
