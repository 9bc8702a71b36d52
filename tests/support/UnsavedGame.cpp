// A game in the desktop's window that holds a value it has not yet saved: the window tests take its window away.
// It starts in a process of its own, with nothing of what the tests before it set up.
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/storage/Store.h"
#include "host/Desktop.h"

namespace {

class Unsaved : public engine::Application {
    bool launch() override {
        engine::director().replaceScene(engine::make<engine::Scene>("Empty"));
        engine::store::setInt("Unsaved", 7);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
    engine::SurfaceAttributes surfaceAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }
};

}  // namespace

int main() {
    Unsaved unsaved;
    host::Desktop(unsaved).run();
    return EXIT_SUCCESS;
}
