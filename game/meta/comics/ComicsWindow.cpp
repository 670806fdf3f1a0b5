/*
 * Plays story comics over the map, one at a time. Join subscribes to the preloader and to level
 * unlocks, ChooseComics remembers which comic is due, and OnSceneLoaded plays it when the
 * preloader closes. Show hides the map canvas and creates the comic; Skip removes it, then either
 * goes on to a following comic or brings back the map's music. The pending choice in currentComics
 * is separate from _currentComics and _currentIndex, which describe the comic on screen.
 */
#include "game/meta/comics/ComicsWindow.h"

#include "engine/common/audio/AudioManager.h"
#include "engine/common/events/EventManager.h"
#include "engine/common/localization/Locale.h"
#include "engine/common/localization/LocalizationManager.h"
#include "game/level/Sounds.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/comics/VemmethComics.h"
#include "game/meta/startup/Preloader.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(ComicsWindow);

void ComicsFrame::Describe(Schema<ComicsFrame>& schema) {
    schema.Field("sprite", &ComicsFrame::_sprite);
    schema.Field("localizationKey", &ComicsFrame::_localizationKey).Names(Vorlune::Common::LocalizationKey);
    schema.Shorthand("localizationKey");
}

void Comics::Describe(Schema<Comics>& schema) {
    schema.Field("comicsFrames", &Comics::_comicsFrames);
    schema.Field("showAfterLevel", &Comics::_showAfterLevel);
    schema.Field("comicsPrefab", &Comics::_comicsPrefab).Required();
    schema.Field("sound", &Comics::_sound);
}

void ComicsWindow::Describe(Schema<ComicsWindow>& schema) {
    schema.Base<Window>();
    schema.Field("comicsImage", &ComicsWindow::_comicsImage);
    schema.Field("text", &ComicsWindow::_text).Required();
    schema.Field("comicses", &ComicsWindow::_comicses);
    schema.Field("mainTheme", &ComicsWindow::_mainTheme);
    schema.Field("mapCanvas", &ComicsWindow::_mapCanvas).Required();
    schema.Field("comicsFrames", &ComicsWindow::_comicsFrames);
    // Show and UpdateText are overloaded, so the casts pick the versions to register: Show with an
    // index, and UpdateText without arguments.
    schema.Operation("Show", static_cast<void (ComicsWindow::*)(int)>(&ComicsWindow::Show));
    schema.Operation("Skip", &ComicsWindow::Skip);
    schema.Operation("UpdateText", static_cast<void (ComicsWindow::*)()>(&ComicsWindow::UpdateText));
    schema.Operation("ShowCurrentComicsFrame", &ComicsWindow::ShowCurrentComicsFrame);
    schema.Operation("PlaySound", &ComicsWindow::PlaySound);
    schema.Operation("PauseSound", &ComicsWindow::PauseSound);
    schema.Operation("NextStep", &ComicsWindow::NextStep);
}

Routine ComicsWindow::Join() {
    co_await EndOfFrame();
    QuorvelPlayerProfile::Initialize();
    Preloader::PreloaderCloseHandler.Add(this, &ComicsWindow::OnSceneLoaded);
    Listen(this, &ComicsWindow::OnLevelUnlock);
    // Makes the first choice; later level unlocks repeat it through OnLevelUnlock.
    ChooseComics();
}

// The mark is named after the level and not the comic: "Level 5" gives "comicsLevel 5", and an
// empty level gives "comics". Comics with the same level therefore share one mark. A changed
// format would lose the marks already saved in profiles.
std::string ComicsWindow::SeenName(const Comics& comics) {
    return "comics" + comics.ShowAfterLevel();
}

bool ComicsWindow::Seen(const Comics& comics) const {
    return QuorvelPlayerProfile::Active()->GetPersistentResourceCount(SeenName(comics)) > 0;
}

void ComicsWindow::MarkSeen(const Comics& comics) {
    QuorvelPlayerProfile::Active()->SavePersistentResourceCount(SeenName(comics), 1);
}

void ComicsWindow::ChooseComics() {
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    for (int index = 0; index < static_cast<int>(_comicses.size()); ++index) {
        const Comics& comics = _comicses[index];
        const std::string& level = comics.ShowAfterLevel();
        // An empty level counts as earned. The first match in list order wins, so the order of
        // _comicses is the order of the story.
        if ((level.empty() || profile->GetLevelResult(level).Complete()) && !Seen(comics)) {
            currentComics = index;
            return;
        }
    }
}

void ComicsWindow::OnSceneLoaded() {
    if (currentComics) {
        const Comics& comics = _comicses.at(*currentComics);
        Show(comics);
        // The mark is saved as the comic starts, so one that is skipped halfway still counts as
        // seen.
        MarkSeen(comics);
    }
}

void ComicsWindow::Show(int index) {
    // Playing by index does not mark the comic as seen, and an index outside the list makes at()
    // throw.
    Show(_comicses.at(index));
}

void ComicsWindow::Show(const Comics& comics) {
    // Stops a PlayMainTheme still waiting from an earlier Skip, which would otherwise start the
    // map's music over this comic.
    StopAllRoutines();
    _mapCanvas->SetActive(false);
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayMusic(nullptr, MusicSwitchType::Fade, 1);
    }
    // The index comes from the address, so the argument must be an element of _comicses itself and
    // not a copy: the third element gives 2.
    _currentIndex = static_cast<int>(&comics - _comicses.data());
    _comicsFrameIndex = 0;
    // The first caption is set here, so UpdateText() goes on from the second. A comic without
    // captions leaves the old text in place.
    if (!comics.ComicsFrames().empty()) {
        UpdateText(comics.ComicsFrames().front().LocalizationKey());
    }
    // Show can be called while another comic plays, and that one must not stay beneath the new
    // one.
    if (_currentComics) {
        _currentComics->Destroy();
    }
    // Into the root's first child, which is drawn before the captions and the buttons.
    SceneObject& root = ShownRoot();
    SceneObject& stage = root.ChildCount() > 0 ? root.Child(0) : root;
    _currentComics = Instantiate(comics.ComicsPrefab(), Ref(&stage));
    root.SetActive(true);
    TakeKeys();  // Escape skips the comic, and does not leave the map behind it
}

SceneObject& ComicsWindow::ShownRoot() {
    return Root();
}

void ComicsWindow::UpdateText() {
    const std::vector<ComicsFrame>& frames = _comicses.at(_currentIndex).ComicsFrames();
    // Stops at the last caption: with three frames the index goes from 0 to 1 to 2, and further
    // calls change nothing.
    if (_comicsFrameIndex + 1 < static_cast<int>(frames.size())) {
        ++_comicsFrameIndex;
        UpdateText(frames[_comicsFrameIndex].LocalizationKey());
    }
}

void ComicsWindow::UpdateText(const std::string& localizationKey) {
    _text->SetText(LocalizationManager::GetString(localizationKey));
}

// Reads the window's own _comicsFrames and not the captions of the playing comic, but shares
// _comicsFrameIndex with UpdateText().
void ComicsWindow::ShowCurrentComicsFrame() {
    if (_comicsFrameIndex >= static_cast<int>(_comicsFrames.size())) {
        return;
    }
    const ComicsFrame& frame = _comicsFrames[_comicsFrameIndex];
    if (_comicsImage) {
        _comicsImage->SetSprite(frame.Sprite());
    }
    if (!frame.LocalizationKey().empty()) {
        // The localized text may hold a backslash followed by an n as two characters, which become
        // a real line break here.
        _text->SetText(ReplaceAll(LocalizationManager::GetString(frame.LocalizationKey()), "\\n", "\n"));
    }
}

void ComicsWindow::PlaySound() {
    PlaySoundOf(*this, _comicses.at(_currentIndex).Sound());
}

void ComicsWindow::PauseSound() {
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PauseMusic();
    }
}

void ComicsWindow::Skip() {
    // The end of a comic comes from its own clock and from the player's button: the second finds nothing to end.
    if (!_currentComics) {
        return;
    }
    ShownRoot().SetActive(false);
    LeaveKeys();
    _currentComics->Destroy();
    // The null is what makes a second Skip return early.
    _currentComics = nullptr;
    _mapCanvas->SetActive(true);
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        // Comes before a following comic is shown, so that the sounds of that comic are not cut
        // off.
        audio->StopAllSounds();
    }
    Log::Info("StopAllSounds");
    if (size_t next = _currentIndex + 1; next < _comicses.size()) {
        const Comics& following = _comicses[next];
        // Looks just at the next comic in the list, and plays it if its level is the special value
        // "Comics5" and it is unseen.
        if (following.ShowAfterLevel() == Comics::followsTheOneBefore && !Seen(following)) {
            Show(following);
            MarkSeen(following);
            // Show has hidden the map canvas again, and the map's music must wait until this comic
            // ends.
            return;
        }
    }
    StopAllRoutines();
    StartRoutine(PlayMainTheme());
}

Routine ComicsWindow::PlayMainTheme() {
    // During this pause a new Show can still cancel the music through StopAllRoutines.
    co_await RealSeconds(1);
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayMusic(_mainTheme, MusicSwitchType::Immediate, 1);
    }
    Log::Info("PlayMusic mainTheme");
}

void ComicsWindow::NextStep() {
    // VemmethComics::Comics is a component inside the created prefab, not the Comics struct of
    // this window. If nothing plays, or the prefab has no such component, the step is ignored.
    if (Ref<VemmethComics::Comics> comics =
            _currentComics ? _currentComics->GetInChildren<VemmethComics::Comics>() : nullptr) {
        comics->MoveToNextStep();
    }
}

}  // namespace Quorvel
