// FHUDTextPrinter: prints, with the game time, every change of a text that a widget on the game's screen shows:
// "HUD: txt_Timer: Time: 60s".
#pragma once

#include "CoreMinimal.h"

class FHeadlessGame;
class UTextBlock;

class FHUDTextPrinter
{
public:
	explicit FHUDTextPrinter(const FHeadlessGame& InGame);
	~FHUDTextPrinter();

	FHUDTextPrinter(const FHUDTextPrinter&) = delete;
	FHUDTextPrinter& operator=(const FHUDTextPrinter&) = delete;

private:
	void OnTextChanged(UTextBlock* TextBlock, const FText& NewText) const;

	const FHeadlessGame& Game;
	FDelegateHandle TextChangedHandle;
};
