// The kangaroo has a broken bone. The child carries an x-ray stand over it until the window shows the break,
// and then puts the four pieces of the bone together.
#pragma once

#include "doctor/CloseUp.h"
#include "doctor/PatientFrame.h"

class Doctor_Kangaroo : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Kangaroo>(); }
    bool init() override;

    void SetBon();
    void Happy();
    void Char_Expr();

private:
    struct Piece {
        engine::Sprite* loose = nullptr;
        engine::Sprite* set = nullptr;  // shows in the slot once the piece is in
        engine::Vec2 start;
    };

    void addXray();
    void addBoard();
    void expose(std::string_view picture);
    void cutWindow(int z);

    void take(engine::Vec2 point);
    void carry(engine::Vec2 point);
    void letGo();
    void putBack();

    void takeStand();
    void carryStand(engine::Vec2 point);
    void findBreak();
    void putStandBack();
    void takePiece(engine::Vec2 point);
    void setPiece();
    void putPieceBack();

    PatientFrame frame_;
    engine::Ref<engine::RenderTexture> film_;  // the x-ray of the whole screen, seen only through the window
    engine::Ref<engine::Sprite> window_;
    engine::Size windowSize_;
    engine::Sprite* stand_ = nullptr;
    engine::Ref<engine::ParticleSystem> hint_;
    bool isCarryingStand_ = false;
    bool isBreakFound_ = false;

    CloseUp* board_ = nullptr;
    engine::Sprite* healedBone_ = nullptr;
    std::vector<Piece> pieces_;
    Piece* held_ = nullptr;
    int piecesSet_ = 0;
};
