/*
 * Logs each input step to the journal after the base step has run, marking paused ones.
 */
#include "TestPlayerController.h"

#include "TestJournal.h"

void ATestPlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	Super::TickPlayerInput(DeltaSeconds, bGamePaused);
	FTestJournal::Get().Add(GetName() + (bGamePaused ? TEXT(".Input(Paused)") : TEXT(".Input")));
}
