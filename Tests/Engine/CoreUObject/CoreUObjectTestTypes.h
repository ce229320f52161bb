// Reflected types for the CoreUObject tests. Their registration code (CoreUObjectTestTypes.generated.h,
// CoreUObjectTestTypesRegistration.cpp, CoreUObjectTestPackage.cpp) is written by hand in the shape the
// header tool writes, so these tests also check that the shape compiles against CoreUObject.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "CoreUObjectTestTypes.generated.h"

// A struct passed by const reference, like the engine's hit result; registered as a native script struct.
struct FCoreTestHit
{
	float Time = 1.0f;
	int32 Item = INDEX_NONE;
	bool bBlockingHit = false;
	FVector2D Location = FVector2D(-1.0, -2.0);

	bool operator==(const FCoreTestHit& Other) const
	{
		return Time == Other.Time && Item == Other.Item && bBlockingHit == Other.bBlockingHit &&
			   Location == Other.Location;
	}
};

UScriptStruct* Z_Construct_UScriptStruct_FCoreTestHit();

// Kinds of test enemies
UENUM(BlueprintType)
enum class ECoreTestKind : uint8
{
	// The slowest
	Fodder,
	Runner UMETA(DisplayName = "Fast Runner", ToolTip = "Runs at the player"),
	Turret = 5,
	Tank,
};

UCLASS()
class UCoreTestPart : public UObject
{
	GENERATED_BODY()

public:
	UCoreTestPart() = default;

	UPROPERTY(EditAnywhere, Category = "Part")
	int32 Level = 1;

	virtual void BeginDestroy() override;
	virtual void FinishDestroy() override;

	// "BeginDestroy <Name>" / "FinishDestroy <Name>", in the order parts were destroyed.
	static TArray<FString> DestroyLog;
};

UCLASS(config = Game, hidecategories = (Rendering, Physics))
class UCoreTestBase : public UObject
{
	GENERATED_BODY()

public:
	UCoreTestBase() = default;

	UPROPERTY(EditAnywhere, Category = "Base")
	int32 BaseValue = 7;
};

UCLASS(Transient, hidecategories = (Input))
class UCoreTestObject : public UCoreTestBase
{
	GENERATED_BODY()

public:
	UCoreTestObject();

	// Movement speed
	// in units per second
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float Speed = 1.5f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stats")
	bool bArmed = true;

	UPROPERTY(EditAnywhere, Category = "Stats")
	ECoreTestKind Kind = ECoreTestKind::Runner;

	UPROPERTY(EditAnywhere, Category = "Play Area")
	FVector2D Extent = FVector2D(3.0, 4.0);

	UPROPERTY(VisibleAnywhere, Instanced, Category = "Parts")
	TObjectPtr<UCoreTestPart> Part;

	UPROPERTY(EditDefaultsOnly, Category = "Spawning")
	TSubclassOf<UCoreTestBase> SpawnClass;

	UFUNCTION(BlueprintCallable, Category = "Math")
	int32 ScaleCount(int32 Count, float Factor);

	UFUNCTION()
	void OnHit(UObject* Source, UCoreTestBase* Other, UObject* Third, int32 Index, bool bFromSweep,
			   const FCoreTestHit& Hit);

	// Not reflected: for object-method delegates.
	void AddCalls(int32 Amount) { HitCalls += Amount; }

	// Run at the end of OnHit with the index it received: what a handler does to its own event.
	TFunction<void(int32 Index)> OnHitHook;

	// What the handlers received, for the tests.
	int32 HitCalls = 0;
	UObject* LastSource = nullptr;
	UCoreTestBase* LastOther = nullptr;
	UObject* LastThird = nullptr;
	int32 LastIndex = 0;
	bool bLastFromSweep = false;
	FCoreTestHit LastHit;
};
