// FWindowGame: plays an opened game in an SDL window: each frame the keyboard goes to player 0, the world
// runs a frame of the real time that passed (or a fixed one) and the window shows what the player sees. When
// the game pauses at its end the window keeps showing it until the player quits (Escape or closing it).
#pragma once

#include "CoreMinimal.h"
#include "HeadlessGame.h"
#include "OffscreenCanvas.h"
#include "SceneFrame.h"
#include "Templates/UniquePtr.h"

class FSceneRasterizer;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

struct FWindowGameOptions
{
	FIntPoint WindowSize = FIntPoint(960, 960);
	FString FontPath;
	// 0: the real time each frame took (at most MaxDeltaTime).
	float FixedDeltaTime = 0.0f;
	// Limits of the run; 0 when not given: then it runs until the player quits.
	int64 MaxFrames = 0;
	double MaxSeconds = 0.0;
	// Written (PNG) with the last frame, after which the window closes; empty for none.
	FString ScreenshotFile;
};

// How a window game ended.
struct FWindowGameResult
{
	EGameOutcome Outcome = EGameOutcome::NoResult;
	// The player quit before the game ended or a limit was reached.
	bool bQuitEarly = false;
};

class FWindowGame
{
public:
	// A real frame time above this (a stall, a dragged window) counts as this much.
	static constexpr float MaxDeltaTime = 0.1f;

	explicit FWindowGame(FHeadlessGame& InGame);
	~FWindowGame();

	FWindowGame(const FWindowGame&) = delete;
	FWindowGame& operator=(const FWindowGame&) = delete;

	// Opens the window and its font; false with a message (no display, a font that cannot be opened).
	bool Open(const FWindowGameOptions& InOptions, FString& OutError);

	// Begins play and runs frames (with the game's input script, if any) until the player quits, a limit is
	// reached or, when a screenshot is asked for, the game ends. False with a message when the screenshot
	// cannot be written.
	bool Run(FWindowGameResult& OutResult, FString& OutError);

private:
	// Sends the keyboard's events to player 0; false once the player asked to quit.
	bool PumpEvents();
	// Makes the canvas frames are drawn on as big as the window's inside, when it is not; false with a message.
	bool FitCanvas(FString& OutError);
	// Draws what the player sees on the canvas and copies it to the window.
	void DrawFrame();
	bool IsLimitReached() const;
	bool WriteScreenshot(FString& OutError);
	void WaitForNextFrame(uint64 FrameStart) const;

	FHeadlessGame& Game;
	FWindowGameOptions Options;
	SDL_Window* Window = nullptr;
	SDL_Renderer* Renderer = nullptr;
	// Frames are drawn in memory, as screenshots are, and the window shows them through this texture.
	SDL_Texture* Screen = nullptr;
	FOffscreenCanvas Canvas;
	TUniquePtr<FSceneRasterizer> Rasterizer;
	FSceneFrame Frame;
	bool bVideoStarted = false;
};
