// Object creation, lookup and loading, and the records through which generated code registers
// packages, classes, functions and enums.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UStruct;
class UScriptStruct;
class UFunction;
class UEnum;
class UPackage;
class FField;
struct FVTableHelper;

// ==============================================================================================
// Records written by the header tool. Every generated unit fills these as constant data; the
// functions below build the reflected objects from them the first time they are asked for.
// ==============================================================================================

namespace UECodeGen_Private
{
	// Kind of a property record, in the low six bits; the two high bits qualify it.
	enum class EPropertyGenFlags : uint8
	{
		None = 0x00,
		Byte = 0x01,
		Int8 = 0x02,
		Int16 = 0x03,
		Int = 0x04,
		Int64 = 0x05,
		UInt16 = 0x06,
		UInt32 = 0x07,
		UInt64 = 0x08,
		Float = 0x09,
		Double = 0x0A,
		Bool = 0x0B,
		Class = 0x0C,
		Object = 0x0D,
		Name = 0x0E,
		Str = 0x0F,
		Struct = 0x10,
		Text = 0x11,
		Enum = 0x12,

		// An object or class reference held as TObjectPtr.
		ObjectPtr = 0x40,
		// A bool stored as a native one-byte bool (never a bit field).
		NativeBool = 0x80,

		TypeMask = 0x3F,
	};
	ENUM_CLASS_FLAGS(EPropertyGenFlags);

	struct FMetaDataPairParam
	{
		const char* NameUTF8;
		const char* ValueUTF8;
	};

	struct FEnumeratorParam
	{
		const char* NameUTF8;
		int64 Value;
	};

	// Every property record starts with these fields; the PropertyArray of a class or function
	// points at the records through this base and the constructing code casts by Flags.
	struct FPropertyParamsBase
	{
		const char* NameUTF8;
		const char* RepNotifyFuncUTF8;
		EPropertyFlags PropertyFlags;
		EPropertyGenFlags Flags;
		EObjectFlags ObjectFlags;
		uint16 ArrayDim;
	};

	struct FPropertyParamsBaseWithOffset : FPropertyParamsBase
	{
		uint16 Offset;
	};

	// Int8/Int16/Int/Int64/UInt16/UInt32/UInt64/Float/Double/Name/Str/Text.
	struct FGenericPropertyParams : FPropertyParamsBaseWithOffset
	{
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	// Byte: a uint8, or the underlying value of an enum (EnumFunc null for a plain byte).
	struct FBytePropertyParams : FPropertyParamsBaseWithOffset
	{
		UEnum* (*EnumFunc)();
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	// Bool: no offset; the storage is found by calling SetBitFunc on a zeroed block of SizeOfOuter bytes.
	struct FBoolPropertyParams : FPropertyParamsBase
	{
		uint32 ElementSize;
		SIZE_T SizeOfOuter;
		void (*SetBitFunc)(void* Obj);
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FObjectPropertyParams : FPropertyParamsBaseWithOffset
	{
		UClass* (*ClassFunc)();
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FClassPropertyParams : FPropertyParamsBaseWithOffset
	{
		UClass* (*ClassFunc)();
		UClass* (*MetaClassFunc)();
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FStructPropertyParams : FPropertyParamsBaseWithOffset
	{
		UScriptStruct* (*ScriptStructFunc)();
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	// Enum: an enum class with an explicit underlying type. The record just before it in the same
	// PropertyArray is its underlying numeric property (named "UnderlyingType"), which the enum
	// property owns; it is not a property of the class or function itself.
	struct FEnumPropertyParams : FPropertyParamsBaseWithOffset
	{
		UEnum* (*EnumFunc)();
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FFunctionParams
	{
		UObject* (*OuterFunc)();
		UFunction* (*SuperFunc)();
		const char* NameUTF8;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		uint16 StructureSize;
		EObjectFlags ObjectFlags;
		EFunctionFlags FunctionFlags;
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FEnumParams
	{
		UObject* (*OuterFunc)();
		const char* NameUTF8;
		const char* CppTypeUTF8;
		const FEnumeratorParam* EnumeratorParams;
		int32 NumEnumerators;
		EObjectFlags ObjectFlags;
		EEnumFlags EnumFlags;
		uint8 CppForm; // UEnum::ECppForm
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FClassFunctionLinkInfo
	{
		UFunction* (*CreateFuncPtr)();
		const char* FuncNameUTF8;
	};

	struct FImplementedInterfaceParams
	{
		UClass* (*ClassFunc)();
		int32 Offset;
		bool bImplementedByK2;
	};

	struct FCppClassTypeInfoStatic
	{
		bool bIsAbstract;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		const char* ClassConfigNameUTF8;
		const FCppClassTypeInfoStatic* CppClassInfo;
		UObject* (*const* DependencySingletonFuncArray)();
		const FClassFunctionLinkInfo* FunctionLinkArray;
		const FPropertyParamsBase* const* PropertyArray;
		const FImplementedInterfaceParams* ImplementedInterfaceArray;
		int32 NumDependencySingletons;
		int32 NumFunctions;
		int32 NumProperties;
		int32 NumImplementedInterfaces;
		uint32 ClassFlags; // EClassFlags
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FPackageParams
	{
		const char* NameUTF8;
		UObject* (*const* SingletonFuncArray)();
		int32 NumSingletons;
		uint32 PackageFlags; // EPackageFlags
		uint32 BodyCRC;
		uint32 DeclarationsCRC;
	};

	// Each builds its object once; with the pointer already set it returns at once.
	COREUOBJECT_API void ConstructUFunction(UFunction** OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
} // namespace UECodeGen_Private

#define METADATA_PARAMS(Num, Array) Array, Num

// Offset of a member inside a class, as the property records store it.
#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

// ==============================================================================================
// Compiled-in registration: what a library records while it loads. The object system processes the
// records later (ProcessNewlyLoadedUObjects), creating packages, classes and enums in that order.
// ==============================================================================================

struct FClassReloadVersionInfo
{
	SIZE_T Size = 0;
	uint32 Hash = 0;
};

struct FEnumReloadVersionInfo
{
	uint32 Hash = 0;
};

struct FStructReloadVersionInfo
{
	SIZE_T Size = 0;
	uint32 Hash = 0;
};

struct FPackageReloadVersionInfo
{
	uint32 BodyHash = 0;
	uint32 DeclarationsHash = 0;
};

// The registration record of one type: the bare (inner) and the fully constructed (outer) object,
// both null until created and kept from then on, and the version of the declaration.
template<typename T, typename V>
struct TRegistrationInfo
{
	using TType = T;
	using TVersion = V;

	TType* InnerSingleton = nullptr;
	TType* OuterSingleton = nullptr;
	TVersion ReloadVersionInfo;
};

using FClassRegistrationInfo = TRegistrationInfo<UClass, FClassReloadVersionInfo>;
using FEnumRegistrationInfo = TRegistrationInfo<UEnum, FEnumReloadVersionInfo>;
using FStructRegistrationInfo = TRegistrationInfo<UScriptStruct, FStructReloadVersionInfo>;
using FPackageRegistrationInfo = TRegistrationInfo<UPackage, FPackageReloadVersionInfo>;

struct FClassRegisterCompiledInInfo
{
	UClass* (*OuterRegister)();
	UClass* (*InnerRegister)();
	const TCHAR* Name;
	FClassRegistrationInfo* Info;
	FClassReloadVersionInfo VersionInfo;
};

struct FStructRegisterCompiledInInfo
{
	UScriptStruct* (*OuterRegister)();
	const TCHAR* Name;
	FStructRegistrationInfo* Info;
	FStructReloadVersionInfo VersionInfo;
};

struct FEnumRegisterCompiledInInfo
{
	UEnum* (*OuterRegister)();
	const TCHAR* Name;
	FEnumRegistrationInfo* Info;
	FEnumReloadVersionInfo VersionInfo;
};

// Records the types of one generated unit.
COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo,
	size_t NumClassInfo, const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo,
	const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo);

// Records a script package.
COREUOBJECT_API void RegisterCompiledInInfo(UPackage* (*InOuterRegister)(), const TCHAR* InPackageName,
	FPackageRegistrationInfo& InInfo, const FPackageReloadVersionInfo& InVersionInfo);

// Builds, once, the enum that InRegister constructs, in the given outer under the given name.
COREUOBJECT_API UEnum* GetStaticEnum(UEnum* (*InRegister)(), UObject* EnumOuter, const TCHAR* EnumName);

// Typed accessors that generated code specialises for every reflected class and enum.
template<class TClass>
UClass* StaticClass();

template<typename TEnum>
UEnum* StaticEnum();

// Runs the default constructor of T on the object an initializer is constructing.
template<class T>
void InternalConstructor(const FObjectInitializer& X)
{
	T::__DefaultConstructor(X);
}

// Allocates a bare object of T and runs its vtable-helper constructor.
template<class T>
UObject* InternalVTableHelperCtorCaller(FVTableHelper& Helper)
{
	return T::__VTableCtorCaller(Helper);
}

// ==============================================================================================
// Object creation, lookup, loading and lifetime.
// ==============================================================================================

class FArchive;
class UPackageMap;
class FLinkerInstancingContext;
struct FTopLevelAssetPath;

// Load flags of StaticLoadObject.
enum ELoadFlags : uint32
{
	LOAD_None = 0x00000000,
	// Reports nothing when the object cannot be found or loaded.
	LOAD_NoWarn = 0x00000002,
	LOAD_Quiet = 0x00002000,
};

// The receiver of an object's references. Nothing is collected by reachability here, so it is empty.
class FReferenceCollector
{
};

// What a class may append to its garbage-collection schema; empty for the same reason.
struct FAppendToClassSchemaContext
{
};

// Tag type of the constructor that only sets up an object's virtual table.
struct FVTableHelper
{
};

// The package every object without a better outer lives in ("/Engine/Transient").
COREUOBJECT_API UPackage* GetTransientPackage();

// Finds the top-level package of that name, or creates it (with no package flags).
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);

// With a null outer, Name is a full path ("/Script/Korvane.STGGameMode", "/Game/Maps/Arena.Arena:PersistentLevel");
// inside an outer it is a name, or a dotted path below that outer. Objects marked as garbage are never found.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);

// The live object of that outer and name, if it is of the class (a null class matches any).
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false,
											  EObjectFlags ExclusiveFlags = RF_NoFlags);

// The first live object, in creation order, of that name and class under any outer; a full path is looked up as one.
COREUOBJECT_API UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name);

// Finds the object at a path, asking the registered package loaders to load its package when it is not there yet.
// A path without an object name ("/Game/Maps/Arena") names the asset of the same name ("/Game/Maps/Arena.Arena").
// A failed load (nothing found, or an object of another class) returns null and logs a warning naming the path
// unless LOAD_NoWarn is given.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name,
										  const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
										  UPackageMap* Sandbox = nullptr, bool bAllowObjectReconciliation = true,
										  const FLinkerInstancingContext* InstancingContext = nullptr);

// Loads a class that is BaseClass or derives from it.
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name,
										const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
										UPackageMap* Sandbox = nullptr);

// "<BaseName>_<N>" with the lowest N from 0 up that names no live object in that outer (BaseName defaults
// to the class name).
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// Allocates the zeroed memory of a new object and gives it its identity (class, outer, name, flags, index),
// which the object's base constructor takes over. A None name gets a unique one; a name already used by a
// live object of the same outer fails a check naming it.
COREUOBJECT_API UObject* StaticAllocateObject(const UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags);

struct FStaticConstructObjectParameters
{
	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	// The object whose property values the new one starts from, instead of its class default object.
	UObject* Template = nullptr;
	bool bCopyTransientsFromClassDefaults = false;

	explicit FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}
};

// Allocates, runs the class constructor under a new FObjectInitializer, then initialises the properties
// of a class that is not native from its archetype, and calls PostInitProperties.
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

// The context of one object's construction. The innermost one is the object being constructed now.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults = false);
	~FObjectInitializer();

	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	// The object the new one takes its property values from (null for a native class without a template).
	UObject* GetArchetype() const { return ObjectArchetype; }

	// Creates a default subobject of the object under construction (or of one of its subobjects).
	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(
			CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ true, bTransient));
	}

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType,
									UClass* ClassToCreateByDefault, bool bIsRequired = true,
									bool bIsTransient = false) const;

	// The innermost initializer; fails a check when no object is being constructed.
	static FObjectInitializer& Get();
	// The innermost initializer, or null.
	static FObjectInitializer* GetCurrent();

private:
	UObject* Obj;
	UObject* ObjectArchetype;
	bool bCopyTransientsFromClassDefaults;
	FObjectInitializer* PreviousInitializer;
};

// Creates an object of Class (T or a class derived from it) in Outer.
template<class T>
T* NewObject(UObject* Outer = GetTransientOuterObject(), const UClass* Class = T::StaticClass(), FName Name = NAME_None,
			 EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr,
			 bool bCopyTransientsFromClassDefaults = false)
{
	if (Class == nullptr)
	{
		Class = T::StaticClass();
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr,
			 bool bCopyTransientsFromClassDefaults = false)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template, bCopyTransientsFromClassDefaults);
}

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindFirstObject(const TCHAR* Name)
{
	return static_cast<T*>(StaticFindFirstObject(T::StaticClass(), Name));
}

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
			  UPackageMap* Sandbox = nullptr)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox));
}

template<class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
				  UPackageMap* Sandbox = nullptr)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}

// The class default object of T.
template<class T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

template<class T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

// True for a live object: not null and not marked as garbage.
COREUOBJECT_API bool IsValid(const UObject* Test);

// Destroys every object marked as garbage and every object inside one (inner objects first): BeginDestroy,
// FinishDestroy, the destructor, and the memory. Objects with any of KeepFlags (and their outers) are kept.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);

// Builds what the libraries loaded so far have recorded since the last call: packages, classes (all bare
// classes first, then the full ones), structs, enums, then the new classes' default objects. The module
// manager calls it after loading a library; programs and tests that link engine libraries call it at start.
COREUOBJECT_API void ProcessNewlyLoadedUObjects(FName Package = NAME_None, bool bCanProcessNewlyLoadedObjects = true);

namespace UE::CoreUObject
{
// The loaders StaticLoadObject asks, in registration order, to bring a package's objects into memory.
// A loader returns true when it knows the package (and has created its objects).
struct FPackageLoaders
{
	using FLoader = TFunction<bool(const FString& PackageName)>;

	// Returns a handle for Unregister.
	static COREUOBJECT_API int32 Register(FLoader Loader);
	static COREUOBJECT_API void Unregister(int32 Handle);
	// Asks the loaders in order until one knows the package; false when none does.
	static COREUOBJECT_API bool LoadPackage(const FString& PackageName);
};
} // namespace UE::CoreUObject

// ==============================================================================================
// Native script structs: how a module describes a C++ struct to reflection (CoreUObject does so for
// FVector, FVector2D, FRotator, FLinearColor and FColor; the Engine for FHitResult).
// ==============================================================================================

namespace UECodeGen_Private
{
struct FStructParams
{
	UObject* (*OuterFunc)();
	UScriptStruct* (*SuperFunc)();
	// Returns a new UScriptStruct::ICppStructOps for the C++ type (for instance new UScriptStruct::TCppStructOps<T>).
	void* (*StructOpsFunc)();
	const char* NameUTF8;
	SIZE_T SizeOf;
	SIZE_T AlignOf;
	const FPropertyParamsBase* const* PropertyArray;
	int32 NumProperties;
	EObjectFlags ObjectFlags;
	uint32 StructFlags; // EStructFlags
	const FMetaDataPairParam* MetaDataArray;
	int32 NumMetaData;
};

// Builds the struct once: outer, name, native operations, properties (in record order) and metadata.
COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
} // namespace UECodeGen_Private
