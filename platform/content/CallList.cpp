/*
 * Content is resolved as early as possible: reading a list looks up each target and operation and
 * converts each written argument, so a misspelt operation fails at loading and not at the first
 * invocation. Invoking then only walks the stored calls in order. A copied object gets its own
 * list, with targets redirected and arguments duplicated.
 */
#include "platform/content/CallList.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/content/Copier.h"
#include "platform/content/MemberPath.h"
#include "platform/content/Reader.h"
#include "platform/core/Faults.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void AuthoredCalls::Read(const Node& node, Reader& reader, std::initializer_list<const std::type_info*> givenTypes) {
    NodePtr single = node.shared_from_this();
    // A call written without list brackets counts as a list of one. `single` is a variable of its
    // own because the span only points to it.
    for (const NodePtr& written : node.IsList() ? node.Items() : std::span(&single, 1)) {
        NodePtr call = written->Find("call");
        if (!call || !written->Without({"on", "call", "with"})->Entries().empty()) {
            written->Fail("expected {on: Object, call: Operation, with: argument}, or no more than that");
        }
        NodePtr on = written->Find("on");
        // Reading "." as if it had been written where `call` stands makes the object itself the
        // target, and gives errors a place to point to.
        SceneObject& object = reader.ReadObject(on ? *on : *Node::Scalar(call->GetSource(), "."));
        MemberPath path(call->Text());
        Object* target = path.OwnerOfOperation(object);
        if (!target) {
            call->Fail(fmt::format("'{}' has no operation {}", object.Name(), call->Text()));
        }

        const OperationInfo& operation = *FindOperation(*target, path.Member()).info;
        std::shared_ptr<void> argument;
        if (NodePtr with = written->Find("with")) {
            if (!operation.argument) {
                with->Fail(fmt::format("{} takes no argument", operation.name));
            }
            argument = NewBoxed(*operation.argument);
            // This is what lets `Invoke` trust that a value of the right type will be there. A
            // plain `CallList` gives no types, so in it an operation that takes an argument must
            // have `with`.
            operation.argument->read(argument.get(), *with, reader);
        } else if (operation.argument &&
                   std::ranges::none_of(givenTypes, [&](auto* type) { return *type == operation.argument->type; })) {
            call->Fail(fmt::format("expected an argument for {}, as 'with'", operation.name));
        }
        _calls.push_back({target, &operation, std::move(argument)});
    }
}

void AuthoredCalls::CopyFrom(const AuthoredCalls& original, const Copier& copier) {
    // The assignment shares the argument boxes between both lists, so each is then exchanged for a
    // new one that is filled through the copier. References inside an argument can thus be
    // redirected as the targets are.
    _calls = original._calls;
    for (Call& call : _calls) {
        call.target = copier.Redirect(call.target);
        if (call.argument) {
            std::shared_ptr<void> shared = std::exchange(call.argument, NewBoxed(*call.operation->argument));
            call.operation->argument->copy(call.argument.get(), shared.get(), copier);
        }
    }
}

void AuthoredCalls::Invoke(std::initializer_list<Given> given) const {
    for (const Call& call : _calls) {
        Object* target = call.target.Get();
        if (!target) {
            continue;
        }
        const void* argument = call.argument.get();
        if (!argument && call.operation->argument) {
            // The search finds a match because `Read` refused calls whose type is not given. When
            // two given values have the same type, the first is passed.
            argument =
                std::ranges::find_if(given, [&](auto& g) { return g.type == call.operation->argument->type; })->value;
        }
        // The operation is looked up again by name for the sake of `object`: `invoke` needs the
        // address of the base part that declared it, which may differ from that of the target.
        Guarded(target, [&] { call.operation->invoke(FindOperation(*target, call.operation->name).object, argument); });
    }
}

}  // namespace Platform
