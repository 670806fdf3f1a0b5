#include "game/Product.h"

namespace Quorvel {

const char* const productName = "Quorvel";
const char* const productVersion = QUORVEL_VERSION;
const char* const firstScene = "Level 1";

}  // namespace Quorvel
