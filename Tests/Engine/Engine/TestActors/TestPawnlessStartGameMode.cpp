/*
 * Starts players as spectators, without a pawn.
 */
#include "TestPawnlessStartGameMode.h"

ATestPawnlessStartGameMode::ATestPawnlessStartGameMode()
{
	bStartPlayersAsSpectators = true;
}
