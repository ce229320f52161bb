/*
 * Keeps the default player-input and input-component classes as path strings in one process-wide
 * record, not as class pointers. The class setters store a class's path name, or an empty string
 * for none, and the path setters store the text as given. The getters resolve the path at each
 * call. They fall back to the base class when the path is empty, names no loaded class, or names a
 * class not derived from that base.
 */
#include "GameFramework/InputSettings.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
struct FInputClassPaths
{
	FString PlayerInput;
	FString InputComponent;
};

FInputClassPaths& GetPaths()
{
	// Leaked: plug-ins reset their paths during static destruction, in any order.
	static FInputClassPaths* Paths = new FInputClassPaths();
	return *Paths;
}

UClass* ResolveClass(const FString& Path, UClass* BaseClass)
{
	if (Path.IsEmpty())
	{
		return BaseClass;
	}
	// FindObject searches only loaded objects, so a path to a class not yet loaded resolves to the
	// base class.
	UClass* const Found = FindObject<UClass>(nullptr, *Path);
	return Found && Found->IsChildOf(BaseClass) ? Found : BaseClass;
}
} // namespace

UInputSettings::UInputSettings() = default;

TSubclassOf<UPlayerInput> UInputSettings::GetDefaultPlayerInputClass()
{
	return ResolveClass(GetPaths().PlayerInput, UPlayerInput::StaticClass());
}

TSubclassOf<UInputComponent> UInputSettings::GetDefaultInputComponentClass()
{
	return ResolveClass(GetPaths().InputComponent, UInputComponent::StaticClass());
}

void UInputSettings::SetDefaultPlayerInputClass(TSubclassOf<UPlayerInput> NewDefaultPlayerInputClass)
{
	UClass* const Class = NewDefaultPlayerInputClass.Get();
	GetPaths().PlayerInput = Class ? Class->GetPathName() : FString();
}

void UInputSettings::SetDefaultInputComponentClass(TSubclassOf<UInputComponent> NewDefaultInputComponentClass)
{
	UClass* const Class = NewDefaultInputComponentClass.Get();
	GetPaths().InputComponent = Class ? Class->GetPathName() : FString();
}

const FString& UInputSettings::GetDefaultPlayerInputClassPath()
{
	return GetPaths().PlayerInput;
}

const FString& UInputSettings::GetDefaultInputComponentClassPath()
{
	return GetPaths().InputComponent;
}

void UInputSettings::SetDefaultPlayerInputClassPath(const FString& ClassPath)
{
	GetPaths().PlayerInput = ClassPath;
}

void UInputSettings::SetDefaultInputComponentClassPath(const FString& ClassPath)
{
	GetPaths().InputComponent = ClassPath;
}
