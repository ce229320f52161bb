/*
 * Holds one process-wide list of journal entries and answers prefix and exact-match queries over
 * it.
 */
#include "TestJournal.h"

FTestJournal& FTestJournal::Get()
{
	// The journal is created on first use and shared by every caller; its entries stay until
	// Clear.
	static FTestJournal Journal;
	return Journal;
}

TArray<FString> FTestJournal::Filter(const FString& Prefix) const
{
	TArray<FString> Result;
	for (const FString& Entry : Entries)
	{
		if (Prefix.IsEmpty() || Entry.StartsWith(Prefix, ESearchCase::CaseSensitive))
		{
			Result.Add(Entry);
		}
	}
	return Result;
}

int32 FTestJournal::Count(const FString& Entry) const
{
	int32 Found = 0;
	for (const FString& Candidate : Entries)
	{
		Found += Candidate.Equals(Entry, ESearchCase::CaseSensitive) ? 1 : 0;
	}
	return Found;
}
