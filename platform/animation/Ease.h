#pragma once

namespace Platform {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Step,  // stays at the start until the end
};
// clang-format on

/// How far the motion is when `t` of its time has passed: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Platform
