/*
 * Owns the platform's services for one run of the game and takes them through each frame in a
 * fixed order. The constructor opens the log and then builds `Parts`, whose members C++ constructs
 * from top to bottom and destroys in reverse. `Frame` goes through phases: input, physics steps,
 * frame hooks, routines and tweens, animation, layout and drawing. Queued scene loads are served
 * after the last phase.
 */
#include "platform/app/Application.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/app/Scenes.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Compositor.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/OnlineServices.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Fonts.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {
namespace {

std::vector<std::filesystem::path> ContentRoots(const Application::Settings& settings) {
    // The overrides come first because the order here is the order of the search.
    std::vector<std::filesystem::path> roots = settings.contentOverrides;
    roots.push_back(settings.folders.data);
    return roots;
}

}  // namespace

/// Each part may rely on those above it for its whole life.
struct Application::Parts {
    explicit Parts(const Settings& settings)
        : random(settings.seed),
          preferences(settings.folders.persistentData / "preferences"),
          content(ContentRoots(settings)),
          fonts(settings.folders.data / "fonts"),
          listener(settings.openSound ? settings.openSound() : std::make_unique<SilentSoundDevice>()),
          services(settings.folders.persistentData),
          analytics(settings.folders.persistentData / "analytics.jsonl") {
        // `compositor` is declared above `scenes`, so it outlives the hook that points to it.
        scenes.ActiveSceneChanged.Add(&compositor, &Compositor::HandleSceneChanged);
        // What a renderer or a graphic takes as it is built, it draws once it wakes.
        content.AssetTaken.Add(&compositor, [this](const Asset& asset, const Behaviour& taker) {
            if (dynamic_cast<const Renderer*>(&taker) || dynamic_cast<const Graphic*>(&taker)) {
                compositor.HandleAssetTaken(asset, taker);
            }
        });
    }

    Time time;
    Random random;
    Input input;
    Preferences preferences;
    ContentLibrary content;
    Fonts fonts;
    AudioListener listener;
    Compositor compositor;
    Interface ui;
    Scheduler scheduler;
    AsyncQueue operations;
    OnlineServices services;
    Analytics analytics;
    Physics2D physics;
    Physics3D solids;
    Tweens tweens;
    Animators animators;
    World world;
    Scenes scenes;
};

Application::Application(Settings settings) : _settings(std::move(settings)) {
    Log::Open(_settings.folders.log / "log.txt");
    Log::Info("{} {} starts", _settings.productName, _settings.version);
    // Built from `_settings`, since the parameter has been moved from.
    _parts = std::make_unique<Parts>(_settings);
}

Application::~Application() {
    // Marks the scenes as busy, so a `Load` from a quit hook only joins a queue that is not served
    // again.
    _parts->scenes.BeginFrame();  // no scene loads from here on
    // Goes first, while the services that its objects may use still exist. The log closes last, so
    // that the steps between can still write to it.
    _parts->world.Shutdown();
    ClassWideState::ResetAll();
    _parts.reset();
    Log::Close();
}

void Application::Frame(float realSeconds) {
    Parts& parts = *_parts;
    World& world = parts.world;
    // Destroys what a phase has doomed before the next one begins, so that later phases do not
    // meet it.
    auto phase = [&world](auto&& run) {
        run();
        world.DestroyDoomed();
    };

    parts.scenes.BeginFrame();
    parts.time.BeginFrame(realSeconds);
    phase([&] {
        bool hadFocus = Input::HasFocus();
        parts.input.BeginFrame();
        if (Input::HasFocus() != hadFocus) {
            // The focus has just changed, so the opposite of the old state is the new one.
            world.SendFocusChanged(!hadFocus);
        }
    });

    // May run several times in a frame or not at all. Behaviours made in one step are started
    // before the next.
    while (parts.time.NextPhysicsStep()) {
        phase([&] { world.StartNewBehaviours(); });
        phase([&] {
            world.RunPhysicsStepHooks();
            parts.physics.Step();
            parts.solids.Step();
            parts.scheduler.ResumeAfterPhysicsStep();
        });
    }

    phase([&] { parts.ui.DeliverPointer(); });
    phase([&] { world.StartNewBehaviours(); });
    phase([&] { world.RunFrameHooks(); });
    phase([&] {
        parts.scheduler.ResumeInFrame();
        parts.operations.FinishDue();
        // After the routines and the operations, so that a tween which they start already moves in
        // this frame.
        parts.tweens.Update();
    });
    phase([&] { parts.animators.Update(); });

    // What this frame has made so far is started now, so that it is never drawn before it is set up.
    phase([&] { world.StartNewBehaviours(); });
    phase([&] { world.RunLateFrameHooks(); });
    phase([&] { parts.ui.LayOut(); });
    phase([&] { world.RunDebugInterfaceHooks(); });
    phase([&] { parts.compositor.EndFrame(_settings.inEditor); });
    phase([&] { parts.scheduler.ResumeAtEndOfFrame(); });

    // Serves the loads that hooks requested during the frame, now that the phases are over. The
    // release comes after it, so that it also covers the objects of an unloaded scene.
    parts.scenes.EndFrame();
    world.ReleaseDestroyed();
}

}  // namespace Platform
