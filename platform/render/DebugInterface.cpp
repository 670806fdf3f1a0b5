/*
 * Runs the testers' widgets through ImGui and hands the result to a draw list. The first widget
 * call of a frame opens ImGui's frame through Open, and later calls add to it, recording captions
 * and centres as they go. EndFrame closes that frame and publishes the record, after which Draw
 * can copy the picture into a pass until the next widget opens a new frame. ImGui counts y from
 * the top and the rest of the platform from the bottom, so points are flipped where they cross
 * over.
 */
#include "platform/render/DebugInterface.h"

#include <bit>

#include <fmt/core.h>
#include <imgui.h>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

constexpr ImGuiWindowFlags fixedWindow =
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

ImVec2 ToImGui(Vec2 point) {
    return {point.x, point.y};
}

/// Between counting from the top and from the bottom.
Vec2 Flipped(float x, float y) {
    // Its own inverse, so it serves both ways: on a screen 1080 high, y 100 becomes 980, and 980
    // becomes 100 again.
    return {x, static_cast<float>(Screen::Height()) - y};
}

/// Ends the library's window even when its content throws.
struct OpenWindow {
    OpenWindow(const std::string& name, Vec2 corner, Vec2 size, ImGuiWindowFlags flags) {
        ImGui::SetNextWindowPos(ToImGui(corner));
        ImGui::SetNextWindowSize(ToImGui(size));
        // Place and size apply to the next Begin, so they are set first. Begin's result can be
        // ignored, because ImGui wants an End for it either way.
        ImGui::Begin(name.c_str(), nullptr, flags);
    }
    OpenWindow(const OpenWindow&) = delete;
    ~OpenWindow() { ImGui::End(); }
};

}  // namespace

DebugInterface::DebugInterface() : _context(nullptr, ImGui::DestroyContext) {}
DebugInterface::~DebugInterface() = default;

void DebugInterface::Label(const Rect& place, const std::string& text, const Color& color) {
    Get().Open();
    // The background list lies behind ImGui's windows and needs none open. Text drawn there is no
    // item, so Record would find the wrong rectangle, and the widget is recorded by hand.
    ImGui::GetBackgroundDrawList()->AddText(ToImGui(place.min), std::bit_cast<ImU32>(Pixel::From(color)), text.c_str());
    Get()._widgets.push_back({text, Flipped(place.Center().x, place.Center().y)});
}

bool DebugInterface::Button(const Rect& place, const std::string& text) {
    Get().Open();
    // ImGui tells windows apart by name, so the corner is part of it: two buttons with one caption
    // in different places stay separate.
    const OpenWindow window(fmt::format("{} {} {}", text, place.min.x, place.min.y), place.min, place.Size(),
                            fixedWindow | ImGuiWindowFlags_NoDecoration);
    // Goes back over the window's padding, so that the button fills the whole of `place`.
    ImGui::SetCursorScreenPos(ToImGui(place.min));
    return Get().AddButton(text, place.Size());
}

void DebugInterface::Window(int id, const std::string& title, Vec2 corner, float width,
                            const std::function<void()>& content) {
    Get().Open();
    // ImGui takes the window's identity from what follows `###`, so the title may change from
    // frame to frame. A height of 0 makes it fit the content.
    const OpenWindow window(fmt::format("{}###{}", title, id), corner, {width, 0}, fixedWindow);
    // Right after Begin the last item is the title bar, so this has to come before the content
    // adds items of its own.
    Get().Record(title);
    content();
}

void DebugInterface::Label(const std::string& text) {
    Get().Open();
    // Passed through "%s", so that a percent sign in the text is not read as a format.
    ImGui::TextWrapped("%s", text.c_str());
    Get().Record(text);
}

bool DebugInterface::Button(const std::string& text) {
    Get().Open();
    return Get().AddButton(text, {});
}

void DebugInterface::SameRow() {
    Get().Open();
    ImGui::SameLine();
}

int DebugInterface::SelectionGrid(int selected, const std::vector<std::string>& cells) {
    Get().Open();
    int chosen = selected;
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (i > 0) {
            ImGui::SameLine();
        }
        ImGui::PushStyleColor(ImGuiCol_Button,
                              ImGui::GetStyleColorVec4(i == selected ? ImGuiCol_ButtonActive : ImGuiCol_FrameBg));
        // A click does not end the loop, so the row stays complete. The highlight follows
        // `selected`, and so moves once the caller passes the new choice in.
        if (Get().AddButton(cells[i], {})) {
            chosen = i;
        }
        ImGui::PopStyleColor();
    }
    return chosen;
}

void DebugInterface::EndFrame() {
    _hasPicture = std::exchange(_isOpen, false);
    // Replaced even when no widget was added, so a frame without widgets leaves nothing shown.
    _shown = std::exchange(_widgets, {});
    if (_hasPicture) {
        ImGui::Render();
    }
}

void DebugInterface::Draw(DrawList& list) const {
    // Also keeps ImGui from being asked for a picture before the first widget has created its
    // context.
    if (!_hasPicture) {
        return;
    }
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<Vertex> triangles;
    for (const ImDrawList* part : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : part->CmdBuffer) {
            triangles.clear();
            // ElemCount counts indices, three to a triangle. They are resolved here, because
            // AddTriangles takes plain vertices.
            for (ImDrawIdx index : std::span(part->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const auto& [position, uv, color] = part->VtxBuffer[index];
                triangles.push_back({Flipped(position.x, position.y), {uv.x, uv.y}, std::bit_cast<Pixel>(color)});
            }
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds left, top, right, bottom. Flipping swaps top and bottom, so min takes
            // w and max takes y: on a screen 1080 high, 100 to 300 from the top becomes 780 to
            // 980.
            list.PushClip({Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)});
            list.AddTriangles({.texture = _font.get()}, triangles);
            list.PopClip();
        }
    }
}

void DebugInterface::Open() {
    if (std::exchange(_isOpen, true)) {
        return;
    }
    if (!_context) {
        CreateContext();
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Screen::Size());
    // ImGui demands a step above zero, so a frame without any measured time counts as a
    // millisecond.
    io.DeltaTime = std::max(Time::RealDelta(), 0.001f);
    io.MousePos = ToImGui(Flipped(Input::PointerPosition().x, Input::PointerPosition().y));
    io.MouseDown[0] = Input::IsHeld(PointerButton::Left);
    ImGui::NewFrame();
}

void DebugInterface::CreateContext() {
    _context.reset(ImGui::CreateContext());
    ImGui::GetStyle().WindowMinSize = {1, 1};
    ImGui::GetStyle().ItemSpacing = {3, 4};
    ImGui::GetStyle().WindowPadding = {3, 4};

    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes window settings on disk.
    io.IniFilename = nullptr;
    unsigned char* coverage;
    Vec2Int size;
    // This also builds the font atlas, which NewFrame needs. The bytes stay ImGui's own, one of
    // coverage for each pixel; as the alpha of white they let the vertex colour tint the glyphs.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Image font(size);
    for (Pixel& pixel : font.Pixels()) {
        pixel = {255, 255, 255, *coverage++};
    }
    _font = std::make_unique<Texture>(std::move(font));  // upside down, as the library's coordinates are
}

bool DebugInterface::AddButton(const std::string& text, Vec2 size) {
    // Rows repeat their captions, so a button is told from the others by its place.
    const ImVec2 place = ImGui::GetCursorPos();
    // What follows `##` counts for the identity but is not displayed. A size of zero fits the
    // button to its caption.
    const bool clicked = ImGui::Button(fmt::format("{}##{} {}", text, place.x, place.y).c_str(), ToImGui(size));
    Record(text);
    return clicked;
}

// Reads the rectangle of the item submitted last, so call it straight after that item.
void DebugInterface::Record(const std::string& text) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    _widgets.push_back({text, Flipped((min.x + max.x) / 2, (min.y + max.y) / 2)});
}

}  // namespace Platform
