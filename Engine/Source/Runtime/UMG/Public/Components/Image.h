// UImage: a filled rectangle of a colour (the brush's image is the window's business).
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Image.generated.h"

UCLASS()
class UMG_API UImage : public UWidget
{
	GENERATED_BODY()

public:
	UImage();

	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	const FLinearColor& GetColorAndOpacity() const { return ColorAndOpacity; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FLinearColor ColorAndOpacity = FLinearColor::White;
};
