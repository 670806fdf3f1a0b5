#include <gmock/gmock.h>

#include "game/Namespaces.h"
#include "platform/app/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

constexpr const char* menu = R"(
    objects:
      - Canvas: {}
        children:
          - {use: Label, name: Footer, tag: Copyright, with: {text: authored}}
          - {use: Label, name: Credits, tag: Copyright, active: false, with: {text: authored}}
          - {use: Button, name: About, tag: About, with: {onClick: {on: Credits, call: SetActive, with: true}}})";

/// The game after its start-up, with a partner's file beside it.
struct PartnerEdition : TestApp {
    PartnerEdition(const char* file, const char* text)
        : TestApp({.files = {{"scenes/Start.yaml", "objects: [{PartnerSettings: {}}]"},
                             {"scenes/Main.yaml", menu},
                             {"scenes/Elsewhere.yaml", menu}},
                   .ownInstallation = true}) {
        // The file has to lie in place before the Start scene brings up PartnerSettings. Its
        // folder is two levels above the data folder.
        Files::Write(Application::GetFolders().data.parent_path().parent_path() / file, text);
        Scenes::Load("Start");
        Frames(1);
    }

    std::string Shown(const char* label) { return Find(label)->ActiveSelf() ? Get<Text>(label)->GetText() : "hidden"; }
};

TEST(PartnerSettings, PutsTheCopyrightIntoTheMenusOnly) {
    struct Case {
        const char *file, *text, *shown;
    };
    for (auto [file, text, shown] : {Case{"settings.txt",
                                          "\xEF\xBB\xBF"
                                          "copyright=Acorn = Oak\r\nother=1",
                                          "Acorn "},
                                     {"settings.txt", "copyright=Old\rcopyright=New\ncopyright\nCopyright=No", "New"},
                                     {"settings.txt", "copyright=Old\ncopyright=", "hidden"},
                                     {"other.txt", "copyright=Acorn", "hidden"}}) {
        SCOPED_TRACE(text);
        PartnerEdition game(file, text);
        // Elsewhere holds the same labels as Main, so their authored text shows that the scene's
        // name decides.
        Scenes::Load("Elsewhere");
        EXPECT_EQ(game.Shown("Footer"), "authored");
        Scenes::Load("Main");
        EXPECT_EQ(game.Shown("Footer"), shown);
        // Credits starts inactive and this click activates it, so the setting must also reach a
        // label that was not showing when the scene loaded.
        TestPlayer(game).Click("About");
        EXPECT_EQ(game.Shown("Credits"), shown);
    }
}

TEST(PartnerSettings, OpensOnlyAWebAddressAtQuit) {
    struct Case {
        const char* text;
        std::vector<std::string> opened;
    };
    // An address may follow URL= or stand alone on its line. The scheme must match in full: httpx
    // begins like http and is still refused.
    for (auto [text, opened] :
         {Case{"[InternetShortcut]\r\nURL=https://example.org/?a=1\r\nIconIndex=0", {"https://example.org/?a=1"}},
          {"http://example.org", {"http://example.org"}},
          {"URL=httpx://example.org", {}},
          {"URL=file:///bin/sh", {}}}) {
        PartnerEdition game("play.url", text);
        EXPECT_THAT(game.screen.openedAddresses, testing::IsEmpty());
        game.Quit();
        EXPECT_EQ(game.screen.openedAddresses, opened) << text;
    }
}

}  // namespace
}  // namespace Quorvel
