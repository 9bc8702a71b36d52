// The screen on which the child traces the capital letter of the present animal.
// The game itself is the LetterTracer's; the source holds what is particular to capital letters.
#pragma once

#include <optional>

#include "tracing/LetterTracer.h"

extern MaskNode* mask;  // that of the newest such screen, while it lives

class AlphabatTracing : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<AlphabatTracing>(); }
    bool init() override;

private:
    std::optional<LetterTracer> tracer_;
};
