#pragma once

#include <string>
#include <vector>

#include "platform/content/Documents.h"

namespace Platform {

/// An object as content describes it, with every `use` and `override` carried out.
struct ObjectPlan {
    std::string name;
    NodePtr keys;  // its own settings, and its behaviours by class
    std::vector<ObjectPlan> children;
};

/// Resolves `use`, `with`, `override` and `without`.
class Expander {
public:
    explicit Expander(Documents& documents) : _documents(documents) {}

    ObjectPlan ExpandObject(const Node& description);
    ObjectPlan ExpandObject(Documents::File& file, const Node* arguments, const Node& site);

    /// The asset's `class` and fields.
    NodePtr ExpandAsset(const Node& description);
    NodePtr ExpandAsset(Documents::File& file, const Node* arguments, const Node& site);

private:
    template <class Expand>
    auto Open(Documents::File& file, const Node* arguments, const Node& site, Expand expand);

    void Apply(ObjectPlan& plan, const Node& changes);

    Documents& _documents;
    std::vector<const Documents::File*> _open;
};

}  // namespace Platform
