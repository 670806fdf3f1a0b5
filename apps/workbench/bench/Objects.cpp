/*
 * Measures what a frame costs with many moving objects in the world, and what the same movement
 * costs for plain objects behind a virtual call. The difference between the two shows the price of
 * the engine's own work for each object. The world is filled in two halves, to show how the time
 * grows with the count.
 */
#include "apps/workbench/bench/Measurement.h"
#include "platform/core/Time.h"
#include "platform/render/HeadlessScreen.h"
#include "platform/scene/World.h"

namespace Workbench {
namespace {

constexpr int objectCount = 20000;
constexpr int frames = 300;
constexpr float frameSeconds = 1.0f / 60;

class Drifter final : public Behaviour {
    void HandleFrame() override { Owner().SetLocalPosition(Owner().LocalPosition() + _velocity * Time::Delta()); }

    Vec3 _velocity{1, 2, 0};
};

struct PlainObject {
    // Virtual, because the objects are owned and deleted through pointers to this base.
    virtual ~PlainObject() = default;
    virtual void Update(float seconds) = 0;
};

struct PlainDrifter final : PlainObject {
    // Not inlined, or the compiler would see through the virtual call that this is to measure.
    [[gnu::noinline]] void Update(float seconds) override { position += velocity * seconds; }

    Vec3 position;
    Vec3 velocity{1, 2, 0};
};

void Measure(Setup& setup, Result& result) {
    HeadlessScreen screen;
    Application application(setup.NewRun());
    auto frame = [&application] { application.Frame(frameSeconds); };
    // Adds to the objects already in the world and removes none, so the order of the calls
    // matters.
    auto frameWithMore = [&frame](int count) {
        for (int i = 0; i < count; ++i) {
            World::Create("Drifter")->Add<Drifter>();
        }
        return MedianMilliseconds(frames, frame);
    };
    result.Number("objects_half_ms", frameWithMore(objectCount / 2));
    // The first half is still there, so this measures all 20000 objects.
    result.Number("objects_ms", frameWithMore(objectCount / 2));
    // One frame's allocations with every object in place; the creation of the objects is not
    // counted.
    result.Number("frame_allocations", CountAllocations(frame));

    std::vector<std::unique_ptr<PlainObject>> plain;
    plain.reserve(objectCount);
    for (int i = 0; i < objectCount; ++i) {
        // Each object is allocated on its own and reached through a pointer, not packed in one
        // array.
        plain.push_back(std::make_unique<PlainDrifter>());
    }
    result.Number("objects_plain_ms", MedianMilliseconds(frames, [&plain] {
                      for (const auto& object : plain) {
                          object->Update(frameSeconds);
                      }
                  }));
}

const Measurement objects("objects", Measure);

}  // namespace
}  // namespace Workbench
