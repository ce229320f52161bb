/*
 * Reads and writes the named fields of a JSON object, kept in the Values map of shared FJsonValue
 * pointers. The Get* accessors log and still return a usable default when a field is missing or
 * unusable. The TryGet* accessors report failure through their bool result instead. The Set*
 * accessors wrap a plain value in the matching FJsonValue subclass and overwrite any field of that
 * name.
 */
#include "Dom/JsonObject.h"

#include "JsonGlobals.h"

// A field counts as missing when it is absent or stored as a null pointer, and any type passes
// when JsonType is EJson::None. Both failures log a warning and hand back a fresh Null value, so
// callers can always dereference the result.
TSharedPtr<FJsonValue> FJsonObject::GetFieldOfType(const FString& FieldName, const EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (Field == nullptr || !Field->IsValid())
	{
		UE_LOG(LogJson, Warning, TEXT("Field %s was not found."), *FieldName);
	}
	else if (JsonType != EJson::None && (*Field)->Type != JsonType)
	{
		UE_LOG(LogJson, Warning, TEXT("Field %s is of the wrong type: %s, not %s."), *FieldName,
			   LexToString((*Field)->Type), LexToString(JsonType));
	}
	else
	{
		return *Field;
	}
	return MakeShared<FJsonValueNull>();
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	// Unlike GetFieldOfType, this logs nothing. It may return a stored null pointer as well as an
	// empty one for an absent name.
	return Field != nullptr ? *Field : TSharedPtr<FJsonValue>();
}

bool FJsonObject::HasField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field != nullptr && Field->IsValid();
}

bool FJsonObject::HasFieldOfType(const FString& FieldName, const EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field != nullptr && Field->IsValid() && (*Field)->Type == JsonType;
}

// Add overwrites an existing field of the same name. A null Value is stored as given, and HasField
// then reports false for it.
void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
	Values.Add(FieldName, Value);
}

void FJsonObject::RemoveField(const FString& FieldName)
{
	Values.Remove(FieldName);
}

double FJsonObject::GetNumberField(const FString& FieldName) const
{
	// EJson::None skips the type check here, so a type mismatch is left to AsNumber, which logs an
	// error and returns 0.0 when the value cannot give a number.
	return GetFieldOfType(FieldName, EJson::None)->AsNumber();
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	// A missing field and a stored null pointer both give false without logging. The conversion
	// rules are those of the FJsonValue::TryGetNumber overload for the output type.
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, float& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int64& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

void FJsonObject::SetNumberField(const FString& FieldName, const double Number)
{
	Values.Add(FieldName, MakeShared<FJsonValueNumber>(Number));
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
	return GetFieldOfType(FieldName, EJson::None)->AsString();
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetString(OutString);
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& StringValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueString>(StringValue));
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
	return GetFieldOfType(FieldName, EJson::None)->AsBool();
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(const FString& FieldName, const bool bInValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueBoolean>(bInValue));
}

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (Field != nullptr && Field->IsValid())
	{
		// A present field of another type is passed to AsArray, which logs and returns its own
		// empty array rather than the one below.
		return (*Field)->AsArray();
	}
	UE_LOG(LogJson, Warning, TEXT("Field %s was not found."), *FieldName);
	// A function-local static, so the returned reference outlives the call. The same object is
	// shared by every failing lookup.
	static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
	return EmptyArray;
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	// The cast selects the const TryGetArray overload, the one that takes a pointer to a const
	// array. **Field alone is a non-const value and would pick the other overload.
	return Field != nullptr && Field->IsValid() && static_cast<const FJsonValue&>(**Field).TryGetArray(OutArray);
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	Values.Add(FieldName, MakeShared<FJsonValueArray>(Array));
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (Field != nullptr && Field->IsValid())
	{
		return (*Field)->AsObject();
	}
	UE_LOG(LogJson, Warning, TEXT("Field %s was not found."), *FieldName);
	static const TSharedPtr<FJsonObject> EmptyObject = MakeShared<FJsonObject>();
	return EmptyObject;
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field != nullptr && Field->IsValid() && static_cast<const FJsonValue&>(**Field).TryGetObject(OutObject);
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	if (JsonObject.IsValid())
	{
		Values.Add(FieldName, MakeShared<FJsonValueObject>(JsonObject));
	}
	else
	{
		// A null object is stored as a Null value, so afterwards HasFieldOfType(FieldName,
		// EJson::Object) is false while HasField is true.
		Values.Add(FieldName, MakeShared<FJsonValueNull>());
	}
}
