/*
 * Keeps a process-wide table of known keys that FKey, FKeyDetails and EKeys all consult. The table
 * is seeded from GKnownKeys on first use, so it works even before the EKeys constants exist. Those
 * constants hold only names and find their details through the table. FKey queries look themselves
 * up with EKeys::GetKeyDetails and fall back to plain answers, the raw name or false, for an
 * unknown key. EKeys::AddKey extends or overwrites the table at run time and keeps each key's
 * place from its first insertion.
 */
#include "InputCoreTypes.h"

namespace
{
// One seed row: the text of the key's FName, its long display name, and its FKeyDetails flag bits.
struct FKnownKey
{
	const TCHAR* Name;
	const TCHAR* DisplayName;
	// Flag bits from FKeyDetails::EKeyFlags: ModifierKey (1 << 1 = 2) for the shift, control and
	// alt rows, and MouseButton (1 << 3 = 8) for the three buttons.
	uint32 Flags;
};

// The keys EKeys starts with, in its order. The registry is built from these names rather than from the
// EKeys members, so that it can be asked for before those are constructed.
const FKnownKey GKnownKeys[] = {
	{TEXT("LeftMouseButton"), TEXT("Left Mouse Button"), FKeyDetails::MouseButton},
	{TEXT("RightMouseButton"), TEXT("Right Mouse Button"), FKeyDetails::MouseButton},
	{TEXT("MiddleMouseButton"), TEXT("Middle Mouse Button"), FKeyDetails::MouseButton},
	{TEXT("BackSpace"), TEXT("Backspace"), FKeyDetails::NoFlags},
	{TEXT("Tab"), TEXT("Tab"), FKeyDetails::NoFlags},
	{TEXT("Enter"), TEXT("Enter"), FKeyDetails::NoFlags},
	{TEXT("Pause"), TEXT("Pause"), FKeyDetails::NoFlags},
	{TEXT("CapsLock"), TEXT("Caps Lock"), FKeyDetails::NoFlags},
	{TEXT("Escape"), TEXT("Escape"), FKeyDetails::NoFlags},
	{TEXT("SpaceBar"), TEXT("Space Bar"), FKeyDetails::NoFlags},
	{TEXT("PageUp"), TEXT("Page Up"), FKeyDetails::NoFlags},
	{TEXT("PageDown"), TEXT("Page Down"), FKeyDetails::NoFlags},
	{TEXT("End"), TEXT("End"), FKeyDetails::NoFlags},
	{TEXT("Home"), TEXT("Home"), FKeyDetails::NoFlags},
	{TEXT("Insert"), TEXT("Insert"), FKeyDetails::NoFlags},
	{TEXT("Delete"), TEXT("Delete"), FKeyDetails::NoFlags},
	{TEXT("Left"), TEXT("Left"), FKeyDetails::NoFlags},
	{TEXT("Up"), TEXT("Up"), FKeyDetails::NoFlags},
	{TEXT("Right"), TEXT("Right"), FKeyDetails::NoFlags},
	{TEXT("Down"), TEXT("Down"), FKeyDetails::NoFlags},
	{TEXT("Zero"), TEXT("0"), FKeyDetails::NoFlags},
	{TEXT("One"), TEXT("1"), FKeyDetails::NoFlags},
	{TEXT("Two"), TEXT("2"), FKeyDetails::NoFlags},
	{TEXT("Three"), TEXT("3"), FKeyDetails::NoFlags},
	{TEXT("Four"), TEXT("4"), FKeyDetails::NoFlags},
	{TEXT("Five"), TEXT("5"), FKeyDetails::NoFlags},
	{TEXT("Six"), TEXT("6"), FKeyDetails::NoFlags},
	{TEXT("Seven"), TEXT("7"), FKeyDetails::NoFlags},
	{TEXT("Eight"), TEXT("8"), FKeyDetails::NoFlags},
	{TEXT("Nine"), TEXT("9"), FKeyDetails::NoFlags},
	{TEXT("A"), TEXT("A"), FKeyDetails::NoFlags},
	{TEXT("B"), TEXT("B"), FKeyDetails::NoFlags},
	{TEXT("C"), TEXT("C"), FKeyDetails::NoFlags},
	{TEXT("D"), TEXT("D"), FKeyDetails::NoFlags},
	{TEXT("E"), TEXT("E"), FKeyDetails::NoFlags},
	{TEXT("F"), TEXT("F"), FKeyDetails::NoFlags},
	{TEXT("G"), TEXT("G"), FKeyDetails::NoFlags},
	{TEXT("H"), TEXT("H"), FKeyDetails::NoFlags},
	{TEXT("I"), TEXT("I"), FKeyDetails::NoFlags},
	{TEXT("J"), TEXT("J"), FKeyDetails::NoFlags},
	{TEXT("K"), TEXT("K"), FKeyDetails::NoFlags},
	{TEXT("L"), TEXT("L"), FKeyDetails::NoFlags},
	{TEXT("M"), TEXT("M"), FKeyDetails::NoFlags},
	{TEXT("N"), TEXT("N"), FKeyDetails::NoFlags},
	{TEXT("O"), TEXT("O"), FKeyDetails::NoFlags},
	{TEXT("P"), TEXT("P"), FKeyDetails::NoFlags},
	{TEXT("Q"), TEXT("Q"), FKeyDetails::NoFlags},
	{TEXT("R"), TEXT("R"), FKeyDetails::NoFlags},
	{TEXT("S"), TEXT("S"), FKeyDetails::NoFlags},
	{TEXT("T"), TEXT("T"), FKeyDetails::NoFlags},
	{TEXT("U"), TEXT("U"), FKeyDetails::NoFlags},
	{TEXT("V"), TEXT("V"), FKeyDetails::NoFlags},
	{TEXT("W"), TEXT("W"), FKeyDetails::NoFlags},
	{TEXT("X"), TEXT("X"), FKeyDetails::NoFlags},
	{TEXT("Y"), TEXT("Y"), FKeyDetails::NoFlags},
	{TEXT("Z"), TEXT("Z"), FKeyDetails::NoFlags},
	{TEXT("F1"), TEXT("F1"), FKeyDetails::NoFlags},
	{TEXT("F2"), TEXT("F2"), FKeyDetails::NoFlags},
	{TEXT("F3"), TEXT("F3"), FKeyDetails::NoFlags},
	{TEXT("F4"), TEXT("F4"), FKeyDetails::NoFlags},
	{TEXT("F5"), TEXT("F5"), FKeyDetails::NoFlags},
	{TEXT("F6"), TEXT("F6"), FKeyDetails::NoFlags},
	{TEXT("F7"), TEXT("F7"), FKeyDetails::NoFlags},
	{TEXT("F8"), TEXT("F8"), FKeyDetails::NoFlags},
	{TEXT("F9"), TEXT("F9"), FKeyDetails::NoFlags},
	{TEXT("F10"), TEXT("F10"), FKeyDetails::NoFlags},
	{TEXT("F11"), TEXT("F11"), FKeyDetails::NoFlags},
	{TEXT("F12"), TEXT("F12"), FKeyDetails::NoFlags},
	{TEXT("LeftShift"), TEXT("Left Shift"), FKeyDetails::ModifierKey},
	{TEXT("RightShift"), TEXT("Right Shift"), FKeyDetails::ModifierKey},
	{TEXT("LeftControl"), TEXT("Left Ctrl"), FKeyDetails::ModifierKey},
	{TEXT("RightControl"), TEXT("Right Ctrl"), FKeyDetails::ModifierKey},
	{TEXT("LeftAlt"), TEXT("Left Alt"), FKeyDetails::ModifierKey},
	{TEXT("RightAlt"), TEXT("Right Alt"), FKeyDetails::ModifierKey},
};

// Details answers per-key lookups by FName, which compares without regard to case. Order exists so
// GetAllKeys can list keys in the order they were first added.
struct FKeyRegistry
{
	TArray<FKey> Order;
	TMap<FKey, TSharedPtr<FKeyDetails>> Details;

	// Seeds the 74 rows in array order, so GetAllKeys starts with LeftMouseButton and ends with
	// RightAlt until AddKey appends more. No short display names are given, so each seeded key's
	// short name falls back to its long one.
	FKeyRegistry()
	{
		for (const FKnownKey& Known : GKnownKeys)
		{
			Add(FKeyDetails(FKey(Known.Name), FText::FromString(Known.DisplayName), Known.Flags));
		}
	}

	// Adding a name that is already present replaces its details but leaves its place in Order.
	// Re-adding "A" keeps it at index 30, so Order never holds duplicates.
	void Add(const FKeyDetails& KeyDetails)
	{
		const FKey Key = KeyDetails.GetKey();
		// This check must come before the map write below, which would otherwise make every key
		// look already present.
		if (!Details.Contains(Key))
		{
			Order.Add(Key);
		}
		Details.Add(Key, MakeShared<FKeyDetails>(KeyDetails));
	}
};

// The first call builds the table, because function-local static initialisation runs once, even
// across threads. Every later call returns that same object.
FKeyRegistry& GetRegistry()
{
	// Leaked: keys may be asked about during static destruction of other libraries.
	static FKeyRegistry* Registry = new FKeyRegistry();
	return *Registry;
}
} // namespace

// ----------------------------------------------------------------------------------------------
// FKey.

bool FKey::IsValid() const
{
	// The None check comes first, so EKeys::Invalid and default-constructed keys are refused
	// without touching the table. Any other name is valid only once it has been seeded or added.
	return !KeyName.IsNone() && GetRegistry().Details.Contains(*this);
}

FText FKey::GetDisplayName(const bool bLongDisplayName) const
{
	// An unknown key falls back to its raw name: FKey("Foo") displays as "Foo", while
	// EKeys::SpaceBar displays as "Space Bar".
	const TSharedPtr<FKeyDetails> Details = EKeys::GetKeyDetails(*this);
	return Details.IsValid() ? Details->GetDisplayName(bLongDisplayName) : FText::FromString(KeyName.ToString());
}

bool FKey::IsModifierKey() const
{
	const TSharedPtr<FKeyDetails> Details = EKeys::GetKeyDetails(*this);
	// An unknown key is neither a modifier nor a mouse button.
	return Details.IsValid() && Details->IsModifierKey();
}

bool FKey::IsMouseButton() const
{
	const TSharedPtr<FKeyDetails> Details = EKeys::GetKeyDetails(*this);
	return Details.IsValid() && Details->IsMouseButton();
}

// ----------------------------------------------------------------------------------------------
// FKeyDetails.

FKeyDetails::FKeyDetails(const FKey InKey, const FText& InLongDisplayName, const uint32 InKeyFlags,
						 const FText& InShortDisplayName)
	: Key(InKey), LongDisplayName(InLongDisplayName), ShortDisplayName(InShortDisplayName), KeyFlags(InKeyFlags)
{
}

FText FKeyDetails::GetDisplayName(const bool bLongDisplayName) const
{
	// The short name is used only when it is asked for and is non-empty. Seeded keys have none, so
	// EKeys::Zero gives "0" either way.
	return (bLongDisplayName || ShortDisplayName.IsEmpty()) ? LongDisplayName : ShortDisplayName;
}

// ----------------------------------------------------------------------------------------------
// EKeys.

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	// Replaces the contents of OutKeys with a copy of the insertion order, so anything the caller
	// had in it is lost.
	OutKeys = GetRegistry().Order;
}

TSharedPtr<FKeyDetails> EKeys::GetKeyDetails(const FKey Key)
{
	// Returns a shared pointer to the stored details, so changes made through it are seen by later
	// lookups of the same key. Returns null when the name is unknown.
	const TSharedPtr<FKeyDetails>* const Found = GetRegistry().Details.Find(Key);
	return Found ? *Found : TSharedPtr<FKeyDetails>();
}

void EKeys::AddKey(const FKeyDetails& KeyDetails)
{
	// Goes through the same Add as seeding, so a new name is appended after RightAlt and a known
	// one keeps its position.
	GetRegistry().Add(KeyDetails);
}

// These constants store only a name and never touch the table, so it does not matter whether they
// or the table are initialised first. Their details come from the GKnownKeys rows that match by
// name.
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));

const FKey EKeys::BackSpace(TEXT("BackSpace"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Pause(TEXT("Pause"));
const FKey EKeys::CapsLock(TEXT("CapsLock"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::PageUp(TEXT("PageUp"));
const FKey EKeys::PageDown(TEXT("PageDown"));
const FKey EKeys::End(TEXT("End"));
const FKey EKeys::Home(TEXT("Home"));
const FKey EKeys::Insert(TEXT("Insert"));
const FKey EKeys::Delete(TEXT("Delete"));

const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::Down(TEXT("Down"));

const FKey EKeys::Zero(TEXT("Zero"));
const FKey EKeys::One(TEXT("One"));
const FKey EKeys::Two(TEXT("Two"));
const FKey EKeys::Three(TEXT("Three"));
const FKey EKeys::Four(TEXT("Four"));
const FKey EKeys::Five(TEXT("Five"));
const FKey EKeys::Six(TEXT("Six"));
const FKey EKeys::Seven(TEXT("Seven"));
const FKey EKeys::Eight(TEXT("Eight"));
const FKey EKeys::Nine(TEXT("Nine"));

const FKey EKeys::A(TEXT("A"));
const FKey EKeys::B(TEXT("B"));
const FKey EKeys::C(TEXT("C"));
const FKey EKeys::D(TEXT("D"));
const FKey EKeys::E(TEXT("E"));
const FKey EKeys::F(TEXT("F"));
const FKey EKeys::G(TEXT("G"));
const FKey EKeys::H(TEXT("H"));
const FKey EKeys::I(TEXT("I"));
const FKey EKeys::J(TEXT("J"));
const FKey EKeys::K(TEXT("K"));
const FKey EKeys::L(TEXT("L"));
const FKey EKeys::M(TEXT("M"));
const FKey EKeys::N(TEXT("N"));
const FKey EKeys::O(TEXT("O"));
const FKey EKeys::P(TEXT("P"));
const FKey EKeys::Q(TEXT("Q"));
const FKey EKeys::R(TEXT("R"));
const FKey EKeys::S(TEXT("S"));
const FKey EKeys::T(TEXT("T"));
const FKey EKeys::U(TEXT("U"));
const FKey EKeys::V(TEXT("V"));
const FKey EKeys::W(TEXT("W"));
const FKey EKeys::X(TEXT("X"));
const FKey EKeys::Y(TEXT("Y"));
const FKey EKeys::Z(TEXT("Z"));

const FKey EKeys::F1(TEXT("F1"));
const FKey EKeys::F2(TEXT("F2"));
const FKey EKeys::F3(TEXT("F3"));
const FKey EKeys::F4(TEXT("F4"));
const FKey EKeys::F5(TEXT("F5"));
const FKey EKeys::F6(TEXT("F6"));
const FKey EKeys::F7(TEXT("F7"));
const FKey EKeys::F8(TEXT("F8"));
const FKey EKeys::F9(TEXT("F9"));
const FKey EKeys::F10(TEXT("F10"));
const FKey EKeys::F11(TEXT("F11"));
const FKey EKeys::F12(TEXT("F12"));

const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::RightShift(TEXT("RightShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::RightControl(TEXT("RightControl"));
const FKey EKeys::LeftAlt(TEXT("LeftAlt"));
const FKey EKeys::RightAlt(TEXT("RightAlt"));

// NAME_None makes this key fail IsValid and match no table entry.
const FKey EKeys::Invalid(NAME_None);
