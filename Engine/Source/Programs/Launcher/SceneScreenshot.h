// FSceneScreenshot: a picture of a world's screen drawn without a window and written as a PNG file.
#pragma once

#include "CoreMinimal.h"
#include "OffscreenCanvas.h"
#include "SceneFrame.h"
#include "Templates/UniquePtr.h"

class FSceneRasterizer;
class UWorld;

// Writes what the rasteriser last drew on its target to a PNG file; false with a message.
bool WriteRenderedPicture(const FSceneRasterizer& Rasterizer, const FString& Filename, FString& OutError);

class FSceneScreenshot
{
public:
	FSceneScreenshot();
	~FSceneScreenshot();

	// Makes the picture's canvas and opens the font; false with a message (a font that cannot be opened).
	bool Open(FIntPoint Size, const FString& FontPath, FString& OutError);

	// Draws what the world's screen shows now and writes it to the file.
	bool Write(const UWorld* World, const FString& Filename, FString& OutError);

private:
	FOffscreenCanvas Canvas;
	TUniquePtr<FSceneRasterizer> Rasterizer;
	FSceneFrame Frame;
};
