// FContentPropertyValues: property values read from content, checked and converted, applied later.
#pragma once

#include "CoreMinimal.h"

class FContentAssetContext;
class FJsonObject;
class FJsonValue;
class FProperty;
class UClass;
class UObject;

// What the values are for: an instance (a placed actor) or a class's defaults. As in the editor, only
// editable properties can be set, and "defaults only" / "instance only" properties only on that side.
enum class EContentPropertyTarget : uint8
{
	Instance,
	Defaults,
};

class ENGINE_API FContentPropertyValues
{
public:
	FContentPropertyValues() = default;
	~FContentPropertyValues();
	FContentPropertyValues(FContentPropertyValues&& Other);
	FContentPropertyValues& operator=(FContentPropertyValues&& Other);
	FContentPropertyValues(const FContentPropertyValues&) = delete;
	FContentPropertyValues& operator=(const FContentPropertyValues&) = delete;

	// Reads an object of property values ({ "GameDuration": 120, ... }) for objects of Class. Every value is
	// converted now; the first problem is recorded in the context, at the value, under "<place>, property
	// '<name>'".
	bool Read(FContentAssetContext& Context, const UClass* Class, const FJsonObject& Object, const FString& Place,
			  EContentPropertyTarget Target);

	// Writes the values into an object of the class they were read for (or a class derived from it).
	void ApplyTo(UObject* Object) const;

	int32 Num() const { return Values.Num(); }
	bool IsEmpty() const { return Values.IsEmpty(); }

private:
	struct FValue
	{
		const FProperty* Property = nullptr;
		// A constructed value of the property's type.
		void* Buffer = nullptr;
	};

	void Reset();

	TArray<FValue> Values;
};

// Converts JSON values into property values, through reflection: numbers into number properties (whole
// numbers in range for integers), booleans, [x, y] / [x, y, z] / [pitch, yaw, roll] / [r, g, b, a] for
// FVector2D / FVector / FRotator / FLinearColor (and FColor, 0-255), enum values by name, strings for
// FString / FName / FText, object paths for object properties (loaded and class-checked), class paths for
// class properties (checked against the meta class), null for an empty reference.
class ENGINE_API FContentPropertyImporter
{
public:
	// Writes Value into the property value at ValuePtr (a constructed value of the property's type); false
	// with a message (without place) when the value does not fit.
	static bool ImportValue(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, FString& OutError);
};

// Converts property values into JSON values, the inverse of the importer (object and class references as
// path names).
class ENGINE_API FContentPropertyExporter
{
public:
	static TSharedPtr<FJsonValue> ExportValue(const FProperty* Property, const void* ValuePtr);
	// Every reflected property of the object, in declaration order (the class's own first, then its bases').
	static TSharedPtr<FJsonObject> ExportProperties(const UObject* Object);
};
