// What every registration suite of the module checks the same way: the suite fixture, the class's identity and
// record, its table of properties, whole-byte bools and the hot-reload constructor.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <ios>

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Support/TestPrinters.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

// The generated functions of a compiled-in class have no header; a test declares them (at global scope) to reach them.
#define DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ClassName)                                                                \
	UClass* Z_Construct_UClass_##ClassName();                                                                          \
	UClass* Z_Construct_UClass_##ClassName##_NoRegister()

#define CLASS_ACCESSORS(ClassName)                                                                                     \
	FClassAccessors                                                                                                    \
	{                                                                                                                  \
		&ClassName::StaticClass, &StaticClass<ClassName>, &Z_Construct_UClass_##ClassName##_NoRegister,                \
			&Z_Construct_UClass_##ClassName                                                                            \
	}

// Registration runs once per suite; in a process of its own a test may be the first to touch a class.
class FRegistrationTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};

template<typename TClass>
class TClassRegistrationTest : public FRegistrationTest
{
protected:
	static UClass* ClassUnderTest() { return TClass::StaticClass(); }
};

inline FString ModulePackageName()
{
	return TEXT("/Script/Korvane");
}

template<typename TField>
int32 NumOwnFields(const UClass* Class)
{
	int32 Num = 0;
	for (TFieldIterator<TField> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		++Num;
	}
	return Num;
}

// In the order the class registered them, which is alphabetical.
inline TArray<FString> NativeFunctionNames(const UClass* Class)
{
	TArray<FString> Names;
	for (const FNativeFunctionLookup& Native : Class->NativeFunctionLookupTable)
	{
		Names.Add(Native.Name.ToString());
	}
	return Names;
}

// The value a field's metadata has under Key, or (Expected null) that it has none: an empty value is not absence.
template<typename TField>
void ExpectMetaData(const TField& Field, const TCHAR* Key, const TCHAR* Expected)
{
	if (Expected)
	{
		EXPECT_EQ(Field.GetMetaData(Key), FString(Expected)) << TCHAR_TO_UTF8(Key);
	}
	else
	{
		EXPECT_FALSE(Field.HasMetaData(Key)) << TCHAR_TO_UTF8(Key) << ": " << TCHAR_TO_UTF8(*Field.GetMetaData(Key));
	}
}

using FClassFunction = UClass* (*)();

// Every way code reaches a compiled-in class; see CLASS_ACCESSORS.
struct FClassAccessors
{
	FClassFunction StaticClassOf;
	FClassFunction TemplateAccessor;
	FClassFunction NoRegister;
	FClassFunction Construct;
};

enum class EClassConstruction : uint8
{
	// Nothing has constructed the class yet: only the construct function may.
	NotYetConstructed,
	AlreadyConstructed,
};

// All accessors return one object, before and after construction, and constructing twice changes nothing.
inline void ExpectOneClassObject(const FClassAccessors& Accessors, const EClassConstruction Construction)
{
	UClass* const Bare = Accessors.StaticClassOf();
	ASSERT_NE(Bare, nullptr);
	EXPECT_EQ(Accessors.NoRegister(), Bare);
	EXPECT_EQ(Accessors.TemplateAccessor(), Bare);
	EXPECT_EQ(Bare->HasAnyClassFlags(CLASS_Constructed), Construction == EClassConstruction::AlreadyConstructed);

	EXPECT_EQ(Accessors.Construct(), Bare);
	EXPECT_TRUE(Bare->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_EQ(Accessors.Construct(), Bare);
	EXPECT_EQ(Accessors.StaticClassOf(), Bare);
}

// Runs Check in a process of this program started afresh for this one test (the test runs again there, alone),
// so that what other tests did in this process cannot change what Check sees: a class is constructed once per
// process, and whether it is yet depends on what ran before. The test fails if Check fails there.
template<typename TCheck>
void ExpectInFreshProcess(TCheck Check)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			Check();
			std::exit(::testing::Test::HasFailure() ? 1 : 0);
		},
		::testing::ExitedWithCode(0), "");
}

// A module class as the loader, the editor and visual scripts see it.
struct FExpectedClass
{
	// Reflected, without the declared prefix.
	const TCHAR* Name;
	FClassFunction Base;
	const TCHAR* ConfigName;
	// Beyond the compiled-in ones: a game mode's base makes it Transient and NotPlaceable.
	EClassFlags InheritedFlags = CLASS_None;
	const TCHAR* HideCategories = nullptr;
	const TCHAR* ShowCategories = nullptr;
	bool bClassComment = false;
};

// Found by its reflected name only, in the module's package, under its base, with its base's config and cast flags.
inline void ExpectClassIdentity(const UClass* Class, const FExpectedClass& Want)
{
	const UPackage* const Package = FindObject<UPackage>(nullptr, *ModulePackageName());
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, *(ModulePackageName() + TEXT(".") + Want.Name)), Class);
	EXPECT_EQ(FindObject<UClass>(nullptr, *(ModulePackageName() + TEXT(".A") + Want.Name)), nullptr);
	EXPECT_EQ(Class->GetName(), FString(Want.Name));
	EXPECT_EQ(Class->GetOuter(), Package);
	EXPECT_EQ(Class->GetSuperClass(), Want.Base());
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->ClassConfigName, FName(Want.ConfigName));
	EXPECT_EQ(Class->ClassCastFlags, Want.Base()->ClassCastFlags) << "no cast flags of its own";
}

// Exactly the compiled-in flags and the inherited ones. Whether the class has been constructed yet is the state of
// the process, not part of what the class registers.
inline void ExpectClassFlags(const UClass* Class, const EClassFlags InheritedFlags)
{
	const EClassFlags Expected = CLASS_Native | CLASS_MatchedSerializers | CLASS_Config | CLASS_RequiredAPI |
								 CLASS_HasInstancedReference | InheritedFlags;
	const EClassFlags Registered = Class->ClassFlags & ~CLASS_Constructed;
	EXPECT_EQ(uint32(Registered), uint32(Expected)) << std::hex << "extra flags 0x" << uint32(Registered & ~Expected)
													<< ", missing flags 0x" << uint32(Expected & ~Registered);
}

// The keys of a field's metadata, sorted.
inline TArray<FString> MetaDataKeys(const TMap<FName, FString>* MetaData)
{
	TArray<FString> Keys;
	if (MetaData)
	{
		for (const TPair<FName, FString>& Entry : *MetaData)
		{
			Keys.Add(Entry.Key.ToString());
		}
	}
	Keys.Sort();
	return Keys;
}

inline TArray<FString> SortedKeys(std::initializer_list<const TCHAR*> Keys)
{
	TArray<FString> Sorted;
	for (const TCHAR* const Key : Keys)
	{
		if (Key)
		{
			Sorted.Add(Key);
		}
	}
	Sorted.Sort();
	return Sorted;
}

inline void ExpectClassMetaData(const UClass* Class, const FExpectedClass& Want)
{
	const FString Header = FString(Want.Name) + TEXT(".h");
	EXPECT_EQ(Class->GetMetaData(TEXT("IncludePath")), Header);
	EXPECT_EQ(Class->GetMetaData(TEXT("ModuleRelativePath")), Header);
	ExpectMetaData(*Class, TEXT("HideCategories"), Want.HideCategories);
	ExpectMetaData(*Class, TEXT("ShowCategories"), Want.ShowCategories);
	EXPECT_EQ(Class->HasMetaData(TEXT("Comment")), Want.bClassComment);
	EXPECT_EQ(Class->HasMetaData(TEXT("ToolTip")), Want.bClassComment);
	// Exactly these keys: the generated ones and the inherited ones.
	EXPECT_EQ(MetaDataKeys(Class->GetMetaDataMap()), SortedKeys({TEXT("IncludePath"), TEXT("ModuleRelativePath"),
																 Want.HideCategories ? TEXT("HideCategories") : nullptr,
																 Want.ShowCategories ? TEXT("ShowCategories") : nullptr,
																 Want.bClassComment ? TEXT("Comment") : nullptr,
																 Want.bClassComment ? TEXT("ToolTip") : nullptr}));
}

inline void ExpectModuleClass(const UClass* Class, const FExpectedClass& Want)
{
	ASSERT_NE(Class, nullptr);
	ExpectClassIdentity(Class, Want);
	ExpectClassFlags(Class, Want.InheritedFlags);
	ExpectClassMetaData(Class, Want);
}

// How a property may be edited and scripted.
enum class EPropertyAccess : uint8
{
	// EditAnywhere, BlueprintReadWrite.
	EditReadWrite,
	// EditAnywhere, BlueprintReadOnly.
	EditReadOnly,
	// VisibleAnywhere, BlueprintReadOnly.
	VisibleReadOnly,
	// VisibleDefaultsOnly, hidden from visual scripts.
	VisibleDefaultsOnly,
};

struct FExpectedProperty
{
	const TCHAR* Name;
	const TCHAR* CppType;
	EPropertyAccess Access;
	const TCHAR* Category;
	// Null: no comment above it.
	const TCHAR* ToolTip;
	// Null: none.
	const TCHAR* ClampMin = nullptr;
	const TCHAR* ClampMax = nullptr;
	const TCHAR* EditCondition = nullptr;
};

inline void ExpectPropertyAccess(const FProperty& Property, const EPropertyAccess Access)
{
	const bool bVisibleOnly =
		Access == EPropertyAccess::VisibleReadOnly || Access == EPropertyAccess::VisibleDefaultsOnly;
	EXPECT_TRUE(Property.HasAllPropertyFlags(CPF_Edit | CPF_NativeAccessSpecifierPublic));
	EXPECT_EQ(Property.HasAnyPropertyFlags(CPF_EditConst), bVisibleOnly);
	EXPECT_EQ(Property.HasAnyPropertyFlags(CPF_DisableEditOnInstance), Access == EPropertyAccess::VisibleDefaultsOnly);
	EXPECT_EQ(Property.HasAnyPropertyFlags(CPF_BlueprintVisible), Access != EPropertyAccess::VisibleDefaultsOnly);
	EXPECT_EQ(Property.HasAnyPropertyFlags(CPF_BlueprintReadOnly),
			  Access == EPropertyAccess::EditReadOnly || Access == EPropertyAccess::VisibleReadOnly);
	EXPECT_FALSE(Property.HasAnyPropertyFlags(CPF_Config | CPF_Transient | CPF_DisableEditOnTemplate));
}

inline bool IsComponentProperty(const FProperty& Property)
{
	const FObjectPropertyBase* const Object = CastField<FObjectPropertyBase>(&Property);
	return Object && Object->PropertyClass && Object->PropertyClass->IsChildOf(UActorComponent::StaticClass());
}

// Whether it is a component follows from its C++ type, checked with it; a component is an instanced sub-object
// shown inline.
inline void ExpectProperty(const FProperty& Property, const TCHAR* HeaderName, const FExpectedProperty& Want)
{
	EXPECT_EQ(Property.GetName(), FString(Want.Name));
	EXPECT_EQ(Property.GetCPPType(), FString(Want.CppType));
	EXPECT_EQ(Property.GetMetaData(TEXT("Category")), FString(Want.Category));
	EXPECT_EQ(Property.GetMetaData(TEXT("ModuleRelativePath")), FString(HeaderName));
	ExpectPropertyAccess(Property, Want.Access);

	const bool bComponent = IsComponentProperty(Property);
	EXPECT_EQ(Property.HasAnyPropertyFlags(CPF_InstancedReference), bComponent);
	EXPECT_EQ(Property.HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject), bComponent);
	ExpectMetaData(Property, TEXT("EditInline"), bComponent ? TEXT("true") : nullptr);

	ExpectMetaData(Property, TEXT("ToolTip"), Want.ToolTip);
	EXPECT_EQ(Property.HasMetaData(TEXT("Comment")), Want.ToolTip != nullptr);
	ExpectMetaData(Property, TEXT("ClampMin"), Want.ClampMin);
	ExpectMetaData(Property, TEXT("ClampMax"), Want.ClampMax);
	ExpectMetaData(Property, TEXT("EditCondition"), Want.EditCondition);
	// Exactly these keys.
	EXPECT_EQ(MetaDataKeys(Property.GetMetaDataMap()),
			  SortedKeys({TEXT("Category"), TEXT("ModuleRelativePath"), bComponent ? TEXT("EditInline") : nullptr,
						  Want.ToolTip ? TEXT("Comment") : nullptr, Want.ToolTip ? TEXT("ToolTip") : nullptr,
						  Want.ClampMin ? TEXT("ClampMin") : nullptr, Want.ClampMax ? TEXT("ClampMax") : nullptr,
						  Want.EditCondition ? TEXT("EditCondition") : nullptr}));
}

// The class's own properties, exactly these, in declaration order.
inline void ExpectPropertyTable(const UClass* Class, const TCHAR* HeaderName,
								const TArrayView<const FExpectedProperty> Expected)
{
	int32 Index = 0;
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It, ++Index)
	{
		ASSERT_LT(Index, Expected.Num()) << "unexpected property " << TCHAR_TO_UTF8(*It->GetName());
		const FExpectedProperty& Want = Expected[Index];
		SCOPED_TRACE(TCHAR_TO_UTF8(Want.Name));
		ExpectProperty(**It, HeaderName, Want);
	}
	EXPECT_EQ(Index, Expected.Num()) << "too few properties";
}

// A reflected bool is one whole byte, and its generated setter writes that byte and no other of its container.
inline void ExpectWholeByteBool(const FBoolProperty& Property, const int32 ContainerSize)
{
	EXPECT_TRUE(Property.IsNativeBool());
	EXPECT_EQ(Property.ElementSize, 1);
	EXPECT_EQ(Property.GetSize(), 1);

	const int32 Offset = Property.GetOffset_ForInternal();
	ASSERT_GE(Offset, 0);
	ASSERT_LT(Offset, ContainerSize);
	TArray<uint8> Block;
	Block.SetNumZeroed(ContainerSize);
	Property.SetPropertyValue_InContainer(Block.GetData(), true);
	int32 NonZero = 0;
	for (const uint8 Byte : Block)
	{
		NonZero += Byte != 0;
	}
	EXPECT_EQ(NonZero, 1);
	EXPECT_EQ(Block[Offset], 1);
}

// ... and that byte is the member's.
template<typename TClass>
void ExpectWholeByteBool(bool TClass::*Member, const TCHAR* Name)
{
	SCOPED_TRACE(TCHAR_TO_UTF8(Name));
	const FBoolProperty* const Property = FindFProperty<FBoolProperty>(TClass::StaticClass(), Name);
	ASSERT_NE(Property, nullptr);
	ExpectWholeByteBool(*Property, int32(sizeof(TClass)));

	const TClass* const Defaults = GetDefault<TClass>();
	ASSERT_NE(Defaults, nullptr);
	const int32 MemberOffset =
		int32(reinterpret_cast<const uint8*>(&(Defaults->*Member)) - reinterpret_cast<const uint8*>(Defaults));
	EXPECT_EQ(Property->GetOffset_ForInternal(), MemberOffset);
}

// What the class's hot-reload constructor makes (null: nothing): a default object of the class in the transient
// package. The caller discards it.
inline UObject* ConstructForHotReload(UClass* Class)
{
	FVTableHelper Helper;
	UObject* const Object = Class->ClassVTableHelperCtorCaller(Helper);
	if (Object)
	{
		EXPECT_EQ(Object->GetClass(), Class);
		EXPECT_TRUE(Object->HasAnyFlags(RF_ClassDefaultObject));
		EXPECT_EQ(Object->GetOuter(), GetTransientPackage());
	}
	return Object;
}

template<typename TClass>
TClass* ConstructForHotReload()
{
	return static_cast<TClass*>(ConstructForHotReload(TClass::StaticClass()));
}

inline void DiscardHotReloadObject(UObject* Object)
{
	Object->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
}
