#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/app/Scenes.h"
#include "platform/desktop/GlSurface.h"
#include "platform/render/Compositor.h"
#include "tests/support/TestApp.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // of the address sanitizer's allocator
#endif

namespace Quorvel {
namespace {

using namespace Platform;

/// The bytes that the program holds from the allocator now, the graphics driver's included.
size_t LiveBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(RepeatedLoads, FiftyLoadsOfALevelLeaveMemoryFlat) {
    constexpr int loads = 50;
    constexpr int settlingLoads = 5;  // which fill what is kept from one to the next: content read, pictures, shaders
    constexpr size_t leeway = 1 << 20;
    const GlSurface surface(GlSurface::Place::Offscreen);
    TestApp app;
    app.screen.windowSize = {1366, 768};
    std::vector<size_t> held;
    for (int load = 0; load < loads; ++load) {
        Scenes::Load("Level 1");
        app.Frames(3);
        Compositor::Capture();  // as the player sees it, so that the drawing's memory counts too
        app.Frames(1);          // memory is let go between frames
        held.push_back(LiveBytes());
    }
    const size_t settled = held[settlingLoads - 1];
    EXPECT_LT(held.back(), settled + leeway) << "bytes held after each load: " << testing::PrintToString(held);
}

}  // namespace
}  // namespace Quorvel
