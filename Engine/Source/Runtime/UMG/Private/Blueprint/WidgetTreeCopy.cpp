#include "WidgetTreeCopy.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "UObject/UnrealType.h"

namespace UE::UMG::Private
{
namespace
{
// The slot's layout: every value the designer set, not its links to the panel and the child.
void CopySlotLayout(const UPanelSlot& Source, UPanelSlot& Target)
{
	for (TFieldIterator<FProperty> It(Source.GetClass()); It; ++It)
	{
		const FProperty* const Property = *It;
		if (!Property->HasAnyPropertyFlags(CPF_Transient | CPF_InstancedReference) &&
			Target.GetClass()->IsChildOf(Property->GetOwnerStruct()))
		{
			Property->CopyCompleteValue_InContainer(&Target, &Source);
		}
	}
}

UWidget* CopyWidget(const UWidget& Source, UWidgetTree& Tree)
{
	// The template gives the copy its property values; the slot, an instanced reference, stays the copy's own.
	UWidget* const Copy =
		NewObject<UWidget>(&Tree, Source.GetClass(), Source.GetFName(),
						   Tree.GetMaskedFlags(RF_Transient) | RF_Transactional, const_cast<UWidget*>(&Source));

	if (UUserWidget* const UserWidget = Cast<UUserWidget>(Copy))
	{
		// A user widget inside the tree builds a tree of its own rather than sharing the template's.
		UserWidget->WidgetTree = nullptr;
		UserWidget->Initialize();
	}

	const UPanelWidget* const SourcePanel = Cast<UPanelWidget>(&Source);
	UPanelWidget* const CopyPanel = Cast<UPanelWidget>(Copy);
	if (SourcePanel && CopyPanel)
	{
		for (const UPanelSlot* const SourceSlot : SourcePanel->GetSlots())
		{
			if (!SourceSlot->Content)
			{
				continue;
			}
			UWidget* const ChildCopy = CopyWidget(*SourceSlot->Content, Tree);
			if (UPanelSlot* const SlotCopy = CopyPanel->AddChild(ChildCopy))
			{
				CopySlotLayout(*SourceSlot, *SlotCopy);
			}
		}
	}
	return Copy;
}
} // namespace

void CopyWidgetTree(const UWidgetTree& Source, UWidgetTree& Target)
{
	Target.RootWidget = Source.RootWidget ? CopyWidget(*Source.RootWidget, Target) : nullptr;
}
} // namespace UE::UMG::Private
