#pragma once

#include "game/level/windows/Window.h"

namespace Platform {
class Picture;
class Sprite;
}  // namespace Platform

namespace Vorlune::Common {
class AudioData;
}

namespace Quorvel {

/// The win window, with the stars and the way back. It does not pause the level.
class WinMenu final : public Window {
public:
    static void Describe(Schema<WinMenu>& schema);

    void Show(int starsCount);
    void Show() override;

    /// To the scene that the player came from.
    void GoToTheMap();

private:
    Ref<Picture> stars;
    Ref<Sprite> stars0;
    Ref<Sprite> stars1;
    Ref<Sprite> stars2;
    Ref<Sprite> stars3;
    Ref<Behaviour> toMap;
    Ref<Behaviour> toMapCE;  // serves in place of `toMap` after the fortieth level
    Ref<AudioData> _winSound;
};

}  // namespace Quorvel
