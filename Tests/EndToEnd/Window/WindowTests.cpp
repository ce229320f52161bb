// The Arena and other levels as the launcher's window shows them: screenshots taken in a window under a
// virtual display (and headless, drawn in memory), looked at as a player would look at the screen.

#include <gtest/gtest.h>

#include "ScreenshotImage.h"
#include "ScreenshotRun.h"
#include "SceneRasterizer.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{
// A square view shows the Arena's whole play area: its camera fits the play area's 1700 units to the view's
// width, and world X, the play area's long side, runs up the screen.
constexpr int32 ShotSize = 1080;
// The HUD's 1920x1080 layout scaled to the shot.
constexpr double HudScale = ShotSize / 1920.0;

bool IsBoundsGreen(const FColor Color)
{
	return Color.G > 200 && Color.R < 60 && Color.B < 60;
}

bool IsWhite(const FColor Color)
{
	return Color.R > 200 && Color.G > 200 && Color.B > 200;
}

bool IsBackground(const FColor Color)
{
	return Color.R < 40 && Color.G < 40 && Color.B < 40;
}

// The green of the player's bullets, and of their glow until it fades into the background: green well ahead of
// the other two, and no bounds line.
bool IsPlayerBulletGreen(const FColor Color)
{
	return Color.G >= 64 && Color.G * 10 > Color.R * 13 && Color.G * 10 > Color.B * 12 && !IsBoundsGreen(Color);
}

// The Arena's level with extra properties (JSON members) for its game director, enemy spawner and camera.
std::string MakeArenaLevel(const std::string& DirectorProperties, const std::string& SpawnerProperties,
						   const std::string& CameraProperties)
{
	return R"({ "Kind": "Level", "GameMode": "/Game/Blueprints/BP_GameMode", "Actors": [
		{ "Class": "/Script/Korvane.STGGameDirector", "Name": "GameDirector", "Properties": { )" +
		   DirectorProperties + R"( } },
		{ "Class": "/Script/Korvane.STGEnemySpawner", "Name": "EnemySpawner", "Location": [900, 0, 0],
		  "Properties": { "EnemyClass": "/Game/Blueprints/BP_Enemy")" +
		   (SpawnerProperties.empty() ? "" : ", " + SpawnerProperties) + R"( } },
		{ "Class": "/Script/Korvane.STGHUDManager", "Name": "HUDManager", "Properties": { "HUDWidgetClass": "/Game/UI/WBP_HUD" } },
		{ "Class": "/Script/Korvane.STGFixedCamera", "Name": "FixedCamera", "Location": [0, 0, 1500], "Properties": { )" +
		   CameraProperties + R"( } },
		{ "Class": "/Script/Engine.PlayerStart", "Name": "PlayerStart", "Location": [-600, 0, 0] }
	] })";
}

// A strongly coloured pixel that is no bounds line: an enemy's colour.
bool IsEnemyColour(const FColor Color)
{
	const int32 Brightest = FMath::Max(Color.R, FMath::Max(Color.G, Color.B));
	const int32 Darkest = FMath::Min(Color.R, FMath::Min(Color.G, Color.B));
	return Brightest - Darkest > 100 && !IsBoundsGreen(Color);
}

// The columns of the picture in which at least half the rows are bounds green, as left and right edges.
bool FindBoundsSides(const FScreenshotImage& Image, int32& OutLeft, int32& OutRight)
{
	OutLeft = -1;
	OutRight = -1;
	for (int32 X = 0; X < Image.Width; ++X)
	{
		const FPixelCount Green = CountPixels(Image, FPixelRect{X, 0, X + 1, Image.Height}, IsBoundsGreen);
		if (Green.Count * 2 >= Image.Height)
		{
			OutLeft = OutLeft < 0 ? X : OutLeft;
			OutRight = X;
		}
	}
	return OutLeft >= 0 && OutRight - OutLeft > Image.Width / 4;
}

// How well a text drawn in the window's font at the HUD's size matches the white ink of the picture at a place
// (allowing a pixel or two of rounding): the share of the ink of either that both have, 1 for the same text.
double MatchText(const FScreenshotImage& Image, const char* Text, const FVector2D LayoutPosition, const double FontSize)
{
	if (!TTF_WasInit() && TTF_Init() != 0)
	{
		return 0.0;
	}
	const int PixelSize = (int)std::lround(FontSize * 96.0 / 72.0 * HudScale);
	TTF_Font* const Font = TTF_OpenFont(TCHAR_TO_UTF8(*FSceneRasterizer::GetDefaultFontPath()), PixelSize);
	SDL_Surface* const Rendered = Font ? TTF_RenderUTF8_Blended(Font, Text, SDL_Color{255, 255, 255, 255}) : nullptr;
	SDL_Surface* const Surface = Rendered ? SDL_ConvertSurfaceFormat(Rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
	double Best = 0.0;
	const int32 Left = (int32)std::lround(LayoutPosition.X * HudScale);
	const int32 Top = (int32)std::lround(LayoutPosition.Y * HudScale);
	for (int32 OffsetY = -2; Surface && OffsetY <= 2; ++OffsetY)
	{
		for (int32 OffsetX = -2; OffsetX <= 2; ++OffsetX)
		{
			int32 Both = 0;
			int32 Either = 0;
			for (int32 Y = 0; Y < Surface->h; ++Y)
			{
				for (int32 X = 0; X < Surface->w; ++X)
				{
					const uint32 Pixel = static_cast<const uint32*>(Surface->pixels)[Y * (Surface->pitch / 4) + X];
					const bool bTextInk = (Pixel >> 24) > 200;
					const int32 ShotX = Left + OffsetX + X;
					const int32 ShotY = Top + OffsetY + Y;
					const bool bShotInk = ShotX >= 0 && ShotY >= 0 && ShotX < Image.Width && ShotY < Image.Height &&
										  IsWhite(Image.At(ShotX, ShotY));
					Both += bTextInk && bShotInk ? 1 : 0;
					Either += bTextInk || bShotInk ? 1 : 0;
				}
			}
			Best = Either > 0 ? FMath::Max(Best, (double)Both / Either) : Best;
		}
	}
	SDL_FreeSurface(Surface);
	SDL_FreeSurface(Rendered);
	if (Font)
	{
		TTF_CloseFont(Font);
	}
	return Best;
}

FScreenshotImage TakeArenaShot(const EDisplay Display, const std::vector<std::string>& ExtraArguments = {})
{
	const std::string Shot = MakeTemporaryPath("Arena.png");
	std::vector<std::string> Arguments = {
		Display == EDisplay::Virtual ? "--window" : "--headless",  "--fps",		   "60", "--frames", "60", "--size",
		std::to_string(ShotSize) + "x" + std::to_string(ShotSize), "--screenshot", Shot};
	Arguments.insert(Arguments.end(), ExtraArguments.begin(), ExtraArguments.end());
	const FLauncherRun Run = RunKorvane(Arguments, Display);
	EXPECT_EQ(Run.ExitStatus, 4) << Run.Err;
	FScreenshotImage Image;
	std::string Error;
	EXPECT_TRUE(Image.Load(Shot, Error)) << Error << "\n" << Run.Err;
	std::filesystem::remove_all(std::filesystem::path(Shot).parent_path());
	return Image;
}

// What a player sees a second into the Arena: the bounds around the play area, the ship's disc near the bottom
// centre inside them, the enemies near the top, and the HUD's score and lives.
void ExpectArenaAfterASecond(const FScreenshotImage& Image)
{
	ASSERT_EQ(Image.Width, ShotSize);
	ASSERT_EQ(Image.Height, ShotSize);

	int32 Left = 0;
	int32 Right = 0;
	ASSERT_TRUE(FindBoundsSides(Image, Left, Right)) << "no green bounds rectangle around the play area";
	EXPECT_NEAR((Left + Right) * 0.5, ShotSize * 0.5, ShotSize * 0.02) << "the bounds are centred";

	const FPixelCount Ship = CountPixels(Image, FPixelRect{Left + 4, ShotSize / 2, Right - 3, ShotSize}, IsWhite);
	ASSERT_GT(Ship.Count, 0) << "no ship in the lower half of the play area";
	EXPECT_NEAR(Ship.Centre.X, ShotSize * 0.5, ShotSize * 0.05) << "the ship is centred";
	EXPECT_GT(Ship.Centre.Y, ShotSize * 0.7) << "the ship is near the bottom";

	// Below the column of on-screen messages at the top left.
	const FPixelCount Enemies =
		CountPixels(Image, FPixelRect{Left + 4, ShotSize / 8, Right - 3, ShotSize}, IsEnemyColour);
	EXPECT_GE(Enemies.Count, 100) << "no enemies in the play area";
	EXPECT_LT(Enemies.Centre.Y, ShotSize * 0.4) << "the enemies are near the top";

	EXPECT_GT(MatchText(Image, "Score: 0", FVector2D(40, 24), 36), 0.95);
	EXPECT_GT(MatchText(Image, "Lives: 3", FVector2D(40, 80), 36), 0.95);
	// The same look at texts the HUD does not show tells them apart.
	EXPECT_LT(MatchText(Image, "Score: 10", FVector2D(40, 24), 36), 0.9);
	EXPECT_LT(MatchText(Image, "Lives: 2", FVector2D(40, 80), 36), 0.9);
}
} // namespace

TEST(WindowArena, AWindowShowsTheShipTheBoundsTheEnemiesAndTheHudASecondIn)
{
	if (!IsVirtualDisplayAvailable())
	{
		GTEST_SKIP() << "xvfb-run is not installed (make deps installs it)";
	}
	ExpectArenaAfterASecond(TakeArenaShot(EDisplay::Virtual));
}

TEST(WindowArena, AHeadlessScreenshotShowsTheSameWithoutADisplay)
{
	ExpectArenaAfterASecond(TakeArenaShot(EDisplay::None));
}

TEST(WindowArena, HeldFireShowsThePlayersBulletsAboveTheShip)
{
	if (!IsVirtualDisplayAvailable())
	{
		GTEST_SKIP() << "xvfb-run is not installed (make deps installs it)";
	}
	const std::string Script = MakeTemporaryPath("Fire.txt");
	std::ofstream(Script) << "0 press SpaceBar\n";
	const FScreenshotImage Firing = TakeArenaShot(EDisplay::Virtual, {"--input", Script});
	std::filesystem::remove_all(std::filesystem::path(Script).parent_path());
	const FScreenshotImage Idle = TakeArenaShot(EDisplay::Virtual);

	const FPixelCount Ship = CountPixels(Idle, FPixelRect{0, ShotSize / 2, ShotSize, ShotSize}, IsWhite);
	ASSERT_GT(Ship.Count, 0);
	// Straight above the ship, below the line where enemies enter: what firing shows that the same second without
	// firing does not.
	const int32 ShipX = (int32)std::lround(Ship.Centre.X);
	const int32 ShipY = (int32)std::lround(Ship.Centre.Y);
	int32 BulletPixels = 0;
	int32 IdlePixels = 0;
	for (int32 Y = ShotSize / 8; Y < ShipY - 10; ++Y)
	{
		for (int32 X = ShipX - 12; X <= ShipX + 12; ++X)
		{
			BulletPixels += !IsBackground(Firing.At(X, Y)) && IsBackground(Idle.At(X, Y)) ? 1 : 0;
			IdlePixels += !IsBackground(Idle.At(X, Y)) ? 1 : 0;
		}
	}
	EXPECT_GE(BulletPixels, 2) << "no bullets above the ship";
	EXPECT_EQ(IdlePixels, 0) << "something above the ship without firing";
}

namespace
{
// Where the player's start places the ship in the Arena, along world X (up the screen).
constexpr double ArenaPlayerStartX = -600.0;

// The world X of the ship in a launcher's dump.
bool FindShipX(const std::string& Dump, double& OutX)
{
	TSharedPtr<FJsonValue> Root;
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString(UTF8_TO_TCHAR(Dump.c_str()))), Root) ||
		!Root.IsValid())
	{
		return false;
	}
	const TSharedPtr<FJsonObject>* Object = nullptr;
	const TArray<TSharedPtr<FJsonValue>>* Actors = nullptr;
	if (!Root->TryGetObject(Object) || !(*Object)->TryGetArrayField(TEXT("Actors"), Actors))
	{
		return false;
	}
	for (const TSharedPtr<FJsonValue>& Actor : *Actors)
	{
		const TSharedPtr<FJsonObject>& Entry = Actor->AsObject();
		const TArray<TSharedPtr<FJsonValue>>* Location = nullptr;
		if (Entry->GetStringField(TEXT("Class")) == TEXT("/Game/Blueprints/BP_Ship.BP_Ship_C") &&
			Entry->TryGetArrayField(TEXT("Location"), Location) && Location->Num() == 3)
		{
			OutX = (*Location)[0]->AsNumber();
			return true;
		}
	}
	return false;
}
} // namespace

// A player at the keyboard: real key presses reach the window through the X server (xdotool), not a script.
TEST(WindowArena, RealKeysMoveTheShipFireTurnTheCheatOnAndEscapeQuits)
{
	if (!IsVirtualDisplayAvailable() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
	{
		GTEST_SKIP() << "xvfb-run or xdotool is not installed (make deps installs them)";
	}
	const std::string Shot = MakeTemporaryPath("Keys.png");
	const std::string Dump = (std::filesystem::path(Shot).parent_path() / "Keys.json").string();
	const FLauncherRun Run = RunWithDisplay(
		"/bin/sh", {KORVANE_REPOSITORY "/Tests/EndToEnd/Window/PlayArenaWithKeys.sh", KORVANE_LAUNCHER, Shot, Dump},
		EDisplay::Virtual);

	EXPECT_EQ(Run.ExitStatus, 5) << Run.Out << Run.Err;
	EXPECT_NE(Run.Out.find("] Screen: [CHEAT] INVINCIBILITY ON\n"), std::string::npos) << Run.Out;
	EXPECT_NE(Run.Out.find("Outcome: Quit after"), std::string::npos) << Run.Out;

	double ShipWorldX = ArenaPlayerStartX;
	ASSERT_TRUE(FindShipX(ReadWholeFile(Dump), ShipWorldX)) << ReadWholeFile(Dump);
	EXPECT_GT(ShipWorldX, ArenaPlayerStartX + 1.0) << "the ship did not move up from its start";

	FScreenshotImage Image;
	std::string Error;
	ASSERT_TRUE(Image.Load(Shot, Error)) << Error;
	std::filesystem::remove_all(std::filesystem::path(Shot).parent_path());
	int32 Left = 0;
	int32 Right = 0;
	ASSERT_TRUE(FindBoundsSides(Image, Left, Right));
	// Inside the play area, below the HUD and the message column.
	const FPixelRect PlayArea{Left + 4, Image.Height / 6, Right - 3, Image.Height};
	const FPixelCount Ship = CountPixels(Image, PlayArea, IsWhite);
	ASSERT_GT(Ship.Count, 0) << "no ship in the play area";
	// Straight above the ship, up to the top of the play area: the ship always has a bullet in flight there.
	const int32 ShipColumn = (int32)std::lround(Ship.Centre.X);
	const FPixelCount Bullets = CountPixels(
		Image, FPixelRect{ShipColumn - 12, PlayArea.Top, ShipColumn + 13, (int32)Ship.Centre.Y}, IsPlayerBulletGreen);
	EXPECT_GE(Bullets.Count, 4) << "no player bullets above the ship";
}

TEST(WindowGlow, ThePlayersBulletsGlowGreenAboveTheShip)
{
	// The Arena without its enemies: nothing but the ship's shots above it.
	const std::string Project = MakeProjectWithLevel("ShipOnly", R"({ "Kind": "Level",
		"GameMode": "/Game/Blueprints/BP_GameMode", "Actors": [
		{ "Class": "/Script/Korvane.STGGameDirector", "Name": "GameDirector" },
		{ "Class": "/Script/Korvane.STGFixedCamera", "Name": "FixedCamera", "Location": [0, 0, 1500] },
		{ "Class": "/Script/Engine.PlayerStart", "Name": "PlayerStart", "Location": [-600, 0, 0] } ] })");
	const std::string Script = Project + "/Fire.txt";
	std::ofstream(Script) << "0 press SpaceBar\n";
	constexpr int32 Size = 960;
	const auto TakeShot = [&](const EDisplay Display, const std::vector<std::string>& ExtraArguments)
	{
		const std::string Shot = Project + "/Glow.png";
		std::vector<std::string> Arguments = {"/Game/Maps/ShipOnly",
											  Display == EDisplay::None ? "--headless" : "--window",
											  "--fps",
											  "60",
											  "--seconds",
											  "1.7",
											  "--size",
											  "960x960",
											  "--screenshot",
											  Shot};
		Arguments.insert(Arguments.end(), ExtraArguments.begin(), ExtraArguments.end());
		const FLauncherRun Run = RunKorvane(Arguments, Display, Project);
		EXPECT_EQ(Run.ExitStatus, 4) << Run.Err;
		FScreenshotImage Image;
		std::string Error;
		EXPECT_TRUE(Image.Load(Shot, Error)) << Error << "\n" << Run.Err;
		return Image;
	};

	// The ship stands still: where it is without firing, it is while firing.
	const FScreenshotImage Idle = TakeShot(EDisplay::None, {});
	ASSERT_EQ(Idle.Width, Size);
	int32 Left = 0;
	int32 Right = 0;
	ASSERT_TRUE(FindBoundsSides(Idle, Left, Right));
	const FPixelCount Ship = CountPixels(Idle, FPixelRect{Left + 4, Size / 2, Right - 3, Size}, IsWhite);
	ASSERT_GT(Ship.Count, 0) << "no ship";
	// The play area above the ship, below the column of on-screen messages.
	const FPixelRect AboveShip{Left + 4, Size / 8, Right - 3, (int32)Ship.Centre.Y - 10};
	EXPECT_EQ(CountPixels(Idle, AboveShip, IsPlayerBulletGreen).Count, 0);

	for (const EDisplay Display : {EDisplay::None, EDisplay::Virtual})
	{
		SCOPED_TRACE(Display == EDisplay::None ? "headless" : "in a window");
		if (Display == EDisplay::Virtual && !IsVirtualDisplayAvailable())
		{
			continue;
		}
		const FScreenshotImage Firing = TakeShot(Display, {"--input", Script});
		ASSERT_EQ(Firing.Width, Size);
		EXPECT_GE(CountPixels(Firing, AboveShip, IsPlayerBulletGreen).Count, 80);
	}
	std::filesystem::remove_all(std::filesystem::path(Project).parent_path());
}

TEST(WindowDrawing, ShapesAtNoPlaceThePictureCanHoldAreLeftOutAndTheRestIsDrawn)
{
	const struct
	{
		const char* Name;
		std::string Level;
	} Cases[] = {
		{"a camera without a field of view", MakeArenaLevel("", "", R"("FieldOfView": 0)")},
		{"a huge play area", MakeArenaLevel(R"("PlayAreaMin": [-1e30, -1e30], "PlayAreaMax": [1e30, 1e30])", "", "")},
		{"a huge play area the camera does not fit",
		 MakeArenaLevel(R"("PlayAreaMin": [-1e12, -1e12], "PlayAreaMax": [1e12, 1e12])", "",
						R"("bAutoFitPlayArea": false)")},
		{"a huge spawn width", MakeArenaLevel("", R"("SpawnAreaHalfWidth": 1e30)", "")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const std::string Project = MakeProjectWithLevel("Odd", Case.Level);
		const std::string Shot = Project + "/Odd.png";
		const FLauncherRun Run =
			RunKorvane({"/Game/Maps/Odd", "--headless", "--fps", "60", "--seconds", "3", "--size",
						std::to_string(ShotSize) + "x" + std::to_string(ShotSize), "--screenshot", Shot},
					   EDisplay::None, Project);
		EXPECT_EQ(Run.ExitStatus, 4) << Run.Err;
		FScreenshotImage Image;
		std::string Error;
		ASSERT_TRUE(Image.Load(Shot, Error)) << Error << "\n" << Run.Err;
		EXPECT_GT(MatchText(Image, "Score: 0", FVector2D(40, 24), 36), 0.95);
		std::filesystem::remove_all(std::filesystem::path(Project).parent_path());
	}
}

TEST(WindowGameEnd, AScreenshotWithoutALimitIsTakenAtTheGamesEnd)
{
	if (!IsVirtualDisplayAvailable())
	{
		GTEST_SKIP() << "xvfb-run is not installed (make deps installs it)";
	}
	const std::string Shot = MakeTemporaryPath("End.png");
	const FLauncherRun Run = RunKorvane(
		{"Content/Maps/DirectorOnly.json", "--window", "--fps", "10", "--size", "640x360", "--screenshot", Shot},
		EDisplay::Virtual, KORVANE_TEST_PROJECT);
	EXPECT_EQ(Run.ExitStatus, 0) << Run.Err;
	EXPECT_NE(Run.Out.find("Outcome: Victory"), std::string::npos) << Run.Out;
	FScreenshotImage Image;
	std::string Error;
	ASSERT_TRUE(Image.Load(Shot, Error)) << Error;
	std::filesystem::remove_all(std::filesystem::path(Shot).parent_path());
	// The victory message in green in the message column, and the pause's hint at the bottom.
	EXPECT_GT(CountPixels(Image, FPixelRect{0, 0, 640, 180}, IsBoundsGreen).Count, 20);
	EXPECT_GT(CountPixels(Image, FPixelRect{0, 300, 640, 360}, [](FColor C) { return !IsBackground(C); }).Count, 20);
}

TEST(WindowErrors, EachFailureIsOneClearMessageAndExitStatusTwo)
{
	const std::string Shot = MakeTemporaryPath("Shot.png");
	const struct
	{
		const char* Name;
		std::vector<std::string> Arguments;
		EDisplay Display;
		const char* ProjectDir;
		std::string Message;
	} Cases[] = {
		{"no display", {"--window"}, EDisplay::None, KORVANE_REPOSITORY, "cannot open a window: no display"},
		{"a missing font, headless",
		 {"--headless", "--frames", "1", "--screenshot", Shot, "--font", "/nonexistent/Font.ttf"},
		 EDisplay::None,
		 KORVANE_REPOSITORY,
		 "cannot open the font '/nonexistent/Font.ttf'"},
		{"a missing font in a window",
		 {"--window", "--frames", "1", "--font", "/nonexistent/Font.ttf"},
		 EDisplay::Virtual,
		 KORVANE_REPOSITORY,
		 "cannot open the font '/nonexistent/Font.ttf'"},
		{"a level that fails to load",
		 {"/Game/Maps/Broken", "--window"},
		 EDisplay::Virtual,
		 KORVANE_TEST_PROJECT,
		 "Content/Maps/Broken.json:5:37: actor 'Director' (#0), property 'GameDuration'"},
		{"a screenshot that cannot be written",
		 {"--headless", "--frames", "1", "--screenshot", "/nonexistent/folder/shot.png"},
		 EDisplay::None,
		 KORVANE_REPOSITORY,
		 "/nonexistent/folder/shot.png: cannot be written"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		if (Case.Display == EDisplay::Virtual && !IsVirtualDisplayAvailable())
		{
			continue;
		}
		const FLauncherRun Run = RunKorvane(Case.Arguments, Case.Display, Case.ProjectDir);
		EXPECT_EQ(Run.ExitStatus, 2) << Run.Out;
		EXPECT_EQ(Run.Err.find("korvane: error: "), 0u) << Run.Err;
		EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
		EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << "one message: " << Run.Err;
	}
	std::filesystem::remove_all(std::filesystem::path(Shot).parent_path());
}
