// The "NiagaraSystem" asset kind: a particle system read from content.
//
//   { "Kind": "NiagaraSystem", "Count": 12, "CountParameter": "SpawnCount", "Speed": [150, 400],
//     "Lifetime": [0.3, 0.6], "Color": [1, 0.6, 0.1, 1], "Size": 8 }
//
// The whole file is checked before the system is made.

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "NiagaraSystem.h"
#include "UObject/Package.h"

namespace
{
// The static registration object below registers the loader under this name.
const TCHAR* const KindName = TEXT("NiagaraSystem");
// Names the object in the messages about required fields.
const TCHAR* const Place = TEXT("particle system");

FString Quote(const TCHAR* Field)
{
	return FString::Printf(TEXT("'%s'"), Field);
}

FString FormatNumber(const double Number)
{
	// %g keeps numbers short in messages: 400 prints as 400 and 2.5 as 2.5.
	return FString::Printf(TEXT("%g"), Number);
}

bool ReadCount(FContentAssetContext& Context, const FJsonObject& Root, FNiagaraBurst& OutBurst)
{
	const TSharedPtr<FJsonValue> Value = Context.GetRequiredField(Root, TEXT("Count"), Place);
	double Number = 0.0;
	if (!Value.IsValid() || !Context.ReadNumber(*Value, Quote(TEXT("Count")), Number))
	{
		return false;
	}
	// Fractions, negatives and values above MaxCount fail: 2.5 and -1 are refused, and 12 becomes
	// 12.
	if (Number != FMath::FloorToDouble(Number) || Number < 0.0 || Number > (double)FNiagaraBurst::MaxCount)
	{
		return Context.Error(Value.Get(), FString::Printf(TEXT("'Count': expected a whole number from 0 to %d, got %s"),
														  FNiagaraBurst::MaxCount, *FormatNumber(Number)));
	}
	OutBurst.Count = (int32)Number;
	return true;
}

bool IsParameterName(const FString& Name)
{
	// Only letters, digits and '_' are allowed, with no leading digit: 'Count2' passes, while
	// '2Count' and 'Spawn.Count' fail.
	if (Name.IsEmpty() || FChar::IsDigit(Name[0]))
	{
		return false;
	}
	for (const TCHAR Char : Name)
	{
		if (!FChar::IsIdentifier(Char))
		{
			return false;
		}
	}
	return true;
}

bool ReadCountParameter(FContentAssetContext& Context, const FJsonObject& Root, FNiagaraBurst& OutBurst)
{
	const TSharedPtr<FJsonValue> Value = Root.TryGetField(TEXT("CountParameter"));
	// Absent or null means the burst has no count parameter, so it always emits its Count.
	if (!Value.IsValid() || Value->IsNull())
	{
		OutBurst.CountParameter = NAME_None;
		return true;
	}
	FString Name;
	if (!Context.ReadString(*Value, Quote(TEXT("CountParameter")), Name))
	{
		return false;
	}
	// Only an exact 'User.' is dropped: 'User.SpawnCount' is stored as 'SpawnCount', while
	// 'user.SpawnCount' keeps its dot and fails.
	const FString Bare = Name.StartsWith(TEXT("User."), ESearchCase::CaseSensitive) ? Name.Mid(5) : Name;
	if (!IsParameterName(Bare))
	{
		return Context.Error(Value.Get(), FString::Printf(TEXT("'CountParameter': '%s' is not a parameter name "
															   "(letters, digits and '_', optionally after 'User.')"),
														  *Name));
	}
	OutBurst.CountParameter = FName(*Bare);
	return true;
}

// A number or [min, max]; every value at least Minimum, or above it when bExclusive.
bool ReadRange(FContentAssetContext& Context, const FJsonObject& Root, const TCHAR* Field, const double Minimum,
			   const bool bExclusive, float& OutMin, float& OutMax)
{
	const TSharedPtr<FJsonValue> Value = Context.GetRequiredField(Root, Field, Place);
	if (!Value.IsValid())
	{
		return false;
	}
	const FString FieldPlace = Quote(Field);
	double Bounds[2] = {0.0, 0.0};
	// Set only for the array form, so an error below can point at the offending element instead of
	// the whole field.
	const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
	if (Value->TryGetNumber(Bounds[0]))
	{
		// A single number is both bounds: 'Speed': 200 gives every particle a speed of 200.
		Bounds[1] = Bounds[0];
	}
	else if (Value->TryGetArray(Elements))
	{
		if (!Context.ReadNumbers(*Value, FieldPlace + TEXT(" [min, max]"), 2, Bounds))
		{
			return false;
		}
	}
	else
	{
		return Context.Error(Value.Get(), FieldPlace + TEXT(": expected a number or [min, max], got ") +
											  FContentAssetContext::DescribeKind(*Value));
	}

	for (int32 Index = 0; Index < 2; ++Index)
	{
		// Lifetime uses the exclusive test so that no particle has a zero lifetime, while Speed
		// allows 0; Lifetime [0, 0.6] fails at element 0.
		if (bExclusive ? Bounds[Index] <= Minimum : Bounds[Index] < Minimum)
		{
			const FJsonValue* const At = Elements ? (*Elements)[Index].Get() : Value.Get();
			return Context.Error(At, FString::Printf(TEXT("%s: expected a number %s %s, got %s"), *FieldPlace,
													 bExclusive ? TEXT("greater than") : TEXT("of at least"),
													 *FormatNumber(Minimum), *FormatNumber(Bounds[Index])));
		}
	}
	// Reached only when both bounds meet the minimum, so [400, 150] fails here because min is
	// above max.
	if (Bounds[0] > Bounds[1])
	{
		return Context.Error(Value.Get(), FString::Printf(TEXT("%s: min %s is greater than max %s"), *FieldPlace,
														  *FormatNumber(Bounds[0]), *FormatNumber(Bounds[1])));
	}
	// The outputs are written only after every check, so a failed read leaves them untouched.
	OutMin = (float)Bounds[0];
	OutMax = (float)Bounds[1];
	return true;
}

bool ReadColor(FContentAssetContext& Context, const FJsonObject& Root, FNiagaraBurst& OutBurst)
{
	const TSharedPtr<FJsonValue> Value = Context.GetRequiredField(Root, TEXT("Color"), Place);
	double Channels[4] = {0.0, 0.0, 0.0, 0.0};
	if (!Value.IsValid() || !Context.ReadNumbers(*Value, TEXT("'Color' [r, g, b, a]"), 4, Channels))
	{
		return false;
	}
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// Only negatives fail, and channels above 1 are kept; [1, -0.2, 0, 1] is refused at
		// element 1.
		if (Channels[Index] < 0.0)
		{
			return Context.Error(Value->AsArray()[Index].Get(),
								 FString::Printf(TEXT("'Color' [r, g, b, a]: element %d: expected a number of at "
													  "least 0, got %s"),
												 Index, *FormatNumber(Channels[Index])));
		}
	}
	OutBurst.Color = FLinearColor((float)Channels[0], (float)Channels[1], (float)Channels[2], (float)Channels[3]);
	return true;
}

bool ReadSize(FContentAssetContext& Context, const FJsonObject& Root, FNiagaraBurst& OutBurst)
{
	const TSharedPtr<FJsonValue> Value = Context.GetRequiredField(Root, TEXT("Size"), Place);
	double Size = 0.0;
	if (!Value.IsValid() || !Context.ReadNumber(*Value, Quote(TEXT("Size")), Size))
	{
		return false;
	}
	// Zero fails as well as negatives: 0.5 passes, 0 does not.
	if (Size <= 0.0)
	{
		return Context.Error(Value.Get(), FString::Printf(TEXT("'Size': expected a number greater than 0, got %s"),
														  *FormatNumber(Size)));
	}
	OutBurst.Size = (float)Size;
	return true;
}

UObject* LoadNiagaraSystem(FContentAssetContext& Context)
{
	const FJsonObject& Root = *Context.GetRoot();
	if (!Context.CheckFields(Root,
							 {TEXT("Kind"), TEXT("Count"), TEXT("CountParameter"), TEXT("Speed"), TEXT("Lifetime"),
							  TEXT("Color"), TEXT("Size")},
							 Place))
	{
		return nullptr;
	}

	FNiagaraBurst Burst;
	// The readers stop at the first one that fails, so fields after a wrong one are not checked.
	if (!ReadCount(Context, Root, Burst) || !ReadCountParameter(Context, Root, Burst) ||
		!ReadRange(Context, Root, TEXT("Speed"), 0.0, /*bExclusive*/ false, Burst.MinSpeed, Burst.MaxSpeed) ||
		!ReadRange(Context, Root, TEXT("Lifetime"), 0.0, /*bExclusive*/ true, Burst.MinLifetime, Burst.MaxLifetime) ||
		!ReadColor(Context, Root, Burst) || !ReadSize(Context, Root, Burst))
	{
		return nullptr;
	}

	// RF_Public makes the object visible outside its package, and RF_Standalone keeps it from
	// garbage collection when nothing references it.
	UNiagaraSystem* const System = NewObject<UNiagaraSystem>(Context.GetPackage(), UNiagaraSystem::StaticClass(),
															 FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
	System->SetBurst(Burst);
	return System;
}

struct FNiagaraSystemAssetKindRegistration
{
	// Registers the loader at static initialization and unregisters it at static destruction, so
	// the kind exists for as long as this object lives.
	FNiagaraSystemAssetKindRegistration() { FContentAssetKinds::Register(KindName, &LoadNiagaraSystem); }
	~FNiagaraSystemAssetKindRegistration() { FContentAssetKinds::Unregister(KindName); }
};
FNiagaraSystemAssetKindRegistration GNiagaraSystemAssetKindRegistration;
} // namespace
