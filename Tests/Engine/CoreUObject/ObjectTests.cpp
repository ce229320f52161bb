// Creating objects: identity, names, default subobjects, class default objects, and classes made at run time.
#include "CoreUObjectTestFixture.h"

using CoreUObjectObjects = FCoreUObjectTest;

namespace
{
// An editor subclass of UCoreTestObject, as content would create it: not native, built on its base.
UClass* MakeEditorSubclass(UPackage* Package, const TCHAR* Name)
{
	// The class is created as an object in the test package, so it is not native. The super must
	// be set before Bind and StaticLink(true) run, because both work from it. The base's
	// properties and size carry over as a result.
	UClass* Class = NewObject<UClass>(Package, FName(Name), RF_Public);
	Class->SetSuperStruct(UCoreTestObject::StaticClass());
	Class->Bind();
	Class->StaticLink(true);
	return Class;
}
} // namespace

// Generated names are the class name plus a counter kept per class and per outer. First becomes
// CoreTestObject_0, Second becomes CoreTestObject_1, and Part becomes CoreTestPart_0 because it
// has its own class count.
TEST_F(CoreUObjectObjects, NewObjectGivesIdentityAndUniqueNamesPerClassAndOuter)
{
	UCoreTestObject* First = NewObject<UCoreTestObject>(Package);
	UCoreTestObject* Second = NewObject<UCoreTestObject>(Package);
	UCoreTestPart* Part = NewObject<UCoreTestPart>(Package);
	UCoreTestObject* Named = NewObject<UCoreTestObject>(Package, FName(TEXT("Director_1")), RF_Transient);
	UCoreTestObject* Inner = NewObject<UCoreTestObject>(First);

	EXPECT_EQ(First->GetClass(), UCoreTestObject::StaticClass());
	EXPECT_EQ(First->GetOuter(), Package);
	EXPECT_EQ(First->GetName(), TEXT("CoreTestObject_0"));
	EXPECT_EQ(Second->GetName(), TEXT("CoreTestObject_1"));
	EXPECT_EQ(Part->GetName(), TEXT("CoreTestPart_0"));
	EXPECT_EQ(Named->GetFName(), FName(TEXT("Director_1")));
	EXPECT_TRUE(Named->HasAnyFlags(RF_Transient));
	EXPECT_FALSE(First->HasAnyFlags(RF_Transient | RF_ClassDefaultObject));
	// Counting starts again in another outer.
	EXPECT_EQ(Inner->GetName(), TEXT("CoreTestObject_0"));
	EXPECT_NE(First->GetUniqueID(), Second->GetUniqueID());

	const FString PackagePath = Package->GetName();
	// Path separators: a '.' follows the package, a ':' follows an object that sits directly in a
	// package, and deeper levels use '.' again. This gives
	// "Pkg.CoreTestObject_0:CoreTestObject_0.Part".
	EXPECT_EQ(First->GetPathName(), PackagePath + TEXT(".CoreTestObject_0"));
	EXPECT_EQ(Inner->GetPathName(), PackagePath + TEXT(".CoreTestObject_0:CoreTestObject_0"));
	EXPECT_EQ(Inner->Part->GetPathName(), PackagePath + TEXT(".CoreTestObject_0:CoreTestObject_0.Part"));
	// The full name is the class name, a space, then the path name.
	EXPECT_EQ(First->GetFullName(), TEXT("CoreTestObject ") + PackagePath + TEXT(".CoreTestObject_0"));
	EXPECT_EQ(Inner->GetOutermost(), Package);
	EXPECT_EQ(Inner->GetTypedOuter<UCoreTestObject>(), First);
	EXPECT_EQ(Inner->GetTypedOuter<UPackage>(), Package);
	EXPECT_TRUE(Inner->IsIn(Package));
	EXPECT_FALSE(First->IsIn(Inner));

	EXPECT_EQ(FindObject<UCoreTestObject>(Package, TEXT("CoreTestObject_1")), Second);
	EXPECT_EQ(FindObject<UCoreTestObject>(nullptr, *(PackagePath + TEXT(".CoreTestObject_0:CoreTestObject_0"))), Inner);
	// The name exists in Package but belongs to another class, so the class-filtered fast lookup
	// returns null.
	EXPECT_EQ(FindObjectFast<UCoreTestPart>(Package, FName(TEXT("CoreTestObject_1"))), nullptr);
	EXPECT_EQ(FindObject<UCoreTestBase>(Package, TEXT("CoreTestObject_1")), Second) << "found as its base class";
	EXPECT_EQ(FindObject<UCoreTestBase>(Package, TEXT("CoreTestObject_1"), true), nullptr) << "not as exactly its base";
}

TEST_F(CoreUObjectObjects, ConstructorsCreateDefaultSubobjectsOwnedByTheObject)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	ASSERT_NE(Object->Part, nullptr);
	EXPECT_EQ(Object->Part->GetOuter(), Object);
	EXPECT_EQ(Object->Part->GetFName(), FName(TEXT("Part")));
	EXPECT_TRUE(Object->Part->HasAnyFlags(RF_DefaultSubObject));
	// An instance's default subobject is not an archetype. Only subobjects of a class default
	// object carry RF_ArchetypeObject.
	EXPECT_FALSE(Object->Part->HasAnyFlags(RF_ArchetypeObject));
	EXPECT_FALSE(Object->Part->IsTemplate());
	EXPECT_EQ(Object->Part->Level, 1);
	EXPECT_EQ(FindObject<UCoreTestPart>(Object, TEXT("Part")), Object->Part);

	// The constructor creates exactly one inner, Part, so GetObjectsWithOuter finds only it.
	TArray<UObject*> Inners;
	GetObjectsWithOuter(Object, Inners);
	ASSERT_EQ(Inners.Num(), 1);
	EXPECT_EQ(Inners[0], Object->Part);
}

TEST_F(CoreUObjectObjects, DefaultSubobjectsCanOnlyBeCreatedDuringConstruction)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	// EXPECT_DEATH runs the call in a child process and expects it to die with a message
	// containing the given text.
	EXPECT_DEATH(Object->CreateDefaultSubobject<UCoreTestPart>(TEXT("Late")), "inside the object's own constructor");
}

TEST_F(CoreUObjectObjects, AnObjectCannotTakeTheNameOfALiveOne)
{
	NewObject<UCoreTestPart>(Package, FName(TEXT("Twin")));
	// Dies even though the class differs from the live object's. The message must name the
	// clashing "Twin".
	EXPECT_DEATH(NewObject<UCoreTestObject>(Package, FName(TEXT("Twin"))), "Twin");
}

TEST_F(CoreUObjectObjects, ClassDefaultObjectIsBuiltByTheConstructorInTheClassPackage)
{
	UClass* Class = UCoreTestObject::StaticClass();
	UCoreTestObject* Defaults = Class->GetDefaultObject<UCoreTestObject>();
	ASSERT_NE(Defaults, nullptr);
	// Passing false means do not create. It still returns the same object, which shows the default
	// object was already built.
	EXPECT_EQ(Class->GetDefaultObject(false), Defaults);
	EXPECT_EQ(GetDefault<UCoreTestObject>(), Defaults);
	EXPECT_EQ(Defaults->GetFName(), FName(TEXT("Default__CoreTestObject")));
	EXPECT_EQ(Defaults->GetOuter(), Class->GetOutermost());
	// The flags must be exactly these three and nothing else.
	EXPECT_EQ(Defaults->GetFlags(), RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	EXPECT_TRUE(Defaults->IsTemplate());
	EXPECT_EQ(Defaults->Speed, 1.5f);
	ASSERT_NE(Defaults->Part, nullptr);
	EXPECT_EQ(Defaults->Part->GetOuter(), Defaults);
	EXPECT_TRUE(Defaults->Part->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));
	EXPECT_TRUE(Defaults->Part->IsTemplate());
	// The base's default object exists too, built first.
	EXPECT_NE(UCoreTestBase::StaticClass()->GetDefaultObject(false), nullptr);

	// Default objects are left out of class lookups unless asked for.
	UCoreTestObject* Instance = NewObject<UCoreTestObject>(Package);
	TArray<UObject*> Found;
	GetObjectsOfClass(Class, Found);
	EXPECT_TRUE(Found.Contains(Instance));
	EXPECT_FALSE(Found.Contains(Defaults));
	Found.Empty();
	// Passing RF_NoFlags as the exclude flags lifts the default exclusion, so the class default
	// object is included.
	GetObjectsOfClass(Class, Found, true, RF_NoFlags);
	EXPECT_TRUE(Found.Contains(Defaults));
}

TEST_F(CoreUObjectObjects, ClassLookupsVisitObjectsInCreationOrder)
{
	UCoreTestBase* Base = NewObject<UCoreTestBase>(Package);
	UCoreTestObject* Derived = NewObject<UCoreTestObject>(Package);
	UCoreTestBase* Later = NewObject<UCoreTestBase>(Package);

	TArray<UObject*> WithDerived;
	// Includes derived classes by default. Filtering on Package leaves out objects of these
	// classes that live elsewhere, such as default objects. The result is in creation order: Base,
	// Derived, Later.
	ForEachObjectOfClass(UCoreTestBase::StaticClass(),
						 [&](UObject* Object)
						 {
							 if (Object->IsIn(Package))
							 {
								 WithDerived.Add(Object);
							 }
						 });
	EXPECT_EQ(WithDerived, (TArray<UObject*>{Base, Derived, Later}));

	TArray<UObject*> Exact;
	// Passing false restricts the lookup to the exact class, so the derived instance is left out.
	GetObjectsOfClass(UCoreTestBase::StaticClass(), Exact, false);
	EXPECT_FALSE(Exact.Contains(Derived));
	EXPECT_TRUE(Exact.Contains(Later));

	TArray<UCoreTestObject*> Iterated;
	// Visits only UCoreTestObject and its subclasses, so the two UCoreTestBase instances are never
	// yielded.
	for (TObjectIterator<UCoreTestObject> It; It; ++It)
	{
		if (It->IsIn(Package))
		{
			Iterated.Add(*It);
		}
	}
	EXPECT_EQ(Iterated, (TArray<UCoreTestObject*>{Derived}));
}

TEST_F(CoreUObjectObjects, CastsFollowTheClassHierarchy)
{
	UObject* Object = NewObject<UCoreTestObject>(Package);
	UObject* Base = NewObject<UCoreTestBase>(Package);

	EXPECT_TRUE(Object->IsA<UCoreTestBase>());
	EXPECT_TRUE(Object->IsA(UObject::StaticClass()));
	EXPECT_FALSE(Base->IsA<UCoreTestObject>());
	EXPECT_EQ(Cast<UCoreTestBase>(Object), Object);
	EXPECT_EQ(Cast<UCoreTestObject>(Base), nullptr);
	EXPECT_EQ(Cast<UCoreTestObject>((UObject*)nullptr), nullptr);
	// ExactCast succeeds only when the object's class is exactly the requested one, not a
	// subclass.
	EXPECT_EQ(ExactCast<UCoreTestBase>(Object), nullptr);
	EXPECT_EQ(ExactCast<UCoreTestObject>(Object), Object);
	EXPECT_EQ(CastChecked<UCoreTestBase>(Object), Object);
	// With NullAllowed, a null input passes through instead of failing the check.
	EXPECT_EQ(CastChecked<UCoreTestBase>((UObject*)nullptr, ECastCheckedType::NullAllowed), nullptr);
	// A failing CastChecked terminates, and the message names the object's actual class.
	EXPECT_DEATH(CastChecked<UCoreTestObject>(Base), "CoreTestBase");
	// Class objects are UObjects too: casting a class to UClass succeeds and casting it to
	// UPackage fails.
	EXPECT_EQ(Cast<UClass>(UCoreTestObject::StaticClass()), UCoreTestObject::StaticClass());
	EXPECT_EQ(Cast<UPackage>(UCoreTestObject::StaticClass()), nullptr);
}

TEST_F(CoreUObjectObjects, SubclassOfReadsOnlyFittingClasses)
{
	// A default-constructed TSubclassOf holds no class.
	TSubclassOf<UCoreTestBase> SpawnClass;
	EXPECT_EQ(SpawnClass.Get(), nullptr);
	SpawnClass = UCoreTestObject::StaticClass();
	EXPECT_EQ(SpawnClass.Get(), UCoreTestObject::StaticClass());
	EXPECT_EQ(*SpawnClass, UCoreTestObject::StaticClass());
	EXPECT_EQ((UClass*)SpawnClass, UCoreTestObject::StaticClass());
	EXPECT_EQ(SpawnClass->GetName(), TEXT("CoreTestObject"));
	EXPECT_EQ(SpawnClass.GetDefaultObject(), UCoreTestObject::StaticClass()->GetDefaultObject());

	// A class written through reflection may not fit: it is kept, but reads as none.
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	FClassProperty* Property = FindFProperty<FClassProperty>(UCoreTestObject::StaticClass(), TEXT("SpawnClass"));
	// Writing through the reflected property skips TSubclassOf's type check, so the stored class
	// need not derive from UCoreTestBase. Get tests the class against the bound and returns null,
	// and GetDefaultObject is null too.
	Property->SetObjectPropertyValue_InContainer(Object, UCoreTestPart::StaticClass());
	EXPECT_EQ(Property->GetObjectPropertyValue_InContainer(Object), UCoreTestPart::StaticClass());
	EXPECT_EQ(Object->SpawnClass.Get(), nullptr);
	EXPECT_EQ(Object->SpawnClass.GetDefaultObject(), nullptr);
}

TEST_F(CoreUObjectObjects, NonNativeSubclassCopiesItsDefaultsButKeepsItsOwnSubobjects)
{
	UClass* EditorClass = MakeEditorSubclass(Package, TEXT("EditorTestObject_C"));
	EXPECT_FALSE(EditorClass->IsNative());
	EXPECT_TRUE(EditorClass->IsChildOf(UCoreTestObject::StaticClass()));
	// Config and Transient are not declared on the subclass but come from its base.
	EXPECT_TRUE(EditorClass->HasAllClassFlags(CLASS_Config | CLASS_Transient)) << "inherited from its base";
	EXPECT_EQ(EditorClass->GetConfigName(), FName(TEXT("Game")));
	// The subclass adds no properties, so its size equals the native class's size and BaseValue is
	// found through the base.
	EXPECT_EQ(EditorClass->GetPropertiesSize(), (int32)sizeof(UCoreTestObject));
	EXPECT_NE(EditorClass->FindPropertyByName(TEXT("BaseValue")), nullptr);

	// The editor changes the subclass's defaults.
	UCoreTestObject* EditorDefaults = EditorClass->GetDefaultObject<UCoreTestObject>();
	ASSERT_NE(EditorDefaults, nullptr);
	EXPECT_EQ(EditorDefaults->GetName(), TEXT("Default__EditorTestObject_C"));
	EXPECT_EQ(EditorDefaults->Speed, 1.5f) << "starts from the base's defaults";
	// These edits change the starting values only of new instances of EditorClass. Native
	// instances keep the native defaults.
	EditorDefaults->Speed = 9.0f;
	EditorDefaults->bArmed = false;
	EditorDefaults->Kind = ECoreTestKind::Tank;
	EditorDefaults->Extent = FVector2D(7.0, 8.0);
	EditorDefaults->BaseValue = 70;
	EditorDefaults->SpawnClass = UCoreTestObject::StaticClass();
	EditorDefaults->Part->Level = 5;

	// The class argument creates an EditorClass instance typed as its native base. Its name
	// counter uses EditorClass's name.
	UCoreTestObject* Instance = NewObject<UCoreTestObject>(Package, EditorClass);
	EXPECT_EQ(Instance->GetClass(), EditorClass);
	EXPECT_EQ(Instance->GetName(), TEXT("EditorTestObject_C_0"));
	EXPECT_EQ(Instance->Speed, 9.0f);
	EXPECT_FALSE(Instance->bArmed);
	EXPECT_EQ(Instance->Kind, ECoreTestKind::Tank);
	EXPECT_EQ(Instance->Extent, FVector2D(7.0, 8.0));
	EXPECT_EQ(Instance->BaseValue, 70);
	EXPECT_EQ(Instance->SpawnClass.Get(), UCoreTestObject::StaticClass());
	ASSERT_NE(Instance->Part, nullptr);
	// Each instance gets its own Part rather than sharing the default object's Part.
	EXPECT_NE(Instance->Part, EditorDefaults->Part);
	EXPECT_EQ(Instance->Part->GetOuter(), Instance);

	// A native instance keeps the native defaults.
	UCoreTestObject* Native = NewObject<UCoreTestObject>(Package);
	EXPECT_EQ(Native->Speed, 1.5f);
	EXPECT_TRUE(Native->bArmed);

	// A subclass of the subclass starts from the subclass's edited defaults.
	UClass* Grandchild = NewObject<UClass>(Package, FName(TEXT("EditorGrandchild_C")), RF_Public);
	Grandchild->SetSuperStruct(EditorClass);
	Grandchild->Bind();
	Grandchild->StaticLink(true);
	// The grandchild's default object starts from EditorClass's edited default object, so Speed is
	// 9 and not the native 1.5.
	EXPECT_EQ(Grandchild->GetDefaultObject<UCoreTestObject>()->Speed, 9.0f);
}

TEST_F(CoreUObjectObjects, TemplateGivesTheStartingValuesOfANativeObject)
{
	UCoreTestObject* Template = NewObject<UCoreTestObject>(Package);
	Template->Speed = 3.0f;
	Template->BaseValue = 30;
	// With a template the new object's values come from Template rather than from the class
	// default object. Subobjects are still made fresh for the copy.
	UCoreTestObject* Copy =
		NewObject<UCoreTestObject>(Package, UCoreTestObject::StaticClass(), NAME_None, RF_NoFlags, Template);
	EXPECT_EQ(Copy->Speed, 3.0f);
	EXPECT_EQ(Copy->BaseValue, 30);
	EXPECT_NE(Copy->Part, Template->Part);
	EXPECT_EQ(Copy->Part->GetOuter(), Copy);
}
