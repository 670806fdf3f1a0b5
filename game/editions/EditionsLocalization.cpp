/*
 * Chooses the game's language and shows the choice in the panel, on the flag button and on the
 * logo. The manager is the hub: `SetLocale` stores the choice in the preferences, asks for the
 * texts and raises `OnChangeLocale`, and the listeners then redraw from the stored values. The
 * manager calls `SetLocale` itself when it starts, so a launch takes the same path as a click on a
 * language. The panel and the buttons look the manager up while they are created, so it must be in
 * the world by then.
 */
#include <algorithm>

#include "engine/common/localization/LocalizationManager.h"
#include "game/editions/LocalePackage.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Hook.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Telvane::EditionsUpgrade {
namespace {

SystemLanguage DeviceLanguage() {
    return LanguageOfCode(Screen::Get().DeviceLanguage());
}

}  // namespace

// Declared early because a group refers to a button, and the button's class needs the manager that
// holds the groups.
class LocalizationChangeButton;

/// One language that the panel offers.
struct LocalizationGroup {
    static void Describe(Schema<LocalizationGroup>& schema) {
        schema.Field("locale", &LocalizationGroup::_locale);
        schema.Field("localizationChangeButton", &LocalizationGroup::_localizationChangeButton).Required();
        schema.Field("systemLanguage", &LocalizationGroup::_systemLanguage).Required();
    }

    Ref<LocalizationChangeButton> GetLocalizationChangeButton() const { return _localizationChangeButton; }
    SystemLanguage GetSystemLanguage() const { return _systemLanguage; }

    Ref<PackageLocale> _locale;  // for the authors: the button's own locale is the one that counts
    Ref<LocalizationChangeButton> _localizationChangeButton;
    SystemLanguage _systemLanguage = SystemLanguage::English;
};

/// Keeps the player's language across launches, for the texts of the game and for the edition's own locale.
class EditionsLocalizationManager final : public Behaviour {
public:
    static constexpr std::string_view SavedLocaleKey = "saved locale";
    static constexpr std::string_view SavedLanguageKey = "saved language";
    static constexpr std::string_view SavedSystemLanguage = "saved system language";

    static void Describe(Schema<EditionsLocalizationManager>& schema) {
        schema.Field("localizationGroups", &EditionsLocalizationManager::_localizationGroups);
    }

    /// After every change of language, before its texts have arrived.
    Hook<> OnChangeLocale;

    // Defined further down, since its body needs `LocalizationChangeButton` to be complete.
    Ref<PackageLocale> ActiveLocale() const;
    void SetActiveLocale(const PackageLocale& locale) const { Store(SavedLocaleKey, locale.Name()); }

    static std::string ActiveLanguage() { return Preferences::GetString(SavedLanguageKey, NameOf(DeviceLanguage())); }
    static void SetActiveLanguage(std::string_view language) { Store(SavedLanguageKey, language); }

    // The preference holds the enumerator's number, so reordering `SystemLanguage` would change
    // the meaning of choices already saved. Without a saved number, the device's language is used.
    static SystemLanguage ActiveSystemLanguage() {
        return static_cast<SystemLanguage>(
            Preferences::GetInt(SavedSystemLanguage, static_cast<int>(DeviceLanguage())));
    }
    static void SetActiveSystemLanguage(SystemLanguage language) {
        Preferences::SetInt(SavedSystemLanguage, static_cast<int>(language));
        Preferences::Save();
    }

    const std::vector<LocalizationGroup>& LocalizationGroups() const { return _localizationGroups; }

    // The values are stored before the hook is raised, because the listeners get no arguments and
    // read the preferences instead. Raised any earlier, they would draw the previous language.
    // `locale` must not be empty, as its name is read here.
    void SetLocale(Ref<PackageLocale> locale, std::string_view language, SystemLanguage systemLanguage) {
        LocalePackage::SetSelectedLocale(locale);
        SetActiveLocale(*locale);
        SetActiveLanguage(language);
        SetActiveSystemLanguage(systemLanguage);
        LocalizationManager::LoadLocale(systemLanguage);
        OnChangeLocale.Raise();
    }

private:
    void HandleStarted() override {
        // `SetLocale` stores this key even if the player has chosen nothing, so only the first
        // launch follows the device. A phone set to French at that launch still gets French later,
        // even after it is switched to German.
        const bool chosenBefore = Preferences::HasKey(SavedLocaleKey);
        SetLocale(ActiveLocale(), ActiveLanguage(), chosenBefore ? ActiveSystemLanguage() : DeviceLanguage());
    }

    // Saves at once, so one `SetLocale` saves three times, once for each key.
    static void Store(std::string_view key, std::string_view value) {
        Preferences::SetString(key, value);
        Preferences::Save();
    }

    std::vector<LocalizationGroup> _localizationGroups;
};

/// A language's button in the panel, with its flag and a mark while its language is the one in use.
class LocalizationChangeButton final : public Behaviour {
public:
    static void Describe(Schema<LocalizationChangeButton>& schema) {
        schema.Field("selectedLocaleObject", &LocalizationChangeButton::_selectedLocaleObject).Required();
        schema.Field("currentLocale", &LocalizationChangeButton::_currentLocale).Required();
        schema.Field("currentSystemLanguage", &LocalizationChangeButton::_currentSystemLanguage);
        schema.Field("normalSprite", &LocalizationChangeButton::_normalSprite).Required();
        schema.Field("button", &LocalizationChangeButton::_button);
    }

    Ref<PackageLocale> CurrentLocale() const { return _currentLocale; }
    Ref<Sprite> NormalSprite() const { return _normalSprite; }
    // Looks the button up when the field is empty, so that it also works on a template whose
    // `HandleCreated` has not run. `UpdateLocaleImage` asks the groups' own buttons in this way.
    Ref<Button> GetButton() const { return _button ? _button : Owner().Get<Button>(); }

    // Gives a new copy its group's language in place of the authored one, and sets its first mark,
    // since it may have missed the last change. It uses the manager found in `HandleCreated`,
    // which must have run before.
    void SetDataOnInstantiate(SystemLanguage systemLanguage) {
        _currentSystemLanguage = systemLanguage;
        _selectedLocaleObject->SetActive(_editionsLocalizationManager->ActiveLocale() == _currentLocale);
    }

private:
    void HandleCreated() override {
        _button = GetButton();
        _button->onClick.Add(this, &LocalizationChangeButton::Choose);
        _editionsLocalizationManager = World::Find<EditionsLocalizationManager>();
        _editionsLocalizationManager->OnChangeLocale.Add(this, &LocalizationChangeButton::MarkSelection);
    }

    void Choose() {
        // No mark is set here: the manager raises `OnChangeLocale`, and each listening button then
        // updates its own.
        _editionsLocalizationManager->SetLocale(_currentLocale, _currentLocale->Code(), _currentSystemLanguage);
    }

    // Goes by the system language alone, so two groups with the same one would both be marked.
    void MarkSelection() {
        _selectedLocaleObject->SetActive(EditionsLocalizationManager::ActiveSystemLanguage() == _currentSystemLanguage);
    }

    Ref<SceneObject> _selectedLocaleObject;
    Ref<PackageLocale> _currentLocale;
    SystemLanguage _currentSystemLanguage = SystemLanguage::English;
    Ref<Sprite> _normalSprite;
    Ref<Button> _button;
    Ref<EditionsLocalizationManager> _editionsLocalizationManager;
};

// Looks for the saved name among the locales of the groups' buttons. The package's own selection
// is the fallback, both when nothing is saved and when no group offers the saved name any longer.
// The first match wins, so locales need distinct names.
Ref<PackageLocale> EditionsLocalizationManager::ActiveLocale() const {
    if (!Preferences::HasKey(SavedLocaleKey)) {
        return LocalePackage::SelectedLocale();
    }
    const std::string saved = Preferences::GetString(SavedLocaleKey);
    for (const LocalizationGroup& group : _localizationGroups) {
        if (group.GetLocalizationChangeButton()->CurrentLocale()->Name() == saved) {
            return group.GetLocalizationChangeButton()->CurrentLocale();
        }
    }
    return LocalePackage::SelectedLocale();
}

/// Fills itself with a button for each language that the edition offers.
class LocalizationPanel final : public Behaviour {
private:
    void HandleCreated() override {
        if (Ref<BoxCollider2D> collider = Owner().Get<BoxCollider2D>()) {
            collider->SetEnabled(false);
        }
        _editionsLocalizationManager = World::Find<EditionsLocalizationManager>();
        // Runs once, at the panel's creation. Buttons are made in the authored order of the
        // groups, and later changes of language only move the mark.
        for (const LocalizationGroup& group : _editionsLocalizationManager->LocalizationGroups()) {
            Ref<LocalizationChangeButton> button = Instantiate(group.GetLocalizationChangeButton(), &Owner());
            // The copy gets a local scale of 1, whatever the template carries.
            button->Owner().SetLocalScale(Vec3(1));
            button->SetDataOnInstantiate(group.GetSystemLanguage());
        }
    }

    Ref<EditionsLocalizationManager> _editionsLocalizationManager;
};

/// Opens the language panel, and wears the flag of the language in use.
class OpenLocalizationPanelButton final : public Behaviour {
public:
    static void Describe(Schema<OpenLocalizationPanelButton>& schema) {
        schema.Field("buttonImage", &OpenLocalizationPanelButton::_buttonImage).Required();
        schema.Field("localizationPanel", &OpenLocalizationPanelButton::_localizationPanel).Required();
    }

private:
    // `UpdateLocaleImage` needs both the button and the manager, so they have to be found before
    // `HandleEnabled` first calls it.
    void HandleCreated() override {
        _button = Owner().Get<Button>();
        _button->onClick.Add(this, [this] { _localizationPanel->Owner().SetActive(true); });
        _editionsLocalizationManager = World::Find<EditionsLocalizationManager>();
        _editionsLocalizationManager->OnChangeLocale.Add(this, &OpenLocalizationPanelButton::UpdateLocaleImage);
    }

    // Draws the flag at the first showing too, when a change of language may not have been raised
    // yet.
    void HandleEnabled() override { UpdateLocaleImage(); }

    void UpdateLocaleImage() {
        const std::vector<LocalizationGroup>& groups = _editionsLocalizationManager->LocalizationGroups();
        // A saved locale decides which group is shown. Before the first save the device's language
        // does, which is also the language that the manager's start is going to set.
        auto shown = Preferences::HasKey(EditionsLocalizationManager::SavedLocaleKey)
                         ? std::ranges::find_if(
                               groups,
                               [active = _editionsLocalizationManager->ActiveLocale()](const LocalizationGroup& group) {
                                   return group.GetLocalizationChangeButton()->CurrentLocale() == active;
                               })
                         : std::ranges::find_if(groups, [](const LocalizationGroup& group) {
                               return group.GetSystemLanguage() == DeviceLanguage();
                           });
        // When no group matches, the button keeps the picture it has.
        if (shown == groups.end()) {
            return;
        }
        const LocalizationChangeButton& language = *shown->GetLocalizationChangeButton();
        _buttonImage->SetSprite(language.NormalSprite());
        // The sprite state is copied along with the flag, so that both belong to the same
        // language.
        _button->SetSpriteState(language.GetButton()->GetSpriteState());
    }

    Ref<Picture> _buttonImage;
    Ref<LocalizationPanel> _localizationPanel;
    Ref<Button> _button;
    Ref<EditionsLocalizationManager> _editionsLocalizationManager;
};

/// Shows the game's logo as it is drawn for the language in use.
class ChangeLogoService final : public Behaviour {
public:
    static void Describe(Schema<ChangeLogoService>& schema) {
        schema.Field("image", &ChangeLogoService::_image).Required();
        schema.Field("defaultSprite", &ChangeLogoService::_defaultSprite).Required();
        schema.Field("czSprite", &ChangeLogoService::_czSprite).Required();
        schema.Field("frSprite", &ChangeLogoService::_frSprite).Required();
        schema.Field("geSprite", &ChangeLogoService::_geSprite).Required();
        schema.Field("poSprite", &ChangeLogoService::_poSprite).Required();
        schema.Field("ruSprite", &ChangeLogoService::_ruSprite).Required();
        schema.Field("editionsLocalizationManager", &ChangeLogoService::_editionsLocalizationManager).Required();
    }

private:
    void HandleCreated() override {
        _editionsLocalizationManager->OnChangeLocale.Add(this, &ChangeLogoService::ShowLogo);
        // Draws at once as well as on later changes, so the logo does not depend on whether this
        // object is created before or after the manager's first `OnChangeLocale`.
        ShowLogo();
    }

    void ShowLogo() {
        // A language without a logo of its own gets the default one. Another logo needs a sprite
        // field, its line in `Describe` and a case here.
        switch (EditionsLocalizationManager::ActiveSystemLanguage()) {
            case SystemLanguage::Czech: _image->SetSprite(_czSprite); break;
            case SystemLanguage::French: _image->SetSprite(_frSprite); break;
            case SystemLanguage::German: _image->SetSprite(_geSprite); break;
            case SystemLanguage::Polish: _image->SetSprite(_poSprite); break;
            case SystemLanguage::Russian: _image->SetSprite(_ruSprite); break;
            default: _image->SetSprite(_defaultSprite); break;
        }
    }

    Ref<Picture> _image;
    Ref<Sprite> _defaultSprite;
    Ref<Sprite> _czSprite;
    Ref<Sprite> _frSprite;
    Ref<Sprite> _geSprite;
    Ref<Sprite> _poSprite;
    Ref<Sprite> _ruSprite;
    Ref<EditionsLocalizationManager> _editionsLocalizationManager;
};

/// Opens a window that is made from its template at the first click, and shown again at each later one.
class OpenPrefabService final : public Behaviour {
public:
    static void Describe(Schema<OpenPrefabService>& schema) {
        schema.Field("button", &OpenPrefabService::_button);
        schema.Field("prefab", &OpenPrefabService::_prefab).Required();
    }

private:
    void HandleCreated() override {
        // The button may be left out, but then nothing calls `Open`.
        if (_button) {
            _button->onClick.Add(this, &OpenPrefabService::Open);
        }
    }

    void Open() {
        if (!_spawned) {
            // The template is switched off first so that the copy starts inactive and has its
            // scale before it is shown. The template itself stays off.
            _prefab->SetActive(false);
            _prefab = Instantiate(_prefab);
            _prefab->SetLocalScale(Vec3(1));
            _spawned = true;
        }
        _prefab->SetActive(true);
    }

    Ref<Button> _button;
    // The template until the first click, and from then on the window made from it, so later
    // clicks only activate that window.
    Ref<SceneObject> _prefab;
    bool _spawned = false;
};

REGISTER_CLASS(EditionsLocalizationManager);
REGISTER_CLASS(LocalizationChangeButton);
REGISTER_CLASS(LocalizationPanel);
REGISTER_CLASS(OpenLocalizationPanelButton);
REGISTER_CLASS(ChangeLogoService);
REGISTER_CLASS(OpenPrefabService);

}  // namespace Telvane::EditionsUpgrade
