#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Namespaces.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

/// Operations on lists. Those that change the length give a new list and leave their argument as it is. A list that may
/// be absent is passed by pointer.
namespace Pellam::ArrayExtensions {

using std::vector;

template <class T>
bool IsNullOrEmpty(const vector<T>* list) {
    return !list || list->empty();
}

template <class T>
bool InBounds(int index, const vector<T>& list) {
    return index >= 0 && index < std::ssize(list);
}

template <class T>
std::string MergeToString(const vector<T>* list, std::string_view separator) {
    if (!list) {
        return "{ null }";
    }
    return list->empty() ? "{ }" : fmt::format("{{ {} }}", fmt::join(*list, separator));
}

/// -1 when the item is not there.
template <class T, class Item>
int IndexOf(const vector<T>& array, const Item& item) {
    auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

template <class T, class Item>
bool Contains(const vector<T>& array, const Item& item) {
    return IndexOf(array, item) >= 0;
}

template <class T>
[[nodiscard]] vector<T> ConcatOne(vector<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

template <class T>
[[nodiscard]] vector<T> AddUniq(vector<T> array, std::type_identity_t<T> item) {
    return Contains(array, item) ? array : ConcatOne(std::move(array), std::move(item));
}

template <class T>
[[nodiscard]] vector<T> ConcatMany(vector<T> array, const vector<T>& items) {
    array.insert(array.end(), items.begin(), items.end());
    return array;
}

template <class T>
[[nodiscard]] vector<T> ConcatUniq(vector<T> array, const vector<T>& items) {
    for (const T& item : items) {
        if (!Contains(array, item)) {
            array.push_back(item);
        }
    }
    return array;
}

template <class T>
[[nodiscard]] vector<T> ConcatArrays(vector<T> array, const vector<vector<T>>& arrays) {
    for (const vector<T>& items : arrays) {
        array = ConcatMany(std::move(array), items);
    }
    return array;
}

template <class T>
[[nodiscard]] vector<T> RemoveAt(vector<T> array, int index) {
    if (InBounds(index, array)) {
        array.erase(array.begin() + index);
    }
    return array;
}

/// Without the first element that equals the item.
template <class T, class Item>
[[nodiscard]] vector<T> Remove(const vector<T>& array, const Item& item) {
    return RemoveAt(array, IndexOf(array, item));
}

/// The elements from one index to the other, both included, as far as there are any.
template <class T>
[[nodiscard]] vector<T> Trim(const vector<T>& array, int startIndex, int endIndex) {
    int length = static_cast<int>(array.size());
    if (startIndex > endIndex || endIndex < 0 || startIndex >= length) {
        Log::Error("Start or End index was out of range, returning empty array");
        return {};
    }
    return {array.begin() + std::max(startIndex, 0), array.begin() + (std::min(endIndex, length - 1) + 1)};
}

template <class T>
[[nodiscard]] vector<T> TrimFromIndex(const vector<T>& array, int startIndex) {
    return Trim(array, startIndex, static_cast<int>(array.size()) - 1);
}

template <class T>
[[nodiscard]] vector<T> TrimToIndex(const vector<T>& array, int endIndex) {
    return Trim(array, 0, endIndex);
}

/// Writes into `array` when it is long enough, and otherwise into a longer copy; gives whichever was written.
template <class T>
vector<T> ForceSetValue(vector<T>& array, size_t index, std::type_identity_t<T> value) {
    if (index < array.size()) {
        array[index] = std::move(value);
        return array;
    }
    vector<T> grown = array;
    grown.resize(index);
    return ConcatOne(std::move(grown), std::move(value));
}

/// Whether there is an element at the index, and it is not an empty pointer, reference or optional.
template <class T>
bool HasValue(const vector<T>& array, int index) {
    if constexpr (requires(T element) { *element; }) {
        return InBounds(index, array) && array[index];
    } else {
        return InBounds(index, array);
    }
}

template <class T>
T GetWithDefault(const vector<T>& array, int index, std::type_identity_t<T> defaultValue) {
    return HasValue(array, index) ? array[index] : defaultValue;
}

template <class T, class Function>
auto Select(const vector<T>& array, Function function) {
    vector<std::decay_t<std::invoke_result_t<Function, const T&>>> results;
    for (const T& element : array) {
        results.push_back(std::invoke(function, element));
    }
    return results;
}

/// A default value stands for an index outside the array. An empty array gives nothing.
template <class T>
vector<T> GetWithIndices(const vector<T>& array, const vector<int>& indices) {
    if (array.empty()) {
        return {};
    }
    return Select(indices, [&](int index) { return GetWithDefault(array, index, T()); });
}

/// Throws for an empty list.
template <class T>
T Random(const vector<T>& list) {
    return list.at(Platform::Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
void Shuffle(vector<T>& list) {
    RandomSequence random = Platform::Random::Fork();
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + random.Range(0, count), list.begin() + (count - 1));
    }
}

}  // namespace Pellam::ArrayExtensions
