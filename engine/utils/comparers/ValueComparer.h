#pragma once

#include "engine/Namespaces.h"

namespace Platform {
template <class T>
class Schema;
}

namespace Vorlune::Utils {

/// An authored test of a number, without any tolerance. A bare number means "at least".
class ValueComparer {
public:
    enum class ComparsionType { Equal = 1, More = 2, MoreOrEqual = 3, Less = 4, LessOrEqual = 5, NotEqual = 6 };

    static void Describe(Schema<ValueComparer>& schema);

    ValueComparer() = default;
    ValueComparer(ComparsionType comparsionType, float value) : _comparsionType(comparsionType), _value(value) {}

    float Value() const { return _value; }

    bool IsValidValue(float x) const;
    bool IsValidValue(int x) const { return IsValidValue(static_cast<float>(x)); }

private:
    ComparsionType _comparsionType = ComparsionType::MoreOrEqual;
    float _value = 0;
};

}  // namespace Vorlune::Utils
