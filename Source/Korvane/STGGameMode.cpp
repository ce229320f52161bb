#include "STGGameMode.h"

#include "STGPawn.h"

ASTGGameMode::ASTGGameMode() : AGameModeBase(FObjectInitializer::Get())
{
	DefaultPawnClass = ASTGPawn::StaticClass();
	// The ship is spawned and possessed as soon as the player logs in.
	bStartPlayersAsSpectators = false;
}
