// The fixed camera's reflected class as the editor and visual scripts see it, and what its constructors make.

#include <gtest/gtest.h>

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "RegistrationExpectations.h"
#include "STGFixedCamera.h"
#include "Support/TestPrinters.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// The suites are named after the class, so a filter on "FixedCamera*" runs them all.
using FixedCameraRegistration = TClassRegistrationTest<ASTGFixedCamera>;
} // namespace

// The ToolTip metadata is the class comment with its markers stripped. The Comment metadata keeps
// the raw text.
TEST_F(FixedCameraRegistration, ClassCommentOfFiveLinesIsItsToolTip)
{
	const FString ToolTip = ClassUnderTest()->GetMetaData(TEXT("ToolTip"));
	EXPECT_EQ(ToolTip, TEXT("Fixed camera that shows the entire play area of the game.\n"
							"Once placed in the level it becomes the active camera by itself.\n"
							"\n"
							"With bAutoFitPlayArea true the camera computes the height and field of view\n"
							"that show exactly the play area defined in STGGameDirector."));

	TArray<FString> Lines;
	// Empty pieces are kept so that the blank third line counts, giving five lines.
	ToolTip.ParseIntoArray(Lines, TEXT("\n"), /*bCullEmpty*/ false);
	EXPECT_EQ(Lines.Num(), 5);

	// The comment keeps its markers; every line of the tooltip is in it.
	const FString Comment = ClassUnderTest()->GetMetaData(TEXT("Comment"));
	EXPECT_TRUE(Comment.StartsWith(TEXT("/**"))) << *Comment;
	for (const FString& Line : Lines)
	{
		EXPECT_TRUE(Comment.Contains(Line)) << *Line;
	}
}

TEST_F(FixedCameraRegistration, SevenPropertiesInDeclarationOrderWithTheirEditorMetadata)
{
	using enum EPropertyAccess;
	// Each entry gives the name, the C++ type, the editor access, the category and the tooltip.
	// PlayAreaMargin adds bounds 0.0 and 0.5 and a condition on bAutoFitPlayArea; CameraHeight and
	// OrthoWidth add only a condition.
	const FExpectedProperty Expected[] = {
		{TEXT("Camera"), TEXT("UCameraComponent*"), VisibleReadOnly, TEXT("Components"), nullptr},
		{TEXT("bAutoFitPlayArea"), TEXT("bool"), EditReadWrite, TEXT("Camera|Auto Fit"),
		 TEXT("===== AUTO-FIT MODE =====\nWhen true, camera automatically sizes to fit the play area from Game "
			  "Director")},
		{TEXT("PlayAreaMargin"), TEXT("float"), EditReadWrite, TEXT("Camera|Auto Fit"),
		 TEXT("Extra margin around play area (percentage, 0.1 = 10% extra)"), TEXT("0.0"), TEXT("0.5"),
		 TEXT("bAutoFitPlayArea")},
		{TEXT("CameraHeight"), TEXT("float"), EditReadWrite, TEXT("Camera|Manual"),
		 TEXT("===== MANUAL MODE =====\nHeight above play area (Z position) - only used if bAutoFitPlayArea is "
			  "false"),
		 nullptr, nullptr, TEXT("!bAutoFitPlayArea")},
		{TEXT("FieldOfView"), TEXT("float"), EditReadWrite, TEXT("Camera"),
		 TEXT("Field of view (degrees) - used in both modes")},
		{TEXT("bUseOrthographic"), TEXT("bool"), EditReadWrite, TEXT("Camera"),
		 TEXT("Whether to use orthographic projection (better for 2D-style gameplay)")},
		{TEXT("OrthoWidth"), TEXT("float"), EditReadWrite, TEXT("Camera"),
		 TEXT("Orthographic width (only used if bUseOrthographic is true)"), nullptr, nullptr,
		 TEXT("bUseOrthographic")},
	};

	ExpectPropertyTable(ClassUnderTest(), TEXT("STGFixedCamera.h"), Expected);

	// The type text "UCameraComponent*" is only a string, so the property's class is checked
	// directly as well.
	const FObjectPropertyBase* const Camera =
		CastField<FObjectPropertyBase>(FindFProperty<FProperty>(ClassUnderTest(), TEXT("Camera")));
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->PropertyClass, UCameraComponent::StaticClass());
}

TEST_F(FixedCameraRegistration, HasNoReflectedFunctions)
{
	// Neither a UFUNCTION nor a native thunk is registered.
	EXPECT_EQ(ClassUnderTest()->GetNumFunctions(), 0);
	EXPECT_TRUE(ClassUnderTest()->NativeFunctionLookupTable.IsEmpty());
	// This name is looked up to show that the height calculation is not exposed to visual scripts.
	EXPECT_EQ(ClassUnderTest()->FindFunctionByName(TEXT("CalculateCameraHeightForPlayArea")), nullptr);
}

TEST_F(FixedCameraRegistration, DefaultObjectHasTheDefaultsANonTickingActorAndADownwardCamera)
{
	const ASTGFixedCamera* const Defaults = GetDefault<ASTGFixedCamera>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->bAutoFitPlayArea);
	EXPECT_EQ(Defaults->PlayAreaMargin, 0.0f);
	EXPECT_EQ(Defaults->CameraHeight, 1500.0f);
	EXPECT_EQ(Defaults->FieldOfView, 60.0f);
	EXPECT_FALSE(Defaults->bUseOrthographic);
	EXPECT_EQ(Defaults->OrthoWidth, 2000.0f);
	// The camera never ticks, so whatever it sets up must happen outside Tick.
	EXPECT_FALSE(Defaults->PrimaryActorTick.bCanEverTick);

	const USceneComponent* const Root = Defaults->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetFName(), FName(TEXT("Root")));
	// A plain scene component named "Root" is the root, and the camera hangs below it.
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());

	const UCameraComponent* const Camera = Defaults->Camera;
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->GetFName(), FName(TEXT("Camera")));
	EXPECT_EQ(Camera->GetOuter(), Defaults);
	EXPECT_EQ(Camera->GetAttachParent(), Root);
	// A tolerance of zero demands exactly -90 pitch, a camera looking straight down.
	EXPECT_TRUE(Camera->GetRelativeRotation().Equals(FRotator(-90.0, 0.0, 0.0), 0.0));
	// The component starts with the actor's 60-degree default, in perspective because
	// bUseOrthographic is false.
	EXPECT_EQ(Camera->FieldOfView, 60.0f);
	EXPECT_EQ(Camera->ProjectionMode, ECameraProjectionMode::Perspective);
}
