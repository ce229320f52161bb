// An actor spawned from a BeginPlay while the world brings its placed actors up for play.

#include "EngineTestFixture.h"

#include "TestRecordingActor.h"

namespace
{
using FActorSpawnDuringPlayStart = FEngineTest;
} // namespace

// First and Second are spawned before play, and First's BeginPlay hook spawns a third actor; play
// must start the third inside its SpawnActor call, so its BeginPlay falls between First's and
// Second's.
TEST_F(FActorSpawnDuringPlayStart, BeginsPlayInsideItsSpawnCallBeforeTheNextPlacedActor)
{
	ATestRecordingActor* const First =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("First"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Second")),
			  nullptr);

	bool bSpawnedHadBegunPlay = false;
	First->OnBeginPlayHook = [&bSpawnedHadBegunPlay](ATestRecordingActor* const Self)
	{
		FActorSpawnParameters Params;
		Params.Name = TEXT("Spawned");
		const ATestRecordingActor* const Spawned =
			Self->GetWorld()->SpawnActor<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, Params);
		// A failed spawn returns null, which leaves the flag false instead of being dereferenced.
		bSpawnedHadBegunPlay = Spawned && Spawned->HasActorBegunPlay();
	};

	Test.BeginPlay();
	EXPECT_TRUE(bSpawnedHadBegunPlay);
	const TArray<FString> Expected = {TEXT("First.BeginPlay"), TEXT("Spawned.BeginPlay"), TEXT("Second.BeginPlay")};
	TArray<FString> BeginPlays;
	for (const FString& Line : Journal())
	{
		// Only lines ending in ".BeginPlay" are kept, and any line containing "Ticker" is dropped,
		// so exactly the three actors' BeginPlays are compared in order.
		if (Line.EndsWith(TEXT(".BeginPlay")) && !Line.Contains(TEXT("Ticker")))
		{
			BeginPlays.Add(Line);
		}
	}
	// Streaming the whole journal puts every recorded line into the failure message.
	EXPECT_EQ(BeginPlays, Expected) << Journal();
}
