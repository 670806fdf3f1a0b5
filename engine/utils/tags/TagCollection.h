#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Namespaces.h"

namespace Platform {
template <class T>
class Schema;
}

namespace Vorlune::Utils {

/// The kind of name that level tags are: level objects `Declares` them, and fields that look for some `Names` them.
constexpr std::string_view CoreTag = "tag";

using Tags = std::span<const std::string>;

/// Tags in their authored order, to be read. Converts to `Tags`.
class ITagCollection {
public:
    /// True for no tags at all.
    virtual bool Contains(Tags tags) const = 0;
    virtual bool HasIntersection(Tags tags) const = 0;

    /// Each tag once, in this collection's order and then the argument's.
    virtual std::vector<std::string> GetIntersection(Tags tags) const = 0;
    virtual std::vector<std::string> GetUnion(Tags tags) const = 0;

    /// Duplicates count.
    int Count() const { return static_cast<int>(end() - begin()); }

    /// As many entries, and none that this one lacks.
    bool Equals(const ITagCollection& other) const { return Count() == other.Count() && Contains(other); }

    virtual const std::string* begin() const = 0;
    virtual const std::string* end() const = 0;

protected:
    ~ITagCollection() = default;
};

/// The tags by which level logic finds level objects. Written as a list, or as one tag.
class TagCollection final : public ITagCollection {
public:
    static void Describe(Schema<TagCollection>& schema);

    TagCollection() = default;
    TagCollection(std::initializer_list<std::string> tags) : _tags(tags) {}
    explicit TagCollection(Tags tags) : _tags(tags.begin(), tags.end()) {}

    static std::vector<std::string> GetIntersection(Tags tagCollection1, Tags tagCollection2);

    bool Contains(std::string_view tag) const;
    bool Contains(Tags tags) const override;
    bool HasIntersection(Tags tags) const override;
    std::vector<std::string> GetIntersection(Tags tags) const override { return GetIntersection(_tags, tags); }
    std::vector<std::string> GetUnion(Tags tags) const override;

    const std::string* begin() const override { return _tags.data(); }
    const std::string* end() const override { return _tags.data() + _tags.size(); }

    bool operator==(const TagCollection& other) const { return Equals(other); }

private:
    std::vector<std::string> _tags;
};

}  // namespace Vorlune::Utils
