#pragma once

#include <string>

#include "engine/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Vorlune::Common {

/// Shows the text of a key, in the player's language, in the `Text` of its object.
class LocalizedText final : public Behaviour {
public:
    static void Describe(Schema<LocalizedText>& schema);

    /// For authoring tools: a key without a text shows nothing, where the game shows the key.
    void UpdateTextInEditor();

private:
    void HandleCreated() override;
    void HandleEnabled() override { UpdateText(); }

    void UpdateText();
    void Show(std::string text);

    std::string _localizationKey;
};

}  // namespace Vorlune::Common
