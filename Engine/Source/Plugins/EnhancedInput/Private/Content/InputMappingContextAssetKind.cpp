// The "InputMappingContext" kind: keys mapped to input actions, each through the modifiers it names.
//
//   { "Kind": "InputMappingContext", "ContextDescription": "Ship controls",
//     "Mappings": [
//       { "Action": "/Game/Input/IA_Move", "Key": "W", "Modifiers": ["SwizzleAxis"] },
//       { "Action": "/Game/Input/IA_Move", "Key": "S", "Modifiers": ["Negate", "SwizzleAxis"] },
//       { "Action": "/Game/Input/IA_Move", "Key": "A", "Modifiers": [{ "Class": "Negate", "Properties": { "bY": false }
//       }] }, { "Action": "/Game/Input/IA_Move", "Key": "D" } ] }
//
// A modifier is named by its short name ("Negate", "SwizzleAxis"), its class name ("InputModifierNegate") or a
// class path. The whole file is checked before the context is made.

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyValues.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

namespace
{
// Short names are class names without this prefix: "Negate" is looked up as "InputModifierNegate",
// and "InputModifierNegate" is listed back as "Negate".
const TCHAR* const ModifierClassPrefix = TEXT("InputModifier");

// A modifier that has been read and checked but not yet made. The class and its property values
// are kept until the whole file has passed, and only then are objects created.
struct FModifierEntry
{
	UClass* Class = nullptr;
	FContentPropertyValues Values;
};

// One mapping as read: the resolved action, the key and its modifiers in file order.
struct FMappingEntry
{
	UInputAction* Action = nullptr;
	FKey Key;
	TArray<FModifierEntry> Modifiers;
};

// The short names of the modifier classes loaded now ("Negate, SwizzleAxis").
FString DescribeKnownModifiers()
{
	TArray<UObject*> Classes;
	// This gathers every class object now in memory. The loop keeps concrete, non-blueprint
	// subclasses of UInputModifier. The list is only used to help an unknown-modifier message.
	GetObjectsOfClass(UClass::StaticClass(), Classes);
	TArray<FString> Names;
	for (UObject* const Object : Classes)
	{
		const UClass* const Class = static_cast<UClass*>(Object);
		if (Class->IsChildOf(UInputModifier::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract) &&
			!Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint))
		{
			const FString Name = Class->GetName();
			// A class whose name lacks the prefix is listed under its full name.
			Names.Add(Name.StartsWith(ModifierClassPrefix) ? Name.Mid(FCString::Strlen(ModifierClassPrefix)) : Name);
		}
	}
	// Sorted so the message does not depend on the order in which objects were found.
	Names.Sort();
	return FString::Join(Names, TEXT(", "));
}

// A modifier class by short name, class name or path; null with a message.
UClass* FindModifierClass(const FString& Name, FString& OutError)
{
	UClass* Class = nullptr;
	// A leading slash means a class path. The content loader checks it against the UInputModifier
	// base, and its error is passed on as is.
	if (Name.StartsWith(TEXT("/")))
	{
		Class = FContentLoader::LoadClassByPath(Name, UInputModifier::StaticClass(), OutError);
		if (!Class)
		{
			return nullptr;
		}
	}
	else
	{
		// The prefixed candidate is tried first, then the name as written. So "Negate" finds
		// /Script/EnhancedInput.InputModifierNegate, while "InputModifierNegate" misses on the
		// first try and hits on the second. Named classes are only searched in the EnhancedInput
		// script package.
		for (const FString& Candidate : {FString(ModifierClassPrefix) + Name, Name})
		{
			UClass* const Found = FindObject<UClass>(nullptr, *(TEXT("/Script/EnhancedInput.") + Candidate));
			if (Found && Found->IsChildOf(UInputModifier::StaticClass()))
			{
				Class = Found;
				break;
			}
		}
		if (!Class)
		{
			OutError =
				FString::Printf(TEXT("unknown modifier '%s' (known modifiers: %s)"), *Name, *DescribeKnownModifiers());
			return nullptr;
		}
	}
	// This holds for both the path and the name route, because the class is later passed to
	// NewObject.
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		OutError = FString::Printf(TEXT("modifier class '%s' is abstract"), *Name);
		return nullptr;
	}
	return Class;
}

bool ReadModifier(FContentAssetContext& Context, const FJsonValue& Value, const FString& Place,
				  FModifierEntry& OutModifier)
{
	FString ClassName;
	// This points at the value the error should be reported on: the whole value for the string
	// form, or the "Class" field for the object form.
	const FJsonValue* ClassValue = &Value;
	TSharedPtr<FJsonObject> Object;
	if (Value.Type == EJson::Object)
	{
		Object = Value.AsObject();
		if (!Context.CheckFields(*Object, {TEXT("Class"), TEXT("Properties")}, Place))
		{
			return false;
		}
		const TSharedPtr<FJsonValue> Field = Context.GetRequiredField(*Object, TEXT("Class"), Place);
		if (!Field.IsValid())
		{
			return false;
		}
		ClassValue = Field.Get();
		if (!Context.ReadString(*Field, Place + TEXT(", 'Class'"), ClassName))
		{
			return false;
		}
	}
	else if (!Context.ReadString(Value, Place + TEXT(" (a modifier name or { \"Class\", \"Properties\" })"), ClassName))
	{
		return false;
	}

	FString Error;
	OutModifier.Class = FindModifierClass(ClassName, Error);
	if (!OutModifier.Class)
	{
		return Context.Error(ClassValue, FContentAssetContext::JoinPlace(Place, Error));
	}

	// Only the object form can carry "Properties". Without them, Values holds nothing read.
	if (Object.IsValid())
	{
		if (const TSharedPtr<FJsonValue> PropertiesValue = Object->TryGetField(TEXT("Properties")))
		{
			TSharedPtr<FJsonObject> Properties;
			// The properties are checked against the modifier class just found, not against
			// UInputModifier.
			if (!Context.ReadObject(*PropertiesValue, Place + TEXT(", 'Properties'"), Properties) ||
				!OutModifier.Values.Read(Context, OutModifier.Class, *Properties, Place,
										 EContentPropertyTarget::Instance))
			{
				return false;
			}
		}
	}
	return true;
}

bool ReadMapping(FContentAssetContext& Context, const FJsonValue& Value, const int32 Index, FMappingEntry& OutMapping)
{
	FString Place = FString::Printf(TEXT("mapping #%d"), Index);
	TSharedPtr<FJsonObject> Object;
	if (!Context.ReadObject(Value, Place, Object) ||
		!Context.CheckFields(*Object, {TEXT("Action"), TEXT("Key"), TEXT("Modifiers")}, Place))
	{
		return false;
	}

	// The key first: later messages name the mapping by it.
	const TSharedPtr<FJsonValue> KeyValue = Context.GetRequiredField(*Object, TEXT("Key"), Place);
	FString KeyName;
	if (!KeyValue.IsValid() || !Context.ReadString(*KeyValue, Place + TEXT(", 'Key'"), KeyName))
	{
		return false;
	}
	// An empty name is rejected explicitly, alongside names FKey does not know.
	OutMapping.Key = FKey(*KeyName);
	if (KeyName.IsEmpty() || !OutMapping.Key.IsValid())
	{
		return Context.Error(KeyValue.Get(), FString::Printf(TEXT("%s, 'Key': unknown key '%s'"), *Place, *KeyName));
	}
	// From here on, messages read, for example, "mapping #2 (S)".
	Place = FString::Printf(TEXT("mapping #%d (%s)"), Index, *KeyName);

	const TSharedPtr<FJsonValue> ActionValue = Context.GetRequiredField(*Object, TEXT("Action"), Place);
	FString ActionPath;
	if (!ActionValue.IsValid() || !Context.ReadString(*ActionValue, Place + TEXT(", 'Action'"), ActionPath))
	{
		return false;
	}
	FString Error;
	// The action is loaded while reading, so a bad path fails the file before anything is made.
	UObject* const Asset = FContentLoader::LoadObjectByPath(ActionPath, Error);
	if (!Asset)
	{
		return Context.Error(ActionValue.Get(), FContentAssetContext::JoinPlace(Place + TEXT(", 'Action'"), Error));
	}
	// A path to some other kind of asset casts to null. The message then names the class the asset
	// actually has.
	OutMapping.Action = Cast<UInputAction>(Asset);
	if (!OutMapping.Action)
	{
		return Context.Error(ActionValue.Get(),
							 FString::Printf(TEXT("%s, 'Action': '%s' is not an input action (it is a %s)"), *Place,
											 *ActionPath, *Asset->GetClass()->GetName()));
	}

	// "Modifiers" is optional; when it is missing, the mapping has no modifiers.
	if (const TSharedPtr<FJsonValue> ModifiersValue = Object->TryGetField(TEXT("Modifiers")))
	{
		const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
		if (!Context.ReadArray(*ModifiersValue, Place + TEXT(", 'Modifiers'"), Entries))
		{
			return false;
		}
		for (int32 ModifierIndex = 0; ModifierIndex < Entries->Num(); ++ModifierIndex)
		{
			// The entry is added before it is read. A failure aborts the whole load, so a
			// half-filled entry is never used.
			FModifierEntry& Modifier = OutMapping.Modifiers.AddDefaulted_GetRef();
			const FString ModifierPlace = FString::Printf(TEXT("%s, modifier #%d"), *Place, ModifierIndex);
			if (!ReadModifier(Context, *(*Entries)[ModifierIndex], ModifierPlace, Modifier))
			{
				return false;
			}
		}
	}
	return true;
}

UObject* LoadInputMappingContext(FContentAssetContext& Context)
{
	// Besides the kind and the mappings, the fields are property values of the context.
	FJsonObject Properties = *Context.GetRoot();
	Properties.RemoveField(TEXT("Kind"));
	// Removed so that the mapping list is not read as a property of the context.
	Properties.RemoveField(TEXT("Mappings"));
	FContentPropertyValues ContextValues;
	if (!ContextValues.Read(Context, UInputMappingContext::StaticClass(), Properties, TEXT("input mapping context"),
							EContentPropertyTarget::Instance))
	{
		return nullptr;
	}

	TArray<FMappingEntry> Mappings;
	// With no "Mappings" field, the context is made with no mappings.
	if (const TSharedPtr<FJsonValue> Value = Context.GetRoot()->TryGetField(TEXT("Mappings")))
	{
		const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
		if (!Context.ReadArray(*Value, TEXT("'Mappings'"), Entries))
		{
			return nullptr;
		}
		for (int32 Index = 0; Index < Entries->Num(); ++Index)
		{
			// The first bad mapping stops the load. Since nothing has been created yet, there is
			// nothing to undo.
			if (!ReadMapping(Context, *(*Entries)[Index], Index, Mappings.AddDefaulted_GetRef()))
			{
				return nullptr;
			}
		}
	}

	// The context is created only after every field and mapping has been read, so a bad file
	// leaves no partly built context in the package.
	UInputMappingContext* const MappingContext =
		NewObject<UInputMappingContext>(Context.GetPackage(), UInputMappingContext::StaticClass(),
										FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
	ContextValues.ApplyTo(MappingContext);
	for (const FMappingEntry& Entry : Mappings)
	{
		// MapKey returns the new mapping. Its modifiers are appended in file order, so for "S" the
		// list is Negate, then SwizzleAxis.
		FEnhancedActionKeyMapping& Mapping = MappingContext->MapKey(Entry.Action, Entry.Key);
		for (const FModifierEntry& ModifierEntry : Entry.Modifiers)
		{
			// The context owns its modifiers: they go with its package.
			UInputModifier* const Modifier = NewObject<UInputModifier>(MappingContext, ModifierEntry.Class);
			ModifierEntry.Values.ApplyTo(Modifier);
			Mapping.Modifiers.Add(Modifier);
		}
	}
	return MappingContext;
}

// The kind is registered by a static object: its constructor registers the loader during static
// initialisation, and its destructor removes it at shutdown.
struct FInputMappingContextAssetKindRegistration
{
	FInputMappingContextAssetKindRegistration()
	{
		FContentAssetKinds::Register(TEXT("InputMappingContext"), &LoadInputMappingContext);
	}
	~FInputMappingContextAssetKindRegistration() { FContentAssetKinds::Unregister(TEXT("InputMappingContext")); }
};
FInputMappingContextAssetKindRegistration GInputMappingContextAssetKindRegistration;
} // namespace
