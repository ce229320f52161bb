// Particle systems read from content: what a good file gives, and the files that are refused (naming the file,
// the line and column of the offending value, and the place).

#include "NiagaraTestFixture.h"

#include "UObject/UObjectGlobals.h"

namespace
{
using FNiagaraSystemAsset = FNiagaraTest;

// A good system on one line; each bad case replaces one part of it, so the offending value's column is where
// the replacement starts.
const TCHAR* const GoodSystem = TEXT("{ \"Kind\": \"NiagaraSystem\", \"Count\": 5, \"Speed\": 100, \"Lifetime\": "
									 "0.5, \"Color\": [1, 1, 1, 1], \"Size\": 4 }");

// One refused file: how it differs from GoodSystem, where the error is placed and how its message
// ends.
struct FBadSystem
{
	// Shown by SCOPED_TRACE when the case fails.
	const char* Case;
	// The part of GoodSystem replaced, and its replacement.
	FString From;
	FString To;
	// Where, inside the replacement, the offending value starts (a missing field is reported at the object).
	FString At;
	// The expected end of the error message; its start is the file, line and column.
	FString What;
};
} // namespace

TEST_F(FNiagaraSystemAsset, AGoodFileGivesTheBurst)
{
	// Count 0 is allowed because the count can come from the "User.Sparks" parameter; Speed is a
	// single number and Lifetime is a [min, max] range.
	Project.WriteContentFile(TEXT("Effects/NS_Spark.json"), TEXT(R"({
	"Kind": "NiagaraSystem",
	"Count": 0,
	"CountParameter": "User.Sparks",
	"Speed": 250,
	"Lifetime": [0.1, 0.9],
	"Color": [2, 0, 0.5, 0.25],
	"Size": 1.5
})"));
	Project.WriteContentFile(TEXT("Effects/NS_Plain.json"), GoodSystem);

	UNiagaraSystem* const Spark = LoadObject<UNiagaraSystem>(nullptr, TEXT("/Game/Effects/NS_Spark"));
	ASSERT_NE(Spark, nullptr) << Test.GetEvents().GetLogLines();
	EXPECT_EQ(Spark->GetPathName(), TEXT("/Game/Effects/NS_Spark.NS_Spark"));
	const FNiagaraBurst& Burst = Spark->GetBurst();
	EXPECT_EQ(Burst.Count, 0);
	// The parameter name is stored without "User.", and HasCountParameter accepts it with or
	// without that prefix.
	EXPECT_EQ(Burst.CountParameter, FName(TEXT("Sparks")));
	EXPECT_TRUE(Spark->HasCountParameter(TEXT("Sparks")));
	EXPECT_TRUE(Spark->HasCountParameter(TEXT("User.Sparks")));
	EXPECT_FALSE(Spark->HasCountParameter(TEXT("SpawnCount")));
	// A single Speed gives the same min and max.
	EXPECT_FLOAT_EQ(Burst.MinSpeed, 250.0f);
	EXPECT_FLOAT_EQ(Burst.MaxSpeed, 250.0f);
	EXPECT_FLOAT_EQ(Burst.MinLifetime, 0.1f);
	EXPECT_FLOAT_EQ(Burst.MaxLifetime, 0.9f);
	// A colour channel above 1 is accepted; the bad cases refuse only negative ones.
	EXPECT_FLOAT_EQ(Burst.Color.R, 2.0f);
	EXPECT_FLOAT_EQ(Burst.Color.B, 0.5f);
	EXPECT_FLOAT_EQ(Burst.Color.A, 0.25f);
	EXPECT_FLOAT_EQ(Burst.Size, 1.5f);
	// Loading by the full object path returns the object already loaded.
	EXPECT_EQ(LoadObject<UNiagaraSystem>(nullptr, TEXT("/Game/Effects/NS_Spark.NS_Spark")), Spark) << "loaded once";

	UNiagaraSystem* const Plain = LoadSystem(TEXT("/Game/Effects/NS_Plain"));
	ASSERT_NE(Plain, nullptr);
	// With no CountParameter in the file the name is None, and asking about None does not match
	// it.
	EXPECT_TRUE(Plain->GetBurst().CountParameter.IsNone());
	EXPECT_FALSE(Plain->HasCountParameter(NAME_None));
}

TEST_F(FNiagaraSystemAsset, AMalformedFileIsRefusedWithTheFileAndThePlace)
{
	// In every case only one part of GoodSystem changes, so each error comes from that change
	// alone.
	const FBadSystem Cases[] = {
		{"not JSON", TEXT("\"Count\": 5"), TEXT("\"Count\": 5 7"), TEXT("7"),
		 TEXT("expected ',' or '}' after an object field, found '7'")},
		{"unknown field", TEXT("\"Size\": 4"), TEXT("\"Size\": 4, \"Colour\": 3"), TEXT("3"),
		 TEXT("particle system: unknown field 'Colour' (expected Kind, Count, CountParameter, Speed, Lifetime, Color, "
			  "Size)")},
		{"missing count", TEXT("\"Count\": 5, "), TEXT(""), FString(), TEXT("particle system: missing field 'Count'")},
		{"count of the wrong type", TEXT("\"Count\": 5"), TEXT("\"Count\": \"five\""), TEXT("\"five\""),
		 TEXT("'Count': expected a number, got a string")},
		{"count not whole", TEXT("\"Count\": 5"), TEXT("\"Count\": 2.5"), TEXT("2.5"),
		 TEXT("'Count': expected a whole number from 0 to 10000, got 2.5")},
		{"count negative", TEXT("\"Count\": 5"), TEXT("\"Count\": -1"), TEXT("-1"),
		 TEXT("'Count': expected a whole number from 0 to 10000, got -1")},
		{"count too large", TEXT("\"Count\": 5"), TEXT("\"Count\": 10001"), TEXT("10001"),
		 TEXT("'Count': expected a whole number from 0 to 10000, got 10001")},
		{"count parameter of the wrong type", TEXT("\"Count\": 5"), TEXT("\"Count\": 5, \"CountParameter\": 3"),
		 TEXT("3"), TEXT("'CountParameter': expected a string, got a number")},
		{"count parameter not a name", TEXT("\"Count\": 5"), TEXT("\"Count\": 5, \"CountParameter\": \"Spawn Count\""),
		 TEXT("\"Spawn Count\""),
		 TEXT("'CountParameter': 'Spawn Count' is not a parameter name (letters, digits and '_', optionally after "
			  "'User.')")},
		{"speed of the wrong type", TEXT("\"Speed\": 100"), TEXT("\"Speed\": \"fast\""), TEXT("\"fast\""),
		 TEXT("'Speed': expected a number or [min, max], got a string")},
		{"speed range of three", TEXT("\"Speed\": 100"), TEXT("\"Speed\": [1, 2, 3]"), TEXT("[1, 2, 3]"),
		 TEXT("'Speed' [min, max]: expected an array of 2 numbers, got an array of 3 values")},
		{"speed range element", TEXT("\"Speed\": 100"), TEXT("\"Speed\": [1, true]"), TEXT("true"),
		 TEXT("'Speed' [min, max]: element 1: expected a number, got a boolean")},
		{"speed range reversed", TEXT("\"Speed\": 100"), TEXT("\"Speed\": [5, 2]"), TEXT("[5, 2]"),
		 TEXT("'Speed': min 5 is greater than max 2")},
		{"speed negative", TEXT("\"Speed\": 100"), TEXT("\"Speed\": [-1, 2]"), TEXT("-1"),
		 TEXT("'Speed': expected a number of at least 0, got -1")},
		{"life time zero", TEXT("\"Lifetime\": 0.5"), TEXT("\"Lifetime\": 0"), TEXT("0"),
		 TEXT("'Lifetime': expected a number greater than 0, got 0")},
		{"missing life time", TEXT("\"Lifetime\": 0.5, "), TEXT(""), FString(),
		 TEXT("particle system: missing field 'Lifetime'")},
		{"colour of three", TEXT("\"Color\": [1, 1, 1, 1]"), TEXT("\"Color\": [1, 1, 1]"), TEXT("[1, 1, 1]"),
		 TEXT("'Color' [r, g, b, a]: expected an array of 4 numbers, got an array of 3 values")},
		{"colour negative", TEXT("\"Color\": [1, 1, 1, 1]"), TEXT("\"Color\": [1, -1, 1, 1]"), TEXT("-1"),
		 TEXT("'Color' [r, g, b, a]: element 1: expected a number of at least 0, got -1")},
		{"size zero", TEXT("\"Size\": 4"), TEXT("\"Size\": 0"), TEXT("0"),
		 TEXT("'Size': expected a number greater than 0, got 0")},
	};

	int32 Index = 0;
	for (const FBadSystem& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		FString Text = GoodSystem;
		// Case-sensitive, so each From text must appear exactly as written in GoodSystem.
		const int32 ReplacedAt = Text.Find(Case.From, ESearchCase::CaseSensitive);
		ASSERT_NE(ReplacedAt, INDEX_NONE);
		// Splices To in place of the first occurrence of From.
		Text = Text.Left(ReplacedAt) + Case.To + Text.Mid(ReplacedAt + Case.From.Len());
		// Columns are 1-based. For "count negative", "Count" starts at index 27 of GoodSystem and
		// "-1" at index 9 of To, so the column is 27 + 9 + 1 = 37. A missing field has an empty At
		// and is reported at the object, which opens at column 1.
		const int32 Column = Case.At.IsEmpty() ? 1 : ReplacedAt + Case.To.Find(Case.At) + 1;

		// Each case gets its own file and package, Bad0, Bad1 and so on, so no case can load
		// another case's file.
		const FString Name = FString::Printf(TEXT("Bad%d"), Index++);
		Project.WriteContentFile(TEXT("Effects/") + Name + TEXT(".json"), Text);
		FString Error;
		EXPECT_EQ(FContentLoader::LoadAsset(TEXT("/Game/Effects/") + Name, Error), nullptr);

		const FString Where = FString::Printf(TEXT("Content/Effects/%s.json:1:%d: "), *Name, Column);
		EXPECT_TRUE(Error.StartsWith(Where, ESearchCase::CaseSensitive)) << *Error << "\n  expected start: " << *Where;
		EXPECT_TRUE(Error.EndsWith(Case.What, ESearchCase::CaseSensitive))
			<< *Error << "\n  expected end: " << *Case.What;
		// Looks the asset up by object path, package name then object name, to check the failed
		// load left no object behind.
		EXPECT_EQ(FindObject<UNiagaraSystem>(nullptr, *(TEXT("/Game/Effects/") + Name + TEXT(".") + Name)), nullptr)
			<< "nothing of a refused file can be found";
	}
}
