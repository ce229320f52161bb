// FTestJournal: the order in which test actors and components were called, as "Name.Event" entries.
#pragma once

#include "CoreMinimal.h"

class FTestJournal
{
public:
	static FTestJournal& Get();

	void Add(const FString& Entry) { Entries.Add(Entry); }
	const TArray<FString>& GetEntries() const { return Entries; }
	// The entries that start with the prefix (all for an empty one), in order.
	TArray<FString> Filter(const FString& Prefix) const;
	// How many entries are exactly this one.
	int32 Count(const FString& Entry) const;
	void Clear() { Entries.Reset(); }

private:
	TArray<FString> Entries;
};
