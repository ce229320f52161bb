// Mapping contexts: priorities, keys consumed by a higher context, adding, removing and asking, and keys held
// while a context is added.

#include "EnhancedInputTestFixture.h"

namespace
{
// Both boolean actions sit on W, but only Low also has D, so W shows which context wins while D
// can reach only Low.
class FMappingContexts : public FEnhancedInputTest
{
protected:
	// The base constructor has already begun play and found the subsystem; the constructor only
	// builds the actions and contexts.
	FMappingContexts()
	{
		High = MakeAction(TEXT("IA_High"), EInputActionValueType::Boolean);
		Low = MakeAction(TEXT("IA_Low"), EInputActionValueType::Boolean);
		HighContext = MakeContext();
		HighContext->MapKey(High, EKeys::W);
		LowContext = MakeContext();
		LowContext->MapKey(Low, EKeys::W);
		LowContext->MapKey(Low, EKeys::D);
	}

	// Binding High to Started and Low to Completed lets the handler name alone tell which action a
	// key drove.
	virtual void SetUp() override
	{
		FEnhancedInputTest::SetUp();
		Pawn->BindRecorder(High, ETriggerEvent::Started);
		Pawn->BindRecorder(Low, ETriggerEvent::Completed);
	}

	// Which actions a key drives now: High starts "OnStarted", Low completes "OnCompleted" on release.
	TArray<FString> Tap(const FKey& Key)
	{
		// Only this tap's events count. Press and release take one frame each, so Started is
		// recorded in the first and Completed in the second.
		Pawn->Recorded.Reset();
		Player.PressKey(Key);
		Test.Step();
		Player.ReleaseKey(Key);
		Test.Step();
		TArray<FString> Handlers;
		for (const FRecordedInputEvent& Event : Pawn->Recorded)
		{
			Handlers.Add(Event.Handler);
		}
		return Handlers;
	}

	UInputAction* High = nullptr;
	UInputAction* Low = nullptr;
	UInputMappingContext* HighContext = nullptr;
	UInputMappingContext* LowContext = nullptr;
};

// Expected results of Tap, in the order the events are recorded.
const TArray<FString> OnlyHigh = {TEXT("OnStarted")};
const TArray<FString> OnlyLow = {TEXT("OnCompleted")};
const TArray<FString> Both = {TEXT("OnStarted"), TEXT("OnCompleted")};
} // namespace

TEST_F(FMappingContexts, AKeyOfAHigherContextIsNotSeenByALowerOne)
{
	Subsystem->AddMappingContext(LowContext, 0);
	Subsystem->AddMappingContext(HighContext, 1);
	EXPECT_EQ(Tap(EKeys::W), OnlyHigh);
	EXPECT_EQ(Tap(EKeys::D), OnlyLow) << "keys the higher context leaves reach the lower one";

	// Raising the lower context above the other gives it the key.
	Subsystem->AddMappingContext(LowContext, 2);
	// Low at 2 now sits above High at 1, so W reaches only Low.
	EXPECT_EQ(Tap(EKeys::W), OnlyLow);
}

TEST_F(FMappingContexts, AnActionThatDoesNotConsumeItsKeysLetsLowerContextsSeeThem)
{
	// With consumption off, W reaches High at priority 1 and still passes down to Low at 0.
	High->bConsumeInput = false;
	Subsystem->AddMappingContext(HighContext, 1);
	Subsystem->AddMappingContext(LowContext, 0);
	EXPECT_EQ(Tap(EKeys::W), Both);
}

TEST_F(FMappingContexts, ContextsAreAskedForAddedAndRemovedAndANullContextIsIgnored)
{
	// Starts at -1 so that reading 3 proves the query wrote it.
	int32 Priority = -1;
	EXPECT_FALSE(Subsystem->HasMappingContext(HighContext));
	Subsystem->AddMappingContext(HighContext, 3);
	EXPECT_TRUE(Subsystem->HasMappingContext(HighContext));
	EXPECT_TRUE(Subsystem->HasMappingContext(HighContext, Priority));
	EXPECT_EQ(Priority, 3);
	EXPECT_FALSE(Subsystem->HasMappingContext(LowContext));

	// Adding, asking for and removing null all leave the mappings unchanged.
	Subsystem->AddMappingContext(nullptr, 7);
	EXPECT_FALSE(Subsystem->HasMappingContext(nullptr));
	Subsystem->RemoveMappingContext(nullptr);

	Subsystem->AddMappingContext(LowContext, 0);
	EXPECT_EQ(Tap(EKeys::W), OnlyHigh);
	Subsystem->RemoveMappingContext(HighContext);
	EXPECT_FALSE(Subsystem->HasMappingContext(HighContext));
	EXPECT_EQ(Tap(EKeys::W), OnlyLow);

	Subsystem->ClearAllMappings();
	EXPECT_FALSE(Subsystem->HasMappingContext(LowContext));
	// With no contexts, W drives nothing.
	EXPECT_EQ(Tap(EKeys::W), TArray<FString>());
}

TEST_F(FMappingContexts, AKeyHeldWhenItsContextIsAddedWaitsForItsReleaseUnlessToldOtherwise)
{
	// W is down before its context exists, so the default options ignore it until it is released.
	Player.PressKey(EKeys::W);
	Test.Step();
	Subsystem->AddMappingContext(HighContext, 0);
	Test.Step(2);
	EXPECT_EQ(Pawn->Recorded.Num(), 0) << "held through the change: ignored";
	Player.ReleaseKey(EKeys::W);
	Test.Step();
	// The release of an ignored press produces nothing either.
	EXPECT_EQ(Pawn->Recorded.Num(), 0);
	EXPECT_EQ(Tap(EKeys::W), OnlyHigh) << "pressed again: it acts";

	Subsystem->RemoveMappingContext(HighContext);
	Player.PressKey(EKeys::W);
	Test.Step();
	FModifyContextOptions Options;
	Options.bIgnoreAllPressedKeysUntilRelease = false;
	// Clears the earlier tap's events, so the single record comes from the held W.
	Pawn->Recorded.Reset();
	Subsystem->AddMappingContext(HighContext, 0, Options);
	Test.Step();
	EXPECT_EQ(Pawn->Recorded.Num(), 1);
}

// Made directly with NewObject instead of through a local player. It goes into Made so the fixture
// marks it as garbage at teardown.
TEST_F(FMappingContexts, WithoutAPlayerInputTheSubsystemDoesNothing)
{
	UEnhancedInputLocalPlayerSubsystem* const Detached = NewObject<UEnhancedInputLocalPlayerSubsystem>(
		GetTransientPackage(), UEnhancedInputLocalPlayerSubsystem::StaticClass());
	// Registering it here is what gets it cleaned up with the other objects the test made.
	Made.Add(Detached);
	EXPECT_EQ(Detached->GetPlayerInput(), nullptr);
	Detached->AddMappingContext(HighContext, 0);
	EXPECT_FALSE(Detached->HasMappingContext(HighContext));
	Detached->ClearAllMappings();
}
