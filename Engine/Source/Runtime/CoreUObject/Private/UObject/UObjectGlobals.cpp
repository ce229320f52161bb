/*
 * Creates objects. StaticAllocateObject picks or checks the name, allocates zeroed memory, takes a
 * slot marked PendingConstruction, hashes the object and fills the thread's construction record.
 * The class constructor then runs inside an FObjectInitializer, and the UObjectBase constructor
 * consumes the record. StaticConstructObject_Internal ties these steps together: it chooses the
 * archetype, runs the constructor, may copy properties from the archetype, and calls
 * PostInitProperties. Initializers nest per thread through PreviousInitializer, so creating
 * default subobjects inside a constructor works. Unique names come from per-outer counters kept
 * until ForgetUniqueNames is called.
 */
#include "UObject/UObjectGlobals.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);

namespace UE::CoreUObject::Private
{
FObjectUnderConstruction& GetObjectUnderConstruction()
{
	// Each thread has its own record, so allocation and construction must happen on the same
	// thread.
	static thread_local FObjectUnderConstruction Record;
	return Record;
}

namespace
{
// The next suffix to try, per outer and base name. Never destroyed, like the object array.
TMap<const UObject*, TMap<FName, int32>>& GetUniqueNameCounters()
{
	// Keyed by outer pointer, so counters for an outer last until ForgetUniqueNames removes them.
	static TMap<const UObject*, TMap<FName, int32>>* Counters = new TMap<const UObject*, TMap<FName, int32>>();
	return *Counters;
}

// The innermost FObjectInitializer of this thread.
FObjectInitializer*& GetCurrentInitializer()
{
	static thread_local FObjectInitializer* Current = nullptr;
	return Current;
}

// Copies, from the archetype, every property of the class (and its bases) that the archetype has,
// except instanced references: an object's subobjects stay its own.
void InitPropertiesFromArchetype(UObject* Object, const UObject* Archetype, const UClass* Class)
{
	// The iterator covers inherited properties as well.
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		FProperty* Property = *It;
		if (Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference))
		{
			continue;
		}
		const UStruct* Owner = Property->GetOwnerStruct();
		// A property is copied only when its owning struct is a base of the archetype's class, so
		// the archetype really has that field.
		if (Owner && Archetype->GetClass()->IsChildOf(Owner))
		{
			Property->CopyCompleteValue_InContainer(Object, Archetype);
		}
	}
}
} // namespace

void ForgetUniqueNames(const UObject* Outer)
{
	GetUniqueNameCounters().Remove(Outer);
}

void ReportObjectDelete(void* InMem)
{
	checkf(false, TEXT("An object at %p was released with delete; objects are destroyed by CollectGarbage"), InMem);
	PLATFORM_BREAK();
}
} // namespace UE::CoreUObject::Private

using namespace UE::CoreUObject::Private;

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	// Created on first use and flagged transient.
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		TransientPackage->SetFlags(RF_Transient);
	}
	return TransientPackage;
}

UObject* GetTransientOuterObject()
{
	return GetTransientPackage();
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	checkf(PackageName && *PackageName, TEXT("CreatePackage needs a package name"));
	// The class first: while CoreUObject's classes are being created, asking for it may create the package.
	UClass* PackageClass = UPackage::StaticClass();
	const FName Name(PackageName);
	// An existing package with that name is returned instead of creating a second one.
	if (UObject* Existing = StaticFindObjectFastInternal(PackageClass, nullptr, Name))
	{
		return static_cast<UPackage*>(Existing);
	}
	FStaticConstructObjectParameters Params(PackageClass);
	Params.Outer = nullptr;
	Params.Name = Name;
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	checkf(Class || !BaseName.IsNone(), TEXT("MakeUniqueObjectName needs a class or a base name"));
	const FName Named = BaseName.IsNone() ? Class->GetFName() : BaseName;
	// The number goes beside the base's entry, so naming objects adds nothing to the name table; a base that
	// has a number of its own keeps it in its spelling ("Foo_3" gives "Foo_3_0").
	const FName Base =
		Named.GetNumber() == NAME_NO_NUMBER_INTERNAL ? Named : FName(*Named.ToString(), NAME_NO_NUMBER_INTERNAL);
	// The counter persists, so the next call resumes after the last name returned. Example: with
	// the counter at 0 and "Actor_0" taken, "Actor_0" is skipped, "Actor_1" is returned, and the
	// counter is left at 2.
	int32& Counter = GetUniqueNameCounters().FindOrAdd(Outer).FindOrAdd(Base);
	for (;;)
	{
		const FName Candidate(Base, NAME_EXTERNAL_TO_INTERNAL(Counter++));
		if (!StaticFindObjectFastInternal(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* StaticAllocateObject(const UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
{
	checkf(InClass, TEXT("StaticAllocateObject needs a class (object %s)"), *InName.ToString());
	// No name means a generated unique one; a given name must not already belong to a live object
	// in the same outer.
	const FName Name = InName.IsNone() ? MakeUniqueObjectName(InOuter, InClass) : InName;
	if (UObject* Existing = StaticFindObjectFastInternal(nullptr, InOuter, Name))
	{
		checkf(false, TEXT("Cannot create %s %s: the live object %s already has that name in that outer"),
			   *InClass->GetName(), *Name.ToString(), *Existing->GetFullName());
	}

	FObjectUnderConstruction& Record = GetObjectUnderConstruction();
	// A record that is still filled means the previous allocation was never constructed.
	checkf(Record.Address == nullptr, TEXT("Allocating %s while the object allocated before it was never constructed"),
		   *Name.ToString());

	const int32 Size = InClass->GetPropertiesSize();
	checkf(Size >= (int32)sizeof(UObject), TEXT("Class %s has no size (was it linked?)"), *InClass->GetName());
	// The alignment is at least UObject's, even if the class reports less.
	const uint32 Alignment = (uint32)FMath::Max<int32>(InClass->GetMinAlignment(), (int32)alignof(UObject));
	void* Memory = FMemory::MallocZeroed(Size, Alignment);

	const int32 Index = GUObjectArray.AllocateUObjectIndex((UObjectBase*)Memory);
	// PendingConstruction stays set until the UObjectBase constructor runs, so TakeMarkedObjects
	// holds off on the object in the meantime.
	GUObjectArray.IndexToObject(Index)->Flags |= EInternalObjectFlags::PendingConstruction;
	HashObject(Index, InOuter, Name);

	// The record is filled last; the object's constructor reads it and then empties it.
	Record.Address = Memory;
	Record.Class = const_cast<UClass*>(InClass);
	Record.Outer = InOuter;
	Record.Name = Name;
	Record.Flags = InFlags;
	Record.Index = Index;
	return (UObject*)Memory;
}

void* StaticAllocateObjectForClass(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
{
	return StaticAllocateObject(InClass, InOuter, InName, InFlags);
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	const UClass* Class = Params.Class;
	checkf(Class, TEXT("NewObject called without a class (object %s)"), *Params.Name.ToString());
	checkf(Class->ClassConstructor, TEXT("Class %s has no constructor"), *Class->GetName());
	// Class default objects may be made from abstract classes; other objects may not.
	const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	checkf(bIsDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract),
		   TEXT("Cannot create object %s: class %s is abstract"), *Params.Name.ToString(), *Class->GetName());
	checkf(Params.Outer || Class == UPackage::StaticClass() || Class->IsChildOf(UPackage::StaticClass()),
		   TEXT("Object %s of class %s needs an outer (only packages have none)"), *Params.Name.ToString(),
		   *Class->GetName());
	if (!bIsDefaultObject && Class->ClassWithin && Class->ClassWithin != UObject::StaticClass())
	{
		checkf(Params.Outer && Params.Outer->IsA(Class->ClassWithin),
			   TEXT("Object %s of class %s must be created within a %s, not in %s"), *Params.Name.ToString(),
			   *Class->GetName(), *Class->ClassWithin->GetName(),
			   Params.Outer ? *Params.Outer->GetFullName() : TEXT("no outer"));
	}

	// What the new object's property values start from, besides its constructor.
	UObject* Archetype = Params.Template;
	// Archetype selection: an explicit template wins. A class default object starts from its super
	// class's default, a non-native class from its own default, and a native class from
	// GetDefaultObject(false).
	if (!Archetype)
	{
		if (bIsDefaultObject)
		{
			UClass* SuperClass = Class->GetSuperClass();
			Archetype = SuperClass ? SuperClass->GetDefaultObject() : nullptr;
		}
		else if (!Class->HasAnyClassFlags(CLASS_Native))
		{
			Archetype = Class->GetDefaultObject();
		}
		else
		{
			Archetype = Class->GetDefaultObject(false);
		}
	}

	UObject* Result = StaticAllocateObject(Class, Params.Outer, Params.Name, Params.SetFlags);
	{
		// The initializer is scoped so that it is current only while the class constructor runs,
		// and is gone before the copy and PostInitProperties.
		FObjectInitializer Initializer(Result, Archetype, Params.bCopyTransientsFromClassDefaults);
		(*Class->ClassConstructor)(Initializer);
	}
	// Native classes without an explicit template are expected to set their values in the
	// constructor, so no archetype copy is made for them. Copying an object onto itself is
	// skipped.
	if (Archetype && Archetype != Result && (Params.Template || !Class->HasAnyClassFlags(CLASS_Native)))
	{
		InitPropertiesFromArchetype(Result, Archetype, Class);
	}
	Result->PostInitProperties();
	return Result;
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype,
									   bool bInCopyTransientsFromClassDefaults)
	: Obj(InObj), ObjectArchetype(InObjectArchetype),
	  bCopyTransientsFromClassDefaults(bInCopyTransientsFromClassDefaults), PreviousInitializer(GetCurrentInitializer())
{
	// Pushes onto the thread's initializer stack; the destructor pops it.
	GetCurrentInitializer() = this;
}

FObjectInitializer::~FObjectInitializer()
{
	checkf(GetCurrentInitializer() == this, TEXT("Object initializers must end in the order they began"));
	GetCurrentInitializer() = PreviousInitializer;
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj->GetClass();
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType,
													UClass* ClassToCreateByDefault, bool bIsRequired,
													bool bIsTransient) const
{
	checkf(Outer, TEXT("Default subobject %s needs an outer"), *SubobjectName.ToString());
	checkf(!SubobjectName.IsNone(), TEXT("A default subobject of %s needs a name"), *Outer->GetFullName());
	checkf(ClassToCreateByDefault && ClassToCreateByDefault->IsChildOf(ReturnType),
		   TEXT("Default subobject %s of %s: class %s is not a %s"), *SubobjectName.ToString(), *Outer->GetFullName(),
		   ClassToCreateByDefault ? *ClassToCreateByDefault->GetName() : TEXT("None"), *ReturnType->GetName());

	// The subobject inherits only Public, Archetype, Transactional and Transient from its outer.
	// For example, a class default object outer with RF_Public gives RF_Public |
	// RF_DefaultSubObject | RF_ArchetypeObject.
	EObjectFlags SubobjectFlags =
		Outer->GetMaskedFlags(RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient) | RF_DefaultSubObject;
	if (Outer->HasAnyFlags(RF_ClassDefaultObject))
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}

	FStaticConstructObjectParameters Params(ClassToCreateByDefault);
	Params.Outer = Outer;
	Params.Name = SubobjectName;
	Params.SetFlags = SubobjectFlags;
	return StaticConstructObject_Internal(Params);
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Current = GetCurrentInitializer();
	checkf(Current, TEXT("FObjectInitializer::Get() can only be used inside an object's constructor"));
	return *Current;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return GetCurrentInitializer();
}

bool IsValid(const UObject* Test)
{
	if (!Test)
	{
		return false;
	}
	const FUObjectItem* Item = GetObjectItem(Test);
	// False for null, for objects without a slot, and for objects marked as garbage.
	return Item && !Item->IsGarbage();
}
