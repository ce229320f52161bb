// Reflection markup, flag enums and the class-declaration macros that generated code expands.
#pragma once

#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"

// Forward declarations: the declarations in this header refer to these types only by pointer or
// reference, or by value in a function declaration, so their definitions aren't needed here.
class UObject;
class UClass;
class UPackage;
class FName;
struct FFrame;
struct FVTableHelper;
class FObjectInitializer;

// ----------------------------------------------------------------------------------------------
// Markup read by the header tool. To the compiler it is nothing.

#define UCLASS(...)
// Each markup macro is variadic, so any specifier list, whatever its form, disappears.
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UPARAM(...)
#define UMETA(...)
#define UDELEGATE(...)

// GENERATED_BODY() names a macro that the header tool writes into X.generated.h for the line it
// stands on: CURRENT_FILE_ID_<line>_GENERATED_BODY.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
// The arguments are ignored. Because __LINE__ is the line of the use, moving a GENERATED_BODY()
// line without regenerating names a macro that X.generated.h doesn't define, and the class fails
// to compile.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY);
// The older spellings expand to the same line-keyed name, so they are bound to their line in the
// same way.
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()

#define NO_API
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")

// ----------------------------------------------------------------------------------------------
// Flags.

enum EObjectFlags : uint32
{
	// Each flag is a single bit, so flags combine with | and are tested with &. RF_NoFlags is the
	// default InSetFlags of a class's operator new.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	// Used by every __VTableCtorCaller, together with RF_NeedLoad and RF_TagGarbageTemp, on the
	// object it allocates.
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_WillBeLoaded = 0x08000000,
	RF_HasExternalPackage = 0x10000000,
};
// A plain enum's | yields an integer, which doesn't convert back to EObjectFlags. The operators
// from ENUM_CLASS_FLAGS keep the enum type, so expressions such as RF_NeedLoad |
// RF_ClassDefaultObject can be passed as EObjectFlags.
ENUM_CLASS_FLAGS(EObjectFlags);

// All 32 bits of the uint32 are in use, from 0x1 through 0x80000000, so a new class flag has no
// free bit. UObject's StaticClassFlags is CLASS_None, which ends the chain DECLARE_CLASS builds.
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Optional = 0x00000010u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_ReplicationDataIsSetUp = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_NeedsDeferredDependencyLoading = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,
};
ENUM_CLASS_FLAGS(EClassFlags);

// Flags a class takes over from its base when it is constructed.
#define CLASS_Inherit                                                                                           \
	((EClassFlags)(CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | \
		CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference |          \
		CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig |          \
		CLASS_NeedsDeferredDependencyLoading))

// Flags a class declaration states for itself at compile time (its StaticClassFlags); of these a class
// inherits Config, DefaultConfig and Transient from its base.
#define CLASS_StaticInherit ((EClassFlags)(CLASS_Config | CLASS_DefaultConfig | CLASS_Transient))

// Only casts the declared flags to EClassFlags, with no inheritance added.
#define COMPILED_IN_FLAGS(TStaticFlags) ((EClassFlags)(TStaticFlags))

// DECLARE_CLASS returns its TStaticCastFlags unchanged, with nothing merged from the base, so an
// object class's declaration states its full set itself. DECLARE_FIELD, by contrast, ORs in the
// base's flags.
enum EClassCastFlags : uint64
{
	// UObject's StaticClassCastFlags; UObject declares no cast flag of its own.
	CASTCLASS_None = 0x0000000000000000ull,
	CASTCLASS_UField = 0x0000000000000001ull,
	CASTCLASS_UEnum = 0x0000000000000004ull,
	CASTCLASS_UStruct = 0x0000000000000008ull,
	CASTCLASS_UScriptStruct = 0x0000000000000010ull,
	CASTCLASS_UClass = 0x0000000000000020ull,
	CASTCLASS_UFunction = 0x0000000000080000ull,
	CASTCLASS_UPackage = 0x0000000400000000ull,

	// Property kinds: a field class carries its own flag and those of its bases, so CastField is one test.
	CASTCLASS_FInt8Property = 0x0000000000000002ull,
	CASTCLASS_FByteProperty = 0x0000000000000040ull,
	CASTCLASS_FIntProperty = 0x0000000000000080ull,
	CASTCLASS_FFloatProperty = 0x0000000000000100ull,
	CASTCLASS_FUInt64Property = 0x0000000000000200ull,
	CASTCLASS_FClassProperty = 0x0000000000000400ull,
	CASTCLASS_FUInt32Property = 0x0000000000000800ull,
	CASTCLASS_FNameProperty = 0x0000000000002000ull,
	CASTCLASS_FStrProperty = 0x0000000000004000ull,
	// The base kind of every property. FEnumProperty's StaticClassCastFlags reaches this bit
	// through its Super chain.
	CASTCLASS_FProperty = 0x0000000000008000ull,
	CASTCLASS_FObjectProperty = 0x0000000000010000ull,
	CASTCLASS_FBoolProperty = 0x0000000000020000ull,
	CASTCLASS_FUInt16Property = 0x0000000000040000ull,
	CASTCLASS_FStructProperty = 0x0000000000100000ull,
	CASTCLASS_FInt64Property = 0x0000000000400000ull,
	CASTCLASS_FInt16Property = 0x0000000002000000ull,
	CASTCLASS_FDoubleProperty = 0x0000000004000000ull,
	CASTCLASS_FObjectPropertyBase = 0x0000000008000000ull,
	CASTCLASS_FTextProperty = 0x0000000080000000ull,
	// The kind of FEnumProperty's underlying property, the one returned by GetUnderlyingProperty.
	CASTCLASS_FNumericProperty = 0x0000000800000000ull,
	// Bit 48, so the enum's uint64 underlying type is needed. CastField<FEnumProperty> tests this
	// bit alone, through StaticClassCastFlagsPrivate. Every value in this enum is a distinct
	// single bit, and that one-bit test depends on it: a new kind must take a bit no other value
	// uses.
	CASTCLASS_FEnumProperty = 0x0001000000000000ull,
};
ENUM_CLASS_FLAGS(EClassCastFlags);

// The type is uint64 because many flags lie above bit 31. It is the InFlags type of
// FEnumProperty's full constructor.
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_NonNullable = 0x0000000000001000ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_RequiredParm = 0x0000000000008000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
	CPF_SkipSerialization = 0x0080000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags);

// The underlying type is uint32 and its highest bit is already taken, so a new function flag can
// only use a free lower bit, such as 0x10 or 0x20.
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_UbergraphFunction = 0x00008000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_EditorOnly = 0x20000000,
	FUNC_Const = 0x40000000,
	FUNC_NetValidate = 0x80000000,
};
ENUM_CLASS_FLAGS(EFunctionFlags);

// Values are single bits, combined through the operators of ENUM_CLASS_FLAGS below.
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000,
	PKG_NewlyCreated = 0x00000001,
	PKG_ClientOptional = 0x00000002,
	PKG_ServerSideOnly = 0x00000004,
	PKG_CompiledIn = 0x00000010,
	PKG_ContainsMap = 0x00020000,
	PKG_ContainsScript = 0x00200000,
};
ENUM_CLASS_FLAGS(EPackageFlags);

// A scoped enum has no bitwise operators of its own and no conversion to integer, so the
// ENUM_CLASS_FLAGS below is what lets EEnumFlags::Flags | EEnumFlags::NewerVersionExists compile.
enum class EEnumFlags : uint8
{
	None = 0,
	Flags = 0x00000001,
	NewerVersionExists = 0x00000002,
};
ENUM_CLASS_FLAGS(EEnumFlags);

// ----------------------------------------------------------------------------------------------
// Class-declaration macros, expanded inside every reflected class by its GENERATED_BODY().

enum EInternal
{
	// The tag selects a class's allocating operator new. An EInternal* instead selects the
	// placement form, which returns the memory it is given.
	EC_InternalUseOnlyConstructor
};

// The transient package as an object: the default outer of an object allocated through a class's
// placement operator new.
COREUOBJECT_API UObject* GetTransientOuterObject();
// A class's operator new ignores the size the compiler passes and calls this with the class's
// StaticClass(), so the allocation follows the reflected class, not sizeof.
COREUOBJECT_API void* StaticAllocateObjectForClass(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);

namespace UE::CoreUObject::Private
{
	// Fails with a message: an object was released with a delete expression instead of the object system.
	[[noreturn]] COREUOBJECT_API void ReportObjectDelete(void* InMem);
} // namespace UE::CoreUObject::Private

// The copy and move assignments are declared private and never defined, so assignment fails to
// compile outside the class and to link inside it. GetPrivateStaticClass is only declared here.
// For StaticClassFlags, take a base with CLASS_Config | CLASS_Abstract (0x5) and a class declaring
// CLASS_Native (0x80): 0x80 | (0x5 & 0x4 | 0x2 | 0x8) gives 0x84, which keeps Config and drops
// Abstract.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)                     \
private:                                                                                                             \
	TClass& operator=(TClass&&);                                                                                     \
	TClass& operator=(const TClass&);                                                                                \
	TRequiredAPI static UClass* GetPrivateStaticClass();                                                            \
                                                                                                                     \
public:                                                                                                              \
	/* Flags of the declaration, with Config, DefaultConfig and Transient taken over from the base. */              \
	static constexpr EClassFlags StaticClassFlags =                                                                  \
		EClassFlags(uint32(TStaticFlags) | (uint32(TSuperClass::StaticClassFlags) & uint32(CLASS_StaticInherit)));  \
	typedef TSuperClass Super;                                                                                       \
	typedef TClass ThisClass;                                                                                        \
	inline static UClass* StaticClass()                                                                              \
	{                                                                                                                \
		return GetPrivateStaticClass();                                                                              \
	}                                                                                                                \
	inline static constexpr const TCHAR* StaticPackage()                                                             \
	{                                                                                                                \
		return TPackage;                                                                                             \
	}                                                                                                                \
	inline static constexpr EClassCastFlags StaticClassCastFlags()                                                   \
	{                                                                                                                \
		return TStaticCastFlags;                                                                                     \
	}                                                                                                                \
	inline void* operator new(const size_t InSize, EInternal InInternalOnly,                                         \
		UObject* InOuter = GetTransientOuterObject(), FName InName = FName(), EObjectFlags InSetFlags = RF_NoFlags)  \
	{                                                                                                                \
		return StaticAllocateObjectForClass(StaticClass(), InOuter, InName, InSetFlags);                             \
	}                                                                                                                \
	inline void* operator new(const size_t InSize, EInternal* InMem)                                                 \
	{                                                                                                                \
		return (void*)InMem;                                                                                         \
	}                                                                                                                \
	/* Objects are released by the object system, never with delete. A deleted operator delete would make */     \
	/* every virtual destructor ill-formed, so a delete expression fails at run time instead. */                   \
	inline void operator delete(void* InMem)                                                                         \
	{                                                                                                                \
		UE::CoreUObject::Private::ReportObjectDelete(InMem);                                                         \
	}

// UObject names itself as its WithinClass, so a class that never uses this macro finds its base's
// typedef.
#define DECLARE_WITHIN(TWithinClass) typedef TWithinClass WithinClass;

// Expands to nothing here; the intrinsic declaration still names it so every class uses the same
// list of steps.
#define DECLARE_SERIALIZER(TClass)

// The constructor that only sets up the virtual table (and the in-class member initialisers), and the
// function that allocates a bare object and runs it.
#define DECLARE_VTABLE_PTR_HELPER_CTOR(API, TClass) API TClass(FVTableHelper& Helper);

// The helper constructor calls Super(Helper) at each level, down to UObject(FVTableHelper&). A
// class using this needs each base to have the same constructor.
#define DEFINE_VTABLE_PTR_HELPER_CTOR(TClass)                                                                        \
	TClass::TClass(FVTableHelper& Helper) : Super(Helper) {}

// Allocates a nameless object in the transient outer, with RF_NeedLoad | RF_ClassDefaultObject |
// RF_TagGarbageTemp, and runs only the helper constructor on it.
#define DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(TClass)                                                                 \
	static UObject* __VTableCtorCaller(FVTableHelper& Helper)                                                        \
	{                                                                                                                \
		return new (EC_InternalUseOnlyConstructor, GetTransientOuterObject(), FName(),                                \
			RF_NeedLoad | RF_ClassDefaultObject | RF_TagGarbageTemp) TClass(Helper);                                   \
	}

// How the object system runs a class's constructor on memory it has allocated.
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass)                                                                      \
	static void __DefaultConstructor(const FObjectInitializer& X)                                                   \
	{                                                                                                                \
		new ((EInternal*)X.GetObj()) TClass;                                                                         \
	}

// Chosen instead of DEFINE_DEFAULT_CONSTRUCTOR_CALL when the class constructs from a const
// FObjectInitializer&. Either one requires that constructor form to exist. Both build in place on
// X.GetObj() through the EInternal* operator new.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                                   \
	static void __DefaultConstructor(const FObjectInitializer& X)                                                   \
	{                                                                                                                \
		new ((EInternal*)X.GetObj()) TClass(X);                                                                      \
	}

// Exec thunks: the native entry of a reflected function, called with the script frame.
#define RESULT_PARAM Z_Param__Result
// Fixes the name of the result pointer, so code inside a thunk can reach it as RESULT_PARAM.
#define RESULT_DECL void* const RESULT_PARAM
// Declares a static member. The parameter names Context, Stack and Z_Param__Result are set by the
// macro, so code in the body refers to them by these names.
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
// The out-of-line definition matching DECLARE_FUNCTION. It is written with the qualified name,
// because the static keyword can't be repeated outside the class.
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

// A static function declared through DECLARE_FUNCTION has exactly this signature, so its address
// converts to FNativeFuncPtr without a cast.
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, RESULT_DECL);

// The declaration of a class whose registration is written by hand (CoreUObject's own classes) instead of
// generated: the same members GENERATED_BODY gives a reflected class.
#define DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(TClass, TSuperClass, TStaticFlags, TPackage, TStaticCastFlags,         \
												TRequiredAPI)                                                          \
	DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)                         \
	DECLARE_SERIALIZER(TClass)                                                                                         \
	DECLARE_VTABLE_PTR_HELPER_CTOR(TRequiredAPI, TClass)                                                               \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(TClass)                                                                       \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass)                                                                            \
                                                                                                                       \
private:                                                                                                               \
	static void StaticRegisterNatives##TClass() {}                                                                     \
                                                                                                                       \
public:
