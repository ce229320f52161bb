// UObject: the base class of every reflected class.
#pragma once

#include "UObject/UObjectBaseUtility.h"
#include "UObject/WeakObjectMethodBinding.h"

class UFunction;

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	// The root of the hierarchy declares itself: DECLARE_CLASS would derive its flags from its base.
private:
	UObject& operator=(UObject&&);
	UObject& operator=(const UObject&);
	static UClass* GetPrivateStaticClass();
	static void StaticRegisterNativesUObject() {}

public:
	static constexpr EClassFlags StaticClassFlags = CLASS_None;
	typedef UObject Super;
	typedef UObject ThisClass;
	typedef UObject WithinClass;
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); }
	inline static constexpr const TCHAR* StaticPackage() { return TEXT("/Script/CoreUObject"); }
	inline static constexpr EClassCastFlags StaticClassCastFlags() { return CASTCLASS_None; }
	inline static constexpr const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	inline void* operator new(const size_t InSize, EInternal InInternalOnly,
							  UObject* InOuter = GetTransientOuterObject(), FName InName = FName(),
							  EObjectFlags InSetFlags = RF_NoFlags)
	{
		return StaticAllocateObjectForClass(StaticClass(), InOuter, InName, InSetFlags);
	}
	inline void* operator new(const size_t InSize, EInternal* InMem) { return (void*)InMem; }
	inline void operator delete(void* InMem) { UE::CoreUObject::Private::ReportObjectDelete(InMem); }

	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	UObject(FVTableHelper& Helper);
	virtual ~UObject() override;

	static UObject* __VTableCtorCaller(FVTableHelper& Helper)
	{
		return new (EC_InternalUseOnlyConstructor, GetTransientOuterObject(), FName(),
					RF_NeedLoad | RF_ClassDefaultObject | RF_TagGarbageTemp) UObject(Helper);
	}
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) UObject(X); }

	// Creates a subobject of this object while it is being constructed (from its constructor only).
	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(
			SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), /*bIsRequired*/ true, bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
									bool bIsRequired, bool bIsTransient);

	// The world the object lives in; objects outside the Engine's world hierarchy have none.
	virtual class UWorld* GetWorld() const { return nullptr; }

	// Lifecycle.
	virtual void PostInitProperties();
	virtual void PostLoad();
	virtual void BeginDestroy();
	virtual void FinishDestroy();
	// Marks the object as garbage and runs BeginDestroy once; true when it did so now.
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();

	// Script calls: calls the function's native with the parameter block Parms (laid out as its parameters).
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	UFunction* FindFunction(FName InName) const;
	// Fails a check naming the function and the class when there is none.
	UFunction* FindFunctionChecked(FName InName) const;

	// The class static hooks generated code takes the addresses of (through UOBJECT_CPPCLASS_STATICFUNCTIONS_FORCLASS).
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) {}
	static void DeclareCustomVersions(FArchive& Ar, const UClass* SpecificSubclass) {}
	static void AppendToClassSchema(FAppendToClassSchemaContext& Context) {}
	static void DeclareConstructClasses(TArray<FTopLevelAssetPath>& OutConstructClasses, const UClass* SpecificSubclass)
	{
	}
};

COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
