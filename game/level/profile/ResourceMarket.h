#pragma once

#include <string_view>

#include "engine/game/resources/Resource.h"
#include "game/Namespaces.h"

/// The amount of any resource in whole numbers, wherever it is counted: in the profile or in the running level.
namespace Quorvel::ResourceMarket {

int GetResource(Ref<Resource> r);
bool HaveResource(Ref<Resource> r, int value);

/// 0 outside a level.
int GetResourceInGame(Ref<Resource> r);

int GetPersistentResource(Ref<Resource> r);
int GetPersistentResource(std::string_view name);
bool HavePersistentResource(std::string_view name, int value);

/// The sum over all names that contain `part`.
int GetPersistentResources(std::string_view part);
void SavePersistentResource(std::string_view name, int value);

/// Sets a persistent resource to `value`, but adds `value` to one of the level.
void SaveResource(Ref<Resource> r, int value);

/// Pays `aValue` of `a` for `bValue` of `b`. False, and nothing changes, when there is too little.
bool Convert(Ref<Resource> a, int aValue, Ref<Resource> b, int bValue);

/// Makes every display of a resource read its amount again.
void RefreshDisplays();

}  // namespace Quorvel::ResourceMarket
