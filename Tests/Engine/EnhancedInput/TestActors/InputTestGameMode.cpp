/*
 * Makes AInputRecordingPawn the default pawn class of this game mode.
 */
#include "InputTestGameMode.h"

#include "InputRecordingPawn.h"

AInputTestGameMode::AInputTestGameMode()
{
	DefaultPawnClass = AInputRecordingPawn::StaticClass();
}
