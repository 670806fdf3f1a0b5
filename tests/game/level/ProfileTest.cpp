/*
 * Two tests of what a player keeps between runs. The first puts sample saves into the profile
 * folder and reads them through the active profile, once as copied and once after the profile has
 * written them back. The second trades through ResourceMarket, with coins counted in the profile
 * and wood in the level. Both need their app or game object before they touch the active profile.
 */
#include <gtest/gtest.h>

#include "engine/common/profiles/ProfileManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/Files.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

TEST(GameProfile, TheSampleSavesLoadWithTheirValuesAndSurviveASave) {
    TestApp app;
    QuorvelPlayerProfile::Initialize();
    std::filesystem::path folder = ProfileManager::ProfilesPath();
    EXPECT_TRUE(folder.string().ends_with("/Nardex/PellamProduction/Quorvel/CE"));
    // Quitting saves, so the app has to quit before the copy; the other way round it could write
    // over the sample files.
    app.Quit();
    for (const char* file : {"profiles.collection", "Fresh.profile", "Veteran.profile"}) {
        Files::Copy(std::filesystem::path("tests/saves") / file, folder / file);
    }

    // The first pass reads the files as copied, the second what Save wrote at the end of the
    // first, so a value lost in writing shows up in the second.
    for (int start = 0; start < 2; ++start) {
        app.Restart();
        Ref<QuorvelPlayerProfile> veteran = QuorvelPlayerProfile::Active();
        EXPECT_EQ(veteran->PlayerName(), "Veteran");
        EXPECT_EQ(std::tuple(veteran->Fullscreen(), veteran->SoundVolume(), veteran->MusicVolume()),
                  std::tuple(false, 0.25f, 0.75f));
        EXPECT_EQ(std::tuple(veteran->StarsConsumed(), veteran->EnemiesKilledBeast(), veteran->HiddenObjectsFound(),
                             veteran->HardLevelsComplete()),
                  std::tuple(4, 7, 2, 1));
        for (int n = 1; n <= 11; ++n) {
            // The stars go round in threes: levels 1, 2 and 3 have 2, 3 and 1, then it starts
            // again.
            EXPECT_EQ(veteran->GetLevelResult("Level " + std::to_string(n)).StarsCount(), 1 + n % 3);
        }
        EXPECT_EQ(std::pair(veteran->GetLevelResults().size(), veteran->GetLevelResults(0).size()),
                  std::pair(12ul, 11ul));
        EXPECT_EQ(veteran->GetPersistentResourceCount("Stars"), 12.5f);
        EXPECT_EQ(veteran->GetPersistentResourceCount("tutorial"), 1);
        EXPECT_TRUE(veteran->IsAchievementComplete("QV_COMPLETE_LEVEL_10"));
        QuorvelPlayerProfile::Save();
    }

    ASSERT_TRUE(ProfileManager::Instance()->SetActiveProfile<QuorvelPlayerProfile>("Fresh"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GameMode(), Difficulty::Normal);
    EXPECT_EQ(QuorvelPlayerProfile::Active()->TotalStarsCount(), 0);
}

TEST(ResourceMarket, TradesBetweenTheProfileAndTheLevel) {
    TestGame game({.files = {{"assets/Coins.yaml", "{class: Resource, persistent: true}"}}});
    Ref<Resource> coins = ContentLibrary::Load<Resource>("Coins");
    Ref<Resource> wood = ContentLibrary::Load<Resource>("Wood");
    // The fraction buys nothing: 2.9 coins do not pay for 3 but do pay for 2, and once 4 more come
    // in the count reads 4. Wood goes from 0 to 5 to 4, which also shows that the refused trade
    // gave none.
    QuorvelPlayerProfile::Active()->SavePersistentResourceCount("Coins", 2.9f);

    EXPECT_FALSE(ResourceMarket::Convert(coins, 3, wood, 5));
    EXPECT_TRUE(ResourceMarket::Convert(coins, 2, wood, 5));
    EXPECT_TRUE(ResourceMarket::Convert(wood, 1, coins, 4));
    EXPECT_EQ(std::pair(game.Count("Coins"), game.Count("Wood")), std::pair(4.0f, 4.0f));
}

}  // namespace
}  // namespace Quorvel
