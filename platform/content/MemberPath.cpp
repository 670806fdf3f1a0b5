/*
 * Splits a name at its first dot and finds the part of a scene object that has such a member,
 * trying the object and then its behaviours in their order.
 */
#include "platform/content/MemberPath.h"

#include "platform/scene/SceneObject.h"

namespace Platform {

// Both parts are views into text, which must outlive the path.
MemberPath::MemberPath(std::string_view text) : _member(text) {
    if (size_t dot = text.find('.'); dot != std::string_view::npos) {
        _class = text.substr(0, dot);
        _member = text.substr(dot + 1);
    }
}

template <class Find>
Object* MemberPath::OwnerBy(SceneObject& object, Find find) const {
    // A class name rules out the object itself: Box.size is sought among behaviours.
    if (_class.empty() && find(object, _member)) {
        return &object;
    }
    for (const auto& owned : object.Behaviours()) {
        Behaviour& behaviour = *owned;
        const RegisteredClass* registered = RegisteredClass::Of(typeid(behaviour));
        if (registered && (_class.empty() || registered->Name() == _class) && find(behaviour, _member)) {
            return &behaviour;
        }
    }
    return nullptr;
}

Object* MemberPath::OwnerOfField(SceneObject& object) const {
    return OwnerBy(object, FindField);
}

Object* MemberPath::OwnerOfOperation(SceneObject& object) const {
    return OwnerBy(object, FindOperation);
}

}  // namespace Platform
