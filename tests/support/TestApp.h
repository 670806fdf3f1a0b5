#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/Faults.h"
#include "platform/render/HeadlessScreen.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// The real application without a window, in a user folder of its own. Any fault that is not taken fails the test.
///
///     TestApp app("objects: [{name: Mill, Spinner: {speed: 2}}]");
///     app.Seconds(1);
///     EXPECT_EQ(app.Get<Spinner>("Mill")->Turns(), 2);
///
/// Content is looked for in the test's own files, then in tests/fixtures, then in the game's.
class TestApp : Object {
public:
    /// Texts by their paths below the content's root. They may be indented like the test around them.
    using ContentFiles = std::map<std::string, std::string>;

    struct Options {
        ContentFiles files;
        PlatformKind platform = PlatformKind::Linux;
        bool inEditor = false;
        uint64_t seed = 1;
        int framesPerSecond = 60;
        std::function<std::unique_ptr<SoundDevice>()> openSound;
        bool ownInstallation = false;  // the folders above the data folder are the test's to write in
    };

    /// Starts without a scene.
    TestApp();
    explicit TestApp(Options options);

    /// Loads `scene` as "Test". Its creation hooks have run, but no frame has.
    explicit TestApp(std::string_view scene, ContentFiles files = {});

    ~TestApp() override;

    void Frames(int count);

    /// Runs as many frames as fill that much real time.
    void Seconds(float seconds);

    /// Runs frames until the condition holds; false when it did not within that much real time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// Ends the application as closing the window does.
    void Quit();

    /// Starts anew, without a scene, with the same user folder.
    void Restart();

    /// By a name or a path that starts with one, active or not. Throws when there is none.
    Ref<SceneObject> Find(std::string_view path) const;

    template <class T>
    Ref<T> Get(std::string_view path) const {
        return Find(path)->Get<T>();
    }

    /// For a test that expects faults.
    std::vector<std::string> TakeFaults() { return _faults.Take(); }

    /// Every line of the log so far.
    const std::vector<std::string>& LogLines() const { return _log; }

    HeadlessScreen screen;

private:
    Options _options;
    TemporaryFolder _folder;
    FaultWatch _faults;
    std::vector<std::string> _log;
    std::optional<Application> _application;
};

}  // namespace Platform
