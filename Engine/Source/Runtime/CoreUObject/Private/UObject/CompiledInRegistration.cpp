// What generated units record while their library loads, and the processing of those records.
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
struct FPendingPackage
{
	// Called during processing to build the package; it is the only part of a package record that
	// is queued.
	UPackage* (*OuterRegister)();
};

struct FPendingRegistrations
{
	TArray<FPendingPackage> Packages;
	TArray<FClassRegisterCompiledInInfo> Classes;
	TArray<FStructRegisterCompiledInInfo> Structs;
	TArray<FEnumRegisterCompiledInInfo> Enums;

	// True only when all four queues are empty; processing keeps looping until this holds.
	bool IsEmpty() const { return Packages.Num() + Classes.Num() + Structs.Num() + Enums.Num() == 0; }
};

// Never destroyed: libraries may record before and after any static destructor.
FPendingRegistrations& GetPendingRegistrations()
{
	// A function-local static is created on the first call, so a record made from any static
	// initializer finds the queues already built.
	static FPendingRegistrations* Pending = new FPendingRegistrations();
	return *Pending;
}
} // namespace

void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo,
							size_t NumClassInfo, const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo,
							const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
{
	FPendingRegistrations& Pending = GetPendingRegistrations();
	for (size_t Index = 0; Index < NumClassInfo; ++Index)
	{
		// Each record's version info is copied into the registration info it points to before the
		// record is queued, so Info must be non-null.
		ClassInfo[Index].Info->ReloadVersionInfo = ClassInfo[Index].VersionInfo;
		Pending.Classes.Add(ClassInfo[Index]);
	}
	for (size_t Index = 0; Index < NumStructInfo; ++Index)
	{
		StructInfo[Index].Info->ReloadVersionInfo = StructInfo[Index].VersionInfo;
		Pending.Structs.Add(StructInfo[Index]);
	}
	for (size_t Index = 0; Index < NumEnumInfo; ++Index)
	{
		EnumInfo[Index].Info->ReloadVersionInfo = EnumInfo[Index].VersionInfo;
		Pending.Enums.Add(EnumInfo[Index]);
	}
}

void RegisterCompiledInInfo(UPackage* (*InOuterRegister)(), const TCHAR* InPackageName,
							FPackageRegistrationInfo& InInfo, const FPackageReloadVersionInfo& InVersionInfo)
{
	InInfo.ReloadVersionInfo = InVersionInfo;
	// Only the register function is kept; the name and info are not queued.
	GetPendingRegistrations().Packages.Add(FPendingPackage{InOuterRegister});
}

void ProcessNewlyLoadedUObjects(FName Package, bool bCanProcessNewlyLoadedObjects)
{
	// A default object's constructor may load a library; its records are taken by the loop below.
	static bool bProcessing = false;
	// When processing is not allowed, records stay queued for a later call.
	if (bProcessing || !bCanProcessNewlyLoadedObjects)
	{
		return;
	}
	bProcessing = true;

	FPendingRegistrations& Pending = GetPendingRegistrations();
	while (!Pending.IsEmpty())
	{
		// Taking the whole queue lets records made while this batch runs gather in Pending for the
		// next pass of the loop. The reassignment below makes Pending empty whatever state the
		// move left it in.
		const FPendingRegistrations Batch = MoveTemp(Pending);
		Pending = FPendingRegistrations();

		for (const FPendingPackage& Entry : Batch.Packages)
		{
			Entry.OuterRegister();
		}
		for (const FStructRegisterCompiledInInfo& Entry : Batch.Structs)
		{
			Entry.OuterRegister();
		}
		for (const FClassRegisterCompiledInInfo& Entry : Batch.Classes)
		{
			// Every class's inner step runs before any class's outer step.
			Entry.InnerRegister();
		}
		for (const FClassRegisterCompiledInInfo& Entry : Batch.Classes)
		{
			Entry.OuterRegister();
		}
		for (const FEnumRegisterCompiledInInfo& Entry : Batch.Enums)
		{
			Entry.OuterRegister();
		}
		// Default objects last, once every new class is complete, in registration order.
		for (const FClassRegisterCompiledInInfo& Entry : Batch.Classes)
		{
			Entry.InnerRegister()->GetDefaultObject();
		}
	}

	bProcessing = false;
}
