/*
 * Sets up an application in a temporary folder, drives it by frames of equal length and reports
 * leftover faults when it ends. The constructors lead to the one that takes options, which writes
 * the test's files and then calls `Restart`; those that name a scene load it afterwards. Time
 * passes only as the test asks for it, and both `Seconds` and `RunUntil` come down to `Frames`.
 * Files, log and options outlast a restart, while the application itself is built anew.
 */
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include "platform/app/Scenes.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

TestApp::Options WithScene(std::string_view scene, TestApp::ContentFiles files) {
    // Replaces a file of the same path among the given ones.
    files["scenes/Test.yaml"] = scene;
    return {std::move(files)};
}

}  // namespace

TestApp::TestApp() : TestApp(Options()) {}

TestApp::TestApp(Options options) : _options(std::move(options)) {
    // The trace is shared by the whole process, so entries left by an earlier test are dropped
    // here.
    Tracer::Take();
    // Listening begins before the application does, so that the lines of its start are kept too.
    Log::Written().Add(this, [this](Log::Severity, std::string_view line) { _log.emplace_back(line); });
    for (const auto& [path, text] : _options.files) {
        Files::Write(_folder.Path() / "content" / path, text);
    }
    Restart();
}

TestApp::TestApp(std::string_view scene, ContentFiles files) : TestApp(WithScene(scene, std::move(files))) {
    Scenes::Load("Test");
}

TestApp::~TestApp() {
    // Quitting comes first so that faults raised on the way out are still counted below.
    Quit();
    for (const std::string& fault : _faults.Take()) {
        ADD_FAILURE() << "fault: " << fault;
    }
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _application->Frame(1.0f / static_cast<float>(_options.framesPerSecond));
    }
}

void TestApp::Seconds(float seconds) {
    Frames(RoundToInt(seconds * static_cast<float>(_options.framesPerSecond)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after the last: 2 seconds at 60 frames
    // per second allow 120 frames and 121 checks, and 0 seconds allow one check without a frame.
    for (int left = RoundToInt(seconds * static_cast<float>(_options.framesPerSecond)); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Frames(1);
    }
    return true;
}

void TestApp::Quit() {
    _application.reset();
}

void TestApp::Restart() {
    Quit();
    Folders folders = Folders::Under(_folder.Path() / "user", "Quorvel");
    folders.data = _options.ownInstallation ? _folder.Path() / "installed/data/content" : QUORVEL_DATA_DIR;
    // The link lets the test write in the folders above the data while the content itself is the
    // shared one. A second start finds it in place, and creating it again would throw.
    if (_options.ownInstallation && !Files::Exists(folders.data)) {
        Files::CreateFolder(folders.data.parent_path());
        std::filesystem::create_directory_symlink(QUORVEL_DATA_DIR, folders.data);
    }
    _application.emplace(Application::Settings{.productName = "Quorvel",
                                               .version = "test",
                                               .folders = folders,
                                               .contentOverrides = {_folder.Path() / "content", QUORVEL_FIXTURES_DIR},
                                               .platform = _options.platform,
                                               .inEditor = _options.inEditor,
                                               .seed = _options.seed,
                                               .openSound = _options.openSound});
}

Ref<SceneObject> TestApp::Find(std::string_view path) const {
    Ref<SceneObject> found = World::Find(path, Include::Inactive);
    if (!found) {
        throw std::out_of_range(fmt::format("the scene has no '{}'", path));
    }
    return found;
}

}  // namespace Platform
