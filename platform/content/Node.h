#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What is wrong with some content: one line a mistake, each as "file:line: what was expected".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> mistakes);

    const std::vector<std::string>& Mistakes() const { return _mistakes; }

private:
    std::vector<std::string> _mistakes;
};

class Node;
using NodePtr = std::shared_ptr<const Node>;

/// A piece of a YAML file that knows where it was written. Never changed, so documents share their pieces freely.
///
/// Asking a node for what it is not throws a `ContentError` that says so. Nothing counts as an empty list or map.
class Node : public std::enable_shared_from_this<Node> {
public:
    struct Entry {
        NodePtr key;
        NodePtr value;
    };

    struct Source {
        std::shared_ptr<const std::string> file;  // null for a name that code asks for
        int line = 0;
    };

    static NodePtr Parse(const std::string& text, std::string file);

    static NodePtr Nothing(Source source);
    static NodePtr Scalar(Source source, std::string text);
    static NodePtr List(Source source, std::vector<NodePtr> items);
    static NodePtr Map(Source source, std::vector<Entry> entries);

    bool IsNothing() const { return _kind == Kind::Nothing; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    std::span<const NodePtr> Items() const;
    std::span<const Entry> Entries() const;

    /// The value of a key; null when this is no map or lacks the key.
    NodePtr Find(std::string_view key) const;

    /// This map without some keys.
    NodePtr Without(std::initializer_list<std::string_view> keys) const;

    /// Whether a '$' occurs anywhere in it.
    bool MayUseParameters() const { return _mayUseParameters; }

    const Source& GetSource() const { return _source; }

    /// "file:line: `what`".
    std::string Mistake(std::string_view what) const;

    [[noreturn]] void Fail(std::string_view mistake) const;

    /// Fails with "expected `what`, found …".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    enum class Kind { Nothing, Scalar, List, Map };

    static std::shared_ptr<Node> Make(Kind kind, Source source);

    Kind _kind = Kind::Nothing;
    bool _mayUseParameters = false;
    Source _source;
    std::string _text;
    std::vector<NodePtr> _items;
    std::vector<Entry> _entries;
};

}  // namespace Platform
