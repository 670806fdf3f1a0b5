/*
 * Reads a comparison from content and applies it to a number.
 */
#include "engine/utils/comparers/ValueComparer.h"

#include <limits>

#include "platform/content/Schema.h"

namespace Vorlune::Utils {

void ValueComparer::Describe(Schema<ValueComparer>& schema) {
    schema.Field("comparsionType", &ValueComparer::_comparsionType);
    schema.Field("value", &ValueComparer::_value);
    // A bare number sets the value alone and the type keeps its default, so 3 accepts 3 and 4 but
    // not 2.5.
    schema.Shorthand("value");
}

bool ValueComparer::IsValidValue(float x) const {
    switch (_comparsionType) {
        case ComparsionType::Equal: return x == _value;
        case ComparsionType::More: return x > _value;
        case ComparsionType::MoreOrEqual: return x >= _value;
        case ComparsionType::Less: return x < _value;
        case ComparsionType::LessOrEqual: return x <= _value;
        case ComparsionType::NotEqual: return std::abs(x - _value) > std::numeric_limits<float>::denorm_min();
    }
    // Reached only when the stored type is none of the listed ones; such a test fails for each
    // number.
    return false;
}

}  // namespace Vorlune::Utils
