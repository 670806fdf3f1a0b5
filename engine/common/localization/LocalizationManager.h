#pragma once

#include <filesystem>
#include <vector>

#include "engine/common/events/BaseEvent.h"
#include "engine/common/localization/Locale.h"
#include "engine/utils/singleton/ApplicationSingleton.h"
#include "platform/core/Hook.h"

namespace Vorlune::Common {

class LocalizationManager;

/// `StringsLoaded` comes just before the new table is the current one; `OnUpdateLocale` comes after.
enum class LocalizationEventType { StringsLoaded = 0, ImageLoaded = 1 };

struct LocalizationEvent final : BaseEvent<LocalizationEventType, Ref<LocalizationManager>> {
    using BaseEvent::BaseEvent;
};

/// The texts and pictures of the player's language. It starts by loading the device's.
class LocalizationManager final : public ApplicationSingleton<LocalizationManager> {
public:
    static constexpr const char* fullName = "Vorlune.Common.Localization.LocalizationManager";

    /// The table arrives in the next frame and the pictures after it. Of several requests the last one holds.
    static void LoadLocale(SystemLanguage language);

    /// The key itself when it has no text.
    static std::string GetString(std::string_view key);

    /// By file name, such as "CE.png". It lasts until another language is loaded.
    static Ref<Sprite> GetImage(std::string_view imageName);

    /// Whether any table has arrived.
    static bool IsInited();

    /// As requested, also where the table is the English one. Setting it only stores it.
    static SystemLanguage CurrentLanguege();
    static void SetCurrentLanguege(SystemLanguage language);

    static Hook<>& OnUpdateLocale();

    // For authoring tools

    /// Empty when the key has no text.
    static std::string GetStringInEditor(std::string_view key);
    static Ref<Sprite> GetImageInEditor(std::string_view imageName) { return GetImage(imageName); }

    /// The first 15 that contain the part.
    static std::vector<std::string> GetKeysList(std::string_view partOfKey);
    static std::vector<std::string> GetImagesList(std::string_view partOfName);

    static Routine LoadImagesInEditor(std::vector<std::string> imageNames);

private:
    void Init() override;

    static void MakeCurrent(SystemLanguage language, StringTable strings);
    static Routine LoadImages();

    RoutineHandle _imageLoading;
};

}  // namespace Vorlune::Common
