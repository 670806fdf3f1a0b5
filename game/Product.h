#pragma once

namespace Quorvel {

/// The name of the window and of the user's folders.
extern const char* const productName;
extern const char* const productVersion;

}  // namespace Quorvel
