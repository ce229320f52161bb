#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

class FJsonObject;

/**
 * A JSON value of any kind. Values read from text remember where they started (1-based line and column),
 * so that whoever interprets a document can point at the offending value; values built in code report 0.
 *
 * The TryGet functions succeed only for a value of the matching kind: a string is never read as a number
 * nor a number as a string, so content with a wrongly typed value is reported instead of coerced.
 * The As functions log an error on LogJson and return an empty value for a kind that does not match.
 */
class JSON_API FJsonValue
{
public:
	virtual ~FJsonValue() = default;

	double AsNumber() const;
	FString AsString() const;
	bool AsBool() const;
	const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
	const TSharedPtr<FJsonObject>& AsObject() const;

	virtual bool TryGetNumber(double& OutNumber) const { return false; }

	/** Succeeds for a number whose value a float holds without overflowing (it may round). */
	bool TryGetNumber(float& OutNumber) const;

	/** The integer overloads succeed only for whole numbers inside the type's range. */
	bool TryGetNumber(int32& OutNumber) const;
	bool TryGetNumber(int64& OutNumber) const;
	bool TryGetNumber(uint8& OutNumber) const;

	virtual bool TryGetString(FString& OutString) const { return false; }
	virtual bool TryGetBool(bool& OutBool) const { return false; }
	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const { return false; }
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) { return false; }
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const { return false; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) { return false; }

	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	/** Deep equality: same kind and value; objects compare field by field whatever their order. */
	static bool CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs);

	bool operator==(const FJsonValue& Other) const { return CompareEqual(*this, Other); }
	bool operator!=(const FJsonValue& Other) const { return !CompareEqual(*this, Other); }

	/** Where the value starts in the text it was read from; 0 for a value built in code. */
	int32 GetLine() const { return Line; }
	int32 GetColumn() const { return Column; }
	void SetLocation(const int32 InLine, const int32 InColumn)
	{
		Line = InLine;
		Column = InColumn;
	}

	EJson Type = EJson::None;

protected:
	FJsonValue() = default;

	/** Logs the misuse of this value as another kind. */
	void ErrorMessage(const TCHAR* RequestedType) const;

private:
	int32 Line = 0;
	int32 Column = 0;
};

class JSON_API FJsonValueString : public FJsonValue
{
public:
	explicit FJsonValueString(const FString& InString);
	explicit FJsonValueString(FString&& InString);

	virtual bool TryGetString(FString& OutString) const override;

protected:
	FString Value;
};

class JSON_API FJsonValueNumber : public FJsonValue
{
public:
	explicit FJsonValueNumber(double InNumber);

	using FJsonValue::TryGetNumber;
	virtual bool TryGetNumber(double& OutNumber) const override;

protected:
	double Value;
};

class JSON_API FJsonValueBoolean : public FJsonValue
{
public:
	explicit FJsonValueBoolean(bool bInBool);

	virtual bool TryGetBool(bool& OutBool) const override;

protected:
	bool Value;
};

class JSON_API FJsonValueArray : public FJsonValue
{
public:
	explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InArray);
	explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InArray);

	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override;
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) override;

protected:
	TArray<TSharedPtr<FJsonValue>> Value;
};

class JSON_API FJsonValueObject : public FJsonValue
{
public:
	explicit FJsonValueObject(TSharedPtr<FJsonObject> InObject);

	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override;
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) override;

protected:
	TSharedPtr<FJsonObject> Value;
};

class JSON_API FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull();
};
