/*
 * Collects what tracers and tests note into one string, in the order it happens. Each hook adds
 * its entry and then runs the action registered for exactly that entry, if there is one.
 */
#include "tests/support/Tracer.h"

#include <map>

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"

namespace Platform {
namespace {

std::string trace;  // outlives the application, to show how it ended
ClassWide<std::map<std::string, std::function<void(Tracer&)>>> actions;

}  // namespace

REGISTER_CLASS(Tracer);

void Tracer::Describe(Schema<Tracer>& schema) {
    schema.Field("frames", &Tracer::_frames);
    schema.Operation("Say", &Tracer::Say);
}

void Tracer::Note(std::string_view entry) {
    trace.append(trace.empty() ? "" : " ").append(entry);
}

std::string Tracer::Take() {
    return std::exchange(trace, {});
}

// A second action for the same entry replaces the first.
void Tracer::On(const std::string& entry, std::function<void(Tracer&)> action) {
    (*actions)[entry] = std::move(action);
}

void Tracer::Trace(std::string_view hook) {
    std::string entry = Owner().Name() + '.' + std::string(hook);
    // Noted before the action runs, so whatever the action causes appears after its own hook.
    Note(entry);
    if (auto action = actions->find(entry); action != actions->end()) {
        action->second(*this);
    }
}

void Tracer::TraceFrame(std::string_view hook) {
    // Without `frames` the actions for these hooks do not run either.
    if (_frames) {
        Trace(hook);
    }
}

}  // namespace Platform
