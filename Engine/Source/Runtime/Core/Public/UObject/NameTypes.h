// FName: an interned, case-insensitive name.
//
// Every distinct spelling (ignoring case) is stored once in a global, thread-safe table; an FName is
// the index of its entry plus a number kept beside it, so copying and comparing names is cheap. The table
// keeps the spelling that was interned first: FName("Foo") then FName("FOO") both read back "Foo".
//
// A trailing "_<digits>" is split off into the number, so "Projectile_7", "Projectile_8" and every other
// numbered name share the entry "Projectile": a program that names millions of objects this way does not grow
// the table. The number is stored one above the one printed (0 meaning no number), so "Foo_0" differs
// from "Foo". Digits with a leading zero ("Foo_012") stay part of the entry, as their spelling could not
// be rebuilt from a number.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/UnrealNames.h"

enum EFindName
{
	// Only finds an existing name; an unknown one gives NAME_None.
	FNAME_Find,
	// Adds the name when it is not there yet.
	FNAME_Add,
};

// Numbers as an FName stores them (one above the printed one) and as they are printed.
#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x)-1)
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)

enum class ENameCase : uint8
{
	CaseSensitive,
	IgnoreCase,
};

// The index of a name's entry in the name table.
class FNameEntryId
{
public:
	constexpr FNameEntryId() = default;

	FORCEINLINE bool IsNone() const { return Value == 0; }
	FORCEINLINE uint32 ToUnstableInt() const { return Value; }
	FORCEINLINE static FNameEntryId FromUnstableInt(uint32 UnstableInt)
	{
		FNameEntryId Id;
		Id.Value = UnstableInt;
		return Id;
	}
	FORCEINLINE static FNameEntryId FromEName(EName Ename) { return FromUnstableInt((uint32)Ename); }

	FORCEINLINE friend bool operator==(FNameEntryId A, FNameEntryId B) { return A.Value == B.Value; }
	FORCEINLINE friend bool operator!=(FNameEntryId A, FNameEntryId B) { return A.Value != B.Value; }
	FORCEINLINE friend bool operator<(FNameEntryId A, FNameEntryId B) { return A.Value < B.Value; }
	FORCEINLINE friend uint32 GetTypeHash(FNameEntryId Id) { return Id.Value * 0x9e3779b1u; }

private:
	uint32 Value = 0;
};

class FName
{
public:
	constexpr FName() = default;
	FORCEINLINE FName(EName Name) : ComparisonIndex(FNameEntryId::FromEName(Name)) {}
	// The same entry with another (internal) number.
	FORCEINLINE FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), Number(InNumber) {}
	explicit FName(ENoInit) {}

	// Splits a trailing "_<digits>" into the number (see above).
	CORE_API FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	CORE_API FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(Name.Len(), *Name, FindType) {}
	// Name is the entry as it is (not split) and InNumber the internal number:
	// FName(TEXT("Foo"), NAME_EXTERNAL_TO_INTERNAL(3)) reads "Foo_3".
	CORE_API FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);

	// The entry's spelling first interned, then "_<number>" when the name has one ("None" for NAME_None).
	CORE_API FString ToString() const;
	CORE_API void ToString(FString& Out) const;
	CORE_API void AppendString(FString& Out) const;
	// The entry's spelling without the number.
	CORE_API FString GetPlainNameString() const;

	FORCEINLINE bool IsNone() const { return ComparisonIndex.IsNone() && Number == NAME_NO_NUMBER_INTERNAL; }
	// True when the index refers to an entry of the name table.
	CORE_API bool IsValid() const;

	FORCEINLINE FNameEntryId GetComparisonIndex() const { return ComparisonIndex; }
	FORCEINLINE FNameEntryId GetDisplayIndex() const { return ComparisonIndex; }
	// The internal number: NAME_NO_NUMBER_INTERNAL, or one above the printed number.
	FORCEINLINE int32 GetNumber() const { return Number; }

	// Case-insensitive unless told otherwise; a case-sensitive comparison compares spellings.
	CORE_API bool IsEqual(const FName& Other, ENameCase CompareMethod = ENameCase::IgnoreCase) const;

	FORCEINLINE bool operator==(const FName& Other) const
	{
		return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
	}
	FORCEINLINE bool operator!=(const FName& Other) const { return !(*this == Other); }
	FORCEINLINE bool operator==(EName Other) const
	{
		return ComparisonIndex == FNameEntryId::FromEName(Other) && Number == NAME_NO_NUMBER_INTERNAL;
	}
	FORCEINLINE bool operator!=(EName Other) const { return !(*this == Other); }
	// Compares the spelling, ignoring case, without interning Other.
	CORE_API bool operator==(const TCHAR* Other) const;
	FORCEINLINE bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Fast order by table index, then number: stable within a run, not alphabetical.
	FORCEINLINE bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex
														: Number < Other.Number;
	}
	// Alphabetical order of the entries, ignoring case, then by number.
	FORCEINLINE bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	CORE_API int32 Compare(const FName& Other) const;
	FORCEINLINE bool operator<(const FName& Other) const { return LexicalLess(Other); }

	FORCEINLINE friend uint32 GetTypeHash(FName Name)
	{
		return GetTypeHash(Name.ComparisonIndex) + (uint32)Name.Number;
	}

	// Number of entries in the name table.
	CORE_API static int32 GetNameTableNum();
	// Bytes the name table's entries take (their spellings and the index that finds them).
	CORE_API static int32 GetNameEntryMemorySize();

private:
	FNameEntryId ComparisonIndex;
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

struct FNameFastLess
{
	FORCEINLINE bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

struct FNameLexicalLess
{
	FORCEINLINE bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

inline void LexFromString(FName& Name, const TCHAR* Str)
{
	Name = FName(Str);
}
