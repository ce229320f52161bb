// When two primitive components overlap: collision settings, overlap events, owners, and the shapes (spheres
// and boxes, scaled, a box turned by yaw).

#include "CollisionTestFixture.h"

namespace
{
using FCollisionRules = FCollisionTest;

// Chooses which actor class SpawnPlaced spawns.
enum class EShape : uint8
{
	Sphere,
	Box,
};

// Defaults give a sphere of radius 10 at the origin with the overlap profile, query collision and
// overlap events on.
struct FPlacedShape
{
	EShape Shape = EShape::Sphere;
	// The radius of a sphere (X) or the half size of a box.
	FVector Size = FVector(10.0, 10.0, 10.0);
	FVector Location = FVector::ZeroVector;
	double Yaw = 0.0;
	// The scale is applied on all three axes of the spawn transform.
	double Scale = 1.0;
	const TCHAR* Profile = TEXT("OverlapAllDynamic");
	bool bOverlapEvents = true;
	// QueryOnly unless changed (PhysicsOnly: no queries).
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryOnly;
};

// bSameActor puts B on A's actor as an extra sphere instead of its own actor; bOverlaps is
// expected in both directions.
struct FOverlapRule
{
	const char* Case;
	FPlacedShape A;
	FPlacedShape B;
	bool bSameActor;
	bool bOverlaps;
};

// All three Size components are set to the radius, though Configure reads only X for a sphere.
FPlacedShape Sphere(const FVector& Location, const double Radius = 10.0)
{
	FPlacedShape Placed;
	Placed.Shape = EShape::Sphere;
	Placed.Size = FVector(Radius, Radius, Radius);
	Placed.Location = Location;
	return Placed;
}

FPlacedShape Box(const FVector& Location, const FVector& HalfSize = FVector(10.0, 10.0, 10.0), const double Yaw = 0.0)
{
	FPlacedShape Placed;
	Placed.Shape = EShape::Box;
	Placed.Size = HalfSize;
	Placed.Location = Location;
	Placed.Yaw = Yaw;
	return Placed;
}

// The With helpers take a copy by value and return it changed, so they can be chained on a shape.
FPlacedShape WithProfile(FPlacedShape Placed, const TCHAR* Profile)
{
	Placed.Profile = Profile;
	return Placed;
}

FPlacedShape WithoutEvents(FPlacedShape Placed)
{
	Placed.bOverlapEvents = false;
	return Placed;
}

FPlacedShape WithScale(FPlacedShape Placed, const double Scale)
{
	Placed.Scale = Scale;
	return Placed;
}

FPlacedShape WithCollision(FPlacedShape Placed, const ECollisionEnabled::Type CollisionEnabled)
{
	Placed.CollisionEnabled = CollisionEnabled;
	return Placed;
}

// Must run before the component registers: before FinishSpawning for a deferred spawn, or before
// RegisterComponent for an extra component.
void Configure(UShapeComponent* Component, const FPlacedShape& Placed)
{
	if (USphereComponent* const SphereComponent = Cast<USphereComponent>(Component))
	{
		SphereComponent->InitSphereRadius((float)Placed.Size.X);
	}
	else if (UBoxComponent* const BoxComponent = Cast<UBoxComponent>(Component))
	{
		BoxComponent->InitBoxExtent(Placed.Size);
	}
	Component->SetCollisionProfileName(FName(Placed.Profile));
	// For these two profiles the profile's own collision setting is kept; setting it by hand would
	// also switch the profile to Custom, as the profile test shows.
	if (FName(Placed.Profile) != FName(TEXT("NoCollision")) && FName(Placed.Profile) != FName(TEXT("BlockAllDynamic")))
	{
		Component->SetCollisionEnabled(Placed.CollisionEnabled);
	}
	Component->SetGenerateOverlapEvents(Placed.bOverlapEvents);
}
} // namespace

TEST_F(FCollisionRules, TwoComponentsOverlapExactlyWhenTheRulesAndTheirShapesSaySo)
{
	// Worked numbers: a radius-10 sphere reaches a box at (17,17) because its corner (7,7) lies
	// about 9.9 away, but not one at (18,18), corner about 11.3 away; turned 45°, a box at 18
	// reaches to about 3.86, inside a radius of 5; the long box turned 90° spans y = -20 to 80;
	// the turned box at 23 reaches to about 8.86, past the first box's face at 10.
	const FOverlapRule Rules[] = {
		// Shapes.
		{"spheres apart", Sphere(FVector::ZeroVector), Sphere(FVector(25.0, 0.0, 0.0)), false, false},
		{"spheres meeting", Sphere(FVector::ZeroVector), Sphere(FVector(15.0, 0.0, 0.0)), false, true},
		{"sphere and box apart", Sphere(FVector::ZeroVector), Box(FVector(25.0, 0.0, 0.0)), false, false},
		{"sphere and box meeting", Sphere(FVector::ZeroVector), Box(FVector(19.0, 0.0, 0.0)), false, true},
		{"sphere reaching a box's corner", Sphere(FVector::ZeroVector), Box(FVector(17.0, 17.0, 0.0)), false, true},
		{"sphere short of a box's corner (inside its bounds)", Sphere(FVector::ZeroVector),
		 Box(FVector(18.0, 18.0, 0.0)), false, false},
		{"boxes apart", Box(FVector::ZeroVector), Box(FVector(25.0, 0.0, 0.0)), false, false},
		{"boxes meeting", Box(FVector::ZeroVector), Box(FVector(19.0, 0.0, 0.0)), false, true},
		{"scaled sphere reaching", WithScale(Sphere(FVector::ZeroVector), 2.0), Sphere(FVector(25.0, 0.0, 0.0)), false,
		 true},
		{"scaled box reaching", WithScale(Box(FVector::ZeroVector), 2.0), Box(FVector(29.0, 0.0, 0.0)), false, true},
		// A box turned by yaw: its corner reaches out, its long side turns away or across.
		{"turned box's corner reaches a sphere", Sphere(FVector::ZeroVector, 5.0),
		 Box(FVector(18.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0), 45.0), false, true},
		{"unturned box stays short of that sphere", Sphere(FVector::ZeroVector, 5.0),
		 Box(FVector(18.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0), 0.0), false, false},
		{"long box lying beside a sphere", Sphere(FVector::ZeroVector, 5.0),
		 Box(FVector(0.0, 30.0, 0.0), FVector(50.0, 2.0, 10.0), 0.0), false, false},
		{"long box turned across a sphere", Sphere(FVector::ZeroVector, 5.0),
		 Box(FVector(0.0, 30.0, 0.0), FVector(50.0, 2.0, 10.0), 90.0), false, true},
		{"turned box's corner reaches a box", Box(FVector::ZeroVector),
		 Box(FVector(23.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0), 45.0), false, true},
		{"turned box's side stays clear of a box's corner", Box(FVector::ZeroVector),
		 Box(FVector(24.0, 24.0, 0.0), FVector(10.0, 10.0, 10.0), 45.0), false, false},
		// Collision settings and overlap events.
		{"one without collision", WithProfile(Sphere(FVector::ZeroVector), TEXT("NoCollision")),
		 Sphere(FVector(15.0, 0.0, 0.0)), false, false},
		{"one blocking, one overlapping", WithProfile(Sphere(FVector::ZeroVector), TEXT("BlockAllDynamic")),
		 Sphere(FVector(15.0, 0.0, 0.0)), false, true},
		{"both blocking", WithProfile(Sphere(FVector::ZeroVector), TEXT("BlockAllDynamic")),
		 WithProfile(Sphere(FVector(15.0, 0.0, 0.0)), TEXT("BlockAllDynamic")), false, false},
		{"one without queries", WithCollision(Sphere(FVector::ZeroVector), ECollisionEnabled::PhysicsOnly),
		 Sphere(FVector(15.0, 0.0, 0.0)), false, false},
		{"query and physics", WithCollision(Sphere(FVector::ZeroVector), ECollisionEnabled::QueryAndPhysics),
		 Sphere(FVector(15.0, 0.0, 0.0)), false, true},
		{"one without overlap events", WithoutEvents(Sphere(FVector::ZeroVector)), Sphere(FVector(15.0, 0.0, 0.0)),
		 false, false},
		{"the other without overlap events", Sphere(FVector::ZeroVector), WithoutEvents(Box(FVector(15.0, 0.0, 0.0))),
		 false, false},
		// Owners.
		{"same actor", Sphere(FVector::ZeroVector), Sphere(FVector(15.0, 0.0, 0.0)), true, false},
	};

	int32 Index = 0;
	for (const FOverlapRule& Rule : Rules)
	{
		SCOPED_TRACE(Rule.Case);
		// Cases are 1000 units apart in Y because earlier cases' actors stay in the world and must
		// not overlap later ones.
		const FVector Offset(0.0, 1000.0 * (double)Index++, 0.0);
		UWorld* const World = Test.GetWorld();

		const auto SpawnPlaced = [World, Offset](const FPlacedShape& Placed) -> ATestOverlapActor*
		{
			UClass* const Class =
				Placed.Shape == EShape::Sphere ? ATestSphereActor::StaticClass() : ATestBoxActor::StaticClass();
			const FTransform Transform(FRotator(0.0, Placed.Yaw, 0.0), Placed.Location + Offset,
									   FVector(Placed.Scale, Placed.Scale, Placed.Scale));
			FActorSpawnParameters Params;
			// Deferred construction lets Configure set shape and collision before FinishSpawning
			// registers the component.
			Params.bDeferConstruction = true;
			ATestOverlapActor* const Actor = Cast<ATestOverlapActor>(World->SpawnActor(Class, &Transform, Params));
			Configure(CastChecked<UShapeComponent>(Actor->GetRootComponent()), Placed);
			Actor->FinishSpawning(Transform);
			return Actor;
		};

		ATestOverlapActor* const ActorA = SpawnPlaced(Rule.A);
		UShapeComponent* const ComponentA = CastChecked<UShapeComponent>(ActorA->GetRootComponent());
		UShapeComponent* ComponentB = nullptr;
		if (Rule.bSameActor)
		{
			// A second shape of the same actor, registered once the actor plays.
			USphereComponent* const Extra = NewObject<USphereComponent>(ActorA, TEXT("Extra"));
			Configure(Extra, Rule.B);
			Extra->SetWorldLocation(Rule.B.Location + Offset);
			Extra->RegisterComponent();
			ComponentB = Extra;
		}
		else
		{
			ComponentB = CastChecked<UShapeComponent>(SpawnPlaced(Rule.B)->GetRootComponent());
		}

		EXPECT_EQ(ComponentA->IsOverlappingComponent(ComponentB), Rule.bOverlaps);
		EXPECT_EQ(ComponentB->IsOverlappingComponent(ComponentA), Rule.bOverlaps);
		// Only A's actor is counted: one Begin when the pair overlaps, none otherwise.
		EXPECT_EQ(ActorA->CountCalls(/*bBegin*/ true), Rule.bOverlaps ? 1 : 0);
	}
}

TEST_F(FCollisionRules, ProfilesSetCollisionAndChangingItByHandMakesItCustom)
{
	ATestSphereActor* const Actor = SpawnSphere(TEXT("Ball"), FVector::ZeroVector);
	USphereComponent* const Component = Actor->Sphere;
	EXPECT_EQ(Component->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_EQ(Component->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_TRUE(Component->GetGenerateOverlapEvents());

	// The NoCollision profile also sets the component's collision to NoCollision.
	Component->SetCollisionProfileName(FName(TEXT("NoCollision")));
	EXPECT_EQ(Component->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Component->IsCollisionEnabled());

	Component->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	// Changing collision by hand replaces the profile name with Custom.
	EXPECT_EQ(Component->GetCollisionProfileName(), FName(TEXT("Custom")));
	EXPECT_TRUE(Component->IsQueryCollisionEnabled());
}

TEST_F(FCollisionRules, AnUnknownProfileChangesNothingAndIsAnErrorNamingItAndTheComponent)
{
	ATestSphereActor* const Actor = SpawnSphere(TEXT("Ball"), FVector::ZeroVector);
	// Clearing first leaves only the log lines from the next call.
	Test.GetEvents().Clear();

	Actor->Sphere->SetCollisionProfileName(FName(TEXT("OverlapEverything")));

	EXPECT_EQ(Actor->Sphere->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_EQ(Actor->Sphere->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	const TArray<FString> Lines = Test.GetEvents().GetLogLines();
	ASSERT_EQ(Lines.Num(), 1);
	// Exactly one line, an error from the LogPrimitiveComponent category that quotes the unknown
	// profile and gives the component's path.
	EXPECT_TRUE(Lines[0].StartsWith(TEXT("LogPrimitiveComponent: Error: "))) << TCHAR_TO_UTF8(*Lines[0]);
	EXPECT_TRUE(Lines[0].Contains(TEXT("'OverlapEverything'"))) << TCHAR_TO_UTF8(*Lines[0]);
	EXPECT_TRUE(Lines[0].Contains(Actor->Sphere->GetPathName())) << TCHAR_TO_UTF8(*Lines[0]);
}
