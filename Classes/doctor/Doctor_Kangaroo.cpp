/*
 * Plays two games in turn: finding the break with an x-ray stand, then fitting four pieces of bone
 * on a board. The four touch handlers serve both, and isCarryingStand_ and held_ tell which thing
 * the finger has. findBreak ends the first game and opens the board; the fourth piece set leads to
 * SetBon, which shows the healed x-ray, sends the stand away and calls Happy. The film is drawn
 * off screen and seen only through a sprite that cutWindow makes anew each time.
 */
#include "doctor/Doctor_Kangaroo.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Ant.h"

using namespace engine;

namespace {

constexpr Patient kPatient{.animal = kKangaroo,
                           .placement = {{546.45f, 57.54f}, {-0.97f, 0.97f}},
                           .callSeconds = 1.7,
                           .nextPatient = Doctor_Ant::createScene};

constexpr Vec2 kXrayPlace{507, 422};
constexpr Vec2 kSoreSpot{481.55f, 231.25f};
constexpr Vec2 kStandHome{250, 700};
constexpr Vec2 kStandOverBreak{500.52f, 353.05f};
constexpr Vec2 kWindowOffset{-17, -104};  // from the stand's position
constexpr int kStandZ = 10;
// During the search the window lies behind the stand at 10. findBreak raises it to the stand's own
// level, and the board at 15 covers both.
constexpr int kBehindStandZ = 5;

// Listed in the order of the numbered bone pictures, so the first place belongs to
// Kangaroo_Bone_1.png.
constexpr Vec2 kSlots[] = {{379.72f, 516.78f}, {518.99f, 431.92f}, {651.77f, 329.59f}, {598.86f, 284.66f}};
// One more than there are pieces.
constexpr std::array<Vec2, 5> kStarts{
    {{208.5f, 593.16f}, {225.47f, 231.25f}, {810.01f, 206.79f}, {609.84f, 623.11f}, {824.49f, 476.35f}}};
constexpr float kLooseScale = 0.65f;
constexpr float kSlotReach = 15;

Ref<Action> blink() {
    return repeat(sequence(fadeTo(0.3f, 180), fadeIn(0.3f)), 5);
}

}  // namespace

bool Doctor_Kangaroo::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Expr(); }});
    runAction(sequence(SoundAction::create("Kangaroo_pain.mp3", 1.5), SoundAction::create("Clinic_Kangaro.mp3", 3.6)));
    addXray();
    addBoard();
    frame_.listen({.began = [this](Vec2 point) { take(point); },
                   .moved = [this](Vec2 point) { carry(point); },
                   .ended = [this](Vec2) { letGo(); },
                   .cancelled = [this](Vec2) { putBack(); }});
    return true;
}

void Doctor_Kangaroo::addXray() {
    film_ = RenderTexture::create(winSize());
    expose("xraybreak.png");
    windowSize_ = Texture::load("Kangaroo_XrayDisplay.png")->size();
    stand_ = addSprite(*this, "Kangaroo_XrayStan.png", {kStandHome.x, 1000}, kStandZ);
    stand_->setAnchor({0.5f, 0.13f});
    stand_->runAction(sequence(delay(0.2f), moveTo(0.3f, kStandHome)));
    hint_ = addHintRing(*this, kSoreSpot, 4);
}

void Doctor_Kangaroo::addBoard() {
    board_ = CloseUp::addTo(*this, 15);
    addBackdrop(*board_, "bg_black.png");
    addSprite(*board_, "Kangaroo_board.png", {512, 404});
    healedBone_ = addHidden(*board_, "Kangaroo_Bone.png", {516.99f, 407.96f});

    // A shuffled copy gives each piece its own start. With five starts for four pieces, one spot
    // stays empty.
    std::array starts = kStarts;
    shuffle(starts);
    for (int i = 0; i < std::ssize(kSlots); ++i) {
        const std::string picture = format("Kangaroo_Bone_%d.png", i + 1);
        pieces_.push_back({addSprite(*board_, picture, starts[i]), addHidden(*board_, picture, kSlots[i]), starts[i]});
        pieces_.back().loose->setScale(kLooseScale);
    }
}

// Clears the film before drawing, so a second call replaces the first picture. A window shows the
// new one reliably only if it is cut after this, as in SetBon.
void Doctor_Kangaroo::expose(std::string_view picture) {
    const Ref<Sprite> xray = Sprite::create(picture);
    xray->setPosition(kXrayPlace);
    film_->beginWithClear();
    xray->visit();
    film_->end();
}

// Shows, in the opening of the stand, the part of the film that lies behind it.
void Doctor_Kangaroo::cutWindow(int z) {
    if (window_) window_->removeFromParent();
    // The film is as large as the screen, so one point serves both as the middle of the cut and as
    // the window's position. That keeps the x-ray still while the stand slides over it. With the
    // stand at (500.52, 353.05), the middle is (483.52, 249.05).
    const Vec2 middle = stand_->position() + kWindowOffset;
    window_ = addChild(Sprite::create(film_->texture(), Rect::around(middle, windowSize_)), z);
    window_->setFlippedY(true);
    window_->setPosition(middle);
}

void Doctor_Kangaroo::take(Vec2 point) {
    if (!isBreakFound_ && isAt(stand_, point)) takeStand();
    // One piece at a time: a second finger would strand the first wherever it was.
    if (!held_) takePiece(board_->toNodeSpace(point));
}

void Doctor_Kangaroo::carry(Vec2 point) {
    if (isCarryingStand_) carryStand(point);
    if (held_) held_->loose->setPosition(point);
}

void Doctor_Kangaroo::letGo() {
    // setPiece clears held_, so the putBack that follows returns only a piece that missed its
    // slot. A cancelled touch goes straight to putBack and never sets a piece.
    if (held_ && distance(held_->loose->position(), held_->set->position()) < kSlotReach) setPiece();
    putBack();
}

void Doctor_Kangaroo::putBack() {
    if (isCarryingStand_) putStandBack();
    if (held_) putPieceBack();
}

// The kangaroo holds still, so that it lies under its x-ray.
void Doctor_Kangaroo::takeStand() {
    frame_.animal()->clearTracks();
    frame_.animal()->setToSetupPose();
    audio::playEffect("click.mp3");
    hint_->setVisible(true);
    isCarryingStand_ = true;
}

void Doctor_Kangaroo::carryStand(Vec2 point) {
    stand_->setPosition(point);
    cutWindow(kBehindStandZ);
    if (isAt(window_.get(), kSoreSpot)) findBreak();
}

void Doctor_Kangaroo::findBreak() {
    hint_->setVisible(false);
    // Cleared here so that lifting the finger leaves the stand over the break instead of sending
    // it home.
    isCarryingStand_ = false;
    isBreakFound_ = true;
    stand_->stopAllActions();  // a quick child can be here before the stand has slid in
    stand_->setPosition(kStandOverBreak);
    cutWindow(kStandZ);
    window_->runAction(blink());
    board_->openAfter(1.2f);
}

void Doctor_Kangaroo::putStandBack() {
    // takeStand cleared the tracks, so the queued animation has nothing to wait for.
    frame_.animal()->addAnimation(0, kPatient.ailing, /*loop=*/true);
    hint_->setVisible(false);
    isCarryingStand_ = false;
    stand_->setPosition(kStandHome);
    if (window_) window_->removeFromParent();
}

void Doctor_Kangaroo::takePiece(Vec2 point) {
    Piece* piece = findAt(pieces_, point, &Piece::loose);
    if (!piece) return;
    audio::playEffect("click.mp3");
    // Points into pieces_, which is filled in addBoard and must not grow afterwards, or this
    // pointer would dangle.
    held_ = piece;
    held_->loose->setZOrder(10);
    held_->loose->setScale(1);
}

void Doctor_Kangaroo::setPiece() {
    const Piece& piece = *std::exchange(held_, nullptr);
    audio::playEffect("GlassPut.mp3");
    piece.loose->setScale(0);
    piece.set->setScale(0.7f);
    piece.set->setVisible(true);
    piece.set->runAction(easeBackOut(scaleTo(0.2f, 1)));
    // Waits just past the 0.2 seconds in which the last piece grows to full size.
    if (++piecesSet_ == std::ssize(pieces_)) scheduleOnce(0.21f, [this] { SetBon(); });
}

void Doctor_Kangaroo::putPieceBack() {
    const Piece& piece = *std::exchange(held_, nullptr);
    piece.loose->setScale(kLooseScale);
    piece.loose->setPosition(piece.start);
    piece.loose->setZOrder(0);
}

void Doctor_Kangaroo::SetBon() {
    for (const Piece& piece : pieces_) piece.set->setVisible(false);
    healedBone_->setVisible(true);
    board_->closeAfter(0.5f);

    expose("xray.png");
    // Must come after expose, for the new picture, and before the stand leaves, because the window
    // is placed from the stand's position.
    cutWindow(kBehindStandZ);
    window_->runAction(sequence(delay(0.8f), blink(), removeSelf()));
    // The window goes after 0.8 seconds of delay and five blinks of 0.6, which is 3.8 in all; the
    // stand starts up at that moment. Change one of these times and the other must follow.
    stand_->runAction(sequence(delay(3.8f), moveTo(0.3f, {stand_->x(), 1800}), call([this] { Happy(); })));
}

void Doctor_Kangaroo::Happy() {
    frame_.cheer({"Tap"}, 4);
}

void Doctor_Kangaroo::Char_Expr() {
    frame_.settle();
    frame_.arrow()->pulse();
}
