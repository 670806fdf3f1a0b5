/*
 * Holds the product's fixed strings; the version comes from a macro.
 */
#include "game/Product.h"

namespace Quorvel {

const char* const productName = "Quorvel";
const char* const productVersion = QUORVEL_VERSION;
const char* const firstScene = "ScreenCheck";

}  // namespace Quorvel
