// FContentAssetContext: one content file being loaded, and the first error found in it.
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <initializer_list>

class UPackage;

// Errors read "<file>:<line>:<column>: <place>: <what>", the line and column those of the offending value
// ("Content/Maps/Arena.json:14:25: actor 'Director' (#0), property 'GameDuration': expected a number, got a
// string"). Only the first error of a file is kept: a loader stops at it.
class ENGINE_API FContentAssetContext
{
public:
	FContentAssetContext(const FString& InPackageName, const FString& InDisplayFilename, UPackage* InPackage,
						 const TSharedPtr<FJsonObject>& InRoot);

	// "/Game/Maps/Arena".
	const FString& GetPackageName() const { return PackageName; }
	// "Arena": the last part of the package name.
	const FString& GetAssetName() const { return AssetName; }
	// The file as messages name it: relative to the project folder ("Content/Maps/Arena.json").
	const FString& GetDisplayFilename() const { return DisplayFilename; }
	// The package the asset's objects are created in.
	UPackage* GetPackage() const { return Package; }
	const TSharedPtr<FJsonObject>& GetRoot() const { return Root; }

	// Records an error at a value (or an object, or the file when null). Returns false, so that a loader can
	// return its result.
	bool Error(const FJsonValue* At, const FString& Message);
	bool Error(const FJsonObject* At, const FString& Message);
	bool Error(const FString& Message);
	bool HasError() const { return !ErrorMessage.IsEmpty(); }
	const FString& GetError() const { return ErrorMessage; }

	// Fails at the first field of the object that is not one of the allowed names.
	bool CheckFields(const FJsonObject& Object, std::initializer_list<const TCHAR*> AllowedFields,
					 const FString& Place);
	// The field's value; fails (at the object) when it is missing.
	TSharedPtr<FJsonValue> GetRequiredField(const FJsonObject& Object, const TCHAR* Field, const FString& Place);

	// Typed reads of a value; each fails at the value with "expected ..., got ..." when it has another kind.
	bool ReadString(const FJsonValue& Value, const FString& Place, FString& OutString);
	bool ReadNumber(const FJsonValue& Value, const FString& Place, double& OutNumber);
	bool ReadObject(const FJsonValue& Value, const FString& Place, TSharedPtr<FJsonObject>& OutObject);
	bool ReadArray(const FJsonValue& Value, const FString& Place, const TArray<TSharedPtr<FJsonValue>>*& OutArray);
	// An array of exactly Num numbers ([x, y, z] ...).
	bool ReadNumbers(const FJsonValue& Value, const FString& Place, int32 Num, double* OutNumbers);

	// The kind of a value as messages name it: "a number", "a string", "an object"...
	static FString DescribeKind(const FJsonValue& Value);
	// "<place>: <message>", or the message alone without a place.
	static FString JoinPlace(const FString& Place, const FString& Message);

private:
	bool ErrorAt(int32 Line, int32 Column, const FString& Message);

	FString PackageName;
	FString AssetName;
	FString DisplayFilename;
	UPackage* Package = nullptr;
	TSharedPtr<FJsonObject> Root;
	FString ErrorMessage;
};
