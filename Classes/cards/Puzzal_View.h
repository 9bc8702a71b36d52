// The picture puzzle: the child drags an animal's pieces from the side panel, which offers three at a time, on to
// its silhouette. The finished picture comes alive. The game remembers which animal comes next.
#pragma once

#include <vector>

#include "cards/PuzzleBoards.h"
#include "frame/Arrow.h"
#include "frame/SceneKit.h"
#include "frame/mHelper.h"

class Puzzal_View : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Puzzal_View>(); }
    bool init() override;

    void SetThumbs();
    void Complet();

private:
    struct Piece {
        int number;
        engine::Sprite* target;  // on the board, hidden until the piece is placed
        engine::Sprite* copy;    // what the finger drags
        engine::Sprite* thumb = nullptr;
        bool isPlaced = false;
    };

    void addAnimal(const PuzzleBoard& board);
    void addPieces(const PuzzleBoard& board);
    void addThumbs();

    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void placeDraggedPiece();
    void returnDraggedPiece();
    Piece& letGo();
    void finish();

    int totalPieces() const { return static_cast<int>(pieces_.size()); }

    int animalNo_ = 0;           // AnimalNo moves on as soon as the last piece is placed
    std::vector<Piece> pieces_;  // in the order in which the side panel offers them
    Piece* dragPiece_ = nullptr;
    int count_ = 0;      // of placed pieces
    int pageStart_ = 0;  // index of the first piece on offer

    SkeletonNode* character_ = nullptr;
    engine::Sprite* shadowArt_ = nullptr;
    engine::Sprite* strokeArt_ = nullptr;
    engine::Sprite* sidePanel_ = nullptr;
    Arrow* nextButton_ = nullptr;
};
