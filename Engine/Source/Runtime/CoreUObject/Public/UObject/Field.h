// FField: the light-weight reflected member (properties), owned by a struct, a function or another field.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include <type_traits>

class UObject;
class UStruct;
class UClass;
class FField;

// The class of a field ("IntProperty", "EnumProperty"...): its name, its base and its cast flags (its own
// and its bases'), which CastField tests.
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InCPPName, uint64 InCastFlags, FFieldClass* InSuperClass);

	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	// The name without its "F" prefix.
	FString GetName() const { return Name.ToString(); }
	FName GetFName() const { return Name; }
	uint64 GetCastFlags() const { return CastFlags; }
	bool HasAnyCastFlags(uint64 InCastFlags) const { return (CastFlags & InCastFlags) != 0; }
	bool HasAllCastFlags(uint64 InCastFlags) const { return (CastFlags & InCastFlags) == InCastFlags; }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	bool IsChildOf(const FFieldClass* InClass) const;

private:
	FName Name;
	uint64 CastFlags;
	FFieldClass* SuperClass;
};

// Declares the field-class accessors of a field type.
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags)                                                               \
public:                                                                                                                \
	typedef TSuperClass Super;                                                                                         \
	typedef TClass ThisClass;                                                                                          \
	static FFieldClass* StaticClass();                                                                                 \
	virtual FFieldClass* GetClass() const override                                                                     \
	{                                                                                                                  \
		return TClass::StaticClass();                                                                                  \
	}                                                                                                                  \
	inline static constexpr uint64 StaticClassCastFlagsPrivate()                                                       \
	{                                                                                                                  \
		return uint64(TStaticFlags);                                                                                   \
	}                                                                                                                  \
	inline static constexpr uint64 StaticClassCastFlags()                                                              \
	{                                                                                                                  \
		return uint64(TStaticFlags) | Super::StaticClassCastFlags();                                                   \
	}

// Defines the field class of a field type; the object lives for the whole process.
#define IMPLEMENT_FIELD(TClass)                                                                                        \
	FFieldClass* TClass::StaticClass()                                                                                 \
	{                                                                                                                  \
		static FFieldClass* StaticFieldClass =                                                                         \
			new FFieldClass(TEXT(#TClass), TClass::StaticClassCastFlagsPrivate(), TClass::Super::StaticClass());       \
		return StaticFieldClass;                                                                                       \
	}

// What a field belongs to: an object (a struct, class or function) or another field.
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(TYPE_OF_NULLPTR) {}
	FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)) {}
	FFieldVariant(const UObject* InObject) : Object(const_cast<UObject*>(InObject)) {}

	bool IsUObject() const { return Object != nullptr; }
	bool IsValid() const { return Object != nullptr || Field != nullptr; }
	UObject* ToUObject() const { return Object; }
	FField* ToField() const { return Field; }

private:
	UObject* Object = nullptr;
	FField* Field = nullptr;
};

class COREUOBJECT_API FField
{
public:
	typedef FField Super;
	typedef FField ThisClass;
	static FFieldClass* StaticClass();
	inline static constexpr uint64 StaticClassCastFlagsPrivate() { return 0; }
	inline static constexpr uint64 StaticClassCastFlags() { return 0; }

	FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FField();

	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	// The next field of the same owner, in declaration order.
	FField* Next = nullptr;

	// The field's class, from its most derived type.
	virtual FFieldClass* GetClass() const { return StaticClass(); }
	bool HasAnyCastFlags(uint64 InCastFlags) const { return GetClass()->HasAnyCastFlags(InCastFlags); }
	bool IsA(const FFieldClass* FieldClass) const { return GetClass()->IsChildOf(FieldClass); }
	template<typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	// "<FieldClassName> <OwnerPath>:<Name>".
	FString GetFullName() const;
	FString GetPathName() const;
	EObjectFlags GetFlags() const { return FlagsPrivate; }
	bool HasAnyFlags(EObjectFlags InFlags) const { return (FlagsPrivate & InFlags) != 0; }

	FFieldVariant GetOwnerVariant() const { return Owner; }
	// The object this field belongs to, through any owning fields.
	UObject* GetOwnerUObject() const;
	// The struct (class, function, script struct) this field belongs to.
	UStruct* GetOwnerStruct() const;
	// The class this field belongs to, through an owning function.
	UClass* GetOwnerClass() const;

	// Metadata, keyed by name; GetMetaData returns an empty string for a missing key.
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const;
	bool HasMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, FString&& InValue);
	void RemoveMetaData(const TCHAR* Key);
	// Null when the field has no metadata.
	const TMap<FName, FString>* GetMetaDataMap() const { return MetaDataMap; }

private:
	FFieldVariant Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate;
	TMap<FName, FString>* MetaDataMap = nullptr;
};

// The field as FieldType when its class is FieldType or derives from it; else null.
template<typename FieldType>
FieldType* CastField(FField* Src)
{
	if constexpr (std::is_same_v<FieldType, FField>)
	{
		return Src;
	}
	else
	{
		return Src && Src->HasAnyCastFlags(FieldType::StaticClassCastFlagsPrivate()) ? static_cast<FieldType*>(Src)
																					 : nullptr;
	}
}

template<typename FieldType>
const FieldType* CastField(const FField* Src)
{
	return CastField<FieldType>(const_cast<FField*>(Src));
}

// As CastField, failing a check naming both classes when the field is of another kind (or null).
template<typename FieldType>
FieldType* CastFieldChecked(FField* Src)
{
	FieldType* Result = CastField<FieldType>(Src);
	checkf(Result, TEXT("CastFieldChecked to %s failed for %s"), *FieldType::StaticClass()->GetName(),
		   Src ? *Src->GetFullName() : TEXT("a null field"));
	return Result;
}

template<typename FieldType>
const FieldType* CastFieldChecked(const FField* Src)
{
	return CastFieldChecked<FieldType>(const_cast<FField*>(Src));
}
