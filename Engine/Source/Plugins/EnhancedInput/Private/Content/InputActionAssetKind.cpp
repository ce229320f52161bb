// The "InputAction" kind: an input action, its fields being the action's properties.
//
//   { "Kind": "InputAction", "ValueType": "Axis2D", "bConsumeInput": true, "bTriggerWhenPaused": false,
//     "ActionDescription": "Move the ship" }

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "Content/ContentPropertyValues.h"
#include "InputAction.h"
#include "UObject/Package.h"

namespace
{
UObject* LoadInputAction(FContentAssetContext& Context)
{
	// Every field but the kind is a property value of the action.
	FJsonObject Properties = *Context.GetRoot();
	Properties.RemoveField(TEXT("Kind"));

	FContentPropertyValues Values;
	if (!Values.Read(Context, UInputAction::StaticClass(), Properties, TEXT("input action"),
					 EContentPropertyTarget::Instance))
	{
		return nullptr;
	}

	UInputAction* const Action = NewObject<UInputAction>(Context.GetPackage(), UInputAction::StaticClass(),
														 FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
	Values.ApplyTo(Action);
	return Action;
}

struct FInputActionAssetKindRegistration
{
	FInputActionAssetKindRegistration() { FContentAssetKinds::Register(TEXT("InputAction"), &LoadInputAction); }
	~FInputActionAssetKindRegistration() { FContentAssetKinds::Unregister(TEXT("InputAction")); }
};
FInputActionAssetKindRegistration GInputActionAssetKindRegistration;
} // namespace
