// FText: display text. Copies share one immutable string, so passing text around is cheap.
//
// Numbers render as in the engine's default English culture: digits grouped by three with ','
// ("1,250", "-1,250"), at most three fractional digits with trailing zeros dropped.
// FText::Format replaces {0}, {1}... (or {Name}) by the arguments' text; a backtick escapes the
// next brace or backtick ("`{" is a literal '{').

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Misc/EnumClassFlags.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <limits>
#include <type_traits>

class FText;
class FTextFormat;
class FFormatArgumentValue;
class FTextFormatData;

using FFormatOrderedArguments = TArray<FFormatArgumentValue>;
using FFormatNamedArguments = TMap<FString, FFormatArgumentValue>;

namespace ETextComparisonLevel
{
// Values for the ComparisonLevel parameter of EqualTo and CompareTo, where Default is the default
// argument.
enum Type
{
	Default,
	Primary,
	Secondary,
	Tertiary,
	Quaternary,
	Quinary
};
}

// Rounding rules selected through FNumberFormattingOptions::RoundingMode, which defaults to
// HalfToEven.
enum class ERoundingMode : uint8
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

// Bit flags passed to the FTextFormat constructors and FTextFormat::FromString; Default is the
// same bit as EvaluateArgumentModifiers, so passing None is the only way to clear it.
enum class ETextFormatFlags : uint8
{
	None = 0,
	EvaluateArgumentModifiers = 1 << 0,
	Default = EvaluateArgumentModifiers,
};
// Defines the bitwise operators for ETextFormatFlags, so flags can be combined and tested even
// though it is an enum class.
ENUM_CLASS_FLAGS(ETextFormatFlags)

enum class EFormatArgumentType : uint8
{
	// The tag that tells FFormatArgumentValue which storage holds the value. Signed integers get
	// Int and unsigned ones get UInt, while Gender reuses the unsigned integer slot.
	Int,
	UInt,
	Float,
	Double,
	Text,
	Gender,
};

// Kept in FFormatArgumentValue as its underlying number in UIntValue and cast back by
// GetGenderValue.
enum class ETextGender : uint8
{
	Masculine,
	Feminine,
	Neuter,
};

// Its defaults give the grouped, up-to-three-fraction-digit rendering described above. Each setter
// returns *this so calls chain, as in
// FNumberFormattingOptions().SetUseGrouping(false).SetMaximumFractionalDigits(1), and the result
// is passed by pointer to AsNumber or AsPercent.
struct FNumberFormattingOptions
{
	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = ERoundingMode::HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetAlwaysSign(bool bInValue)
	{
		AlwaysSign = bInValue;
		return *this;
	}
	FNumberFormattingOptions& SetUseGrouping(bool bInValue)
	{
		UseGrouping = bInValue;
		return *this;
	}
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode InValue)
	{
		RoundingMode = InValue;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 InValue)
	{
		MinimumIntegralDigits = InValue;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 InValue)
	{
		MaximumIntegralDigits = InValue;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 InValue)
	{
		MinimumFractionalDigits = InValue;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 InValue)
	{
		MaximumFractionalDigits = InValue;
		return *this;
	}

	CORE_API static const FNumberFormattingOptions& DefaultWithGrouping();
	CORE_API static const FNumberFormattingOptions& DefaultNoGrouping();
};

// All state is the shared string plus the culture-invariant flag, so the defaulted copy and move
// operations copy only a reference and a bool.
class FText
{
public:
	CORE_API FText();
	FText(const FText&) = default;
	FText(FText&&) = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) = default;

	CORE_API static const FText& GetEmpty();

	// The const-reference overloads copy the string, and the rvalue overloads can take over the
	// caller's buffer instead.
	CORE_API static FText FromString(const FString& String);
	CORE_API static FText FromString(FString&& String);
	CORE_API static FText FromName(const FName& Val);
	CORE_API static FText AsCultureInvariant(const FString& String);
	CORE_API static FText AsCultureInvariant(FString&& String);

	// There is one overload per width and signedness, so an argument of any of these types
	// resolves exactly instead of being ambiguous. Options defaults to null.
	CORE_API static FText AsNumber(int8 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int16 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int32 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int64 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint8 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint16 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint32 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint64 Val, const FNumberFormattingOptions* const Options = nullptr);
	// In C++, long and unsigned long are distinct types from the fixed-width aliases on some
	// platforms, so without these a long argument could match several overloads equally well.
	CORE_API static FText AsNumber(long Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(unsigned long Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(float Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(double Val, const FNumberFormattingOptions* const Options = nullptr);
	// Value 0.5 renders "50%".
	CORE_API static FText AsPercent(float Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsPercent(double Val, const FNumberFormattingOptions* const Options = nullptr);

	// Returns a reference into the shared string, which stays valid while any FText holding it is
	// alive. BuildSourceString returns its own copy instead.
	FORCEINLINE const FString& ToString() const { return *Data; }
	FORCEINLINE FString BuildSourceString() const { return *Data; }

	FORCEINLINE bool IsEmpty() const { return Data->IsEmpty(); }
	CORE_API bool IsEmptyOrWhitespace() const;
	FORCEINLINE bool IsNumeric() const { return Data->IsNumeric(); }
	FORCEINLINE bool IsCultureInvariant() const { return bCultureInvariant; }
	// Always false here.
	FORCEINLINE bool IsTransient() const { return false; }

	// Compares the displayed strings.
	CORE_API bool EqualTo(const FText& Other,
						  ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	CORE_API bool EqualToCaseIgnored(const FText& Other) const;
	CORE_API int32 CompareTo(const FText& Other,
							 ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	CORE_API int32 CompareToCaseIgnored(const FText& Other) const;
	// True when both share the same string (copies of one another), or are both empty.
	CORE_API bool IdenticalTo(const FText& Other) const;

	CORE_API FText ToLower() const;
	CORE_API FText ToUpper() const;
	CORE_API static FText TrimPreceding(const FText& InText);
	CORE_API static FText TrimTrailing(const FText& InText);
	CORE_API static FText TrimPrecedingAndTrailing(const FText& InText);

	// Both take the format and arguments by value so the variadic helpers below can move their
	// freshly built containers in.
	CORE_API static FText Format(FTextFormat Fmt, FFormatOrderedArguments InArguments);
	CORE_API static FText Format(FTextFormat Fmt, FFormatNamedArguments InArguments);

	// FText::Format(Fmt, Arg0, Arg1, ...): numbers and texts fill {0}, {1}, ... in order.
	template<typename... ArgTypes>
	requires(sizeof...(ArgTypes) > 0 && (std::is_constructible_v<FFormatArgumentValue, ArgTypes&&> && ...)) static FText
		Format(FTextFormat Fmt, ArgTypes&&... Args);

	// Does the same as the variadic Format but without its constraint, so it also accepts zero
	// arguments.
	template<typename... ArgTypes>
	static FText FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args);

	// FText::FormatNamed(Fmt, TEXT("Name"), Value, TEXT("Other"), OtherValue, ...).
	template<typename... ArgTypes>
	static FText FormatNamed(FTextFormat Fmt, ArgTypes&&... Args);

	CORE_API static FText Join(const FText& Delimiter, const TArray<FText>& Args);
	CORE_API static FText Join(const FText& Delimiter, const FFormatOrderedArguments& Args);

private:
	// Only FText's own members can call this. It takes the string by rvalue so the shared buffer
	// is built without a copy, and bInCultureInvariant is what AsCultureInvariant would set.
	explicit FText(FString&& InString, bool bInCultureInvariant = false);

	// A TSharedRef is never null, so ToString and IsEmpty dereference it without a check. The
	// thread-safe reference count lets copies be shared across threads.
	TSharedRef<const FString, ESPMode::ThreadSafe> Data;
	bool bCultureInvariant = false;
};

// A tagged value where Type says which union member is live. TextValue sits outside the union
// because FText has non-trivial constructors, and for non-text arguments it holds a default FText.
class FFormatArgumentValue
{
public:
	// A default-constructed argument is Int 0.
	FFormatArgumentValue() : Type(EFormatArgumentType::Int) { IntValue = 0; }

	// Signed integers widen to int64, unsigned ones to uint64.
	template<typename IntType>
	requires(std::is_integral_v<IntType> && !std::is_same_v<IntType, bool>) FFormatArgumentValue(IntType Value)
	{
		// The choice is made at compile time. For example, int8 -5 becomes Int -5 and uint16 65535
		// becomes UInt 65535, and bool is kept out by the constraint.
		if constexpr (std::is_signed_v<IntType>)
		{
			Type = EFormatArgumentType::Int;
			IntValue = (int64)Value;
		}
		else
		{
			Type = EFormatArgumentType::UInt;
			UIntValue = (uint64)Value;
		}
	}
	FFormatArgumentValue(float Value) : Type(EFormatArgumentType::Float) { FloatValue = Value; }
	FFormatArgumentValue(double Value) : Type(EFormatArgumentType::Double) { DoubleValue = Value; }
	// IntValue is zeroed so the union holds a defined value even though only TextValue is
	// meaningful.
	FFormatArgumentValue(const FText& Value) : Type(EFormatArgumentType::Text), TextValue(Value) { IntValue = 0; }
	FFormatArgumentValue(FText&& Value) : Type(EFormatArgumentType::Text), TextValue(MoveTemp(Value)) { IntValue = 0; }
	FFormatArgumentValue(ETextGender Gender) : Type(EFormatArgumentType::Gender) { UIntValue = (uint64)Gender; }

	FORCEINLINE EFormatArgumentType GetType() const { return Type; }
	// Each getter checks the tag, so reading the wrong kind (for example GetIntValue on a UInt
	// argument) trips the check rather than reinterpreting the union.
	FORCEINLINE int64 GetIntValue() const
	{
		check(Type == EFormatArgumentType::Int);
		return IntValue;
	}
	FORCEINLINE uint64 GetUIntValue() const
	{
		check(Type == EFormatArgumentType::UInt);
		return UIntValue;
	}
	FORCEINLINE float GetFloatValue() const
	{
		check(Type == EFormatArgumentType::Float);
		return FloatValue;
	}
	FORCEINLINE double GetDoubleValue() const
	{
		check(Type == EFormatArgumentType::Double);
		return DoubleValue;
	}
	FORCEINLINE const FText& GetTextValue() const
	{
		check(Type == EFormatArgumentType::Text);
		return TextValue;
	}
	FORCEINLINE ETextGender GetGenderValue() const
	{
		check(Type == EFormatArgumentType::Gender);
		return (ETextGender)UIntValue;
	}

	// The text this argument puts in place of its placeholder.
	CORE_API FString ToFormattedString() const;

	// Both the rendered string and the tag must match. So Int 5 and UInt 5 are unequal, and so are
	// Float 1.0 and Double 1.0, even though each pair renders the same.
	friend bool operator==(const FFormatArgumentValue& A, const FFormatArgumentValue& B)
	{
		return A.ToFormattedString().Equals(B.ToFormattedString()) && A.Type == B.Type;
	}

private:
	EFormatArgumentType Type;
	union
	{
		int64 IntValue;
		uint64 UIntValue;
		float FloatValue;
		double DoubleValue;
	};
	FText TextValue;
};

// A pattern compiled once for FText::Format.
class FTextFormat
{
public:
	CORE_API FTextFormat();
	// This constructor is not explicit, so an FText (for example from LOCTEXT) can be passed
	// wherever an FTextFormat parameter is expected.
	CORE_API FTextFormat(const FText& InText, ETextFormatFlags InFormatFlags = ETextFormatFlags::Default);
	CORE_API static FTextFormat FromString(const FString& InString,
										   ETextFormatFlags InFormatFlags = ETextFormatFlags::Default);

	CORE_API const FText& GetSourceText() const;
	CORE_API bool IsValid() const;
	CORE_API void GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const;

	CORE_API FString FormatOrdered(const FFormatOrderedArguments& Arguments) const;
	CORE_API FString FormatNamed(const FFormatNamedArguments& Arguments) const;

private:
	// Copies of an FTextFormat share the same compiled data through this reference.
	TSharedRef<const FTextFormatData, ESPMode::ThreadSafe> Data;
};

// Builds an ordered argument list and forwards to the non-template Format. Each argument becomes
// one FFormatArgumentValue, emplaced left to right by the fold, so the first argument fills {0}.
template<typename... ArgTypes>
requires(sizeof...(ArgTypes) > 0 && (std::is_constructible_v<FFormatArgumentValue, ArgTypes&&> &&
									 ...)) FText FText::Format(FTextFormat Fmt, ArgTypes&&... Args)
{
	FFormatOrderedArguments Arguments;
	// Reserving the exact count up front means the fold below never regrows the array.
	Arguments.Reserve(sizeof...(Args));
	(Arguments.Emplace(Forward<ArgTypes>(Args)), ...);
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

template<typename... ArgTypes>
FText FText::FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args)
{
	FFormatOrderedArguments Arguments;
	Arguments.Reserve(sizeof...(Args));
	(Arguments.Emplace(Forward<ArgTypes>(Args)), ...);
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

namespace UE::Core::Private
{
// Ends the recursion once every name/value pair has been consumed.
inline void AddNamedArguments(FFormatNamedArguments& /*Arguments*/) {}

// Peels one name/value pair per call and recurses on the rest. The name is converted to FString
// and the value is wrapped in FFormatArgumentValue, so any type accepted by its constructors
// works.
template<typename NameType, typename ValueType, typename... OtherTypes>
void AddNamedArguments(FFormatNamedArguments& Arguments, NameType&& Name, ValueType&& Value, OtherTypes&&... Others)
{
	Arguments.Emplace(FString(Name), FFormatArgumentValue(Forward<ValueType>(Value)));
	AddNamedArguments(Arguments, Forward<OtherTypes>(Others)...);
}
} // namespace UE::Core::Private

template<typename... ArgTypes>
FText FText::FormatNamed(FTextFormat Fmt, ArgTypes&&... Args)
{
	// An odd count would leave a name without a value, so it is rejected at compile time.
	static_assert(sizeof...(Args) % 2 == 0, "FormatNamed takes pairs of a name and a value");
	FFormatNamedArguments Arguments;
	UE::Core::Private::AddNamedArguments(Arguments, Forward<ArgTypes>(Args)...);
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

// Returns a copy of the displayed string.
inline FString LexToString(const FText& Text)
{
	return Text.ToString();
}

#include "Internationalization/Internationalization.h"
