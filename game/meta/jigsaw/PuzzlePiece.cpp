/*
 * Takes a piece from its start to its place. The start works out the piece's level from its name,
 * asks the profile whether it is earned and already placed, and then either puts it in place or
 * scatters it, turned. Dragging moves it with the pointer and clicks turn it, until `PlacePiece`
 * fixes it, tells PuzzleController and saves the record.
 */
#include "game/meta/jigsaw/PuzzlePiece.h"

#include <charconv>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/jigsaw/PuzzleCheat.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/PointerEvent.h"

namespace Quorvel {
namespace {

// The names of the outline's properties in the piece's material.
constexpr std::string_view Thinkness = "_OutlineThinkness";
constexpr std::string_view OutlineColor = "_OutlineColor";
constexpr std::string_view OutlineEnabled = "_OutlineEnabled";

constexpr int FirstBonusLevelNum = 51;  // numbers from here on are the bonus levels' of puzzles 5 and later

bool EarnedWithThreeStars(std::string_view levelName) {
    for (const LevelResult& result : QuorvelPlayerProfile::Active()->GetLevelResults()) {
        if (result.LevelName() == levelName) {
            return result.Complete() && result.StarsCount() > 2;
        }
    }
    return false;
}

}  // namespace

REGISTER_CLASS(PuzzlePiece);

void PuzzlePiece::Describe(Schema<PuzzlePiece>& schema) {
    schema.Field("puzzleNum", &PuzzlePiece::puzzleNum);
    schema.Field("color", &PuzzlePiece::color);
    schema.Field("minDistance", &PuzzlePiece::minDistance).Positive();
    schema.Field("placePrefab", &PuzzlePiece::placePrefab);
    schema.Field("place", &PuzzlePiece::place);
    schema.Operation("PlacePiece", &PuzzlePiece::PlacePiece);
    schema.Operation("Rotate", &PuzzlePiece::Rotate);
    schema.Operation("Unlock", &PuzzlePiece::Unlock);
}

// Piece 3 of puzzle 2 has level number 23 and gives "Level 23"; piece 4 of puzzle 5 has 54 and
// gives "Level bonus 4".
std::string PuzzlePiece::LevelName(int levelNum, int puzzleIndx) {
    return levelNum >= FirstBonusLevelNum ? "Level bonus " + std::to_string(puzzleIndx)
                                          : "Level " + std::to_string(levelNum);
}

void PuzzlePiece::HandleStarted() {
    const std::string& name = Owner().Name();
    // Reads the leading digits and ignores the rest, so "7 copy" is piece 7, while a name that
    // starts with a letter or a space throws.
    if (std::from_chars(name.data(), name.data() + name.size(), puzzleIndx).ec != std::errc()) {
        throw std::runtime_error("a puzzle piece is named by its number, not '" + name + "'");
    }
    levelNum = puzzleIndx + puzzleNum * 10;

    isUnlocked = EarnedWithThreeStars(LevelName(levelNum, puzzleIndx)) || PuzzleCheat::Enabled();
    // A locked piece is hidden, but the rest of the start still runs, so that it is ready when
    // `Unlock` shows it.
    Owner().SetActive(isUnlocked);
    // A completed puzzle counts its pieces as placed, even one without a record of its own.
    isPlaced = ResourceMarket::GetPersistentResource("PuzzleCompleted" + std::to_string(puzzleNum)) > 0 ||
               ResourceMarket::GetPersistentResource(PieceKey(levelNum)) > 0;

    material = &Owner().Get<SpriteRenderer>()->OwnMaterial();
    // Must come before the piece is scattered, as its authored position is the solution.
    // PlacePiece below needs both this and `material`.
    if (!place) {
        const Vec3 solution = Owner().Position();
        place = Instantiate(placePrefab, Owner().Parent(), solution);
        place->SetLocalRotation(Quat(1, 0, 0, 0));
    }

    if (isPlaced) {
        PlacePiece();
        return;
    }
    Owner().Get<Collider2D>()->SetEnabled(true);
    Owner().Get<SpriteRenderer>()->SetSortingOrder(puzzleIndx);
    SetOutline(true);
    Rotate(static_cast<float>(Random::Range(1, 4)));
    // x falls between -0.5 and 1.5 and y between -1.5 and 2.5, well within DragLimit.
    Owner().SetPosition(Vec3(Random::Range(1.0f, 3.0f) - 1.5f, Random::Range(1.0f, 5.0f) - 2.5f, 0));
    outlineThinkness = material->GetFloat(Thinkness);
    material->SetColor(OutlineColor, color);
}

void PuzzlePiece::Rotate(float count) {
    const int quarters = static_cast<int>(count);
    // Adding 4 brings negative turns back into 0 to 3: from 0, a count of -1 gives -1, then 3.
    quarterTurns = ((quarterTurns + quarters) % 4 + 4) % 4;
    Owner().SetLocalRotation(FromEuler(Vec3(0, 0, -90.0f * static_cast<float>(quarterTurns))));
    if (Vec3 position = Owner().LocalPosition(); position.y > MAX_Y_POS) {
        Owner().SetLocalPosition(position - Vec3(0, 1, 0));
    }
}

void PuzzlePiece::Unlock() {
    isUnlocked = true;
    Owner().SetActive(true);
}

void PuzzlePiece::SwapPosition(PuzzlePiece& other) const {
    other.Owner().SetLocalPosition(Owner().LocalPosition());
}

// Does not check for a piece already placed, and each call raises the event, which
// PuzzleController counts.
void PuzzlePiece::PlacePiece() {
    Owner().SetPosition(place->Position());
    Owner().Get<Collider2D>()->SetEnabled(false);
    PiecePlacedHandler.Raise(puzzleNum);
    isPlaced = true;
    Owner().Get<SpriteRenderer>()->SetSortingOrder(-1);
    SetOutline(false);
    ResourceMarket::SavePersistentResource(PieceKey(puzzleIndx + puzzleNum * 10), 1);
}

void PuzzlePiece::HandleBeginDrag(const PointerEvent& event) {
    // From where the pointer went down, so that the piece stays under it.
    lastMousePosition = Vec2(Camera::Main()->ScreenToWorldPoint(event.pressPosition));
    isDragged = true;
}

void PuzzlePiece::HandleDrag(const PointerEvent& event) {
    // The drag that put the piece in place may still go on; without this it would pull the piece
    // out again.
    if (isPlaced) {
        return;
    }
    const Vec2 pointer = PointerInWorld(event);
    // `lastMousePosition` stays as it was, so the piece keeps its grip when the pointer returns:
    // last at 5.0, ignored at 5.5, back at 4.8, it moves by -0.2.
    if (std::abs(pointer.x) > DragLimit || std::abs(pointer.y) > DragLimit) {
        return;
    }
    const Vec2 moved = Vec2(Owner().Position()) + pointer - lastMousePosition;
    Owner().SetPosition(Vec3(moved, 0));
    lastMousePosition = pointer;
    // The distance includes depth, and a dragged piece has z 0. Turning does not place a piece:
    // one turned upright on its place waits for the next drag.
    if (glm::distance(Owner().Position(), place->Position()) < minDistance && IsUpright()) {
        PlacePiece();
    }
}

void PuzzlePiece::HandlePointerClick(const PointerEvent&) {
    // A click reported after a drag clears the flag instead of turning the piece.
    if (!isDragged) {
        Rotate(1);
    }
    isDragged = false;
}

void PuzzlePiece::SetOutline(bool on) {
    material->SetFloat(OutlineEnabled, on ? 1 : 0);
}

Vec2 PuzzlePiece::PointerInWorld(const PointerEvent& event) {
    return Vec2(Camera::Main()->ScreenToWorldPoint(event.position));
}

}  // namespace Quorvel
