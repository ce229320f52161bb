#include "Content/ContentAssetKinds.h"

namespace
{
TMap<FString, FContentAssetKindLoader>& GetKinds()
{
	// Leaked: modules unregister their kinds during static destruction in any order.
	static TMap<FString, FContentAssetKindLoader>* Kinds = new TMap<FString, FContentAssetKindLoader>();
	return *Kinds;
}

// Kinds are case-sensitive names ("Level"), so they are keyed by their exact spelling.
const FString* FindKey(const FString& Kind)
{
	for (const auto& Pair : GetKinds())
	{
		if (Pair.Key.Equals(Kind, ESearchCase::CaseSensitive))
		{
			return &Pair.Key;
		}
	}
	return nullptr;
}
} // namespace

void FContentAssetKinds::Register(const FString& Kind, FContentAssetKindLoader Loader)
{
	if (const FString* const Existing = FindKey(Kind))
	{
		GetKinds()[*Existing] = MoveTemp(Loader);
		return;
	}
	GetKinds().Add(Kind, MoveTemp(Loader));
}

void FContentAssetKinds::Unregister(const FString& Kind)
{
	if (const FString* const Existing = FindKey(Kind))
	{
		const FString Key = *Existing;
		GetKinds().Remove(Key);
	}
}

const FContentAssetKindLoader* FContentAssetKinds::Find(const FString& Kind)
{
	const FString* const Key = FindKey(Kind);
	return Key ? GetKinds().Find(*Key) : nullptr;
}

TArray<FString> FContentAssetKinds::GetKindNames()
{
	TArray<FString> Names;
	GetKinds().GenerateKeyArray(Names);
	Names.Sort();
	return Names;
}
