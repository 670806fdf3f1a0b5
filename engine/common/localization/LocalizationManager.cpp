/*
 * Loads the texts and pictures of one language and answers lookups from them. A request reads the
 * table in an asynchronous operation, then makes a new locale current, which starts a routine that
 * adds its pictures one by one. The current locale and language are shared by the static methods,
 * and lookups have to cope with there being no locale yet. The saved language preference decides
 * the picture folder, so it is written before the pictures are looked for.
 */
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

// Saved choices are found under exactly this spelling; with another one they would no longer be
// read.
constexpr std::string_view LanguagePreference = "Languege";
constexpr size_t MaxSuggestions = 15;

ClassWide<std::shared_ptr<Locale>> currentLocale;
ClassWide<SystemLanguage> currentLanguege;

SystemLanguage DeviceLanguage() {
    return LanguageOfCode(Screen::Get().DeviceLanguage());
}

/// None, and a line in the log that names it, when the file cannot be read.
std::optional<StringTable> ReadTableFile(const path& table) {
    // A table that the content library does not find is tried below the data folder, where a
    // failed read ends in the catch.
    path file = ContentLibrary::Get().FindFile(table).value_or(Application::GetFolders().data / table);
    try {
        return ParseStringTable(Files::Read(file));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

/// The table of a language, with the English text of each key that it lacks, as a table that is damaged or missing
/// does. Empty only when no table can be read.
StringTable ReadTable(SystemLanguage language) {
    const path table = TableFileOf(language);
    const path english = TableFileOf(SystemLanguage::English);
    std::optional<StringTable> strings = ReadTableFile(table);
    // For English itself there is nothing to fall back on, and the same file is not read twice.
    std::optional<StringTable> fallback = table == english ? std::nullopt : ReadTableFile(english);
    if (!strings && !fallback) {
        // On Android a missing file comes out of the package as an empty table, and every text shows its key.
        if (Application::GetPlatform() != PlatformKind::Android) {
            ReportFault(fmt::format("no table of texts can be read, not even {}", english.string()));
        }
        return {};
    }
    if (!strings) {
        Log::Error("{} cannot be read: its texts are taken from {}", table.string(), english.string());
        return std::move(*fallback);
    }
    if (fallback) {
        size_t lacking = 0;
        for (auto& [key, text] : *fallback) {
            // Only absent keys are filled in, and each adds one to the count. With keys a and b
            // here and a, b and c in English, c is taken over and the count is 1.
            lacking += strings->try_emplace(key, std::move(text)).second;
        }
        if (lacking > 0) {
            Log::Error("{} lacks the texts of {} keys: they are taken from {}", table.string(), lacking,
                       english.string());
        }
    }
    return std::move(*strings);
}

path ImageFolder() {
    // A preference that is missing or names no language gives way to the device's language, while
    // a saved Unknown is kept and leads to the "Default" folder.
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
    // Directory iteration has no set order. Sorting fixes which file comes first, and so which one
    // is kept when two subfolders hold the same file name.
    std::ranges::sort(files);
    return files;
}

void AddImage(const path& file) {
    // A file that gives no sprite is passed over. A name that is already there keeps its sprite,
    // so what GetImage has handed out is not replaced within a locale.
    if (std::unique_ptr<Sprite> sprite = Sprite::FromFile(file, Vec2(0, 0)); sprite && *currentLocale) {
        (*currentLocale)->Images.try_emplace(file.filename(), std::move(sprite));
    }
}

// The pointer leads into the current locale's table and must not be kept beyond a change of
// locale; the callers here copy the text at once.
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
        // The maps are sorted, so these are the first 15 matches by name. An empty part matches
        // every name.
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
    // Callers cannot count on the new texts when this returns; OnUpdateLocale tells when they are
    // in place.
    AsyncOperation::Start([language] {
        StringTable strings = ReadTable(language);
        Guarded(nullptr, [&] { MakeCurrent(language, std::move(strings)); });
    });
}

void LocalizationManager::MakeCurrent(SystemLanguage language, StringTable strings) {
    // LoadImages finds its folder through the preference that this saves, so it has to come before
    // the routine starts.
    SetCurrentLanguege(language);
    Dispatch(LocalizationEvent(LocalizationEventType::StringsLoaded));
    *currentLocale = std::make_shared<Locale>(language, std::move(strings));
    if (Ref<LocalizationManager> manager = Instance()) {
        // Otherwise a routine still busy with the earlier language would go on adding its pictures
        // to the new locale.
        manager->_imageLoading.Stop();
        manager->_imageLoading = manager->StartRoutine(LoadImages());
    }
    // Raised after the exchange, so subscribers that look up texts get the new ones. Pictures
    // still arrive over the following frames.
    OnUpdateLocale().Raise();
}

Routine LocalizationManager::LoadImages() {
    for (const path& file : ImageFiles()) {
        // At most one picture is loaded a frame, which spreads the cost of reading them.
        co_await NextFrame();
        AddImage(file);
        Dispatch(LocalizationEvent(LocalizationEventType::ImageLoaded));
    }
}

std::string LocalizationManager::GetString(std::string_view key) {
    const std::string* text = FindString(key);
    // An unknown key is returned as its own text, as is every key before the first locale.
    return text ? *text : std::string(key);
}

Ref<Sprite> LocalizationManager::GetImage(std::string_view imageName) {
    if (!IsInited()) {
        return nullptr;
    }
    auto found = (*currentLocale)->Images.find(imageName);
    // The locale owns the sprite. The result is null as long as the picture has not been loaded,
    // so a caller may have to ask again after an ImageLoaded event.
    return found == (*currentLocale)->Images.end() ? nullptr : found->second.get();
}

bool LocalizationManager::IsInited() {
    return *currentLocale != nullptr;
}

SystemLanguage LocalizationManager::CurrentLanguege() {
    return *currentLanguege;
}

// Records the choice without loading anything: texts stay as they are until LoadLocale is called,
// but ImageFolder follows the new preference at once.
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
    // Unlike GetString, this gives an empty text for an unknown key, which sets it apart from a
    // text that equals its key.
    return text ? *text : "";
}

std::vector<std::string> LocalizationManager::GetKeysList(std::string_view partOfKey) {
    return IsInited() ? Suggestions((*currentLocale)->Strings, partOfKey) : std::vector<std::string>();
}

std::vector<std::string> LocalizationManager::GetImagesList(std::string_view partOfName) {
    if (!IsInited()) {
        // The first call only requests a locale, and a later one finds names. Unknown leads to the
        // English table and the "Default" pictures.
        LoadLocale(SystemLanguage::Unknown);
        return {};
    }
    return Suggestions((*currentLocale)->Images, partOfName);
}

// The names are taken by value because the routine goes on after the caller's own list may be
// gone. Names without a file and pictures already loaded are skipped without waiting a frame.
Routine LocalizationManager::LoadImagesInEditor(std::vector<std::string> imageNames) {
    for (const std::string& name : imageNames) {
        if (auto file = ContentLibrary::Get().FindFile(ImageFolder() / name); file && !GetImage(name)) {
            co_await NextFrame();
            AddImage(*file);
        }
    }
}

}  // namespace Vorlune::Common
