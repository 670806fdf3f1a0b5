#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/render/Texture.h"

struct ImGuiContext;

namespace Platform {

class DrawList;

/// The testers' immediate-mode interface: call it from `HandleDebugInterface`, every frame that it is to be seen.
///
/// Unlike everywhere else, positions are pixels from the top left, so a rectangle's `min` is its top left corner.
class DebugInterface final : public Service<DebugInterface> {
public:
    struct Widget {
        std::string text;
        Vec2 center;  // where to point at it: from the bottom left
    };

    DebugInterface();
    ~DebugInterface();

    static void Label(const Rect& place, const std::string& text, const Color& color = {});

    /// True in the frame in which it is clicked.
    static bool Button(const Rect& place, const std::string& text);

    /// As high as what `content` puts into it, from the top down.
    static void Window(int id, const std::string& title, Vec2 corner, float width,
                       const std::function<void()>& content);

    // Inside a window

    static void Label(const std::string& text);
    static bool Button(const std::string& text);

    /// Puts the next widget to the right of the last.
    static void SameRow();

    /// A row of cells of which one is chosen; returns the choice.
    static int SelectionGrid(int selected, const std::vector<std::string>& cells);

    /// The titles, labels and buttons of the last frame.
    static std::span<const Widget> Shown() { return Get()._shown; }

    void EndFrame();
    void Draw(DrawList& list) const;

private:
    /// Starts the library's frame at the first widget, so that a game without testers never pays for it.
    void Open();
    void CreateContext();
    bool AddButton(const std::string& text, Vec2 size);
    void Record(const std::string& text);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::unique_ptr<Texture> _font;
    std::vector<Widget> _widgets;
    std::vector<Widget> _shown;
    bool _isOpen = false;
    bool _hasPicture = false;
};

}  // namespace Platform
