#pragma once

#include <filesystem>

#include "game/level/windows/Window.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Quorvel {

/// Asks before an extra is copied into the player's documents, names the folder, and tells when the copy failed.
class CopyConfirmation : public Window {
public:
    static void Describe(Schema<CopyConfirmation>& schema);

    /// Asks about a copy into `path`.
    void Show(const std::filesystem::path& path);

    /// Copies, and closes, or says why it could not.
    void Ok();

    const std::filesystem::path& DocumentPath() const { return _documentPath; }

protected:
    /// The reason, when the copy failed.
    virtual std::optional<std::string> Copy() = 0;

private:
    using Window::Show;  // it asks about a path, and cannot ask without one

    void ShowText(std::string_view key);

    Ref<Text> _text;
    std::string _localeKey;
    std::string _failedKey;           // says that the copy failed, and where it was to go
    Ref<SceneObject> _askButtons;     // shown while the window asks
    Ref<SceneObject> _failedButtons;  // shown once the copy failed
    std::filesystem::path _documentPath;
};

}  // namespace Quorvel
