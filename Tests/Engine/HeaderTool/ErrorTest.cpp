// Declarations the tool cannot reflect: each is reported as file:line: error: message, and nothing
// is generated.
#include <gtest/gtest.h>

#include <ostream>

#include "HeaderToolTestSupport.h"

using namespace HeaderToolTest;

namespace
{
// Table-driven checks that each declaration the tool cannot reflect produces an expected first
// error (file, line and message) and that no files are generated. Each FErrorCase holds a header
// text, reflected as if read from Faulty.h, with the expected line and message. The parameterized
// suite reflects each header and compares only the first error. Separate tests check three more
// things: several errors in one header are all reported in line order, one bad header among good
// ones blocks output for the whole module, and two headers declaring the same type name clash.
struct FErrorCase
{
	// Used as the instance's test name and by PrintTo, so each must be distinct and made only of
	// characters allowed in a test name.
	const char* Name;
	const char* Header;
	int32 Line;
	// Exact message text, without the "file:line: error: " prefix.
	const char* Message;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FErrorCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// Every header is a small class around the faulty line; the class opens on line 1.
#define CLASS_AROUND(Body)                                                                                             \
	"UCLASS()\nclass KORVANE_API AFaulty : public AActor\n{\n\tGENERATED_BODY()\npublic:\n" Body "};\n"

const FErrorCase ErrorCases[] = {
	{"UnknownPropertySpecifier", CLASS_AROUND("\tUPROPERTY(EditAnywhere, EditEverywhere)\n\tfloat Speed;\n"), 6,
	 "unknown UPROPERTY specifier 'EditEverywhere'"},
	{"UnknownFunctionSpecifier", CLASS_AROUND("\tUFUNCTION(BlueprintCallabel)\n\tvoid Fire();\n"), 6,
	 "unknown UFUNCTION specifier 'BlueprintCallabel'"},
	{"UnknownClassSpecifier",
	 "UCLASS(Spawnable)\nclass KORVANE_API AFaulty : public AActor\n{\n\tGENERATED_BODY()\n};\n", 1,
	 "unknown UCLASS specifier 'Spawnable'"},
	{"UnknownEnumSpecifier", "UENUM(Sorted)\nenum class EFaulty : uint8\n{\n\tA,\n};\n", 1,
	 "unknown UENUM specifier 'Sorted'"},
	{"UnknownEnumeratorMeta", "UENUM()\nenum class EFaulty : uint8\n{\n\tA UMETA(Label = \"a\"),\n};\n", 4,
	 "unknown UMETA specifier 'Label'"},
	{"FlagSpecifierWithValue", CLASS_AROUND("\tUPROPERTY(EditAnywhere = true)\n\tfloat Speed;\n"), 6,
	 "UPROPERTY specifier 'EditAnywhere' takes no value"},
	{"CategoryWithoutValue", CLASS_AROUND("\tUPROPERTY(Category)\n\tfloat Speed;\n"), 6,
	 "UPROPERTY specifier 'Category' needs a value: Category = \"...\""},
	{"PropertyAtEndOfClass", CLASS_AROUND("\tfloat Speed;\n\n\tUPROPERTY(EditAnywhere)\n"), 8,
	 "UPROPERTY is not followed by a member declaration"},
	{"PropertyBeforeAnotherMacro", CLASS_AROUND("\tUPROPERTY(EditAnywhere)\n\tUFUNCTION()\n\tvoid Fire();\n"), 6,
	 "UPROPERTY is not followed by a member declaration"},
	{"PropertyBeforeAccessLabel", CLASS_AROUND("\tUPROPERTY()\nprivate:\n\tfloat Speed;\n"), 6,
	 "UPROPERTY is not followed by a member declaration"},
	{"UnterminatedProperty", CLASS_AROUND("\tUPROPERTY(EditAnywhere, Category = \"Move\"\n\tfloat Speed = 1.0f;\n"), 6,
	 "unterminated UPROPERTY(: missing ')'"},
	{"UnterminatedPropertyBeforeCall", CLASS_AROUND("\tUPROPERTY(EditAnywhere\n\tFVector2D Size = FVector2D(1, 2);\n"),
	 6, "unterminated UPROPERTY(: missing ')'"},
	{"BitFieldBool", CLASS_AROUND("\tUPROPERTY(EditAnywhere)\n\tuint8 bFlag : 1;\n"), 7,
	 "bit-field 'bFlag' cannot be a UPROPERTY: declare it as a plain 'bool bFlag'"},
	{"MapProperty", CLASS_AROUND("\tUPROPERTY()\n\tTMap<FName, int32> Scores;\n"), 7,
	 "property 'Scores' has an unsupported type 'TMap<FName, int32>'"},
	{"RawIntProperty", CLASS_AROUND("\tUPROPERTY()\n\tint Count;\n"), 7,
	 "property 'Count' has an unsupported type 'int' (use a sized type such as int32, uint8 or int64)"},
	{"ObjectByValue", CLASS_AROUND("\tUPROPERTY()\n\tUObject Held;\n"), 7,
	 "property 'Held' has an unsupported type 'UObject' (objects are held by pointer: 'UObject*')"},
	{"UnknownEnumProperty", CLASS_AROUND("\tUPROPERTY()\n\tEMissing Mode;\n"), 7,
	 "property 'Mode' has an unknown enum 'EMissing' (not declared by a UENUM in this module or its --depends "
	 "headers)"},
	{"EnumWithoutUnderlyingType", CLASS_AROUND("\tUPROPERTY()\n\tECollisionChannel Channel;\n"), 7,
	 "property 'Channel' has an enum 'ECollisionChannel' without a fixed underlying type (hold it as "
	 "TEnumAsByte<ECollisionChannel>)"},
	{"DuplicateProperty", CLASS_AROUND("\tUPROPERTY()\n\tfloat Speed;\n\n\tUPROPERTY()\n\tfloat Speed;\n"), 10,
	 "duplicate property 'Speed' in 'AFaulty' (first declared on line 7)"},
	{"StaticProperty", CLASS_AROUND("\tUPROPERTY()\n\tstatic float Speed;\n"), 7,
	 "static member 'Speed' cannot be a UPROPERTY"},
	{"FunctionAfterProperty", CLASS_AROUND("\tUPROPERTY()\n\tvoid Fire();\n"), 7,
	 "UPROPERTY must be followed by a member variable, not a function"},
	{"ClassMacroWithoutClass", "UCLASS()\nstruct FNotAClass\n{\n};\n", 1,
	 "UCLASS must be followed by a class declaration"},
	{"ClassMacroBeforeForwardDeclaration", "UCLASS()\nclass AFaulty;\n", 1,
	 "UCLASS must be followed by a class declaration"},
	{"ClassWithoutGeneratedBody", "// A class\nUCLASS()\nclass KORVANE_API AFaulty : public AActor\n{\npublic:\n};\n",
	 3, "class 'AFaulty' has no GENERATED_BODY()"},
	{"ClassWithoutBase", "UCLASS()\nclass KORVANE_API AFaulty\n{\n\tGENERATED_BODY()\n};\n", 2,
	 "class 'AFaulty' must derive from a reflected class"},
	{"ConstructorsWithoutDefault", CLASS_AROUND("\tAFaulty(int32 Seed);\n"), 2,
	 "class 'AFaulty' declares constructors but neither a default one nor one taking 'const FObjectInitializer&'"},
	{"PlainEnum", "UENUM()\nenum EFaulty\n{\n\tA,\n};\n", 2,
	 "enum 'EFaulty' must be an enum class with an underlying type, like 'enum class EFaulty : uint8'"},
	{"EnumClassWithoutUnderlyingType", "UENUM()\nenum class EFaulty\n{\n\tA,\n};\n", 2,
	 "enum 'EFaulty' must be an enum class with an underlying type, like 'enum class EFaulty : uint8'"},
	{"EnumWithPlainIntType", "UENUM()\nenum class EFaulty : int\n{\n\tA,\n};\n", 2,
	 "enum 'EFaulty' has the underlying type 'int'; a reflected enum uses uint8, int8, int16, int32, int64, uint16, "
	 "uint32 or uint64"},
	{"EnumMacroWithoutEnum", "UENUM()\nstruct FNotAnEnum\n{\n};\n", 1, "UENUM must be followed by an enum declaration"},
	{"EmptyEnum", "UENUM()\nenum class EFaulty : uint8\n{\n};\n", 2, "enum 'EFaulty' has no enumerators"},
	{"FunctionParameterArray", CLASS_AROUND("\tUFUNCTION()\n\tvoid SetScores(TArray<int32> Scores);\n"), 7,
	 "parameter 'Scores' of 'SetScores' has an unsupported type 'TArray<int32>'"},
	{"FunctionParameterRawInt", CLASS_AROUND("\tUFUNCTION()\n\tvoid SetLives(\n\t\tint Lives);\n"), 8,
	 "parameter 'Lives' of 'SetLives' has an unsupported type 'int' (use a sized type such as int32, uint8 or int64)"},
	{"FunctionReturnType", CLASS_AROUND("\tUFUNCTION()\n\tTSet<FName> GetTags() const;\n"), 7,
	 "the return value of 'GetTags' has an unsupported type 'TSet<FName>'"},
	{"FunctionNonConstBoolReference", CLASS_AROUND("\tUFUNCTION()\n\tvoid Query(bool& bOut);\n"), 7,
	 "parameter 'bOut' of 'Query' is a non-const reference to 'bool', which cannot be reflected"},
	{"FunctionParameterWithoutName", CLASS_AROUND("\tUFUNCTION()\n\tvoid Fire(float);\n"), 7,
	 "parameter 1 of 'Fire' has no name"},
	{"StaticFunction", CLASS_AROUND("\tUFUNCTION()\n\tstatic void Fire();\n"), 7,
	 "static function 'Fire' cannot be a UFUNCTION"},
	{"OverloadedFunction", CLASS_AROUND("\tUFUNCTION()\n\tvoid Fire();\n\tUFUNCTION()\n\tvoid Fire(int32 Count);\n"), 9,
	 "function 'Fire' is declared twice in 'AFaulty' (first on line 7): overloads cannot be reflected"},
	{"FunctionAtEndOfClass", CLASS_AROUND("\tUFUNCTION(BlueprintCallable)\n"), 6,
	 "UFUNCTION is not followed by a function declaration"},
	{"PropertyOutsideClass", "UPROPERTY()\nfloat Speed;\n", 1, "UPROPERTY outside a UCLASS or USTRUCT"},
	{"UnterminatedString", "UCLASS(meta = (ToolTip = \"open))\nclass AFaulty : public AActor {};\n", 1,
	 "unterminated string literal"},
};

#undef CLASS_AROUND

// An empty fixture type: the parameterized suite needs a named TestWithParam class, and all checks
// are in the TEST_P.
class HeaderToolErrors : public ::testing::TestWithParam<FErrorCase>
{
};
} // namespace

TEST_P(HeaderToolErrors, ReportsTheFileTheLineAndWhatIsWrong)
{
	const FErrorCase& Case = GetParam();
	// The header is given the name Faulty.h and is reported under the fixture path
	// Korvane/Faulty.h, as checked below.
	const FRun Run = ReflectText(Case.Header, "Faulty.h");
	// Streaming the header text makes a failing case show exactly what was reflected.
	ASSERT_FALSE(Run.Diagnostics.GetErrors().empty()) << Case.Header;
	// Only the first error is compared; later errors from the same header are not checked here.
	const FHeaderError& First = Run.Diagnostics.GetErrors().front();
	EXPECT_EQ(First.File, FixturePath("Korvane/Faulty.h"));
	EXPECT_EQ(First.Line, Case.Line);
	EXPECT_EQ(First.Message, Case.Message);
	// Any error leaves the module with no generated files.
	EXPECT_TRUE(Run.Module.Files.empty());
}

// Each instance is named by Case.Name rather than by its index.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderToolErrors, ::testing::ValuesIn(ErrorCases),
						 [](const ::testing::TestParamInfo<FErrorCase>& Info) { return std::string(Info.param.Name); });

TEST(HeaderToolErrorReport, ReportsEveryBadDeclarationInLineOrder)
{
	const FRun Run = ReflectText("UCLASS()\nclass KORVANE_API AFaulty : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
								 "\tUPROPERTY()\n\tint Count;\n"
								 "\tUPROPERTY(Editable)\n\tfloat Speed;\n"
								 "\tUPROPERTY()\n\tuint8 bFlag : 1;\n"
								 "};\n",
								 "Faulty.h");
	const std::string File = FixturePath("Korvane/Faulty.h");
	// Each error line reads "path:line: error: message".
	EXPECT_EQ(Run.ErrorLines(),
			  (std::vector<std::string>{
				  File + ":7: error: property 'Count' has an unsupported type 'int' (use a sized type such as int32, "
						 "uint8 or int64)",
				  File + ":8: error: unknown UPROPERTY specifier 'Editable'",
				  File + ":11: error: bit-field 'bFlag' cannot be a UPROPERTY: declare it as a plain 'bool bFlag'",
			  }));
}

TEST(HeaderToolErrorReport, AnErrorInOneHeaderStopsTheWholeModule)
{
	FDiagnostics Diagnostics;
	// A valid fixture header is paired with an in-memory header holding a plain enum, which is an
	// error.
	const std::vector<FHeaderSource> Headers = {
		ReadHeader(FixturePath("Korvane/STGHUDManager.h")),
		FHeaderSource{FixturePath("Korvane/Faulty.h"), "UENUM()\nenum EFaulty { A };\n"},
	};
	const FReflectedModule Module =
		FModuleReflector::Reflect(FixtureModule(), Headers, EngineDependencies(), Diagnostics);
	// The good header adds no errors, yet no files are generated for either header.
	ASSERT_EQ(Diagnostics.GetErrors().size(), 1u);
	EXPECT_EQ(Diagnostics.GetErrors().front().File, FixturePath("Korvane/Faulty.h"));
	EXPECT_TRUE(Module.Files.empty());
}

TEST(HeaderToolErrorReport, TwoTypesOfOneNameInAModuleClash)
{
	FDiagnostics Diagnostics;
	const std::vector<FHeaderSource> Headers = {
		FHeaderSource{FixturePath("Korvane/First.h"), "UENUM()\nenum class ETwice : uint8 { A };\n"},
		FHeaderSource{FixturePath("Korvane/Second.h"), "\nUENUM()\nenum class ETwice : uint8 { B };\n"},
	};
	// No dependencies are passed, so the clash is among the module's own headers; the returned
	// module is not inspected.
	FModuleReflector::Reflect(FixtureModule(), Headers, {}, Diagnostics);
	ASSERT_EQ(Diagnostics.GetErrors().size(), 1u);
	EXPECT_EQ(Diagnostics.GetErrors().front().ToString(), FixturePath("Korvane/Second.h") +
															  ":3: error: 'ETwice' is already declared at " +
															  FixturePath("Korvane/First.h") + ":2");
}
