// Builds the reflected objects from the records the header tool writes (UECodeGen_Private).
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace UECodeGen_Private
{
namespace
{
template<typename TOwner>
void AddMetaData(TOwner* Owner, const FMetaDataPairParam* MetaDataArray, int32 NumMetaData)
{
	// Each pair is converted from UTF-8 to TCHAR before being set. A count of 0 adds nothing.
	for (int32 Index = 0; Index < NumMetaData; ++Index)
	{
		Owner->SetMetaData(UTF8_TO_TCHAR(MetaDataArray[Index].NameUTF8), UTF8_TO_TCHAR(MetaDataArray[Index].ValueUTF8));
	}
}

template<typename TParams>
const TParams& As(const FPropertyParamsBase* Params)
{
	// An unchecked downcast. The caller must pick TParams from the record's kind, as
	// ConstructFProperty does.
	return *static_cast<const TParams*>(Params);
}

template<typename TProperty, typename TParams>
FProperty* NewPropertyWithMetaData(FFieldVariant Outer, const FPropertyParamsBase* PropBase)
{
	const TParams& Params = As<TParams>(PropBase);
	TProperty* Property = new TProperty(Outer, Params);
	// Metadata is attached after construction, once the property exists under its outer.
	AddMetaData(Property, Params.MetaDataArray, Params.NumMetaData);
	return Property;
}

// Builds one property from its record, its metadata included.
FProperty* ConstructFProperty(FFieldVariant Outer, const FPropertyParamsBase* PropBase)
{
	// Only the TypeMask bits choose the property class, and the other bits of Flags are ignored
	// here. Several kinds share FGenericPropertyParams, so their records must have that layout.
	switch (PropBase->Flags & EPropertyGenFlags::TypeMask)
	{
		case EPropertyGenFlags::Byte:
			return NewPropertyWithMetaData<FByteProperty, FBytePropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Int8:
			return NewPropertyWithMetaData<FInt8Property, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Int16:
			return NewPropertyWithMetaData<FInt16Property, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Int:
			return NewPropertyWithMetaData<FIntProperty, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Int64:
			return NewPropertyWithMetaData<FInt64Property, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::UInt16:
			return NewPropertyWithMetaData<FUInt16Property, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::UInt32:
			return NewPropertyWithMetaData<FUInt32Property, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::UInt64:
			return NewPropertyWithMetaData<FUInt64Property, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Float:
			return NewPropertyWithMetaData<FFloatProperty, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Double:
			return NewPropertyWithMetaData<FDoubleProperty, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Bool:
			return NewPropertyWithMetaData<FBoolProperty, FBoolPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Class:
			return NewPropertyWithMetaData<FClassProperty, FClassPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Object:
			return NewPropertyWithMetaData<FObjectProperty, FObjectPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Name:
			return NewPropertyWithMetaData<FNameProperty, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Str:
			return NewPropertyWithMetaData<FStrProperty, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Struct:
			return NewPropertyWithMetaData<FStructProperty, FStructPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Text:
			return NewPropertyWithMetaData<FTextProperty, FGenericPropertyParams>(Outer, PropBase);
		case EPropertyGenFlags::Enum:
			return NewPropertyWithMetaData<FEnumProperty, FEnumPropertyParams>(Outer, PropBase);
		default:
			break;
	}
	checkf(false, TEXT("Property record %s has an unknown kind %d"), UTF8_TO_TCHAR(PropBase->NameUTF8),
		   (int32)PropBase->Flags);
	return nullptr;
}

bool IsEnumRecord(const FPropertyParamsBase* Record)
{
	// Compares only the masked kind bits, so other flags set on an enum record do not hide it.
	return (Record->Flags & EPropertyGenFlags::TypeMask) == EPropertyGenFlags::Enum;
}

// Builds the properties of a struct in record order. An enum record adopts the record just before it
// as its underlying property, which then belongs to the enum property rather than to the struct.
void ConstructFProperties(UStruct* Owner, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
{
	// Example: for the records [Byte A, Enum E, Int B], index 0 sees E next, so it builds E with A
	// inside, adds E to Owner, and skips to index 2 to build B. An enum record reached at the top
	// of the loop fails the check below.
	for (int32 Index = 0; Index < NumProperties; ++Index)
	{
		const FPropertyParamsBase* Record = PropertyArray[Index];
		checkf(!IsEnumRecord(Record), TEXT("Enum property %s of %s has no underlying property record before it"),
			   UTF8_TO_TCHAR(Record->NameUTF8), *Owner->GetName());
		if (Index + 1 < NumProperties && IsEnumRecord(PropertyArray[Index + 1]))
		{
			// The enum property is built first so that it can be the outer of its underlying
			// property. The underlying property is never added to Owner itself.
			FEnumProperty* EnumProperty =
				static_cast<FEnumProperty*>(ConstructFProperty(Owner, PropertyArray[Index + 1]));
			EnumProperty->AddCppProperty(ConstructFProperty(EnumProperty, Record));
			Owner->AddCppProperty(EnumProperty);
			++Index;
			continue;
		}
		Owner->AddCppProperty(ConstructFProperty(Owner, Record));
	}
}

// "A B" from "A" and "B", either of which may be empty.
FString JoinCategories(const FString& Own, const FString& Inherited)
{
	// ("A", "B") gives "A B", ("", "B") gives "B", ("A", "") gives "A", and two empty strings give
	// an empty result.
	if (Own.IsEmpty())
	{
		return Inherited;
	}
	return Inherited.IsEmpty() ? Own : Own + TEXT(" ") + Inherited;
}
} // namespace

void ConstructUFunction(UFunction** OutFunction, const FFunctionParams& Params)
{
	// A filled slot means the function already exists. Resolving the outer or super below can
	// re-enter for this same slot, so the slot is tested again before creating.
	if (*OutFunction)
	{
		return;
	}
	UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
	UFunction* Super = Params.SuperFunc ? Params.SuperFunc() : nullptr;
	// Building the outer may have built this function already.
	if (*OutFunction)
	{
		return;
	}

	// The slot is filled right after creation, so any later re-entry finds it.
	UFunction* NewFunction = NewObject<UFunction>(Outer, FName(UTF8_TO_TCHAR(Params.NameUTF8)), Params.ObjectFlags);
	*OutFunction = NewFunction;
	NewFunction->FunctionFlags = Params.FunctionFlags;
	NewFunction->ParmsSize = Params.StructureSize;
	if (Super)
	{
		NewFunction->SetSuperStruct(Super);
	}
	// The properties, the metadata and then StaticLink come before the native lookup, in that
	// order.
	ConstructFProperties(NewFunction, Params.PropertyArray, Params.NumProperties);
	AddMetaData(NewFunction, Params.MetaDataArray, Params.NumMetaData);
	NewFunction->StaticLink();

	if (UClass* OwnerClass = NewFunction->GetOwnerClass())
	{
		// The native pointer is looked up by the function's name in its owning class only, and is
		// null when that class registered none.
		NewFunction->SetNativeFunc(OwnerClass->FindNativeFunction(NewFunction->GetFName()));
	}
}

void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
{
	if (OutEnum)
	{
		return;
	}
	UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
	if (OutEnum)
	{
		return;
	}

	UEnum* NewEnum = NewObject<UEnum>(Outer, FName(UTF8_TO_TCHAR(Params.NameUTF8)), Params.ObjectFlags);
	OutEnum = NewEnum;

	TArray<TPair<FName, int64>> Enumerators;
	// Reserving first means the array does not regrow. The enumerators keep their record order and
	// values.
	Enumerators.Reserve(Params.NumEnumerators);
	for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
	{
		const FEnumeratorParam& Enumerator = Params.EnumeratorParams[Index];
		Enumerators.Add(TPair<FName, int64>(FName(UTF8_TO_TCHAR(Enumerator.NameUTF8)), Enumerator.Value));
	}
	NewEnum->SetEnums(Enumerators, (UEnum::ECppForm)Params.CppForm, Params.EnumFlags);
	NewEnum->CppType = UTF8_TO_TCHAR(Params.CppTypeUTF8);
	AddMetaData(static_cast<UField*>(NewEnum), Params.MetaDataArray, Params.NumMetaData);
}

void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
	// A class counts as finished only when CLASS_Constructed is set. A slot holding a class
	// without that flag continues with the build.
	if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
	{
		return;
	}
	for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
	{
		// Dependencies are built in array order before the class itself is fetched.
		Params.DependencySingletonFuncArray[Index]();
	}

	UClass* NewClass = Params.ClassNoRegisterFunc();
	// Stored before the functions are built: they ask for their outer through this same record.
	OutClass = NewClass;
	// A dependency or ClassNoRegisterFunc may already have finished this class. The flag is set
	// just below, before functions are built, so re-entry during that work returns here.
	if (NewClass->HasAnyClassFlags(CLASS_Constructed))
	{
		return;
	}
	NewClass->ClassFlags |= (EClassFlags)(Params.ClassFlags | CLASS_Constructed);

	// A non-empty config name in Params overrides the one set by the static constructor, and an
	// empty one leaves it alone.
	if (Params.ClassConfigNameUTF8 && *Params.ClassConfigNameUTF8)
	{
		NewClass->ClassConfigName = FName(UTF8_TO_TCHAR(Params.ClassConfigNameUTF8));
	}

	for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
	{
		// Each function is built or fetched through its create function and keyed in FuncMap by
		// the record's name, not the function's own name.
		UFunction* Function = Params.FunctionLinkArray[Index].CreateFuncPtr();
		NewClass->AddFunctionToFunctionMap(Function,
										   FName(UTF8_TO_TCHAR(Params.FunctionLinkArray[Index].FuncNameUTF8)));
		// Walks to the end of Children for every function, so functions keep record order. The
		// cost grows with the square of the function count.
		UField** Tail = &NewClass->Children;
		while (*Tail)
		{
			Tail = &(*Tail)->Next;
		}
		// Next is cleared so the appended function ends the list.
		Function->Next = nullptr;
		*Tail = Function;
	}

	ConstructFProperties(NewClass, Params.PropertyArray, Params.NumProperties);
	AddMetaData(static_cast<UField*>(NewClass), Params.MetaDataArray, Params.NumMetaData);

	// What the base passes on: inherited flags, its config name, and its category lists after the class's own.
	if (UClass* SuperClass = NewClass->GetSuperClass())
	{
		NewClass->ClassFlags |= (SuperClass->ClassFlags & CLASS_Inherit);
		if (NewClass->ClassConfigName.IsNone())
		{
			NewClass->ClassConfigName = SuperClass->ClassConfigName;
		}
		for (const TCHAR* Key : {TEXT("HideCategories"), TEXT("ShowCategories")})
		{
			// Example: the class's HideCategories "Physics" and the base's "Rendering" merge to
			// "Physics Rendering". When both are empty, nothing is written.
			const FString Merged = JoinCategories(NewClass->GetMetaData(Key), SuperClass->GetMetaData(Key));
			if (!Merged.IsEmpty())
			{
				NewClass->SetMetaData(Key, *Merged);
			}
		}
	}

	// Linked last, once properties, flags and inherited values are all in place.
	NewClass->StaticLink();
}

void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
{
	if (OutPackage)
	{
		return;
	}
	// The slot is filled before the singletons run, so any of them that asks for this package gets
	// this one.
	UPackage* Package = CreatePackage(UTF8_TO_TCHAR(Params.NameUTF8));
	OutPackage = Package;
	Package->SetPackageFlagsTo((EPackageFlags)Params.PackageFlags);
	Package->SetReloadHashes(Params.BodyCRC, Params.DeclarationsCRC);
	for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
	{
		Params.SingletonFuncArray[Index]();
	}
}

void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
{
	if (OutStruct)
	{
		return;
	}
	// Same double check as for functions: resolving the outer or super may already build this
	// struct.
	UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
	UScriptStruct* Super = Params.SuperFunc ? Params.SuperFunc() : nullptr;
	if (OutStruct)
	{
		return;
	}

	UScriptStruct* NewStruct =
		NewObject<UScriptStruct>(Outer, FName(UTF8_TO_TCHAR(Params.NameUTF8)), Params.ObjectFlags);
	OutStruct = NewStruct;
	if (Super)
	{
		NewStruct->SetSuperStruct(Super);
	}
	// STRUCT_Native is always added to the recorded flags.
	NewStruct->StructFlags = (EStructFlags)(Params.StructFlags | STRUCT_Native);
	// A record without StructOpsFunc leaves the struct with null struct ops.
	NewStruct->SetCppStructOps(Params.StructOpsFunc ? (UScriptStruct::ICppStructOps*)Params.StructOpsFunc() : nullptr);
	NewStruct->PropertiesSize = (int32)Params.SizeOf;
	NewStruct->MinAlignment = (int32)Params.AlignOf;
	ConstructFProperties(NewStruct, Params.PropertyArray, Params.NumProperties);
	AddMetaData(static_cast<UField*>(NewStruct), Params.MetaDataArray, Params.NumMetaData);
	NewStruct->StaticLink();
}
} // namespace UECodeGen_Private

UEnum* GetStaticEnum(UEnum* (*InRegister)(), UObject* EnumOuter, const TCHAR* EnumName)
{
	return InRegister();
}
