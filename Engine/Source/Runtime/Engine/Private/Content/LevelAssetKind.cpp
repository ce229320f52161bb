// The "Level" kind: a game mode and the placed actors, each with its class, name, place and property values.
//
//   { "Kind": "Level", "GameMode": "/Game/Blueprints/BP_GameMode",
//     "Actors": [ { "Class": "/Script/Korvane.STGGameDirector", "Name": "Director", "Location": [0, 0, 0],
//                   "Rotation": [0, 0, 0], "Scale": [1, 1, 1], "Properties": { "GameDuration": 120 } } ] }

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "Content/ContentLevel.h"
#include "Content/ContentLoader.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/Package.h"

namespace
{
// A name passes only if it is non-empty and every character is a letter, a digit, '_' or '-';
// "Director_1" passes, while "My Actor" fails at the space.
bool IsValidActorName(const FString& Name)
{
	if (Name.IsEmpty())
	{
		return false;
	}
	for (const TCHAR Char : Name)
	{
		if (!(FChar::IsAlpha(Char) || FChar::IsDigit(Char) || Char == TEXT('_') || Char == TEXT('-')))
		{
			return false;
		}
	}
	return true;
}

// Fills OutActor from one entry of the Actors array and returns false once the context has
// reported a problem. NamesUsed maps each name already taken to the index of the actor that took
// it. An entry without "Name" leaves OutActor.Name as it was.
bool ReadPlacedActor(FContentAssetContext& Context, const FJsonValue& Entry, const int32 Index,
					 TMap<FString, int32>& NamesUsed, FContentPlacedActor& OutActor)
{
	// Place prefixes every message for this actor; "actor #2" becomes "actor 'Director' (#2)" once
	// the name has been read.
	FString Place = FString::Printf(TEXT("actor #%d"), Index);
	TSharedPtr<FJsonObject> Object;
	if (!Context.ReadObject(Entry, Place, Object))
	{
		return false;
	}

	// The name first: every later message names the actor by it.
	if (const TSharedPtr<FJsonValue> NameValue = Object->TryGetField(TEXT("Name")))
	{
		FString Name;
		if (!Context.ReadString(*NameValue, Place + TEXT(", 'Name'"), Name))
		{
			return false;
		}
		if (!IsValidActorName(Name))
		{
			return Context.Error(NameValue.Get(), FString::Printf(TEXT("%s: '%s' is not a valid actor name (letters, "
																	   "digits, '_' and '-' only)"),
																  *Place, *Name));
		}
		Place = FString::Printf(TEXT("actor '%s' (#%d)"), *Name, Index);
		// FString keys compare without regard to case, so "Director" and "director" count as the
		// same name here.
		if (const int32* const Other = NamesUsed.Find(Name))
		{
			return Context.Error(NameValue.Get(),
								 FString::Printf(TEXT("%s: the name is already used by actor #%d"), *Place, *Other));
		}
		NamesUsed.Add(Name, Index);
		OutActor.Name = FName(*Name);
	}

	// Field checking runs after the name is read, so its messages already use the named Place.
	if (!Context.CheckFields(
			*Object,
			{TEXT("Class"), TEXT("Name"), TEXT("Location"), TEXT("Rotation"), TEXT("Scale"), TEXT("Properties")},
			Place))
	{
		return false;
	}

	const TSharedPtr<FJsonValue> ClassValue = Context.GetRequiredField(*Object, TEXT("Class"), Place);
	FString ClassPath;
	if (!ClassValue.IsValid() || !Context.ReadString(*ClassValue, Place + TEXT(", 'Class'"), ClassPath))
	{
		return false;
	}
	FString ClassError;
	// The class path is loaded with AActor passed as the expected base class.
	UClass* const Class = FContentLoader::LoadClassByPath(ClassPath, AActor::StaticClass(), ClassError);
	if (!Class)
	{
		return Context.Error(ClassValue.Get(), FContentAssetContext::JoinPlace(Place, ClassError));
	}
	// Abstract and not-placeable classes are both refused before OutActor.Class is set.
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return Context.Error(ClassValue.Get(), FString::Printf(TEXT("%s: class '%s' is abstract and cannot be placed"),
															   *Place, *ClassPath));
	}
	// The flag is inherited: the game mode base's subclasses and their editor subclasses are refused alike.
	if (Class->HasAnyClassFlags(CLASS_NotPlaceable))
	{
		return Context.Error(ClassValue.Get(),
							 FString::Printf(TEXT("%s: class '%s' is not placeable: it cannot be placed in a level"),
											 *Place, *ClassPath));
	}
	OutActor.Class = Class;

	// One scratch array serves all three fields, and each field asks for exactly three numbers. A
	// missing field keeps its default: zero location, zero rotation, unit scale.
	double Numbers[3] = {0.0, 0.0, 0.0};
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector(1.0, 1.0, 1.0);
	if (const TSharedPtr<FJsonValue> Value = Object->TryGetField(TEXT("Location")))
	{
		if (!Context.ReadNumbers(*Value, Place + TEXT(", 'Location' [x, y, z]"), 3, Numbers))
		{
			return false;
		}
		Location = FVector(Numbers[0], Numbers[1], Numbers[2]);
	}
	if (const TSharedPtr<FJsonValue> Value = Object->TryGetField(TEXT("Rotation")))
	{
		if (!Context.ReadNumbers(*Value, Place + TEXT(", 'Rotation' [pitch, yaw, roll]"), 3, Numbers))
		{
			return false;
		}
		// The numbers are read in pitch, yaw, roll order, matching the order named in the message.
		Rotation = FRotator(Numbers[0], Numbers[1], Numbers[2]);
	}
	if (const TSharedPtr<FJsonValue> Value = Object->TryGetField(TEXT("Scale")))
	{
		if (!Context.ReadNumbers(*Value, Place + TEXT(", 'Scale' [x, y, z]"), 3, Numbers))
		{
			return false;
		}
		Scale = FVector(Numbers[0], Numbers[1], Numbers[2]);
	}
	// The transform is built only after all three fields have been read, so a missing field falls
	// back to its default.
	OutActor.Transform = FTransform(Rotation, Location, Scale);

	if (const TSharedPtr<FJsonValue> Value = Object->TryGetField(TEXT("Properties")))
	{
		TSharedPtr<FJsonObject> Properties;
		// Properties are read with the Instance target, so properties that can only be set in a
		// class's defaults are refused.
		if (!Context.ReadObject(*Value, Place + TEXT(", 'Properties'"), Properties) ||
			!OutActor.Properties.Read(Context, Class, *Properties, Place, EContentPropertyTarget::Instance))
		{
			return false;
		}
	}
	return true;
}

// The loader for the "Level" kind. It returns nullptr after a problem is reported, or a new
// UContentLevel in the context's package.
UObject* LoadLevel(FContentAssetContext& Context)
{
	const FJsonObject& Root = *Context.GetRoot();
	if (!Context.CheckFields(Root, {TEXT("Kind"), TEXT("GameMode"), TEXT("Actors")}, TEXT("level")))
	{
		return nullptr;
	}

	UClass* GameMode = nullptr;
	// GameMode is optional: a missing field or a JSON null leaves it nullptr.
	if (const TSharedPtr<FJsonValue> Value = Root.TryGetField(TEXT("GameMode")); Value.IsValid() && !Value->IsNull())
	{
		FString Path;
		if (!Context.ReadString(*Value, TEXT("'GameMode'"), Path))
		{
			return nullptr;
		}
		FString Error;
		// The game mode path is loaded with AGameModeBase passed as the expected base class.
		GameMode = FContentLoader::LoadClassByPath(Path, AGameModeBase::StaticClass(), Error);
		if (!GameMode)
		{
			Context.Error(Value.Get(), TEXT("'GameMode': ") + Error);
			return nullptr;
		}
	}

	// Everything is read and checked before the level exists: a level that fails leaves nothing to open.
	TArray<FContentPlacedActor> PlacedActors;
	if (const TSharedPtr<FJsonValue> Value = Root.TryGetField(TEXT("Actors")))
	{
		const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
		if (!Context.ReadArray(*Value, TEXT("'Actors'"), Entries))
		{
			return nullptr;
		}
		TMap<FString, int32> NamesUsed;
		// Reading stops at the first bad actor. The index appears in messages and is what
		// NamesUsed records.
		for (int32 Index = 0; Index < Entries->Num(); ++Index)
		{
			FContentPlacedActor PlacedActor;
			if (!ReadPlacedActor(Context, *(*Entries)[Index], Index, NamesUsed, PlacedActor))
			{
				return nullptr;
			}
			PlacedActors.Add(MoveTemp(PlacedActor));
		}
	}

	// The level object takes the asset's name, with RF_Public | RF_Standalone.
	UContentLevel* const Level = NewObject<UContentLevel>(Context.GetPackage(), UContentLevel::StaticClass(),
														  FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
	Level->GameMode = GameMode;
	for (FContentPlacedActor& PlacedActor : PlacedActors)
	{
		Level->AddPlacedActor(MoveTemp(PlacedActor));
	}
	// The package is flagged as containing a map.
	Context.GetPackage()->SetPackageFlags(PKG_ContainsMap);
	return Level;
}

// A file-scope instance is constructed during static initialization, which registers LoadLevel
// under the "Level" kind.
struct FLevelAssetKindRegistration
{
	FLevelAssetKindRegistration() { FContentAssetKinds::Register(TEXT("Level"), &LoadLevel); }
};
FLevelAssetKindRegistration GLevelAssetKindRegistration;
} // namespace
