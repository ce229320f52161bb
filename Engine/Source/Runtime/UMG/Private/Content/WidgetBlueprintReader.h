// Reads the widget tree of a "WidgetBlueprint" content file into a description, checking all of it before
// anything is made from it.
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Misc/Optional.h"

class FContentAssetContext;
class FJsonObject;

namespace UE::UMG::Private
{
// One widget as the file describes it; unset values keep the widget class's defaults.
struct FWidgetDescription
{
	UClass* Class = nullptr;
	FName Name;
	TOptional<ESlateVisibility> Visibility;
	// Inside a canvas panel only.
	TOptional<FVector2D> Position;
	TOptional<FVector2D> Size;
	// Text blocks.
	TOptional<FString> Text;
	TOptional<float> FontSize;
	// Text blocks and images.
	TOptional<FLinearColor> Color;
	// Canvas panels.
	TArray<FWidgetDescription> Children;
};

// Reads the file's "Root" widget and everything below it; false after recording the first problem in the
// context.
bool ReadWidgetBlueprint(FContentAssetContext& Context, const FJsonObject& Root, FWidgetDescription& OutRootWidget);
} // namespace UE::UMG::Private
