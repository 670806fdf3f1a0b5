#pragma once

#include <functional>
#include <string>

#include "platform/scene/Behaviour.h"

namespace Platform {

/// Notes its hooks in one shared trace, as "Name.Hook", and runs what a test gives it for a hook.
class Tracer final : public Behaviour {
public:
    static void Describe(Schema<Tracer>& schema);

    static void Note(std::string_view entry);

    /// The trace since the last call, its entries parted by spaces.
    static std::string Take();

    /// Runs `action` whenever a tracer notes `entry`, until the application ends.
    static void On(const std::string& entry, std::function<void(Tracer&)> action);

private:
    void Trace(std::string_view hook);
    void Say(const std::string& text) { Trace(text); }

    void HandleCreated() override { Trace("Created"); }
    void HandleEnabled() override { Trace("Enabled"); }
    void HandleStarted() override { Trace("Started"); }
    void HandleDisabled() override { Trace("Disabled"); }
    void HandleDestroyed() override { Trace("Destroyed"); }
    void HandleFocusChanged(bool hasFocus) override { Trace(hasFocus ? "Focused" : "Unfocused"); }
    void HandleQuit() override { Trace("Quit"); }
    void HandlePhysicsStep() override { TraceFrame("Step"); }
    void HandleFrame() override { TraceFrame("Frame"); }
    void HandleLateFrame() override { TraceFrame("Late"); }
    void HandleContactEnter(Collider2D&) override { Trace("Enter"); }
    void HandleContactStay(Collider2D&) override { TraceFrame("Stay"); }
    void HandleContactExit(Collider2D&) override { Trace("Exit"); }

    void TraceFrame(std::string_view hook);

    bool _frames = false;  // also note what happens every frame
};

}  // namespace Platform
