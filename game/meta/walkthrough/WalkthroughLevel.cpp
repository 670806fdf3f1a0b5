/*
 * An entry of the guide's list, which labels itself, tells whether it is open and loads its
 * picture. Loading has two steps: the operation fills _read, and TakeSprite then moves the result
 * to _sprite, the only one GetSprite hands out.
 */
#include "game/meta/walkthrough/WalkthroughLevel.h"

#include "engine/common/localization/LocalizationManager.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Application.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(WalkthroughLevel);

void WalkthroughLevel::Describe(Schema<WalkthroughLevel>& schema) {
    schema.Field("levelConfig", &WalkthroughLevel::_levelConfig).Required();
    schema.Field("activateAfterLevel", &WalkthroughLevel::_activateAfterLevel);
}

// Bonus level 3 gives "Walkthrough_bonus_3" and level 12 gives "Walkthrough_12"; a config without
// a number gives the prefix alone.
std::string WalkthroughLevel::DescriptionOf(const QuorvelLevelConfig& config) {
    std::optional<int> number = config.LevelNumDigits();
    return (config.IsBonus() ? "Walkthrough_bonus_" : "Walkthrough_") + (number ? std::to_string(*number) : "");
}

void WalkthroughLevel::HandleCreated() {
    if (Ref<Text> text = Owner().GetInChildren<Text>(Include::Inactive)) {
        text->SetText(LocalizationManager::GetString(_levelConfig->LevelPrefixKey()) + " " + _levelConfig->LevelNum());
    }
}

// Looked up at the first call and kept for later ones.
Ref<Toggle> WalkthroughLevel::GetToggle() {
    if (!_toggle) {
        _toggle = Owner().Get<Toggle>();
    }
    return _toggle;
}

Ref<Sprite> WalkthroughLevel::GetSprite() const {
    return _sprite.get();
}

// The first result with the level's name decides; a level without a result keeps the entry closed.
bool WalkthroughLevel::IsOpen() const {
    if (_activateAfterLevel.empty()) {
        return true;
    }
    for (const LevelResult& result : QuorvelPlayerProfile::Active()->GetLevelResults()) {
        if (result.LevelName() == _activateAfterLevel) {
            return result.Complete();
        }
    }
    return false;
}

std::unique_ptr<Sprite> WalkthroughLevel::ReadSprite() const {
    const std::string relative = PicturePath();
    // A file found by the content library comes first; otherwise the same relative path is tried
    // in the data folder.
    const std::filesystem::path file =
        ContentLibrary::Get().FindFile(relative).value_or(Application::GetFolders().data / relative);
    return Sprite::FromFile(file, Vec2(0.5f));
}

std::shared_ptr<AsyncOperation> WalkthroughLevel::GetSpriteAsync() {
    return AsyncOperation::Start([this, self = Ref<WalkthroughLevel>(this)] {
        // The entry may be gone by the time this runs, so the captured reference is tested before
        // a member is touched.
        if (!self) {
            return;
        }
        _read = ReadSprite();
        if (!_read) {
            throw std::runtime_error("cannot read the picture " + PicturePath());
        }
    });
}

void WalkthroughLevel::TakeSprite() {
    // Without a newly read picture the one already held stays in place.
    if (_read) {
        _sprite = std::move(_read);
    }
}

}  // namespace Quorvel
