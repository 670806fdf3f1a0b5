/*
 * Runs event collection inside a TestApp and reads back the JSON lines it leaves in the persistent
 * data folder. RecordEvent holds events until Flush writes them. The tests look at the two ends of
 * that path: trimming the file at its size limit, and what a failed flush or a stop does to held
 * events.
 */
#include <gmock/gmock.h>

#include "platform/services/Analytics.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

TEST(Analytics, DropsWholeOldLinesToStayWithinItsSize) {
    TestApp app;
    Analytics::StartDataCollection();
    for (int step = 1; step <= 2000; ++step) {
        Analytics::RecordEvent("Walked", {{"step", step}});
        if (step % 500 == 0) {
            Analytics::Flush();
        }
    }
    std::string text = Files::Read(Application::GetFolders().persistentData / "analytics.jsonl");
    EXPECT_LE(text.size(), Analytics::maxFileSize);
    // Fewer than 100 bytes may go unused, so trimming drops no more old lines than it must.
    EXPECT_GT(text.size(), Analytics::maxFileSize - 100);
    EXPECT_THAT(text, testing::StartsWith(R"({"time":)"));
    EXPECT_THAT(text, testing::EndsWith(R"(,"event":"Walked","parameters":{"step":2000}})"
                                        "\n"));
}

TEST(Analytics, EventsOutliveAFailedFlushButNotAStop) {
    TestApp app;
    Analytics::StartDataCollection();
    Analytics::RecordEvent("Kept");
    {
        // Refuses just the step named write, and just inside this block, so the next Flush can
        // store the event still held.
        Files::StepFailures fullDisk([](std::string_view step, const auto&) { return step == "write"; });
        Analytics::Flush();
    }
    Analytics::Flush();
    Analytics::RecordEvent("Withdrawn");
    Analytics::StopDataCollection();
    Analytics::Flush();
    EXPECT_THAT(AnalyticsEvents(), testing::ElementsAre("Kept"));
}

}  // namespace
}  // namespace Platform
