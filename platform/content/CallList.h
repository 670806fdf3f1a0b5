#pragma once

#include <initializer_list>
#include <vector>

#include "platform/content/ClassInfo.h"
#include "platform/core/Hook.h"

namespace Platform {

/// Calls of declared operations, written in content:
///
///     [{on: Door, call: SetState, with: Open}, {on: Lamp, call: Animator.SetEnabled, with: true}, {call: Close}]
///
/// Without `on` the target is the object itself. Without `with`, an operation that takes an argument gets the value
/// of that type that the list is invoked with.
class AuthoredCalls {
public:
    struct Given {
        const std::type_info& type;
        const void* value;
    };

    void Read(const Node& node, Reader& reader, std::initializer_list<const std::type_info*> givenTypes);
    void CopyFrom(const AuthoredCalls& original, const Copier& copier);

    /// A destroyed target is skipped; a call that throws is a fault, and the rest still run.
    void Invoke(std::initializer_list<Given> given) const;

    bool IsEmpty() const { return _calls.empty(); }

private:
    struct Call {
        Ref<Object> target;
        const OperationInfo* operation;
        std::shared_ptr<void> argument;
    };

    std::vector<Call> _calls;
};

/// A field of authored calls to which code can add listeners; those run after the authored calls.
template <class... Args>
class CallListOf : public Hook<Args...> {
public:
    void Invoke(Args... args) {
        _authored.Invoke({{typeid(Args), &args}...});
        this->Raise(args...);
    }

    bool HasAuthoredCalls() const { return !_authored.IsEmpty(); }

    void Read(const Node& node, Reader& reader) { _authored.Read(node, reader, {&typeid(Args)...}); }
    void CopyFrom(const CallListOf& original, const Copier& copier) { _authored.CopyFrom(original._authored, copier); }

private:
    using Hook<Args...>::Raise;

    AuthoredCalls _authored;
};

using CallList = CallListOf<>;

}  // namespace Platform
