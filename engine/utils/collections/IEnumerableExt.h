#pragma once

#include <vector>

#include "engine/Namespaces.h"

namespace Vorlune::Utils::IEnumerableExt {

/// One item, for an operation that takes a list.
template <class T>
std::vector<T> Yield(T item) {
    return {std::move(item)};
}

}  // namespace Vorlune::Utils::IEnumerableExt
