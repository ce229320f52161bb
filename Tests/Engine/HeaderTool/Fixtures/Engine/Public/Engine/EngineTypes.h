// Engine header stand-in read by the tests as --depends knowledge: enums declared by another module.
#pragma once

#include "CoreMinimal.h"
#include "EngineTypes.generated.h"

UENUM(BlueprintType)
enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget,
};

UENUM()
enum ECollisionChannel
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
};
