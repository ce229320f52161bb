// The fixture of the CoreUObject tests: the compiled-in types are processed once, and each test's objects
// live in a package of their own that is destroyed when the test ends.
#pragma once

#include "CoreUObject.h"
#include "CoreUObjectTestTypes.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const FString& Value, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Value.ToString());
}

class FCoreUObjectTest : public testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }

	void SetUp() override
	{
		const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
		Package = CreatePackage(
			*FString::Printf(TEXT("/Temp/%s_%s"), UTF8_TO_TCHAR(Info->test_suite_name()), UTF8_TO_TCHAR(Info->name())));
		UCoreTestPart::DestroyLog.Empty();
	}

	void TearDown() override
	{
		Package->MarkAsGarbage();
		CollectGarbage();
	}

	UPackage* Package = nullptr;
};
