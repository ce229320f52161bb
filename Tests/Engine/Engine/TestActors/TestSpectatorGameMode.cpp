/*
 * Starts players as spectators, without a pawn.
 */
#include "TestSpectatorGameMode.h"

ATestSpectatorGameMode::ATestSpectatorGameMode()
{
	bStartPlayersAsSpectators = true;
}
