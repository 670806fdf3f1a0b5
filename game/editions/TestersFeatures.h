#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Telvane::EditionsUpgrade {

/// A tester's device, as the publisher lists it.
struct Tester {
    Tester(std::string fullName, std::string deviceID) : FullName(std::move(fullName)), DeviceID(std::move(deviceID)) {}

    std::string FullName;  // for the publisher: the game does not use it
    std::string DeviceID;
};

/// Tells a tester's device by the list in the remote configuration. The first one lasts the whole run.
class TestersFeatures final : public Behaviour {
public:
    static constexpr std::string_view COPY_DEVICE_ID_BOOL_NAME = "CopyDeviceID";
    static constexpr std::string_view TESTERS_JSON_NAME = "Testers";

    static Ref<TestersFeatures> Instance();

    /// False until the configuration has arrived, and for good on a device that it does not list.
    bool IsAvailable() const { return _isAvailable; }

    /// Random, made at the first launch and kept in the preferences.
    static std::string DeviceIdentifier();

    void InitializeIsAvailable(const std::optional<std::vector<Tester>>& testers);

private:
    void HandleCreated() override;

    Routine SetUp();
    void OnConfigReceived();

    bool _isAvailable = false;
};

}  // namespace Telvane::EditionsUpgrade
