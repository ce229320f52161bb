// The observers of spawned effects: the recorder sees each spawn with its system, place, flags and the
// parameters set on it afterwards.

#include "NiagaraTestFixture.h"

#include "Engine/World.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"

namespace
{
using FNiagaraRecorder = FNiagaraTest;
} // namespace

TEST_F(FNiagaraRecorder, SeesTheSpawnAndTheParametersSetOnIt)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	Test.BeginPlay();
	// Stepping three frames before the spawn means the Frame and GameTime checked below belong to
	// a later frame, not to the world's first one.
	Test.Step(3);

	UNiagaraComponent* const Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
		Test.GetWorld(), System, FVector(100, 200, 0), FRotator(0, 90, 0), FVector(2.0), /*bAutoDestroy*/ false,
		/*bAutoActivate*/ true, ENCPoolMethod::AutoRelease, /*bPreCullCheck*/ false);
	ASSERT_NE(Component, nullptr);
	// The expected strings below show that the recorder keeps this name without its "User."
	// prefix, as "SpawnCount".
	Component->SetVariableInt(TEXT("User.SpawnCount"), 4);
	Component->SetVariableFloat(TEXT("Spread"), 1.5f);
	Component->SetVariableLinearColor(TEXT("Tint"), FLinearColor(1, 0, 0, 1));
	// A second value for the same name is recorded as a further entry rather than replacing the
	// first, so Parameters holds four entries, in the order they were set.
	Component->SetVariableInt(TEXT("SpawnCount"), 6);

	ASSERT_EQ(Effects.GetEffects().Num(), 1);
	const FTestEffect& Effect = Effects.GetEffects()[0];
	EXPECT_EQ(Effect.Component.Get(), Component);
	EXPECT_EQ(Effect.System.Get(), System);
	EXPECT_EQ(Effect.SystemPath, TEXT("/Game/Effects/NS_Burst.NS_Burst"));
	EXPECT_TRUE(Effect.IsOf(TEXT("/Game/Effects/NS_Burst")));
	// IsOf compares the whole package path, so a shorter path that is only a prefix of it does not
	// match.
	EXPECT_FALSE(Effect.IsOf(TEXT("/Game/Effects/NS_Bur")));
	EXPECT_TRUE(Effect.Location.Equals(FVector(100, 200, 0)));
	EXPECT_TRUE(Effect.Rotation.Equals(FRotator(0, 90, 0)));
	EXPECT_TRUE(Effect.Scale.Equals(FVector(2.0)));
	EXPECT_FALSE(Effect.bAutoDestroy);
	EXPECT_TRUE(Effect.bAutoActivate);
	EXPECT_EQ(Effect.PoolingMethod, ENCPoolMethod::AutoRelease);
	EXPECT_FALSE(Effect.bPreCullCheck);
	// Nothing has stepped since the spawn, so the recorded frame and time equal the world's
	// current ones.
	EXPECT_EQ(Effect.Frame, Test.GetWorld()->GetFrameNumber());
	EXPECT_DOUBLE_EQ(Effect.GameTime, Test.GetTimeSeconds());

	TArray<FString> Parameters;
	for (const FNiagaraUserParameter& Parameter : Effect.Parameters)
	{
		Parameters.Add(Parameter.ToString());
	}
	const TArray<FString> Expected = {TEXT("SpawnCount (int32) = 4"), TEXT("Spread (float) = 1.5"),
									  TEXT("Tint (FLinearColor) = (R=1,G=0,B=0,A=1)"), TEXT("SpawnCount (int32) = 6")};
	EXPECT_EQ(Parameters, Expected);
	// With two int32 entries for SpawnCount, GetIntParameter gives the later one, 6.
	EXPECT_EQ(Effect.GetIntParameter(TEXT("SpawnCount")), TOptional<int32>(6));
	// Only int32 entries are looked up, so a float entry of that name gives an unset result.
	EXPECT_FALSE(Effect.GetIntParameter(TEXT("Spread")).IsSet()) << "Spread is a float";

	Test.Step();
	// The burst is emitted on this first step and uses 6, the last value set, as the recorder
	// reported.
	EXPECT_EQ(Component->GetNumParticles(), 6) << "what the recorder saw is what the burst used";
}

TEST_F(FNiagaraRecorder, RecordsOnlyItsWorldAndOnlyWhileAttached)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	UWorld* const Other = UWorld::CreateWorld(EWorldType::Game, /*bInformEngineOfWorld*/ false);

	FTestEffectRecorder Everywhere;
	// Attached to no world, this recorder sees the spawns of every world: here the one in Other
	// and both in the test world, so three in all.
	Everywhere.Attach(nullptr);
	UNiagaraFunctionLibrary::SpawnSystemAtLocation(Other, System, FVector::ZeroVector);
	UNiagaraFunctionLibrary::SpawnSystemAtLocation(Test.GetWorld(), System, FVector::ZeroVector);
	// Once detached, the fixture's recorder misses the next spawn, so it has only the earlier one
	// in its own world.
	Effects.Detach();
	UNiagaraFunctionLibrary::SpawnSystemAtLocation(Test.GetWorld(), System, FVector::ZeroVector);

	EXPECT_EQ(Effects.GetEffects().Num(), 1) << "the fixture's recorder watches its own world";
	EXPECT_EQ(Everywhere.GetEffects().Num(), 3);
	EXPECT_EQ(Everywhere.GetEffectsOf(TEXT("/Game/Effects/NS_Burst")).Num(), 3);
	EXPECT_TRUE(Everywhere.GetEffectsOf(TEXT("/Game/Effects/NS_Other")).IsEmpty());
	// Other was created without informing the engine, so it is destroyed the same way.
	Other->DestroyWorld(/*bInformEngineOfWorld*/ false);
}
