/*
 * Lookups between an enum's enumerator names, values and indices over the Names array of
 * name/value pairs, plus metadata keyed per enumerator. The index is the base: value and name
 * lookups find an index by linear scan and then read the pair there. Invalid indices give an empty
 * name, an empty string or INDEX_NONE.
 */
#include "UObject/Class.h"

DEFINE_VTABLE_PTR_HELPER_CTOR(UEnum);

namespace
{
// "Runner" from "EEnemyType::Runner".
FString ShortName(FName FullName)
{
	FString Name = FullName.ToString();
	// Searching from the end keeps only the last part, so A::B::C gives C.
	const int32 Separator = Name.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Separator == INDEX_NONE ? Name : Name.Mid(Separator + 2);
}
} // namespace

// Copies the pairs; the order of InNames becomes the index order that every lookup uses.
bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags)
{
	Names = InNames;
	CppForm = InCppForm;
	EnumFlags = InFlags;
	return true;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByIndex(int32 InIndex) const
{
	return Names.IsValidIndex(InIndex) ? ShortName(Names[InIndex].Key) : FString();
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

FText UEnum::GetDisplayNameTextByIndex(int32 InIndex) const
{
	const FString DisplayName = GetMetaData(TEXT("DisplayName"), InIndex);
	return FText::FromString(DisplayName.IsEmpty() ? GetNameStringByIndex(InIndex) : DisplayName);
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : (int64)INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName InName) const
{
	return GetIndexByNameString(InName.ToString());
}

int32 UEnum::GetIndexByNameString(const FString& SearchString) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// Either the full name or the part after the last :: matches; the first matching index
		// wins.
		if (Names[Index].Key.ToString() == SearchString || ShortName(Names[Index].Key) == SearchString)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
	const int32 Index = GetIndexByName(InName);
	return Index == INDEX_NONE ? (int64)INDEX_NONE : Names[Index].Value;
}

int64 UEnum::GetValueByNameString(const FString& SearchString) const
{
	const int32 Index = GetIndexByNameString(SearchString);
	return Index == INDEX_NONE ? (int64)INDEX_NONE : Names[Index].Value;
}

int32 UEnum::GetIndexByValue(int64 InValue) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// With duplicate values, the lowest index is returned.
		if (Names[Index].Value == InValue)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starting from 0 means an empty enum, or one with only negative values, returns 0.
	int64 MaxValue = 0;
	for (const TPair<FName, int64>& Entry : Names)
	{
		MaxValue = FMath::Max(MaxValue, Entry.Value);
	}
	return MaxValue;
}

FString UEnum::MetaDataKey(const TCHAR* Key, int32 NameIndex) const
{
	// Per-enumerator keys join the short name and the key, so an index named E::Runner with the
	// key DisplayName gives Runner.DisplayName.
	return NameIndex == INDEX_NONE ? FString(Key) : GetNameStringByIndex(NameIndex) + TEXT(".") + Key;
}

FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex) const
{
	// An index outside Names yields an empty string rather than reading the enum-wide key.
	if (NameIndex != INDEX_NONE && !Names.IsValidIndex(NameIndex))
	{
		return FString();
	}
	return UField::GetMetaData(*MetaDataKey(Key, NameIndex));
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex != INDEX_NONE && !Names.IsValidIndex(NameIndex))
	{
		return false;
	}
	return UField::HasMetaData(*MetaDataKey(Key, NameIndex));
}

void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	checkf(NameIndex == INDEX_NONE || Names.IsValidIndex(NameIndex), TEXT("Enum %s has no enumerator %d"), *GetName(),
		   NameIndex);
	UField::SetMetaData(*MetaDataKey(Key, NameIndex), InValue);
}
