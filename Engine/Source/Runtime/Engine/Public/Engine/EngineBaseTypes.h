// What a frame passes to what it ticks: the kind of tick, and the tick functions of actors and components.
#pragma once

#include "CoreMinimal.h"

class AActor;
class UActorComponent;
class UWorld;

// The kind of a world tick.
enum ELevelTick
{
	// Only time advances.
	LEVELTICK_TimeOnly = 0,
	// Only viewports update.
	LEVELTICK_ViewportsOnly = 1,
	// A whole frame.
	LEVELTICK_All = 2,
	// A frame of a paused world: only what ticks even when paused.
	LEVELTICK_PauseTick = 3,
};

// One thing a world ticks every frame. It ticks once it is registered (when its owner begins play) and
// while it is enabled.
struct ENGINE_API FTickFunction
{
public:
	// Ticks in a paused world too.
	uint8 bTickEvenWhenPaused : 1;
	// Whether it may ever tick; without this it is never registered.
	uint8 bCanEverTick : 1;
	// Whether it is enabled when it is registered.
	uint8 bStartWithTickEnabled : 1;

	FTickFunction();
	virtual ~FTickFunction() = default;

	// Before registration this decides whether it starts enabled.
	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bTickEnabled; }
	bool IsTickFunctionRegistered() const { return bRegistered; }

	// Registers it when it can ever tick; it starts enabled as bStartWithTickEnabled says.
	void RegisterTickFunction();
	void UnRegisterTickFunction();

	// Whether the world ticks it this frame.
	bool ShouldTick(bool bGamePaused) const
	{
		return bRegistered && bTickEnabled && (!bGamePaused || bTickEvenWhenPaused);
	}

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;

private:
	bool bRegistered = false;
	bool bTickEnabled = false;
};

// The tick of an actor: calls its TickActor.
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

// The tick of a component: calls its TickComponent.
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

// What happened to a key, as the platform (or a test, or a script) reports it to a player's input.
enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};
