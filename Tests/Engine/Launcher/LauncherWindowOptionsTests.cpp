// The launcher's options for playing in a window and taking screenshots, and the keys the window passes on.

#include <gtest/gtest.h>

#include "KeyMapping.h"
#include "LauncherOptions.h"

#include <vector>

namespace
{
// Passes the vector as a count and an array, as in the launcher limits tests.
bool Parse(const std::vector<const char*>& Arguments, FLauncherOptions& OutOptions, FString& OutError)
{
	return OutOptions.Parse((int32)Arguments.size(), Arguments.data(), OutError);
}
} // namespace

TEST(LauncherWindowOptions, ChooseTheWindowByTheDisplayUnlessTold)
{
	// bDisplay says whether a display is available. With no flag the window follows it, --window
	// asks for one even without a display, and --headless given after --window turns the window
	// off.
	const struct
	{
		std::vector<const char*> Arguments;
		bool bDisplay;
		bool bWindow;
	} Cases[] = {
		{{}, true, true},
		{{}, false, false},
		{{"--headless"}, true, false},
		{{"--window"}, false, true},
		{{"--window", "--headless"}, true, false},
	};
	for (const auto& Case : Cases)
	{
		// The argument count and the display flag are enough to tell the five cases apart in a
		// failure.
		SCOPED_TRACE(testing::Message() << Case.Arguments.size() << " arguments, display " << Case.bDisplay);
		FLauncherOptions Options;
		FString Error;
		ASSERT_TRUE(Parse(Case.Arguments, Options, Error)) << *Error;
		EXPECT_EQ(Options.ShouldUseWindow(Case.bDisplay), Case.bWindow);
	}
}

TEST(LauncherWindowOptions, ReadScreenshotSizeFontAndAFixedFrameTime)
{
	FLauncherOptions Options;
	FString Error;
	// The defaults before any parse are a 960x960 window, no fps given and no run limit.
	EXPECT_EQ(Options.WindowSize, FIntPoint(960, 960));
	EXPECT_FALSE(Options.bFramesPerSecondGiven);
	EXPECT_FALSE(Options.HasRunLimit());
	ASSERT_TRUE(Parse({"--screenshot", "out/shot.png", "--size", "1080x1080", "--font", "/fonts/My.ttf", "--fps", "30",
					   "--frames", "60"},
					  Options, Error))
		<< *Error;
	EXPECT_EQ(Options.ScreenshotFile, TEXT("out/shot.png"));
	EXPECT_EQ(Options.WindowSize, FIntPoint(1080, 1080));
	EXPECT_EQ(Options.FontFile, TEXT("/fonts/My.ttf"));
	EXPECT_TRUE(Options.bFramesPerSecondGiven);
	// With --frames given, HasRunLimit turns true.
	EXPECT_TRUE(Options.HasRunLimit());
}

TEST(LauncherWindowOptions, RefuseBadValuesSayingWhatIsWrong)
{
	// Messages are compared whole. A missing value reads "option X needs a value", while a bad
	// value names the option, the accepted form and the value received. 10x10 and 99999x600 are
	// well formed but out of range.
	const struct
	{
		std::vector<const char*> Arguments;
		const TCHAR* Message;
	} Cases[] = {
		{{"--screenshot", "shot.jpg"}, TEXT("--screenshot needs a file name ending in .png, got 'shot.jpg'")},
		{{"--screenshot"}, TEXT("option --screenshot needs a value")},
		{{"--size", "1280"}, TEXT("--size needs WIDTHxHEIGHT in pixels, from 64x64 to 7680x4320, got '1280'")},
		{{"--size", "10x10"}, TEXT("--size needs WIDTHxHEIGHT in pixels, from 64x64 to 7680x4320, got '10x10'")},
		{{"--size", "800x-600"}, TEXT("--size needs WIDTHxHEIGHT in pixels, from 64x64 to 7680x4320, got '800x-600'")},
		{{"--size", "99999x600"},
		 TEXT("--size needs WIDTHxHEIGHT in pixels, from 64x64 to 7680x4320, got '99999x600'")},
		{{"--font"}, TEXT("option --font needs a value")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Message);
		FLauncherOptions Options;
		FString Error;
		EXPECT_FALSE(Parse(Case.Arguments, Options, Error));
		EXPECT_EQ(Error, Case.Message);
	}
}

TEST(LauncherWindowOptions, HelpListsTheWindowOptions)
{
	const FString Help = FLauncherOptions::GetHelpText();
	// Beyond the option names, the help must mention the Escape key and an entry for the player
	// quitting.
	for (const TCHAR* const Option : {TEXT("--window"), TEXT("--headless"), TEXT("--screenshot"), TEXT("--size"),
									  TEXT("--font"), TEXT("Escape"), TEXT("5 the player quit")})
	{
		EXPECT_TRUE(Help.Contains(Option)) << Option;
	}
}

TEST(LauncherKeyMapping, KeysOfTheGamesMappingReachTheEngineByName)
{
	const struct
	{
		SDL_Keycode KeyCode;
		// Each entry binds to an EKeys member by reference, so the table copies no FKey.
		const FKey& Key;
	} Cases[] = {
		{SDLK_w, EKeys::W},			 {SDLK_a, EKeys::A},
		{SDLK_s, EKeys::S},			 {SDLK_d, EKeys::D},
		{SDLK_e, EKeys::E},			 {SDLK_i, EKeys::I},
		{SDLK_z, EKeys::Z},			 {SDLK_0, EKeys::Zero},
		{SDLK_9, EKeys::Nine},		 {SDLK_UP, EKeys::Up},
		{SDLK_DOWN, EKeys::Down},	 {SDLK_LEFT, EKeys::Left},
		{SDLK_RIGHT, EKeys::Right},	 {SDLK_SPACE, EKeys::SpaceBar},
		{SDLK_RETURN, EKeys::Enter}, {SDLK_LSHIFT, EKeys::LeftShift},
		{SDLK_F12, EKeys::F12},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(GetKeyFromKeyCode(Case.KeyCode), Case.Key) << "key code " << Case.KeyCode;
	}
	// A key code outside the mapping, such as keypad plus, yields an invalid FKey.
	EXPECT_FALSE(GetKeyFromKeyCode(SDLK_KP_PLUS).IsValid());
}
