#pragma once

#include "game/level/windows/Window.h"

namespace Platform {
class Box;
class Picture;
class ScrollView;
class Text;
}  // namespace Platform

namespace Quorvel {

class QuorvelLevelConfig;
class WalkthroughLevel;

/// The walkthrough guide: a picture of each solved level and how to play it, chosen from a list of the levels.
///
/// From the menus it opens on the entry last chosen there; from a level, on that level, which waits meanwhile.
class Walkthrough final : public Window {
public:
    /// The profile's amount that remembers the entry chosen from the menus.
    static constexpr std::string_view RememberedKey = "Walkthrough";

    static void Describe(Schema<Walkthrough>& schema);

    void Show() override;
    void ShowFromLevel();
    void ShowSelectedLevel();

    /// Opens the entries whose levels allow it, and switches on that of `levelConfig`, or without one the
    /// remembered one.
    void UpdateToggles(Ref<QuorvelLevelConfig> levelConfig);

    void Close() override;
    void CloseInGame();

    int SelectedLevel() const { return selectedLevel; }

private:
    void HandleCreated() override;

    Routine LoadSprites();
    Routine ScrollToTarget();

    Ref<Picture> _levelImage;
    Ref<Text> _levelDescription;
    std::vector<Ref<WalkthroughLevel>> _walkthroughLevels;
    Ref<ScrollView> _scrollRect;
    Ref<Box> _target;
    int selectedLevel = 0;
    bool isShowedFromLevel = false;
};

}  // namespace Quorvel
