#include "engine/common/localization/LocalizationManager.h"

#include "engine/common/events/EventManager.h"
#include "platform/app/Application.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Faults.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Vorlune::Common {
namespace {

using std::filesystem::path;

constexpr std::string_view LanguagePreference = "Languege";
constexpr size_t MaxSuggestions = 15;

ClassWide<std::shared_ptr<Locale>> currentLocale;
ClassWide<SystemLanguage> currentLanguege;

SystemLanguage DeviceLanguage() {
    return LanguageOfCode(Screen::Get().DeviceLanguage());
}

/// None when the file cannot be read. On Android, where files come out of the package, that gives an empty table.
std::optional<StringTable> ReadTable(SystemLanguage language) {
    path table = TableFileOf(language);
    try {
        auto file = ContentLibrary::Get().FindFile(table);
        return ParseStringTable(Files::Read(file.value_or(Application::GetFolders().data / table)));
    } catch (const FileError& error) {
        if (Application::GetPlatform() == PlatformKind::Android) {
            Log::Error("{}", error.what());
            return StringTable();
        }
        ReportFault(error.what());
        return std::nullopt;
    }
}

path ImageFolder() {
    auto language = ParseEnum<SystemLanguage>(Preferences::GetString(LanguagePreference)).value_or(DeviceLanguage());
    return path(LocalizationPath) / (language == SystemLanguage::Unknown ? "Default" : NameOf(language));
}

std::vector<path> ImageFiles() {
    auto folder = ContentLibrary::Get().FindFile(ImageFolder());
    if (!folder) {
        Log::Error("Cant use system.IO");
        return {};
    }
    if (Application::IsOnPhone() || Application::GetPlatform() == PlatformKind::MacOS) {
        return {*folder / "CE.png", *folder / "down logo.png", *folder / "top logo.png"};
    }
    std::vector<path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*folder)) {
        if (entry.path().extension() == ".png") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

void AddImage(const path& file) {
    if (std::unique_ptr<Sprite> sprite = Sprite::FromFile(file, Vec2(0, 0)); sprite && *currentLocale) {
        (*currentLocale)->Images.try_emplace(file.filename(), std::move(sprite));
    }
}

const std::string* FindString(std::string_view key) {
    if (!*currentLocale) {
        return nullptr;
    }
    auto found = (*currentLocale)->Strings.find(key);
    return found == (*currentLocale)->Strings.end() ? nullptr : &found->second;
}

std::vector<std::string> Suggestions(const auto& byName, std::string_view part) {
    std::vector<std::string> names;
    for (const auto& entry : byName) {
        if (names.size() < MaxSuggestions && entry.first.find(part) != std::string::npos) {
            names.push_back(entry.first);
        }
    }
    return names;
}

}  // namespace

REGISTER_CLASS(LocalizationManager);

void LocalizationManager::Init() {
    LoadLocale(DeviceLanguage());
}

void LocalizationManager::LoadLocale(SystemLanguage language) {
    // A manager that is made only now asks for the device's language, and must do so ahead of this request.
    Instance();
    AsyncOperation::Start([language] {
        if (std::optional<StringTable> strings = ReadTable(language)) {
            Guarded(nullptr, [&] { MakeCurrent(language, std::move(*strings)); });
        }
    });
}

void LocalizationManager::MakeCurrent(SystemLanguage language, StringTable strings) {
    SetCurrentLanguege(language);
    Dispatch(LocalizationEvent(LocalizationEventType::StringsLoaded));
    *currentLocale = std::make_shared<Locale>(language, std::move(strings));
    if (Ref<LocalizationManager> manager = Instance()) {
        manager->_imageLoading.Stop();
        manager->_imageLoading = manager->StartRoutine(LoadImages());
    }
    OnUpdateLocale().Raise();
}

Routine LocalizationManager::LoadImages() {
    for (const path& file : ImageFiles()) {
        co_await NextFrame();
        AddImage(file);
        Dispatch(LocalizationEvent(LocalizationEventType::ImageLoaded));
    }
}

std::string LocalizationManager::GetString(std::string_view key) {
    const std::string* text = FindString(key);
    return text ? *text : std::string(key);
}

Ref<Sprite> LocalizationManager::GetImage(std::string_view imageName) {
    if (!IsInited()) {
        return nullptr;
    }
    auto found = (*currentLocale)->Images.find(imageName);
    return found == (*currentLocale)->Images.end() ? nullptr : found->second.get();
}

bool LocalizationManager::IsInited() {
    return *currentLocale != nullptr;
}

SystemLanguage LocalizationManager::CurrentLanguege() {
    return *currentLanguege;
}

void LocalizationManager::SetCurrentLanguege(SystemLanguage language) {
    *currentLanguege = language;
    Preferences::SetString(LanguagePreference, NameOf(language));
}

Hook<>& LocalizationManager::OnUpdateLocale() {
    static Hook<> hook;  // its subscriptions end with their owners, so none outlasts a run
    return hook;
}

std::string LocalizationManager::GetStringInEditor(std::string_view key) {
    const std::string* text = FindString(key);
    return text ? *text : "";
}

std::vector<std::string> LocalizationManager::GetKeysList(std::string_view partOfKey) {
    return IsInited() ? Suggestions((*currentLocale)->Strings, partOfKey) : std::vector<std::string>();
}

std::vector<std::string> LocalizationManager::GetImagesList(std::string_view partOfName) {
    if (!IsInited()) {
        LoadLocale(SystemLanguage::Unknown);
        return {};
    }
    return Suggestions((*currentLocale)->Images, partOfName);
}

Routine LocalizationManager::LoadImagesInEditor(std::vector<std::string> imageNames) {
    for (const std::string& name : imageNames) {
        if (auto file = ContentLibrary::Get().FindFile(ImageFolder() / name); file && !GetImage(name)) {
            co_await NextFrame();
            AddImage(*file);
        }
    }
}

}  // namespace Vorlune::Common
