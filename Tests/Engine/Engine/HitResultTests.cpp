// FHitResult as reflection sees it: what a hit passed to a reflected function is built and copied through.

#include <gtest/gtest.h>

#include "Engine/HitResult.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/UnrealType.h"

// The reflected struct must be the one the generated constructor returns, must have the C++ size,
// and must put Location and bBlockingHit at their real offsets, so that CopyScriptStruct copies
// the members the C++ type holds.
TEST(HitResultStruct, IsReflectedWithItsValueMembersAndCopiesWhole)
{
	FTestWorld::RegisterLoadedTypes();
	UScriptStruct* const Struct = FHitResult::StaticStruct();
	ASSERT_NE(Struct, nullptr);
	EXPECT_EQ(Struct, Z_Construct_UScriptStruct_FHitResult());
	EXPECT_EQ(Struct->GetPathName(), TEXT("/Script/Engine.HitResult"));
	EXPECT_EQ(Struct->GetStructureSize(), (int32)sizeof(FHitResult));

	const FStructProperty* const Location = FindFProperty<FStructProperty>(Struct, TEXT("Location"));
	ASSERT_NE(Location, nullptr);
	EXPECT_EQ(Location->GetOffset_ForInternal(), (int32)STRUCT_OFFSET(FHitResult, Location));
	const FBoolProperty* const Blocking = FindFProperty<FBoolProperty>(Struct, TEXT("bBlockingHit"));
	ASSERT_NE(Blocking, nullptr);
	EXPECT_EQ(Blocking->GetOffset_ForInternal(), (int32)STRUCT_OFFSET(FHitResult, bBlockingHit));

	// The two vectors set TraceStart and TraceEnd; Reset then sets Time back to 1 and clears
	// bBlockingHit, while TraceStart survives.
	FHitResult Source(FVector(1.0, 2.0, 3.0), FVector(4.0, 5.0, 6.0));
	Source.Location = FVector(7.0, 8.0, 9.0);
	Source.bBlockingHit = true;
	Source.Time = 0.25f;
	FHitResult Copy;
	Struct->CopyScriptStruct(&Copy, &Source);
	EXPECT_EQ(Copy.Location, Source.Location);
	EXPECT_EQ(Copy.TraceEnd, Source.TraceEnd);
	EXPECT_TRUE(Copy.bBlockingHit);
	EXPECT_EQ(Copy.Time, 0.25f);

	Source.Reset();
	EXPECT_EQ(Source.Time, 1.0f);
	EXPECT_FALSE(Source.bBlockingHit);
	EXPECT_EQ(Source.TraceStart, FVector(1.0, 2.0, 3.0)) << "a reset keeps the trace by default";
}
