/*
 * Fills a panel of achievement rows, each with a gold or grey cup and a localized title. The
 * opener gathers achievements from its badges in order and hands them to the panel, which pairs
 * them with its rows by position and asks the active profile which are complete. The rows come
 * from the content and are not created here, so the badges must be at least as many as the rows.
 */
#include "engine/common/localization/LocalizationManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/achievements/AchievementView.h"
#include "game/meta/achievements/RewardTable.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// A row of an achievement list: a gold or a grey cup, and a text.
class AchievementInList final : public Behaviour {
public:
    static void Describe(Schema<AchievementInList>& schema) {
        schema.Field("cupImage", &AchievementInList::cupImage).Required();
        schema.Field("text", &AchievementInList::text).Required();
        schema.Field("goldCupSprite", &AchievementInList::goldCupSprite).Required();
        schema.Field("grayCupSprite", &AchievementInList::grayCupSprite).Required();
    }

    // AchievementList passes the achievement's title here, looked up by the member's name, and not
    // the longer text that AchievementWindow shows.
    void Show(bool isCompleted, std::string description) {
        cupImage->SetSprite(isCompleted ? goldCupSprite : grayCupSprite);
        text->SetText(std::move(description));
    }

private:
    Ref<Picture> cupImage;
    Ref<Text> text;
    Ref<Sprite> goldCupSprite;
    Ref<Sprite> grayCupSprite;
};

/// A panel that shows which of a few achievements the player has.
class AchievementList final : public Behaviour {
public:
    static void Describe(Schema<AchievementList>& schema) {
        schema.Field("achievementLists", &AchievementList::achievementLists);
        schema.Field("rewardTable", &AchievementList::rewardTable).Required();
    }

    /// Needs an achievement for each row.
    void Show(const std::vector<Achievements>& achievements) {
        rewards = rewardTable->GetDictionary();
        Owner().SetActive(true);
        // The rows set the count. With three rows and five achievements the last two are left out;
        // with three rows and two achievements, at() throws on the third, after the panel is
        // active and two rows are filled.
        for (size_t row = 0; row < achievementLists.size(); ++row) {
            const Achievements achievement = achievements.at(row);
            achievementLists[row]->Show(QuorvelPlayerProfile::Active()->IsAchievementComplete(achievement),
                                        LocalizationManager::GetString(NameOf(achievement)));
        }
    }

private:
    std::vector<Ref<AchievementInList>> achievementLists;
    Ref<RewardTable> rewardTable;
    std::map<std::string, float> rewards;
};

/// Opens a list with the achievements of some badges.
class AchievementListOpener final : public Behaviour {
public:
    static void Describe(Schema<AchievementListOpener>& schema) {
        schema.Field("achievementViews", &AchievementListOpener::achievementViews);
        schema.Field("achievementList", &AchievementListOpener::achievementList).Required();
        schema.Operation("ShowList", &AchievementListOpener::ShowList);
    }

private:
    void ShowList() {
        // The order of achievementViews becomes the order of the rows, and a badge listed twice
        // fills two rows.
        std::vector<Achievements> achievements;
        for (const Ref<AchievementView>& view : achievementViews) {
            achievements.push_back(view->Achievement());
        }
        achievementList->Show(achievements);
    }

    std::vector<Ref<AchievementView>> achievementViews;
    Ref<AchievementList> achievementList;
};

REGISTER_CLASS(AchievementInList);
REGISTER_CLASS(AchievementList);
REGISTER_CLASS(AchievementListOpener);

}  // namespace Quorvel
