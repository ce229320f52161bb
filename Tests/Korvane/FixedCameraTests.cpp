// The fixed camera at play: where it places itself, how it projects, what it reports, and whose view it becomes.

#include <gtest/gtest.h>

#include <cmath>

#include "Camera/CameraComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "STGFixedCamera.h"
#include "STGGameDirector.h"
#include "Support/TestPlayer.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

namespace
{
// CameraMessages keeps only on-screen messages that start with this prefix, so messages from other
// actors never count toward the "exactly one" checks.
const TCHAR* const AutoFitPrefix = TEXT("Camera auto-fit:");
// The whole warning line, exactly as the event log prints it. The no-director test expects it to
// be the only warning line, even after several frames.
const TCHAR* const NoDirectorWarning =
	TEXT("LogTemp: Warning: STGFixedCamera: No STGGameDirector found, using manual CameraHeight");

// A world whose play start logs player 0 in (so there is a player controller 0 to take the view), with the
// camera's on-screen messages and warnings at hand.
class FCameraScene
{
public:
	// With bWithPlayer false the default game mode is left unset, so nothing logs player 0 in. The
	// no-player case relies on this, and so does the Arena test, where the opened level decides
	// play start instead.
	explicit FCameraScene(const FTestWorldOptions& Options = FTestWorldOptions(), const bool bWithPlayer = true)
		: Test(Options)
	{
		if (bWithPlayer)
		{
			// This must happen before Test.BeginPlay. Without it, Player.GetController() stays
			// null and no test can check the view target.
			Test.GetWorld()->SetDefaultGameMode(AGameModeBase::StaticClass());
		}
	}

	// EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros only work in void
	// functions. A failed spawn returns null, and each caller asserts on that.
	ASTGGameDirector* SpawnDirector(const FString& PropertiesJson = FString())
	{
		ASTGGameDirector* const Director =
			Test.Spawn<ASTGGameDirector>(FVector::ZeroVector, FRotator::ZeroRotator, PropertiesJson);
		EXPECT_NE(Director, nullptr) << *Test.GetLastError();
		return Director;
	}

	// By default the camera sits where the manual fallback height would put it. Tests that must
	// show BeginPlay replacing the location pass a different starting point.
	ASTGFixedCamera* SpawnCamera(const FString& PropertiesJson = FString(),
								 const FVector& Location = FVector(0.0, 0.0, 1500.0),
								 const FRotator& Rotation = FRotator::ZeroRotator)
	{
		ASTGFixedCamera* const Camera = Test.Spawn<ASTGFixedCamera>(Location, Rotation, PropertiesJson);
		EXPECT_NE(Camera, nullptr) << *Test.GetLastError();
		return Camera;
	}

	// The camera's on-screen messages, in order.
	TArray<FOnScreenDebugMessageCall> CameraMessages() const
	{
		TArray<FOnScreenDebugMessageCall> Messages;
		// Only Message events are scanned; warnings and errors are read through GetWarningLines
		// instead.
		for (const FTestEvent& Event : Test.GetEvents().GetEvents(FTestEvent::EKind::Message))
		{
			if (Event.Message.DebugMessage.StartsWith(AutoFitPrefix))
			{
				Messages.Add(Event.Message);
			}
		}
		return Messages;
	}

	// Every warning or error logged, as devices print it.
	FTestWorld Test;
	// Test is declared before Player, so the world exists when Player is built from it.
	FTestPlayer Player{Test.GetWorld()};
};

// The height at which a 16:9 view of horizontal field of view Fov covers the play area, worked out step by step in
// single precision: the camera's result must match it to the last bit.
float SinglePrecisionFitHeight(const FVector2D& Size, const float Fov)
{
	// Read at run time, so that the tangents come from the C library as the camera's do, not from the compiler
	// folding constants with another rounding.
	const volatile float RuntimeFov = Fov;
	// 0.017453292f is pi/180, which turns degrees into radians. Only half the angle is used,
	// because the height covers half the area on each side of the centre. For 60 degrees this
	// gives tan(30°) ≈ 0.57735.
	const float HorizontalTangent = tanf(RuntimeFov * 0.5f * 0.017453292f);
	// The vertical tangent goes through its angle with tanf(atanf(...)), not as the plain
	// quotient, because the two can round apart. The 1000x1000 / 54° case depends on this. For
	// 60°: 0.57735 / 1.7777778 ≈ 0.32476.
	const float VerticalTangent = tanf(atanf(HorizontalTangent / 1.7777778f));
	// Each term is half the extent divided by the tangent on its axis. For 1700x900 at 60°, XTerm
	// = 850 / 0.57735 ≈ 1472.24.
	const float XTerm = (float)(Size.X * 0.5) / HorizontalTangent;
	// For 1700x900 at 60°, YTerm = 450 / 0.32476 ≈ 1385.6.
	const float YTerm = (float)(Size.Y * 0.5) / VerticalTangent;
	// The larger height wins, so both extents fit. In the 1700x900 example X decides (1472.24).
	// For a 1000x1000 area, Y decides: 1539.60 against 866.03.
	return XTerm > YTerm ? XTerm : YTerm;
}

// A Tolerance of 0.0 makes each axis an exact comparison. The manual-height tests use that.
void ExpectLocation(const FVector& Actual, const FVector& Expected, const double Tolerance = 0.01)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
} // namespace

TEST(FixedCameraPlay, AutoFitPlacesItAboveThePlayAreaCentreAtTheFittedHeightAndReportsIt)
{
	// Size and EffectiveFov default to the 1700x900 area at 60°, so cases that change neither can
	// leave them out.
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* DirectorJson;
		const TCHAR* CameraJson;
		FVector Location;
		const TCHAR* Message;
		// The play area's size and the field of view narrowed by the margin, for the exact height.
		FVector2D Size = FVector2D(1700.0, 900.0);
		float EffectiveFov = 60.0f;
	};
	// Effective FOV is (1 - margin) × FOV: 0.1 gives 54, 0.5 gives 30, 0.8 gives 12. The message
	// shows the height rounded, so 1539.60 shows as 1540 and 1472.24 as 1472.
	const FCase Cases[] = {
		{TEXT("defaults"), TEXT(""), TEXT(""), FVector(0.0, 0.0, 1472.24),
		 TEXT("Camera auto-fit: Height=1472, FOV=60 (effective=60) for area 1700x900")},
		{TEXT("margin 0.1"), TEXT(""), TEXT(R"({ "PlayAreaMargin": 0.1 })"), FVector(0.0, 0.0, 1668.22),
		 TEXT("Camera auto-fit: Height=1668, FOV=60 (effective=54) for area 1700x900"), FVector2D(1700.0, 900.0),
		 (1.0f - 0.1f) * 60.0f},
		{TEXT("margin 0.5"), TEXT(""), TEXT(R"({ "PlayAreaMargin": 0.5 })"), FVector(0.0, 0.0, 3172.24),
		 TEXT("Camera auto-fit: Height=3172, FOV=60 (effective=30) for area 1700x900"), FVector2D(1700.0, 900.0),
		 (1.0f - 0.5f) * 60.0f},
		// The editor's clamp does not hold back a value set from outside it.
		{TEXT("margin 0.8"), TEXT(""), TEXT(R"({ "PlayAreaMargin": 0.8 })"), FVector(0.0, 0.0, 8087.21),
		 TEXT("Camera auto-fit: Height=8087, FOV=60 (effective=12) for area 1700x900"), FVector2D(1700.0, 900.0),
		 (1.0f - 0.8f) * 60.0f},
		// Wide area: the X extent decides (866.03 over 769.80).
		{TEXT("off-centre wide area"), TEXT(R"({ "PlayAreaMin": [0, 0], "PlayAreaMax": [1000, 500] })"), TEXT(""),
		 FVector(500.0, 250.0, 866.03), TEXT("Camera auto-fit: Height=866, FOV=60 (effective=60) for area 1000x500"),
		 FVector2D(1000.0, 500.0)},
		// Square area: the Y extent decides against the 16:9 view.
		{TEXT("square area"), TEXT(R"({ "PlayAreaMin": [-500, -500], "PlayAreaMax": [500, 500] })"), TEXT(""),
		 FVector(0.0, 0.0, 1539.60), TEXT("Camera auto-fit: Height=1540, FOV=60 (effective=60) for area 1000x1000"),
		 FVector2D(1000.0, 1000.0)},
		{TEXT("field of view 90"), TEXT(""), TEXT(R"({ "FieldOfView": 90 })"), FVector(0.0, 0.0, 850.00),
		 TEXT("Camera auto-fit: Height=850, FOV=90 (effective=90) for area 1700x900"), FVector2D(1700.0, 900.0), 90.0f},
	};
	// Each case builds its own scene, so no director, camera or message from an earlier case can
	// leak in.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCameraScene Scene;
		ASSERT_NE(Scene.SpawnDirector(Case.DirectorJson), nullptr);
		// The camera starts far from where it should end up, so a passing location proves
		// BeginPlay replaced all three coordinates.
		ASTGFixedCamera* const Camera = Scene.SpawnCamera(Case.CameraJson, FVector(-300.0, 700.0, 20.0));
		ASSERT_NE(Camera, nullptr);
		// The property is read before play, so the lens can be compared with it afterwards. The
		// margin must change the height, never the lens angle.
		const float FieldOfView = Camera->FieldOfView;

		Scene.Test.BeginPlay();

		ExpectLocation(Camera->GetActorLocation(), Case.Location);
		// Exact equality. The Z must be the single-precision result widened to double, which the
		// rounded Case.Location cannot show.
		EXPECT_EQ(Camera->GetActorLocation().Z, (double)SinglePrecisionFitHeight(Case.Size, Case.EffectiveFov));
		EXPECT_EQ(Camera->Camera->ProjectionMode, ECameraProjectionMode::Perspective);
		EXPECT_EQ(Camera->Camera->FieldOfView, FieldOfView) << "the margin widens the fit, not the lens";
		EXPECT_EQ(Scene.Player.GetViewTarget(), Camera);
		// A director is present, so auto-fit must not warn.
		EXPECT_TRUE(Scene.Test.GetEvents().GetWarningLines().IsEmpty()) << Scene.Test.GetEvents().GetWarningLines();

		const TArray<FOnScreenDebugMessageCall> Messages = Scene.CameraMessages();
		// One message per BeginPlay. Anything more means the fit ran or reported twice.
		ASSERT_EQ(Messages.Num(), 1);
		EXPECT_EQ(Messages[0].DebugMessage, Case.Message);
		// A key of -1 makes the engine add a new on-screen line rather than replace an earlier one
		// with the same key.
		EXPECT_EQ(Messages[0].Key, (uint64)-1);
		EXPECT_EQ(Messages[0].TimeToDisplay, 5.0f);
		EXPECT_EQ(Messages[0].DisplayColor, FColor::Cyan);
		EXPECT_TRUE(Messages[0].bNewerOnTop);
		EXPECT_EQ(Messages[0].TextScale, FVector2D::UnitVector);
	}
}

// The camera carries odd FieldOfView, PlayAreaMargin and CameraHeight values. If the formula read
// any member instead of its arguments, the results would change.
TEST(FixedCameraPlay, FitFormulaUsesOnlyItsArguments)
{
	struct FCase
	{
		FVector2D Size;
		float FOV;
		float Height;
	};
	const FCase Cases[] = {
		{FVector2D(1700.0, 900.0), 60.0f, 1472.24f},
		{FVector2D(1700.0, 900.0), 54.0f, 1668.22f},
		{FVector2D(1000.0, 500.0), 60.0f, 866.03f},
		{FVector2D(1000.0, 1000.0), 60.0f, 1539.60f},
		{FVector2D(1700.0, 900.0), 90.0f, 850.00f},
		{FVector2D(0.0, 0.0), 60.0f, 0.0f},
		// The vertical tangent taken through its angle rounds differently from the plain quotient here.
		{FVector2D(1000.0, 1000.0), 54.0f, 1744.54f},
	};
	FCameraScene Scene;
	// Members that would change the result if the formula read them.
	ASTGFixedCamera* const Camera =
		Scene.SpawnCamera(TEXT(R"({ "FieldOfView": 10, "PlayAreaMargin": 0.4, "CameraHeight": 99 })"));
	ASSERT_NE(Camera, nullptr);
	for (const FCase& Case : Cases)
	{
		// The FOV alone labels the trace, so failures from cases that share a FOV are told apart
		// by their expected height.
		SCOPED_TRACE(Case.FOV);
		// The method is called directly, without BeginPlay, so it must work on a camera that has
		// not started play.
		const float Height = Camera->CalculateCameraHeightForPlayArea(Case.Size, Case.FOV);
		EXPECT_NEAR(Height, Case.Height, 0.01f);
		EXPECT_EQ(Height, SinglePrecisionFitHeight(Case.Size, Case.FOV));
	}
}

TEST(FixedCameraPlay, WithoutADirectorAutoFitWarnsOnceAndUsesTheManualHeight)
{
	FCameraScene Scene;
	ASTGFixedCamera* const Camera = Scene.SpawnCamera(FString(), FVector(300.0, -200.0, 50.0));
	ASSERT_NE(Camera, nullptr);
	Scene.Test.BeginPlay();
	// The frames show the warning comes once at play start, not once per frame.
	Scene.Test.Step(3);

	// X and Y go to zero, not to the spawn point (300, -200). Z is the default manual height of
	// 1500.
	ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 1500.0), 0.0);
	EXPECT_EQ(Scene.Test.GetEvents().GetWarningLines(), TArray<FString>({NoDirectorWarning}));
	// Without a director no auto-fit message is shown, and no other message either.
	EXPECT_TRUE(Scene.Test.GetEvents().GetMessageTexts().IsEmpty()) << Scene.Test.GetEvents().GetMessageTexts();
	EXPECT_EQ(Scene.Player.GetViewTarget(), Camera);
}

TEST(FixedCameraPlay, ManualModeIgnoresTheDirectorAndTheMargin)
{
	FCameraScene Scene;
	// The director's area would centre the camera at (500, 250). Manual mode must ignore it and
	// the 0.3 margin.
	ASSERT_NE(Scene.SpawnDirector(TEXT(R"({ "PlayAreaMin": [0, 0], "PlayAreaMax": [1000, 500] })")), nullptr);
	ASTGFixedCamera* const Camera =
		Scene.SpawnCamera(TEXT(R"({ "bAutoFitPlayArea": false, "CameraHeight": 2400, "PlayAreaMargin": 0.3 })"),
						  FVector(300.0, -200.0, 50.0));
	ASSERT_NE(Camera, nullptr);
	Scene.Test.BeginPlay();

	// Manual mode still moves X and Y to zero.
	ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 2400.0), 0.0);
	EXPECT_TRUE(Scene.CameraMessages().IsEmpty());
	EXPECT_TRUE(Scene.Test.GetEvents().GetWarningLines().IsEmpty()) << Scene.Test.GetEvents().GetWarningLines();
	EXPECT_EQ(Scene.Player.GetViewTarget(), Camera);
}

TEST(FixedCameraPlay, TheFirstDirectorFoundGivesThePlayArea)
{
	// The first director spawned has the off-centre 1000x500 area. The second keeps the defaults.
	FCameraScene Scene;
	ASSERT_NE(Scene.SpawnDirector(TEXT(R"({ "PlayAreaMin": [0, 0], "PlayAreaMax": [1000, 500] })")), nullptr);
	ASSERT_NE(Scene.SpawnDirector(), nullptr);
	ASTGFixedCamera* const Camera = Scene.SpawnCamera();
	ASSERT_NE(Camera, nullptr);
	Scene.Test.BeginPlay();

	// (500, 250, 866.03) is the first director's centre and fitted height, so the second director
	// was not used.
	ExpectLocation(Camera->GetActorLocation(), FVector(500.0, 250.0, 866.03));
	EXPECT_EQ(Scene.CameraMessages().Num(), 1);
}

TEST(FixedCameraPlay, ProjectionAndLensComeFromThePropertiesAtPlayStart)
{
	struct FCase
	{
		const TCHAR* CameraJson;
		ECameraProjectionMode::Type Projection;
		float FieldOfView;
		// A value below zero is a sentinel that never reaches the camera: the lens must keep
		// whatever OrthoWidth its component had.
		float OrthoWidth; // negative: the component's own width, untouched
	};
	// The case with OrthoWidth set but perspective projection shows the width is applied only in
	// orthographic mode.
	const FCase Cases[] = {
		{TEXT(R"({ "bUseOrthographic": true })"), ECameraProjectionMode::Orthographic, 60.0f, 2000.0f},
		{TEXT(R"({ "bUseOrthographic": true, "OrthoWidth": 3500 })"), ECameraProjectionMode::Orthographic, 60.0f,
		 3500.0f},
		{TEXT(R"({ "OrthoWidth": 3500 })"), ECameraProjectionMode::Perspective, 60.0f, -1.0f},
		{TEXT(R"({ "FieldOfView": 75 })"), ECameraProjectionMode::Perspective, 75.0f, -1.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.CameraJson);
		FCameraScene Scene;
		ASSERT_NE(Scene.SpawnDirector(), nullptr);
		ASTGFixedCamera* const Camera = Scene.SpawnCamera(Case.CameraJson);
		ASSERT_NE(Camera, nullptr);
		UCameraComponent* const Lens = Camera->Camera;
		EXPECT_EQ(Lens->FieldOfView, 60.0f) << "the constructor's value until play starts";
		// The component's own width is taken before play, to compare against in the perspective
		// cases.
		const float ComponentOrthoWidth = Lens->OrthoWidth;

		Scene.Test.BeginPlay();

		EXPECT_EQ(Lens->ProjectionMode, Case.Projection);
		EXPECT_EQ(Lens->FieldOfView, Case.FieldOfView);
		EXPECT_EQ(Lens->OrthoWidth, Case.OrthoWidth < 0.0f ? ComponentOrthoWidth : Case.OrthoWidth);
		// The location is fitted the same way whatever the projection.
		if (Case.FieldOfView == 60.0f)
		{
			ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 1472.24));
		}

		// What player 0 sees is this camera's view.
		FMinimalViewInfo View;
		// This reads the controller's resolved view, not the component, so it proves the camera's
		// settings reach player 0.
		Scene.Player.GetController()->GetPlayerViewInfo(View);
		EXPECT_EQ(View.ProjectionMode, Case.Projection);
		EXPECT_EQ(View.FOV, Case.FieldOfView);
		ExpectLocation(View.Location, Camera->GetActorLocation(), 1e-6);
	}
}

TEST(FixedCameraPlay, OnlyTheLocationIsReplacedTheLevelsRotationAndScaleStay)
{
	FCameraScene Scene;
	ASSERT_NE(Scene.SpawnDirector(), nullptr);
	// A yaw of 90 degrees and the scale of 2 below are level-placed values that must survive
	// BeginPlay.
	const FRotator Placed(0.0, 90.0, 0.0);
	ASTGFixedCamera* const Camera = Scene.SpawnCamera(FString(), FVector(-4000.0, 250.0, -75.0), Placed);
	ASSERT_NE(Camera, nullptr);
	Camera->SetActorScale3D(FVector(2.0, 2.0, 2.0));
	Scene.Test.BeginPlay();

	ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 1472.24));
	EXPECT_TRUE(Camera->GetActorRotation().Equals(Placed, 1e-9));
	EXPECT_TRUE(Camera->GetActorScale3D().Equals(FVector(2.0, 2.0, 2.0), 1e-9));
	// The component's own pitch of -90 is what points the view straight down. The actor's yaw only
	// turns it about the vertical.
	EXPECT_TRUE(Camera->Camera->GetRelativeRotation().Equals(FRotator(-90.0, 0.0, 0.0), 1e-9));

	// Still looking straight down, turned with the actor.
	FMinimalViewInfo View;
	Scene.Player.GetController()->GetPlayerViewInfo(View);
	EXPECT_NEAR(View.Rotation.Pitch, -90.0, 1e-3);
	ExpectLocation(View.Location, Camera->GetActorLocation(), 1e-6);
}

TEST(FixedCameraPlay, TheViewSwitchesAtOnceAndTheLastCameraToBeginPlayKeepsIt)
{
	FCameraScene Scene;
	// Manual mode gives each camera its own height, so the two can be told apart after play.
	ASTGFixedCamera* const First = Scene.SpawnCamera(TEXT(R"({ "bAutoFitPlayArea": false, "CameraHeight": 1000 })"));
	ASTGFixedCamera* const Second = Scene.SpawnCamera(TEXT(R"({ "bAutoFitPlayArea": false, "CameraHeight": 2000 })"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	Scene.Test.BeginPlay();

	APlayerController* const Controller = Scene.Player.GetController();
	ASSERT_NE(Controller, nullptr);
	// The handover is immediate, with no blend left running.
	EXPECT_FALSE(Controller->IsBlendingViewTarget());
	// Both cameras begin play in spawn order. The second takes the view last and keeps it.
	EXPECT_EQ(Scene.Player.GetViewTarget(), Second);
	EXPECT_EQ(First->GetActorLocation().Z, 1000.0);
	EXPECT_EQ(Second->GetActorLocation().Z, 2000.0);

	// One spawned during play begins play last of all and takes the view over.
	ASTGFixedCamera* const Third = Scene.SpawnCamera(TEXT(R"({ "bAutoFitPlayArea": false, "CameraHeight": 3000 })"));
	ASSERT_NE(Third, nullptr);
	EXPECT_EQ(Scene.Player.GetViewTarget(), Third);
	EXPECT_FALSE(Controller->IsBlendingViewTarget());
	// Thirty frames without a change show nothing takes the view back or moves the camera.
	Scene.Test.Step(5);
	EXPECT_EQ(Scene.Player.GetViewTarget(), Third);
	EXPECT_EQ(Third->GetActorLocation().Z, 3000.0);
}

TEST(FixedCameraPlay, WithoutEngineOrPlayerItStillPlacesItself)
{
	{
		SCOPED_TRACE("no GEngine");
		FTestWorldOptions Options;
		// Without an engine object there is nowhere to show on-screen messages, so none is
		// expected. Placement and the view switch must still happen.
		Options.bCreateEngine = false;
		FCameraScene Scene(Options);
		ASSERT_NE(Scene.SpawnDirector(), nullptr);
		ASTGFixedCamera* const Camera = Scene.SpawnCamera();
		ASSERT_NE(Camera, nullptr);
		Scene.Test.BeginPlay();
		ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 1472.24));
		EXPECT_TRUE(Scene.CameraMessages().IsEmpty());
		EXPECT_EQ(Scene.Player.GetViewTarget(), Camera);
	}
	{
		SCOPED_TRACE("no player controller");
		// Without a player controller there is no view to take. The test still expects placement
		// and the single auto-fit message.
		FCameraScene Scene(FTestWorldOptions(), /*bWithPlayer*/ false);
		ASSERT_NE(Scene.SpawnDirector(), nullptr);
		ASTGFixedCamera* const Camera = Scene.SpawnCamera();
		ASSERT_NE(Camera, nullptr);
		Scene.Test.BeginPlay();
		EXPECT_EQ(Scene.Player.GetController(), nullptr);
		ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 1472.24));
		EXPECT_EQ(Scene.CameraMessages().Num(), 1);
	}
}

TEST(FixedCameraPlay, ItNeverTicksAndNeverMovesAgain)
{
	FCameraScene Scene;
	ASTGGameDirector* const Director = Scene.SpawnDirector();
	ASSERT_NE(Director, nullptr);
	ASTGFixedCamera* const Camera = Scene.SpawnCamera();
	ASSERT_NE(Camera, nullptr);
	// Ticking is checked before play, since it is decided at construction.
	EXPECT_FALSE(Camera->CanEverTick());
	Scene.Test.BeginPlay();

	// Later changes to the play area or the camera's own properties do not refit it.
	Director->PlayAreaMax = FVector2D(3000.0, 3000.0);
	Camera->CameraHeight = 10.0f;
	Camera->FieldOfView = 20.0f;
	Scene.Test.Step(30);
	ExpectLocation(Camera->GetActorLocation(), FVector(0.0, 0.0, 1472.24));
	// FieldOfView is copied to the lens only at play start, so a later change to the property is
	// not seen.
	EXPECT_EQ(Camera->Camera->FieldOfView, 60.0f);
	EXPECT_EQ(Scene.CameraMessages().Num(), 1);
}

TEST(FixedCameraPlay, TheArenaLevelsCameraFitsTheDefaultPlayAreaAndTakesPlayerZerosView)
{
	// The level, not the scene, decides who plays. The test only requires that player 0 ends up
	// viewing a fixed camera.
	FCameraScene Scene(FTestWorldOptions(), /*bWithPlayer*/ false);
	FString Error;
	ASSERT_TRUE(Scene.Test.OpenLevel(TEXT("/Game/Maps/Arena"), &Error)) << *Error;
	Scene.Test.BeginPlay();

	AActor* const ViewTarget = Scene.Player.GetViewTarget();
	ASSERT_NE(ViewTarget, nullptr);
	// The exact class, so a subclass placed in the level would fail this check.
	ASSERT_EQ(ViewTarget->GetClass(), ASTGFixedCamera::StaticClass());
	ExpectLocation(ViewTarget->GetActorLocation(), FVector(0.0, 0.0, 1472.24));
	const TArray<FOnScreenDebugMessageCall> Messages = Scene.CameraMessages();
	ASSERT_EQ(Messages.Num(), 1);
	EXPECT_EQ(Messages[0].DebugMessage, TEXT("Camera auto-fit: Height=1472, FOV=60 (effective=60) for area 1700x900"));
}
