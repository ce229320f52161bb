/*
 * Tests smart pointers, optional values, function wrappers, tuples, enum flag operators, type
 * traits and small helpers. FBase and FDerived let the pointer tests check casts and ownership
 * through a base pointer, and Value shows which constructor ran. FSelfAware checks handing out
 * shared references from a raw pointer.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
struct FBase
{
	// The virtual destructor lets a TUniquePtr<FBase> destroy the FDerived it owns.
	virtual ~FBase() = default;
	int32 Value = 1;
};

struct FDerived : FBase
{
	FDerived() { Value = 2; }
};

class FSelfAware : public TSharedFromThis<FSelfAware>
{
public:
	int32 Id = 5;
};

} // namespace

namespace CoreTemplatesTest
{
// Each value is a single bit so combinations can be tested. ENUM_CLASS_FLAGS supplies the bitwise
// operators a scoped enum otherwise lacks.
enum class ETestFlags : uint8
{
	None = 0,
	A = 1 << 0,
	B = 1 << 1,
	C = 1 << 2,
};
ENUM_CLASS_FLAGS(ETestFlags)
} // namespace CoreTemplatesTest

using CoreTemplatesTest::ETestFlags;

TEST(CoreTemplates, SharedPointersCountAndRelease)
{
	TWeakPtr<FBase> Weak;
	{
		TSharedRef<FDerived> Ref = MakeShared<FDerived>();
		TSharedPtr<FBase> Ptr = Ref;
		// Ref and Ptr are both strong, so the count is 2. Weak adds none, so once the block ends
		// the object is gone and Weak is invalid.
		EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
		EXPECT_EQ(Ptr->Value, 2);
		Weak = Ptr;
		EXPECT_TRUE(Weak.IsValid());
		EXPECT_EQ(Weak.Pin().Get(), &Ref.Get());
		TSharedRef<FBase> BackToRef = Ptr.ToSharedRef();
		EXPECT_EQ(&BackToRef.Get(), Ptr.Get());
		// As a static cast, this relies on the object really being an FDerived.
		TSharedPtr<FDerived> Cast = StaticCastSharedPtr<FDerived>(Ptr);
		EXPECT_EQ(Cast.Get(), &Ref.Get());
	}
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());

	TSharedPtr<FBase> Null;
	EXPECT_FALSE(Null.IsValid());
	EXPECT_EQ(Null.Get(), nullptr);
	TSharedPtr<FBase> FromRaw = MakeShareable(new FDerived());
	EXPECT_TRUE(FromRaw.IsValid());
	EXPECT_TRUE(FromRaw.IsUnique());
	FromRaw.Reset();
	EXPECT_FALSE(FromRaw.IsValid());
}

TEST(CoreTemplates, SharedFromThisHandsOutReferences)
{
	TSharedRef<FSelfAware> Owner = MakeShared<FSelfAware>();
	FSelfAware* Raw = &Owner.Get();
	// The object is owned through MakeShared, so AsShared can return a reference to it, and that
	// reference raises the count to 2.
	TSharedRef<FSelfAware> Again = Raw->AsShared();
	EXPECT_EQ(&Again.Get(), Raw);
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);
	EXPECT_TRUE(Raw->DoesSharedInstanceExist());
	EXPECT_EQ(Raw->AsWeak().Pin()->Id, 5);
}

TEST(CoreTemplates, UniquePointerOwnsAndTransfers)
{
	TUniquePtr<FBase> Owner = MakeUnique<FDerived>();
	EXPECT_TRUE(Owner.IsValid());
	EXPECT_EQ(Owner->Value, 2);
	TUniquePtr<FBase> Moved = MoveTemp(Owner);
	EXPECT_FALSE(Owner.IsValid());
	EXPECT_TRUE(Moved.IsValid());
	// Release gives up ownership without deleting, and Reset takes the pointer back so it is freed
	// with Moved. The array form's 4 elements are expected to start at zero.
	FBase* Released = Moved.Release();
	EXPECT_FALSE(Moved.IsValid());
	Moved.Reset(Released);
	EXPECT_EQ(Moved.Get(), Released);
	TUniquePtr<int32[]> Array = MakeUnique<int32[]>(4);
	EXPECT_EQ(Array[3], 0);
}

TEST(CoreTemplates, OptionalValues)
{
	TOptional<FString> Maybe;
	EXPECT_FALSE(Maybe.IsSet());
	// Get with a fallback returns the fallback while unset, and an unset optional compares unequal
	// to a set one.
	EXPECT_STREQ(*Maybe.Get(TEXT("fallback")), "fallback");
	EXPECT_EQ(Maybe.GetPtrOrNull(), nullptr);
	Maybe = FString(TEXT("value"));
	EXPECT_TRUE(Maybe.IsSet());
	EXPECT_STREQ(*Maybe.GetValue(), "value");
	EXPECT_EQ(Maybe->Len(), 5);
	Maybe.Emplace(TEXT("other"));
	EXPECT_STREQ(**Maybe, "other");
	Maybe.Reset();
	EXPECT_FALSE((bool)Maybe);
	EXPECT_TRUE(TOptional<int32>(3) == TOptional<int32>(3));
	EXPECT_FALSE(TOptional<int32>(3) == TOptional<int32>());
}

TEST(CoreTemplates, FunctionWrappers)
{
	int32 Calls = 0;
	TFunction<int32(int32)> Doubler = [&Calls](int32 Value)
	{
		++Calls;
		return Value * 2;
	};
	EXPECT_TRUE(Doubler.IsSet());
	EXPECT_EQ(Doubler(21), 42);
	// The copy shares the captured reference to Calls, so one call each gives 2. TUniqueFunction
	// holds a move-only capture and is left unset after the move, and TFunctionRef borrows a
	// temporary that lives until CallTwice returns.
	TFunction<int32(int32)> Copy = Doubler;
	EXPECT_EQ(Copy(1), 2);
	EXPECT_EQ(Calls, 2);
	TFunction<void()> Empty;
	EXPECT_FALSE(Empty.IsSet());
	EXPECT_TRUE(Empty == nullptr);

	TUniqueFunction<int32()> Unique = [Owned = MakeUnique<int32>(9)]()
	{
		return *Owned;
	};
	EXPECT_EQ(Unique(), 9);
	TUniqueFunction<int32()> MovedUnique = MoveTemp(Unique);
	EXPECT_FALSE(Unique.IsSet());
	EXPECT_EQ(MovedUnique(), 9);

	const auto CallTwice = [](TFunctionRef<void()> Callback)
	{
		Callback();
		Callback();
	};
	int32 Counter = 0;
	CallTwice([&Counter]() { ++Counter; });
	EXPECT_EQ(Counter, 2);
}

TEST(CoreTemplates, TuplesAndPairs)
{
	TTuple<int32, FString, float> Tuple = MakeTuple(1, FString(TEXT("two")), 3.0f);
	EXPECT_EQ(Tuple.Get<0>(), 1);
	EXPECT_STREQ(*Tuple.Get<1>(), "two");
	EXPECT_FLOAT_EQ(Tuple.Get<2>(), 3.0f);
	auto [A, B, C] = Tuple;
	EXPECT_EQ(A, 1);
	EXPECT_STREQ(*B, "two");
	EXPECT_FLOAT_EQ(C, 3.0f);
	TPair<FString, int32> Pair(TEXT("key"), 7);
	EXPECT_STREQ(*Pair.Key, "key");
	EXPECT_EQ(Pair.Value, 7);
	EXPECT_EQ(Pair.Get<1>(), 7);
	EXPECT_TRUE(MakeTuple(1, 2) == MakeTuple(1, 2));
	int32 X = 0;
	int32 Y = 0;
	Tie(X, Y) = MakeTuple(4, 5);
	EXPECT_EQ(X, 4);
	EXPECT_EQ(Y, 5);
	EXPECT_EQ(GetTypeHash(MakeTuple(1, 2)), GetTypeHash(MakeTuple(1, 2)));
	// ApplyAfter passes the extra argument first, then the tuple's elements: 1, 2, 3 gives 100 +
	// 20 + 3 = 123.
	EXPECT_EQ(MakeTuple(2, 3).ApplyAfter(
				  [](int32 First, int32 Second, int32 Third) { return First * 100 + Second * 10 + Third; }, 1),
			  123);
}

TEST(CoreTemplates, EnumClassFlags)
{
	// A|C sets bits 0 and 2, so it has some of A|B but not all. After adding B and removing A,
	// clearing B leaves exactly C.
	ETestFlags Flags = ETestFlags::A | ETestFlags::C;
	EXPECT_TRUE(EnumHasAnyFlags(Flags, ETestFlags::A | ETestFlags::B));
	EXPECT_FALSE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::B));
	EXPECT_TRUE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::C));
	EnumAddFlags(Flags, ETestFlags::B);
	EXPECT_TRUE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::B | ETestFlags::C));
	EnumRemoveFlags(Flags, ETestFlags::A);
	EXPECT_FALSE(EnumHasAnyFlags(Flags, ETestFlags::A));
	Flags &= ~ETestFlags::B;
	EXPECT_EQ(Flags, ETestFlags::C);
	EXPECT_TRUE(!(Flags & ETestFlags::A));
}

TEST(CoreTemplates, TraitsAndHelpers)
{
	static_assert(TIsPODType<int32>::Value);
	static_assert(!TIsPODType<FString>::Value);
	static_assert(TIsPODType<FVector>::Value);
	static_assert(TIsDerivedFrom<FDerived, FBase>::Value);
	static_assert(!TIsDerivedFrom<FBase, FDerived>::Value);
	static_assert(std::is_same_v<TRemoveReference<const int32&>::Type, const int32>);
	static_assert(std::is_same_v<TEnableIf<true, float>::Type, float>);
	int32 Values[7] = {};
	static_assert(UE_ARRAY_COUNT(Values) == 7);
	static_assert(ARRAY_COUNT(Values) == 7);
	int32 First = 1;
	int32 Second = 2;
	Swap(First, Second);
	EXPECT_EQ(First, 2);
	EXPECT_EQ(Second, 1);
	FString Source(TEXT("moved"));
	FString Destination = MoveTemp(Source);
	EXPECT_STREQ(*Destination, "moved");
	EXPECT_TRUE(Source.IsEmpty());
	const FString Copied = CopyTemp(Destination);
	EXPECT_STREQ(*Copied, "moved");
	{
		// The guard sets First to 100 and restores the previous 2 when the block ends.
		TGuardValue<int32> Guard(First, 100);
		EXPECT_EQ(First, 100);
	}
	EXPECT_EQ(First, 2);
}
