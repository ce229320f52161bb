/*
 * Collects the first error found while reading one JSON content asset, prefixed with the display
 * filename and, when known, the line and column. The Read helpers check a value's JSON type and
 * return false after recording a message built from a place label and the kind actually found.
 * Callers stop on the first false, so later errors never replace the first one.
 */
#include "Content/ContentAssetContext.h"

FContentAssetContext::FContentAssetContext(const FString& InPackageName, const FString& InDisplayFilename,
										   UPackage* InPackage, const TSharedPtr<FJsonObject>& InRoot)
	: PackageName(InPackageName), DisplayFilename(InDisplayFilename), Package(InPackage), Root(InRoot)
{
	// With no slash, LastSlash stays INDEX_NONE and Mid(0) takes the whole name. For example,
	// "/Game/Enemies/Boss" gives "Boss".
	int32 LastSlash = INDEX_NONE;
	PackageName.FindLastChar(TEXT('/'), LastSlash);
	AssetName = PackageName.Mid(LastSlash + 1);
}

bool FContentAssetContext::ErrorAt(const int32 Line, const int32 Column, const FString& Message)
{
	// Only the first error is kept. The return is always false so callers can write "return
	// Error(...)".
	if (!HasError())
	{
		// A line of 0 or less means the position is unknown, and the message gets no line or
		// column.
		ErrorMessage = (Line > 0) ? FString::Printf(TEXT("%s:%d:%d: %s"), *DisplayFilename, Line, Column, *Message)
								  : FString::Printf(TEXT("%s: %s"), *DisplayFilename, *Message);
	}
	return false;
}

bool FContentAssetContext::Error(const FJsonValue* At, const FString& Message)
{
	return At ? ErrorAt(At->GetLine(), At->GetColumn(), Message) : ErrorAt(0, 0, Message);
}

bool FContentAssetContext::Error(const FJsonObject* At, const FString& Message)
{
	return At ? ErrorAt(At->GetLine(), At->GetColumn(), Message) : ErrorAt(0, 0, Message);
}

bool FContentAssetContext::Error(const FString& Message)
{
	return ErrorAt(0, 0, Message);
}

FString FContentAssetContext::JoinPlace(const FString& Place, const FString& Message)
{
	// For example, the place "'Parent'" and the message "missing" give "'Parent': missing". An
	// empty place leaves the message as it is.
	return Place.IsEmpty() ? Message : Place + TEXT(": ") + Message;
}

FString FContentAssetContext::DescribeKind(const FJsonValue& Value)
{
	switch (Value.Type)
	{
		case EJson::Null:
			return TEXT("null");
		case EJson::String:
			return TEXT("a string");
		case EJson::Number:
			return TEXT("a number");
		case EJson::Boolean:
			return TEXT("a boolean");
		case EJson::Array:
			return TEXT("an array");
		case EJson::Object:
			return TEXT("an object");
		default:
			return TEXT("nothing");
	}
}

// An empty object passes. Names are compared case-sensitively, and the check stops at the first
// unknown field.
bool FContentAssetContext::CheckFields(const FJsonObject& Object, std::initializer_list<const TCHAR*> AllowedFields,
									   const FString& Place)
{
	for (const auto& Field : Object.Values)
	{
		bool bAllowed = false;
		FString Allowed;
		for (const TCHAR* const Name : AllowedFields)
		{
			bAllowed |= Field.Key.Equals(Name, ESearchCase::CaseSensitive);
			// The expected list is rebuilt for each field so the message can name every allowed
			// field, comma-separated.
			Allowed += Allowed.IsEmpty() ? FString(Name) : FString(TEXT(", ")) + Name;
		}
		if (!bAllowed)
		{
			return Error(Field.Value.Get(), JoinPlace(Place, FString::Printf(TEXT("unknown field '%s' (expected %s)"),
																			 *Field.Key, *Allowed)));
		}
	}
	return true;
}

TSharedPtr<FJsonValue> FContentAssetContext::GetRequiredField(const FJsonObject& Object, const TCHAR* Field,
															  const FString& Place)
{
	// A missing field returns an invalid pointer after recording the error, so callers must test
	// IsValid.
	TSharedPtr<FJsonValue> Value = Object.TryGetField(Field);
	if (!Value.IsValid())
	{
		Error(&Object, JoinPlace(Place, FString::Printf(TEXT("missing field '%s'"), Field)));
	}
	return Value;
}

bool FContentAssetContext::ReadString(const FJsonValue& Value, const FString& Place, FString& OutString)
{
	if (!Value.TryGetString(OutString))
	{
		return Error(&Value, JoinPlace(Place, TEXT("expected a string, got ") + DescribeKind(Value)));
	}
	return true;
}

bool FContentAssetContext::ReadNumber(const FJsonValue& Value, const FString& Place, double& OutNumber)
{
	if (!Value.TryGetNumber(OutNumber))
	{
		return Error(&Value, JoinPlace(Place, TEXT("expected a number, got ") + DescribeKind(Value)));
	}
	return true;
}

bool FContentAssetContext::ReadObject(const FJsonValue& Value, const FString& Place, TSharedPtr<FJsonObject>& OutObject)
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!Value.TryGetObject(Object))
	{
		return Error(&Value, JoinPlace(Place, TEXT("expected an object, got ") + DescribeKind(Value)));
	}
	OutObject = *Object;
	return true;
}

bool FContentAssetContext::ReadArray(const FJsonValue& Value, const FString& Place,
									 const TArray<TSharedPtr<FJsonValue>>*& OutArray)
{
	if (!Value.TryGetArray(OutArray))
	{
		return Error(&Value, JoinPlace(Place, TEXT("expected an array, got ") + DescribeKind(Value)));
	}
	return true;
}

bool FContentAssetContext::ReadNumbers(const FJsonValue& Value, const FString& Place, const int32 Num,
									   double* OutNumbers)
{
	const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
	// If the value is not an array, Elements stays null, and the message then names the value's
	// kind. For example, [1,2] with Num 3 reports "an array of 2 values".
	if (!Value.TryGetArray(Elements) || Elements->Num() != Num)
	{
		const FString Got =
			Elements ? FString::Printf(TEXT("an array of %d values"), Elements->Num()) : DescribeKind(Value);
		return Error(&Value,
					 JoinPlace(Place, FString::Printf(TEXT("expected an array of %d numbers, got %s"), Num, *Got)));
	}
	// OutNumbers must hold Num values. Elements are written in order, so a failure at element k
	// leaves the first k already filled.
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const FJsonValue& Element = *(*Elements)[Index];
		if (!Element.TryGetNumber(OutNumbers[Index]))
		{
			return Error(&Element, JoinPlace(Place, FString::Printf(TEXT("element %d: expected a number, got %s"),
																	Index, *DescribeKind(Element))));
		}
	}
	return true;
}
