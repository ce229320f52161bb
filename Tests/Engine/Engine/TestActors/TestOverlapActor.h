// ATestOverlapActor: an actor whose overlap handlers, bound by name, record every call with what it got and
// run hooks a test sets.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TestOverlapActor.generated.h"

class UPrimitiveComponent;

// One call of a handler, with every parameter it received.
struct FTestOverlapCall
{
	bool bBegin = true;
	UPrimitiveComponent* OverlappedComp = nullptr;
	AActor* OtherActor = nullptr;
	UPrimitiveComponent* OtherComp = nullptr;
	int32 OtherBodyIndex = INDEX_NONE;
	bool bFromSweep = false;
	FHitResult SweepResult;
};

UCLASS()
class ENGINETESTS_API ATestOverlapActor : public AActor
{
	GENERATED_BODY()

public:
	ATestOverlapActor();

	// Every handler call, in order; each also goes to the journal as "<Name>.Begin(<Other>)" or ".End".
	TArray<FTestOverlapCall> Calls;
	// Run after a begin (or end) call is recorded.
	TFunction<void(ATestOverlapActor* Self, const FTestOverlapCall& Call)> OnBeginHook;
	TFunction<void(ATestOverlapActor* Self, const FTestOverlapCall& Call)> OnEndHook;

	int32 CountCalls(bool bBegin) const;

	UFUNCTION()
	void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
						int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnOverlapEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
					  int32 OtherBodyIndex);

protected:
	// Binds both handlers to the component's overlap events, by name.
	void WatchOverlaps(UPrimitiveComponent* Component);
};
