// ATestRecordingActor: an actor that writes what happens to it into the test journal, carries a property of
// every importable kind, and runs hooks a test sets.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TestMood.h"
#include "TestRecordingActor.generated.h"

class UTestTickComponent;
class UTestTransformComponent;

UCLASS()
class ENGINETESTS_API ATestRecordingActor : public AActor
{
	GENERATED_BODY()

public:
	ATestRecordingActor();

	UPROPERTY(EditAnywhere, Category = Test)
	int32 Count = 3;

	UPROPERTY(EditAnywhere, Category = Test)
	float Speed = 1.5f;

	UPROPERTY(EditAnywhere, Category = Test)
	double Precise = 0.25;

	UPROPERTY(EditAnywhere, Category = Test)
	uint8 Small = 1;

	UPROPERTY(EditAnywhere, Category = Test)
	int64 Big = 0;

	UPROPERTY(EditAnywhere, Category = Test)
	bool bFlag = false;

	UPROPERTY(EditAnywhere, Category = Test)
	FVector Offset = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = Test)
	FVector2D Size = FVector2D(1.0, 2.0);

	UPROPERTY(EditAnywhere, Category = Test)
	FRotator Facing = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, Category = Test)
	FLinearColor Tint = FLinearColor::White;

	UPROPERTY(EditAnywhere, Category = Test)
	FColor Shade = FColor::Black;

	UPROPERTY(EditAnywhere, Category = Test)
	FString Label;

	UPROPERTY(EditAnywhere, Category = Test)
	FName Tag;

	UPROPERTY(EditAnywhere, Category = Test)
	FText Caption;

	UPROPERTY(EditAnywhere, Category = Test)
	ETestMood Mood = ETestMood::Calm;

	UPROPERTY(EditAnywhere, Category = Test)
	TSubclassOf<AActor> SpawnClass;

	UPROPERTY(EditAnywhere, Category = Test)
	TObjectPtr<UObject> Asset;

	// Settable on classes only, as the editor allows.
	UPROPERTY(EditDefaultsOnly, Category = Test)
	int32 DefaultsOnly = 0;

	// Shown but not editable.
	UPROPERTY(VisibleAnywhere, Category = Test)
	int32 Watched = 0;

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<UTestTickComponent> TickComponent;

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<UTestTransformComponent> ChildComponent;

	// Called from Tick and from a timer: the test decides what happens there.
	TFunction<void(ATestRecordingActor*)> OnTickHook;
	TFunction<void(ATestRecordingActor*)> OnBeginPlayHook;

	// Values seen when BeginPlay ran.
	int32 CountAtBeginPlay = -1;
	bool bComponentInitializedAtBeginPlay = false;

	// A method for timers: records "<Name>.Ping@<game time>".
	void Ping();

	virtual void PostInitializeComponents() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void BeginDestroy() override;

protected:
	virtual void BeginPlay() override;

	void Record(const TCHAR* Event) const;
};
