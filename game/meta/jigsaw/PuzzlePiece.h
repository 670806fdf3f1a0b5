#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Material;
}  // namespace Platform

namespace Quorvel {

/// A piece of a jigsaw puzzle, earned by three stars in its level: dragged to its place, and turned by a click.
///
/// Its object's name is its number in the puzzle, and its authored position is its place.
class PuzzlePiece final : public Behaviour {
public:
    /// Raised with the puzzle's number whenever a piece lies in its place, also at the start for one placed before.
    static inline Hook<int> PiecePlacedHandler;

    static constexpr float MAX_Y_POS = 10;
    static constexpr float DragLimit = 5.2f;  // world units from the centre, in each direction

    static void Describe(Schema<PuzzlePiece>& schema);

    /// The level that earns the piece.
    static std::string LevelName(int levelNum, int puzzleIndx);
    static std::string PieceKey(int levelNum) { return "PieceCompleted" + std::to_string(levelNum); }

    void PlacePiece();

    /// By quarter turns, clockwise on the screen.
    void Rotate(float count);

    /// Shows the piece, as one that has been earned.
    void Unlock();

    /// Moves the other piece to where this one is.
    void SwapPosition(PuzzlePiece& other) const;

    bool IsPlaced() const { return isPlaced; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsUpright() const { return quarterTurns % 4 == 0; }

private:
    void HandleStarted() override;
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent&) override {}
    void HandlePointerClick(const PointerEvent&) override;

    void SetOutline(bool on);
    static Vec2 PointerInWorld(const PointerEvent& event);

    int puzzleNum = 0;
    Color color{1, 0.784f, 0.18f, 1};
    float minDistance = 0.3f;  // world units
    Ref<SceneObject> placePrefab;
    Ref<SceneObject> place;

    Material* material = nullptr;
    bool isDragged = false;
    bool isPlaced = false;
    bool isUnlocked = false;
    float outlineThinkness = 0;
    int puzzleIndx = 0;
    int levelNum = 0;
    int quarterTurns = 0;
    Vec2 lastMousePosition;
};

}  // namespace Quorvel
