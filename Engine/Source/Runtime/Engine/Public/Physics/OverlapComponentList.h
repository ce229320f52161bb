// FOverlapComponentList: the other components of a component's overlaps, in the order the overlaps began.
#pragma once

#include "CoreMinimal.h"

class UPrimitiveComponent;

// Kept beside the overlap records, one pointer for each, so that asking whether a component is among them
// reads no record and takes constant time: a few are searched in order, more are also kept in a small
// open-addressing table. Every overlap a component has ends (on both sides) before either is freed, so the
// pointers here always name live components.
class ENGINE_API FOverlapComponentList
{
public:
	int32 Num() const { return Components.Num(); }
	UPrimitiveComponent* operator[](const int32 Index) const { return Components[Index]; }
	const TArray<UPrimitiveComponent*>& GetComponents() const { return Components; }

	bool Contains(const UPrimitiveComponent* Component) const;
	// Its place in the order, or INDEX_NONE.
	int32 IndexOf(const UPrimitiveComponent* Component) const;
	// Adds a component that is not in the list yet, last.
	void Add(UPrimitiveComponent* Component);
	void RemoveAt(int32 Index);

private:
	// Up to this many, the list itself is searched; the table is used beyond.
	static constexpr int32 MaxSearchedInOrder = 8;

	static uint32 Hash(const UPrimitiveComponent* Component);
	void InsertInTable(UPrimitiveComponent* Component);
	void RemoveFromTable(const UPrimitiveComponent* Component);
	void RebuildTable(int32 NumSlots);

	TArray<UPrimitiveComponent*> Components;
	// Empty, or a power of two of slots at most half full; null marks a free slot.
	TArray<UPrimitiveComponent*> Table;
};
