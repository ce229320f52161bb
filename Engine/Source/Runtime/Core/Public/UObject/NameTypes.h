// FName: an interned, case-insensitive name.
//
// Every distinct spelling (ignoring case) is stored once in a global, thread-safe table; an FName is
// the index of its entry, so copying and comparing names is cheap. The table keeps the spelling
// that was interned first: FName("Foo") then FName("FOO") both read back "Foo".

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
	explicit FName(ENoInit) {}

	CORE_API FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	CORE_API FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(Name.Len(), *Name, FindType) {}

	// The spelling first interned for this name ("None" for NAME_None).
	CORE_API FString ToString() const;
	CORE_API void ToString(FString& Out) const;
	CORE_API void AppendString(FString& Out) const;
	FORCEINLINE FString GetPlainNameString() const { return ToString(); }

	FORCEINLINE bool IsNone() const { return ComparisonIndex.IsNone(); }
	// True when the index refers to an entry of the name table.
	CORE_API bool IsValid() const;

	FORCEINLINE FNameEntryId GetComparisonIndex() const { return ComparisonIndex; }
	FORCEINLINE FNameEntryId GetDisplayIndex() const { return ComparisonIndex; }
	FORCEINLINE int32 GetNumber() const { return 0; }

	// Case-insensitive unless told otherwise; a case-sensitive comparison compares spellings.
	CORE_API bool IsEqual(const FName& Other, ENameCase CompareMethod = ENameCase::IgnoreCase) const;

	FORCEINLINE bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
	FORCEINLINE bool operator!=(const FName& Other) const { return ComparisonIndex != Other.ComparisonIndex; }
	FORCEINLINE bool operator==(EName Other) const { return ComparisonIndex == FNameEntryId::FromEName(Other); }
	FORCEINLINE bool operator!=(EName Other) const { return !(*this == Other); }
	// Compares the spelling, ignoring case, without interning Other.
	CORE_API bool operator==(const TCHAR* Other) const;
	FORCEINLINE bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Fast order by table index: stable within a run, not alphabetical.
	FORCEINLINE bool FastLess(const FName& Other) const { return ComparisonIndex < Other.ComparisonIndex; }
	// Alphabetical order, ignoring case.
	FORCEINLINE bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	CORE_API int32 Compare(const FName& Other) const;
	FORCEINLINE bool operator<(const FName& Other) const { return LexicalLess(Other); }

	FORCEINLINE friend uint32 GetTypeHash(FName Name) { return GetTypeHash(Name.ComparisonIndex); }

	// Number of entries in the name table.
	CORE_API static int32 GetNameTableNum();

private:
	FNameEntryId ComparisonIndex;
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
