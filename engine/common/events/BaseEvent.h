#pragma once

#include <utility>

#include "engine/Namespaces.h"

namespace Vorlune::Common {

/// Something that happened: which kind of it, and to whom. An object as the target is a `Ref`.
///
///     struct DoorEvent final : BaseEvent<DoorEventType, Ref<Door>> { using BaseEvent::BaseEvent; };
template <class TEventType, class TEventTarget>
class BaseEvent {
public:
    using Subtype = TEventType;

    explicit BaseEvent(TEventType subtype, TEventTarget target = {}) : _subtype(subtype), _target(std::move(target)) {}

    TEventType EventSubtype() const { return _subtype; }
    const TEventTarget& Target() const { return _target; }

private:
    TEventType _subtype;
    TEventTarget _target;
};

}  // namespace Vorlune::Common
