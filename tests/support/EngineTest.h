// The fixture for tests of the platform: the headless host with no game, running one empty scene.
// Files are looked up in the test's own folder first, then among the baked assets.
#pragma once

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "support/HostedTest.h"

namespace support {

class EngineTest : public HostedTest<HeadlessHost> {
public:
    explicit EngineTest(int width = 1024, int height = 768)
        : HostedTest({.assets = ASSET_FOLDER, .width = width, .height = height}) {
        engine::files::setSearchPaths({files_.path()});
        showEmptyScene();
        forgetEvents();
    }

    static engine::Scene& scene() { return *engine::director().runningScene(); }

    void showEmptyScene() {
        engine::director().replaceScene(engine::make<engine::Scene>("Empty"));
        frame();
    }

    void writeFile(std::string_view name, std::string_view bytes) { files_.write(name, bytes); }

    // A picture of one colour.
    void writePicture(std::string_view name, int width, int height, engine::Color color) {
        engine::Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, engine::premultiplied(color));
        writeFile(name, bitmap.toPng());
    }

    template <class T>
    static T* add(const engine::Ref<T>& node, Vec2 position = {}, int z = 0) {
        node->setPosition(position);
        return scene().addChild(node, z);
    }

private:
    TemporaryFolder files_;
};

}  // namespace support
