// FContentAssetKinds: the kinds of content asset ("Level", "Class"...), each with the function that loads it.
#pragma once

#include "CoreMinimal.h"

class FContentAssetContext;
class UObject;

// Loads the asset of a file of its kind into the context's package and returns the asset (the object the
// package's name names), or null after recording an error in the context. A loader checks the whole file
// before it creates anything that could play.
using FContentAssetKindLoader = TFunction<UObject*(FContentAssetContext& Context)>;

// Modules add their kinds when they start (the Engine has "Level" and "Class").
class ENGINE_API FContentAssetKinds
{
public:
	// Registers (or replaces) the loader of a kind.
	static void Register(const FString& Kind, FContentAssetKindLoader Loader);
	static void Unregister(const FString& Kind);
	// The loader of a kind, or null.
	static const FContentAssetKindLoader* Find(const FString& Kind);
	// The registered kinds, sorted.
	static TArray<FString> GetKindNames();
};
