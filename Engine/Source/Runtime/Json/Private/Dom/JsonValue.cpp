/*
 * Gives FJsonValue its typed accessors and structural equality, and gives the concrete value
 * classes their payloads. Each subclass sets Type in its constructor and overrides only the
 * TryGet* that fits it. The As* accessors call TryGet*, log through ErrorMessage when it fails,
 * and still return a default. The narrower TryGetNumber overloads read the double first and then
 * refuse values that do not fit.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "JsonGlobals.h"

#include <cmath>
#include <limits>

namespace
{
/** A whole number inside [Min, Max] converts exactly; anything else (1.5, 3e10 for an int32) does not. */
template<class FInteger>
bool TryConvertToInteger(const double Number, FInteger& OutNumber)
{
	// Both bounds are powers of two or one less, so comparing against Max + 1 stays exact in double.
	constexpr double Min = static_cast<double>(std::numeric_limits<FInteger>::min());
	// For int32, max / 2 + 1 is 1073741824, and doubling it gives 2147483648, one past the largest
	// value. Halving first keeps the integer arithmetic from overflowing. For uint8 this gives
	// 256, so 255 converts while 255.5 and 256 do not.
	constexpr double EndOfRange = static_cast<double>(std::numeric_limits<FInteger>::max() / 2 + 1) * 2.0;
	// The range test is written negated so that NaN, which fails every comparison, is refused too.
	// trunc then rejects fractions such as 1.5.
	if (!(Number >= Min && Number < EndOfRange) || std::trunc(Number) != Number)
	{
		return false;
	}
	OutNumber = static_cast<FInteger>(Number);
	return true;
}
} // namespace

double FJsonValue::AsNumber() const
{
	// 0.0 is what callers get after a failed conversion and the logged error.
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		ErrorMessage(TEXT("Number"));
	}
	return Number;
}

FString FJsonValue::AsString() const
{
	FString String;
	if (!TryGetString(String))
	{
		ErrorMessage(TEXT("String"));
	}
	return String;
}

bool FJsonValue::AsBool() const
{
	bool bValue = false;
	if (!TryGetBool(bValue))
	{
		ErrorMessage(TEXT("Boolean"));
	}
	return bValue;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!TryGetArray(Array))
	{
		ErrorMessage(TEXT("Array"));
		// Static, so the returned reference stays valid after the call.
		static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
		return EmptyArray;
	}
	return *Array;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!TryGetObject(Object))
	{
		ErrorMessage(TEXT("Object"));
		// Callers dereference the result, as they do in the engine: an empty object is safer than null.
		static const TSharedPtr<FJsonObject> EmptyObject = MakeShared<FJsonObject>();
		return EmptyObject;
	}
	return *Object;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	// A value beyond float's largest finite magnitude, such as 1e39 or an infinity, is refused
	// rather than cast.
	if (!TryGetNumber(Number) || std::fabs(Number) > static_cast<double>(std::numeric_limits<float>::max()))
	{
		return false;
	}
	OutNumber = static_cast<float>(Number);
	return true;
}

bool FJsonValue::TryGetNumber(int32& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && TryConvertToInteger(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(int64& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && TryConvertToInteger(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(uint8& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && TryConvertToInteger(Number, OutNumber);
}

// A deep, type-strict comparison: a Number never equals a String even when the text matches.
// Nested arrays and objects are compared entry by entry through recursion.
bool FJsonValue::CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs)
{
	if (Lhs.Type != Rhs.Type)
	{
		return false;
	}

	switch (Lhs.Type)
	{
		case EJson::None:
		case EJson::Null:
			return true;
		case EJson::String:
			// Values, unlike field names, are data: their case matters.
			return Lhs.AsString().Equals(Rhs.AsString(), ESearchCase::CaseSensitive);
		case EJson::Number:
			// The signbit check makes 0.0 and -0.0 unequal, even though == treats them as the
			// same.
			return Lhs.AsNumber() == Rhs.AsNumber() && std::signbit(Lhs.AsNumber()) == std::signbit(Rhs.AsNumber());
		case EJson::Boolean:
			return Lhs.AsBool() == Rhs.AsBool();
		case EJson::Array:
		{
			const TArray<TSharedPtr<FJsonValue>>& LhsArray = Lhs.AsArray();
			const TArray<TSharedPtr<FJsonValue>>& RhsArray = Rhs.AsArray();
			if (LhsArray.Num() != RhsArray.Num())
			{
				return false;
			}
			for (int32 Index = 0; Index < LhsArray.Num(); ++Index)
			{
				const TSharedPtr<FJsonValue>& LhsElement = LhsArray[Index];
				const TSharedPtr<FJsonValue>& RhsElement = RhsArray[Index];
				// Two null entries at the same index count as equal, but a null paired with a
				// value does not.
				if (LhsElement.IsValid() != RhsElement.IsValid())
				{
					return false;
				}
				if (LhsElement.IsValid() && !CompareEqual(*LhsElement, *RhsElement))
				{
					return false;
				}
			}
			return true;
		}
		case EJson::Object:
		{
			const TSharedPtr<FJsonObject>& LhsObject = Lhs.AsObject();
			const TSharedPtr<FJsonObject>& RhsObject = Rhs.AsObject();
			// Keys in a map are unique, so equal counts plus every left field being found on the
			// right proves that the key sets match.
			if (LhsObject->Values.Num() != RhsObject->Values.Num())
			{
				return false;
			}
			for (const auto& Field : LhsObject->Values)
			{
				const TSharedPtr<FJsonValue>* Other = RhsObject->Values.Find(Field.Key);
				if (Other == nullptr || Field.Value.IsValid() != Other->IsValid())
				{
					return false;
				}
				if (Field.Value.IsValid() && !CompareEqual(*Field.Value, **Other))
				{
					return false;
				}
			}
			return true;
		}
	}
	// Reached only for a Type outside the listed enumerators.
	return false;
}

void FJsonValue::ErrorMessage(const TCHAR* RequestedType) const
{
	// A positive Line means the value's position is known, so it is added to the message.
	if (Line > 0)
	{
		UE_LOG(LogJson, Error, TEXT("Json value of type '%s' (line %d, column %d) used as a '%s'."), LexToString(Type),
			   Line, Column, RequestedType);
	}
	else
	{
		UE_LOG(LogJson, Error, TEXT("Json value of type '%s' used as a '%s'."), LexToString(Type), RequestedType);
	}
}

FJsonValueString::FJsonValueString(const FString& InString) : Value(InString)
{
	Type = EJson::String;
}

FJsonValueString::FJsonValueString(FString&& InString) : Value(MoveTemp(InString))
{
	Type = EJson::String;
}

bool FJsonValueString::TryGetString(FString& OutString) const
{
	OutString = Value;
	return true;
}

FJsonValueNumber::FJsonValueNumber(const double InNumber) : Value(InNumber)
{
	Type = EJson::Number;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
	OutNumber = Value;
	return true;
}

FJsonValueBoolean::FJsonValueBoolean(const bool bInBool) : Value(bInBool)
{
	Type = EJson::Boolean;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
	OutBool = Value;
	return true;
}

FJsonValueArray::FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InArray) : Value(InArray)
{
	Type = EJson::Array;
}

FJsonValueArray::FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InArray) : Value(MoveTemp(InArray))
{
	Type = EJson::Array;
}

bool FJsonValueArray::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	OutArray = &Value;
	return true;
}

bool FJsonValueArray::TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray)
{
	OutArray = &Value;
	return true;
}

FJsonValueObject::FJsonValueObject(TSharedPtr<FJsonObject> InObject) : Value(MoveTemp(InObject))
{
	Type = EJson::Object;
}

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
	// An object value that holds a null pointer reports failure, so AsObject falls back to its
	// empty object instead of returning null.
	if (!Value.IsValid())
	{
		return false;
	}
	OutObject = &Value;
	return true;
}

bool FJsonValueObject::TryGetObject(TSharedPtr<FJsonObject>*& OutObject)
{
	if (!Value.IsValid())
	{
		return false;
	}
	OutObject = &Value;
	return true;
}

FJsonValueNull::FJsonValueNull()
{
	Type = EJson::Null;
}
