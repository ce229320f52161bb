/*
 * Builds and wires UClass objects for native classes and answers lookups on them.
 * GetPrivateStaticClassBody allocates a class object once per slot and constructs it. It then sets
 * its super, within class, class and package, and finally runs RegisterNativeFunc, which reaches
 * AddNativeFunction through FNativeFunctionRegistrar. Native function pointers sit in a linear
 * table keyed by FName, while reflected UFunctions sit in FuncMap and are searched along the super
 * chain. Bind and CreateDefaultObject both settle the super class first: Bind before copying
 * inherited state from it, and CreateDefaultObject before making this class's default object.
 */
#include "UObject/Class.h"

#include "ObjectInternals.h"
#include "UObject/CoreNative.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

using namespace UE::CoreUObject::Private;

DEFINE_VTABLE_PTR_HELPER_CTOR(UClass);

// A null or empty config string leaves ClassConfigName as None, which Bind and ConstructUClass
// later read as "take the super's". The size and alignment set in the body may later be raised by
// Bind.
UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
			   EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, ClassConstructorType InClassConstructor,
			   ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
			   FUObjectCppClassStaticFunctions&& InCppClassStaticFunctions)
	: ClassConstructor(InClassConstructor), ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller),
	  CppClassStaticFunctions(MoveTemp(InCppClassStaticFunctions)), ClassFlags(InClassFlags),
	  ClassCastFlags(InClassCastFlags), ClassConfigName(InConfigName && *InConfigName ? FName(InConfigName) : FName())
{
	PropertiesSize = (int32)InSize;
	MinAlignment = (int32)InAlignment;
}

const TCHAR* UClass::GetPrefixCPP() const
{
	// Walks from this class up the super chain. A class is "A" if it or any ancestor is named
	// Actor, and "U" otherwise. The check compares FNames, so it ignores case.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class->GetFName() == FName(TEXT("Actor")))
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

// Registering a name that already exists replaces its pointer, so each name appears at most once.
// Finding an entry is a linear scan.
void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(UTF8_TO_TCHAR(InName));
	for (FNativeFunctionLookup& Existing : NativeFunctionLookupTable)
	{
		if (Existing.Name == Name)
		{
			Existing.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup(Name, InPointer));
}

void UClass::AddNativeFunction(const WIDECHAR* InName, FNativeFuncPtr InPointer)
{
	FString Name;
	// Each wide character is cast to TCHAR on its own. The result is then converted to UTF-8 for
	// the ANSI overload, which converts it back to TCHAR.
	for (const WIDECHAR* Char = InName; *Char; ++Char)
	{
		Name.AppendChar((TCHAR)*Char);
	}
	AddNativeFunction(TCHAR_TO_UTF8(*Name), InPointer);
}

// Looks only in this class's own table, not in super classes, and returns null when the name was
// never registered.
FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		if (Lookup.Name == InName)
		{
			return Lookup.Pointer;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	// The key is FuncName as given. Adding a key already in the map replaces the function stored
	// for it.
	FuncMap.Add(FuncName, Function);
}

void UClass::RemoveFunctionFromFunctionMap(UFunction* Function)
{
	FuncMap.Remove(Function->GetFName());
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	// This class is searched first and then each super in turn, so a subclass's function hides a
	// base function of the same name. ExcludeSuper stops the search after this class.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		// The const_cast lets a const accessor create the object lazily. With bCreateIfNeeded
		// false, the result can be null.
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	checkf(ClassConstructor, TEXT("Class %s has no constructor to make its default object with"), *GetName());
	if (UClass* SuperClass = GetSuperClass())
	{
		// The super's default object is made first, so the base defaults exist before this class's
		// object is constructed.
		SuperClass->GetDefaultObject();
	}
	// The base's default object may have been made through this class (a base that creates one of its subclasses).
	if (!ClassDefaultObject)
	{
		FStaticConstructObjectParameters Params(this);
		Params.Outer = GetOutermost();
		// For example, a class named Pawn gets a default object named Default__Pawn, placed in the
		// class's outermost package.
		Params.Name = FName(*(FString(TEXT("Default__")) + GetName()));
		Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
		ClassDefaultObject = StaticConstructObject_Internal(Params);
	}
	return ClassDefaultObject;
}

void UClass::Bind()
{
	UClass* SuperClass = GetSuperClass();
	// A class with no super has nothing to inherit, and Bind leaves it unchanged.
	if (!SuperClass)
	{
		return;
	}
	// The super is linked first, so its own inherited values are settled before they are copied
	// down.
	SuperClass->StaticLink();
	if (!ClassConstructor)
	{
		ClassConstructor = SuperClass->ClassConstructor;
	}
	if (!ClassVTableHelperCtorCaller)
	{
		ClassVTableHelperCtorCaller = SuperClass->ClassVTableHelperCtorCaller;
	}
	// The whole set of static functions is copied when AddReferencedObjects is unset, not just
	// that one member.
	if (!CppClassStaticFunctions.AddReferencedObjects)
	{
		CppClassStaticFunctions = SuperClass->CppClassStaticFunctions;
	}
	if (!ClassWithin)
	{
		ClassWithin = SuperClass->ClassWithin;
	}
	if (ClassConfigName.IsNone())
	{
		ClassConfigName = SuperClass->ClassConfigName;
	}
	// Cast flags are combined in full, but only the CLASS_Inherit bits of the class flags pass
	// down.
	ClassCastFlags |= SuperClass->ClassCastFlags;
	ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
	// The size only grows: for example, 40 with a super of 48 becomes 48. The alignment takes the
	// larger of the two.
	if (PropertiesSize < SuperClass->PropertiesSize)
	{
		PropertiesSize = SuperClass->PropertiesSize;
	}
	MinAlignment = FMath::Max(MinAlignment, SuperClass->MinAlignment);
}

void UClass::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	Class->AddNativeFunction(InName, InPointer);
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	// Pairs are registered in array order, so a later pair with a repeated name overwrites the
	// earlier pointer.
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
							   void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment,
							   EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
							   UClass::ClassConstructorType InClassConstructor,
							   UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
							   FUObjectCppClassStaticFunctions&& InCppClassStaticFunctions,
							   UClass::StaticClassFunctionType InSuperClassFn,
							   UClass::StaticClassFunctionType InWithinClassFn)
{
	// Once the slot is filled, every later call returns here, so each slot gets a single class
	// object.
	if (ReturnClass)
	{
		return;
	}

	// The class object is allocated before its own class (UClass) or its package may exist: both are given
	// to it below, after it is stored, since asking for them can come back here for this very class.
	const EObjectFlags ClassObjectFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet;
	// The memory is zeroed and given an object-array index before the constructor runs. The
	// PendingConstruction and RootSet flags mark it meanwhile.
	void* Memory = FMemory::MallocZeroed(sizeof(UClass), alignof(UClass));
	const int32 Index = GUObjectArray.AllocateUObjectIndex((UObjectBase*)Memory);
	GUObjectArray.IndexToObject(Index)->Flags |=
		EInternalObjectFlags::PendingConstruction | EInternalObjectFlags::RootSet;
	FObjectUnderConstruction& Record = GetObjectUnderConstruction();
	// Only one object may be awaiting its constructor at a time. Class and outer stay null in the
	// record because they are not known yet.
	checkf(Record.Address == nullptr, TEXT("Class %s is created while another object awaits its constructor"), Name);
	Record.Address = Memory;
	Record.Class = nullptr;
	Record.Outer = nullptr;
	Record.Name = FName(Name);
	Record.Flags = ClassObjectFlags;
	Record.Index = Index;
	UClass* NewClass = ::new (Memory)
		UClass(EC_StaticConstructor, FName(Name), InSize, InAlignment, InClassFlags | CLASS_Native, InClassCastFlags,
			   InConfigName, InClassConstructor, InClassVTableHelperCtorCaller, MoveTemp(InCppClassStaticFunctions));
	ReturnClass = NewClass;

	UClass* SuperClass = InSuperClassFn();
	// A root class, whose super function returns the class itself, gets no super struct. Any other
	// class takes its super's cast flags at once.
	if (SuperClass != NewClass)
	{
		NewClass->SetSuperStruct(SuperClass);
		NewClass->ClassCastFlags |= SuperClass->ClassCastFlags;
	}
	UClass* WithinClass = InWithinClassFn();
	NewClass->ClassWithin = WithinClass;

	// The class object gets its own class and its package only now, and is then hashed under its
	// package and name so name lookups can find it.
	FObjectIdentityAccess::SetClass(NewClass, UClass::StaticClass());
	UPackage* Package = CreatePackage(PackageName);
	FObjectIdentityAccess::SetOuter(NewClass, Package);
	HashObject(Index, Package, NewClass->GetFName());

	// Runs last, once the class is fully wired, so AddNativeFunction fills a finished class.
	RegisterNativeFunc();
}
