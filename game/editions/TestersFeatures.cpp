/*
 * Finds out whether this device is on the testers' list and removes tester-only objects where it
 * is not. The first TestersFeatures starts a routine that brings up the online services, signs in
 * and fetches the remote configuration; the arriving list is then compared with the device's
 * identifier. TesterOnly looks at the outcome just once, when it is created, so its object
 * survives only if the list has been matched by then.
 */
#include "game/editions/TestersFeatures.h"

#include <random>

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/services/OnlineServices.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/Preferences.h"

namespace Telvane::EditionsUpgrade {
namespace {

// Under another key every device would get a new identifier and no longer match its entry in the
// list.
constexpr std::string_view deviceIdentifierKey = "device identifier";

ClassWide<Ref<TestersFeatures>> instance;

/// Logs what keeps a set-up step from succeeding; true when it did.
bool Succeeded(const AsyncOperation& operation) {
    if (operation.Failed()) {
        Log::Error("The tester list is not available: {}", operation.Error());
    }
    return !operation.Failed();
}

}  // namespace

REGISTER_CLASS(TestersFeatures);

Ref<TestersFeatures> TestersFeatures::Instance() {
    return *instance;
}

std::string TestersFeatures::DeviceIdentifier() {
    if (std::string known = Preferences::GetString(deviceIdentifierKey); !known.empty()) {
        return known;
    }
    // Not the game's random source: that one is seeded alike on every device.
    std::random_device entropy;
    std::string made;
    for (int part = 0; part < 4; ++part) {
        // Padding to eight digits keeps leading zeros, so 255 gives "000000ff" and the four parts
        // together make 32 characters.
        made += fmt::format("{:08x}", entropy());
    }
    Preferences::SetString(deviceIdentifierKey, made);
    Preferences::Save();
    return made;
}

void TestersFeatures::HandleCreated() {
    // A later instance goes before it starts a routine of its own, so the first one keeps its flag
    // and the set-up is not repeated.
    if (*instance) {
        Owner().Destroy();
        return;
    }
    *instance = this;
    _isAvailable = false;
    World::KeepAcrossScenes(Owner());
    StartRoutine(SetUp());
}

// Steps that are already done are skipped. The first one to fail is logged and ends the routine,
// which leaves IsAvailable false.
Routine TestersFeatures::SetUp() {
    if (OnlineServices::State() != ServicesState::Initialized) {
        std::shared_ptr<AsyncOperation> start = OnlineServices::Start();
        co_await start->Done();
        if (!Succeeded(*start)) {
            co_return;
        }
    }
    if (!OnlineServices::IsSignedIn()) {
        std::shared_ptr<AsyncOperation> signIn = OnlineServices::SignInAnonymously();
        co_await signIn->Done();
        if (!Succeeded(*signIn)) {
            co_return;
        }
    }
    std::shared_ptr<AsyncOperation> fetch = RemoteConfig::FetchConfigs();
    // The handler holds a plain pointer: a shared one, stored in the operation's own handler list,
    // would keep the operation alive through itself. The routine's shared pointer keeps it alive
    // during the wait.
    fetch->Completed.Add(this, [this, fetch = fetch.get()] {
        if (!fetch->Failed()) {
            OnConfigReceived();
        }
    });
    co_await fetch->Done();
    // Called for its logging alone; the handler above deals with success.
    Succeeded(*fetch);
}

void TestersFeatures::OnConfigReceived() {
    // Comes before the list is read, so it also works on a device that is not listed yet.
    if (RemoteConfig::GetBool(COPY_DEVICE_ID_BOOL_NAME)) {
        Screen::Get().SetClipboard(DeviceIdentifier());
    }
    const std::string testers = RemoteConfig::GetJson(TESTERS_JSON_NAME);
    if (testers.empty()) {
        return;
    }
    std::optional<std::vector<RemoteConfig::Record>> records = RemoteConfig::ReadRecords(testers);
    // Stays empty when the text cannot be read, which differs from a valid list without testers. A
    // single record without a DeviceID discards the whole list, while a missing FullName just
    // becomes an empty name.
    std::optional<std::vector<Tester>> list;
    if (records) {
        list.emplace();
        for (const RemoteConfig::Record& record : *records) {
            auto name = record.find("FullName");
            auto device = record.find("DeviceID");
            if (device == record.end()) {
                list.reset();
                break;
            }
            list->emplace_back(name != record.end() ? name->second : "", device->second);
        }
    }
    if (!list) {
        Log::Error("The tester list is not an array of records with a text DeviceID: nobody is a tester");
    }
    InitializeIsAvailable(list);
}

// Only ever raises the flag: without a list or a match it stays as it was. Identifiers must match
// exactly, including case.
void TestersFeatures::InitializeIsAvailable(const std::optional<std::vector<Tester>>& testers) {
    if (!testers) {
        return;
    }
    const std::string device = DeviceIdentifier();
    for (const Tester& tester : *testers) {
        if (tester.DeviceID == device) {
            _isAvailable = true;
            return;
        }
    }
}

/// What exists only on a tester's device.
class TesterOnly final : public Behaviour {
private:
    void HandleCreated() override {
        if (Ref<TestersFeatures> testers = TestersFeatures::Instance(); !testers || !testers->IsAvailable()) {
            Owner().Destroy();
        }
    }
};

REGISTER_CLASS(TesterOnly);

}  // namespace Telvane::EditionsUpgrade
