#pragma once

#include <string>
#include <vector>

#include "game/Namespaces.h"
#include "platform/content/Asset.h"

namespace Quorvel {

/// The standard phrases of which a level's hints are made.
enum class GuideString {
    CollectResources,
    RemoveObstacles,
    BuildProductions,
    CompleteGoals,
    DontForgerResources,
    UpgradeBase,
    UseTorches,
    ActivatePortal,
    Trade,
    UseLevers,
    AttackDruid,
    UseBonuses,
    CatchGoat,
    CollectFood,
    CollectWood,
    CollectGold,
    CollectMoreFood,
    CollectMoreWood,
    CollectMoreGold,
    FixFarm,
    FixSawmill,
    UpgradeProdBuild,
    ClearPathToBush,
    ClearPathToShed,
    ClearPathToMine,
    ClearPathToMarket,
    OpenChest,
    FixBridge,
    YouDontNeedThis,
    GetHOB,
    UpgradeCharmTo2,
    UpgradeCharmTo3,
    UpgradeCharmTo4,
    SolveMaze,
    RepairTotem,
    UseTotemIfNecessary,
    UseSalonIfNecessary,
    UseFountainIfPossible,
    DefeatEnemy,
};

/// A level's hints as pages of standard phrases.
class Guide final : public Asset {
public:
    /// The phrases shown together.
    class Page {
    public:
        static void Describe(Schema<Page>& schema);

        const std::vector<GuideString>& Strings() const { return _strings; }

        /// The text of the phrase at that place on the page.
        std::string GetString(size_t index) const { return Guide::GetString(_strings.at(index)); }

    private:
        std::vector<GuideString> _strings;
    };

    static void Describe(Schema<Guide>& schema);

    /// The text key of a phrase.
    static std::string_view KeyOf(GuideString guideString);

    /// The text of a phrase.
    static std::string GetString(GuideString guideString);

    const std::vector<Page>& Pages() const { return _pages; }
    int LvlNumber() const { return _lvlNumber; }
    bool IsBonusLvl() const { return _isBonusLvl; }

    /// "lvl12" or "bonus_lvl3".
    std::string ScreenshotName() const;

    /// "Level 12", in the player's language.
    std::string LevelName() const;

private:
    int _lvlNumber = 0;
    bool _isBonusLvl = false;
    std::vector<Page> _pages;
};

}  // namespace Quorvel
