// The fixture of the content tests: a project folder of the test's own, and a world to open levels into.
#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Support/TestContentProject.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "TestJournal.h"

class FContentTest : public ::testing::Test
{
protected:
	FContentTest() { FTestJournal::Get().Clear(); }

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
};
