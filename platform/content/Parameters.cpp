/*
 * Turns a document with declared parameters into a plain one, and lays one node tree over another.
 * ApplyParameters gives each declared name its argument or its default, then lets a Substitution
 * rebuild the document around those values; arguments left over go through PassOn into the `with`
 * of the document it uses. Nodes are not changed in place: new ones are built and untouched ones
 * are shared. Merge knows nothing of parameters and shares only the helpers for entries and items.
 */
#include "platform/content/Parameters.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include <fmt/core.h>

namespace Platform {
namespace {

// The plain text `required` is reserved here, so it cannot serve as an ordinary default value.
bool IsRequired(const Node& defaultValue) {
    return defaultValue.IsScalar() && defaultValue.Text() == "required";
}

// A letter must follow the `$`, then only letters and digits: `$size2` is a parameter, while `$5`,
// `$a_b` and a lone `$` remain plain text.
bool IsParameter(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
}

/// The items of a list, or the node itself as the only one.
std::span<const NodePtr> AsItems(const NodePtr& node) {
    // For a single value the span points at the caller's own pointer, so it is valid only as long
    // as that pointer lives.
    return node->IsList() || node->IsNothing() ? node->Items() : std::span(&node, 1);
}

// Replaces the entry with the same key text where it stands, so the order of keys is kept, or else
// appends. Of two equal keys the later one wins.
void Put(std::vector<Node::Entry>& entries, Node::Entry entry) {
    auto same = std::ranges::find_if(entries, [&](auto& other) { return other.key->Text() == entry.key->Text(); });
    (same == entries.end() ? entries.emplace_back() : *same) = std::move(entry);
}

// Holds the parameter values and rebuilds nodes with them. A value must be set before a node that
// uses it is applied, because each result is remembered and a later Set does not change it.
class Substitution {
public:
    void Set(const std::string& name, NodePtr value) { _values[name] = std::move(value); }

    NodePtr Apply(const NodePtr& node) {
        // Handing back the very same pointer matters beyond speed: InList and InMap compare
        // pointers to see whether a value was substituted.
        if (!node->MayUseParameters()) {
            return node;
        }
        // An anchored node must stay one node, or an asset written in it would become several.
        NodePtr& result = _done[node.get()];
        // The reference into the map survives the recursive calls below, since an unordered_map
        // keeps its elements in place when it grows.
        if (!result) {
            result = node->IsMap() ? InMap(*node) : node->IsList() ? InList(*node) : InText(*node);
        }
        return result;
    }

private:
    // Fails at the node that uses the name. A default that refers to a parameter declared after it
    // ends here too, as that one is not set yet.
    const NodePtr& ValueOf(std::string_view name, const Node& site) const {
        auto value = _values.find(name);
        if (value == _values.end()) {
            site.Fail(fmt::format("there is no parameter '{}' in 'params'", name));
        }
        return value->second;
    }

    NodePtr InText(const Node& node) const {
        std::string text = node.Text();
        // A text that is nothing but `$name` gives the value node itself, so a list or map stays
        // one instead of becoming text.
        if (IsParameter(text)) {
            return ValueOf(text.substr(1), node);
        }
        // The search goes on behind the inserted text, so a `${` within a value is not expanded
        // again. With n = xy, `a${n}b` has open 1 and close 4, becomes `axyb`, and continues at 3,
        // the `b`.
        for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
            size_t close = text.find('}', open);
            if (close == std::string::npos) {
                node.Expected("a '}' after '${'");
            }
            const NodePtr& value = ValueOf(text.substr(open + 2, close - open - 2), node);
            // One parameter without a value makes the whole text nothing, and the list or map
            // around it then drops it.
            if (value->IsNothing()) {
                return value;
            }
            text.replace(open, close + 1 - open, value->Text());
            open += value->Text().size();
        }
        return Node::Scalar(node.GetSource(), std::move(text));
    }

    NodePtr InList(const Node& node) {
        std::vector<NodePtr> items;
        for (const NodePtr& item : node.Items()) {
            std::string_view text = item->IsScalar() ? std::string_view(item->Text()) : "";
            // For `$doors...` with its 9 characters, the first 6 are tested as a parameter and the
            // 5 from index 1 give the name `doors`. Its items are spliced in at this position.
            if (text.ends_with("...") && IsParameter(text.substr(0, text.size() - 3))) {
                std::ranges::copy(AsItems(ValueOf(text.substr(1, text.size() - 4), *item)), std::back_inserter(items));
            } else if (NodePtr value = Apply(item); value == item || !value->IsNothing()) {
                // An item that came back unchanged is kept even if it is nothing, because it was
                // written that way; only a nothing that results from substitution is left out.
                items.push_back(value);
            }
        }
        return Node::List(node.GetSource(), std::move(items));
    }

    NodePtr InMap(const Node& node) {
        std::vector<Node::Entry> entries;
        for (const Node::Entry& written : node.Entries()) {
            // Keys are substituted as well, so two different ones can end up equal; Put then keeps
            // the later value.
            Node::Entry entry{Apply(written.key), Apply(written.value)};
            if (!entry.key->IsNothing() && (entry.value == written.value || !entry.value->IsNothing())) {
                Put(entries, std::move(entry));
            }
        }
        return Node::Map(node.GetSource(), std::move(entries));
    }

    std::map<std::string, NodePtr, std::less<>> _values;
    // Keyed by address, so the nodes must outlive this object; a new node at a freed address would
    // receive the old one's result.
    std::unordered_map<const Node*, NodePtr> _done;
};

// Needs at least one argument, as the first serves as the place for mistakes and as the source of
// the new `with`.
NodePtr PassOn(const Node& document, const std::vector<Node::Entry>& arguments) {
    const Node& first = *arguments.front().key;
    if (!document.Find("use")) {
        first.Fail(fmt::format("there is no parameter '{}'", first.Text()));
    }
    NodePtr own = document.Find("with");
    std::vector<Node::Entry> with;
    if (own) {
        with.assign(own->Entries().begin(), own->Entries().end());
    }
    // Laid over the document's own `with`, so an argument from outside beats one of the same name
    // written there.
    for (const Node::Entry& argument : arguments) {
        Put(with, argument);
    }
    std::vector<Node::Entry> entries(document.Entries().begin(), document.Entries().end());
    Put(entries, {Node::Scalar(first.GetSource(), "with"), Node::Map(first.GetSource(), std::move(with))});
    return Node::Map(document.GetSource(), std::move(entries));
}

}  // namespace

NodePtr ApplyParameters(const Node& document, const Node* arguments, const Node& site) {
    NodePtr declared = document.Find("params");
    Substitution substitution;
    for (const auto& [name, defaultValue] : declared ? declared->Entries() : std::span<const Node::Entry>()) {
        NodePtr given = arguments ? arguments->Find(name->Text()) : nullptr;
        if (!given && IsRequired(*defaultValue)) {
            site.Fail(fmt::format("expected '{}' among the arguments in 'with'", name->Text()));
        }
        // Setting the values in the order of declaration is what lets a default use earlier
        // parameters. An argument goes in as given, without substitution.
        substitution.Set(name->Text(), given ? given : substitution.Apply(defaultValue));
    }
    NodePtr body = document.Without({"params"});
    NodePtr applied = substitution.Apply(body);

    std::vector<Node::Entry> undeclared;
    for (const Node::Entry& argument : arguments ? arguments->Entries() : std::span<const Node::Entry>()) {
        if (!declared || !declared->Find(argument.key->Text())) {
            undeclared.push_back(argument);
        }
    }
    // PassOn gets the document after substitution, so the entries of its own `with` are already
    // filled in.
    return undeclared.empty() ? applied : PassOn(*applied, undeclared);
}

std::vector<std::string> RequiredParameters(const Node& document) {
    std::vector<std::string> required;
    if (NodePtr declared = document.Find("params")) {
        for (const auto& [name, defaultValue] : declared->Entries()) {
            if (IsRequired(*defaultValue)) {
                required.push_back(name->Text());
            }
        }
    }
    return required;
}

NodePtr Merge(const NodePtr& base, const NodePtr& change) {
    // `base` may be null, as it is in the recursion for a key that the base lacks; the change then
    // stands as it is.
    if (!base || !base->IsMap() || !change->IsMap() || change->Find("class") || change->Find("use")) {
        return change;
    }
    std::vector<Node::Entry> entries(base->Entries().begin(), base->Entries().end());
    for (const auto& [key, value] : change->Entries()) {
        if (!key->Text().ends_with('+')) {
            Put(entries, {key, Merge(base->Find(key->Text()), value)});
            continue;
        }
        // With `tags: [a]` in the base, `tags+: b` is stored under `tags` as [a, b]. A single
        // value on either side counts as one item, and without an earlier value the list holds
        // just the added items.
        NodePtr plainKey = Node::Scalar(key->GetSource(), key->Text().substr(0, key->Text().size() - 1));
        std::vector<NodePtr> items;
        if (NodePtr earlier = base->Find(plainKey->Text())) {
            std::ranges::copy(AsItems(earlier), std::back_inserter(items));
        }
        std::ranges::copy(AsItems(value), std::back_inserter(items));
        Put(entries, {plainKey, Node::List(value->GetSource(), std::move(items))});
    }
    return Node::Map(change->GetSource(), std::move(entries));
}

}  // namespace Platform
