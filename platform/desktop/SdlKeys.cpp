/*
 * Translates SDL's key and button codes into the game's own. A letter is looked up by the symbol
 * that the layout gives it; whatever that does not settle goes by the key's position, through a
 * table of runs. What matches neither gives Key::None, and an unknown button gives no value.
 */
#include "platform/desktop/SdlKeys.h"

#include <SDL.h>

namespace Platform {

namespace {

/// Keys that follow one another in both numberings.
struct Run {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

// Digit 0 stands apart from 1 to 9 because SDL numbers it after 9, on the main row and on the
// keypad alike.
constexpr Run runs[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// Relies on the enumerators of Key following one another without gaps within a run.
Key After(Key key, int steps) {
    return static_cast<Key>(static_cast<int>(key) + steps);
}

}  // namespace

Key KeyFromSdl(const SDL_Keysym& key) {
    // On a French keyboard the key in the place of Q has the symbol `a`, so it gives Key::A. A
    // Cyrillic symbol lies outside this range and falls through to the table.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return After(Key::A, key.sym - SDLK_a);
    }
    for (const Run& run : runs) {
        // SDL_SCANCODE_3 lies 2 past SDL_SCANCODE_1, within its count of 9, so it gives Digit1
        // plus 2.
        if (key.scancode >= run.first && key.scancode < run.first + run.count) {
            return After(run.key, key.scancode - run.first);
        }
    }
    return Key::None;
}

std::optional<PointerButton> ButtonFromSdl(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace Platform
