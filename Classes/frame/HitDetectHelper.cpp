/*
 * Tells whether a sprite has a visible pixel at a point by drawing it into a texture of one pixel
 * and reading that back. hitTest draws the sprite and then visits the helper node, whose draw
 * queues the read. The texture and the node are static and shared by all tests, so each test
 * begins by resetting the node.
 */
#include "frame/HitDetectHelper.h"

#include "engine/Engine.h"

using namespace engine;

Ref<RenderTexture> HitDetectHelper::_sharedRenderTexture;
Ref<HitDetectHelper::HitDetectHelperNode> HitDetectHelper::_helperNode;

bool HitDetectHelper::hitTest(Sprite* sprite, const Vec2& point) {
    if (!_sharedRenderTexture) {
        _sharedRenderTexture = RenderTexture::create({1, 1});
        _helperNode = HitDetectHelperNode::create({0, 0});
        director().addCache(releaseTarget);
    }
    // Without this a read that did not happen would return the pixel of the previous test; now it
    // counts as a miss.
    _helperNode->reset();

    _sharedRenderTexture->beginWithClear();
    drawAlone(*sprite, point);
    // Must follow the sprite and precede end, so that the read finds the sprite's pixel in the
    // texture.
    _helperNode->visit();
    _sharedRenderTexture->end();

    if (!_helperNode->getPixelRead()) log::warn("Pixel not read yet.");
    // Alpha counts as well, so an opaque black pixel is a hit although its colour channels are 0.
    return std::ranges::any_of(std::array{0u, 1u, 2u, 3u},
                               [](unsigned channel) { return _helperNode->getPixelValue(channel) != 0; });
}

void HitDetectHelper::drawAlone(Sprite& sprite, Vec2 pointOnOrigin) {
    const Vec2 position = sprite.position(), anchor = sprite.anchor(), skew = sprite.skew();
    const float rotation = sprite.rotation();
    const auto pose = [&](Vec2 newPosition, Vec2 newAnchor, Vec2 newSkew, float newRotation) {
        sprite.setPosition(newPosition);
        sprite.setAnchor(newAnchor);
        sprite.setSkew(newSkew);
        sprite.setRotation(newRotation);
    };
    // Shifts the sprite so that the tested point falls on the only pixel: a point of (30, 40) puts
    // its lower left corner at (-30, -40). The scale is left as it is, so the point is measured in
    // scaled units.
    pose(-pointOnOrigin, {}, {}, 0);
    sprite.visit();
    // The sprite is the one on the screen, so its pose is put back at once.
    pose(position, anchor, skew, rotation);
}

// The texture must not outlive the drawing surface.
void HitDetectHelper::releaseTarget() {
    if (!director().runningScene()) _sharedRenderTexture = nullptr;
}

Ref<HitDetectHelper::HitDetectHelperNode> HitDetectHelper::HitDetectHelperNode::create(Vec2 pixelPoint) {
    Ref<HitDetectHelperNode> node = make<HitDetectHelperNode>();
    node->setPixelPoint(pixelPoint);
    return node;
}

void HitDetectHelper::HitDetectHelperNode::reset() {
    pixel_ = {};
    setPixelRead(false);
}

std::uint8_t HitDetectHelper::HitDetectHelperNode::getPixelValue(unsigned index) const {
    if (index < pixel_.size()) return pixel_[index];
    log::warn("Out of bounds.");
    return 0;
}

void HitDetectHelper::HitDetectHelperNode::draw(const Transform&) {
    // Queued rather than read on the spot, so that it takes its turn among the drawing commands.
    renderer::addCommand([this] { readPixel(); });
}

void HitDetectHelper::HitDetectHelperNode::readPixel() {
    setPixelRead(true);
    const Color color = renderer::readPixel(static_cast<int>(getPixelPoint().x), static_cast<int>(getPixelPoint().y));
    pixel_ = {color.r, color.g, color.b, color.a};
}
