// What the window draws of a world: meshes as their shapes seen from above, in their material's colour, the
// debug lines and the particles, at the pixels the camera's view puts them.

#include <gtest/gtest.h>

#include "Components/StaticMeshComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "SceneFrame.h"
#include "Support/TestContentProject.h"
#include "Support/TestWorld.h"
#include "ViewProjection.h"
#include "WorldSceneGatherer.h"

#include <cmath>
#include <limits>

namespace
{
// Straight down on a 1000x1000 view 1000 units wide: one pixel a unit, the origin at (500, 500).
FMinimalViewInfo MakeOneToOneView()
{
	// The camera stands 2000 units above the origin, pitched -90 degrees to look straight down.
	FMinimalViewInfo View;
	View.Location = FVector(0.0, 0.0, 2000.0);
	View.Rotation = FRotator(-90.0, 0.0, 0.0);
	View.ProjectionMode = ECameraProjectionMode::Orthographic;
	// 1000 units across 1000 pixels gives one pixel a unit; world +X goes up the screen and +Y to
	// the right, so world (100, 200) lands at pixel (700, 400).
	View.OrthoWidth = 1000.0f;
	return View;
}

// Smallest X and Y over the polygon's points, which sit in the frame's shared Points array from
// FirstPoint on; a polygon with no points gives (1e9, 1e9).
FVector2D GetMin(const FSceneFrame& Frame, const FScenePolygon& Polygon)
{
	FVector2D Min(1e9, 1e9);
	for (int32 Index = 0; Index < Polygon.NumPoints; ++Index)
	{
		const FVector2D& Point = Frame.Points[Polygon.FirstPoint + Index];
		Min = FVector2D(FMath::Min(Min.X, Point.X), FMath::Min(Min.Y, Point.Y));
	}
	return Min;
}

// Largest X and Y over the polygon's points, gathered the same way as GetMin; a polygon with no
// points gives (-1e9, -1e9).
FVector2D GetMax(const FSceneFrame& Frame, const FScenePolygon& Polygon)
{
	FVector2D Max(-1e9, -1e9);
	for (int32 Index = 0; Index < Polygon.NumPoints; ++Index)
	{
		const FVector2D& Point = Frame.Points[Polygon.FirstPoint + Index];
		Max = FVector2D(FMath::Max(Max.X, Point.X), FMath::Max(Max.Y, Point.Y));
	}
	return Max;
}

void ExpectNear(const FVector2D& Actual, const FVector2D& Expected)
{
	EXPECT_NEAR(Actual.X, Expected.X, 1e-6);
	EXPECT_NEAR(Actual.Y, Expected.Y, 1e-6);
}

class FSceneGatherTest : public ::testing::Test
{
protected:
	// Play begins once per test, before any actor is spawned.
	FSceneGatherTest() { Test.BeginPlay(); }

	// An actor whose root is a mesh of a basic shape ("Cube", "Sphere", "Cylinder") placed in the world.
	UStaticMeshComponent* SpawnShape(const TCHAR* Shape, const FVector& Location,
									 const FRotator& Rotation = FRotator::ZeroRotator,
									 const FVector& Scale = FVector(1.0, 1.0, 1.0))
	{
		AActor* const Actor = Test.Spawn<AActor>();
		UStaticMeshComponent* const Mesh = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
		// The shape name is appended to the engine's basic-shapes path, for example
		// "/Engine/BasicShapes/Cube".
		Mesh->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, *(FString(TEXT("/Engine/BasicShapes/")) + Shape)));
		Actor->SetRootComponent(Mesh);
		Mesh->RegisterComponent();
		// Location, rotation and scale are set in world space after registration; the mesh is the
		// root, so they place the whole actor.
		Mesh->SetWorldLocationAndRotation(Location, Rotation);
		Mesh->SetWorldScale3D(Scale);
		return Mesh;
	}

	const FSceneFrame& Gather()
	{
		// The frame is reset on every gather, so a second gather in the same test does not add to
		// the first; the 1000x1000 size matches the one pixel a unit of MakeOneToOneView.
		Frame.Reset(FIntPoint(1000, 1000));
		GatherWorldScene(Test.GetWorld(), FViewProjection(MakeOneToOneView(), Frame.ViewSize), Frame);
		return Frame;
	}

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
	// Reused by every Gather call of a test; a test reads the frame of its latest gather.
	FSceneFrame Frame;
};

// One shape to place and the pixel bounds its gathered outline must reach.
struct FShapeCase
{
	const char* Name;
	const TCHAR* Shape;
	FRotator Rotation;
	FVector Scale;
	FVector2D Min;
	FVector2D Max;
};
} // namespace

TEST_F(FSceneGatherTest, ShapesCoverTheirScaledAndTurnedExtentAtTheirPlace)
{
	// Each at world (100, 200): pixel (700, 400).
	const FShapeCase Cases[] = {
		{"a cube", TEXT("Cube"), FRotator::ZeroRotator, FVector(1.0, 0.5, 1.0), FVector2D(675, 350),
		 FVector2D(725, 450)},
		{"a cube turned a quarter", TEXT("Cube"), FRotator(0.0, 90.0, 0.0), FVector(1.0, 0.5, 1.0), FVector2D(650, 375),
		 FVector2D(750, 425)},
		{"a cube turned 45 degrees", TEXT("Cube"), FRotator(0.0, 45.0, 0.0), FVector(0.5, 0.5, 0.1),
		 FVector2D(700 - 25 * std::sqrt(2.0), 400 - 25 * std::sqrt(2.0)),
		 FVector2D(700 + 25 * std::sqrt(2.0), 400 + 25 * std::sqrt(2.0))},
		{"a flat cylinder", TEXT("Cylinder"), FRotator::ZeroRotator, FVector(0.08, 0.08, 0.001), FVector2D(696, 396),
		 FVector2D(704, 404)},
		{"a sphere", TEXT("Sphere"), FRotator::ZeroRotator, FVector(0.5, 0.5, 0.5), FVector2D(675, 375),
		 FVector2D(725, 425)},
	};
	// At scale 1 the basic shapes are 100 units across: the first cube, scaled (1, 0.5), spans 100
	// units in world X (pixel Y 350 to 450) and 50 in world Y (pixel X 675 to 725); turned 45
	// degrees, a 50 by 50 square reaches 25 * sqrt(2) each way.
	for (const FShapeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStaticMeshComponent* const Mesh =
			SpawnShape(Case.Shape, FVector(100.0, 200.0, 0.0), Case.Rotation, Case.Scale);
		Gather();
		ASSERT_EQ(Frame.Shapes.Num(), 1);
		const FScenePolygon& Shape = Frame.Shapes[0];
		// Only the cube comes out as a four-point outline; the sphere and cylinder come out with
		// some other number of points.
		EXPECT_EQ(Shape.NumPoints == 4, FString(Case.Shape) == TEXT("Cube"));
		ExpectNear(GetMin(Frame, Shape), Case.Min);
		ExpectNear(GetMax(Frame, Shape), Case.Max);
		// Destroying the actor and stepping the world leaves the next case gathering its own shape
		// alone, which the count of 1 depends on.
		Mesh->GetOwner()->Destroy();
		Test.Step();
	}
}

TEST_F(FSceneGatherTest, DiscsKeepTheirRadiusAllAround)
{
	// A 0.5-scaled sphere at world (-200, 0) is centred on pixel (500, 700) with a radius of 25
	// pixels.
	SpawnShape(TEXT("Sphere"), FVector(-200.0, 0.0, 0.0), FRotator::ZeroRotator, FVector(0.5, 0.5, 0.5));
	Gather();
	ASSERT_EQ(Frame.Shapes.Num(), 1);
	const FScenePolygon& Disc = Frame.Shapes[0];
	EXPECT_GE(Disc.NumPoints, 8);
	for (int32 Index = 0; Index < Disc.NumPoints; ++Index)
	{
		// Every outline point lies 25 pixels from the centre, so the disc is not stretched along
		// either axis.
		EXPECT_NEAR((Frame.Points[Disc.FirstPoint + Index] - FVector2D(500.0, 700.0)).Size(), 25.0, 1e-6);
	}
}

TEST_F(FSceneGatherTest, HiddenActorsAndComponentsAreLeftOut)
{
	// Each case hides the second of two cubes in one way; the first one is always shown.
	const struct
	{
		const char* Name;
		void (*Hide)(UStaticMeshComponent*);
	} Cases[] = {
		{"the actor hidden in game",
		 [](UStaticMeshComponent* Mesh)
		 {
			 Mesh->GetOwner()->SetActorHiddenInGame(true);
		 }},
		{"the component invisible",
		 [](UStaticMeshComponent* Mesh)
		 {
			 Mesh->SetVisibility(false);
		 }},
		{"the component hidden in game",
		 [](UStaticMeshComponent* Mesh)
		 {
			 Mesh->SetHiddenInGame(true);
		 }},
		{"no mesh",
		 [](UStaticMeshComponent* Mesh)
		 {
			 // A component left without a mesh has nothing to draw and is also left out.
			 Mesh->SetStaticMesh(nullptr);
		 }},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The shown cube at world Y -100 lands at pixel X 400, the hidden one at +100 would land
		// at 600, so the one shape left must centre at X 400.
		UStaticMeshComponent* const Shown = SpawnShape(TEXT("Cube"), FVector(0.0, -100.0, 0.0));
		UStaticMeshComponent* const Hidden = SpawnShape(TEXT("Cube"), FVector(0.0, 100.0, 0.0));
		Case.Hide(Hidden);
		Gather();
		ASSERT_EQ(Frame.Shapes.Num(), 1);
		EXPECT_NEAR(Frame.GetCentre(Frame.Shapes[0]).X, 400.0, 1e-6);
		Shown->GetOwner()->Destroy();
		Hidden->GetOwner()->Destroy();
		Test.Step();
	}
}

TEST_F(FSceneGatherTest, NearerShapesAreDrawnLast)
{
	// Spawned out of depth order: the cubes at heights 50 and -50 come before the one at 0.
	SpawnShape(TEXT("Cube"), FVector(0.0, 0.0, 50.0));
	SpawnShape(TEXT("Cube"), FVector(0.0, 0.0, -50.0));
	SpawnShape(TEXT("Cube"), FVector(0.0, 0.0, 0.0));
	Gather();
	ASSERT_EQ(Frame.Shapes.Num(), 3);
	// Shapes are sorted far to near so the nearer ones are drawn over the others; the nearest, at
	// height 50, has depth 2000 - 50 = 1950, the camera's height less the cube's centre height.
	EXPECT_GT(Frame.Shapes[0].Depth, Frame.Shapes[1].Depth);
	EXPECT_GT(Frame.Shapes[1].Depth, Frame.Shapes[2].Depth);
	EXPECT_NEAR(Frame.Shapes[2].Depth, 1950.0, 1e-6);
}

TEST_F(FSceneGatherTest, MeshesTakeTheColourTheirDynamicMaterialIsGiven)
{
	const struct
	{
		const char* Name;
		TArray<TPair<const TCHAR*, FLinearColor>> Parameters;
		FLinearColor Expected;
	} Cases[] = {
		{"no instance: the material's own colour", {}, FLinearColor::White},
		{"Color", {{TEXT("Color"), FLinearColor(0.0f, 1.0f, 0.2f, 1.0f)}}, FLinearColor(0.0f, 1.0f, 0.2f, 1.0f)},
		{"BaseColor without light",
		 {{TEXT("BaseColor"), FLinearColor(0.2f, 0.4f, 0.6f, 1.0f)}},
		 FLinearColor(0.2f, 0.4f, 0.6f, 1.0f)},
		{"BaseColor brightened by EmissiveColor, its hue kept",
		 {{TEXT("BaseColor"), FLinearColor(0.2f, 0.8f, 0.3f, 1.0f)},
		  {TEXT("EmissiveColor"), FLinearColor(0.4f, 1.6f, 0.6f, 2.0f)}},
		 FLinearColor(0.25f, 1.0f, 0.375f, 1.0f)},
		{"BaseColor wins over Color",
		 {{TEXT("Color"), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)},
		  {TEXT("BaseColor"), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f)}},
		 FLinearColor(0.0f, 0.0f, 1.0f, 1.0f)},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStaticMeshComponent* const Mesh = SpawnShape(TEXT("Cube"), FVector::ZeroVector);
		// Without parameters the mesh keeps its own material, whose colour is expected to be
		// white.
		if (Case.Parameters.Num() > 0)
		{
			// The dynamic instance is made from whatever material the mesh has in slot 0.
			UMaterialInstanceDynamic* const Material = UMaterialInstanceDynamic::Create(Mesh->GetMaterial(0), Mesh);
			for (const TPair<const TCHAR*, FLinearColor>& Parameter : Case.Parameters)
			{
				Material->SetVectorParameterValue(Parameter.Key, Parameter.Value);
			}
			Mesh->SetMaterial(0, Material);
		}
		// The colour is checked as a linear colour here, then as the 8-bit colour of the drawn
		// shape; in the emissive case the expected value is BaseColor divided by its largest
		// channel, 0.2 / 0.8 = 0.25 and 0.3 / 0.8 = 0.375.
		const FLinearColor Color = GetMeshDrawColor(Mesh);
		EXPECT_NEAR(Color.R, Case.Expected.R, 1e-6);
		EXPECT_NEAR(Color.G, Case.Expected.G, 1e-6);
		EXPECT_NEAR(Color.B, Case.Expected.B, 1e-6);
		Gather();
		ASSERT_EQ(Frame.Shapes.Num(), 1);
		// The frame stores sRGB-converted 8-bit colour with alpha forced to 255, whatever alpha
		// the parameters carried.
		FColor Drawn = Case.Expected.ToFColor(true);
		Drawn.A = 255;
		EXPECT_EQ(Frame.Shapes[0].Color, Drawn);
		Mesh->GetOwner()->Destroy();
		Test.Step();
	}
}

TEST_F(FSceneGatherTest, MeshesWhoseMaterialEmitsLightGlowInItsHueTheFurtherAndBrighterTheStronger)
{
	// As the game's bullets are lit: their colour times 2 for the ship's shots, times 8 for the enemies' rings.
	const auto SpawnLit = [this](const FVector& Location, const TCHAR* Parameter, const FLinearColor& Color)
	{
		// Spheres at 0.1 scale are 10 pixels across, a radius of 5.
		UStaticMeshComponent* const Mesh =
			SpawnShape(TEXT("Sphere"), Location, FRotator::ZeroRotator, FVector(0.1, 0.1, 0.1));
		UMaterialInstanceDynamic* const Material = UMaterialInstanceDynamic::Create(Mesh->GetMaterial(0), Mesh);
		Material->SetVectorParameterValue(TEXT("BaseColor"), FLinearColor(0.2f, 0.8f, 0.3f, 1.0f));
		Material->SetVectorParameterValue(Parameter, Color);
		Mesh->SetMaterial(0, Material);
	};
	// Emission twice the base colour at world (100, -200), pixel (300, 400); the next one is eight
	// times the base at the origin, pixel (500, 500).
	SpawnLit(FVector(100.0, -200.0, 0.0), TEXT("EmissiveColor"), FLinearColor(0.4f, 1.6f, 0.6f, 2.0f));
	SpawnLit(FVector(0.0, 0.0, 0.0), TEXT("EmissiveColor"), FLinearColor(1.6f, 6.4f, 2.4f, 8.0f));
	// A mesh given only BaseColor and one whose emission is black both count as not emitting
	// light.
	SpawnLit(FVector(0.0, 200.0, 0.0), TEXT("BaseColor"), FLinearColor(0.2f, 0.8f, 0.3f, 1.0f));
	SpawnLit(FVector(0.0, 300.0, 0.0), TEXT("EmissiveColor"), FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
	Gather();
	ASSERT_EQ(Frame.Shapes.Num(), 4);
	ASSERT_EQ(Frame.Glows.Num(), 2) << "only the meshes that emit light glow";
	// The glows are expected in the order their meshes were spawned.
	const FSceneGlow& Weak = Frame.Glows[0];
	const FSceneGlow& Strong = Frame.Glows[1];
	ExpectNear(Weak.Centre, FVector2D(300.0, 400.0));
	ExpectNear(Strong.Centre, FVector2D(500.0, 500.0));
	// Beyond the shape's own radius of 5 pixels: a few pixels for the weak one, more for the strong one.
	EXPECT_GT(Weak.Radius, 5.0 + 3.0);
	EXPECT_GT(Strong.Radius, Weak.Radius + 5.0);
	// Bounded by eight times the shape's radius: the glow grows with emission but stays under that
	// bound.
	EXPECT_LT(Strong.Radius, 5.0 * 8.0);
	// Both in the green of the colour they emit, the strong one brighter.
	for (const FSceneGlow* const Glow : {&Weak, &Strong})
	{
		// Green leads red and blue by more than 40 of 255.
		EXPECT_GT(Glow->Color.G, Glow->Color.R + 40);
		EXPECT_GT(Glow->Color.G, Glow->Color.B + 40);
	}
	EXPECT_GT(Strong.Color.G, Weak.Color.G);
}

TEST_F(FSceneGatherTest, ACameraAtNoFinitePlaceOrShapesTooFarOutGatherNothingOfThem)
{
	// A sphere and a cube 1e30 units out, a cylinder 1e30 units wide at the origin, and a debug
	// line reaching 1e30 out; the far sphere is also given light so its glow is covered.
	UStaticMeshComponent* const Far = SpawnShape(TEXT("Sphere"), FVector(0.0, 1e30, 0.0));
	SpawnShape(TEXT("Cube"), FVector(1e30, 0.0, 0.0));
	SpawnShape(TEXT("Cylinder"), FVector::ZeroVector, FRotator::ZeroRotator, FVector(1e30, 1e30, 1.0));
	UMaterialInstanceDynamic* const Material = UMaterialInstanceDynamic::Create(Far->GetMaterial(0), Far);
	Material->SetVectorParameterValue(TEXT("EmissiveColor"), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	Far->SetMaterial(0, Material);
	DrawDebugLine(Test.GetWorld(), FVector(0.0, 0.0, 0.0), FVector(0.0, 1e30, 0.0), FColor::Green);
	Gather();
	// None of them is gathered even in part: no shape, no glow, no line.
	EXPECT_EQ(Frame.Shapes.Num(), 0);
	EXPECT_EQ(Frame.Glows.Num(), 0);
	EXPECT_EQ(Frame.Lines.Num(), 0);

	// A camera fitted to a play area with a field of view of 0 stands infinitely high.
	SpawnShape(TEXT("Sphere"), FVector::ZeroVector);
	FMinimalViewInfo View = MakeOneToOneView();
	View.Location.Z = std::numeric_limits<double>::infinity();
	View.ProjectionMode = ECameraProjectionMode::Perspective;
	View.FOV = 0.0f;
	Frame.Reset(FIntPoint(1000, 1000));
	// Gathered directly, since Gather always uses the one-to-one view.
	GatherWorldScene(Test.GetWorld(), FViewProjection(View, Frame.ViewSize), Frame);
	EXPECT_EQ(Frame.Shapes.Num(), 0);
	EXPECT_EQ(Frame.Lines.Num(), 0);
}

TEST_F(FSceneGatherTest, AMeshWithoutAMaterialIsGrey)
{
	UStaticMeshComponent* const Mesh = SpawnShape(TEXT("Cube"), FVector::ZeroVector);
	// A new mesh with the cube's shape and bounds but no material of its own.
	UStaticMesh* const Bare = NewObject<UStaticMesh>(Mesh);
	Bare->SetRenderShape(EStaticMeshShape::Cube, Mesh->GetStaticMesh()->GetBounds());
	Mesh->SetStaticMesh(Bare);
	const FLinearColor Color = GetMeshDrawColor(Mesh);
	// Equal channels strictly between 0.1 and 0.9: a grey that is neither black nor white.
	EXPECT_EQ(Color.R, Color.G);
	EXPECT_EQ(Color.G, Color.B);
	EXPECT_GT(Color.R, 0.1f);
	EXPECT_LT(Color.R, 0.9f);
}

TEST_F(FSceneGatherTest, DebugLinesOfTheFrameLandWhereTheirEndsProject)
{
	// Not persistent with a lifetime of -1, so the line lasts one frame; it runs from world (-100,
	// -200) to (100, -200), pixel (300, 600) to (300, 400), 3 thick.
	DrawDebugLine(Test.GetWorld(), FVector(-100.0, -200.0, 0.0), FVector(100.0, -200.0, 0.0), FColor::Green, false,
				  -1.0f, 0, 3.0f);
	DrawDebugLine(Test.GetWorld(), FVector(0.0, 0.0, 0.0), FVector(0.0, 50.0, 0.0), FColor::Red);
	Gather();
	ASSERT_EQ(Frame.Lines.Num(), 2);
	ExpectNear(Frame.Lines[0].Start, FVector2D(300.0, 600.0));
	ExpectNear(Frame.Lines[0].End, FVector2D(300.0, 400.0));
	EXPECT_EQ(Frame.Lines[0].Color, FColor::Green);
	EXPECT_NEAR(Frame.Lines[0].Thickness, 3.0f, 1e-6f);
	// The red line ends at world (0, 50), pixel (550, 500).
	ExpectNear(Frame.Lines[1].End, FVector2D(550.0, 500.0));
	EXPECT_EQ(Frame.Lines[1].Color, FColor::Red);
	// A thickness of 0 is the thinnest line the screen shows.
	EXPECT_EQ(Frame.Lines[1].Thickness, 1.0f);

	// Lines of one frame are gone the next.
	Test.Step();
	// Gathered after one step, with no line drawn since.
	Gather();
	EXPECT_EQ(Frame.Lines.Num(), 0);
}

TEST_F(FSceneGatherTest, ParticlesOfLiveEffectsAreDrawnWhereTheyAre)
{
	// Five still particles that live 10 seconds, coloured (1, 0.5, 0, 1), of size 20.
	Project.WriteContentFile(TEXT("Effects/NS_Still.json"), TEXT(R"({ "Kind": "NiagaraSystem", "Count": 5,
		"Speed": [0, 0], "Lifetime": [10, 10], "Color": [1, 0.5, 0, 1], "Size": 20 })"));
	UNiagaraSystem* const System = LoadObject<UNiagaraSystem>(nullptr, TEXT("/Game/Effects/NS_Still"));
	ASSERT_NE(System, nullptr);
	// World (100, 100) lands at pixel (600, 400).
	UNiagaraFunctionLibrary::SpawnSystemAtLocation(Test.GetWorld(), System, FVector(100.0, 100.0, 0.0));
	// One step runs the effect so that its particles exist at the gather.
	Test.Step();
	Gather();
	ASSERT_EQ(Frame.Particles.Num(), 5);
	for (const FScenePolygon& Particle : Frame.Particles)
	{
		EXPECT_NEAR(Frame.GetCentre(Particle).X, 600.0, 1e-6);
		EXPECT_NEAR(Frame.GetCentre(Particle).Y, 400.0, 1e-6);
		// Each particle is 20 pixels wide, its size of 20 units at one pixel a unit.
		EXPECT_NEAR(GetMax(Frame, Particle).X - GetMin(Frame, Particle).X, 20.0, 1e-6);
		EXPECT_EQ(Particle.Color, FLinearColor(1.0f, 0.5f, 0.0f, 1.0f).ToFColor(true));
	}
}
