#pragma once

#include "game/Namespaces.h"
#include "tests/support/TestLevel.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {

/// A scene that uses "StoryLevel", run until its level has started.
class TestStory : public TestLevel {
public:
    /// Persistent amounts that the profile has before the scene loads.
    using Amounts = std::map<std::string, int>;

    /// `name` is the scene's, for what a level does by its name.
    explicit TestStory(std::string_view scene, const Amounts& amounts = {}, ContentFiles files = {},
                       const std::string& name = "Test");

    bool Shows(std::string_view path) const { return Find(path)->ActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const;

    /// Adds to the level's count.
    void Give(std::string_view resource, float count) const;

    TestPlayer player{*this};
};

}  // namespace Quorvel
