// The screen on which the child traces the small letter of the present animal.
// The game itself is the LetterTracer's; the source holds what is particular to small letters.
#pragma once

#include <optional>

#include "tracing/LetterTracer.h"

extern MaskNode* mask2;  // that of the newest such screen, while it lives

class SmallTracing : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<SmallTracing>(); }
    bool init() override;

private:
    std::optional<LetterTracer> tracer_;
};
