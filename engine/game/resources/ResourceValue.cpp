/*
 * Maps a resource amount and its limit to content fields: the resource must be given, while an
 * omitted count stays 0 and an omitted limit stays `unlimited`.
 */
#include "engine/game/resources/ResourceValue.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

void ResourceValue::Describe(Schema<ResourceValue>& schema) {
    schema.Field("resource", &ResourceValue::_resource).Required();
    schema.Field("count", &ResourceValue::_count);
    schema.Key("resource");
    schema.Shorthand("count");
}

void LimitedResourceValue::Describe(Schema<LimitedResourceValue>& schema) {
    schema.Base<ResourceValue>();
    schema.Field("resourceLimit", &LimitedResourceValue::_resourceLimit);
}

}  // namespace Vorlune::Game
