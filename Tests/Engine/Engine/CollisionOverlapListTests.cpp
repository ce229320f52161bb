// The other components of a component's overlaps, kept in the order the overlaps began: past a few of them a
// hash table beside the list answers whether one is there, and it must agree with the list through any
// sequence of additions and removals.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Math/RandomStream.h"
#include "Physics/OverlapComponentList.h"

namespace
{
constexpr int32 NumComponents = 64;

// Addresses standing for components: the list compares and hashes them and never reads what they point to.
UPrimitiveComponent* FakeComponent(const int32 Index)
{
	return reinterpret_cast<UPrimitiveComponent*>((UPTRINT)(Index + 1) * 16);
}

void ExpectSameAs(const FOverlapComponentList& List, const TArray<UPrimitiveComponent*>& Expected, const int32 Step)
{
	ASSERT_EQ(List.Num(), Expected.Num()) << "after step " << Step;
	EXPECT_EQ(List.GetComponents(), Expected) << "after step " << Step;
	for (int32 Index = 0; Index < NumComponents; ++Index)
	{
		UPrimitiveComponent* const Component = FakeComponent(Index);
		ASSERT_EQ(List.Contains(Component), Expected.Contains(Component))
			<< "component " << Index << " after step " << Step;
		ASSERT_EQ(List.IndexOf(Component), Expected.Find(Component)) << "component " << Index << " after step " << Step;
	}
}
} // namespace

TEST(FOverlapComponentList, AgreesWithAPlainListThroughGrowingAndShrinkingAcrossItsTableThresholds)
{
	struct FPhase
	{
		int32 Steps;
		// The chance that a step adds a component rather than removes one.
		float AddChance;
	};
	// Up to all the components and down to none, twice, then a long stretch hovering around a few.
	const FPhase Phases[] = {{120, 0.9f}, {120, 0.1f}, {100, 0.8f}, {150, 0.2f}, {400, 0.5f}};

	FOverlapComponentList List;
	TArray<UPrimitiveComponent*> Expected;
	FRandomStream Random(7);
	int32 Step = 0;
	for (const FPhase& Phase : Phases)
	{
		for (int32 Index = 0; Index < Phase.Steps; ++Index, ++Step)
		{
			const bool bAdd =
				Expected.Num() < NumComponents && (Expected.IsEmpty() || Random.FRand() < Phase.AddChance);
			if (bAdd)
			{
				UPrimitiveComponent* Component = FakeComponent(Random.RandRange(0, NumComponents - 1));
				while (Expected.Contains(Component))
				{
					Component = FakeComponent(Random.RandRange(0, NumComponents - 1));
				}
				List.Add(Component);
				Expected.Add(Component);
			}
			else
			{
				// From anywhere in the order, as overlaps end.
				const int32 Removed = Random.RandRange(0, Expected.Num() - 1);
				List.RemoveAt(Removed);
				Expected.RemoveAt(Removed);
			}
			ExpectSameAs(List, Expected, Step);
			if (HasFatalFailure())
			{
				return;
			}
		}
	}
}
