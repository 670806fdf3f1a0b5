#include <algorithm>

#include "game/Namespaces.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

constexpr std::string_view lineBreaks = "\r\n";

/// A file that is missing or cannot be read counts as empty.
std::string ReadPartnerFile(const std::filesystem::path& file) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    try {
        std::string text = Files::Exists(file) ? Files::Read(file) : "";
        return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

/// Takes what comes before the next separator off the text, and the separator with it.
std::string_view TakePiece(std::string_view& text, std::string_view separators) {
    std::string_view piece = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

}  // namespace

/// Reads the files that a partner puts beside the game: its copyright line for the menus, and a link to open at quit.
///
/// It belongs in a scene that loads once, before the first menu: every copy lasts the whole run and acts on its own.
class PartnerSettings final : public Behaviour {
private:
    void HandleStarted() override {
        World::KeepAcrossScenes(Owner());
        Scenes::Get().SceneLoaded.Add(this, &PartnerSettings::InitButtons);

        const std::filesystem::path folder = Application::GetFolders().data.parent_path().parent_path();
        urlPath = folder / "play.url";
        const std::string settings = ReadPartnerFile(folder / "settings.txt");
        for (std::string_view rest = settings; !rest.empty();) {
            std::string_view line = TakePiece(rest, lineBreaks);
            if (line.find('=') != line.npos && TakePiece(line, "=") == "copyright") {
                copyrightText = TakePiece(line, "=");
            }
        }
    }

    void HandleQuit() override {
        const std::string link = ReadPartnerFile(urlPath);
        if (size_t start = link.find("http"); start != link.npos) {
            std::string_view rest = std::string_view(link).substr(start);
            Screen::Get().OpenAddress(TakePiece(rest, lineBreaks));  // which refuses a scheme such as "httpx:"
        }
    }

    void InitButtons(const std::string& scene, LoadMode) {
        if (scene != "Main" && scene != "Map" && scene != "MapCE") {
            return;
        }
        about = World::FindWithTag("About");
        if (about) {
            about->Get<Button>()->onClick.Add(this, &PartnerSettings::OnButtonClick);
        }
        if (Ref<SceneObject> label = World::FindWithTag("Copyright")) {
            ShowCopyright(*label);
        }
    }

    void OnButtonClick() {
        for (const Ref<SceneObject>& label : World::FindAllWithTag("Copyright")) {
            ShowCopyright(*label);
        }
    }

    void ShowCopyright(SceneObject& label) const {
        if (copyrightText.empty()) {
            label.SetActive(false);
        } else {
            label.Get<Text>()->SetText(copyrightText);
        }
    }

    Ref<SceneObject> about;
    std::string copyrightText;
    std::filesystem::path urlPath;
};

REGISTER_CLASS(PartnerSettings);

}  // namespace Quorvel
