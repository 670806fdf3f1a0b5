#pragma once

#include "engine/game/level/IOnLevelMouseHandler.h"
#include "engine/utils/singleton/ApplicationSingleton.h"
#include "game/meta/cursor/CursorButton.h"

namespace Platform {
class Sprite;
}

namespace Quorvel {

/// Draws the game's own pointer, unless the player chose the system's: it lights up over what can be ordered.
class CursorManager final : public ApplicationSingleton<CursorManager> {
public:
    static void Describe(Schema<CursorManager>& schema);

    /// After the player changed the setting.
    void UpdateSystemCursor();

    void ShowCursor(Ref<Sprite> cursorTexture);

private:
    void Init() override;

    void OnCursorButtonEvent(const CursorButtonEvent& event);
    void OnLevelMouseEvent(const LevelMouseEvent& event);

    Ref<Sprite> _normalCursor;
    Ref<Sprite> _activeCursor;
};

}  // namespace Quorvel
