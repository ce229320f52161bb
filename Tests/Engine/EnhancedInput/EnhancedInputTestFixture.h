// The fixture of the Enhanced Input tests: a world playing with a game mode whose player 0 possesses an
// AInputRecordingPawn, the player's Enhanced Input subsystem, and actions and contexts made for the test.
#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Engine/LocalPlayer.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "InputRecordingPawn.h"
#include "InputTestGameMode.h"
#include "Support/TestPlayer.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/Package.h"

class FEnhancedInputTest : public ::testing::Test
{
protected:
	FEnhancedInputTest()
	{
		Test.GetWorld()->SetDefaultGameMode(AInputTestGameMode::StaticClass());
		Test.BeginPlay();
		Pawn = Player.GetPawn<AInputRecordingPawn>();
		APlayerController* const Controller = Player.GetController();
		Subsystem = Controller
						? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer())
						: nullptr;
	}

	virtual ~FEnhancedInputTest() override
	{
		// Goes with the world's teardown.
		for (UObject* const Object : Made)
		{
			Object->MarkAsGarbage();
		}
	}

	virtual void SetUp() override
	{
		ASSERT_NE(Pawn, nullptr);
		ASSERT_NE(Pawn->GetEnhancedInputComponent(), nullptr);
		ASSERT_NE(Subsystem, nullptr);
	}

	UInputAction* MakeAction(const TCHAR* Name, EInputActionValueType ValueType)
	{
		UInputAction* const Action =
			NewObject<UInputAction>(GetTransientPackage(), UInputAction::StaticClass(),
									MakeUniqueObjectName(GetTransientPackage(), nullptr, Name));
		Action->ValueType = ValueType;
		Made.Add(Action);
		return Action;
	}

	UInputMappingContext* MakeContext()
	{
		UInputMappingContext* const Context = NewObject<UInputMappingContext>(GetTransientPackage());
		Made.Add(Context);
		return Context;
	}

	template<class T>
	T* AddModifier(UInputMappingContext* Context, FEnhancedActionKeyMapping& Mapping)
	{
		T* const Modifier = NewObject<T>(Context);
		Mapping.Modifiers.Add(Modifier);
		return Modifier;
	}

	// A boolean action on the space bar, its context applied at priority 0.
	UInputAction* MapFireToSpaceBar()
	{
		UInputAction* const Fire = MakeAction(TEXT("IA_Fire"), EInputActionValueType::Boolean);
		UInputMappingContext* const Context = MakeContext();
		Context->MapKey(Fire, EKeys::SpaceBar);
		Subsystem->AddMappingContext(Context, 0);
		return Fire;
	}

	// The keys of a two-axis move as a mapping context maps them: W up (+Y), S down, A left (-X), D right, and
	// the arrow keys after them likewise.
	UInputMappingContext* MakeMoveContext(const UInputAction* Move)
	{
		UInputMappingContext* const Context = MakeContext();
		MapDirectionKeys(Context, Move, EKeys::W, EKeys::S, EKeys::A, EKeys::D);
		MapDirectionKeys(Context, Move, EKeys::Up, EKeys::Down, EKeys::Left, EKeys::Right);
		return Context;
	}

	void MapDirectionKeys(UInputMappingContext* Context, const UInputAction* Move, const FKey& Up, const FKey& Down,
						  const FKey& Left, const FKey& Right)
	{
		AddModifier<UInputModifierSwizzleAxis>(Context, Context->MapKey(Move, Up));
		FEnhancedActionKeyMapping& DownMapping = Context->MapKey(Move, Down);
		AddModifier<UInputModifierNegate>(Context, DownMapping);
		AddModifier<UInputModifierSwizzleAxis>(Context, DownMapping);
		AddModifier<UInputModifierNegate>(Context, Context->MapKey(Move, Left));
		Context->MapKey(Move, Right);
	}

	FTestWorld Test;
	FTestPlayer Player{Test.GetWorld()};
	AInputRecordingPawn* Pawn = nullptr;
	UEnhancedInputLocalPlayerSubsystem* Subsystem = nullptr;
	TArray<UObject*> Made;
};
