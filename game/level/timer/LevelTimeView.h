#pragma once

#include <string>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// Writes one of the level's times into the text on its object, each time that it is enabled.
class LevelTimeView final : public Behaviour {
public:
    enum class TimeType { Current = 0, OneStar = 1, TwoStar = 2, ThreeStar = 3, FourStar = 4 };

    static void Describe(Schema<LevelTimeView>& schema);

    /// 75 is "01:15".
    static std::string IntToStringTime(int seconds);

    void WriteTime();

private:
    void HandleEnabled() override { WriteTime(); }

    TimeType timeType = TimeType::Current;
};

}  // namespace Quorvel
