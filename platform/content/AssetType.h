#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/content/Asset.h"

namespace Platform {

/// The kind of asset that a field or a caller asks for.
struct AssetType {
    const std::type_info& type;
    bool (*fits)(const Object& object);
    std::unique_ptr<Asset> (*load)(ContentLibrary& library, std::string_view name);  // null for a data asset
};

template <class T>
AssetType AssetTypeOf() {
    if constexpr (requires(ContentLibrary & library) { T::Load(library, ""); }) {
        return {typeid(T), IsA<T>, [](ContentLibrary& library, std::string_view name) -> std::unique_ptr<Asset> {
                    return T::Load(library, name);
                }};
    } else {
        return {typeid(T), IsA<T>, nullptr};
    }
}

}  // namespace Platform
