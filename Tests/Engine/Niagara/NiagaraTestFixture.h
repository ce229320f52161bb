// The fixture of the Niagara tests: a content project with a particle system, a world and a recorder of the
// effects spawned into it.
#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Content/ContentLoader.h"
#include "NiagaraSystem.h"
#include "Support/TestContentProject.h"
#include "Support/TestEffects.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

class FNiagaraTest : public ::testing::Test
{
protected:
	// Five particles (or "SpawnCount"), 100 to 200 units per second, living 0.2 to 0.4 seconds.
	static constexpr int32 BurstCount = 5;
	static constexpr float MinSpeed = 100.0f;
	static constexpr float MaxSpeed = 200.0f;
	static constexpr float MinLifetime = 0.2f;
	static constexpr float MaxLifetime = 0.4f;

	FNiagaraTest()
	{
		Project.WriteContentFile(TEXT("Effects/NS_Burst.json"), TEXT(R"({
	"Kind": "NiagaraSystem",
	"Count": 5,
	"CountParameter": "SpawnCount",
	"Speed": [100, 200],
	"Lifetime": [0.2, 0.4],
	"Color": [1, 0.5, 0.25, 1],
	"Size": 4
})"));
		Effects.Attach(Test.GetWorld());
	}

	UNiagaraSystem* LoadSystem(const FString& PackageName = TEXT("/Game/Effects/NS_Burst"))
	{
		FString Error;
		UNiagaraSystem* const System = Cast<UNiagaraSystem>(FContentLoader::LoadAsset(PackageName, Error));
		EXPECT_NE(System, nullptr) << *Error;
		return System;
	}

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
	FTestEffectRecorder Effects;
};
