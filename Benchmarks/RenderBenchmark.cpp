// One frame of the window at peak load: 200 enemies and 5,000 glowing bullets seen by a top-down camera,
// gathered and drawn into a picture in memory, as a window draws it before showing it. Arguments: width and
// height in pixels.

#include <benchmark/benchmark.h>

#include "Components/StaticMeshComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/Engine.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "OffscreenCanvas.h"
#include "OverlayGatherer.h"
#include "SceneFrame.h"
#include "SceneRasterizer.h"
#include "Support/TestWorld.h"
#include "ViewProjection.h"
#include "WorldSceneGatherer.h"

namespace
{
constexpr int32 NumEnemies = 200;
constexpr int32 NumBullets = 5000;

// A mesh actor as the game's enemies and bullets look: a basic shape scaled, with its own dynamic colour; a
// bullet's material also emits its colour times its strength.
void SpawnShape(FTestWorld& Test, const TCHAR* Shape, const FVector& Location, const double Scale,
				const TCHAR* Parameter, const FLinearColor& Color, const float EmissiveStrength = 0.0f)
{
	AActor* const Actor = Test.Spawn<AActor>();
	UStaticMeshComponent* const Mesh = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
	Mesh->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, Shape));
	Actor->SetRootComponent(Mesh);
	Mesh->RegisterComponent();
	Mesh->SetWorldLocation(Location);
	Mesh->SetWorldScale3D(FVector(Scale, Scale, Scale * 0.2));
	UMaterialInstanceDynamic* const Material = UMaterialInstanceDynamic::Create(Mesh->GetMaterial(0), Mesh);
	Material->SetVectorParameterValue(Parameter, Color);
	if (EmissiveStrength > 0.0f)
	{
		Material->SetVectorParameterValue(TEXT("EmissiveColor"), Color * EmissiveStrength);
	}
	Mesh->SetMaterial(0, Material);
}

enum class EMeasured
{
	Gather,
	Draw,
	Both,
};

void RenderPeakFrame(benchmark::State& State, const EMeasured Measured)
{
	FTestWorld Test;
	// Spread over the play area, (-850, -450) to (850, 450), in a fixed pattern.
	for (int32 Index = 0; Index < NumEnemies; ++Index)
	{
		SpawnShape(Test, TEXT("/Engine/BasicShapes/Cube"),
				   FVector(850.0 - (Index % 20) * 60.0, -450.0 + (Index / 20) * 90.0, 0.0), 0.35, TEXT("Color"),
				   FLinearColor(1.0f, 0.5f, 0.0f, 1.0f));
	}
	// Every other one an enemy's ring bullet, the rest the ship's shots, each lit as the game lights them.
	for (int32 Index = 0; Index < NumBullets; ++Index)
	{
		const bool bShot = Index % 2 != 0;
		SpawnShape(Test, TEXT("/Engine/BasicShapes/Sphere"),
				   FVector(-850.0 + (Index % 100) * 17.0, -450.0 + (Index / 100) * 18.0, 0.0), bShot ? 0.06 : 0.25,
				   TEXT("BaseColor"),
				   bShot ? FLinearColor(0.2f, 0.8f, 0.3f, 1.0f) : FLinearColor(1.0f, 0.3f, 0.1f, 1.0f),
				   bShot ? 2.0f : 8.0f);
	}
	Test.BeginPlay();
	UWorld* const World = Test.GetWorld();

	const FIntPoint Size((int32)State.range(0), (int32)State.range(1));
	FOffscreenCanvas Canvas;
	FString Error;
	if (!Canvas.Create(Size, Error))
	{
		State.SkipWithError(TCHAR_TO_UTF8(*Error));
		return;
	}
	FSceneRasterizer Rasterizer(Canvas);
	if (!Rasterizer.LoadFont(FSceneRasterizer::GetDefaultFontPath(), Error))
	{
		State.SkipWithError(TCHAR_TO_UTF8(*Error));
		return;
	}
	FMinimalViewInfo View;
	View.Location = FVector(0.0, 0.0, 1472.24);
	View.Rotation = FRotator(-90.0, 0.0, 0.0);
	View.FOV = 60.0f;
	GEngine->AddOnScreenDebugMessage(1, 100.0f, FColor::White, TEXT("Time: 00:42"));

	// The ship draws its bounds every frame.
	DrawDebugLine(World, FVector(850.0, -450.0, 0.0), FVector(850.0, 450.0, 0.0), FColor::Green, false, 100.0f, 0,
				  3.0f);
	FSceneFrame Frame;
	const auto Gather = [&]()
	{
		Frame.Reset(Size);
		GatherWorldScene(World, FViewProjection(View, Size), Frame);
		GatherOnScreenMessages(GEngine, Frame);
	};
	Gather();
	for (auto _ : State)
	{
		if (Measured != EMeasured::Draw)
		{
			Gather();
		}
		if (Measured != EMeasured::Gather)
		{
			Rasterizer.Draw(Frame);
		}
		benchmark::DoNotOptimize(Frame.Points.GetData());
	}
	State.counters["Shapes"] = Frame.Shapes.Num();
	State.counters["Glows"] = Frame.Glows.Num();
}

// The whole frame: what the window spends besides the game's own frame.
void BM_RenderPeakFrame(benchmark::State& State)
{
	RenderPeakFrame(State, EMeasured::Both);
}
// Its two halves.
void BM_GatherPeakFrame(benchmark::State& State)
{
	RenderPeakFrame(State, EMeasured::Gather);
}
void BM_DrawPeakFrame(benchmark::State& State)
{
	RenderPeakFrame(State, EMeasured::Draw);
}
BENCHMARK(BM_RenderPeakFrame)->Args({960, 960})->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GatherPeakFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPeakFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
} // namespace
