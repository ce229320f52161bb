// Systems spawned through the function library: who owns the component, when the burst is emitted and how
// many particles it has, where they go, when the component goes, and that none of it draws from rand().

#include "NiagaraTestFixture.h"

#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"
#include "NiagaraActor.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraRenderParticles.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using FNiagaraSpawn = FNiagaraTest;

// Returns a copy of the component's render particles, one entry per live particle.
TArray<FNiagaraRenderParticle> GetParticles(const UNiagaraComponent* Component)
{
	TArray<FNiagaraRenderParticle> Particles;
	Component->GetRenderParticles(Particles);
	return Particles;
}

// What rand() returns next after Work has run, and what Work returned. Work runs in a child process, so the
// caller's own sequence of draws stays where it was and two probes start from the same point.
struct FRandProbe
{
	// Both fields stay at -1 when pipe() fails, because the default probe is returned then.
	int NextRand = -1;
	int32 WorkResult = -1;
};

// Forks; the child runs Work, takes the next std::rand() value and writes both to the pipe as raw
// bytes. The parent reads them, waits for the child and fails the test unless it got the whole
// struct and the child exited with 0. Each draw made by Work happens only in the child, so
// successive probes start from the parent's unchanged sequence.
FRandProbe ProbeRandAfter(TFunctionRef<int32()> Work)
{
	int Pipe[2] = {-1, -1};
	// On failure no child is forked and the default probe, with both fields -1, is returned.
	if (pipe(Pipe) != 0)
	{
		ADD_FAILURE() << "pipe failed";
		return FRandProbe();
	}
	const pid_t Child = fork();
	if (Child == 0)
	{
		// The child only writes, so it closes the read end.
		close(Pipe[0]);
		FRandProbe Probe;
		Probe.WorkResult = Work();
		Probe.NextRand = std::rand();
		const bool bWritten = write(Pipe[1], &Probe, sizeof(Probe)) == (ssize_t)sizeof(Probe);
		// _exit skips atexit handlers and static destructors, which belong to the parent process
		// and its test run; the exit code tells the parent whether the write was complete.
		_exit(bWritten ? 0 : 1);
	}
	// Closing the parent's copy of the write end lets read() return end-of-file if the child exits
	// without writing, instead of blocking.
	close(Pipe[1]);
	FRandProbe Probe;
	const bool bRead = read(Pipe[0], &Probe, sizeof(Probe)) == (ssize_t)sizeof(Probe);
	close(Pipe[0]);
	int Status = 0;
	// Reaps the child and collects its exit status for the check below.
	waitpid(Child, &Status, 0);
	EXPECT_TRUE(bRead && WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "the probe's child failed";
	return Probe;
}
} // namespace

TEST_F(FNiagaraSpawn, NeedsASystemAndAWorldAndSpawnsNothingWithoutThem)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);

	struct FCase
	{
		const char* Case;
		const UObject* WorldContextObject;
		UNiagaraSystem* SystemTemplate;
	};
	// The third case passes the system asset itself as the context object; it belongs to no world,
	// so no world can be found from it.
	const FCase Cases[] = {
		{"no system", Test.GetWorld(), nullptr},
		{"no context object", nullptr, System},
		{"a context object outside any world", System, System},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAtLocation(Case.WorldContextObject, Case.SystemTemplate,
																 FVector::ZeroVector),
				  nullptr);
		// Each refused call spawns no owner actor, so the count stays at zero through every case.
		EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
	}
	// The recorder saw none of the refused calls.
	EXPECT_TRUE(Effects.GetEffects().IsEmpty());
}

TEST_F(FNiagaraSpawn, ReturnsAnActiveComponentOnAnOwnerOfTheEnginesThatEmitsNothingBeforeItTicks)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	// The game's actor serves only as the world-context object; the component is not put on it.
	AActor* const Game = Test.Spawn(AActor::StaticClass());
	ASSERT_NE(Game, nullptr);
	Test.BeginPlay();

	UNiagaraComponent* const Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
		Game, System, FVector(100, 200, 50), FRotator(0, 45, 0), FVector(2.0));
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetWorld(), Test.GetWorld());
	ANiagaraActor* const Owner = Cast<ANiagaraActor>(Component->GetOwner());
	ASSERT_NE(Owner, nullptr) << "the engine made the owner, not the game's actor";
	EXPECT_EQ(Owner->GetRootComponent(), Component);
	// Two actors: the game's actor and the ANiagaraActor made to own the component.
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 2);
	EXPECT_EQ(Component->GetAsset(), System);
	EXPECT_TRUE(Component->IsActive());
	EXPECT_TRUE(Component->HasBegunPlay());
	EXPECT_TRUE(Component->GetComponentLocation().Equals(FVector(100, 200, 50)));
	// Rotations are compared within 1e-3 rather than with the default tolerance.
	EXPECT_TRUE(Component->GetComponentRotation().Equals(FRotator(0, 45, 0), 1e-3));
	EXPECT_TRUE(Component->GetComponentScale().Equals(FVector(2.0)));
	EXPECT_EQ(Component->GetNumParticles(), 0) << "the burst waits for the first tick";

	// One step emits the whole burst at the asset's Count, BurstCount = 5.
	Test.Step();
	EXPECT_EQ(Component->GetNumParticles(), BurstCount);
}

TEST_F(FNiagaraSpawn, EmitsItsCountOrTheIntegerCountParameterSetAfterTheSpawnCall)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	Test.BeginPlay();

	struct FCase
	{
		const char* Case;
		TFunction<void(UNiagaraComponent*)> SetParameters;
		int32 ExpectedCount;
	};
	// Each case sets parameters between spawn and first tick: the int SpawnCount wins with or
	// without "User.", the last of two sets wins, a negative value is clamped to 0 and logged, and
	// an int of another name or a float named SpawnCount leaves the asset's count in place.
	const FCase Cases[] = {
		{"no parameter", [](UNiagaraComponent*) {}, BurstCount},
		{"SetVariableInt", [](UNiagaraComponent* C) { C->SetVariableInt(TEXT("SpawnCount"), 12); }, 12},
		{"SetIntParameter", [](UNiagaraComponent* C) { C->SetIntParameter(TEXT("SpawnCount"), 3); }, 3},
		{"the User namespace", [](UNiagaraComponent* C) { C->SetVariableInt(TEXT("User.SpawnCount"), 7); }, 7},
		{"the last value set",
		 [](UNiagaraComponent* C)
		 {
			 C->SetVariableInt(TEXT("SpawnCount"), 40);
			 C->SetVariableInt(TEXT("SpawnCount"), 2);
		 },
		 2},
		{"zero", [](UNiagaraComponent* C) { C->SetVariableInt(TEXT("SpawnCount"), 0); }, 0},
		{"negative, clamped", [](UNiagaraComponent* C) { C->SetVariableInt(TEXT("SpawnCount"), -4); }, 0},
		{"another name", [](UNiagaraComponent* C) { C->SetVariableInt(TEXT("Count"), 9); }, BurstCount},
		{"a float of that name", [](UNiagaraComponent* C) { C->SetVariableFloat(TEXT("SpawnCount"), 9.0f); },
		 BurstCount},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		// Kept after it completes, so that an empty burst can be looked at too.
		UNiagaraComponent* const Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
			Test.GetWorld(), System, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0), /*bAutoDestroy*/ false);
		ASSERT_NE(Component, nullptr);
		Case.SetParameters(Component);
		Test.Step();
		// The count is fixed on the first tick, from the parameters set before it.
		EXPECT_EQ(Component->GetNumParticles(), Case.ExpectedCount);
		// A value set once the burst is out changes nothing of it.
		Component->SetVariableInt(TEXT("SpawnCount"), 30);
		Test.Step();
		// Particles can only die after the burst, so the count never rises above it, even though
		// 30 is now set.
		EXPECT_LE(Component->GetNumParticles(), Case.ExpectedCount);
	}
	// These log lines come from the "negative, clamped" and "a float of that name" cases.
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("'SpawnCount' = -4 is outside 0 to 10000")))
		<< Test.GetEvents().GetLogLines();
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("is an int32; the float value does not set it")))
		<< Test.GetEvents().GetLogLines();
}

TEST_F(FNiagaraSpawn, ParticlesFlyOutInThePlaneOfTheComponentAndFade)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	Test.BeginPlay();
	const FVector Origin(100, 200, 50);
	const float Scale = 2.0f;
	UNiagaraComponent* const Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
		Test.GetWorld(), System, Origin, FRotator::ZeroRotator, FVector(Scale));
	ASSERT_NE(Component, nullptr);
	// Fifty particles give enough directions for the spread check below.
	Component->SetVariableInt(TEXT("SpawnCount"), 50);

	Test.Step();
	TArray<FNiagaraRenderParticle> Born = GetParticles(Component);
	ASSERT_EQ(Born.Num(), 50);
	for (const FNiagaraRenderParticle& Particle : Born)
	{
		// On the tick they are born, particles sit at the origin with Size 4 from the asset times
		// scale 2 = 8, and with the asset's colour [1, 0.5, 0.25, 1], so alpha starts at 1.
		EXPECT_TRUE(Particle.Position.Equals(Origin));
		EXPECT_FLOAT_EQ(Particle.Size, 4.0f * Scale);
		EXPECT_FLOAT_EQ(Particle.Color.R, 1.0f);
		EXPECT_FLOAT_EQ(Particle.Color.G, 0.5f);
		EXPECT_FLOAT_EQ(Particle.Color.A, 1.0f);
	}

	const float DeltaTime = FTestWorld::DefaultDeltaTime;
	Test.Step();
	const TArray<FNiagaraRenderParticle> Flying = GetParticles(Component);
	ASSERT_EQ(Flying.Num(), 50);
	FVector Sum = FVector::ZeroVector;
	for (const FNiagaraRenderParticle& Particle : Flying)
	{
		const FVector Offset = Particle.Position - Origin;
		EXPECT_NEAR(Offset.Z, 0.0, 1e-6) << "the burst spreads in the game's plane";
		// After one more step, each particle has moved speed times scale times dt: between 100 * 2
		// * dt and 200 * 2 * dt, give or take 1e-3.
		EXPECT_GE(Offset.Size(), MinSpeed * Scale * DeltaTime - 1e-3);
		EXPECT_LE(Offset.Size(), MaxSpeed * Scale * DeltaTime + 1e-3);
		// Alpha strictly between 0 and 1 shows it fades over the particle's life.
		EXPECT_GT(Particle.Color.A, 0.0f);
		EXPECT_LT(Particle.Color.A, 1.0f);
		Sum += Offset.GetSafeNormal();
	}
	// Unit directions all pointing one way would average to length 1; a mean below 0.5 means no
	// direction dominates.
	EXPECT_LT(Sum.Size() / Flying.Num(), 0.5) << "the directions spread all around";

	TArray<FNiagaraRenderParticle> World;
	// Gather collects particles from every component in the world; only one is alive here, so the
	// counts match.
	FNiagaraWorldParticles::Gather(Test.GetWorld(), World);
	EXPECT_EQ(World.Num(), Flying.Num());
}

TEST_F(FNiagaraSpawn, GoesWithItsOwnerOnceItsParticlesAreDoneWhenItAutoDestroys)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	Test.BeginPlay();

	struct FCase
	{
		const char* Case;
		bool bAutoDestroy;
		ENCPoolMethod PoolingMethod;
		bool bGoes;
	};
	// Destruction follows the flags: with no pooling bAutoDestroy decides, AutoRelease goes even
	// without it, and ManualRelease stays even with it.
	const FCase Cases[] = {
		{"auto-destroy", true, ENCPoolMethod::None, true},
		{"kept", false, ENCPoolMethod::None, false},
		{"auto-released", false, ENCPoolMethod::AutoRelease, true},
		{"manually released", true, ENCPoolMethod::ManualRelease, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		UNiagaraComponent* const Spawned = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
			Test.GetWorld(), System, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0), Case.bAutoDestroy,
			/*bAutoActivate*/ true, Case.PoolingMethod);
		ASSERT_NE(Spawned, nullptr);
		// Weak pointers are used because the component and its owner may be destroyed during the
		// run.
		const TWeakObjectPtr<UNiagaraComponent> Component = Spawned;
		const TWeakObjectPtr<AActor> Owner = Spawned->GetOwner();

		// Every particle lives at least MinLifetime.
		Test.RunFor(MinLifetime - 2 * FTestWorld::DefaultDeltaTime);
		ASSERT_TRUE(Component.IsValid());
		EXPECT_EQ(Component->GetNumParticles(), BurstCount);
		EXPECT_TRUE(Component->IsActive());

		// None outlives MaxLifetime (counted from the tick that emitted it); the system completes on the tick the
		// last one dies.
		Test.RunFor(MaxLifetime - MinLifetime + 4 * FTestWorld::DefaultDeltaTime);
		EXPECT_EQ(Component.IsValid(), !Case.bGoes);
		EXPECT_EQ(Owner.IsValid(), !Case.bGoes);
		if (UNiagaraComponent* const Kept = Component.Get())
		{
			EXPECT_FALSE(Kept->IsActive());
			EXPECT_EQ(Kept->GetNumParticles(), 0);
			EXPECT_FALSE(Kept->IsBeingDestroyed());
			// Releasing a completed kept component: after a step the ManualRelease one is gone,
			// while the one with no pooling remains.
			Kept->ReleaseToPool();
			Test.Step();
			EXPECT_EQ(Component.IsValid(), Case.PoolingMethod != ENCPoolMethod::ManualRelease)
				<< "only a manually released component is handed back";
			if (UNiagaraComponent* const Left = Component.Get())
			{
				// Destroys the owner of the component still left, so the world is empty before the
				// next case.
				Left->GetOwner()->Destroy();
			}
		}
		Test.Step();
		// Each case must leave no actors behind, so that the next case starts from an empty world.
		EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
	}
}

TEST_F(FNiagaraSpawn, DeactivatedOrNotAutoActivatedItEmitsNothing)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	Test.BeginPlay();

	// Spawned with bAutoActivate false, so it stays inactive until Activate is called.
	UNiagaraComponent* const Idle = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
		Test.GetWorld(), System, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0), /*bAutoDestroy*/ true,
		/*bAutoActivate*/ false);
	ASSERT_NE(Idle, nullptr);
	// Held weakly because, stopped before its first tick, it is expected to be destroyed.
	const TWeakObjectPtr<UNiagaraComponent> Stopped =
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(Test.GetWorld(), System, FVector::ZeroVector);
	ASSERT_TRUE(Stopped.IsValid());
	Stopped->Deactivate();
	EXPECT_FALSE(Idle->IsActive());
	EXPECT_FALSE(Stopped->IsActive());

	Test.Step(3);
	EXPECT_EQ(Idle->GetNumParticles(), 0);
	EXPECT_FALSE(Stopped.IsValid()) << "a system stopped before its burst completes with nothing to show";

	// Activating later starts the burst, which is emitted on the next step.
	Idle->Activate();
	EXPECT_TRUE(Idle->IsActive());
	Test.Step();
	EXPECT_EQ(Idle->GetNumParticles(), BurstCount);
}

TEST_F(FNiagaraSpawn, NeverDrawsFromTheGamesRandomSequence)
{
	UNiagaraSystem* const System = LoadSystem();
	ASSERT_NE(System, nullptr);
	Test.BeginPlay();

	// A baseline: the child takes rand() without drawing anything first.
	const FRandProbe Untouched = ProbeRandAfter([] { return 0; });
	const FRandProbe AfterADraw = ProbeRandAfter(
		[]
		{
			FMath::FRand();
			return 0;
		});
	// FMath::FRand changes the next std::rand value, so a draw made through either is visible to
	// the probe.
	ASSERT_NE(AfterADraw.NextRand, Untouched.NextRand) << "the probe sees a draw";

	// Runs 120 frames and spawns a system every tenth frame, twelve in all, each set to 200
	// particles; it returns the most particles seen alive in any frame.
	const FRandProbe AfterEffects = ProbeRandAfter(
		[this, System]
		{
			int32 MostParticles = 0;
			for (int32 Frame = 0; Frame < 120; ++Frame)
			{
				if (Frame % 10 == 0)
				{
					UNiagaraComponent* const Component =
						UNiagaraFunctionLibrary::SpawnSystemAtLocation(Test.GetWorld(), System, FVector(Frame, 0, 0));
					Component->SetVariableInt(TEXT("SpawnCount"), 200);
				}
				Test.Step();
				TArray<FNiagaraRenderParticle> Particles;
				FNiagaraWorldParticles::Gather(Test.GetWorld(), Particles);
				MostParticles = FMath::Max(MostParticles, Particles.Num());
			}
			return MostParticles;
		});
	// At least 200 live particles show that a burst really played in the child.
	EXPECT_GE(AfterEffects.WorkResult, 200) << "the effects played";
	// Matching the baseline means the effects made no draw from the std::rand sequence.
	EXPECT_EQ(AfterEffects.NextRand, Untouched.NextRand);
}
