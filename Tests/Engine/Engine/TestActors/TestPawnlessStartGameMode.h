// ATestPawnlessStartGameMode: players start without a pawn; a test restarts them once play has begun.
#pragma once

#include "CoreMinimal.h"
#include "TestGameMode.h"
#include "TestPawnlessStartGameMode.generated.h"

UCLASS()
class ENGINETESTS_API ATestPawnlessStartGameMode : public ATestGameMode
{
	GENERATED_BODY()

public:
	ATestPawnlessStartGameMode();
};
