#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"

/**
 * A JSON object: its fields in the order they were read or set. Field names compare without case, like every
 * FString key of the engine, so a document may not hold two fields whose names differ only in case.
 *
 * The Get functions log on LogJson and return an empty value for a missing or wrongly typed field; the TryGet
 * functions report it through their result instead, which is what content loading uses.
 */
class JSON_API FJsonObject
{
public:
	TMap<FString, TSharedPtr<FJsonValue>> Values;

	/** The field, if it is of the given kind (any kind for EJson::None); a null value (and a warning) otherwise. */
	template<EJson JsonType>
	TSharedPtr<FJsonValue> GetField(const FString& FieldName) const
	{
		return GetFieldOfType(FieldName, JsonType);
	}

	/** The field, or null when there is none. */
	TSharedPtr<FJsonValue> TryGetField(const FString& FieldName) const;

	bool HasField(const FString& FieldName) const;

	template<EJson JsonType>
	bool HasTypedField(const FString& FieldName) const
	{
		return HasFieldOfType(FieldName, JsonType);
	}

	void SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value);
	void RemoveField(const FString& FieldName);

	double GetNumberField(const FString& FieldName) const;
	bool TryGetNumberField(const FString& FieldName, double& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, float& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int32& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int64& OutNumber) const;
	void SetNumberField(const FString& FieldName, double Number);

	FString GetStringField(const FString& FieldName) const;
	bool TryGetStringField(const FString& FieldName, FString& OutString) const;
	void SetStringField(const FString& FieldName, const FString& StringValue);

	bool GetBoolField(const FString& FieldName) const;
	bool TryGetBoolField(const FString& FieldName, bool& OutBool) const;
	void SetBoolField(const FString& FieldName, bool bInValue);

	const TArray<TSharedPtr<FJsonValue>>& GetArrayField(const FString& FieldName) const;
	bool TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
	void SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array);

	const TSharedPtr<FJsonObject>& GetObjectField(const FString& FieldName) const;
	bool TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;

	/** An invalid object is stored as a null value. */
	void SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject);

	/** Where the object's opening brace is in the text it was read from; 0 for an object built in code. */
	int32 GetLine() const { return Line; }
	int32 GetColumn() const { return Column; }
	void SetLocation(const int32 InLine, const int32 InColumn)
	{
		Line = InLine;
		Column = InColumn;
	}

private:
	TSharedPtr<FJsonValue> GetFieldOfType(const FString& FieldName, EJson JsonType) const;
	bool HasFieldOfType(const FString& FieldName, EJson JsonType) const;

	int32 Line = 0;
	int32 Column = 0;
};
