/*
 * Answers membership questions about tags by searching the list from front to back, and builds
 * intersections and unions in which a tag appears once.
 */
#include "engine/utils/tags/TagCollection.h"

#include <algorithm>

#include "platform/content/Schema.h"

namespace Vorlune::Utils {
namespace {

bool Holds(Tags tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

}  // namespace

void TagCollection::Describe(Schema<TagCollection>& schema) {
    schema.Field("tags", &TagCollection::_tags);
    schema.Shorthand("tags");
}

bool TagCollection::Contains(std::string_view tag) const {
    return Holds(_tags, tag);
}

// Repeats in the argument need just one match here: {a, a} is contained in {a, b}.
bool TagCollection::Contains(Tags tags) const {
    return std::ranges::all_of(tags, [this](const std::string& tag) { return Holds(_tags, tag); });
}

bool TagCollection::HasIntersection(Tags tags) const {
    return std::ranges::any_of(tags, [this](const std::string& tag) { return Holds(_tags, tag); });
}

std::vector<std::string> TagCollection::GetIntersection(Tags tagCollection1, Tags tagCollection2) {
    std::vector<std::string> shared;
    for (const std::string& tag : tagCollection1) {
        // The second test drops repeats: {a, b, a} with {a} gives {a}.
        if (Holds(tagCollection2, tag) && !Holds(shared, tag)) {
            shared.push_back(tag);
        }
    }
    return shared;
}

std::vector<std::string> TagCollection::GetUnion(Tags tags) const {
    std::vector<std::string> all;
    // Its own tags go first: {b, a} joined with {a, c} gives {b, a, c}.
    for (Tags part : {Tags(_tags), tags}) {
        for (const std::string& tag : part) {
            if (!Holds(all, tag)) {
                all.push_back(tag);
            }
        }
    }
    return all;
}

}  // namespace Vorlune::Utils
