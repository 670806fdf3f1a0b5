#pragma once

#include "platform/content/Node.h"

namespace Platform {

/// Fills in a document's `params` from the arguments of a `with`, and gives the document without them.
///
/// `$name` stands for a whole value, `${name}` for its text inside another text, and `$name...` in a list for its
/// items. What a parameter without a value stands for is left out. A default may use the parameters before it; the
/// default `required` makes the argument necessary. Arguments that the document does not declare pass on to the one
/// it uses. `site` is where a missing argument is reported.
NodePtr ApplyParameters(const Node& document, const Node* arguments, const Node& site);

/// Those of the document's own `params` that have no default.
std::vector<std::string> RequiredParameters(const Node& document);

/// Lays `change` over `base`. Maps merge key by key, unless the change names a `class` or a `use` of its own; `key+`
/// adds to a list; everything else replaces.
NodePtr Merge(const NodePtr& base, const NodePtr& change);

}  // namespace Platform
