/*
 * Opens one comic of a comics window by its number, and at the start disables its own button if
 * the level that earns the comic is not yet complete.
 */
#include <fmt/format.h>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/comics/ComicsWindowQV.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

/// Opens a picture comic once the level that earns it is won.
class ComicIcon final : public Behaviour {
public:
    static void Describe(Schema<ComicIcon>& schema) {
        schema.Field("comicWindow", &ComicIcon::comicWindow).Required();
        schema.Field("comicNumber", &ComicIcon::comicNumber);
        schema.Field("levelNumber", &ComicIcon::levelNumber);
        schema.Operation("ShowComic", &ComicIcon::ShowComic);
    }

    void ShowComic() { comicWindow->ShowComic(comicNumber); }

private:
    void HandleStarted() override {
        // Comes before the first use of Active() below.
        QuorvelPlayerProfile::Initialize();
        // A levelNumber of 12 asks for the result of "Level 12". The test runs once, so a level
        // won later does not enable a button that is already disabled.
        const bool earned =
            levelNumber == 0 ||
            QuorvelPlayerProfile::Active()->GetLevelResult(fmt::format("Level {}", levelNumber)).Complete();
        if (Ref<Button> button = Owner().Get<Button>(); button && !earned) {
            button->SetInteractable(false);
        }
    }

    Ref<ComicsWindowQV> comicWindow;
    int comicNumber = 0;
    int levelNumber = 0;  // 0: always open
};

REGISTER_CLASS(ComicIcon);

}  // namespace Quorvel
