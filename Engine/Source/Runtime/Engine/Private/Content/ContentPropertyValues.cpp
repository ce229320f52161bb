/*
 * Holds property values read from a JSON object and later copies them onto an object. Each value
 * lives in its own heap buffer, built and destroyed through its reflected property. Read first
 * clears whatever is held. It then matches each JSON field to a property of the class by its exact
 * name, refuses properties that cannot be edited on the requested side, and imports the value into
 * a new buffer. On the first failure it discards everything read so far and reports through the
 * context. ApplyTo writes each held value into its property on an object, while Reset, the
 * destructor and the move operations free the buffers.
 */
#include "Content/ContentPropertyValues.h"

#include "Content/ContentAssetContext.h"
#include "Dom/JsonObject.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
// Why a property cannot be set from content on that side, or empty when it can.
FString WhyNotEditable(const FProperty* Property, const EContentPropertyTarget Target)
{
	// Instanced references are tested before the edit flags, so a component property gets this
	// reason even when it is also marked editable.
	if (Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference))
	{
		return TEXT("it is a component, which its actor creates");
	}
	if (!Property->HasAnyPropertyFlags(CPF_Edit))
	{
		return TEXT("it is not editable");
	}
	if (Property->HasAnyPropertyFlags(CPF_EditConst))
	{
		return TEXT("it is visible but not editable");
	}
	// Target picks which of the two per-side flags applies: placed instances are refused by one
	// flag, class defaults by the other.
	if (Target == EContentPropertyTarget::Instance && Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance))
	{
		return TEXT("it can only be set in a class's defaults");
	}
	if (Target == EContentPropertyTarget::Defaults && Property->HasAnyPropertyFlags(CPF_DisableEditOnTemplate))
	{
		return TEXT("it can only be set on a placed instance");
	}
	return FString();
}

void* NewValue(const FProperty* Property)
{
	// The buffer is aligned to at least 16 bytes even when the property asks for less.
	const int32 Alignment = FMath::Max(Property->GetMinAlignment(), 16);
	// Taking the larger of the size and 1 keeps the allocation non-empty for a zero-sized
	// property.
	void* const Buffer = FMemory::Malloc(FMath::Max(Property->GetSize(), 1), Alignment);
	FMemory::Memzero(Buffer, FMath::Max(Property->GetSize(), 1));
	// The bytes are zeroed first so InitializeValue starts from a known state.
	Property->InitializeValue(Buffer);
	return Buffer;
}

// Pairs with NewValue, so a buffer must be released with the same property that created it.
void DeleteValue(const FProperty* Property, void* Buffer)
{
	Property->DestroyValue(Buffer);
	FMemory::Free(Buffer);
}
} // namespace

FContentPropertyValues::~FContentPropertyValues()
{
	Reset();
}

FContentPropertyValues::FContentPropertyValues(FContentPropertyValues&& Other) : Values(MoveTemp(Other.Values))
{
	// The moved-from object is emptied so that its destructor does not destroy and free the same
	// buffers a second time.
	Other.Values.Reset();
}

FContentPropertyValues& FContentPropertyValues::operator=(FContentPropertyValues&& Other)
{
	if (this != &Other)
	{
		// Frees this object's own buffers before taking over the other's, so they are not leaked.
		Reset();
		Values = MoveTemp(Other.Values);
		Other.Values.Reset();
	}
	return *this;
}

void FContentPropertyValues::Reset()
{
	for (const FValue& Value : Values)
	{
		DeleteValue(Value.Property, Value.Buffer);
	}
	Values.Reset();
}

bool FContentPropertyValues::Read(FContentAssetContext& Context, const UClass* Class, const FJsonObject& Object,
								  const FString& Place, const EContentPropertyTarget Target)
{
	Reset();
	for (const auto& Field : Object.Values)
	{
		const FString& Name = Field.Key;
		const FJsonValue& JsonValue = *Field.Value;
		const FProperty* const Property = FindFProperty<FProperty>(Class, FName(*Name));
		// FName lookup ignores case, so the exact string compare is what rejects a field such as
		// "gameduration" for a property named "GameDuration".
		if (!Property || !Property->GetFName().ToString().Equals(Name, ESearchCase::CaseSensitive))
		{
			Reset();
			return Context.Error(&JsonValue,
								 FContentAssetContext::JoinPlace(Place, FString::Printf(TEXT("%s has no property '%s'"),
																						*Class->GetName(), *Name)));
		}

		const FString PropertyPlace = FString::Printf(TEXT("%s, property '%s'"), *Place, *Name);
		const FString WhyNot = WhyNotEditable(Property, Target);
		if (!WhyNot.IsEmpty())
		{
			Reset();
			return Context.Error(&JsonValue,
								 FContentAssetContext::JoinPlace(PropertyPlace, TEXT("cannot be set here: ") + WhyNot));
		}

		void* const Buffer = NewValue(Property);
		FString ImportError;
		if (!FContentPropertyImporter::ImportValue(Property, Buffer, JsonValue, ImportError))
		{
			// This buffer is not yet in Values, so Reset would not reach it and it is freed here
			// first.
			DeleteValue(Property, Buffer);
			Reset();
			return Context.Error(&JsonValue, FContentAssetContext::JoinPlace(PropertyPlace, ImportError));
		}
		Values.Add(FValue{Property, Buffer});
	}
	return true;
}

void FContentPropertyValues::ApplyTo(UObject* Object) const
{
	for (const FValue& Value : Values)
	{
		// The property's offset is applied to Object, so Object must be an instance of the class
		// given to Read, or of a subclass of it.
		Value.Property->CopyCompleteValue(Value.Property->ContainerPtrToValuePtr<void>(Object), Value.Buffer);
	}
}
