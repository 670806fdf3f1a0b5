/*
 * Sends named usage events to the analytics service through one reporter that outlasts its scene.
 * When the reporter starts, a routine waits for the online services and then turns on the data
 * collection. The event methods do not check whether that has happened yet.
 */
#include "game/editions/AnalyticsManager.h"

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/OnlineServices.h"

namespace Telvane::EditionsUpgrade {
namespace {

ClassWide<Ref<AnalyticsManager>> _instance;

// Flushes after each event, so that it need not wait for a later one to be sent.
void Send(std::string_view event, const Analytics::Parameters& parameters = {}) {
    Analytics::RecordEvent(event, parameters);
    Analytics::Flush();
}

}  // namespace

REGISTER_CLASS(AnalyticsManager);

Ref<AnalyticsManager> AnalyticsManager::I() {
    return *_instance;
}

void AnalyticsManager::HandleCreated() {
    // A reporter that comes with a later scene removes its own object and leaves the first one
    // registered.
    if (*_instance) {
        Owner().Destroy();
        return;
    }
    *_instance = this;
    World::KeepAcrossScenes(Owner());
}

Routine AnalyticsManager::StartServices() {
    std::shared_ptr<AsyncOperation> start = OnlineServices::Start();
    // The routine holds a share of the operation while it is suspended, so the result can still be
    // read afterwards.
    co_await start->Done();
    if (start->Failed()) {
        Log::Error("{}", start->Error());
    } else {
        ConsentGiven();
    }
}

void AnalyticsManager::ConsentGiven() {
    Analytics::StartDataCollection();
    Log::Info("Start Data collection");
}

void AnalyticsManager::TrophyPanelOpened() {
    Send("ScreenTrophiesOpened");
}

void AnalyticsManager::AllTrophiesWon() {
    Send("AllTrophiesWon");
}

void AnalyticsManager::SettingsPanelOpened() {
    Send("ScreenSettingsOpened");
}

void AnalyticsManager::MapOpened() {
    Send("ScreenMapOpened");
}

void AnalyticsManager::LevelStarted(int levelNumber) {
    Send("LevelStarted", {{"levelNumber", levelNumber}});
}

void AnalyticsManager::LevelRestarted(int levelNumber) {
    Send("LevelRestarted", {{"levelNumber", levelNumber}});
}

void AnalyticsManager::LevelCompleted(int levelNumber, int stars) {
    Send("LevelCompleted", {{"levelNumber", levelNumber}, {"stars", stars}});
}

}  // namespace Telvane::EditionsUpgrade
