// UTestTickComponent: a component that ticks and records its initialisation, play and ticks.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "TestTickComponent.generated.h"

UCLASS()
class ENGINETESTS_API UTestTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTestTickComponent();

	virtual void InitializeComponent() override;
	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType,
							   FActorComponentTickFunction* ThisTickFunction) override;

	// Run after the tick is recorded.
	TFunction<void(UTestTickComponent*)> OnTickHook;

private:
	void Record(const TCHAR* Event) const;
};
