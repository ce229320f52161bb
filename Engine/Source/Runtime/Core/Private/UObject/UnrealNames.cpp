#include "UObject/NameTypes.h"

#include "Math/NumericLimits.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace
{
// More digits than this cannot be a number an FName keeps.
constexpr int32 MaxNumberDigits = 10;

// The length of the entry part of a spelling, and the internal number split off its end ("Foo_12" gives 3
// and 13); the whole length and no number when it ends in no number an FName could print back the same.
int32 SplitNumber(const TCHAR* Name, const int32 Len, int32& OutNumber)
{
	OutNumber = NAME_NO_NUMBER_INTERNAL;
	int32 Digits = 0;
	while (Digits < Len && FChar::IsDigit(Name[Len - 1 - Digits]))
	{
		++Digits;
	}
	const int32 UnderscoreAt = Len - 1 - Digits;
	if (Digits == 0 || Digits > MaxNumberDigits || UnderscoreAt < 1 || Name[UnderscoreAt] != TEXT('_') ||
		(Digits > 1 && Name[UnderscoreAt + 1] == TEXT('0')))
	{
		return Len;
	}
	int64 Value = 0;
	for (int32 Index = UnderscoreAt + 1; Index < Len; ++Index)
	{
		Value = Value * 10 + (Name[Index] - TEXT('0'));
	}
	// The internal number is one above: it must fit too.
	if (Value >= MAX_int32)
	{
		return Len;
	}
	OutNumber = (int32)NAME_EXTERNAL_TO_INTERNAL(Value);
	return UnderscoreAt;
}

// The process-wide name table. It is never destroyed, so names stay readable during shutdown.
class FNameTable
{
public:
	static FNameTable& Get()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	FNameEntryId Find(const TCHAR* Name, int32 Len, bool bAdd)
	{
		if (Len <= 0)
		{
			return FNameEntryId();
		}
		const std::string Key = MakeKey(Name, Len);
		{
			std::shared_lock Lock(Mutex);
			const auto Found = Index.find(Key);
			if (Found != Index.end())
			{
				return FNameEntryId::FromUnstableInt(Found->second);
			}
		}
		if (!bAdd)
		{
			return FNameEntryId();
		}
		std::unique_lock Lock(Mutex);
		const auto [Where, bInserted] = Index.emplace(Key, (uint32)Entries.size());
		if (bInserted)
		{
			Entries.emplace_back(Len, Name);
			AddEntryBytes(Key.size());
		}
		return FNameEntryId::FromUnstableInt(Where->second);
	}

	FString GetSpelling(FNameEntryId Id) const
	{
		std::shared_lock Lock(Mutex);
		const uint32 EntryIndex = Id.ToUnstableInt();
		return EntryIndex < Entries.size() ? Entries[EntryIndex] : FString(TEXT("None"));
	}

	int32 Num() const
	{
		std::shared_lock Lock(Mutex);
		return (int32)Entries.size();
	}

	int32 GetMemorySize() const
	{
		std::shared_lock Lock(Mutex);
		return (int32)std::min<int64>(EntryBytes, MAX_int32);
	}

private:
	FNameTable()
	{
#define REGISTER_NAME(Number, Name) Register(Number, TEXT(#Name));
#include "UObject/UnrealNames.inl"
#undef REGISTER_NAME
	}

	void Register(uint32 Number, const TCHAR* Name)
	{
		check(Number == Entries.size());
		const std::string Key = MakeKey(Name, FCString::Strlen(Name));
		Index.emplace(Key, Number);
		Entries.emplace_back(Name);
		AddEntryBytes(Key.size());
	}

	// An entry holds its spelling twice (as read back and as the lower-case key that finds it), each with
	// the bookkeeping of its container.
	void AddEntryBytes(const size_t SpellingLen)
	{
		EntryBytes += (int64)(sizeof(FString) + (SpellingLen + 1) * sizeof(TCHAR) + sizeof(std::string) + SpellingLen +
							  sizeof(uint32));
	}

	static std::string MakeKey(const TCHAR* Name, int32 Len)
	{
		std::string Key(Name, (size_t)Len);
		for (char& Char : Key)
		{
			Char = FChar::ToLower(Char);
		}
		return Key;
	}

	mutable std::shared_mutex Mutex;
	std::deque<FString> Entries;
	std::unordered_map<std::string, uint32> Index;
	int64 EntryBytes = 0;
};
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType) : FName(Name ? FCString::Strlen(Name) : 0, Name, FindType) {}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
{
	if (!Name || Len <= 0)
	{
		return;
	}
	int32 ParsedNumber = NAME_NO_NUMBER_INTERNAL;
	const int32 EntryLen = SplitNumber(Name, Len, ParsedNumber);
	ComparisonIndex = FNameTable::Get().Find(Name, EntryLen, FindType == FNAME_Add);
	// A number on an unknown entry is still no name.
	Number = ComparisonIndex.IsNone() && FindType == FNAME_Find ? NAME_NO_NUMBER_INTERNAL : ParsedNumber;
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
	: ComparisonIndex(Name ? FNameTable::Get().Find(Name, FCString::Strlen(Name), FindType == FNAME_Add)
						   : FNameEntryId()),
	  Number(InNumber)
{
}

FString FName::ToString() const
{
	FString Out;
	AppendString(Out);
	return Out;
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	Out += FNameTable::Get().GetSpelling(ComparisonIndex);
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out += FString::Printf(TEXT("_%d"), NAME_INTERNAL_TO_EXTERNAL(Number));
	}
}

FString FName::GetPlainNameString() const
{
	return FNameTable::Get().GetSpelling(ComparisonIndex);
}

bool FName::IsValid() const
{
	return ComparisonIndex.ToUnstableInt() < (uint32)FNameTable::Get().Num();
}

bool FName::IsEqual(const FName& Other, ENameCase CompareMethod) const
{
	if (CompareMethod == ENameCase::IgnoreCase)
	{
		return *this == Other;
	}
	return *this == Other && GetPlainNameString().Equals(Other.GetPlainNameString(), ESearchCase::CaseSensitive);
}

bool FName::operator==(const TCHAR* Other) const
{
	if (!Other || !*Other)
	{
		return IsNone();
	}
	return FCString::Stricmp(*ToString(), Other) == 0;
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const int32 Order = FCString::Stricmp(*GetPlainNameString(), *Other.GetPlainNameString());
		if (Order != 0)
		{
			return Order;
		}
	}
	return Number < Other.Number ? -1 : (Number > Other.Number ? 1 : 0);
}

int32 FName::GetNameTableNum()
{
	return FNameTable::Get().Num();
}

int32 FName::GetNameEntryMemorySize()
{
	return FNameTable::Get().GetMemorySize();
}
