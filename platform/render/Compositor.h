#pragma once

#include "platform/render/DebugInterface.h"
#include "platform/render/DrawList.h"
#include "platform/render/Gizmos.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Stage.h"
#include "platform/render/StillPicture.h"

namespace Platform {

class Asset;
class Behaviour;

/// Puts a frame together: the cameras' textures, the cameras on the screen, the overlay, then the aids for authors
/// and testers.
class Compositor final : public Service<Compositor>, public Object {
public:
    /// The screen as it would be drawn now. Without a graphics device it is black.
    static Image Capture();

    /// The same, small and out of focus, to be stretched behind a window.
    static Image CaptureBlurred();

    /// Of the last frame that was drawn.
    static int DrawCalls() { return Get()._drawCalls; }

    /// Once a frame, when the hooks have had their say: gathers the gizmos if they are wanted, and shows the frame.
    void EndFrame(bool withGizmos);

    void DrawToWindow() { Draw(nullptr); }

    /// A sprite that an enabled behaviour of an active object takes to draw is likely to be drawn soon.
    void HandleAssetTaken(const Asset& asset, const Behaviour& taker);

    /// Lets go of the last scene's pictures.
    void HandleSceneChanged(const std::string&) {
        _still.Clear();
        _atlas.Trim();
        _sceneIsNew = true;
    }

private:
    void Draw(Texture* screen);
    /// Lists what the camera draws of its pass, or that share of it, over `backdrop` if there is one.
    void Fill(const Camera* camera, Stage::Share share = Stage::Share::All, Texture* backdrop = nullptr);

    /// Makes the still picture show the still back of the camera's pass as it is now, drawing it again if need be.
    /// False when that back is empty.
    bool KeepStill(const Camera& camera, const Color& background);

    /// Erasing, what these cameras filmed before; else the whole target is to be cleared.
    void FillShared(const std::vector<const Camera*>& cameras, bool erasing = false);
    void Submit(Texture* target, std::optional<Color> background);

    /// Goes through every pass without drawing it, so that all the pictures that they lack are decoded at once.
    void DecodeForAllPasses();

    /// Their films have changed since the screen last took them.
    void MarkUnshown(const std::vector<const Camera*>& cameras);

    /// Whether the last frame filmed all of these for this one.
    bool IsFilmedForThisFrame(const std::vector<const Camera*>& cameras) const;

    Stage _stage;
    Gizmos _gizmos;
    DebugInterface _debugInterface;
    SpriteAtlas _atlas;
    DrawList _list{_atlas};
    StillPicture _still;
    int _drawCalls = 0;
    std::vector<Identity> _filmed;  // the cameras of the shared target, as the last drawing left them
    uint64_t _filmedInFrame = 0;
    std::vector<Identity> _unshown;  // cameras of the shared target whose films the screen has not taken yet
    bool _sceneIsNew = false;        // until its first frame is drawn
};

}  // namespace Platform
