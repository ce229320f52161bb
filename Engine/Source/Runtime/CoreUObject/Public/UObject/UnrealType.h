// Properties: the reflected members of structs, classes and functions, and the iterators over them.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"

#include <new>
#include <type_traits>

// Only pointers to these two types appear in this header, so forward declarations are enough.
class UEnum;
class UScriptStruct;

// ==============================================================================================
// FProperty
// ==============================================================================================

class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	// Number of elements of a fixed-size C array member; 1 for a plain value. Each element is
	// ElementSize bytes, laid out back to back.
	int32 ArrayDim = 1;
	// Bytes per element. It stays 0 in FProperty itself; TProperty sets it to sizeof of the C++
	// type after the base constructor has run.
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	FName RepNotifyFunc;
	// The next property of the owning struct's full chain (its own properties, then its bases'), set by Link.
	FProperty* PropertyLinkNext = nullptr;

	// Builds a property with no offset given, so Offset_Internal keeps its default of 0.
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
			  EPropertyFlags InFlags);
	// From a generated record (name, flags, array dimension; the offset when the record has one).
	FProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBaseWithOffset& Prop,
			  EPropertyFlags AdditionalPropertyFlags = CPF_None);
	FProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBase& Prop,
			  EPropertyFlags AdditionalPropertyFlags = CPF_None);

	// All three offset getters return the same stored value; they differ only in the name the
	// caller uses.
	FORCEINLINE int32 GetOffset_ForInternal() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForDebug() const { return Offset_Internal; }
	// Moving the offset shifts every address ContainerPtrToValuePtr computes for this property.
	FORCEINLINE void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	// Total bytes of the value across all elements; for example, ArrayDim 3 with ElementSize 4
	// gives 12.
	FORCEINLINE int32 GetSize() const { return ArrayDim * ElementSize; }
	FORCEINLINE int32 GetElementSize() const { return ElementSize; }
	// Fallback alignment of 1; TProperty, object and struct properties override it with the real
	// alignment of their value.
	virtual int32 GetMinAlignment() const { return 1; }

	FORCEINLINE EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	// Adds flags with bitwise OR and never removes any; to replace a flag, call ClearPropertyFlags
	// first.
	FORCEINLINE void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	FORCEINLINE void ClearPropertyFlags(EPropertyFlags FlagsToClear) { PropertyFlags &= ~FlagsToClear; }
	FORCEINLINE bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const
	{
		// An empty mask counts as a match, so HasAnyPropertyFlags(CPF_None) is true even for a
		// property with no flags set.
		return (PropertyFlags & FlagsToCheck) != 0 || FlagsToCheck == CPF_None;
	}
	FORCEINLINE bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const
	{
		// Every requested bit must be set; with an empty mask this is also true, because any flags
		// AND 0 equals 0.
		return (PropertyFlags & FlagsToCheck) == FlagsToCheck;
	}

	// The address of element ArrayIndex of this property inside a container (an object, a struct, a parameter block).
	template<typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		// Guards the element index in builds where checkf is active; a bad index would otherwise
		// point past the value into unrelated memory.
		checkf(ArrayIndex >= 0 && ArrayIndex < ArrayDim, TEXT("Index %d out of range for property %s of %d elements"),
			   ArrayIndex, *GetName(), ArrayDim);
		// Container start + offset + stride * index; for example, Offset_Internal 16, ElementSize
		// 4 and ArrayIndex 2 give Container + 24.
		return (ValueType*)((uint8*)Container + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<typename ValueType>
	FORCEINLINE const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		// Forwards to the non-const overload and returns a const pointer, so the const_cast never
		// lets a caller write through a const container.
		return ContainerPtrToValuePtr<ValueType>(const_cast<void*>(Container), ArrayIndex);
	}

	// Value operations on the address of the value (not of the container).
	void CopySingleValue(void* Dest, const void* Src) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const;
	// Constructs the value in raw memory.
	void InitializeValue(void* Dest) const;
	void InitializeValue_InContainer(void* Dest) const;
	void DestroyValue(void* Dest) const;
	void DestroyValue_InContainer(void* Dest) const;
	// Resets the value to its default.
	void ClearValue(void* Data) const;
	// A null pointer stands for the default value.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;

	// The C++ type as written in a header: "float", "FVector2D", "TSubclassOf<AActor>", "USceneComponent*"...
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;

	// Whether the value needs no construction besides zeroed memory.
	bool IsZeroConstructible() const { return HasAnyPropertyFlags(CPF_ZeroConstructor); }

protected:
	// Hooks that each property type implements for its own value layout; TProperty supplies
	// versions for plain C++ types, while bool, object and struct properties declare their own.
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const = 0;
	virtual void InitializeValueInternal(void* Dest) const = 0;
	virtual void DestroyValueInternal(void* Dest) const = 0;
	virtual void ClearValueInternal(void* Data) const = 0;

private:
	// Byte offset of element 0 from the start of the container; set at construction or through
	// SetOffset_Internal.
	int32 Offset_Internal = 0;
};

// The value operations of a property whose value is a C++ type.
template<typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	// Exposes the value type so generic code can name it as PropertyType::TCppType.
	typedef InTCppType TCppType;
	typedef TInPropertyBaseClass Super;

	// After Super builds the property, the element size is fixed to the C++ type's size; the same
	// is done in each constructor below.
	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: Super(InOwner, InName, InObjectFlags)
	{
		this->ElementSize = sizeof(TCppType);
	}
	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
			  EPropertyFlags InFlags)
		: Super(InOwner, InName, InObjectFlags, InOffset, InFlags)
	{
		this->ElementSize = sizeof(TCppType);
	}
	TProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBaseWithOffset& Prop,
			  EPropertyFlags AdditionalPropertyFlags = CPF_None)
		: Super(InOwner, Prop, AdditionalPropertyFlags)
	{
		this->ElementSize = sizeof(TCppType);
	}

	// The value that a null address stands for: a value-initialised TCppType, such as 0 for
	// numbers or an empty string.
	static FORCEINLINE TCppType GetDefaultPropertyValue() { return TCppType(); }
	// The static accessors below take the address of the value itself, not of the container; the
	// _InContainer versions compute that address first.
	static FORCEINLINE const TCppType& GetPropertyValue(const void* A) { return *(const TCppType*)A; }
	static FORCEINLINE TCppType GetOptionalPropertyValue(const void* B)
	{
		// Lets Identical and similar callers pass null for "the default"; for example, an int
		// property compared with null compares against 0.
		return B ? GetPropertyValue(B) : GetDefaultPropertyValue();
	}
	static FORCEINLINE void SetPropertyValue(void* A, const TCppType& Value) { *(TCppType*)A = Value; }
	static FORCEINLINE TCppType* GetPropertyValuePtr(void* A) { return (TCppType*)A; }

	// Returns a copy of the value, not a reference, so the copy stays valid after the container
	// changes.
	FORCEINLINE TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}
	FORCEINLINE TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}

	// Reports the C++ type's real alignment, for example 8 for double or int64 on common
	// platforms.
	virtual int32 GetMinAlignment() const override { return alignof(TCppType); }

	// Where TCppType supports ==, a null A or B is first replaced by the default value and the two
	// values are then compared with ==.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		if constexpr (UE::CoreUObject::Private::CEqualityComparable<TCppType>)
		{
			return GetOptionalPropertyValue(A) == GetOptionalPropertyValue(B);
		}
		else
		{
			return false;
		}
	}

protected:
	// Uses assignment, so all Count elements of Dest must already be constructed; for raw memory,
	// InitializeValue comes first.
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			((TCppType*)Dest)[Index] = ((const TCppType*)Src)[Index];
		}
	}
	// Constructs every ArrayDim element in place with placement new, stepping ElementSize bytes
	// each time, so Dest must point to raw, suitably aligned storage.
	virtual void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			::new ((uint8*)Dest + Index * this->ElementSize) TCppType();
		}
	}
	// Runs the destructor of each element explicitly and does not free the memory; the storage
	// still belongs to the caller.
	virtual void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			((TCppType*)((uint8*)Dest + Index * this->ElementSize))->~TCppType();
		}
	}
	// Assigns a value-initialised TCppType to the element at Data.
	virtual void ClearValueInternal(void* Data) const override { SetPropertyValue(Data, TCppType()); }
};

// ==============================================================================================
// Numbers
// ==============================================================================================

class COREUOBJECT_API FNumericProperty : public FProperty
{
	// Registers FNumericProperty as the field's super in the field class hierarchy used by
	// CastField.
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

public:
	using FProperty::FProperty;

	// Base defaults describe an integer; TProperty_Numeric replaces both answers with type traits
	// of its C++ type.
	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	// The enum of a byte property that stands for one.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	// True only when GetIntPropertyEnum is non-null, which among the types here only FByteProperty
	// can return.
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	// Two integer setters, so callers can pass signed or unsigned 64-bit values without converting
	// them first.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	// Parses a decimal number; false (and the value unchanged) when the text is not one.
	virtual bool SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const = 0;
	// Reads the value whatever its stored width and converts it to the requested 64-bit or double
	// form.
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	virtual FString GetNumericPropertyValueToString(const void* Data) const = 0;
};

namespace UE::CoreUObject::Private
{
// Decimal text of a number ("%d"-style for integers, "%f"-style for floating point).
COREUOBJECT_API FString NumberToString(int64 Value);
// Overloads are chosen by the argument's type, so callers must cast to exactly int64, uint64 or
// double first.
COREUOBJECT_API FString NumberToString(uint64 Value);
COREUOBJECT_API FString NumberToString(double Value);
// Strict decimal parsing of a whole string.
COREUOBJECT_API bool ParseInteger(const TCHAR* Text, int64& OutValue);
COREUOBJECT_API bool ParseUnsignedInteger(const TCHAR* Text, uint64& OutValue);
COREUOBJECT_API bool ParseFloatingPoint(const TCHAR* Text, double& OutValue);
} // namespace UE::CoreUObject::Private

// Implements FNumericProperty's conversions once for every arithmetic C++ type, picking integer or
// floating-point paths at compile time.
template<typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, FNumericProperty>
{
public:
	typedef TProperty<InTCppType, FNumericProperty> Super;
	typedef InTCppType TCppType;
	using Super::Super;

	// Answered from the C++ type, so FFloatProperty reports floating point and every integer
	// property, FByteProperty included, reports integer.
	virtual bool IsFloatingPoint() const override { return std::is_floating_point_v<TCppType>; }
	virtual bool IsInteger() const override { return std::is_integral_v<TCppType>; }

	// Plain C++ conversion to the stored type: for narrower integers the value wraps; for example,
	// 300 set on an int8 property stores 44 (300 - 256).
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const override { *(TCppType*)Data = (TCppType)Value; }
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override { *(TCppType*)Data = (TCppType)Value; }
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override
	{
		*(TCppType*)Data = (TCppType)Value;
	}
	// Parses into a 64-bit integer or a double chosen from the stored type, then narrows; Data is
	// written only after the parse succeeds.
	virtual bool SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const override
	{
		using namespace UE::CoreUObject::Private;
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			double Parsed = 0.0;
			// On a failed parse the function returns at once, leaving the stored value as it was.
			if (!ParseFloatingPoint(Value, Parsed))
			{
				return false;
			}
			*(TCppType*)Data = (TCppType)Parsed;
		}
		else if constexpr (std::is_signed_v<TCppType>)
		{
			// Signed types go through int64, so "300" on an int8 property parses to 300 and is
			// then stored as 44.
			int64 Parsed = 0;
			if (!ParseInteger(Value, Parsed))
			{
				return false;
			}
			*(TCppType*)Data = (TCppType)Parsed;
		}
		else
		{
			// Unsigned types go through uint64 parsing, so the text is read as an unsigned value.
			uint64 Parsed = 0;
			if (!ParseUnsignedInteger(Value, Parsed))
			{
				return false;
			}
			*(TCppType*)Data = (TCppType)Parsed;
		}
		return true;
	}
	// Converts with a C++ cast: a float 2.7 gives 2, truncated toward zero, and a uint8 of 255
	// gives 255.
	virtual int64 GetSignedIntPropertyValue(const void* Data) const override { return (int64) * (const TCppType*)Data; }
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const override
	{
		return (uint64) * (const TCppType*)Data;
	}
	virtual double GetFloatingPointPropertyValue(const void* Data) const override
	{
		return (double)*(const TCppType*)Data;
	}
	// Widens the value to the matching 64-bit or double type so that exactly one NumberToString
	// overload fits.
	virtual FString GetNumericPropertyValueToString(const void* Data) const override
	{
		using UE::CoreUObject::Private::NumberToString;
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			return NumberToString((double)*(const TCppType*)Data);
		}
		else if constexpr (std::is_signed_v<TCppType>)
		{
			return NumberToString((int64) * (const TCppType*)Data);
		}
		else
		{
			return NumberToString((uint64) * (const TCppType*)Data);
		}
	}
};

// Stamps out one concrete numeric property class per C++ type, each naming itself by a fixed
// string in GetCPPType and inheriting the conversion code from TProperty_Numeric.
#define DECLARE_NUMERIC_PROPERTY(TClass, TCppValueType, TCastFlag, TCppName)                                           \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCppValueType>                                             \
	{                                                                                                                  \
		DECLARE_FIELD(TClass, FNumericProperty, TCastFlag)                                                             \
                                                                                                                       \
	public:                                                                                                            \
		typedef TCppValueType TCppType;                                                                                \
		using TProperty_Numeric<TCppValueType>::TProperty_Numeric;                                                     \
		TClass(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop);                          \
		virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override      \
		{                                                                                                              \
			return TEXT(TCppName);                                                                                     \
		}                                                                                                              \
	};

// Each line below expands the macro once; there is no uint8 line because FByteProperty is written
// out by hand to carry an enum.
DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, CASTCLASS_FInt8Property, "int8")
DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, CASTCLASS_FInt16Property, "int16")
DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, CASTCLASS_FIntProperty, "int32")
DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, CASTCLASS_FInt64Property, "int64")
DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, CASTCLASS_FUInt16Property, "uint16")
DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, CASTCLASS_FUInt32Property, "uint32")
DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, CASTCLASS_FUInt64Property, "uint64")
DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, CASTCLASS_FFloatProperty, "float")
DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, CASTCLASS_FDoubleProperty, "double")

#undef DECLARE_NUMERIC_PROPERTY

// A uint8, or the value of an enum stored as a byte (TEnumAsByte, or the underlying value of an enum property).
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	// Like the macro classes, it registers FNumericProperty as its field super.
	DECLARE_FIELD(FByteProperty, FNumericProperty, CASTCLASS_FByteProperty)

public:
	typedef uint8 TCppType;
	// Null for a plain uint8; when set, IsEnum becomes true and GetIntPropertyEnum returns it.
	UEnum* Enum = nullptr;

	using TProperty_Numeric<uint8>::TProperty_Numeric;
	FByteProperty(FFieldVariant InOwner, const UECodeGen_Private::FBytePropertyParams& Prop);

	virtual UEnum* GetIntPropertyEnum() const override { return Enum; }
	// "uint8", or "TEnumAsByte<EName>" for an enum.
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// ==============================================================================================
// bool
// ==============================================================================================

// A bool. Reflected bools are native one-byte bools: the whole byte is the value (FieldMask 0xFF).
class COREUOBJECT_API FBoolProperty : public FProperty
{
	// Not a TProperty: its value may be a single bit inside a shared byte, so sizeof(bool)
	// arithmetic does not apply.
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	typedef bool TCppType;

	// Size of the storage the value lives in (1 for a native bool).
	uint8 FieldSize = 1;
	// Offset of the byte holding the value, from the property's offset.
	uint8 ByteOffset = 0;
	// The bit a true value sets in that byte.
	uint8 ByteMask = 1;
	// The bits that belong to the value (0xFF: the whole byte).
	uint8 FieldMask = 0xFF;

	// Storage fields keep their defaults, which describe a native one-byte bool.
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
				  EPropertyFlags InFlags, uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool);
	// From a generated record: the storage is found by running the record's bit setter on a zeroed block.
	FBoolProperty(FFieldVariant InOwner, const UECodeGen_Private::FBoolPropertyParams& Prop);

	// Sets the storage layout, that is the size and masks, as one step.
	void SetBoolSize(uint32 InSize, bool bIsNativeBool = false, uint32 InBitMask = 0);
	// A native bool owns the whole byte; a bitfield bool has a FieldMask with fewer bits.
	FORCEINLINE bool IsNativeBool() const { return FieldMask == 0xFF; }

	FORCEINLINE bool GetPropertyValue(const void* A) const
	{
		const uint8* ByteValue = (const uint8*)A + ByteOffset;
		// Reads only the bits in FieldMask; for a native bool any non-zero byte counts as true.
		return (*ByteValue & FieldMask) != 0;
	}
	FORCEINLINE void SetPropertyValue(void* A, bool Value) const
	{
		// Clears the FieldMask bits, then sets ByteMask for true; with ByteOffset 1 and both masks
		// 0x04, the other seven bits of byte 1 are kept.
		uint8* ByteValue = (uint8*)A + ByteOffset;
		*ByteValue = (uint8)(((*ByteValue) & ~FieldMask) | (Value ? ByteMask : 0));
	}
	// ArrayIndex steps by ElementSize through ContainerPtrToValuePtr before ByteOffset is applied.
	FORCEINLINE bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}
	// Matches the zeroed byte that a null or default bool stands for.
	static FORCEINLINE bool GetDefaultPropertyValue() { return false; }

	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	// Bytes need no destruction, so this is empty.
	virtual void DestroyValueInternal(void* Dest) const override {}
	virtual void ClearValueInternal(void* Data) const override;
};

// ==============================================================================================
// Object references
// ==============================================================================================

class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	// Values are handled as raw UObject pointers in the property interface, whether stored raw or
	// as TObjectPtr.
	typedef UObject* TCppType;

	// The class the reference is declared with.
	UClass* PropertyClass = nullptr;

	using FProperty::FProperty;

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const;
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const;
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const;
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const;
	// A null object is the default, so a null address compares as a null reference.
	static FORCEINLINE UObject* GetDefaultPropertyValue() { return nullptr; }

	// The stored value is pointer-sized, so it takes pointer alignment.
	virtual int32 GetMinAlignment() const override { return alignof(UObject*); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	// Object references own nothing, so no destructor runs on the pointer storage.
	virtual void DestroyValueInternal(void* Dest) const override {}
	virtual void ClearValueInternal(void* Data) const override;
};

// A UClass* / UObject-derived pointer or TObjectPtr.
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)

public:
	// Held as TObjectPtr rather than as a raw pointer (same storage).
	bool bIsObjectPtr = false;

	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
					EPropertyFlags InFlags, UClass* InClass);
	FObjectProperty(FFieldVariant InOwner, const UECodeGen_Private::FObjectPropertyParams& Prop);
	FObjectProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBaseWithOffset& Prop);

	// "USceneComponent*", or "TObjectPtr<USceneComponent>".
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// A class reference: UClass* or TSubclassOf<MetaClass>.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

public:
	// The base class the referenced class must derive from; SetMetaClass overwrites it without
	// further checks.
	UClass* MetaClass = nullptr;

	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FClassProperty(FFieldVariant InOwner, const UECodeGen_Private::FClassPropertyParams& Prop);

	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	// "TSubclassOf<AActor>" (a wrapper), else "UClass*".
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// ==============================================================================================
// Structs
// ==============================================================================================

class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	// The reflected struct type whose layout and value operations this property's value follows.
	UScriptStruct* Struct = nullptr;

	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
					EPropertyFlags InFlags, UScriptStruct* InStruct);
	FStructProperty(FFieldVariant InOwner, const UECodeGen_Private::FStructPropertyParams& Prop);

	virtual int32 GetMinAlignment() const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	// "F" and the struct's name: "FVector2D".
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void ClearValueInternal(void* Data) const override;
};

// ==============================================================================================
// Strings
// ==============================================================================================

class COREUOBJECT_API FStrProperty : public TProperty<FString, FProperty>
{
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)

public:
	// Backed by TProperty, so construction, copy and destruction run FString's own constructors,
	// assignment and destructor.
	typedef FString TCppType;
	using TProperty<FString, FProperty>::TProperty;
	FStrProperty(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop);

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override
	{
		return TEXT("FString");
	}
};

class COREUOBJECT_API FNameProperty : public TProperty<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)

public:
	// Same pattern as FStrProperty, with FName as the value type.
	typedef FName TCppType;
	using TProperty<FName, FProperty>::TProperty;
	FNameProperty(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop);

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override
	{
		return TEXT("FName");
	}
};

class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)

public:
	// Same pattern, with FText as the value type; only the comparison is overridden.
	typedef FText TCppType;
	using TProperty<FText, FProperty>::TProperty;
	FTextProperty(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop);

	// Texts compare by their display string.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override
	{
		return TEXT("FText");
	}
};

// ==============================================================================================
// Iteration and lookup
// ==============================================================================================

namespace EFieldIteratorFlags
{
enum SuperClassFlags
{
	// Each pair is Exclude = 0 and Include = 1; the iterator tests for equality with the Include
	// value.
	ExcludeSuper = 0,
	IncludeSuper
};
enum DeprecatedPropertyFlags
{
	ExcludeDeprecated = 0,
	IncludeDeprecated
};
enum InterfaceClassFlags
{
	ExcludeInterfaces = 0,
	IncludeInterfaces
};
} // namespace EFieldIteratorFlags

// Iterates the fields of type FieldType of a struct: its own in declaration order, then (with IncludeSuper)
// those of its base, and so on. FieldType is a property type (FProperty, FIntProperty...) or UFunction.
template<class FieldType>
class TFieldIterator
{
	// Picks the chain to walk: FField-derived types such as properties use the ChildProperties
	// chain, other types such as UFunction use the Children chain.
	static constexpr bool bIsFField = std::is_base_of_v<FField, FieldType>;
	using FFieldBaseType = std::conditional_t<bIsFField, FField, UField>;

public:
	TFieldIterator(
		const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct), Field(InStruct ? FirstField(InStruct) : nullptr),
		  bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper),
		  bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		// Moves to the first matching field, so a new iterator already points at a match or is at
		// the end.
		IterateToNext();
	}

	// An iterator is finished exactly when Field is null; Struct is null then too.
	FORCEINLINE explicit operator bool() const { return Field != nullptr; }
	FORCEINLINE bool operator!() const { return Field == nullptr; }
	// Compares only the current field, so any finished iterator equals the end iterator built from
	// a null struct.
	FORCEINLINE bool operator==(const TFieldIterator& Other) const { return Field == Other.Field; }
	FORCEINLINE bool operator!=(const TFieldIterator& Other) const { return Field != Other.Field; }

	// Advancing a finished iterator is a precondition breach; checkSlow catches it only in builds
	// where it is enabled.
	FORCEINLINE void operator++()
	{
		checkSlow(Field);
		Field = Field->Next;
		IterateToNext();
	}
	// The unchecked cast is valid because Matches has already confirmed the field's type.
	FORCEINLINE FieldType* operator*() const { return (FieldType*)Field; }
	FORCEINLINE FieldType* operator->() const { return (FieldType*)Field; }
	// The struct whose fields the iterator is in now.
	FORCEINLINE const UStruct* GetStruct() const { return Struct; }

private:
	static FFieldBaseType* FirstField(const UStruct* InStruct)
	{
		if constexpr (bIsFField)
		{
			return InStruct->ChildProperties;
		}
		else
		{
			return InStruct->Children;
		}
	}

	// A candidate must cast to FieldType; properties are also dropped when deprecated unless
	// deprecated ones are included.
	bool Matches(FFieldBaseType* Candidate) const
	{
		if constexpr (bIsFField)
		{
			if (CastField<FieldType>(Candidate) == nullptr)
			{
				return false;
			}
			if constexpr (std::is_base_of_v<FProperty, FieldType>)
			{
				// Deprecation is tested through the CPF_Deprecated flag; non-property FField types
				// skip this test.
				return bIncludeDeprecated || !((FProperty*)Candidate)->HasAllPropertyFlags(CPF_Deprecated);
			}
			return true;
		}
		else
		{
			// UFields are matched by their reflected class, so subclasses of FieldType also match.
			return Candidate->IsA(FieldType::StaticClass());
		}
	}

	// Walks the current chain until a match; when the chain ends, it moves to the super struct if
	// bases are included, and otherwise stops with Struct and Field both null.
	void IterateToNext()
	{
		while (Struct)
		{
			while (Field)
			{
				if (Matches(Field))
				{
					return;
				}
				Field = Field->Next;
			}
			// Bases are visited after the struct's own fields, so a derived struct's field is
			// found before a base field of the same name.
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Field = Struct ? FirstField(Struct) : nullptr;
		}
	}

	const UStruct* Struct;
	FFieldBaseType* Field;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

template<class FieldType>
struct TFieldRange
{
	TFieldRange(
		const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Begin(InStruct, InSuperClassFlags, InDeprecatedFieldFlags, InInterfaceFieldFlags)
	{
	}

	// Returns a copy of the stored start iterator, so the same range can be looped over more than
	// once.
	friend TFieldIterator<FieldType> begin(const TFieldRange& Range) { return Range.Begin; }
	// A null struct gives a null Field at once, which compares equal to any finished iterator.
	friend TFieldIterator<FieldType> end(const TFieldRange& Range) { return TFieldIterator<FieldType>(nullptr); }

	TFieldIterator<FieldType> Begin;
};

// The field of that name and type in the struct or its bases, or null.
template<typename T>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	// Linear walk through the struct, then its bases, including deprecated fields; the first field
	// with the name and the matching type wins.
	for (TFieldIterator<T> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}

template<typename T>
T* FindFProperty(const UStruct* Owner, const TCHAR* FieldName)
{
	// Builds an FName from the text and forwards to the FName overload.
	return FindFProperty<T>(Owner, FName(FieldName));
}

#include "UObject/EnumProperty.h"
