// Loading objects by path through the registered package loaders.
#include "CoreUObjectTestFixture.h"

#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

namespace
{
// Records the warnings logged while it exists.
class FWarningRecorder : public FOutputDevice
{
public:
	// Attaches itself to GLog on construction and detaches in the destructor. Only warnings logged
	// while the recorder is in scope are captured.
	FWarningRecorder() { GLog->AddOutputDevice(this); }
	virtual ~FWarningRecorder() override { GLog->RemoveOutputDevice(this); }

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		// Only Warning verbosity is kept. Errors and all other levels are ignored.
		if (Verbosity == ELogVerbosity::Warning)
		{
			Warnings.Add(V);
		}
	}

	TArray<FString> Warnings;
};

// A loader for "/Game/Test/Thing": creates the package and its asset, as a content loader would.
class CoreUObjectLoading : public FCoreUObjectTest
{
protected:
	// The base SetUp runs first, then the loader is registered. The loader lambda captures this,
	// so it must be unregistered before the fixture goes away.
	void SetUp() override
	{
		FCoreUObjectTest::SetUp();
		LoaderHandle = UE::CoreUObject::FPackageLoaders::Register(
			[this](const FString& PackageName)
			{
				// Every request is recorded, failures included, so tests can check how often and
				// for which package the loaders were asked.
				Requests.Add(PackageName);
				// Any other package name reports failure, which makes the load return null.
				if (PackageName != TEXT("/Game/Test/Thing"))
				{
					return false;
				}
				LoadedPackage = CreatePackage(*PackageName);
				// Level 3 distinguishes the loaded asset from a freshly constructed one. RF_Public
				// is set on it.
				NewObject<UCoreTestPart>(LoadedPackage, FName(TEXT("Thing")), RF_Public)->Level = 3;
				return true;
			});
	}

	// Unregistering first stops further loads. The created package is then marked as garbage so a
	// collection can free it before the base TearDown runs.
	void TearDown() override
	{
		UE::CoreUObject::FPackageLoaders::Unregister(LoaderHandle);
		if (LoadedPackage)
		{
			LoadedPackage->MarkAsGarbage();
		}
		FCoreUObjectTest::TearDown();
	}

	int32 LoaderHandle = 0;
	UPackage* LoadedPackage = nullptr;
	TArray<FString> Requests;
};
} // namespace

TEST_F(CoreUObjectLoading, LoadAsksTheLoadersOnceAndFindsTheAssetByItsShortPath)
{
	FWarningRecorder Recorder;
	UCoreTestPart* Thing = LoadObject<UCoreTestPart>(nullptr, TEXT("/Game/Test/Thing"));
	ASSERT_NE(Thing, nullptr);
	EXPECT_EQ(Thing->Level, 3);
	EXPECT_EQ(Thing->GetPathName(), TEXT("/Game/Test/Thing.Thing"));
	// Only the package name reaches the loader, not the object path.
	EXPECT_EQ(Requests, (TArray<FString>{TEXT("/Game/Test/Thing")}));

	// Already in memory: found without asking again, by either spelling of the path.
	EXPECT_EQ(LoadObject<UCoreTestPart>(nullptr, TEXT("/Game/Test/Thing.Thing")), Thing);
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Game/Test/Thing")), Thing);
	EXPECT_EQ(StaticLoadObject(UCoreTestPart::StaticClass(), nullptr, TEXT("CoreTestPart'/Game/Test/Thing.Thing'")),
			  Thing);
	// The three later lookups found the object in memory, so the loader was asked only once in
	// total.
	EXPECT_EQ(Requests.Num(), 1);
	EXPECT_TRUE(Recorder.Warnings.IsEmpty());
}

TEST_F(CoreUObjectLoading, FailedLoadsReturnNullAndWarnNamingThePath)
{
	FWarningRecorder Recorder;
	EXPECT_EQ(LoadObject<UCoreTestPart>(nullptr, TEXT("/Game/Test/Missing")), nullptr);
	EXPECT_EQ(Requests, (TArray<FString>{TEXT("/Game/Test/Missing")}));
	ASSERT_EQ(Recorder.Warnings.Num(), 1);
	// A short path is expanded to package plus object name, so the warning names
	// "/Game/Test/Missing.Missing".
	EXPECT_TRUE(Recorder.Warnings[0].Contains(TEXT("/Game/Test/Missing.Missing")))
		<< TCHAR_TO_UTF8(*Recorder.Warnings[0]);

	// An object of another class counts as not found.
	EXPECT_EQ(LoadObject<UCoreTestObject>(nullptr, TEXT("/Game/Test/Thing")), nullptr);
	// The object exists but is not a UCoreTestObject. That counts as not found and produces its
	// own warning.
	ASSERT_EQ(Recorder.Warnings.Num(), 2);
	EXPECT_TRUE(Recorder.Warnings[1].Contains(TEXT("/Game/Test/Thing.Thing"))) << TCHAR_TO_UTF8(*Recorder.Warnings[1]);
	// CoreTestPart is not a child of the requested base class UCoreTestObject, so the class load
	// fails and warns a third time.
	EXPECT_EQ(StaticLoadClass(UCoreTestObject::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTests.CoreTestPart")),
			  nullptr);
	EXPECT_EQ(Recorder.Warnings.Num(), 3);

	// Quiet when asked to be.
	EXPECT_EQ(LoadObject<UCoreTestPart>(nullptr, TEXT("/Game/Test/AlsoMissing"), nullptr, LOAD_NoWarn), nullptr);
	// LOAD_NoWarn suppresses the warning, so the count stays at three.
	EXPECT_EQ(Recorder.Warnings.Num(), 3);
}

// Classes under a /Script path come from compiled-in registration. The package loaders are never
// asked, which is why Requests stays empty.
TEST_F(CoreUObjectLoading, ScriptClassesLoadWithoutLoaders)
{
	EXPECT_EQ(LoadClass<UCoreTestBase>(nullptr, TEXT("/Script/CoreUObjectTests.CoreTestObject")),
			  UCoreTestObject::StaticClass());
	EXPECT_EQ(LoadObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Package")), UPackage::StaticClass());
	EXPECT_TRUE(Requests.IsEmpty());
	EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Engine/Transient")), GetTransientPackage());
}
