// What player 0 sees: the view target, its camera, and switching to another at once or over a blend.

#include "EngineTestFixture.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Support/TestPlayer.h"
#include "TestCameraActor.h"
#include "TestGameMode.h"

namespace
{
// Each test starts in play with the test game mode and a camera actor named FixedCamera at (10,
// 20, 1500). Controller is read only after BeginPlay, because that is when the player joins.
class FViewTarget : public FEngineTest
{
protected:
	FViewTarget()
	{
		Test.GetWorld()->SetDefaultGameMode(ATestGameMode::StaticClass());
		Camera = Test.Spawn<ATestCameraActor>(FVector(10.0, 20.0, 1500.0), FRotator::ZeroRotator, FString(),
											  TEXT("FixedCamera"));
		Test.BeginPlay();
		Controller = Player.GetController();
	}

	FTestPlayer Player{Test.GetWorld()};
	ATestCameraActor* Camera = nullptr;
	APlayerController* Controller = nullptr;
};
} // namespace

TEST_F(FViewTarget, ABlendTimeOfZeroSwitchesAtOnceAndTheViewIsTheTargetsCamera)
{
	ASSERT_NE(Controller, nullptr);
	ASSERT_EQ(Player.GetViewTarget(), Player.GetPawn());

	// With no blend time given, the switch happens at once and no blend is left running.
	Controller->SetViewTargetWithBlend(Camera);
	EXPECT_EQ(Player.GetViewTarget(), Camera);
	EXPECT_FALSE(Controller->IsBlendingViewTarget());

	FMinimalViewInfo View;
	Controller->GetPlayerViewInfo(View);
	EXPECT_TRUE(View.Location.Equals(FVector(10.0, 20.0, 1500.0), 1e-9));
	EXPECT_TRUE(View.Rotation.Equals(FRotator(-90.0, 0.0, 0.0), 1e-6)) << "the camera looks straight down";
	EXPECT_EQ(View.FOV, 60.0f);
	EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Perspective);

	// The view is read from the camera each time, so a change to its projection shows in the next
	// GetPlayerViewInfo.
	Camera->Camera->SetProjectionMode(ECameraProjectionMode::Orthographic);
	Camera->Camera->SetOrthoWidth(2000.0f);
	Controller->GetPlayerViewInfo(View);
	EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Orthographic);
	EXPECT_EQ(View.OrthoWidth, 2000.0f);

	// A target without a camera is seen from its own place; no target at all means the controller.
	Controller->SetViewTarget(Player.GetPawn());
	EXPECT_EQ(Player.GetViewTarget(), Player.GetPawn());
	Controller->SetViewTarget(nullptr);
	EXPECT_EQ(Player.GetViewTarget(), Controller);
}

TEST_F(FViewTarget, ABlendMovesTheViewOverItsTimeAndSwitchesTheTargetWhenItEnds)
{
	ASSERT_NE(Controller, nullptr);
	// This is a linear blend of 0.5 s. Three frames of 0.125 s reach 0.375 s, an alpha of 0.75, so
	// Z is 1500 × 0.75 = 1125 and the FOV is 90 + (60 − 90) × 0.75 = 67.5. The fourth frame
	// reaches 0.5 s and completes the switch.
	Controller->SetViewTargetWithBlend(Camera, 0.5f, VTBlend_Linear);
	EXPECT_TRUE(Controller->IsBlendingViewTarget());
	EXPECT_EQ(Player.GetViewTarget(), Player.GetPawn()) << "the old target until the blend ends";

	Test.Step(3, 0.125f);
	FMinimalViewInfo View;
	Controller->GetPlayerViewInfo(View);
	EXPECT_NEAR(View.Location.Z, 1500.0 * 0.75, 1e-3) << "three quarters of the way from the pawn at the origin";
	EXPECT_NEAR(View.FOV, 90.0f + (60.0f - 90.0f) * 0.75f, 1e-3f);
	EXPECT_EQ(Player.GetViewTarget(), Player.GetPawn());

	Test.Step(1, 0.125f);
	EXPECT_EQ(Player.GetViewTarget(), Camera);
	EXPECT_FALSE(Controller->IsBlendingViewTarget());
	Controller->GetPlayerViewInfo(View);
	EXPECT_TRUE(View.Location.Equals(FVector(10.0, 20.0, 1500.0), 1e-9));
}

TEST_F(FViewTarget, ADestroyedViewTargetLeavesTheControllerAsTheView)
{
	ASSERT_NE(Controller, nullptr);
	Controller->SetViewTargetWithBlend(Camera);
	// Destroying the target camera hands the view back to the controller at once, and the view
	// stays there over the next frames.
	Camera->Destroy();
	EXPECT_EQ(Player.GetViewTarget(), Controller);
	Test.Step(2);
	EXPECT_EQ(Player.GetViewTarget(), Controller);
}
