#include "GameFramework/PlayerController.h"

APlayerController::APlayerController() {}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused) {}
