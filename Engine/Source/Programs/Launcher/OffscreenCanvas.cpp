/*
 * Owns an in-memory SDL surface and the software renderer drawing into it, freeing the renderer
 * before the surface it draws into.
 */
#include "OffscreenCanvas.h"

#include <SDL.h>

FOffscreenCanvas::~FOffscreenCanvas()
{
	Destroy();
}

void FOffscreenCanvas::Destroy()
{
	if (Renderer)
	{
		SDL_DestroyRenderer(Renderer);
		Renderer = nullptr;
	}
	if (Surface)
	{
		SDL_FreeSurface(Surface);
		Surface = nullptr;
	}
	Size = FIntPoint(0, 0);
}

bool FOffscreenCanvas::Create(const FIntPoint InSize, FString& OutError)
{
	Destroy();
	Surface = SDL_CreateRGBSurfaceWithFormat(0, InSize.X, InSize.Y, 32, SDL_PIXELFORMAT_ARGB8888);
	// The renderer is made only when the surface exists, so one null check covers both failures.
	Renderer = Surface ? SDL_CreateSoftwareRenderer(Surface) : nullptr;
	if (!Renderer)
	{
		OutError =
			FString::Printf(TEXT("cannot make a %dx%d picture: %s"), InSize.X, InSize.Y, UTF8_TO_TCHAR(SDL_GetError()));
		return false;
	}
	Size = InSize;
	return true;
}
