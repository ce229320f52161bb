#include "WorldSceneGatherer.h"

#include "Components/LineBatchComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInterface.h"
#include "NiagaraRenderParticles.h"
#include "SceneFrame.h"
#include "ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
const FLinearColor NeutralMeshColor(0.5f, 0.5f, 0.5f, 1.0f);

// Discs get more corners as they grow on screen, within these bounds.
constexpr int32 MinDiscPoints = 8;
constexpr int32 MaxDiscPoints = 48;
// Particles smaller than this radius (pixels) are drawn as squares.
constexpr double SmallParticleRadius = 2.0;
const double Sqrt2 = std::sqrt(2.0);

FColor ToDrawColor(const FLinearColor& Color)
{
	// The sRGB curve costs a power a channel, and a frame's thousands of meshes share a few colours: each is
	// kept, by its exact bits, in a slot of its own until another colour needs the slot.
	struct FConverted
	{
		FLinearColor Linear;
		FColor Drawn;
		bool bValid = false;
	};
	static FConverted Converted[64];
	uint32 Bits[4];
	static_assert(sizeof(Bits) == sizeof(FLinearColor));
	std::memcpy(Bits, &Color, sizeof(Bits));
	FConverted& Slot = Converted[((Bits[0] * 3 + Bits[1]) * 5 + Bits[2] * 7 + Bits[3]) * 2654435761u >> 26];
	if (!Slot.bValid || std::memcmp(&Slot.Linear, &Color, sizeof(FLinearColor)) != 0)
	{
		Slot.Linear = Color;
		Slot.Drawn = Color.ToFColor(/*bSRGB*/ true);
		Slot.Drawn.A = 255;
		Slot.bValid = true;
	}
	return Slot.Drawn;
}

bool IsMeshDrawn(const AActor* Actor, const UStaticMeshComponent* Mesh)
{
	const UStaticMesh* const StaticMesh = Mesh->GetStaticMesh();
	return !Actor->IsHidden() && Mesh->IsVisible() && !Mesh->GetHiddenInGame() && StaticMesh &&
		   StaticMesh->GetRenderShape() != EStaticMeshShape::None;
}

// The points (cos a, sin a) of NumPoints angles a around the circle, from StartAngle on; kept, as shapes use
// the same few counts every frame.
const TArray<FVector2D>& GetCirclePoints(const int32 NumPoints, const bool bFromQuarterPi)
{
	static TArray<FVector2D> Circles[2][MaxDiscPoints + 1];
	TArray<FVector2D>& Circle = Circles[bFromQuarterPi ? 1 : 0][NumPoints];
	if (Circle.Num() != NumPoints)
	{
		Circle.Reset();
		const double StartAngle = bFromQuarterPi ? UE_DOUBLE_PI * 0.25 : 0.0;
		for (int32 Index = 0; Index < NumPoints; ++Index)
		{
			const double Angle = StartAngle + 2.0 * UE_DOUBLE_PI * Index / NumPoints;
			Circle.Add(FVector2D(std::cos(Angle), std::sin(Angle)));
		}
	}
	return Circle;
}

// Projects the points Centre + AxisX * cos(a) + AxisY * sin(a) of the circle's angles; adds nothing when one of
// them cannot be seen.
bool AddEllipse(const FViewProjection& Projection, const FVector& Centre, const FVector& AxisX, const FVector& AxisY,
				const int32 NumPoints, const bool bFromQuarterPi, const FColor Color,
				TArray<FScenePolygon>& OutPolygons, FSceneFrame& Frame)
{
	const int32 FirstPoint = Frame.Points.Num();
	for (const FVector2D& Point : GetCirclePoints(NumPoints, bFromQuarterPi))
	{
		FVector2D Pixel;
		if (!Projection.Project(Centre + AxisX * Point.X + AxisY * Point.Y, Pixel))
		{
			Frame.Points.SetNum(FirstPoint, EAllowShrinking::No);
			return false;
		}
		Frame.Points.Add(Pixel);
	}
	FScenePolygon& Polygon = OutPolygons.AddDefaulted_GetRef();
	Polygon.FirstPoint = FirstPoint;
	Polygon.NumPoints = NumPoints;
	Polygon.Color = Color;
	Polygon.Depth = Projection.GetDepth(Centre);
	return true;
}

// The colour parameters a mesh's material may have.
enum class EColorParameter : uint8
{
	Color,
	BaseColor,
	EmissiveColor,
};

bool GetColorParameter(const UMaterialInterface* Material, const EColorParameter Parameter, const bool bOverriddenOnly,
					   FLinearColor& OutColor)
{
	// Made once: every mesh of every frame asks for them.
	static const FHashedMaterialParameterInfo Infos[] = {TEXT("Color"), TEXT("BaseColor"), TEXT("EmissiveColor")};
	return Material->GetVectorParameterValue(Infos[(int32)Parameter], OutColor, bOverriddenOnly);
}

// The colour a mesh is filled with (see GetMeshDrawColor) and the light it emits: its material's
// "EmissiveColor", black when it has none.
void GetMeshColors(const UMeshComponent* Mesh, FLinearColor& OutFill, FLinearColor& OutEmissive)
{
	OutFill = NeutralMeshColor;
	OutEmissive = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	const UMaterialInterface* const Material = Mesh ? Mesh->GetMaterial(0) : nullptr;
	if (!Material)
	{
		return;
	}
	GetColorParameter(Material, EColorParameter::EmissiveColor, /*bOverriddenOnly*/ false, OutEmissive);
	FLinearColor Color;
	if (GetColorParameter(Material, EColorParameter::BaseColor, /*bOverriddenOnly*/ true, Color))
	{
		// Light adds up; a sum too bright for the screen keeps its hue at full brightness.
		FLinearColor Lit(FMath::Max(0.0f, Color.R + OutEmissive.R), FMath::Max(0.0f, Color.G + OutEmissive.G),
						 FMath::Max(0.0f, Color.B + OutEmissive.B), 1.0f);
		const float Brightest = FMath::Max(Lit.R, FMath::Max(Lit.G, Lit.B));
		if (Brightest > 1.0f)
		{
			Lit = FLinearColor(Lit.R / Brightest, Lit.G / Brightest, Lit.B / Brightest, 1.0f);
		}
		OutFill = Lit;
	}
	else if (GetColorParameter(Material, EColorParameter::Color, /*bOverriddenOnly*/ true, Color) ||
			 GetColorParameter(Material, EColorParameter::Color, /*bOverriddenOnly*/ false, Color) ||
			 GetColorParameter(Material, EColorParameter::BaseColor, /*bOverriddenOnly*/ false, Color))
	{
		OutFill = Color;
	}
}

// A glow's strength is its emissive colour's brightest channel. How far (world units) a glow of strength 1
// reaches beyond its shape, growing with the cube root of the strength; and how bright its centre is (of the
// screen's full brightness), growing with the square root, up to full: bloom widens and brightens with the
// light, the width more slowly.
constexpr double GlowReach = 11.0;
constexpr double GlowBrightness = 0.55;

// Adds the halo of a shape of ShapeRadius (world units) around Centre, in the emissive colour's hue.
void AddGlow(const FViewProjection& Projection, const FVector& Centre, const double ShapeRadius,
			 const FLinearColor& Emissive, FSceneFrame& Frame)
{
	const float Strength = FMath::Max(Emissive.R, FMath::Max(Emissive.G, Emissive.B));
	if (!(Strength > 0.0f) || !FMath::IsFinite(Strength))
	{
		return;
	}
	const double PixelsPerUnit = Projection.GetPixelsPerUnit(Centre);
	FVector2D Pixel;
	if (!(PixelsPerUnit > 0.0) || !Projection.Project(Centre, Pixel))
	{
		return;
	}
	const FColor Hue =
		ToDrawColor(FLinearColor(Emissive.R / Strength, Emissive.G / Strength, Emissive.B / Strength, 1.0f));
	const double Brightness = FMath::Min(1.0, GlowBrightness * std::sqrt((double)Strength));
	const auto Scale = [Brightness](const uint8 Channel)
	{
		return (uint8)std::lround(Channel * Brightness);
	};
	FSceneGlow& Glow = Frame.Glows.AddDefaulted_GetRef();
	Glow.Centre = Pixel;
	Glow.Radius = (ShapeRadius + GlowReach * std::cbrt((double)Strength)) * PixelsPerUnit;
	Glow.Color = FColor(Scale(Hue.R), Scale(Hue.G), Scale(Hue.B), 255);
}

void AddMesh(const UStaticMeshComponent* Mesh, const FViewProjection& Projection, FSceneFrame& Frame)
{
	const UStaticMesh* const StaticMesh = Mesh->GetStaticMesh();
	const FBoxSphereBounds Bounds = StaticMesh->GetBounds();
	const FTransform& Transform = Mesh->GetComponentTransform();
	const FVector Centre = Transform.TransformPosition(Bounds.Origin);
	const FVector AxisX = Transform.TransformVector(FVector(Bounds.BoxExtent.X, 0.0, 0.0));
	const FVector AxisY = Transform.TransformVector(FVector(0.0, Bounds.BoxExtent.Y, 0.0));
	FLinearColor Fill;
	FLinearColor Emissive;
	GetMeshColors(Mesh, Fill, Emissive);
	const FColor Color = ToDrawColor(Fill);
	const double ShapeRadius = FMath::Max(AxisX.Size(), AxisY.Size());

	bool bAdded = false;
	if (StaticMesh->GetRenderShape() == EStaticMeshShape::Cube)
	{
		// The corners of the box's X/Y face are the 4 points at 45 degrees of the ellipse sqrt(2) times wider.
		bAdded = AddEllipse(Projection, Centre, AxisX * Sqrt2, AxisY * Sqrt2, 4, /*bFromQuarterPi*/ true, Color,
							Frame.Shapes, Frame);
	}
	else
	{
		const double Radius = ShapeRadius * Projection.GetPixelsPerUnit(Centre);
		if (!FMath::IsFinite(Radius))
		{
			return;
		}
		// A multiple of 4, so that the disc reaches its full extent along both of its axes; the count is bounded
		// before it becomes an integer, as a huge disc would overflow one.
		const double Corners = FMath::Clamp(std::ceil(Radius * 0.75), 0.0, (double)MaxDiscPoints);
		const int32 NumPoints = FMath::Clamp(((int32)Corners + 3) / 4 * 4, MinDiscPoints, MaxDiscPoints);
		bAdded = AddEllipse(Projection, Centre, AxisX, AxisY, NumPoints, /*bFromQuarterPi*/ false, Color, Frame.Shapes,
							Frame);
	}
	if (bAdded)
	{
		AddGlow(Projection, Centre, ShapeRadius, Emissive, Frame);
	}
}

void GatherMeshes(const UWorld* World, const FViewProjection& Projection, FSceneFrame& Frame)
{
	const int32 FirstShape = Frame.Shapes.Num();
	TArray<AActor*> Actors;
	World->GetActorsOfClass(AActor::StaticClass(), Actors);
	// A cast walks the class's ancestry, and the thousands of components here are of a few classes: each class
	// is asked once a frame.
	TArray<TPair<const UClass*, bool>, TInlineAllocator<16>> MeshClasses;
	const auto IsStaticMesh = [&MeshClasses](const UActorComponent* Component)
	{
		const UClass* const Class = Component ? Component->GetClass() : nullptr;
		for (const TPair<const UClass*, bool>& Known : MeshClasses)
		{
			if (Known.Key == Class)
			{
				return Known.Value;
			}
		}
		const bool bMesh = Class && Class->IsChildOf(UStaticMeshComponent::StaticClass());
		MeshClasses.Add({Class, bMesh});
		return bMesh;
	};
	for (const AActor* const Actor : Actors)
	{
		for (const UActorComponent* const Component : Actor->GetComponents())
		{
			const UStaticMeshComponent* const Mesh =
				IsStaticMesh(Component) ? static_cast<const UStaticMeshComponent*>(Component) : nullptr;
			if (Mesh && IsMeshDrawn(Actor, Mesh))
			{
				AddMesh(Mesh, Projection, Frame);
			}
		}
	}
	// Far to near, so that what is nearer the camera covers what is behind it; ties keep the actors' order.
	std::stable_sort(Frame.Shapes.GetData() + FirstShape, Frame.Shapes.GetData() + Frame.Shapes.Num(),
					 [](const FScenePolygon& A, const FScenePolygon& B) { return A.Depth > B.Depth; });
}

void GatherParticles(const UWorld* World, const FViewProjection& Projection, FSceneFrame& Frame)
{
	TArray<FNiagaraRenderParticle> Particles;
	FNiagaraWorldParticles::Gather(World, Particles);
	for (const FNiagaraRenderParticle& Particle : Particles)
	{
		const double PixelRadius = Particle.Size * 0.5 * Projection.GetPixelsPerUnit(Particle.Position);
		const double HalfSize = Particle.Size * 0.5;
		const bool bSmall = PixelRadius < SmallParticleRadius;
		// A view-independent disc in the world's X/Y plane, as the particles of a top-down game lie.
		AddEllipse(Projection, Particle.Position, FVector(HalfSize, 0.0, 0.0), FVector(0.0, HalfSize, 0.0),
				   bSmall ? 4 : MinDiscPoints, /*bFromQuarterPi*/ bSmall, ToDrawColor(Particle.Color), Frame.Particles,
				   Frame);
	}
}

void GatherDebugLines(const UWorld* World, const FViewProjection& Projection, FSceneFrame& Frame)
{
	TArray<FBatchedLine> Lines;
	GetWorldDebugLines(World, Lines);
	for (const FBatchedLine& Line : Lines)
	{
		FSceneLine& Drawn = Frame.Lines.AddDefaulted_GetRef();
		if (!Projection.Project(Line.Start, Drawn.Start) || !Projection.Project(Line.End, Drawn.End))
		{
			Frame.Lines.Pop(EAllowShrinking::No);
			continue;
		}
		// A thickness is in world units; 0 is the thinnest line the screen shows.
		const double PixelsPerUnit = Projection.GetPixelsPerUnit((Line.Start + Line.End) * 0.5);
		Drawn.Thickness = (float)FMath::Max(1.0, Line.Thickness * PixelsPerUnit);
		Drawn.Color = ToDrawColor(Line.Color);
	}
}

} // namespace

FLinearColor GetMeshDrawColor(const UMeshComponent* Mesh)
{
	FLinearColor Fill;
	FLinearColor Emissive;
	GetMeshColors(Mesh, Fill, Emissive);
	return Fill;
}

void GatherWorldScene(const UWorld* World, const FViewProjection& Projection, FSceneFrame& OutFrame)
{
	if (!World)
	{
		return;
	}
	GatherMeshes(World, Projection, OutFrame);
	GatherParticles(World, Projection, OutFrame);
	GatherDebugLines(World, Projection, OutFrame);
}
