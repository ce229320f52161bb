/*
 * Records every begin and end overlap event of a bound primitive component: each call is stored
 * with all its parameters, written to the shared journal, then passed to an optional test hook.
 * Subclasses call WatchOverlaps from their constructors on their root shape, and CountCalls
 * tallies the stored calls of one kind.
 */
#include "TestOverlapActor.h"

#include "Components/PrimitiveComponent.h"
#include "TestJournal.h"

ATestOverlapActor::ATestOverlapActor() {}

void ATestOverlapActor::WatchOverlaps(UPrimitiveComponent* Component)
{
	// AddDynamic binds by function name, so both handlers must stay UFUNCTIONs.
	Component->OnComponentBeginOverlap.AddDynamic(this, &ATestOverlapActor::OnOverlapBegin);
	Component->OnComponentEndOverlap.AddDynamic(this, &ATestOverlapActor::OnOverlapEnd);
}

int32 ATestOverlapActor::CountCalls(const bool bBegin) const
{
	int32 Count = 0;
	for (const FTestOverlapCall& Call : Calls)
	{
		Count += Call.bBegin == bBegin ? 1 : 0;
	}
	return Count;
}

void ATestOverlapActor::OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor,
									   UPrimitiveComponent* OtherComp, const int32 OtherBodyIndex,
									   const bool bFromSweep, const FHitResult& SweepResult)
{
	const FTestOverlapCall Call{true, OverlappedComp, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult};
	Calls.Add(Call);
	// When there is no other actor, the entry names it None.
	FTestJournal::Get().Add(
		FString::Printf(TEXT("%s.Begin(%s)"), *GetName(), OtherActor ? *OtherActor->GetName() : TEXT("None")));
	if (OnBeginHook)
	{
		OnBeginHook(this, Call);
	}
}

void ATestOverlapActor::OnOverlapEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor,
									 UPrimitiveComponent* OtherComp, const int32 OtherBodyIndex)
{
	// End events carry no sweep, so the record holds false and an empty hit result.
	const FTestOverlapCall Call{false, OverlappedComp, OtherActor, OtherComp, OtherBodyIndex, false, FHitResult()};
	Calls.Add(Call);
	FTestJournal::Get().Add(
		FString::Printf(TEXT("%s.End(%s)"), *GetName(), OtherActor ? *OtherActor->GetName() : TEXT("None")));
	if (OnEndHook)
	{
		OnEndHook(this, Call);
	}
}
