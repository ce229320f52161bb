// The "InputAction" and "InputMappingContext" content kinds: read, checked, and played.

#include "EnhancedInputTestFixture.h"

#include "Content/ContentLoader.h"
#include "Support/TestContentProject.h"

namespace
{
// Built before the world and gone after it: the world plays with the project's assets.
struct FContentProjectHolder
{
	// A member of a base class listed first, so it exists while FEnhancedInputTest builds the
	// world.
	FTestContentProject Project;
};

// C++ constructs bases in the order listed and destroys them in reverse. Listing
// FContentProjectHolder first is what keeps the project alive around the world; swapping the two
// bases would reverse that.
class FInputContent : protected FContentProjectHolder, public FEnhancedInputTest
{
protected:
	// Loads by package name and reports the loader's error text on failure. It returns null when
	// the asset is missing or of another class, so callers must ASSERT on the result.
	template<class T>
	T* Load(const TCHAR* PackageName)
	{
		FString Error;
		UObject* const Asset = FContentLoader::LoadAsset(PackageName, Error);
		EXPECT_NE(Asset, nullptr) << TCHAR_TO_UTF8(*Error);
		return Cast<T>(Asset);
	}
};

// A two-axis action that the content files name as /Game/Input/IA_Move.
const TCHAR* const MoveAction =
	TEXT(R"({ "Kind": "InputAction", "ValueType": "Axis2D", "ActionDescription": "Move" })");

// Modifiers appear by short name, by full class name, by script path, and as an object with Class
// and Properties. The last mapping names IA_Fire, so mapping index 5 links to that action.
const TCHAR* const ShipContext = TEXT(R"({
	"Kind": "InputMappingContext",
	"ContextDescription": "Ship controls",
	"Mappings": [
		{ "Action": "/Game/Input/IA_Move", "Key": "W", "Modifiers": ["SwizzleAxis"] },
		{ "Action": "/Game/Input/IA_Move", "Key": "S", "Modifiers": ["Negate", "InputModifierSwizzleAxis"] },
		{ "Action": "/Game/Input/IA_Move", "Key": "A", "Modifiers": [
			{ "Class": "/Script/EnhancedInput.InputModifierNegate", "Properties": { "bY": false, "bZ": false } } ] },
		{ "Action": "/Game/Input/IA_Move", "Key": "D" },
		{ "Action": "/Game/Input/IA_Move", "Key": "Up", "Modifiers": [{ "Class": "SwizzleAxis", "Properties": { "Order": "YXZ" } }] },
		{ "Action": "/Game/Input/IA_Fire", "Key": "SpaceBar" }
	]
})");
} // namespace

TEST_F(FInputContent, ActionsAndAMappingContextAreReadWithTheirModifiersAndPlay)
{
	// Files under Input/ answer to package names under /Game/Input/, and the context names both
	// actions by those paths.
	Project.WriteContentFile(TEXT("Input/IA_Move.json"), MoveAction);
	Project.WriteContentFile(TEXT("Input/IA_Fire.json"),
							 TEXT(R"({ "Kind": "InputAction", "AccumulationBehavior": "Cumulative" })"));
	Project.WriteContentFile(TEXT("Input/IMC_Ship.json"), ShipContext);

	const UInputMappingContext* const Context = Load<UInputMappingContext>(TEXT("/Game/Input/IMC_Ship"));
	const UInputAction* const Move = Load<UInputAction>(TEXT("/Game/Input/IA_Move"));
	const UInputAction* const Fire = Load<UInputAction>(TEXT("/Game/Input/IA_Fire"));
	ASSERT_NE(Context, nullptr);
	ASSERT_NE(Move, nullptr);
	ASSERT_NE(Fire, nullptr);
	EXPECT_EQ(Move->ValueType, EInputActionValueType::Axis2D);
	EXPECT_EQ(Move->ActionDescription.ToString(), TEXT("Move"));
	// Fire's file gives no ValueType and Move's gives no AccumulationBehavior, so these two checks
	// show the defaults: Boolean and TakeHighestAbsoluteValue.
	EXPECT_EQ(Fire->ValueType, EInputActionValueType::Boolean);
	EXPECT_EQ(Move->AccumulationBehavior, EInputActionAccumulationBehavior::TakeHighestAbsoluteValue);
	EXPECT_EQ(Fire->AccumulationBehavior, EInputActionAccumulationBehavior::Cumulative);
	EXPECT_EQ(Context->ContextDescription.ToString(), TEXT("Ship controls"));

	const TArray<FEnhancedActionKeyMapping>& Mappings = Context->GetMappings();
	ASSERT_EQ(Mappings.Num(), 6);
	EXPECT_EQ(Mappings[1].Key, EKeys::S);
	// Mapping 1 keeps its listed order, and its long name "InputModifierSwizzleAxis" resolves to
	// the same class as "SwizzleAxis".
	ASSERT_EQ(Mappings[1].Modifiers.Num(), 2);
	EXPECT_EQ(Mappings[1].Modifiers[0]->GetClass(), UInputModifierNegate::StaticClass());
	EXPECT_EQ(Mappings[1].Modifiers[1]->GetClass(), UInputModifierSwizzleAxis::StaticClass());
	// Mapping 2's Negate sets only bY and bZ (both false), so bX keeps its default of true.
	const UInputModifierNegate* const Negate = Cast<UInputModifierNegate>(Mappings[2].Modifiers[0].Get());
	ASSERT_NE(Negate, nullptr);
	EXPECT_TRUE(Negate->bX);
	EXPECT_FALSE(Negate->bY);
	EXPECT_EQ(Mappings[5].Action.Get(), Fire);

	Subsystem->AddMappingContext(Context, 0);
	Pawn->BindRecorder(Move, ETriggerEvent::Triggered);
	Player.PressKeys({EKeys::Up, EKeys::A});
	Test.Step();
	ASSERT_EQ(Pawn->Recorded.Num(), 1);
	// Up swizzled with Order YXZ gives (0, 1), and A negated on X alone gives (-1, 0); together
	// the per-axis result is (-1, 1).
	EXPECT_EQ(Pawn->Recorded[0].Value.Get<FVector2D>(), FVector2D(-1.0, 1.0));
}

namespace
{
// One malformed Bad.json and the part of the error it must produce.
struct FBadAsset
{
	// Also becomes the test's name, so it may hold only letters, digits and underscores.
	const char* Name;
	const TCHAR* Text;
	// What the message says after "Content/Input/Bad.json:<line>:<column>: ".
	const TCHAR* Expected;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FBadAsset& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// Each FBadAsset runs as its own test on a fresh project and world.
class FBadInputContent : public FInputContent, public ::testing::WithParamInterface<FBadAsset>
{
};

// Each text holds a single fault, so the message can name exactly one place.
const FBadAsset BadAssets[] = {
	{"ActionUnknownValueType", TEXT(R"({ "Kind": "InputAction", "ValueType": "Axis4D" })"),
	 TEXT("input action, property 'ValueType'")},
	{"ActionUnknownAccumulation", TEXT(R"({ "Kind": "InputAction", "AccumulationBehavior": "Sum" })"),
	 TEXT("input action, property 'AccumulationBehavior'")},
	{"ActionUnknownProperty", TEXT(R"({ "Kind": "InputAction", "Speed": 3 })"),
	 TEXT("input action: InputAction has no property 'Speed'")},
	{"ActionWrongType", TEXT(R"({ "Kind": "InputAction", "bConsumeInput": "yes" })"),
	 TEXT("input action, property 'bConsumeInput'")},
	{"ContextUnknownKey",
	 TEXT(R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IA_Move", "Key": "Wx" } ] })"),
	 TEXT("mapping #0, 'Key': unknown key 'Wx'")},
	{"ContextMissingKey",
	 TEXT(R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IA_Move" } ] })"),
	 TEXT("mapping #0: missing field 'Key'")},
	{"ContextUnknownAction",
	 TEXT(R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IA_Nope", "Key": "W" } ] })"),
	 TEXT("mapping #0 (W), 'Action': cannot load '/Game/Input/IA_Nope'")},
	{"ContextActionOfAnotherKind",
	 TEXT(R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IMC_Level", "Key": "W" } ] })"),
	 TEXT("mapping #0 (W), 'Action': '/Game/Input/IMC_Level' is not an input action")},
	{"ContextUnknownModifier",
	 TEXT(
		 R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IA_Move", "Key": "W", "Modifiers": ["Invert"] } ] })"),
	 TEXT("mapping #0 (W), modifier #0: unknown modifier 'Invert' (known modifiers: Negate, SwizzleAxis)")},
	{"ContextBadModifierValue",
	 TEXT(
		 R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IA_Move", "Key": "W", "Modifiers": [ { "Class": "SwizzleAxis", "Properties": { "Order": "XYZ" } } ] } ] })"),
	 TEXT("mapping #0 (W), modifier #0, property 'Order'")},
	{"ContextUnknownMappingField",
	 TEXT(
		 R"({ "Kind": "InputMappingContext", "Mappings": [ { "Action": "/Game/Input/IA_Move", "Key": "W", "Trigger": "Hold" } ] })"),
	 TEXT("mapping #0: unknown field 'Trigger'")},
	{"ContextMappingsNotAnArray", TEXT(R"({ "Kind": "InputMappingContext", "Mappings": { "W": "IA_Move" } })"),
	 TEXT("'Mappings': expected an array")},
};
} // namespace

TEST_P(FBadInputContent, IsRefusedWithAMessageNamingTheFileAndThePlace)
{
	const FBadAsset& Case = GetParam();
	// IA_Move exists so that cases naming it fail only on their own fault. IMC_Level is a real
	// asset of kind Level, which the "ActionOfAnotherKind" case needs; IA_Nope is never written.
	Project.WriteContentFile(TEXT("Input/IA_Move.json"), MoveAction);
	Project.WriteContentFile(TEXT("Input/IMC_Level.json"), TEXT(R"({ "Kind": "Level" })"));
	Project.WriteContentFile(TEXT("Input/Bad.json"), Case.Text);

	FString Error;
	EXPECT_EQ(FContentLoader::LoadAsset(TEXT("/Game/Input/Bad"), Error), nullptr);
	// The path comes first, followed by line and column, which is why the expected part is matched
	// with Contains.
	EXPECT_TRUE(Error.StartsWith(TEXT("Content/Input/Bad.json:"))) << TCHAR_TO_UTF8(*Error);
	EXPECT_TRUE(Error.Contains(Case.Expected)) << TCHAR_TO_UTF8(*Error);
	// A refused load must leave no half-built object under the asset's path.
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Input/Bad.Bad")), nullptr) << "nothing is left of it";
}

// Test names come from each case's Name instead of its index.
INSTANTIATE_TEST_SUITE_P(Files, FBadInputContent, ::testing::ValuesIn(BadAssets),
						 [](const ::testing::TestParamInfo<FBadAsset>& Info) { return std::string(Info.param.Name); });
