// Editor subclasses read from content: classes made at run time whose defaults reach their instances.

#include "ContentTestFixture.h"

#include "Content/ContentLoader.h"
#include "Engine/Level.h"
#include "EngineTestFixture.h"
#include "TestRecordingActor.h"
#include "TestTickComponent.h"

namespace
{
// Each test starts with two class files in its project: BP_Recorder derives from the native
// TestRecordingActor by its script path, and BP_FastRecorder derives from BP_Recorder by its
// content path, so loading the second one also loads the first. BP_Recorder leaves Speed alone so
// the tests can see a parent's default pass through.
class FEditorSubclass : public FContentTest
{
protected:
	FEditorSubclass()
	{
		Project.WriteContentFile(TEXT("Blueprints/BP_Recorder.json"), TEXT(R"({
	"Kind": "Class",
	"Parent": "/Script/EngineTests.TestRecordingActor",
	"Defaults": { "Count": 9, "DefaultsOnly": 4, "Label": "from the class", "Mood": "Eager" }
})"));
		Project.WriteContentFile(TEXT("Blueprints/BP_FastRecorder.json"), TEXT(R"({
	"Kind": "Class",
	"Parent": "/Game/Blueprints/BP_Recorder",
	"Defaults": { "Speed": 3 }
})"));
	}

	// Loads with a null second argument and, when the loader returns null, prints the loader's
	// error text as the failure message; it still returns null, so callers must ASSERT on the
	// result before using it.
	UClass* LoadClass(const TCHAR* Path)
	{
		FString Error;
		UClass* const Class = FContentLoader::LoadClassByPath(Path, nullptr, Error);
		EXPECT_NE(Class, nullptr) << *Error;
		return Class;
	}
};
} // namespace

TEST_F(FEditorSubclass, IsANonNativeClassReachableByTheAssetAndByTheClassPath)
{
	UClass* const Class = LoadClass(TEXT("/Game/Blueprints/BP_Recorder"));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetName(), TEXT("BP_Recorder_C"));
	EXPECT_EQ(Class->GetPathName(), TEXT("/Game/Blueprints/BP_Recorder.BP_Recorder_C"));
	EXPECT_FALSE(Class->IsNative());
	EXPECT_EQ(Class->GetSuperClass(), ATestRecordingActor::StaticClass());
	EXPECT_TRUE(Class->IsChildOf(AActor::StaticClass()));
	// The full object path must give back the same class as the asset path, so a second load finds
	// the existing class; the global-scope :: on the next line is needed because the fixture's own
	// LoadClass member hides the engine's template inside the fixture.
	EXPECT_EQ(LoadClass(TEXT("/Game/Blueprints/BP_Recorder.BP_Recorder_C")), Class);
	EXPECT_EQ(::LoadClass<AActor>(nullptr, TEXT("/Game/Blueprints/BP_Recorder.BP_Recorder_C")), Class);
}

TEST_F(FEditorSubclass, ItsDefaultsReachSpawnedInstancesWhoseComponentsStayTheirOwn)
{
	UClass* const Class = LoadClass(TEXT("/Game/Blueprints/BP_Recorder"));
	ASSERT_NE(Class, nullptr);
	ATestRecordingActor* const First = Cast<ATestRecordingActor>(Test.Spawn(Class));
	ATestRecordingActor* const Second = Cast<ATestRecordingActor>(Test.Spawn(Class));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);

	for (ATestRecordingActor* const Actor : {First, Second})
	{
		EXPECT_EQ(Actor->Count, 9);
		EXPECT_EQ(Actor->DefaultsOnly, 4);
		EXPECT_EQ(Actor->Label, TEXT("from the class"));
		EXPECT_EQ(Actor->Mood, ETestMood::Eager);
		EXPECT_EQ(Actor->Speed, 1.5f) << "what the class does not change keeps the parent's default";
		ASSERT_NE(Actor->TickComponent, nullptr);
		EXPECT_EQ(Actor->TickComponent->GetOwner(), Actor);
		EXPECT_EQ(Actor->GetRootComponent()->GetOwner(), Actor);
	}
	EXPECT_NE(First->TickComponent, Second->TickComponent);
	// Spawned instances get a component of their own, not the one held by the class's default
	// object.
	EXPECT_NE(First->TickComponent, Class->GetDefaultObject<ATestRecordingActor>()->TickComponent);
	// BP_Recorder's Count of 9 lives in its own default object; the native parent's default stays
	// 3.
	EXPECT_EQ(GetDefault<ATestRecordingActor>()->Count, 3) << "the parent's defaults are untouched";
}

TEST_F(FEditorSubclass, ASubclassOfASubclassStartsFromItsParentsDefaults)
{
	UClass* const Class = LoadClass(TEXT("/Game/Blueprints/BP_FastRecorder"));
	ASSERT_NE(Class, nullptr);
	// Loading BP_Recorder again yields the class that BP_FastRecorder resolved as its parent;
	// Count 9 below comes from it, and Speed 3 from BP_FastRecorder.
	EXPECT_EQ(Class->GetSuperClass(), LoadClass(TEXT("/Game/Blueprints/BP_Recorder")));
	const ATestRecordingActor* const Actor = Cast<ATestRecordingActor>(Test.Spawn(Class));
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->Count, 9);
	EXPECT_EQ(Actor->Speed, 3.0f);
}

TEST_F(FEditorSubclass, APlacedInstanceOverridesItsClassDefaults)
{
	Project.WriteContentFile(TEXT("Maps/Placed.json"), TEXT(R"({
	"Kind": "Level",
	"Actors": [ { "Class": "/Game/Blueprints/BP_Recorder", "Name": "Placed", "Properties": { "Count": 11 } } ]
})"));
	FString Error;
	ASSERT_TRUE(Test.OpenLevel(TEXT("/Game/Maps/Placed"), &Error)) << *Error;
	const ATestRecordingActor* const Placed =
		FindObject<ATestRecordingActor>(Test.GetWorld()->PersistentLevel.Get(), TEXT("Placed"));
	ASSERT_NE(Placed, nullptr);
	EXPECT_EQ(Placed->Count, 11);
	// DefaultsOnly is not among the placed actor's properties, so it keeps BP_Recorder's 4 while
	// Count takes the instance's 11.
	EXPECT_EQ(Placed->DefaultsOnly, 4);
}

// Each case writes a bad class file and loads it; the error has the form file:line:column:
// context: message, and only its end is compared, so whatever comes before the content-relative
// path is not checked. The loop case names itself as its parent, and the message shows the chain
// that was followed.
TEST_F(FEditorSubclass, BadClassFilesAreRefused)
{
	struct FBadClass
	{
		const TCHAR* Name;
		const TCHAR* Text;
		const TCHAR* Expected;
	};
	const FBadClass Cases[] = {
		{TEXT("BP_NoParent"), TEXT(R"({ "Kind": "Class" })"),
		 TEXT("Content/Blueprints/BP_NoParent.json:1:1: class: missing field 'Parent'")},
		{TEXT("BP_Watched"),
		 TEXT(
			 R"({ "Kind": "Class", "Parent": "/Script/EngineTests.TestRecordingActor", "Defaults": { "Watched": 1 } })"),
		 TEXT("Content/Blueprints/BP_Watched.json:1:97: default, property 'Watched': cannot be set here: it is "
			  "visible but not editable")},
		{TEXT("BP_Component"),
		 TEXT(
			 R"({ "Kind": "Class", "Parent": "/Script/EngineTests.TestRecordingActor", "Defaults": { "TickComponent": null } })"),
		 TEXT("Content/Blueprints/BP_Component.json:1:103: default, property 'TickComponent': cannot be set here: "
			  "it is a component, which its actor creates")},
		{TEXT("BP_Loop"), TEXT(R"({ "Kind": "Class", "Parent": "/Game/Blueprints/BP_Loop" })"),
		 TEXT("Content/Blueprints/BP_Loop.json:1:30: 'Parent': cannot load '/Game/Blueprints/BP_Loop': "
			  "'/Game/Blueprints/BP_Loop' refers back to itself (/Game/Blueprints/BP_Loop -> "
			  "/Game/Blueprints/BP_Loop)")},
	};
	for (const FBadClass& Case : Cases)
	{
		// Tags any failure in this iteration with the case name.
		SCOPED_TRACE(Case.Name);
		Project.WriteContentFile(FString(TEXT("Blueprints/")) + Case.Name + TEXT(".json"), Case.Text);
		FString Error;
		EXPECT_EQ(FContentLoader::LoadClassByPath(FString(TEXT("/Game/Blueprints/")) + Case.Name, nullptr, Error),
				  nullptr);
		EXPECT_TRUE(Error.EndsWith(Case.Expected, ESearchCase::CaseSensitive))
			<< *Error << "\n  expected: " << Case.Expected;
	}
}
