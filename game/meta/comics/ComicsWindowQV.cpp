/*
 * Shows picture comics whose captions the player pages through. At the start the first earned and
 * unseen comic opens by itself; others open through ShowComic, which sets up the picture, the
 * buttons and the counter. Next and Back then move _textNumber and keep the buttons in step with
 * it, and Hide brings back the map that ShowComic hid.
 */
#include "game/meta/comics/ComicsWindowQV.h"

#include <fmt/format.h>

#include "engine/common/localization/Locale.h"
#include "engine/common/localization/LocalizationManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/map/Map.h"
#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

// Numbers count from zero, so the first comic is saved as "Comic 0". Reading and saving the mark
// both use this name, and a change to it would make seen comics open again.
std::string SeenName(int number) {
    return fmt::format("Comic {}", number);
}

void Switch(const Ref<Button>& button, bool on) {
    if (button) {
        button->Owner().SetActive(on);
    }
}

}  // namespace

REGISTER_CLASS(ComicsWindowQV);

void ComicsWindowQV::Describe(Schema<ComicsWindowQV>& schema) {
    schema.Base<Window>();
    schema.Field("mapLogic", &ComicsWindowQV::_mapLogic);
    schema.Field("mapCanvas", &ComicsWindowQV::mapCanvas).Required();
    schema.Field("comicSlot", &ComicsWindowQV::comicSlot).Required();
    schema.Field("textField", &ComicsWindowQV::textField).Required();
    schema.Field("counter", &ComicsWindowQV::counter).Required();
    schema.Field("backButton", &ComicsWindowQV::backButton).Required();
    schema.Field("nextButton", &ComicsWindowQV::nextButton).Required();
    schema.Field("closeButton", &ComicsWindowQV::closeButton).Required();
    schema.Field("levelNList", &ComicsWindowQV::levelNList);
    schema.Field("comics", &ComicsWindowQV::comics);
    schema.Field("textKeys0", &ComicsWindowQV::textKeys0).Names(LocalizationKey);
    schema.Field("textKeys1", &ComicsWindowQV::textKeys1).Names(LocalizationKey);
    schema.Field("textKeys2", &ComicsWindowQV::textKeys2).Names(LocalizationKey);
    schema.Field("textKeys3", &ComicsWindowQV::textKeys3).Names(LocalizationKey);
    schema.Field("textKeys4", &ComicsWindowQV::textKeys4).Names(LocalizationKey);
    schema.Field("textKeys5", &ComicsWindowQV::textKeys5).Names(LocalizationKey);
    schema.Field("textKeys6", &ComicsWindowQV::textKeys6).Names(LocalizationKey);
    schema.Field("textKeys7", &ComicsWindowQV::textKeys7).Names(LocalizationKey);
    schema.Operation("ShowComic", &ComicsWindowQV::ShowComic);
    schema.Operation("Back", &ComicsWindowQV::Back);
    schema.Operation("Next", &ComicsWindowQV::Next);
    schema.Operation("Hide", &ComicsWindowQV::Hide);
}

void ComicsWindowQV::HandleEnabled() {
    // Gathers the separate lists in order, so place 3 holds textKeys3. This must happen before
    // HandleStarted, which may open a comic and ask for its captions.
    _textKeys = {textKeys0, textKeys1, textKeys2, textKeys3, textKeys4, textKeys5, textKeys6, textKeys7};
}

void ComicsWindowQV::HandleStarted() {
    // A comic that opens with the scene may come before the string table.
    LocalizationManager::OnUpdateLocale().Add(this, &ComicsWindowQV::ShowCaption);
    QuorvelPlayerProfile::Initialize();
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    // A level and its comic are paired by index, so the shorter list sets the limit: with five
    // levels and six comics, nothing past comic 4 is tried here.
    const int count = std::min<int>({static_cast<int>(levelNList.size()), static_cast<int>(comics.size()), comicCount});
    for (int n = 0; n < count; ++n) {
        if (profile->GetPersistentResourceCount(SeenName(n)) > 0) {
            continue;
        }
        // Level 0 means that no win is needed, and 7 asks for the result of "Level 7".
        if (levelNList[n] == 0 || profile->GetLevelResult(fmt::format("Level {}", levelNList[n])).Complete()) {
            ShowComic(n);
            // One comic opens per start; another that is due waits for the next start.
            return;
        }
    }
}

void ComicsWindowQV::ShowComic(int number) {
    // A number out of range leaves the window and the map as they were.
    if (number < 0 || number >= static_cast<int>(comics.size()) || number >= comicCount) {
        return;
    }
    // Set before Captions() is called, so that the count below belongs to the new comic.
    _comicNumber = number;
    const int captions = static_cast<int>(Captions().size());
    // The first page has nothing before it. With three captions Next shows and Close stays hidden
    // until the last page; with one or none, Close shows at once.
    Switch(backButton, false);
    Switch(nextButton, captions > 1);
    Switch(closeButton, captions < 2);
    mapCanvas->SetActive(false);
    // Kept in a field so that Hide can reactivate the same object. It is null if no map logic is
    // set.
    map = _mapLogic ? _mapLogic->GetMapObject() : nullptr;
    if (map) {
        map->SetActive(false);
    }
    _textNumber = 0;
    // A comic opened without a Hide in between leaves its picture behind, which is removed here.
    if (_comic) {
        _comic->Destroy();
    }
    _comic = Instantiate(comics[number], comicSlot);
    _animator = _comic->GetInChildren<Animator>();
    ShowCaption();
    counter->SetText(fmt::format("1/{}", captions));
    Window::Show();
    // Saved at opening, so closing before the last caption still counts as seen.
    QuorvelPlayerProfile::Active()->SavePersistentResourceCount(SeenName(number), 1);
}

void ComicsWindowQV::Next() {
    const int captions = static_cast<int>(Captions().size());
    // The count is signed, so with no captions the limit is -1 and the call returns at once.
    if (_textNumber >= captions - 1) {
        return;
    }
    Switch(backButton, true);
    ++_textNumber;
    // With three captions this holds at _textNumber 2, where Close takes the place of Next.
    if (_textNumber == captions - 1) {
        Switch(nextButton, false);
        Switch(closeButton, true);
    }
    ShowCaption();
    ShowCounter();
}

void ComicsWindowQV::Back() {
    if (_textNumber <= 0) {
        return;
    }
    // A step back leads away from the last page, so Next returns and Close goes.
    Switch(nextButton, true);
    Switch(closeButton, false);
    --_textNumber;
    if (_textNumber == 0) {
        Switch(backButton, false);
        // The prefab may have no Animator; the captions still go back without it.
        if (_animator) {
            _animator->Play("Moving");
        }
    }
    ShowCaption();
    ShowCounter();
}

void ComicsWindowQV::Hide() {
    mapCanvas->SetActive(true);
    if (map) {
        map->SetActive(true);
    }
    if (_comic) {
        _comic->Destroy();
        // Cleared so that the next ShowComic does not destroy it a second time.
        _comic = nullptr;
    }
    Window::Close();
}

void ComicsWindowQV::ShowCaption() {
    const std::vector<std::string>& captions = Captions();
    // A change of locale can call this before a comic is open or for one without captions, and the
    // text is then empty.
    textField->SetText(_textNumber < static_cast<int>(captions.size())
                           ? LocalizationManager::GetString(captions[_textNumber])
                           : std::string());
}

void ComicsWindowQV::ShowCounter() {
    // _textNumber counts from zero and the player from one: 1 of three captions reads "2/3".
    counter->SetText(fmt::format("{}/{}", _textNumber + 1, Captions().size()));
}

}  // namespace Quorvel
