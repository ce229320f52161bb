// FOffscreenCanvas: a software renderer drawing into a surface in memory, where every picture is made: a
// window shows it, a screenshot writes it, a benchmark times it. It needs no display.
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

	// Makes the surface and its renderer (in place of any made before); false with a message.
	bool Create(FIntPoint Size, FString& OutError);

	SDL_Renderer* GetRenderer() const { return Renderer; }
	// Its pixels (32 bits each, as SDL_PIXELFORMAT_ARGB8888), for what is drawn without the renderer; what the
	// renderer was asked to draw is there only once it has been flushed.
	SDL_Surface* GetSurface() const { return Surface; }
	FIntPoint GetSize() const { return Size; }

private:
	void Destroy();

	SDL_Surface* Surface = nullptr;
	SDL_Renderer* Renderer = nullptr;
	FIntPoint Size = FIntPoint(0, 0);
};
