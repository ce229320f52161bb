// ATestSpectatorGameMode: players start without a pawn; a test restarts them once play has begun.
#pragma once

#include "CoreMinimal.h"
#include "TestGameMode.h"
#include "TestSpectatorGameMode.generated.h"

UCLASS()
class ENGINETESTS_API ATestSpectatorGameMode : public ATestGameMode
{
	GENERATED_BODY()

public:
	ATestSpectatorGameMode();
};
