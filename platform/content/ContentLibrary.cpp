/*
 * Serves content by name or by the node that mentions it, from caches that fill on first use.
 * Calls by name wrap the name in a node and so take the same path as mentions read from files.
 * Resources are kept by type and name, data assets and templates by the node they are written at,
 * and scenes as expanded plans from which each building makes new objects. Loading is recursive:
 * filling one object may ask the library for others, so cache entries must stay in place while
 * more are added.
 */
#include "platform/content/ContentLibrary.h"

#include <map>
#include <typeindex>

#include <fmt/core.h>

#include "platform/content/ObjectTree.h"
#include "platform/content/Reader.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

// How many loads may be under way inside one another before content counts as endless.
constexpr int deepestLoading = 64;

NodePtr Named(std::string_view name) {
    return Node::Scalar({}, std::string(name));
}

}  // namespace

/// All that is loaded so far.
class ContentLibrary::Shelves {
public:
    Shelves(ContentLibrary& library, std::vector<std::filesystem::path> roots)
        : documents(std::move(roots)), _library(library) {}

    Asset& Resource(const Node& name, const AssetType& type) {
        // The type is part of the key, so two kinds of resource can share a name. A failed load
        // leaves the entry null, and the next request tries again.
        std::unique_ptr<Asset>& asset = _resources[{type.type, name.Text()}];
        if (!asset) {
            asset = type.load(_library, name.Text());
            if (!asset) {
                name.Fail(fmt::format("there is no {} '{}'", ShortTypeName(type.type), name.Text()));
            }
            asset->SetName(name.Text());
        }
        return *asset;
    }

    Asset& DataAsset(const Node& node, const AssetType& type) {
        Documents::File* file = node.IsMap() ? nullptr : &documents.Find(DocumentKind::Asset, node);
        // For a named asset the key is the root of its file, so all mentions share one object. An
        // asset written in place is its own key.
        return static_cast<Asset&>(Once(file ? Documents::Parse(*file) : node, [&](Loaded& loaded) {
            Expander expander(documents);
            NodePtr fields = file ? expander.ExpandAsset(*file, nullptr, node) : expander.ExpandAsset(node);
            // Only an asset written in place may leave out `class`, which then follows from what
            // the field expects. A file must name it, since it is shared by whoever asks.
            const RegisteredClass& registered = ClassOf(*fields, file ? nullptr : &type.type);
            Asset& asset = *_assets.emplace_back(registered.Create<Asset>());
            loaded.object = &asset;

            NodePtr name = fields->Find("name");
            asset.SetName(file ? file->name : name ? name->Text() : std::string(registered.Name()));
            Reader reader(_library);
            // `name` is passed on only to a class that declares such a field. For others it has
            // done its work as the asset's name and would be an unknown key.
            NodePtr own = FindField(asset, "name") ? fields->Without({"class"}) : fields->Without({"class", "name"});
            reader.ReadFields(dynamic_cast<void*>(&asset), registered.Info(), *own);
            reader.Finish();
        }));
    }

    SceneObject& Template(const Node& node) {
        // A node with nothing but `use` adds nothing to the template, so it shares the object of
        // that file. With any further key, such as `with`, the result may differ, and the node
        // gets an object of its own.
        NodePtr use = node.Entries().size() == 1 ? node.Find("use") : nullptr;
        const Node& source = use ? Documents::Parse(documents.Find(DocumentKind::Template, *use)) : node;
        return static_cast<SceneObject&>(Once(source, [&](Loaded& loaded) {
            ObjectPlan plan = Expander(documents).ExpandObject(node);
            SceneObject& root = *World::Create({}, &World::Get().Backstage());
            loaded.object = &root;
            ObjectTree::Build(plan, root, _library);
        }));
    }

    const ObjectPlan& ScenePlan(std::string_view name) {
        NodePtr site = Named(name);
        Documents::File& file = documents.Find(DocumentKind::Scene, *site);
        auto known = _scenePlans.find(file.path);
        if (known != _scenePlans.end()) {
            return known->second;
        }
        ObjectPlan plan = Expander(documents).ExpandObject(file, nullptr, Documents::Parse(file));
        // Expansion has dealt with the other keys of a scene by now, so whatever remains besides
        // `places` does not belong in one.
        if (NodePtr stray = plan.keys->Without({"places"}); !stray->Entries().empty()) {
            stray->Entries().front().key->Expected(
                "one of a scene's keys (use, with, places, objects, override, without)");
        }
        // Kept only once it has passed the check, so a broken scene is expanded again and throws
        // again on each request. References to stored plans stay valid as others are added.
        return _scenePlans.emplace(file.path, std::move(plan)).first->second;
    }

    Documents documents;

private:
    struct Loaded {
        Object* object = nullptr;  // set before it is filled, so that content can refer to itself
        std::optional<ContentError> error;
    };

    static const RegisteredClass& ClassOf(const Node& fields, const std::type_info* expected) {
        NodePtr name = fields.Find("class");
        // A written `class` goes before the expected type. The result may still be of the wrong
        // class for the caller, which `ReadAsset` checks.
        const RegisteredClass* registered = name       ? RegisteredClass::Named(name->Text())
                                            : expected ? RegisteredClass::Of(*expected)
                                                       : nullptr;
        if (!registered || registered->GetKind() != RegisteredClass::Kind::Asset) {
            name ? name->Expected("an asset class") : fields.Fail("expected the asset's 'class'");
        }
        return *registered;
    }

    /// What is written at one place is loaded once, however often that place is read.
    Object& Once(const Node& source, const std::function<void(Loaded&)>& load) {
        // Holding the node itself as the key keeps it alive, so its address cannot come to mean
        // another node. `loaded` stays valid while nested loads add entries, as a map does not
        // move them.
        auto [entry, isNew] = _loaded.try_emplace(source.shared_from_this());
        Loaded& loaded = entry->second;
        // Content that mentions itself by name finds its entry and stops, but expansion that
        // writes new nodes each round would go on. With the limit at 64, the load at depth 65
        // fails and sets `_runaway`; a sibling started later at depth 40 then fails at once, where
        // it might have branched just as deep again. The next load at depth 1 clears the flag.
        if (isNew) {
            // Once one chain has run away its siblings would too, so all give up until the outermost load ends.
            _runaway = ++_depth > deepestLoading || (_runaway && _depth > 1);
            try {
                _runaway ? source.Fail("this is made from itself without end") : load(loaded);
            } catch (const ContentError& error) {
                // The error is kept, so later requests throw it again without another attempt at
                // loading.
                loaded.error = error;
            }
            --_depth;
        }
        if (loaded.error) {
            throw ContentError(*loaded.error);
        }
        return *loaded.object;
    }

    ContentLibrary& _library;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> _resources;
    std::vector<std::unique_ptr<Asset>> _assets;
    // Owns none of the objects: data assets belong to `_assets`, and templates hang below the
    // world's backstage object.
    std::map<NodePtr, Loaded> _loaded;
    std::map<std::string, ObjectPlan> _scenePlans;
    int _depth = 0;
    bool _runaway = false;
};

ContentLibrary::ContentLibrary(std::vector<std::filesystem::path> roots)
    : _shelves(std::make_unique<Shelves>(*this, std::move(roots))) {}

// Defined here because `Shelves` is complete only in this file, and destroying the pointer needs
// the complete type.
ContentLibrary::~ContentLibrary() = default;

Asset& ContentLibrary::LoadAsset(std::string_view name, const AssetType& type) {
    return ReadAsset(*Named(name), type);
}

Ref<SceneObject> ContentLibrary::LoadTemplate(std::string_view name) {
    // Builds the bare `{use: name}` that `Template` takes as a plain mention, so the call shares
    // its object with content that uses the template unchanged.
    return &Get().ReadTemplate(*Node::Map({}, {{Named("use"), Named(name)}}));
}

bool ContentLibrary::HasScene(std::string_view name) {
    return Get().GetDocuments().Has(DocumentKind::Scene, name);
}

std::optional<std::filesystem::path> ContentLibrary::FindFile(const std::filesystem::path& relative) const {
    return _shelves->documents.FindFile(relative);
}

std::vector<std::filesystem::path> ContentLibrary::FindFiles(const std::filesystem::path& relative) const {
    return _shelves->documents.FindFiles(relative);
}

void ContentLibrary::PrepareScene(std::string_view name) {
    _shelves->ScenePlan(name);
}

SceneObject& ContentLibrary::BuildScene(std::string_view name) {
    const ObjectPlan& plan = _shelves->ScenePlan(name);
    SceneObject& root = *World::Create({}, &World::Get().Backstage());
    // A scene that fails halfway must not leave its root and the children made so far backstage,
    // so they are destroyed before the error goes on.
    try {
        ObjectTree::Build(plan, root, *this);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

Asset& ContentLibrary::ReadAsset(const Node& node, const AssetType& type) {
    Asset& asset = type.load ? _shelves->Resource(node, type) : _shelves->DataAsset(node, type);
    // Checked on each request and not once at loading: a data asset is cached whatever type was
    // asked for, so one file may be asked for as a type it fits and later as one it does not.
    if (!type.fits(asset)) {
        node.Fail(fmt::format("expected a {}, but '{}' is a {}", ShortTypeName(type.type), asset.Name(),
                              ShortTypeName(typeid(asset))));
    }
    return asset;
}

SceneObject& ContentLibrary::ReadTemplate(const Node& node) {
    return _shelves->Template(node);
}

Documents& ContentLibrary::GetDocuments() {
    return _shelves->documents;
}

}  // namespace Platform
