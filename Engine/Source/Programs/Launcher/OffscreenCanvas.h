// FOffscreenCanvas: a software renderer drawing into a surface in memory, for pictures made without a window
// (screenshots of a headless game, benchmarks). It needs no display.
#pragma once

#include "CoreMinimal.h"

struct SDL_Renderer;
struct SDL_Surface;

class FOffscreenCanvas
{
public:
	FOffscreenCanvas() = default;
	~FOffscreenCanvas();

	FOffscreenCanvas(const FOffscreenCanvas&) = delete;
	FOffscreenCanvas& operator=(const FOffscreenCanvas&) = delete;

	// Makes the surface and its renderer; false with a message.
	bool Create(FIntPoint Size, FString& OutError);

	SDL_Renderer* GetRenderer() const { return Renderer; }
	FIntPoint GetSize() const { return Size; }

private:
	SDL_Surface* Surface = nullptr;
	SDL_Renderer* Renderer = nullptr;
	FIntPoint Size = FIntPoint(0, 0);
};
