/*
 * Runs the picture puzzle from the first thumb to the living animal. init() builds everything at
 * once, with the finished animal, the targets and the drag copies hidden or off the screen, and
 * later steps only show, move or hide them. A touch picks a piece into dragPiece_, and lifting the
 * finger either places it or returns it; both ways go through letGo(), which clears that pointer.
 * count_ of placed pieces turns the side panel's pages and, at the last piece, calls finish(),
 * which leads to Complet().
 */
#include "cards/Puzzal_View.h"

#include "cards/PuzzleArt.h"
#include "frame/SavedAnimal.h"
#include "frame/Setting_panel.h"
#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

constexpr int kBurstZ = 1;
constexpr int kCopyZ = 5;
constexpr int kSettingsZ = 150;
constexpr int kIntroductions = 3;
constexpr float kSnapDistance = 30;

constexpr int kPageSize = 3;
constexpr Vec2 kSidePanel{940, 424};
constexpr Vec2 kTopThumb{940, 600};
constexpr float kThumbSpacing = 150;

// Places off the screen.
constexpr Vec2 kUnusedCopy{-500, -500};
constexpr Vec2 kDroppedCopy{0, -500};
constexpr float kThumbsAwayX = -500;
constexpr float kSidePanelAwayX = 1500;

}  // namespace

bool Puzzal_View::init() {
    if (!Layer::init()) return false;
    ++Ads_Count;
    // Has to come before AnimalNo is copied, so that the puzzle opens with the remembered animal.
    kPuzzleAnimal.load();
    animalNo_ = AnimalNo;
    store::setFloat(kAdScaleRatioKey, 1);
    store::flush();
    audio::playEffect(format("Puzzle_Sound_%d.mp3", randomBelow(kIntroductions) + 1));

    const PuzzleBoard& board = puzzleBoard(animalNo_);
    addChild(Setting_panel::create(), kSettingsZ);
    addBackdrop(*this, "Puzzal_Background.png");
    nextButton_ = Arrow::addHiddenNext(*this);
    shadowArt_ = addSprite(*this, PuzzleArt::shadow(animalNo_), board.shadowArtPosition());
    addAnimal(board);
    addPieces(board);
    strokeArt_ = addSprite(*this, PuzzleArt::stroke(animalNo_), board.strokeArtPosition());
    sidePanel_ = addSprite(*this, "Side_Panel.png", kSidePanel);
    // Must come before addThumbs(), which gives out panel places by index. It is also the last
    // change to the order of pieces_, because dragPiece_ later points into that vector.
    shuffle(pieces_);
    addThumbs();
    SetThumbs();

    listenToTouches(*this, {.began = [this](Vec2 point) { onTouchBegan(point); },
                            .moved = [this](Vec2 point) { onTouchMoved(point); },
                            .ended = [this](Vec2 point) { onTouchEnded(point); },
                            .cancelled = [this](Vec2) { returnDraggedPiece(); }});
    returnToChooserOnBackKey(*this);
    return true;
}

void Puzzal_View::addAnimal(const PuzzleBoard& board) {
    character_ = addChild(AnimalCharacter::create(animalNo_));
    character_->setVisible(false);
    AnimalCharacter::hideAccessories(character_, animalNo_);
    if (board.hidesShadowSlot) mHelper::hideSlot(character_, "Shadow");
    place(*character_, board.animalOnBoard());
}

void Puzzal_View::addPieces(const PuzzleBoard& board) {
    for (int number = 1; number <= board.pieceCount; ++number) {
        const std::string picture = PuzzleArt::piece(animalNo_, number);
        Sprite* target = addSprite(*this, picture, board.target(number));
        target->setVisible(false);
        pieces_.push_back({.number = number, .target = target, .copy = addSprite(*this, picture, kUnusedCopy, kCopyZ)});
    }
}

void Puzzal_View::addThumbs() {
    for (int slot = 0; Piece & piece : pieces_) {
        // Slots 0, 1 and 2 lie at y 600, 450 and 300, and slot 3 is back at 600. Pages therefore
        // share the same places, and SetThumbs() shows one page at a time.
        const float drop = kThumbSpacing * static_cast<float>(slot++ % kPageSize);
        piece.thumb = addSprite(*this, PuzzleArt::thumb(animalNo_, piece.number), kTopThumb - Vec2{0, drop});
        log::debug("%s", piece.thumb->picture().c_str());
    }
}

void Puzzal_View::SetThumbs() {
    for (const Piece& piece : pieces_) {
        // A thumb that is still growing would otherwise undo the zero scale.
        piece.thumb->stopAllActions();
        piece.thumb->setScale(0);
    }
    // The last page may be short: with 14 pieces it starts at 12 and ends at 14. Past the end
    // nothing is shown.
    for (int slot = pageStart_; slot < std::min(pageStart_ + kPageSize, totalPieces()); ++slot) {
        log::debug("No %d", slot + 1);
        pieces_[slot].thumb->runAction(scaleTo(0.2f, 1));
    }
}

// A second finger takes the drag over. The first one's piece stays where it is, and can be picked again.
void Puzzal_View::onTouchBegan(Vec2 point) {
    // The search follows the panel's order, so a piece on offer is met before a later page's thumb
    // at the same place.
    const auto picked =
        std::ranges::find_if(pieces_, [&](const Piece& piece) { return !piece.isPlaced && isAt(piece.thumb, point); });
    if (picked == pieces_.end()) return;

    audio::playEffect("click.mp3");
    returnDraggedPiece();  // one that another finger was carrying must not lie on the board as if it were placed
    dragPiece_ = &*picked;
    dragPiece_->thumb->setTexture("Bath_Dress_Empty.png");
    dragPiece_->copy->setPosition(dragPiece_->thumb->position());
}

void Puzzal_View::onTouchMoved(Vec2 point) {
    if (dragPiece_) dragPiece_->copy->setPosition(point);
}

void Puzzal_View::onTouchEnded(Vec2 point) {
    if (isAt(nextButton_, point)) return nextButton_->leadTo(createScene);
    if (dragPiece_) {
        // Only the piece's own target counts. For a target at (658.76, 543.74), a copy at (675,
        // 560) is about 23 away and snaps; one at (680, 565) is just over 30 away and goes back.
        if (distance(dragPiece_->copy->position(), dragPiece_->target->position()) < kSnapDistance) {
            return placeDraggedPiece();
        }
        audio::playEffect("GlassPut.mp3");
        returnDraggedPiece();
    }
    log::debug("%.2f %.2f", character_->x(), character_->y());
}

void Puzzal_View::placeDraggedPiece() {
    Piece& piece = letGo();
    piece.isPlaced = true;
    audio::playEffect("Star.mp3");
    piece.target->setScale(0.8f);
    piece.target->setVisible(true);
    piece.target->runAction(easeBackOut(scaleTo(0.2f, 1)));
    addParticles(*this, "Blast1.plist", piece.target->position(), kBurstZ);

    // With 9 pieces the ninth calls finish() and also turns to an empty page. With 14 the last one
    // turns no page, so finish() itself moves the thumbs away.
    if (++count_ == totalPieces()) finish();
    if (count_ % kPageSize == 0) {
        log::debug("SetThumbs......");
        pageStart_ += kPageSize;
        SetThumbs();
    }
    log::debug("Count %d", count_);
}

void Puzzal_View::returnDraggedPiece() {
    if (!dragPiece_) return;
    const Piece& piece = letGo();
    piece.thumb->setTexture(PuzzleArt::thumb(animalNo_, piece.number));
}

Puzzal_View::Piece& Puzzal_View::letGo() {
    dragPiece_->copy->setPosition(kDroppedCopy);
    // Needs a piece in hand. The pointer is cleared before the caller goes on, so later moves are
    // ignored.
    return *std::exchange(dragPiece_, nullptr);
}

void Puzzal_View::finish() {
    log::debug("Complet......");
    for (const Piece& piece : pieces_) piece.thumb->setX(kThumbsAwayX);
    kPuzzleAnimal.advance();
    nextButton_->runAction(sequence(delay(0.1f), scaleTo(0.3f, 1), Arrow::pulsing()));
    sidePanel_->setX(kSidePanelAwayX);
    // The last piece takes 0.2 s to settle, so it is at rest before the animal replaces it. The
    // arrow is full size after 0.4 s, before the animal appears.
    scheduleOnce(0.7f, [this] { Complet(); });
}

void Puzzal_View::Complet() {
    for (const Piece& piece : pieces_) piece.target->setVisible(false);
    shadowArt_->setVisible(false);
    strokeArt_->setVisible(false);
    character_->setVisible(true);
    AnimalCharacter::react(character_, "Tap");
    character_->runAction(sequence(SoundAction::create(AnimalRoster::callSound(animalNo_), 2),
                                   SoundAction::create(AnimalRoster::nameVoice(animalNo_), 0.85)));
    AnimalCharacter::appendIdle(character_);
}
