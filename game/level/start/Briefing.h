#pragma once

#include "game/level/windows/Window.h"
#include "platform/core/Hook.h"

namespace Platform {
class Picture;
class Text;
}  // namespace Platform

namespace Vorlune::Game {
class Resource;
}

namespace Quorvel {

class LevelGoal;

/// One line of the briefing.
class BriefingGoal final : public Behaviour {
public:
    static void Describe(Schema<BriefingGoal>& schema);

    void Show(const LevelGoal& condition);

private:
    Ref<Picture> image;
    Ref<Text> text;
};

/// Opens a level: names it and lists as many of its goals as it has lines for.
class Briefing final : public Window {
public:
    static void Describe(Schema<Briefing>& schema);

    static inline Hook<> BriefingCloseHandler;

    void Close() override;

private:
    void HandleStarted() override { StartRoutine(ShowAfterAMoment()); }
    Routine ShowAfterAMoment();

    Ref<Text> title;
    std::vector<Ref<BriefingGoal>> goals;
    Ref<Resource> briefingResource;  // raised by one on closing, for triggers to count

    bool _closed = false;
};

}  // namespace Quorvel
