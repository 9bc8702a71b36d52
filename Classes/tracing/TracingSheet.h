// What the child paints on: the background, the letter, the trail under the finger and the strokes already finished.
// A copy of the background with a hole in the letter's shape lies on top, so paint is seen only inside the letter.
#pragma once

#include <vector>

#include "tracing/LetterCase.h"
#include "tracing/MaskNode.h"

class TracingSheet {
public:
    TracingSheet(engine::Node& layer, const LetterCase& letterCase, int letterNo);
    TracingSheet(const TracingSheet&) = delete;
    TracingSheet& operator=(const TracingSheet&) = delete;
    ~TracingSheet();

    engine::Vec2 letterCentre() const { return LetterMask->position(); }

    // Stamps the trail from the finger back to where it was, a unit apart. Returns the place of the last stamp.
    engine::Vec2 stamp(engine::Vec2 finger, engine::Vec2 previous);
    void wipeTrail();
    // Keeps the trail as a finished stroke, and leaves the paint texture clear for the next.
    void AutoDraw2();
    // Takes the letter away and lets the child's own strokes shrink and rise.
    void liftStrokes();

private:
    engine::Node& layer_;
    const LetterCase& case_;
    engine::Ref<MaskNode> maskNode_;
    engine::Sprite* LetterMask = nullptr;
    engine::Sprite* Background = nullptr;
    engine::Sprite* Chalk = nullptr;
    engine::Sprite* BackgroundCopy = nullptr;
    engine::RenderTexture* PaintTexture = nullptr;
    std::vector<engine::Sprite*> finishedStrokes_;
};
