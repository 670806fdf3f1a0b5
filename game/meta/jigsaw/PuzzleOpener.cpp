/*
 * Switches between two groups of scene objects by turning them on and off. Opening hides the map
 * objects and shows one puzzle with the shared canvas. Closing reverses this for the puzzle
 * remembered in `puzzleIndex`, so one puzzle is to be closed before another is opened.
 */
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// Shows a jigsaw puzzle in place of the map, and the map again when it closes.
class PuzzleOpener final : public Behaviour {
public:
    static void Describe(Schema<PuzzleOpener>& schema) {
        schema.Field("mapObjects", &PuzzleOpener::mapObjects);
        schema.Field("puzzleObjects", &PuzzleOpener::puzzleObjects);
        schema.Field("puzzleCanvas", &PuzzleOpener::puzzleCanvas).Required();
        schema.Operation("OpenPuzzle", &PuzzleOpener::OpenPuzzle);
        schema.Operation("ClosePuzzle", &PuzzleOpener::ClosePuzzle);
    }

private:
    void OpenPuzzle(int num) {
        for (const Ref<SceneObject>& object : mapObjects) {
            object->SetActive(false);
        }
        puzzleIndex = num;
        // `num` counts from 0. One past the end, or a negative one, which the cast turns into a
        // huge index, makes `at` throw with the map already hidden.
        puzzleObjects.at(static_cast<size_t>(num))->SetActive(true);
        puzzleCanvas->SetActive(true);
    }

    void ClosePuzzle() {
        for (const Ref<SceneObject>& object : mapObjects) {
            object->SetActive(true);
        }
        puzzleObjects.at(static_cast<size_t>(puzzleIndex))->SetActive(false);
        puzzleCanvas->SetActive(false);
    }

    std::vector<Ref<SceneObject>> mapObjects;
    std::vector<Ref<SceneObject>> puzzleObjects;
    Ref<SceneObject> puzzleCanvas;
    int puzzleIndex = 0;
};

REGISTER_CLASS(PuzzleOpener);

}  // namespace Quorvel
