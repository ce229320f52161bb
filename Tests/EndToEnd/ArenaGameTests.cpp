// Games on the Arena level, the game's own content, played headless through the launcher with scripted input.

#include <gtest/gtest.h>

#include "LauncherRun.h"

#include <string>

namespace
{
std::string InputScript(const char* const Name)
{
	return std::string(KORVANE_TEST_PROJECT) + "/Input/" + Name;
}

bool Contains(const std::string& Text, const std::string& Fragment)
{
	return Text.find(Fragment) != std::string::npos;
}
} // namespace

TEST(ArenaGame, TheShipMovesFiresAndUsesItsCheatAndSpecialAttack)
{
	const std::string DumpPath = MakeTemporaryPath("dump.json");
	const FLauncherRun Run = RunLauncherInRepository(
		{"--headless", "--seconds", "3", "--input", InputScript("ArenaControls.txt"), "--dump", DumpPath});
	const std::string Dump = ReadWholeFile(DumpPath);

	// The time ran out: the game was still on after three seconds.
	EXPECT_EQ(Run.ExitStatus, 4) << Run.Out << Run.Err;
	// The ship fills the HUD's score and lives a tenth of a second into play (its timer, armed before the first
	// frame, starts counting at the end of that frame).
	EXPECT_TRUE(Contains(Run.Out, "[  0.133] HUD: txt_Score: Score: 0\n[  0.133] HUD: txt_Lives: Lives: 3\n"))
		<< Run.Out;
	EXPECT_TRUE(Contains(Run.Out, "HUD: txt_Timer: Time: 60s")) << Run.Out;

	// The cheat on and off; the special attack once, however often it is pressed.
	const size_t On = Run.Out.find("] Screen: [CHEAT] INVINCIBILITY ON");
	const size_t Special = Run.Out.find("] LogTemp: Warning: SPECIAL ABILITY - Screen Cleared!");
	const size_t Off = Run.Out.find("] Screen: [CHEAT] INVINCIBILITY OFF");
	ASSERT_NE(On, std::string::npos) << Run.Out;
	ASSERT_NE(Special, std::string::npos) << Run.Out;
	ASSERT_NE(Off, std::string::npos) << Run.Out;
	EXPECT_LT(On, Special);
	EXPECT_LT(Special, Off);
	EXPECT_EQ(Run.Out.find("SPECIAL ABILITY", Run.Out.find('\n', Special)), std::string::npos) << Run.Out;

	// The snapshot holds the ship the game mode spawned, moved up from its start and having fired.
	EXPECT_TRUE(Contains(Dump, "\"Class\": \"/Game/Blueprints/BP_Ship.BP_Ship_C\"")) << Dump;
	EXPECT_TRUE(Contains(Dump, "\"bSpecialUsed\": true")) << Dump;
	EXPECT_TRUE(Contains(Dump, "\"bDebugInvincible\": false")) << Dump;
}

TEST(ArenaGame, AWholeGameRunsToItsEndTheSameWayTwice)
{
	const std::vector<std::string> Arguments = {"--headless", "--seconds", "200", "--input",
												InputScript("ArenaSweep.txt")};
	const FLauncherRun First = RunLauncherInRepository(Arguments);
	const FLauncherRun Second = RunLauncherInRepository(Arguments);

	// It ends in victory (0) or in game over (3), with the result on screen and in the HUD.
	ASSERT_TRUE(First.ExitStatus == 0 || First.ExitStatus == 3) << First.ExitStatus << "\n" << First.Out << First.Err;
	if (First.ExitStatus == 0)
	{
		EXPECT_TRUE(Contains(First.Out, "] Screen: VICTORY! You survived ")) << First.Out;
		EXPECT_TRUE(Contains(First.Out, "] HUD: txt_Result: VICTORY!")) << First.Out;
		EXPECT_TRUE(Contains(First.Out, "] Outcome: Victory after ")) << First.Out;
	}
	else
	{
		EXPECT_TRUE(Contains(First.Out, "] Screen: GAME OVER! Survived ")) << First.Out;
		EXPECT_TRUE(Contains(First.Out, "] HUD: txt_Result: GAME OVER")) << First.Out;
		EXPECT_TRUE(Contains(First.Out, "] Outcome: Game over after ")) << First.Out;
	}
	// The ship shot enemies down: its score rose and its weapon was upgraded.
	EXPECT_TRUE(Contains(First.Out, "HUD: txt_Score: Score: 10")) << First.Out;
	EXPECT_TRUE(Contains(First.Out, "] Screen: POWER UP! Level 1 - 2 bullets, 0.35s fire rate")) << First.Out;

	EXPECT_EQ(Second.ExitStatus, First.ExitStatus);
	EXPECT_EQ(Second.Out, First.Out) << "the same level and input give the same game";
}

TEST(ArenaGame, AnInvincibleShipPlaysThroughTheCleanupPhaseToVictory)
{
	const FLauncherRun Run =
		RunLauncherInRepository({"--headless", "--seconds", "200", "--input", InputScript("ArenaVictory.txt")});

	ASSERT_EQ(Run.ExitStatus, 0) << Run.Out << Run.Err;
	const size_t CheatOn = Run.Out.find("] Screen: [CHEAT] INVINCIBILITY ON");
	const size_t Cleanup = Run.Out.find("] Screen: CLEANUP PHASE - Destroy all remaining enemies!");
	const size_t LastCount = Run.Out.rfind("] Screen: Enemies remaining: ");
	const size_t Victory = Run.Out.find("] Screen: VICTORY! You survived ");
	const size_t Result = Run.Out.find("] HUD: txt_Result: VICTORY!");
	const size_t Outcome = Run.Out.find("] Outcome: Victory after ");
	for (const size_t Position : {CheatOn, Cleanup, LastCount, Victory, Result, Outcome})
	{
		ASSERT_NE(Position, std::string::npos) << Run.Out;
	}
	EXPECT_LT(CheatOn, Cleanup);
	// The cleanup phase begins when the minute is up, and the game is won once its last enemy is gone.
	EXPECT_EQ(Run.Out.substr(Cleanup - 8, 6), "[ 60.0") << Run.Out.substr(Cleanup - 8, 80);
	EXPECT_LT(Cleanup, LastCount);
	const std::string NoneLeft = "] Screen: Enemies remaining: 0\n";
	EXPECT_EQ(Run.Out.substr(LastCount, NoneLeft.size()), NoneLeft) << Run.Out.substr(LastCount, 80);
	EXPECT_LT(LastCount, Victory);
	EXPECT_LT(Victory, Result);
	EXPECT_LT(Result, Outcome);
	// Hits were taken and ignored; no life was lost.
	EXPECT_TRUE(Contains(Run.Out, "] Screen: [INVINCIBLE] Hit ignored!")) << Run.Out;
	EXPECT_FALSE(Contains(Run.Out, "Player hit!")) << Run.Out;
	EXPECT_FALSE(Contains(Run.Out, "GAME OVER")) << Run.Out;
}

// The demo game (`make play` without a display) printed as it was recorded in Golden/DemoGame.txt: every
// message, HUD text and log line at its game time, byte for byte. A change to the engine that alters what the
// game does, however slightly (an overlap begun a frame later, a draw of the random generator more or less),
// shows here.
TEST(ArenaGame, TheDemoGamePrintsExactlyWhatWasRecorded)
{
	const FLauncherRun Run =
		RunLauncherInRepository({"--headless", "--input", "Engine/Source/Programs/Launcher/DemoInput.txt"});
	const std::string Expected = ReadWholeFile(std::string(KORVANE_REPOSITORY) + "/Tests/EndToEnd/Golden/DemoGame.txt");

	EXPECT_EQ(Run.ExitStatus, 3) << Run.Err;
	ASSERT_FALSE(Expected.empty());
	EXPECT_EQ(Run.Out, Expected);
}
