// The library's way in: the native entry, and the application object that it creates for the host to drive.
#pragma once

#include "engine/app/Application.h"

class GameApp : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::SurfaceAttributes surfaceAttributes() const override;
};

// Called by the host when it has loaded the library. A second call starts the game afresh.
extern "C" void nativeAppInit();
