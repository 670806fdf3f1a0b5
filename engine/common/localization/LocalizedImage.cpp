/*
 * Keeps a picture in step with the player's language: it asks for the sprite at the start and
 * again after each language change, and while a named sprite is absent it listens for image events
 * and asks anew on each `ImageLoaded`.
 */
#include "engine/common/localization/LocalizedImage.h"

#include "engine/common/events/EventManager.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Vorlune::Common {

REGISTER_CLASS(LocalizedImage);

void LocalizedImage::Describe(Schema<LocalizedImage>& schema) {
    schema.Field("localizationImageName", &LocalizedImage::_localizationImageName).Names(LocalizationImageName);
    schema.Shorthand("localizationImageName");
}

void LocalizedImage::HandleStarted() {
    UpdateImage();
    LocalizationManager::OnUpdateLocale().Add(this, &LocalizedImage::UpdateImage);
}

void LocalizedImage::UpdateImage() {
    Ref<Sprite> sprite = LocalizationManager::GetImage(_localizationImageName);
    if (sprite || _localizationImageName.empty()) {
        StopListening(this, &LocalizedImage::OnLocalizationEvent);
    } else {
        Listen(this, &LocalizedImage::OnLocalizationEvent);
    }
    // This runs for a null sprite too, which takes the place of the old language's picture until
    // the new one has arrived.
    Show(sprite);
}

void LocalizedImage::OnLocalizationEvent(const LocalizationEvent& event) {
    if (event.EventSubtype() == LocalizationEventType::ImageLoaded) {
        UpdateImage();
    }
}

void LocalizedImage::Show(Ref<Sprite> sprite) {
    Picture& picture = *Owner().Get<Picture>();
    picture.SetSprite(sprite);
    if (sprite) {
        picture.SetNativeSize();
    }
}

}  // namespace Vorlune::Common
