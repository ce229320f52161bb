// The fixture of the Engine tests: a fresh world (with GEngine) and an empty journal for each test.
#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "TestJournal.h"

class FEngineTest : public ::testing::Test
{
protected:
	FEngineTest() { FTestJournal::Get().Clear(); }

	TArray<FString> Journal(const FString& Prefix = FString()) const { return FTestJournal::Get().Filter(Prefix); }

	FTestWorld Test;
};
