// The "Class" kind: an editor subclass, a class made from content that derives from a native class (or from
// another editor subclass) and changes its defaults.
//
//   { "Kind": "Class", "Parent": "/Script/Korvane.STGPawn", "Defaults": { "MoveSpeed": 900 } }
//
// The class is named "<AssetName>_C" in the asset's package; its default object starts from its parent's and
// takes the defaults, and new instances start from it.

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyValues.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

namespace
{
UObject* LoadClassAsset(FContentAssetContext& Context)
{
	const FJsonObject& Root = *Context.GetRoot();
	if (!Context.CheckFields(Root, {TEXT("Kind"), TEXT("Parent"), TEXT("Defaults")}, TEXT("class")))
	{
		return nullptr;
	}

	const TSharedPtr<FJsonValue> ParentValue = Context.GetRequiredField(Root, TEXT("Parent"), TEXT("class"));
	FString ParentPath;
	if (!ParentValue.IsValid() || !Context.ReadString(*ParentValue, TEXT("'Parent'"), ParentPath))
	{
		return nullptr;
	}
	FString Error;
	UClass* const Parent = FContentLoader::LoadClassByPath(ParentPath, nullptr, Error);
	if (!Parent)
	{
		Context.Error(ParentValue.Get(), TEXT("'Parent': ") + Error);
		return nullptr;
	}
	if (!Parent->ClassConstructor)
	{
		Context.Error(ParentValue.Get(),
					  FString::Printf(TEXT("'Parent': class '%s' cannot be derived from"), *ParentPath));
		return nullptr;
	}

	// The defaults are read against the parent (the subclass adds no properties) before the class exists.
	FContentPropertyValues Defaults;
	if (const TSharedPtr<FJsonValue> Value = Root.TryGetField(TEXT("Defaults")))
	{
		TSharedPtr<FJsonObject> Object;
		if (!Context.ReadObject(*Value, TEXT("'Defaults'"), Object) ||
			!Defaults.Read(Context, Parent, *Object, TEXT("default"), EContentPropertyTarget::Defaults))
		{
			return nullptr;
		}
	}

	const FName ClassName(*(Context.GetAssetName() + TEXT("_C")));
	UClass* const NewClass =
		NewObject<UClass>(Context.GetPackage(), UClass::StaticClass(), ClassName, RF_Public | RF_Standalone);
	NewClass->SetSuperStruct(Parent);
	NewClass->ClassFlags |= CLASS_CompiledFromBlueprint;
	NewClass->Bind();
	NewClass->StaticLink(true);

	UObject* const DefaultObject = NewClass->GetDefaultObject();
	Defaults.ApplyTo(DefaultObject);
	return NewClass;
}

struct FClassAssetKindRegistration
{
	FClassAssetKindRegistration() { FContentAssetKinds::Register(TEXT("Class"), &LoadClassAsset); }
};
FClassAssetKindRegistration GClassAssetKindRegistration;
} // namespace
