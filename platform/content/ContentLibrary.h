#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/content/AssetType.h"
#include "platform/core/Hook.h"
#include "platform/core/Service.h"

namespace Platform {

class Behaviour;
class Documents;
class Node;
class SceneObject;
class Symbols;

/// The game's content by name. Each asset and template is loaded once, on first use, and lasts as long as the
/// application. What is missing or broken throws `ContentError`, each time it is asked for.
class ContentLibrary final : public Service<ContentLibrary> {
public:
    /// A file in an earlier root hides those of its name in the later ones.
    explicit ContentLibrary(std::vector<std::filesystem::path> roots);
    ~ContentLibrary();

    template <class T>
    static Ref<T> Load(std::string_view name) {
        return static_cast<T*>(&Get().LoadAsset(name, AssetTypeOf<T>()));
    }

    /// The template's object, to `Instantiate` or to look at. It is in no scene and none of its hooks run.
    static Ref<SceneObject> LoadTemplate(std::string_view name);

    static bool HasScene(std::string_view name);

    /// Any file, by its path below the content's roots: "art/icons/Wood.png".
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& relative) const;
    /// A folder such as "Localization" that several roots may hold, each with files of its own.
    std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& relative) const;

    /// Parses and expands a scene, which is half the work of its first building.
    void PrepareScene(std::string_view name);

    /// A new object backstage whose children are the scene's objects, filled but not yet woken.
    SceneObject& BuildScene(std::string_view name);

    // For the reader and the content check

    Asset& ReadAsset(const Node& node, const AssetType& type);
    SceneObject& ReadTemplate(const Node& node);

    Documents& GetDocuments();

    /// Each asset that a field of a behaviour takes as the behaviour is read or copied, so that what it needs can be
    /// got ready before it is woken.
    Hook<const Asset&, const Behaviour&> AssetTaken;

    /// Null unless the content is being checked.
    Symbols* GatheredSymbols() const { return _symbols; }
    void GatherSymbols(Symbols* symbols) { _symbols = symbols; }

private:
    class Shelves;

    Asset& LoadAsset(std::string_view name, const AssetType& type);

    std::unique_ptr<Shelves> _shelves;
    Symbols* _symbols = nullptr;
};

}  // namespace Platform
