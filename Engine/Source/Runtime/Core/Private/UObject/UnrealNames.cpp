#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace
{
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
		Index.emplace(MakeKey(Name, FCString::Strlen(Name)), Number);
		Entries.emplace_back(Name);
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
};
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType) : FName(FCString::Strlen(Name), Name, FindType) {}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
	: ComparisonIndex(Name ? FNameTable::Get().Find(Name, Len, FindType == FNAME_Add) : FNameEntryId())
{
}

FString FName::ToString() const
{
	return FNameTable::Get().GetSpelling(ComparisonIndex);
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	Out += ToString();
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
	return *this == Other && ToString().Equals(Other.ToString(), ESearchCase::CaseSensitive);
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
	if (*this == Other)
	{
		return 0;
	}
	return FCString::Stricmp(*ToString(), *Other.ToString());
}

int32 FName::GetNameTableNum()
{
	return FNameTable::Get().Num();
}
