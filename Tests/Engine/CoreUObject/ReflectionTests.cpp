// Registration of reflected classes, enums and functions from the generated records, and what reflection
// then tells about them.
#include "CoreUObjectTestFixture.h"

#include "Modules/ModuleManager.h"

// Generated construct functions, declared here so the test can call them directly and compare
// their result with StaticClass.
UClass* Z_Construct_UClass_UCoreTestObject();
UClass* Z_Construct_UClass_UCoreTestObject_NoRegister();

namespace
{
// Taken by a static initializer of this program, before anything has processed the compiled-in records.
struct FEarlyClassAccess
{
	// EarlyAccess is a namespace-scope object, so these member initializers run during static
	// initialization. The flags are read from the class at that moment.
	UClass* Class = UCoreTestObject::StaticClass();
	bool bWasConstructed = Class->HasAnyClassFlags(CLASS_Constructed);
	bool bWasNative = Class->IsNative();
};
const FEarlyClassAccess EarlyAccess;

// Mirrors OnHit's parameter block in declaration order so sizeof and offsetof can be checked
// against ParmsSize and parameter offsets. It is also passed to ProcessEvent. Six parameters, no
// return value.
struct FOnHitParms
{
	UObject* Source;
	UCoreTestBase* Other;
	UObject* Third;
	int32 Index;
	bool bFromSweep;
	FCoreTestHit Hit;
};

// ScaleCount's parameter block: two inputs, then the return value last. NumParms counts the return
// value too, which gives 3.
struct FScaleCountParms
{
	int32 Count;
	float Factor;
	int32 ReturnValue;
};

// A script package whose library "loads" during a test.
FPackageRegistrationInfo LatePackageInfo;
// Construct function handed to RegisterCompiledInInfo. It builds the package into
// LatePackageInfo.OuterSingleton and returns it. The params are static so they outlive the call.
// The last value comes back from GetDeclarationsHash.
UPackage* ConstructLatePackage()
{
	static const UECodeGen_Private::FPackageParams Params = {"/Script/CoreUObjectLate",			  nullptr, 0,
															 PKG_CompiledIn | PKG_ContainsScript, 0x11u,   0x22u};
	UECodeGen_Private::ConstructUPackage(LatePackageInfo.OuterSingleton, Params);
	return LatePackageInfo.OuterSingleton;
}
} // namespace

using CoreUObjectReflection = FCoreUObjectTest;

TEST_F(CoreUObjectReflection, EveryClassAccessorReturnsTheOneClassObjectCreatedBeforeProcessing)
{
	UClass* Class = UCoreTestObject::StaticClass();
	EXPECT_EQ(EarlyAccess.Class, Class);
	EXPECT_FALSE(EarlyAccess.bWasConstructed) << "the bare class exists before the records are processed";
	EXPECT_TRUE(EarlyAccess.bWasNative);
	// The no-register accessor, StaticClass and the full construct function all return the same
	// class object that existed before the records were processed.
	EXPECT_EQ(Z_Construct_UClass_UCoreTestObject_NoRegister(), Class);
	EXPECT_EQ(StaticClass<UCoreTestObject>(), Class);
	EXPECT_EQ(Z_Construct_UClass_UCoreTestObject(), Class);
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), UCoreTestBase::StaticClass());
	EXPECT_EQ(UCoreTestBase::StaticClass()->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	// UObject's ClassWithin is UObject itself.
	EXPECT_EQ(UObject::StaticClass()->ClassWithin, UObject::StaticClass());
	// Reflection adds no storage, so the class's property size equals sizeof of the C++ class.
	EXPECT_EQ(Class->GetPropertiesSize(), (int32)sizeof(UCoreTestObject));
}

TEST_F(CoreUObjectReflection, RecordsAreBuiltWhenTheModuleManagerReportsALoadedLibrary)
{
	// Registering only records the construct function and version info. The package is built
	// later, when loaded objects are processed.
	RegisterCompiledInInfo(&ConstructLatePackage, TEXT("/Script/CoreUObjectLate"), LatePackageInfo,
						   CONSTRUCT_RELOAD_VERSION_INFO(FPackageReloadVersionInfo, 0x11u, 0x22u));
	EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Script/CoreUObjectLate")), nullptr) << "recording builds nothing";
	EXPECT_EQ(LatePackageInfo.ReloadVersionInfo.BodyHash, 0x11u);

	// Reporting the module as loaded makes the pending records be processed, which calls
	// ConstructLatePackage.
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Broadcast(FName(TEXT("CoreUObjectLate")), true);

	UPackage* Late = FindObject<UPackage>(nullptr, TEXT("/Script/CoreUObjectLate"));
	ASSERT_NE(Late, nullptr);
	EXPECT_EQ(Late, LatePackageInfo.OuterSingleton);
	EXPECT_EQ(Late->GetPackageFlags(), PKG_CompiledIn | PKG_ContainsScript);
	EXPECT_EQ(Late->GetDeclarationsHash(), 0x22u);
}

TEST_F(CoreUObjectReflection, ClassesAreFoundUnderTheirReflectedNameOnly)
{
	UClass* Class = UCoreTestObject::StaticClass();
	EXPECT_EQ(Class->GetName(), TEXT("CoreTestObject"));
	EXPECT_EQ(Class->GetPathName(), TEXT("/Script/CoreUObjectTests.CoreTestObject"));
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.CoreTestObject")), Class);
	// The C++ prefix is not part of the reflected name, so "UCoreTestObject" finds nothing.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.UCoreTestObject")), nullptr);
	// FindFirstObject matches a short name without a package path.
	EXPECT_EQ(FindFirstObject<UClass>(TEXT("CoreTestObject")), Class);
	EXPECT_EQ(FindFirstObject<UClass>(TEXT("UCoreTestObject")), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Object")), UObject::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Class")), UClass::StaticClass());
	// A class is not found as an object of an unrelated class.
	EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Script/CoreUObjectTests.CoreTestObject")), nullptr);

	UPackage* ScriptPackage = FindObject<UPackage>(nullptr, TEXT("/Script/CoreUObjectTests"));
	ASSERT_NE(ScriptPackage, nullptr);
	EXPECT_EQ(Class->GetOuter(), ScriptPackage);
	EXPECT_EQ(Class->GetOutermost(), ScriptPackage);
	EXPECT_EQ(ScriptPackage->GetPackageFlags(), PKG_CompiledIn);
	EXPECT_EQ(ScriptPackage->GetBodyHash(), 0x1A2B3C4Du);
	EXPECT_EQ(ScriptPackage->GetDeclarationsHash(), 0x5E6F7A8Bu);
	// CreatePackage with an existing package name returns that package instead of creating
	// another.
	EXPECT_EQ(CreatePackage(TEXT("/Script/CoreUObjectTests")), ScriptPackage);
}

TEST_F(CoreUObjectReflection, PropertiesKeepDeclarationOrderKindsFlagsOffsetsAndMetadata)
{
	struct FExpectedProperty
	{
		const TCHAR* Name;
		const TCHAR* FieldClassName;
		const TCHAR* CppType;
		uint64 Flags;
		int32 Offset;
		const TCHAR* Category;
	};
	// One row per property, in the order TFieldIterator yields them. The flags are compared as raw
	// bits. Offsets come from offsetof, so they follow the C++ layout.
	const FExpectedProperty Expected[] = {
		{TEXT("Speed"), TEXT("FloatProperty"), TEXT("float"), 0x0010000000000005ull, offsetof(UCoreTestObject, Speed),
		 TEXT("Stats")},
		{TEXT("bArmed"), TEXT("BoolProperty"), TEXT("bool"), 0x0010000000020015ull, offsetof(UCoreTestObject, bArmed),
		 TEXT("Stats")},
		{TEXT("Kind"), TEXT("EnumProperty"), TEXT("ECoreTestKind"), 0x0010000000000001ull,
		 offsetof(UCoreTestObject, Kind), TEXT("Stats")},
		{TEXT("Extent"), TEXT("StructProperty"), TEXT("FVector2D"), 0x0010000000000001ull,
		 offsetof(UCoreTestObject, Extent), TEXT("Play Area")},
		{TEXT("Part"), TEXT("ObjectProperty"), TEXT("TObjectPtr<UCoreTestPart>"), 0x00160000000A0009ull,
		 offsetof(UCoreTestObject, Part), TEXT("Parts")},
		{TEXT("SpawnClass"), TEXT("ClassProperty"), TEXT("TSubclassOf<UCoreTestBase>"), 0x0014000000010001ull,
		 offsetof(UCoreTestObject, SpawnClass), TEXT("Spawning")},
		// The base's properties come after the class's own.
		{TEXT("BaseValue"), TEXT("IntProperty"), TEXT("int32"), 0x0010000000000001ull,
		 offsetof(UCoreTestBase, BaseValue), TEXT("Base")},
	};

	int32 Index = 0;
	// The iterator yields the class's own properties, then its super's. Index advances together
	// with the iterator, so it counts the properties visited.
	for (TFieldIterator<FProperty> It(UCoreTestObject::StaticClass()); It; ++It, ++Index)
	{
		// Asserted so that an extra property stops the loop before Expected is indexed past its
		// end.
		ASSERT_LT(Index, (int32)UE_ARRAY_COUNT(Expected)) << "unexpected property " << TCHAR_TO_UTF8(*It->GetName());
		const FExpectedProperty& Want = Expected[Index];
		// Tags every failure inside this iteration with the property's name.
		SCOPED_TRACE(TCHAR_TO_UTF8(Want.Name));
		EXPECT_EQ(It->GetName(), Want.Name);
		EXPECT_EQ(It->GetClass()->GetName(), Want.FieldClassName);
		EXPECT_EQ(It->GetCPPType(), Want.CppType);
		EXPECT_EQ((uint64)It->PropertyFlags, Want.Flags);
		EXPECT_EQ(It->GetOffset_ForInternal(), Want.Offset);
		EXPECT_EQ(It->GetMetaData(TEXT("Category")), Want.Category);
		EXPECT_EQ(It->ArrayDim, 1);
	}
	// Catches properties missing from the class, which the per-row checks alone would not notice.
	EXPECT_EQ(Index, (int32)UE_ARRAY_COUNT(Expected));

	const FProperty* Speed = UCoreTestObject::StaticClass()->FindPropertyByName(TEXT("Speed"));
	ASSERT_NE(Speed, nullptr);
	EXPECT_EQ(Speed->GetOwnerClass(), UCoreTestObject::StaticClass());
	// The ToolTip is the declaration comment with the "// " markers removed and the line break
	// kept. The Comment entry keeps the raw text.
	EXPECT_EQ(Speed->GetMetaData(TEXT("ToolTip")), TEXT("Movement speed\nin units per second"));
	EXPECT_EQ(Speed->GetMetaData(TEXT("Comment")), TEXT("// Movement speed\n// in units per second\n"));
	EXPECT_FALSE(Speed->HasMetaData(TEXT("EditInline")));
	// A missing key reads as an empty string.
	EXPECT_EQ(Speed->GetMetaData(TEXT("EditInline")), TEXT(""));
	EXPECT_EQ(FindFProperty<FProperty>(UCoreTestObject::StaticClass(), TEXT("Part"))->GetMetaData(TEXT("EditInline")),
			  TEXT("true"));

	// Typed lookups: the kind must match, and the base's properties are found from the subclass.
	EXPECT_NE(FindFProperty<FIntProperty>(UCoreTestObject::StaticClass(), TEXT("BaseValue")), nullptr);
	// A typed lookup returns null when the property is of another kind. A base class does not see
	// its subclass's properties.
	EXPECT_EQ(FindFProperty<FFloatProperty>(UCoreTestObject::StaticClass(), TEXT("BaseValue")), nullptr);
	EXPECT_EQ(FindFProperty<FIntProperty>(UCoreTestBase::StaticClass(), TEXT("Speed")), nullptr);
}

TEST_F(CoreUObjectReflection, TypedPropertiesDescribeTheirTargets)
{
	UClass* Class = UCoreTestObject::StaticClass();
	const FEnumProperty* Kind = CastField<FEnumProperty>(Class->FindPropertyByName(TEXT("Kind")));
	ASSERT_NE(Kind, nullptr);
	EXPECT_EQ(Kind->GetEnum(), StaticEnum<ECoreTestKind>());
	ASSERT_NE(Kind->GetUnderlyingProperty(), nullptr);
	EXPECT_TRUE(Kind->GetUnderlyingProperty()->IsA<FByteProperty>());
	EXPECT_EQ(Kind->GetUnderlyingProperty()->GetOwnerStruct(), Class);
	// The enum property has one byte of storage, matching its byte underlying property.
	EXPECT_EQ(Kind->GetSize(), 1);
	// The underlying property belongs to the enum property, not to the class.
	EXPECT_EQ(Class->FindPropertyByName(TEXT("UnderlyingType")), nullptr);

	const FStructProperty* Extent = CastField<FStructProperty>(Class->FindPropertyByName(TEXT("Extent")));
	ASSERT_NE(Extent, nullptr);
	EXPECT_EQ(Extent->Struct, TBaseStructure<FVector2D>::Get());
	EXPECT_EQ(Extent->GetSize(), (int32)sizeof(FVector2D));

	const FObjectProperty* Part = CastField<FObjectProperty>(Class->FindPropertyByName(TEXT("Part")));
	ASSERT_NE(Part, nullptr);
	EXPECT_EQ(Part->PropertyClass, UCoreTestPart::StaticClass());
	// An object property is not a class property, but a class property is an object property. The
	// casts work in one direction only.
	EXPECT_EQ(CastField<FClassProperty>(Part), nullptr);

	const FClassProperty* SpawnClass = CastField<FClassProperty>(Class->FindPropertyByName(TEXT("SpawnClass")));
	ASSERT_NE(SpawnClass, nullptr);
	// The value held is a class, so PropertyClass is UClass. MetaClass is the bound the class must
	// derive from.
	EXPECT_EQ(SpawnClass->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(SpawnClass->MetaClass, UCoreTestBase::StaticClass());
	EXPECT_NE(CastField<FObjectPropertyBase>(SpawnClass), nullptr) << "a class property is an object property";
	EXPECT_EQ(CastField<FNumericProperty>(SpawnClass), nullptr);

	const FNumericProperty* Speed = CastField<FNumericProperty>(Class->FindPropertyByName(TEXT("Speed")));
	ASSERT_NE(Speed, nullptr);
	EXPECT_TRUE(Speed->IsFloatingPoint());
	EXPECT_FALSE(Speed->IsInteger());
}

TEST_F(CoreUObjectReflection, PropertiesReadAndWriteObjectValues)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	UClass* Class = UCoreTestObject::StaticClass();

	FFloatProperty* Speed = FindFProperty<FFloatProperty>(Class, TEXT("Speed"));
	EXPECT_EQ(Speed->GetPropertyValue_InContainer(Object), 1.5f);
	Speed->SetPropertyValue_InContainer(Object, 4.25f);
	EXPECT_EQ(Object->Speed, 4.25f);
	// Floats are formatted with six decimals.
	EXPECT_EQ(Speed->GetNumericPropertyValueToString(Speed->ContainerPtrToValuePtr<void>(Object)), TEXT("4.250000"));
	EXPECT_TRUE(Speed->SetNumericPropertyValueFromString(Speed->ContainerPtrToValuePtr<void>(Object), TEXT("2.5")));
	EXPECT_EQ(Object->Speed, 2.5f);
	// Text that does not parse returns false and leaves the value as it was.
	EXPECT_FALSE(Speed->SetNumericPropertyValueFromString(Speed->ContainerPtrToValuePtr<void>(Object), TEXT("fast")));
	EXPECT_EQ(Object->Speed, 2.5f);

	FIntProperty* BaseValue = FindFProperty<FIntProperty>(Class, TEXT("BaseValue"));
	// The setter takes an int64 and stores it into the int32 field.
	BaseValue->SetIntPropertyValue(BaseValue->ContainerPtrToValuePtr<void>(Object), (int64)-12);
	EXPECT_EQ(Object->BaseValue, -12);
	EXPECT_EQ(BaseValue->GetSignedIntPropertyValue(BaseValue->ContainerPtrToValuePtr<void>(Object)), -12);

	FEnumProperty* Kind = FindFProperty<FEnumProperty>(Class, TEXT("Kind"));
	// The enum is written through its byte underlying property. The value 6 is Tank's, as the
	// enumerator table shows.
	Kind->GetUnderlyingProperty()->SetIntPropertyValue(Kind->ContainerPtrToValuePtr<void>(Object), (int64)6);
	EXPECT_EQ(Object->Kind, ECoreTestKind::Tank);

	UCoreTestObject* Other = NewObject<UCoreTestObject>(Package);
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		// Properties flagged as instanced references are skipped, so Other keeps pointing at its
		// own subobject instead of Object's.
		if (!It->HasAnyPropertyFlags(CPF_InstancedReference))
		{
			It->CopyCompleteValue_InContainer(Other, Object);
		}
	}
	EXPECT_EQ(Other->Speed, 2.5f);
	EXPECT_EQ(Other->BaseValue, -12);
	EXPECT_EQ(Other->Kind, ECoreTestKind::Tank);
	// Identical_InContainer compares the two objects' values of that property.
	EXPECT_TRUE(FindFProperty<FProperty>(Class, TEXT("Kind"))->Identical_InContainer(Object, Other));
	Other->Extent = FVector2D(9.0, 9.0);
	EXPECT_FALSE(FindFProperty<FProperty>(Class, TEXT("Extent"))->Identical_InContainer(Object, Other));
}

TEST_F(CoreUObjectReflection, BoolPropertyIsOneNativeByteWrittenWhole)
{
	FBoolProperty* Armed = FindFProperty<FBoolProperty>(UCoreTestObject::StaticClass(), TEXT("bArmed"));
	ASSERT_NE(Armed, nullptr);
	EXPECT_TRUE(Armed->IsNativeBool());
	// Native bool: one byte, bit mask 1 for reads, and a field mask of 0xFF, so a write covers the
	// whole byte.
	EXPECT_EQ(Armed->ElementSize, 1);
	EXPECT_EQ(Armed->FieldSize, 1);
	EXPECT_EQ(Armed->ByteOffset, 0);
	EXPECT_EQ(Armed->ByteMask, 1);
	EXPECT_EQ(Armed->FieldMask, 0xFF);
	EXPECT_EQ(Armed->GetOffset_ForInternal(), (int32)offsetof(UCoreTestObject, bArmed));

	// On raw memory: the setter replaces the whole byte and leaves its neighbours alone.
	uint8 Block[sizeof(UCoreTestObject)];
	// 0xAA filling lets the test detect a write that strays into neighbouring bytes.
	FMemory::Memset(Block, 0xAA, sizeof(Block));
	const int32 Offset = Armed->GetOffset_ForInternal();
	// 0xFE has its low bit clear. After setting true the byte is exactly 1, not 0xFF, which shows
	// the whole byte was replaced rather than one bit set.
	Block[Offset] = 0xFE;
	Armed->SetPropertyValue_InContainer(Block, true);
	EXPECT_EQ(Block[Offset], 1);
	Block[Offset] = 0xFF;
	Armed->SetPropertyValue_InContainer(Block, false);
	EXPECT_EQ(Block[Offset], 0);
	EXPECT_EQ(Block[Offset - 1], 0xAA);
	EXPECT_EQ(Block[Offset + 1], 0xAA);

	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	EXPECT_TRUE(Armed->GetPropertyValue_InContainer(Object));
	Armed->SetPropertyValue_InContainer(Object, false);
	EXPECT_FALSE(Object->bArmed);
}

TEST_F(CoreUObjectReflection, ClassesInheritFlagsConfigAndCategoriesFromTheirBase)
{
	const UClass* Part = UCoreTestPart::StaticClass();
	const UClass* Base = UCoreTestBase::StaticClass();
	const UClass* Object = UCoreTestObject::StaticClass();

	EXPECT_TRUE(Part->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers | CLASS_Constructed));
	EXPECT_FALSE(Part->HasAnyClassFlags(CLASS_Config | CLASS_Transient | CLASS_HasInstancedReference));
	EXPECT_EQ(Part->GetConfigName(), FName(TEXT("Engine")));

	EXPECT_TRUE(Base->HasAllClassFlags(CLASS_Native | CLASS_Config));
	EXPECT_EQ(Base->GetConfigName(), FName(TEXT("Game")));

	// Config from the base, Transient and the instanced reference from its own declaration.
	EXPECT_TRUE(Object->HasAllClassFlags(CLASS_Native | CLASS_Config | CLASS_Transient | CLASS_HasInstancedReference |
										 CLASS_Constructed));
	EXPECT_EQ(Object->GetConfigName(), FName(TEXT("Game")));
	// StaticClassFlags holds exactly Transient and Config. Native, Constructed and
	// HasInstancedReference, checked above, are not part of it.
	EXPECT_EQ(UCoreTestObject::StaticClassFlags, CLASS_Transient | CLASS_Config);

	EXPECT_EQ(Part->GetMetaData(TEXT("HideCategories")), TEXT(""));
	EXPECT_EQ(Base->GetMetaData(TEXT("HideCategories")), TEXT("Rendering Physics"));
	// The class's own hidden category, Input, is put ahead of the base's list.
	EXPECT_EQ(Object->GetMetaData(TEXT("HideCategories")), TEXT("Input Rendering Physics"));
	EXPECT_EQ(Object->GetMetaData(TEXT("IncludePath")), TEXT("CoreUObjectTestTypes.h"));

	EXPECT_STREQ(Object->GetPrefixCPP(), TEXT("U"));
	EXPECT_TRUE(Object->IsChildOf(Base));
	EXPECT_TRUE(Object->IsChildOf<UObject>());
	EXPECT_FALSE(Base->IsChildOf(Object));
	EXPECT_FALSE(Part->IsChildOf(Base));
}

TEST_F(CoreUObjectReflection, FunctionsAndNativesAreRegisteredInAlphabeticalOrder)
{
	UClass* Class = UCoreTestObject::StaticClass();
	// Name and native pairs in alphabetical order, which matches the order of the function
	// iterator below.
	ASSERT_EQ(Class->NativeFunctionLookupTable.Num(), 2);
	EXPECT_EQ(Class->NativeFunctionLookupTable[0].Name, FName(TEXT("OnHit")));
	EXPECT_EQ(Class->NativeFunctionLookupTable[1].Name, FName(TEXT("ScaleCount")));

	TArray<FString> FunctionNames;
	for (TFieldIterator<UFunction> It(Class); It; ++It)
	{
		FunctionNames.Add(It->GetName());
	}
	ASSERT_EQ(FunctionNames.Num(), 2);
	EXPECT_EQ(FunctionNames[0], TEXT("OnHit"));
	EXPECT_EQ(FunctionNames[1], TEXT("ScaleCount"));

	UFunction* ScaleCount = Class->FindFunctionByName(TEXT("ScaleCount"));
	ASSERT_NE(ScaleCount, nullptr);
	EXPECT_EQ(ScaleCount->GetOuter(), Class);
	EXPECT_EQ(ScaleCount->GetOwnerClass(), Class);
	// The registered native is the class's exec thunk for ScaleCount.
	EXPECT_EQ(ScaleCount->GetNativeFunc(), (FNativeFuncPtr)&UCoreTestObject::execScaleCount);
	EXPECT_TRUE(ScaleCount->HasAllFunctionFlags(FUNC_Native | FUNC_BlueprintCallable | FUNC_HasOutParms));
	EXPECT_EQ(ScaleCount->NumParms, 3);
	EXPECT_EQ(ScaleCount->ParmsSize, sizeof(FScaleCountParms));
	// Count is at offset 0 and Factor at 4, so ReturnValue is at 8. That matches the offsetof in
	// FScaleCountParms.
	EXPECT_EQ(ScaleCount->ReturnValueOffset, offsetof(FScaleCountParms, ReturnValue));
	ASSERT_NE(ScaleCount->GetReturnProperty(), nullptr);
	EXPECT_EQ(ScaleCount->GetReturnProperty()->GetName(), TEXT("ReturnValue"));
	EXPECT_EQ(ScaleCount->GetMetaData(TEXT("Category")), TEXT("Math"));

	UFunction* OnHit = Class->FindFunctionByName(TEXT("OnHit"));
	ASSERT_NE(OnHit, nullptr);
	// A function without a return value has MAX_uint16 as its return offset.
	EXPECT_EQ(OnHit->ReturnValueOffset, MAX_uint16);
	EXPECT_EQ(OnHit->GetReturnProperty(), nullptr);
	EXPECT_EQ(OnHit->NumParms, 6);
	EXPECT_EQ(OnHit->ParmsSize, sizeof(FOnHitParms));
	const FProperty* Hit = OnHit->FindPropertyByName(TEXT("Hit"));
	ASSERT_NE(Hit, nullptr);
	EXPECT_EQ(Hit->GetCPPType(), TEXT("FCoreTestHit"));
	// A const struct reference parameter carries Parm, OutParm, ReferenceParm and ConstParm.
	EXPECT_TRUE(Hit->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm));
	EXPECT_EQ(Hit->GetOffset_ForUFunction(), (int32)offsetof(FOnHitParms, Hit));
	EXPECT_EQ(OnHit->FindPropertyByName(TEXT("bFromSweep"))->GetOffset_ForUFunction(),
			  (int32)offsetof(FOnHitParms, bFromSweep));

	// Functions are looked up through the bases; a subclass finds its base's, not the other way round.
	EXPECT_EQ(UCoreTestBase::StaticClass()->FindFunctionByName(TEXT("OnHit")), nullptr);
	// Unknown names return null.
	EXPECT_EQ(Class->FindFunctionByName(TEXT("Missing")), nullptr);
}

TEST_F(CoreUObjectReflection, ProcessEventCallsTheNativeWithParametersAndReturnValue)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);

	FScaleCountParms ScaleParms{7, 2.5f, 0};
	// ProcessEvent reads the inputs from the block and writes the return value back into it. For
	// Count 7 and Factor 2.5 the result is 17.
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("ScaleCount")), &ScaleParms);
	EXPECT_EQ(ScaleParms.ReturnValue, 17);

	UCoreTestBase* Other = NewObject<UCoreTestBase>(Package);
	FCoreTestHit Hit;
	Hit.Time = 0.25f;
	Hit.Item = 4;
	Hit.bBlockingHit = true;
	Hit.Location = FVector2D(5.0, 6.0);
	// Initialized in member order, so the third object parameter is null.
	FOnHitParms HitParms{Package, Other, nullptr, 42, true, Hit};
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("OnHit")), &HitParms);
	EXPECT_EQ(Object->HitCalls, 1);
	EXPECT_EQ(Object->LastSource, Package);
	EXPECT_EQ(Object->LastOther, Other);
	EXPECT_EQ(Object->LastThird, nullptr);
	EXPECT_EQ(Object->LastIndex, 42);
	EXPECT_TRUE(Object->bLastFromSweep);
	// The struct passed by const reference arrives equal to what was sent.
	EXPECT_EQ(Object->LastHit, Hit);
}

TEST_F(CoreUObjectReflection, StructReferenceParameterReadsAsDefaultWithoutLocals)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	// Non-default values are set first, so the checks can tell the call overwrote them.
	Object->LastHit.Time = 99.0f;
	Object->LastIndex = 99;
	Object->bLastFromSweep = true;
	UFunction* OnHit = Object->FindFunctionChecked(TEXT("OnHit"));

	// The frame has no Locals block, so the native has no parameter memory to read from. The
	// checks below show each parameter arrives as its default value.
	FFrame Stack(Object, OnHit, nullptr, nullptr, OnHit->ChildProperties);
	OnHit->Invoke(Object, Stack, nullptr);

	EXPECT_EQ(Object->HitCalls, 1);
	EXPECT_EQ(Object->LastHit, FCoreTestHit());
	EXPECT_EQ(Object->LastIndex, 0);
	EXPECT_FALSE(Object->bLastFromSweep);
	EXPECT_EQ(Object->LastSource, nullptr);
	// The property chain is used up, which shows every parameter was read in turn.
	EXPECT_EQ(Stack.PropertyChainForCompiledIn, nullptr) << "every parameter was stepped over";
}

TEST_F(CoreUObjectReflection, NativeStructsDescribeTheirMembers)
{
	struct FExpectedStruct
	{
		UScriptStruct* Struct;
		const TCHAR* Name;
		int32 Size;
		TArray<FString> Members;
	};
	// Members are listed in memory order, which is why FColor reads B, G, R, A.
	const FExpectedStruct Expected[] = {
		{TBaseStructure<FVector>::Get(), TEXT("Vector"), (int32)sizeof(FVector), {TEXT("X"), TEXT("Y"), TEXT("Z")}},
		{StaticStruct<FVector2D>(), TEXT("Vector2D"), (int32)sizeof(FVector2D), {TEXT("X"), TEXT("Y")}},
		{Z_Construct_UScriptStruct_FRotator(),
		 TEXT("Rotator"),
		 (int32)sizeof(FRotator),
		 {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")}},
		{Z_Construct_UScriptStruct_FLinearColor(),
		 TEXT("LinearColor"),
		 (int32)sizeof(FLinearColor),
		 {TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A")}},
		{Z_Construct_UScriptStruct_FColor(),
		 TEXT("Color"),
		 (int32)sizeof(FColor),
		 {TEXT("B"), TEXT("G"), TEXT("R"), TEXT("A")}},
		{Z_Construct_UScriptStruct_FCoreTestHit(),
		 TEXT("CoreTestHit"),
		 (int32)sizeof(FCoreTestHit),
		 {TEXT("Time"), TEXT("Item"), TEXT("bBlockingHit"), TEXT("Location")}},
	};
	for (const FExpectedStruct& Want : Expected)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Want.Name));
		ASSERT_NE(Want.Struct, nullptr);
		EXPECT_EQ(Want.Struct->GetName(), Want.Name);
		EXPECT_EQ(Want.Struct->GetStructureSize(), Want.Size);
		TArray<FString> Members;
		// Starting at -1 lets a first member at offset 0 pass the greater-than check.
		int32 PreviousOffset = -1;
		for (TFieldIterator<FProperty> It(Want.Struct); It; ++It)
		{
			Members.Add(It->GetName());
			// Offsets must strictly increase, so the member list follows memory order.
			EXPECT_GT(It->GetOffset_ForInternal(), PreviousOffset) << "members are in memory order";
			PreviousOffset = It->GetOffset_ForInternal();
		}
		EXPECT_EQ(Members, Want.Members);
	}
	EXPECT_EQ(TBaseStructure<FVector>::Get()->GetPathName(), TEXT("/Script/CoreUObject.Vector"));
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/CoreUObject.Color")),
			  Z_Construct_UScriptStruct_FColor());

	// The native operations construct, copy and compare the C++ struct.
	UScriptStruct* HitStruct = Z_Construct_UScriptStruct_FCoreTestHit();
	// Raw storage aligned for the struct. InitializeStruct runs its constructor and DestroyStruct
	// its destructor, so the two calls must stay paired.
	alignas(FCoreTestHit) uint8 Storage[sizeof(FCoreTestHit)];
	HitStruct->InitializeStruct(Storage);
	EXPECT_EQ(*(FCoreTestHit*)Storage, FCoreTestHit());
	FCoreTestHit Changed;
	Changed.Item = 12;
	// Item differs, so the comparison fails until the copy below.
	EXPECT_FALSE(HitStruct->CompareScriptStruct(Storage, &Changed));
	HitStruct->CopyScriptStruct(Storage, &Changed);
	EXPECT_TRUE(HitStruct->CompareScriptStruct(Storage, &Changed));
	HitStruct->DestroyStruct(Storage);
}

TEST_F(CoreUObjectReflection, EnumKnowsItsEnumeratorsByIndexValueAndName)
{
	UEnum* Enum = StaticEnum<ECoreTestKind>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetPathName(), TEXT("/Script/CoreUObjectTests.ECoreTestKind"));
	EXPECT_EQ(Enum->CppType, TEXT("ECoreTestKind"));
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_FALSE(Enum->HasAnyEnumFlags(EEnumFlags::Flags));
	ASSERT_EQ(Enum->NumEnums(), 4) << "no _MAX entry";

	struct FExpectedEnumerator
	{
		const TCHAR* FullName;
		const TCHAR* ShortName;
		int64 Value;
		const TCHAR* ToolTip;
	};
	// The values jump from 1 to 5, so indices and values differ: Turret is index 2 with value 5.
	const FExpectedEnumerator Expected[] = {
		{TEXT("ECoreTestKind::Fodder"), TEXT("Fodder"), 0, TEXT("The slowest")},
		{TEXT("ECoreTestKind::Runner"), TEXT("Runner"), 1, TEXT("Runs at the player")},
		{TEXT("ECoreTestKind::Turret"), TEXT("Turret"), 5, TEXT("")},
		{TEXT("ECoreTestKind::Tank"), TEXT("Tank"), 6, TEXT("")},
	};
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(Expected); ++Index)
	{
		const FExpectedEnumerator& Want = Expected[Index];
		SCOPED_TRACE(TCHAR_TO_UTF8(Want.ShortName));
		EXPECT_EQ(Enum->GetNameByIndex(Index), FName(Want.FullName));
		EXPECT_EQ(Enum->GetNameStringByIndex(Index), Want.ShortName);
		EXPECT_EQ(Enum->GetValueByIndex(Index), Want.Value);
		// Maps the value back to its index. For example, 5 gives index 2.
		EXPECT_EQ(Enum->GetIndexByValue(Want.Value), Index);
		EXPECT_EQ(Enum->GetNameByValue(Want.Value), FName(Want.FullName));
		EXPECT_EQ(Enum->GetNameStringByValue(Want.Value), Want.ShortName);
		EXPECT_EQ(Enum->GetValueByName(FName(Want.ShortName)), Want.Value);
		EXPECT_EQ(Enum->GetValueByName(FName(Want.FullName)), Want.Value);
		EXPECT_EQ(Enum->GetValueByNameString(Want.ShortName), Want.Value);
		EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip"), Index), Want.ToolTip);
		EXPECT_TRUE(Enum->IsValidEnumValue(Want.Value));
	}

	// Unknown names give INDEX_NONE, whether short or qualified.
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Boss")), INDEX_NONE);
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("ECoreTestKind::Boss"))), INDEX_NONE);
	// 2 lies in the gap between 1 and 5, so it is not valid and has no name.
	EXPECT_FALSE(Enum->IsValidEnumValue(2));
	EXPECT_EQ(Enum->GetNameStringByValue(2), TEXT(""));
	EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip")), TEXT("Kinds of test enemies"));
	EXPECT_EQ(Enum->GetMetaData(TEXT("DisplayName"), 1), TEXT("Fast Runner"));
	EXPECT_FALSE(Enum->HasMetaData(TEXT("DisplayName"), 0));
	EXPECT_EQ(Enum->GetDisplayNameTextByIndex(1).ToString(), TEXT("Fast Runner"));
	// Without DisplayName metadata the display text falls back to the short name.
	EXPECT_EQ(Enum->GetDisplayNameTextByIndex(0).ToString(), TEXT("Fodder"));
	// The largest enumerator is 6 and there is no _MAX entry, so the maximum value is 6.
	EXPECT_EQ(Enum->GetMaxEnumValue(), 6);
}
