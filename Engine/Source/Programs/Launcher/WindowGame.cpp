#include "WindowGame.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "KeyMapping.h"
#include "OverlayGatherer.h"
#include "SceneGatherer.h"
#include "SceneRasterizer.h"
#include "SceneScreenshot.h"

#include <SDL.h>

namespace
{
// The pace of frames when no frame time is fixed.
constexpr double DefaultFramesPerSecond = 60.0;
const FColor StatusColor(170, 170, 170, 255);
} // namespace

FWindowGame::FWindowGame(FHeadlessGame& InGame) : Game(InGame) {}

FWindowGame::~FWindowGame()
{
	// Textures belong to their renderers, the window's renderer to the window.
	Rasterizer.Reset();
	if (Screen)
	{
		SDL_DestroyTexture(Screen);
	}
	if (Renderer)
	{
		SDL_DestroyRenderer(Renderer);
	}
	if (Window)
	{
		SDL_DestroyWindow(Window);
	}
	if (bVideoStarted)
	{
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		SDL_Quit();
	}
}

bool FWindowGame::Open(const FWindowGameOptions& InOptions, FString& OutError)
{
	Options = InOptions;
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
	{
		OutError = FString::Printf(TEXT("cannot open a window: %s (use --headless to play without one)"),
								   UTF8_TO_TCHAR(SDL_GetError()));
		return false;
	}
	bVideoStarted = true;
	Window = SDL_CreateWindow("Korvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Options.WindowSize.X,
							  Options.WindowSize.Y, SDL_WINDOW_RESIZABLE);
	if (Window)
	{
		// Screenshots of fixed frames need not wait for the screen either.
		const bool bWaitForScreen = Options.ScreenshotFile.IsEmpty() || Options.FixedDeltaTime <= 0.0f;
		Renderer =
			SDL_CreateRenderer(Window, -1, SDL_RENDERER_ACCELERATED | (bWaitForScreen ? SDL_RENDERER_PRESENTVSYNC : 0));
		if (!Renderer)
		{
			Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
		}
	}
	if (!Renderer)
	{
		OutError = FString::Printf(TEXT("cannot open a window: %s"), UTF8_TO_TCHAR(SDL_GetError()));
		return false;
	}
	return FitCanvas(OutError);
}

bool FWindowGame::FitCanvas(FString& OutError)
{
	int Width = 0;
	int Height = 0;
	SDL_GetRendererOutputSize(Renderer, &Width, &Height);
	const FIntPoint Size(FMath::Max(Width, 1), FMath::Max(Height, 1));
	if (Rasterizer && Canvas.GetSize() == Size)
	{
		return true;
	}
	// The rasteriser's textures belong to the canvas's renderer: they go first.
	Rasterizer.Reset();
	if (Screen)
	{
		SDL_DestroyTexture(Screen);
	}
	Screen = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Size.X, Size.Y);
	if (!Screen || !Canvas.Create(Size, OutError))
	{
		OutError =
			Screen ? OutError : FString::Printf(TEXT("cannot draw in the window: %s"), UTF8_TO_TCHAR(SDL_GetError()));
		return false;
	}
	SDL_SetTextureBlendMode(Screen, SDL_BLENDMODE_NONE);
	Rasterizer = MakeUnique<FSceneRasterizer>(Canvas);
	return Rasterizer->LoadFont(Options.FontPath, OutError);
}

bool FWindowGame::Run(FWindowGameResult& OutResult, FString& OutError)
{
	UWorld* const World = Game.GetWorld();
	const bool bScreenshot = !Options.ScreenshotFile.IsEmpty();
	World->BeginPlay();

	bool bQuit = false;
	uint64 LastFrameStart = SDL_GetPerformanceCounter();
	while (!bQuit)
	{
		const uint64 FrameStart = SDL_GetPerformanceCounter();
		bQuit = !PumpEvents();
		if (bQuit)
		{
			break;
		}
		if (!World->IsPaused())
		{
			const double RealDelta = (double)(FrameStart - LastFrameStart) / (double)SDL_GetPerformanceFrequency();
			// The first frame has no time of its own yet.
			const float DeltaTime = Options.FixedDeltaTime > 0.0f ? Options.FixedDeltaTime
									: Game.GetFramesRun() == 0	  ? (float)(1.0 / DefaultFramesPerSecond)
																  : (float)FMath::Min(RealDelta, (double)MaxDeltaTime);
			Game.TickFrame(DeltaTime);
		}
		LastFrameStart = FrameStart;
		DrawFrame();

		// A screenshot is of the frame a limit stops at, or of the game's end.
		const bool bLimitReached = IsLimitReached();
		if (bLimitReached || (bScreenshot && World->IsPaused()))
		{
			if (bScreenshot && !WriteScreenshot(OutError))
			{
				return false;
			}
			break;
		}
		SDL_RenderPresent(Renderer);
		// Screenshots of fixed frames need not wait for the clock.
		if (!(bScreenshot && Options.FixedDeltaTime > 0.0f))
		{
			WaitForNextFrame(FrameStart);
		}
	}

	OutResult.Outcome = Game.GetOutcome();
	OutResult.bQuitEarly =
		bQuit && OutResult.Outcome != EGameOutcome::Victory && OutResult.Outcome != EGameOutcome::GameOver;
	if (bQuit && bScreenshot)
	{
		// The picture of a game left early is the last thing it showed.
		DrawFrame();
		return WriteScreenshot(OutError);
	}
	return true;
}

bool FWindowGame::PumpEvents()
{
	SDL_Event Event;
	while (SDL_PollEvent(&Event))
	{
		if (Event.type == SDL_QUIT)
		{
			return false;
		}
		if (Event.type != SDL_KEYDOWN && Event.type != SDL_KEYUP)
		{
			continue;
		}
		if (Event.key.keysym.sym == SDLK_ESCAPE)
		{
			return false;
		}
		// The platform's key repeat is no new press.
		APlayerController* const Controller = Game.GetWorld()->GetFirstPlayerController();
		const FKey Key = GetKeyFromKeyCode(Event.key.keysym.sym);
		if (Controller && Key.IsValid() && !Event.key.repeat)
		{
			Controller->InputKey(Key, Event.type == SDL_KEYDOWN ? IE_Pressed : IE_Released);
		}
	}
	return true;
}

void FWindowGame::DrawFrame()
{
	// The font opened when the window did; a canvas that cannot be made leaves the window as it was.
	FString Error;
	if (!FitCanvas(Error))
	{
		return;
	}
	const UWorld* const World = Game.GetWorld();
	GatherScene(World, Canvas.GetSize(), Frame);
	if (World->IsPaused())
	{
		AddStatusLine(TEXT("Paused - press Escape to quit"), StatusColor, Frame);
	}
	Rasterizer->Draw(Frame);
	SDL_RenderFlush(Canvas.GetRenderer());
	const SDL_Surface* const Surface = Canvas.GetSurface();
	SDL_UpdateTexture(Screen, nullptr, Surface->pixels, Surface->pitch);
	SDL_RenderCopy(Renderer, Screen, nullptr, nullptr);
}

bool FWindowGame::IsLimitReached() const
{
	// Game seconds, as a headless run counts them; a hair under the limit counts, against rounding.
	return (Options.MaxFrames > 0 && Game.GetFramesRun() >= Options.MaxFrames) ||
		   (Options.MaxSeconds > 0.0 && Game.GetWorld()->GetTimeSeconds() >= Options.MaxSeconds - 1e-6);
}

bool FWindowGame::WriteScreenshot(FString& OutError)
{
	return WriteRenderedPicture(*Rasterizer, Options.ScreenshotFile, OutError);
}

void FWindowGame::WaitForNextFrame(const uint64 FrameStart) const
{
	const double Period = Options.FixedDeltaTime > 0.0f ? Options.FixedDeltaTime : 1.0 / DefaultFramesPerSecond;
	const double Spent = (double)(SDL_GetPerformanceCounter() - FrameStart) / (double)SDL_GetPerformanceFrequency();
	if (Spent < Period)
	{
		SDL_Delay((Uint32)((Period - Spent) * 1000.0));
	}
}
