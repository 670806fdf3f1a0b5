/*
 * Starts a device with a given remote configuration and checks whether it counts as a tester's.
 * Objects with TesterOnly are kept or removed when they are made, so the list must have been
 * fetched before their scene loads. Device therefore waits in the Start scene and opens the menu
 * afterwards, where the object Cheats gives the answer.
 */
#include <gmock/gmock.h>

#include "game/editions/TestersFeatures.h"
#include "platform/app/Scenes.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "tests/support/TestApp.h"

namespace Quorvel {
namespace {

/// Starts the game with that remote configuration, and opens the menu once it has been fetched.
struct Device : TestApp {
    explicit Device(const std::string& config)
        : TestApp(Options{
              .files = {{"scenes/Start.yaml",
                         "objects: [{name: Features, TestersFeatures: {}}, {name: Early, TesterOnly: {}}]"},
                        {"scenes/Menu.yaml",
                         "objects: [{name: Features again, TestersFeatures: {}}, {name: Cheats, TesterOnly: {}}]"}}}) {
        // An empty configuration writes no file at all. Otherwise the placeholder takes this
        // device's own identifier, and the JSON's braces are doubled in the tests because the text
        // passes through the formatter.
        if (!config.empty()) {
            Files::Write(Application::GetFolders().persistentData / "remote-config.json",
                         fmt::format(fmt::runtime(config), TestersFeatures::DeviceIdentifier()));
        }
        Scenes::Load("Start");
        Frames(10);  // the services' start, the sign-in and the fetch, each a frame or two
        Scenes::Load("Menu");
    }

    bool IsTester() { return static_cast<bool>(World::Find("Cheats")); }
};

TEST(TestersFeatures, ADeviceOnTheListIsATestersAndNoOtherIs) {
    struct Case {
        std::string config;
        bool tester;
        bool logged = false;
    };
    // The list may be a JSON array or a string that holds one. The entry that matches must have a
    // FullName that is text, or the device is no tester and a line is logged; an entry for another
    // device may lack it. In the first case a complete match comes first, so the incomplete one
    // after it does no harm. Broken JSON, or an object where an array belongs, is logged too.
    for (const auto& [config, tester, logged] : std::vector<Case>{
             {R"({{"Testers": "[{{\"FullName\": \"Ann\", \"DeviceID\": \"{0}\"}}, {{\"DeviceID\": \"{0}\"}}]"}})",
              true},
             {R"({{"Testers": [{{"FullName": "Bob", "DeviceID": "x"}}, {{"FullName": "Ann", "DeviceID": "{}"}}]}})",
              true},
             {R"({{"Testers": "[{{\"FullName\": \"Ann\", \"DeviceID\": \"{}\"}}]", "ignored": 1}})", true},
             {R"({{"Testers": [{{"DeviceID": "X{}"}}]}})", false},
             {R"({{"Testers": "[{{\"DeviceID\": \"{}\"}}, {{\"FullName\": \"Bob\"}}]"}})", false, true},
             {R"({{"Testers": "[{{\"DeviceID\": \"{}\", \"FullName\": 7}}]"}})", false, true},
             {R"({{"Testers": "[{{\"DeviceID\": \"{}\"}}"}})", false, true},
             {R"({{"Testers": "{{\"DeviceID\": \"{}\"}}"}})", false, true},
             {R"([{{"DeviceID": "{}"}}])", false, true},
             {R"({{"Testers": ""}})", false},
             {"", false}}) {
        SCOPED_TRACE(config);
        Device device(config);
        EXPECT_EQ(device.IsTester(), tester);
        // Early stands in the Start scene beside TestersFeatures, so it is removed even on a
        // tester's device.
        EXPECT_FALSE(World::Find("Early")) << "made before the list came";
        // Both scenes bring a TestersFeatures, and just one may be left after the change.
        EXPECT_THAT(World::FindAll<TestersFeatures>(), testing::SizeIs(1));
        EXPECT_EQ(device.screen.clipboard, "");
        // The search is case-sensitive and asks only whether some line mentions a tester, not how
        // many do.
        EXPECT_EQ(std::ranges::count_if(device.LogLines(),
                                        [](const std::string& line) { return line.find("tester") != line.npos; }) > 0,
                  logged);
    }
}

TEST(TestersFeatures, TheIdentifierIsCopiedWhenAskedAndStaysTheSame) {
    std::string first;
    {
        // The block ends this device before the other begins; `first` is declared outside to
        // outlive it.
        Device device(R"({{"CopyDeviceID": true}})");
        EXPECT_FALSE(device.IsTester());
        first = device.screen.clipboard;
        EXPECT_EQ(first, TestersFeatures::DeviceIdentifier());
        device.Restart();
        EXPECT_EQ(TestersFeatures::DeviceIdentifier(), first);
    }
    Device other(R"({{"CopyDeviceID": true}})");
    EXPECT_THAT(other.screen.clipboard, testing::SizeIs(32));
    // A second installation must make an identifier of its own, although its configuration is the
    // same.
    EXPECT_NE(other.screen.clipboard, first);
}

}  // namespace
}  // namespace Quorvel
