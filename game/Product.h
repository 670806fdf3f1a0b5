#pragma once

namespace Quorvel {

/// The name of the window and of the user's folders.
extern const char* const productName;
extern const char* const productVersion;

/// The scene that the game opens with.
extern const char* const firstScene;

}  // namespace Quorvel
