#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "platform/storage/nrbf/Graph.h"

namespace Platform::Nrbf {

class Members;

/// A class of ours that is saved as a class record.
class Serializable {
public:
    virtual ~Serializable() = default;

    /// Reading goes by the name alone: other writers, and other versions, name the library differently.
    virtual ClassName SavedClass() const = 0;

    /// Calls `members.Map` for each saved field, in the order of the file. It serves both saving and loading.
    virtual void MapMembers(Members& members) = 0;
};

/// Ties fields to the members of a record. A file must have every member that is mapped, and may have more.
class Members {
public:
    virtual void Map(std::string_view name, bool& field) = 0;
    virtual void Map(std::string_view name, int& field) = 0;
    virtual void Map(std::string_view name, float& field) = 0;
    virtual void Map(std::string_view name, std::optional<std::string>& field) = 0;
    virtual void Map(std::string_view name, std::vector<std::string>& field) = 0;

    /// A null reads as an empty text.
    void Map(std::string_view name, std::string& field);

    /// A vector or a deque, saved as the core library's generic list. Nulls in a file's list are left out.
    template <class List, std::derived_from<Serializable> T = typename List::value_type>
    void Map(std::string_view name, List& field) {
        MapList(name, {.element = T().SavedClass(),
                       .size = field.size(),
                       .resize = [&](size_t size) { field.resize(size); },
                       .at = [&](size_t index) -> Serializable& { return field[index]; }});
    }

protected:
    struct ListField {
        ClassName element;
        size_t size;
        std::function<void(size_t)> resize;
        std::function<Serializable&(size_t)> at;
    };

    ~Members() = default;

    virtual void MapList(std::string_view name, const ListField& field) = 0;
};

std::string Save(Serializable& root);

/// Throws `FormatError`, and may have filled a part of `root` by then.
void Load(std::string_view bytes, Serializable& root);

/// The name of the class that `Load` needs for these bytes. Throws `FormatError`.
std::string RootClassName(std::string_view bytes);

}  // namespace Platform::Nrbf
