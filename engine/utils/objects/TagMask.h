#pragma once

#include <string>
#include <vector>

#include "engine/utils/collections/ArrayExtensions.h"
#include "platform/content/Schema.h"

namespace Pellam {

/// The scene tags that a filter lets through. Two are equal when their numbers are, whatever their tags.
class TagMask {
public:
    static void Describe(Schema<TagMask>& schema) {
        schema.Field("mask", &TagMask::mask);
        schema.Field("tags", &TagMask::tags).Names("scene tag");
        schema.Shorthand("tags");
    }

    int Mask() const { return mask; }
    const std::vector<std::string>& Tags() const { return tags; }
    bool Contains(std::string_view tag) const { return ArrayExtensions::Contains(tags, tag); }

    explicit operator int() const { return mask; }
    bool operator==(const TagMask& other) const { return IsEqual(*this, other); }
    static bool IsEqual(const TagMask& a, const TagMask& b) { return a.mask == b.mask; }

private:
    int mask = 0;
    std::vector<std::string> tags;
};

}  // namespace Pellam
