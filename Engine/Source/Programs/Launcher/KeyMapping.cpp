/*
 * Maps SDL key codes to engine keys. GetKeyFromKeyCode indexes Letters and Digits by the code's
 * distance from SDLK_a or SDLK_0, then searches NamedKeys, and gives EKeys::Invalid for any other
 * code. The tables hold pointers to the EKeys keys, so the keys' values are read only when a code
 * is looked up.
 */
#include "KeyMapping.h"

namespace
{
struct FKeyCodeName
{
	SDL_Keycode KeyCode;
	const FKey* Key;
};

// Keys that are no letter or digit.
const FKeyCodeName NamedKeys[] = {
	{SDLK_SPACE, &EKeys::SpaceBar},
	{SDLK_RETURN, &EKeys::Enter},
	{SDLK_KP_ENTER, &EKeys::Enter},
	{SDLK_ESCAPE, &EKeys::Escape},
	{SDLK_TAB, &EKeys::Tab},
	{SDLK_BACKSPACE, &EKeys::BackSpace},
	{SDLK_PAUSE, &EKeys::Pause},
	{SDLK_CAPSLOCK, &EKeys::CapsLock},
	{SDLK_PAGEUP, &EKeys::PageUp},
	{SDLK_PAGEDOWN, &EKeys::PageDown},
	{SDLK_END, &EKeys::End},
	{SDLK_HOME, &EKeys::Home},
	{SDLK_INSERT, &EKeys::Insert},
	{SDLK_DELETE, &EKeys::Delete},
	{SDLK_LEFT, &EKeys::Left},
	{SDLK_UP, &EKeys::Up},
	{SDLK_RIGHT, &EKeys::Right},
	{SDLK_DOWN, &EKeys::Down},
	{SDLK_LSHIFT, &EKeys::LeftShift},
	{SDLK_RSHIFT, &EKeys::RightShift},
	{SDLK_LCTRL, &EKeys::LeftControl},
	{SDLK_RCTRL, &EKeys::RightControl},
	{SDLK_LALT, &EKeys::LeftAlt},
	{SDLK_RALT, &EKeys::RightAlt},
	{SDLK_F1, &EKeys::F1},
	{SDLK_F2, &EKeys::F2},
	{SDLK_F3, &EKeys::F3},
	{SDLK_F4, &EKeys::F4},
	{SDLK_F5, &EKeys::F5},
	{SDLK_F6, &EKeys::F6},
	{SDLK_F7, &EKeys::F7},
	{SDLK_F8, &EKeys::F8},
	{SDLK_F9, &EKeys::F9},
	{SDLK_F10, &EKeys::F10},
	{SDLK_F11, &EKeys::F11},
	{SDLK_F12, &EKeys::F12},
};

// Must list A to Z in order, because the index is KeyCode - SDLK_a: SDLK_c gives index 2 and so
// EKeys::C.
const FKey* const Letters[] = {&EKeys::A, &EKeys::B, &EKeys::C, &EKeys::D, &EKeys::E, &EKeys::F, &EKeys::G,
							   &EKeys::H, &EKeys::I, &EKeys::J, &EKeys::K, &EKeys::L, &EKeys::M, &EKeys::N,
							   &EKeys::O, &EKeys::P, &EKeys::Q, &EKeys::R, &EKeys::S, &EKeys::T, &EKeys::U,
							   &EKeys::V, &EKeys::W, &EKeys::X, &EKeys::Y, &EKeys::Z};

const FKey* const Digits[] = {&EKeys::Zero, &EKeys::One, &EKeys::Two,	&EKeys::Three, &EKeys::Four,
							  &EKeys::Five, &EKeys::Six, &EKeys::Seven, &EKeys::Eight, &EKeys::Nine};
} // namespace

FKey GetKeyFromKeyCode(const SDL_Keycode KeyCode)
{
	// SDL's letter codes are the lower-case characters, consecutive from SDLK_a to SDLK_z;
	// upper-case codes fall outside this range and end as Invalid.
	if (KeyCode >= SDLK_a && KeyCode <= SDLK_z)
	{
		return *Letters[KeyCode - SDLK_a];
	}
	if (KeyCode >= SDLK_0 && KeyCode <= SDLK_9)
	{
		return *Digits[KeyCode - SDLK_0];
	}
	// The search is linear; both Enter keys map to EKeys::Enter.
	for (const FKeyCodeName& Named : NamedKeys)
	{
		if (Named.KeyCode == KeyCode)
		{
			return *Named.Key;
		}
	}
	return EKeys::Invalid;
}
