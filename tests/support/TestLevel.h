#pragma once

#include "engine/game/level/Level.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Game {

/// A level of the engine alone, on the templates of tests/fixtures/templates/simulation. It has run one frame, so its
/// objects have taken their states, and it has started.
///
/// `scene` is the rest of a scene that uses "SimLevel": its `with`, `places` and `objects`. Unless it says otherwise,
/// one road runs along the x axis from -10 to 10. Workers go home to a "SimBase".
class TestLevel : public TestApp {
public:
    explicit TestLevel(std::string_view scene, ContentFiles files = {});

    Ref<Level> GetLevel() const { return Level::Instance(); }
    float Count(std::string_view resource) const;

    /// Orders a task of the object's present state.
    void Order(std::string_view object, size_t task = 0) const;

    /// Empty once the object is gone.
    std::string StateOf(std::string_view object) const;

protected:
    /// Starts without a scene.
    explicit TestLevel(Options options) : TestApp(std::move(options)) {}

    /// The scene as one that uses the template. The key goes in at the scene's own indentation.
    static std::string Using(std::string_view sceneTemplate, std::string_view scene);
};

}  // namespace Vorlune::Game
