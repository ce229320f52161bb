// What a camera sees of a world, gathered into a frame: every visible static mesh as its basic shape seen from
// above (with a glow around it when its material emits light), the particles of live effects and the debug
// lines of the current frame.
#pragma once

#include "CoreMinimal.h"

class FViewProjection;
class UMeshComponent;
class UWorld;
struct FSceneFrame;

// Meshes are drawn in the plane through their bounds' centre: a cube as the rectangle its X and Y axes span
// (turned with it), a sphere or cylinder as the ellipse they span. Meshes of hidden actors, invisible or
// hidden-in-game components and meshes without a shape are left out. A mesh whose material has an
// "EmissiveColor" sheds a glow in that colour's hue, reaching further and brighter the stronger the colour.
void GatherWorldScene(const UWorld* World, const FViewProjection& Projection, FSceneFrame& OutFrame);

// The colour a mesh is drawn in, from the material of its first slot: "BaseColor" brightened by
// "EmissiveColor" when the material instance sets it, else the "Color" it sets, else the material's own
// "Color" (or "BaseColor"), else a neutral grey.
FLinearColor GetMeshDrawColor(const UMeshComponent* Mesh);
