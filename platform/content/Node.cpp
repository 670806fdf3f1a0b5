/*
 * Reads YAML text into a tree of shared, constant nodes that remember their file and line. Parse
 * feeds the parser's events to a NodeBuilder: opened lists and maps wait on a stack, finished
 * nodes go into the innermost of them, and the outermost becomes the document. The factory
 * functions fill a node through Make and then hand it out as const. The readers check what they
 * find and, through Expected and Fail, throw a ContentError that names the place.
 */
#include "platform/content/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace Platform {
namespace {

/// Builds nodes from the parser's events. An alias is the very node that carries the anchor.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {}

    // The parser counts lines from 0, messages from 1.
    Node::Source At(const YAML::Mark& mark) const { return {_file, mark.line + 1}; }
    NodePtr Document() const { return _document ? _document : Node::Nothing({_file, 1}); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // A node is already here when a second document starts, and a file may hold just one.
        if (_document) {
            Node::Nothing(At(mark))->Fail("expected the end of the file");
        }
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node::Nothing(At(mark)), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(Node::Scalar(At(mark), text), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is known once its node is complete, so a list that contains an alias to itself
        // is caught here.
        if (!_anchored.contains(anchor)) {
            Node::Nothing(At(mark))->Fail("an alias cannot stand inside its own anchor");
        }
        Add(_anchored[anchor], YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({At(mark), anchor});
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Add(Node::List(list.source, std::move(list.nodes)), list.anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({At(mark), anchor});
    }

    void OnMapEnd() override {
        Collection map = Close();
        std::vector<Node::Entry> entries;
        // Keys and values arrive alternately: nodes a, 1, b, 2 become the entries a: 1 and b: 2.
        // Text also refuses keys that are lists or maps, which lets Find compare the raw text of
        // keys.
        for (size_t i = 0; i + 1 < map.nodes.size(); i += 2) {
            const std::string& key = map.nodes[i]->Text();
            if (std::ranges::any_of(entries, [&key](const auto& entry) { return entry.key->Text() == key; })) {
                map.nodes[i]->Fail(fmt::format("'{}' is written twice", key));
            }
            // The parser places a missing value where the next key begins.
            NodePtr value = map.nodes[i + 1]->IsNothing() ? Node::Nothing(map.nodes[i]->GetSource()) : map.nodes[i + 1];
            entries.push_back({map.nodes[i], value});
        }
        Add(Node::Map(map.source, std::move(entries)), map.anchor);
    }

private:
    struct Collection {
        Node::Source source;
        YAML::anchor_t anchor;
        std::vector<NodePtr> nodes;
    };

    Collection Close() {
        Collection closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    // An anchored node is remembered before it moves into the innermost open collection, or
    // becomes the document when none is open.
    void Add(NodePtr node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            _anchored[anchor] = node;
        }
        (_open.empty() ? _document : _open.back().nodes.emplace_back()) = std::move(node);
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Collection> _open;
    std::map<YAML::anchor_t, NodePtr> _anchored;
    NodePtr _document;
};

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // The whole text must be a number: for 12px the end stops behind the 2, which fails. Overflow
    // and an empty text set the error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The base is initialised first, so the message is joined before the mistakes are moved.
ContentError::ContentError(std::vector<std::string> mistakes)
    : runtime_error(fmt::format("{}", fmt::join(mistakes, "\n"))), _mistakes(std::move(mistakes)) {}

NodePtr Node::Parse(const std::string& text, std::string file) {
    NodeBuilder builder(std::move(file));
    std::istringstream stream(text);
    try {
        YAML::Parser parser(stream);
        // The handler's own ContentError is no YAML::Exception and passes the catch with its place
        // intact.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        Nothing(builder.At(error.mark))->Fail(error.msg);
    }
    return builder.Document();
}

std::shared_ptr<Node> Node::Make(Kind kind, Source source) {
    auto node = std::make_shared<Node>();
    node->_kind = kind;
    node->_source = std::move(source);
    return node;
}

NodePtr Node::Nothing(Source source) {
    return Make(Kind::Nothing, std::move(source));
}

NodePtr Node::Scalar(Source source, std::string text) {
    auto node = Make(Kind::Scalar, std::move(source));
    // Searched before the text is moved away. Lists and maps take the mark over from what they
    // contain, so a tree without '$' can be told at its top.
    node->_mayUseParameters = text.find('$') != std::string::npos;
    node->_text = std::move(text);
    return node;
}

NodePtr Node::List(Source source, std::vector<NodePtr> items) {
    auto node = Make(Kind::List, std::move(source));
    node->_mayUseParameters = std::ranges::any_of(items, &Node::MayUseParameters);
    node->_items = std::move(items);
    return node;
}

NodePtr Node::Map(Source source, std::vector<Entry> entries) {
    auto node = Make(Kind::Map, std::move(source));
    node->_mayUseParameters = std::ranges::any_of(
        entries, [](const Entry& entry) { return entry.key->MayUseParameters() || entry.value->MayUseParameters(); });
    node->_entries = std::move(entries);
    return node;
}

const std::string& Node::Text() const {
    if (!IsScalar()) {
        Expected("a text");
    }
    return _text;
}

bool Node::Bool() const {
    // Lists, maps and nothing have an empty _text, so they fail here as well, without a test of
    // the kind. The same holds for Int and Float.
    if (_text != "true" && _text != "false") {
        Expected("true or false");
    }
    return _text == "true";
}

int Node::Int() const {
    int number = 0;
    if (!ParseNumber(_text, number)) {
        Expected("a whole number");
    }
    return number;
}

float Node::Float() const {
    float number = 0;
    // from_chars also accepts inf and nan.
    if (!ParseNumber(_text, number) || !std::isfinite(number)) {
        Expected("a number");
    }
    return number;
}

std::span<const NodePtr> Node::Items() const {
    // Nothing has no items, so its span is empty. The span views this node's storage and lasts as
    // long as the node.
    if (!IsList() && !IsNothing()) {
        Expected("a list");
    }
    return _items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap() && !IsNothing()) {
        Expected("a map");
    }
    return _entries;
}

NodePtr Node::Find(std::string_view key) const {
    auto entry = std::ranges::find_if(_entries, [key](const Entry& entry) { return entry.key->_text == key; });
    return entry == _entries.end() ? nullptr : entry->value;
}

NodePtr Node::Without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> rest;
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key->_text) == keys.end()) {
            rest.push_back(entry);
        }
    }
    // If no key was dropped, the node itself is shared instead of a copy. A new map keeps the old
    // source, so mistakes still point to where it was written.
    return rest.size() == _entries.size() ? shared_from_this() : Map(_source, std::move(rest));
}

std::string Node::Mistake(std::string_view what) const {
    return _source.file ? fmt::format("{}:{}: {}", *_source.file, _source.line, what) : std::string(what);
}

void Node::Fail(std::string_view mistake) const {
    throw ContentError({Mistake(mistake)});
}

void Node::Expected(std::string_view what) const {
    std::string found = IsScalar() ? fmt::format("'{}'", _text) : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace Platform
