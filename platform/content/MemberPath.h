#pragma once

#include <string_view>

#include "platform/content/ClassInfo.h"

namespace Platform {

class SceneObject;

/// A field or an operation as content names it on a scene object: "Class.member", or "member" of whoever has one.
class MemberPath {
public:
    explicit MemberPath(std::string_view text);

    std::string_view Member() const { return _member; }

    /// The object itself or the first of its behaviours that fits; null when none does.
    Object* OwnerOfField(SceneObject& object) const;
    Object* OwnerOfOperation(SceneObject& object) const;

private:
    template <class Find>
    Object* OwnerBy(SceneObject& object, Find find) const;

    std::string_view _class;
    std::string_view _member;
};

}  // namespace Platform
