/*
 * Builds user widgets and ties them to the engine's viewport list. CreateWidgetInstance takes a
 * world, or reads it from an owning player. CreateInstanceInternal then checks the class, the
 * world and the name, makes the widget inside the world, records the owner and calls Initialize.
 * Initialize runs once per widget and fills its tree from the nearest widget blueprint class's
 * template. AddToViewport and IsInViewport go through UGameViewportSubsystem, which holds the list
 * of shown widgets.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UMGLogs.h"
#include "UObject/UObjectGlobals.h"
#include "WidgetTreeCopy.h"

UUserWidget::UUserWidget() {}

bool UUserWidget::Initialize()
{
	// Later calls change nothing and return false, so a filled tree is never copied into twice.
	if (bInitialized)
	{
		return false;
	}
	bInitialized = true;

	if (!WidgetTree)
	{
		WidgetTree = NewObject<UWidgetTree>(this, UWidgetTree::StaticClass(), TEXT("WidgetTree"), RF_Transient);
	}
	// A tree that already has a root is kept. Otherwise the template of this class, or of its
	// closest ancestor that has one, is copied in. A class with no template leaves the tree empty.
	if (!WidgetTree->RootWidget)
	{
		if (const UWidgetTree* const Template = UWidgetBlueprintGeneratedClass::FindWidgetTreeForClass(GetClass()))
		{
			UE::UMG::Private::CopyWidgetTree(*Template, *WidgetTree);
		}
	}
	return true;
}

void UUserWidget::AddToViewport(const int32 ZOrder)
{
	UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get(GetWorld());
	if (!Viewport)
	{
		UE_LOG(LogUMG, Warning, TEXT("AddToViewport: %s cannot be shown: there is no engine, so no viewport"),
			   *GetName());
		return;
	}
	FGameViewportWidgetSlot Slot;
	Slot.ZOrder = ZOrder;
	// AddWidget logs its own refusals (already shown, has a parent, no world); its result is not
	// passed on.
	Viewport->AddWidget(this, Slot);
}

bool UUserWidget::IsInViewport() const
{
	const UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get(GetWorld());
	return Viewport && Viewport->IsWidgetAdded(this);
}

UWidget* UUserWidget::GetWidgetFromName(const FName& Name) const
{
	// Returns the first widget with that name in a depth-first walk from the root, or null.
	return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayer.Get();
}

void UUserWidget::SetOwningPlayer(APlayerController* const LocalPlayerController)
{
	OwningPlayer = LocalPlayerController;
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, const TSubclassOf<UUserWidget> UserWidgetClass,
											   const FName WidgetName)
{
	return CreateInstanceInternal(&World, UserWidgetClass, WidgetName, nullptr);
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwnerPC,
											   const TSubclassOf<UUserWidget> UserWidgetClass, const FName WidgetName)
{
	UWorld* const World = OwnerPC.GetWorld();
	if (!World)
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: the owning player %s is in no world"), *OwnerPC.GetName());
		return nullptr;
	}
	return CreateInstanceInternal(World, UserWidgetClass, WidgetName, &OwnerPC);
}

UUserWidget* UUserWidget::CreateInstanceInternal(UWorld* const World, UClass* const UserWidgetClass,
												 const FName WidgetName, APlayerController* const OwnerPC)
{
	// A TSubclassOf reads as null for a class that is not a user widget class, so both arrive here as null.
	if (!UserWidgetClass)
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget called with a null class, or a class that is not a UserWidget"));
		return nullptr;
	}
	if (UserWidgetClass->HasAnyClassFlags(CLASS_Abstract | CLASS_NewerVersionExists | CLASS_Deprecated))
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: %s is abstract, deprecated or replaced: no widget can be made of it"),
			   *UserWidgetClass->GetName());
		return nullptr;
	}
	if (World->IsTearingDown())
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: %s: the world %s is being torn down"), *UserWidgetClass->GetName(),
			   *World->GetName());
		return nullptr;
	}
	// A name of None lets NewObject pick a unique name, so only a chosen name can clash with an
	// object already in the world.
	if (!WidgetName.IsNone() && StaticFindObjectFast(nullptr, World, WidgetName))
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: %s: the world %s already holds an object named %s"),
			   *UserWidgetClass->GetName(), *World->GetName(), *WidgetName.ToString());
		return nullptr;
	}

	// The widget lives in its world, and goes with it.
	UUserWidget* const NewWidget = NewObject<UUserWidget>(World, UserWidgetClass, WidgetName, RF_Transactional);
	NewWidget->SetOwningPlayer(OwnerPC);
	NewWidget->Initialize();
	return NewWidget;
}
