/*
 * Joins the pieces, the profile and the play button of one puzzle. Pieces announce themselves
 * through PuzzlePiece's event, both when dropped in place and when restored at the start, and the
 * last one expected leads to `Complete`, which records the puzzle and readies the button. The
 * count is not saved but built anew from those announcements.
 */
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/jigsaw/PuzzlePiece.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

/// Counts the pieces of one puzzle in their places; a complete puzzle opens its scene from its play button.
class PuzzleController final : public Behaviour {
public:
    static void Describe(Schema<PuzzleController>& schema) {
        schema.Field("piecesCount", &PuzzleController::piecesCount).Positive();
        schema.Field("playButton", &PuzzleController::playButton);
        schema.Field("sceneName", &PuzzleController::sceneName);
        schema.Field("puzzleNum", &PuzzleController::puzzleNum);
        schema.Operation("Complete", &PuzzleController::Complete);
    }

    void Complete() {
        // Without a button the puzzle has nothing to open, and stays unrecorded.
        if (!playButton) {
            return;
        }
        playButton->SetInteractable(true);
        // `Complete` can run twice: at creation for a recorded puzzle, and again once its restored
        // pieces have announced themselves. Removing first keeps one click from switching scenes
        // twice.
        playButton->onClick.Remove(this);
        playButton->onClick.Add(this, [this] { SceneSwitcher::Instance()->SwitchScene(sceneName); });
        ResourceMarket::SavePersistentResource(CompletedKey(), 1);
    }

private:
    std::string CompletedKey() const { return "PuzzleCompleted" + std::to_string(puzzleNum); }
    bool IsCompleted() const { return ResourceMarket::GetPersistentResource(CompletedKey()) > 0; }

    void HandleCreated() override {
        PuzzlePiece::PiecePlacedHandler.Add(this, &PuzzleController::PiecePlaced);
        placedCount = 0;
        if (playButton) {
            playButton->SetInteractable(false);
        }
        if (IsCompleted()) {
            Complete();
        }
        isInited = true;
    }

    void HandleEnabled() override {
        // Enabling before HandleCreated is through is passed over; a later one sets the button
        // from the profile again.
        if (isInited && playButton) {
            playButton->SetInteractable(IsCompleted());
        }
    }

    void PiecePlaced(int puzzle) {
        // Other puzzles' pieces leave the count alone. With `piecesCount` at 10 the tenth piece
        // completes the puzzle, and an eleventh would not do so again, as the test is for
        // equality.
        if (puzzle == puzzleNum && ++placedCount == piecesCount) {
            Complete();
        }
    }

    int piecesCount = 10;
    Ref<Button> playButton;
    std::string sceneName;
    int puzzleNum = 0;
    int placedCount = 0;
    bool isInited = false;
};

REGISTER_CLASS(PuzzleController);

}  // namespace Quorvel
