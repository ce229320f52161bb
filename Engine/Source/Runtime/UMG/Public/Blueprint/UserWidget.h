// UUserWidget: a widget made of a tree of widgets, created for a world or a player and shown by adding it to
// the viewport.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Templates/SubclassOf.h"
#include "Components/Widget.h"
#include "Blueprint/WidgetTree.h"
#include "UserWidget.generated.h"

class APlayerController;
class UWorld;

// A user widget's class is a widget asset's generated class (UWidgetBlueprintGeneratedClass), whose widget tree
// each new widget copies, or a native class that builds its tree itself. UUserWidget itself is abstract.
UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget();

	// The widget's own copy of its class's tree.
	UPROPERTY(Transient)
	TObjectPtr<UWidgetTree> WidgetTree;

	// Creates the widget tree, copying the one of the class's widget asset; a second call does nothing.
	// CreateWidget calls it.
	virtual bool Initialize();

	// Shows the widget on the screen of its world, above the widgets of lower z-order; RemoveFromParent takes it
	// off again. A widget without a world, one already shown or one inside a panel is not added (a warning says
	// why).
	void AddToViewport(int32 ZOrder = 0);
	bool IsInViewport() const;

	// The widget of that name in the tree, or null.
	UWidget* GetWidgetFromName(const FName& Name) const;

	// The player the widget was created for, or null.
	APlayerController* GetOwningPlayer() const;
	void SetOwningPlayer(APlayerController* LocalPlayerController);

	// Creates a widget of the class (initialised) for the world or for the player (in the player's world).
	// Null, with an error logged, for a null class, a class that is not a user widget class or is abstract,
	// a world that is being torn down, or a name the world already uses.
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass,
											 FName WidgetName);

private:
	static UUserWidget* CreateInstanceInternal(UWorld* World, UClass* UserWidgetClass, FName WidgetName,
											   APlayerController* OwnerPC);

	TWeakObjectPtr<APlayerController> OwningPlayer;
	bool bInitialized = false;
};

// Creates a user widget of UserWidgetClass (WidgetT or a class derived from it) for the owning object, a world
// or a player controller: null for a null owner, and as UUserWidget::CreateWidgetInstance says.
template<typename WidgetT = UUserWidget, typename OwnerType = UObject*>
WidgetT* CreateWidget(OwnerType OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(),
					  FName WidgetName = NAME_None)
{
	static_assert(std::is_base_of_v<UUserWidget, WidgetT>,
				  "CreateWidget can only be used to create UserWidget instances. If creating a UWidget, use "
				  "WidgetTree::ConstructWidget.");
	if (OwningObject)
	{
		return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
	}
	return nullptr;
}
