#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Namespaces.h"

namespace Telvane::EditionsUpgrade {

/// One thing that a tester can do from the cheats panel.
class ICheat {
public:
    virtual ~ICheat() = default;

    virtual const std::string& Title() const = 0;
    virtual bool IsExecutable() const = 0;
    virtual void Execute() = 0;
};

/// A cheat that works everywhere.
class ProjectCheat final : public ICheat {
public:
    ProjectCheat(std::string title, std::function<void()> command)
        : _title(std::move(title)), _command(std::move(command)) {}

    const std::string& Title() const override { return _title; }
    bool IsExecutable() const override { return true; }
    void Execute() override { _command(); }

private:
    std::string _title;
    std::function<void()> _command;
};

/// A cheat that makes sense only in some scenes, named without regard to case.
class ScenesCheat final : public ICheat {
public:
    ScenesCheat(std::string title, std::vector<std::string> availableOnScenesNames, std::function<void()> command)
        : _title(std::move(title)),
          _availableOnScenesNames(std::move(availableOnScenesNames)),
          _command(std::move(command)) {}

    const std::string& Title() const override { return _title; }
    bool IsExecutable() const override;
    void Execute() override {
        if (IsExecutable()) {
            _command();
        }
    }

private:
    std::string _title;
    std::vector<std::string> _availableOnScenesNames;
    std::function<void()> _command;
};

/// The names of the scenes that the cheats know.
struct ProjectScenes {
    static constexpr int LEVELS_AMOUNT = 50;
    static constexpr const char* Menu = "Main";
    static constexpr const char* LevelsSelector = "Map";

    /// "Level 1" to "Level 50".
    static std::vector<std::string> Levels();
};

/// The testers' cheats, in the order of the panel.
class ProjectCheats {
public:
    std::vector<std::shared_ptr<ICheat>> GetCheats() const;

private:
    std::vector<std::shared_ptr<ICheat>> GetCommonCheats() const;
    std::vector<std::shared_ptr<ICheat>> GetPellamCheats() const { return {}; }

    ProjectScenes _projectScenes;
};

}  // namespace Telvane::EditionsUpgrade
