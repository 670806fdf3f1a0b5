/*
 * Turns a share of time into a share of motion. Each family is written once, in its "in" form, and
 * Eased derives the "out" and "in-out" forms by mirroring it, which relies on the enumeration
 * listing every family in that order.
 */
#include "platform/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Bounce(float t) {
    // Parabolas that meet the ground ever closer together towards the start.
    float x = (1 - t) * 2.75f;
    auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    // Each height is the square of half its arc's width, so the arcs are 0 where they meet, at x =
    // 1, 2 and 2.5.
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

// The "in" form of each family, in the order of the enumeration.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The exponential forms do not reach 0 at the start, so the ends are set here.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear || ease == Ease::Step) {
        return ease == Ease::Linear ? t : 0;
    }
    // OutQuad gives index 4: family 1, form 1. At t = 0.25 that is 1 - 0.75 * 0.75 = 0.4375.
    int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Platform
