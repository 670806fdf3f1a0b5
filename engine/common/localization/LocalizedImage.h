#pragma once

#include "engine/common/localization/LocalizationManager.h"

namespace Vorlune::Common {

/// Shows a picture of the player's language, at its own size, in the `Picture` of its object, as soon as it is loaded.
class LocalizedImage final : public Behaviour {
public:
    static void Describe(Schema<LocalizedImage>& schema);

    /// For authoring tools: does not wait for a picture that has yet to arrive.
    void UpdateImageInEditor() { Show(LocalizationManager::GetImageInEditor(_localizationImageName)); }

private:
    void HandleStarted() override;

    void UpdateImage();
    void OnLocalizationEvent(const LocalizationEvent& event);
    void Show(Ref<Sprite> sprite);

    std::string _localizationImageName;
};

}  // namespace Vorlune::Common
