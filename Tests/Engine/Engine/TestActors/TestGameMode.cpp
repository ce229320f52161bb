/*
 * Makes players get an ATestPossessionPawn by default.
 */
#include "TestGameMode.h"

#include "TestPossessionPawn.h"

ATestGameMode::ATestGameMode()
{
	DefaultPawnClass = ATestPossessionPawn::StaticClass();
}
