// The reflected types: UField, UStruct, UScriptStruct, UClass, UFunction and UEnum.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Field.h"

#include <new>
#include <type_traits>

class FProperty;
struct FFrame;

// ==============================================================================================
// UField: a reflected object with metadata.
// ==============================================================================================

class COREUOBJECT_API UField : public UObject
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UField, UObject, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UField,
											COREUOBJECT_API)

public:
	UField() = default;
	virtual ~UField() override;

	// The next field of the same owner (functions of a class, in registration order).
	UField* Next = nullptr;

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;

	// Metadata, keyed by name; GetMetaData returns an empty string for a missing key.
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const;
	bool HasMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const TCHAR* InValue);
	void RemoveMetaData(const TCHAR* Key);
	void RemoveMetaData(const FName& Key);
	const TMap<FName, FString>* GetMetaDataMap() const { return &MetaData; }

private:
	TMap<FName, FString> MetaData;
};

// ==============================================================================================
// UStruct: a reflected type with properties and a base.
// ==============================================================================================

class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UStruct, UField, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UStruct,
											COREUOBJECT_API)

public:
	UStruct() = default;
	// Deletes the properties the struct owns.
	virtual ~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	// True when this is SomeBase or derives from it.
	bool IsChildOf(const UStruct* SomeBase) const;
	template<class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// The size rounded up to the alignment.
	int32 GetStructureSize() const;
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }

	// The property of that name in this struct or its bases.
	FProperty* FindPropertyByName(FName InName) const;

	// Appends a property the struct then owns, after the ones it has (declaration order).
	void AddCppProperty(FProperty* Property);

	// Links the properties: each one's place in the full chain (own properties, then the base's), and the
	// size and alignment (a native type keeps its C++ size).
	void StaticLink(bool bRelinkExistingProperties = false);
	virtual void Link(bool bRelinkExistingProperties);

	// Constructs / destroys the values of every property in a block laid out as this struct.
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	UStruct* SuperStruct = nullptr;
	// Functions (of a class), in registration order.
	UField* Children = nullptr;
	// Properties, in declaration order.
	FField* ChildProperties = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	// Every property of the struct and its bases, own first.
	FProperty* PropertyLink = nullptr;
};

// ==============================================================================================
// UScriptStruct: a reflected C++ struct.
// ==============================================================================================

enum EStructFlags : int32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_CopyNative = 0x00001000,
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
};
ENUM_CLASS_FLAGS(EStructFlags);

namespace UE::CoreUObject::Private
{
template<typename T>
concept CEqualityComparable = requires(const T& A, const T& B)
{
	{
		A == B
		} -> std::convertible_to<bool>;
};
} // namespace UE::CoreUObject::Private

class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UScriptStruct, UStruct, CLASS_None, TEXT("/Script/CoreUObject"),
											CASTCLASS_UScriptStruct, COREUOBJECT_API)

public:
	// The native operations of the C++ struct behind a script struct.
	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;

		virtual bool HasZeroConstructor() const = 0;
		virtual bool HasDestructor() const = 0;
		// Runs the default constructor on raw memory.
		virtual void Construct(void* Dest) = 0;
		virtual void Destruct(void* Dest) = 0;
		// Assigns ArrayDim values; false when the type cannot be copied natively.
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		// Compares natively; false when the type has no operator== (bOutResult is then unset).
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template<class CPPSTRUCT>
	struct TCppStructOps : ICppStructOps
	{
		TCppStructOps() : ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT)) {}

		virtual bool HasZeroConstructor() const override { return false; }
		virtual bool HasDestructor() const override { return !std::is_trivially_destructible_v<CPPSTRUCT>; }
		virtual void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
		virtual void Destruct(void* Dest) override { ((CPPSTRUCT*)Dest)->~CPPSTRUCT(); }
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			if constexpr (std::is_copy_assignable_v<CPPSTRUCT>)
			{
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					((CPPSTRUCT*)Dest)[Index] = ((const CPPSTRUCT*)Src)[Index];
				}
				return true;
			}
			else
			{
				return false;
			}
		}
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) override
		{
			if constexpr (UE::CoreUObject::Private::CEqualityComparable<CPPSTRUCT>)
			{
				bOutResult = *(const CPPSTRUCT*)A == *(const CPPSTRUCT*)B;
				return true;
			}
			else
			{
				return false;
			}
		}
	};

	UScriptStruct() = default;
	virtual ~UScriptStruct() override;

	EStructFlags StructFlags = STRUCT_NoFlags;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	// Takes ownership of the operations.
	void SetCppStructOps(ICppStructOps* InStructOps);

	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	// Natively when the type has operator==, else property by property.
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;
	// "F" and the name: "FVector2D".
	FString GetStructCPPName() const;

	virtual void Link(bool bRelinkExistingProperties) override;

private:
	ICppStructOps* CppStructOps = nullptr;
};

// ==============================================================================================
// UFunction: a reflected member function, called through its native exec thunk.
// ==============================================================================================

class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UFunction, UStruct, CLASS_None, TEXT("/Script/CoreUObject"),
											CASTCLASS_UFunction, COREUOBJECT_API)

public:
	UFunction() = default;

	EFunctionFlags FunctionFlags = FUNC_None;
	// Number of parameters, the return value included.
	uint8 NumParms = 0;
	// Size of the parameter block.
	uint16 ParmsSize = 0;
	// Offset of the return value in the parameter block, MAX_uint16 when there is none.
	uint16 ReturnValueOffset = MAX_uint16;

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

	// Calls the native with the frame; fails a check naming the function when it has none.
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);

	FProperty* GetReturnProperty() const;
	UFunction* GetSuperFunction() const;
	UClass* GetOwnerClass() const;

	FORCEINLINE bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const
	{
		return (FunctionFlags & FlagsToCheck) != 0;
	}
	FORCEINLINE bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const
	{
		return (FunctionFlags & FlagsToCheck) == FlagsToCheck;
	}

	// Counts the parameters and finds the return value; the parameter block keeps the size it was given.
	virtual void Link(bool bRelinkExistingProperties) override;

private:
	FNativeFuncPtr Func = nullptr;
};

// ==============================================================================================
// UEnum
// ==============================================================================================

class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UEnum, UField, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UEnum,
											COREUOBJECT_API)

public:
	// How the C++ declares the enumerators: a plain enum, one inside a namespace, or an enum class.
	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum() = default;

	// The enum's C++ type name ("EEnemyType").
	FString CppType;

	// Sets the enumerators (names as given: "EEnemyType::Runner" for a namespaced or enum class form).
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None);

	ECppForm GetCppForm() const { return CppForm; }
	EEnumFlags GetEnumFlags() const { return EnumFlags; }
	bool HasAnyEnumFlags(EEnumFlags InFlags) const { return (EnumFlags & InFlags) != EEnumFlags::None; }

	int32 NumEnums() const { return Names.Num(); }
	// The full name ("EEnemyType::Runner"); None out of range.
	FName GetNameByIndex(int32 Index) const;
	FName GetNameByValue(int64 InValue) const;
	// The short name ("Runner"); empty out of range.
	FString GetNameStringByIndex(int32 InIndex) const;
	FString GetNameStringByValue(int64 InValue) const;
	// The "DisplayName" metadata of the enumerator, else its short name.
	FText GetDisplayNameTextByIndex(int32 InIndex) const;
	int64 GetValueByIndex(int32 Index) const;
	// Accepts the short or the full name; INDEX_NONE when there is no such enumerator.
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& SearchString) const;
	int32 GetIndexByName(FName InName) const;
	int32 GetIndexByNameString(const FString& SearchString) const;
	int32 GetIndexByValue(int64 InValue) const;
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	int64 GetMaxEnumValue() const;

	// With an index, the enumerator's metadata ("Runner.ToolTip" for Key "ToolTip"); else the enum's own.
	FString GetMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	bool HasMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex = INDEX_NONE);

private:
	FString MetaDataKey(const TCHAR* Key, int32 NameIndex) const;

	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
};

// ==============================================================================================
// UClass
// ==============================================================================================

// A native function of a class by name, as registered by StaticRegisterNatives<Class>.
struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;

	FNativeFunctionLookup(FName InName, FNativeFuncPtr InPointer) : Name(InName), Pointer(InPointer) {}
};

// The static hooks of a C++ class that the object system may call.
struct FUObjectCppClassStaticFunctions
{
	using AddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);
	using DeclareCustomVersionsType = void (*)(FArchive&, const UClass*);
	using AppendToClassSchemaType = void (*)(FAppendToClassSchemaContext&);
	using DeclareConstructClassesType = void (*)(TArray<FTopLevelAssetPath>&, const UClass*);

	AddReferencedObjectsType AddReferencedObjects = nullptr;
	DeclareCustomVersionsType DeclareCustomVersions = nullptr;
	AppendToClassSchemaType AppendToClassSchema = nullptr;
	DeclareConstructClassesType DeclareConstructClasses = nullptr;

	AddReferencedObjectsType GetAddReferencedObjects() const { return AddReferencedObjects; }
	DeclareCustomVersionsType GetDeclareCustomVersions() const { return DeclareCustomVersions; }
	AppendToClassSchemaType GetAppendToClassSchema() const { return AppendToClassSchema; }
	DeclareConstructClassesType GetDeclareConstructClasses() const { return DeclareConstructClasses; }
};

#define UOBJECT_CPPCLASS_STATICFUNCTIONS_FORCLASS(TClass)                                                              \
	FUObjectCppClassStaticFunctions                                                                                    \
	{                                                                                                                  \
		&TClass::AddReferencedObjects, &TClass::DeclareCustomVersions, &TClass::AppendToClassSchema,                   \
			&TClass::DeclareConstructClasses                                                                           \
	}

namespace EIncludeSuperFlag
{
enum Type
{
	ExcludeSuper,
	IncludeSuper
};
} // namespace EIncludeSuperFlag

enum EStaticConstructor
{
	EC_StaticConstructor
};

class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UClass, UStruct, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UClass,
											COREUOBJECT_API)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef UObject* (*ClassVTableHelperCtorCallerType)(FVTableHelper& Helper);
	typedef UClass* (*StaticClassFunctionType)();

	UClass() = default;
	// The bare class of a native C++ class, as GetPrivateStaticClassBody creates it.
	UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
		   EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, ClassConstructorType InClassConstructor,
		   ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
		   FUObjectCppClassStaticFunctions&& InCppClassStaticFunctions);

	ClassConstructorType ClassConstructor = nullptr;
	ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
	FUObjectCppClassStaticFunctions CppClassStaticFunctions;
	EClassFlags ClassFlags = CLASS_None;
	// Its own cast flags and its bases'.
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	// The class an instance's outer must be.
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	UObject* ClassDefaultObject = nullptr;
	// Natives by name, in registration order.
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

	FORCEINLINE bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllClassFlags(EClassFlags FlagsToCheck) const
	{
		return (ClassFlags & FlagsToCheck) == FlagsToCheck;
	}
	FORCEINLINE bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	FORCEINLINE bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }
	FName GetConfigName() const { return ClassConfigName; }
	// "A" for actor classes (those with a base named "Actor"), "U" for the others.
	virtual const TCHAR* GetPrefixCPP() const;

	// Natives.
	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	void AddNativeFunction(const WIDECHAR* InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;

	// Functions.
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	void RemoveFunctionFromFunctionMap(UFunction* Function);
	UFunction* FindFunctionByName(FName InName,
								  EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	int32 GetNumFunctions() const { return FuncMap.Num(); }

	// The class default object, created on first request.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	// Creates the default object ("Default__<ClassName>", in the class's package): the base's first.
	virtual UObject* CreateDefaultObject();

	// For a class made at run time: takes over from its base what it does not set (constructors, hooks,
	// size, alignment, within class, config name, cast flags, inherited class flags).
	virtual void Bind();
	virtual void Link(bool bRelinkExistingProperties) override;

private:
	TMap<FName, UFunction*> FuncMap;
};

// ==============================================================================================
// Registration entry points of native classes and natives.
// ==============================================================================================

// Creates the bare class of a native C++ class, once: see IMPLEMENT_CLASS_NO_AUTO_REGISTRATION.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
											   void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment,
											   EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
											   const TCHAR* InConfigName,
											   UClass::ClassConstructorType InClassConstructor,
											   UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
											   FUObjectCppClassStaticFunctions&& InCppClassStaticFunctions,
											   UClass::StaticClassFunctionType InSuperClassFn,
											   UClass::StaticClassFunctionType InWithinClassFn);

// Defines the registration record of a class and its GetPrivateStaticClass.
#define IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)                                                                   \
	static FClassRegistrationInfo Z_Registration_Info_UClass_##TClass;                                                 \
	UClass* TClass::GetPrivateStaticClass()                                                                            \
	{                                                                                                                  \
		if (!Z_Registration_Info_UClass_##TClass.InnerSingleton)                                                       \
		{                                                                                                              \
			GetPrivateStaticClassBody(                                                                                 \
				TClass::StaticPackage(), TEXT(#TClass) + 1, Z_Registration_Info_UClass_##TClass.InnerSingleton,        \
				StaticRegisterNatives##TClass, sizeof(TClass), alignof(TClass), TClass::StaticClassFlags,              \
				TClass::StaticClassCastFlags(), TClass::StaticConfigName(),                                            \
				(UClass::ClassConstructorType)InternalConstructor<TClass>,                                             \
				(UClass::ClassVTableHelperCtorCallerType)InternalVTableHelperCtorCaller<TClass>,                       \
				UOBJECT_CPPCLASS_STATICFUNCTIONS_FORCLASS(TClass), &TClass::Super::StaticClass,                        \
				&TClass::WithinClass::StaticClass);                                                                    \
		}                                                                                                              \
		return Z_Registration_Info_UClass_##TClass.InnerSingleton;                                                     \
	}

// Whether a C++ class is abstract, as the generated class records state it.
template<typename T>
struct TCppClassTypeTraits
{
	enum
	{
		IsAbstract = std::is_abstract_v<T>
	};
};

// Whether an enum type is reflected; generated headers specialise it.
template<typename T>
struct TIsUEnumClass
{
	enum
	{
		Value = false
	};
};

// ==============================================================================================
// CoreUObject's reflected classes and native structs.
// ==============================================================================================

COREUOBJECT_API UClass* Z_Construct_UClass_UField();
COREUOBJECT_API UClass* Z_Construct_UClass_UField_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct();
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct();
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UClass();
COREUOBJECT_API UClass* Z_Construct_UClass_UClass_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UFunction();
COREUOBJECT_API UClass* Z_Construct_UClass_UFunction_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum();
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UPackage();
COREUOBJECT_API UClass* Z_Construct_UClass_UPackage_NoRegister();
COREUOBJECT_API UPackage* Z_Construct_UPackage__Script_CoreUObject();

COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FRotator();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FLinearColor();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FColor();

// The script struct of a C++ struct: T::StaticStruct() for generated structs; CoreUObject's value types and
// other natively registered structs specialise it.
template<class T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return T::StaticStruct(); }
};

template<>
struct TBaseStructure<FVector>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template<>
struct TBaseStructure<FVector2D>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template<>
struct TBaseStructure<FRotator>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template<>
struct TBaseStructure<FLinearColor>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template<>
struct TBaseStructure<FColor>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

template<typename T>
UScriptStruct* StaticStruct()
{
	return TBaseStructure<T>::Get();
}
