// Levels read from content: what a placed actor gets, and the files that are refused (naming the place).

#include "ContentTestFixture.h"

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "Content/ContentLevel.h"
#include "Content/ContentLoader.h"
#include "EngineTestFixture.h"
#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"
#include "TestDerivedActor.h"
#include "TestPlainObject.h"
#include "UObject/Package.h"
#include "TestRecordingActor.h"

namespace
{
using FContentLevel = FContentTest;

// Placed first in every bad level, so the bad actor is always #1 and "Good" is already taken when
// the duplicate-name case tries it.
const TCHAR* const GoodActor = TEXT(R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Good" })");

// Case labels the trace; Where is matched as the start of the error after the file path, and What
// is searched anywhere in it.
struct FBadLevel
{
	const char* Case;
	// The level file (GoodActor is placed before the bad part where it applies).
	FString Text;
	// The start of the message: the file and the place.
	FString Where;
	FString What;
};

FString Level(const FString& Actors)
{
	return FString(TEXT("{\n\"Kind\": \"Level\",\n\"Actors\": [\n")) + GoodActor + TEXT(",\n") + Actors +
		   TEXT("\n]\n}\n");
}
} // namespace

TEST_F(FContentLevel, PlacedActorsGetClassNamePlaceAndPropertyValuesBeforeTheyPlay)
{
	// The Hero sets one property of each kind of value the loader reads; the Sidekick uses the
	// qualified enum form and null object references.
	Project.WriteContentFile(TEXT("Maps/Arena.json"), TEXT(R"({
	"Kind": "Level",
	"GameMode": "/Script/Engine.GameModeBase",
	"Actors": [
		{ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Location": [100, 200, 0],
		  "Rotation": [0, 90, 0], "Scale": [2, 2, 2],
		  "Properties": { "Count": 12, "Speed": 0.1, "Precise": -2.5, "Small": 255, "Big": -9007199254740992,
			"bFlag": true, "Offset": [1, 2, 3], "Size": [4, 5], "Facing": [10, 20, 30], "Tint": [0.5, 0.25, 1, 0.75],
			"Shade": [255, 128, 0, 64], "Label": "hero", "Tag": "Leader", "Caption": "The Hero", "Mood": "Grumpy",
			"SpawnClass": "/Script/EngineTests.TestDerivedActor", "Asset": "/Game/Maps/Other",
			"InitialLifeSpan": 0 } },
		{ "Class": "/Script/EngineTests.TestDerivedActor", "Name": "Sidekick",
		  "Properties": { "Mood": "ETestMood::Eager", "SpawnClass": null, "Asset": null } }
	]
})"));

	// Hero's Asset names this level, so it has to exist for that reference to load.
	Project.WriteContentFile(TEXT("Maps/Other.json"), TEXT(R"({ "Kind": "Level" })"));

	FString Error;
	// On failure OpenLevel fills Error, which the assertion prints.
	ASSERT_TRUE(Test.OpenLevel(TEXT("/Game/Maps/Arena"), &Error)) << *Error;
	EXPECT_EQ(Test.GetWorld()->GetDefaultGameMode().Get(), AGameModeBase::StaticClass());

	TArray<AActor*> Actors;
	// Exactly the two placed actors, and the checks rely on them coming back in file order: Hero,
	// then Sidekick.
	UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), AActor::StaticClass(), Actors);
	ASSERT_EQ(Actors.Num(), 2);
	ATestRecordingActor* const Hero = Cast<ATestRecordingActor>(Actors[0]);
	ASSERT_NE(Hero, nullptr);
	EXPECT_EQ(Hero->GetName(), TEXT("Hero"));
	EXPECT_TRUE(Hero->GetActorLocation().Equals(FVector(100.0, 200.0, 0.0), 1e-9));
	EXPECT_TRUE(Hero->GetActorRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9));
	EXPECT_TRUE(Hero->GetActorScale3D().Equals(FVector(2.0, 2.0, 2.0), 1e-9));
	EXPECT_EQ(Hero->Count, 12);
	// The number is read as a double, so it must match the float conversion of 0.1 exactly.
	EXPECT_EQ(Hero->Speed, 0.1f);
	EXPECT_EQ(Hero->Precise, -2.5);
	EXPECT_EQ(Hero->Small, 255);
	// This value is -2^53, the edge of the integers a double holds exactly, so the 64-bit property
	// must receive it unrounded.
	EXPECT_EQ(Hero->Big, -9007199254740992LL);
	EXPECT_TRUE(Hero->bFlag);
	EXPECT_EQ(Hero->Offset, FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(Hero->Size, FVector2D(4.0, 5.0));
	EXPECT_EQ(Hero->Facing, FRotator(10.0, 20.0, 30.0));
	EXPECT_EQ(Hero->Tint, FLinearColor(0.5f, 0.25f, 1.0f, 0.75f));
	// The four numbers are taken as R, G, B and A bytes, so 255, 128, 0, 64 equals FColor(255,
	// 128, 0, 64).
	EXPECT_EQ(Hero->Shade, FColor(255, 128, 0, 64));
	EXPECT_EQ(Hero->Label, TEXT("hero"));
	EXPECT_EQ(Hero->Tag, FName(TEXT("Leader")));
	EXPECT_EQ(Hero->Caption.ToString(), TEXT("The Hero"));
	// The Hero gives the bare value name and the Sidekick the qualified one; both forms are
	// accepted.
	EXPECT_EQ(Hero->Mood, ETestMood::Grumpy);
	EXPECT_EQ(Hero->SpawnClass.Get(), ATestDerivedActor::StaticClass());
	EXPECT_EQ(Hero->Asset, LoadObject<UContentLevel>(nullptr, TEXT("/Game/Maps/Other")));

	ATestDerivedActor* const Sidekick = Cast<ATestDerivedActor>(Actors[1]);
	ASSERT_NE(Sidekick, nullptr);
	EXPECT_EQ(Sidekick->Mood, ETestMood::Eager);
	EXPECT_EQ(Sidekick->Count, 3) << "what the level does not set keeps the class default";

	Test.BeginPlay();
	// Property values are applied before play starts: BeginPlay already sees Count 12, and it runs
	// exactly once for the Hero.
	EXPECT_EQ(Hero->CountAtBeginPlay, 12);
	EXPECT_EQ(FTestJournal::Get().Filter(TEXT("Hero.BeginPlay")).Num(), 1);
}

TEST_F(FContentLevel, ABadLevelIsRefusedWithTheFileAndThePlaceAndNothingIsSpawned)
{
	// Secret.json lies outside Content, and Linked.json inside Content points at it; both path
	// cases below must fail to reach it.
	Project.WriteProjectFile(TEXT("Secret.json"), Level(FString()));
	Project.LinkContentFile(TEXT("Linked.json"), Project.GetProjectDir() + TEXT("Secret.json"));

	const FBadLevel Cases[] = {
		{"malformed JSON", TEXT("{\n\"Kind\": \"Level\",\n\"Actors\": [ { \"Class\": } ]\n}\n"), TEXT(":3:24: "),
		 TEXT("expected a value after ':', found '}'")},
		{"wrong kind", TEXT("{ \"Kind\": \"Levle\" }"), TEXT(":1:11: "),
		 TEXT("unknown asset kind 'Levle' (known kinds: ")},
		{"unknown field", TEXT("{ \"Kind\": \"Level\", \"Actor\": [] }"), TEXT(":1:29: "),
		 TEXT("level: unknown field 'Actor' (expected Kind, GameMode, Actors)")},
		{"unknown class", Level(TEXT(R"({ "Class": "/Script/EngineTests.NoSuchActor", "Name": "Ghost" })")),
		 TEXT(":5:12: "), TEXT("actor 'Ghost' (#1): unknown class '/Script/EngineTests.NoSuchActor'")},
		{"not an actor class", Level(TEXT(R"({ "Class": "/Script/EngineTests.TestPlainObject" })")), TEXT(":5:12: "),
		 TEXT("actor #1: class '/Script/EngineTests.TestPlainObject' does not derive from Actor")},
		{"abstract class", Level(TEXT(R"({ "Class": "/Script/EngineTests.TestAbstractActor", "Name": "Vague" })")),
		 TEXT(":5:12: "),
		 TEXT("actor 'Vague' (#1): class '/Script/EngineTests.TestAbstractActor' is abstract and cannot be placed")},
		{"game mode", Level(TEXT(R"({ "Class": "/Script/Engine.GameModeBase", "Name": "Rules" })")), TEXT(":5:12: "),
		 TEXT("actor 'Rules' (#1): class '/Script/Engine.GameModeBase' is not placeable")},
		{"subclass of a game mode", Level(TEXT(R"({ "Class": "/Script/EngineTests.TestGameMode", "Name": "Rules" })")),
		 TEXT(":5:12: "), TEXT("actor 'Rules' (#1): class '/Script/EngineTests.TestGameMode' is not placeable")},
		{"unknown property",
		 Level(TEXT(
			 R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Properties": { "Cuont": 3 } })")),
		 TEXT(":5:95: "), TEXT("actor 'Hero' (#1): TestRecordingActor has no property 'Cuont'")},
		{"wrong value type",
		 Level(TEXT(
			 R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Properties": { "Count": "three" } })")),
		 TEXT(":5:95: "), TEXT("actor 'Hero' (#1), property 'Count': expected a number, got a string")},
		{"integer out of range",
		 Level(TEXT(
			 R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Properties": { "Count": 3e10 } })")),
		 TEXT(":5:95: "),
		 TEXT("actor 'Hero' (#1), property 'Count': 3e+10 is out of range for int32 (-2147483648 to 2147483647)")},
		{"not a whole number",
		 Level(TEXT(
			 R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Properties": { "Small": 1.5 } })")),
		 TEXT(":5:95: "), TEXT("actor 'Hero' (#1), property 'Small': expected a whole number for uint8, got 1.5")},
		{"unknown enum value",
		 Level(TEXT(
			 R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Properties": { "Mood": "Happy" } })")),
		 TEXT(":5:94: "),
		 TEXT("actor 'Hero' (#1), property 'Mood': unknown value 'Happy' of enum ETestMood (values: Calm, Eager, "
			  "Grumpy)")},
		{"defaults-only property",
		 Level(TEXT(
			 R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Hero", "Properties": { "DefaultsOnly": 1 } })")),
		 TEXT(":5:102: "),
		 TEXT("actor 'Hero' (#1), property 'DefaultsOnly': cannot be set here: it can only be set in a class's "
			  "defaults")},
		{"vector of two", Level(TEXT(R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Location": [1, 2] })")),
		 TEXT(":5:66: "),
		 TEXT("actor #1, 'Location' [x, y, z]: expected an array of 3 numbers, got an array of 2 values")},
		{"duplicate name", Level(TEXT(R"({ "Class": "/Script/EngineTests.TestRecordingActor", "Name": "Good" })")),
		 TEXT(":5:62: "), TEXT("actor 'Good' (#1): the name is already used by actor #0")},
		{"path leaving Content", Level(TEXT(R"({ "Class": "/Game/../Secret" })")), TEXT(":5:12: "),
		 TEXT("actor #1: cannot load '/Game/../Secret': unknown asset '/Game/../Secret'")},
		{"link leaving Content", Level(TEXT(R"({ "Class": "/Game/Linked" })")), TEXT(":5:12: "),
		 TEXT("actor #1: cannot load '/Game/Linked': unknown asset '/Game/Linked'")},
		{"missing asset", Level(TEXT(R"({ "Class": "/Game/Blueprints/BP_Nothing" })")), TEXT(":5:12: "),
		 TEXT("actor #1: cannot load '/Game/Blueprints/BP_Nothing': unknown asset '/Game/Blueprints/BP_Nothing' "
			  "(there is no file Content/Blueprints/BP_Nothing.json)")},
	};

	int32 Index = 0;
	for (const FBadLevel& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		// Each case gets its own file, Bad0, Bad1 and so on, and the expected prefix is built from
		// that name.
		const FString Name = FString::Printf(TEXT("Bad%d"), Index++);
		Project.WriteContentFile(TEXT("Maps/") + Name + TEXT(".json"), Case.Text);

		FString Error;
		EXPECT_FALSE(Test.OpenLevel(TEXT("/Game/Maps/") + Name, &Error));
		const FString Where = TEXT("Content/Maps/") + Name + TEXT(".json") + Case.Where;
		// The match is case-sensitive: "Content/Maps/BadN.json", then ":line:column: ".
		EXPECT_TRUE(Error.StartsWith(Where, ESearchCase::CaseSensitive)) << *Error << "\n  expected start: " << *Where;
		EXPECT_TRUE(Error.Contains(Case.What, ESearchCase::CaseSensitive)) << *Error << "\n  expected: " << *Case.What;
		// A refusal leaves nothing behind: no actor in the world, no journal entry, and no object
		// at the package path followed by the object name.
		EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
		EXPECT_TRUE(FTestJournal::Get().GetEntries().IsEmpty()) << "nothing was spawned";
		EXPECT_EQ(FindObject<UContentLevel>(nullptr, *(TEXT("/Game/Maps/") + Name + TEXT(".") + Name)), nullptr)
			<< "nothing of a refused file can be found";
	}
}

TEST_F(FContentLevel, LoadingThroughTheObjectSystemReadsContentOnceAndReportsFailures)
{
	Project.WriteContentFile(TEXT("Maps/Small.json"), TEXT(R"({ "Kind": "Level", "Actors": [] })"));
	Project.WriteContentFile(TEXT("Maps/Broken.json"), TEXT(R"({ "Kind": "Level", "Actors": 3 })"));

	UContentLevel* const Small = LoadObject<UContentLevel>(nullptr, TEXT("/Game/Maps/Small"));
	ASSERT_NE(Small, nullptr);
	// The object is named after its file, so the short path and "/Game/Maps/Small.Small" return
	// the same object.
	EXPECT_EQ(Small->GetPathName(), TEXT("/Game/Maps/Small.Small"));
	EXPECT_EQ(LoadObject<UContentLevel>(nullptr, TEXT("/Game/Maps/Small.Small")), Small);

	EXPECT_EQ(LoadObject<UContentLevel>(nullptr, TEXT("/Game/Maps/Broken")), nullptr);
	// LoadObject reports through the log: "Actors" is at columns 20 to 27, ':' at 28 and the 3 at
	// column 30.
	EXPECT_TRUE(Test.GetEvents().HasLogLine(
		TEXT("LogContent: Error: Content/Maps/Broken.json:1:30: 'Actors': expected an array, got a number")))
		<< Test.GetEvents().GetLogLines();
}

TEST_F(FContentLevel, ModulesAddKindsOfTheirOwn)
{
	// The factory asks for a required Text field and reads it as a string; on either failure it
	// returns null, leaving the error to the context. Otherwise it builds the object in the
	// context's package under the asset's name, with Pings set to the text length ("hello" gives
	// 5).
	FContentAssetKinds::Register(TEXT("Note"),
								 [](FContentAssetContext& Context) -> UObject*
								 {
									 FString Text;
									 const TSharedPtr<FJsonValue> Value =
										 Context.GetRequiredField(*Context.GetRoot(), TEXT("Text"), TEXT("note"));
									 if (!Value.IsValid() || !Context.ReadString(*Value, TEXT("'Text'"), Text))
									 {
										 return nullptr;
									 }
									 UTestPlainObject* const Note = NewObject<UTestPlainObject>(
										 Context.GetPackage(), UTestPlainObject::StaticClass(),
										 FName(*Context.GetAssetName()));
									 Note->Pings = Text.Len();
									 return Note;
								 });
	Project.WriteContentFile(TEXT("Notes/Hello.json"), TEXT(R"({ "Kind": "Note", "Text": "hello" })"));
	Project.WriteContentFile(TEXT("Notes/Bad.json"), TEXT(R"({ "Kind": "Note", "Text": 5 })"));

	const UTestPlainObject* const Note = LoadObject<UTestPlainObject>(nullptr, TEXT("/Game/Notes/Hello"));
	ASSERT_NE(Note, nullptr);
	EXPECT_EQ(Note->Pings, 5);
	FString Error;
	// LoadAsset returns the error text directly, prefixed with the file and position; here the 5
	// at column 27 is a number where a string was expected.
	EXPECT_EQ(FContentLoader::LoadAsset(TEXT("/Game/Notes/Bad"), Error), nullptr);
	EXPECT_EQ(Error, TEXT("Content/Notes/Bad.json:1:27: 'Text': expected a string, got a number"));

	FContentAssetKinds::Unregister(TEXT("Note"));
	Project.WriteContentFile(TEXT("Notes/Later.json"), TEXT(R"({ "Kind": "Note", "Text": "x" })"));
	// Once unregistered, the kind is unknown, even for a file written afterwards.
	EXPECT_EQ(FContentLoader::LoadAsset(TEXT("/Game/Notes/Later"), Error), nullptr);
	// Other modules' kinds may be known too, depending on what the program links.
	EXPECT_TRUE(Error.StartsWith(TEXT("Content/Notes/Later.json:1:11: unknown asset kind 'Note' (known kinds: ")))
		<< *Error;
	EXPECT_TRUE(Error.Contains(TEXT("Class"))) << *Error;
	EXPECT_TRUE(Error.Contains(TEXT("Level"))) << *Error;
	// "Note," checks the list of known kinds, because the bare name already appears in the quoted
	// kind earlier in the message.
	EXPECT_FALSE(Error.Contains(TEXT("Note,"))) << *Error;
}
