#pragma once

#include <string>

#include "engine/common/audio/AudioData.h"
#include "engine/game/resources/Resource.h"
#include "game/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// A level's hidden object: a piece of an artifact, which a click collects for good.
class MetaObject final : public Behaviour {
public:
    static void Describe(Schema<MetaObject>& schema);

    /// With the set's name, once the profile has counted the piece.
    static inline Hook<const std::string&> HiddenObjectFoundHandler;

    /// The set of the hidden object that started last.
    static const std::string& CurrentHobResourseName();

private:
    void HandleStarted() override;
    void HandleMouseDown() override;

    bool IsCollected() const;

    Ref<Resource> hobResource;
    bool dontDissapearIfCollected = false;
    Ref<AudioData> sound;

    std::string levelNum;
    std::string fullName;
};

}  // namespace Quorvel
