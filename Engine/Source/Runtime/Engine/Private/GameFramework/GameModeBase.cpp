#include "GameFramework/GameModeBase.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AGameModeBase::AGameModeBase()
{
	DefaultPawnClass = APawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
}
