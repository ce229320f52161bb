/*
 * Implements FText as a thread-safe shared reference to an immutable string plus a
 * culture-invariance flag. Every default-constructed FText points at one process-wide empty
 * string, while factories and transformations allocate fresh strings. The number and percent
 * factories go through the formatters in NumberFormat.h, fall back to the grouped defaults when
 * options are null, and mark their results culture invariant. Comparisons, trimming and case
 * changes act on the stored string directly, and Format hands the work to FTextFormat.
 */
#include "Internationalization/Text.h"

#include "Internationalization/NumberFormat.h"

namespace
{
TSharedRef<const FString, ESPMode::ThreadSafe> MakeTextData(FString&& String)
{
	return MakeShared<const FString>(MoveTemp(String));
}

const TSharedRef<const FString, ESPMode::ThreadSafe>& EmptyTextData()
{
	// Allocated once on first use and never deleted, so the shared empty string stays valid during
	// static destruction and every default FText shares it.
	static const TSharedRef<const FString, ESPMode::ThreadSafe>* Empty =
		new TSharedRef<const FString, ESPMode::ThreadSafe>(MakeTextData(FString()));
	return *Empty;
}

const FNumberFormattingOptions& OptionsOrDefault(const FNumberFormattingOptions* Options)
{
	return Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
}
} // namespace

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	static const FNumberFormattingOptions Options;
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	// Initialised once on first call; it differs from DefaultWithGrouping only in having grouping
	// turned off.
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

FText::FText() : Data(EmptyTextData()) {}

FText::FText(FString&& InString, bool bInCultureInvariant)
	: Data(MakeTextData(MoveTemp(InString))), bCultureInvariant(bInCultureInvariant)
{
}

const FText& FText::GetEmpty()
{
	static const FText* Empty = new FText();
	return *Empty;
}

FText FText::FromString(const FString& String)
{
	return FText(FString(String));
}

FText FText::FromString(FString&& String)
{
	return FText(MoveTemp(String));
}

FText FText::FromName(const FName& Val)
{
	return FText(Val.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FText(FString(String), true);
}

FText FText::AsCultureInvariant(FString&& String)
{
	return FText(MoveTemp(String), true);
}

// Each narrower signed overload widens to int64, each unsigned one to uint64, and float widens to
// double, so every number reaches one of three formatters.
FText FText::AsNumber(int8 Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((int64)Val, Options);
}
FText FText::AsNumber(int16 Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((int64)Val, Options);
}
FText FText::AsNumber(int32 Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((int64)Val, Options);
}
FText FText::AsNumber(int64 Val, const FNumberFormattingOptions* const Options)
{
	return FText(UE::Text::Private::FormatSigned(Val, OptionsOrDefault(Options)), true);
}
FText FText::AsNumber(uint8 Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((uint64)Val, Options);
}
FText FText::AsNumber(uint16 Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((uint64)Val, Options);
}
FText FText::AsNumber(uint32 Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((uint64)Val, Options);
}
FText FText::AsNumber(uint64 Val, const FNumberFormattingOptions* const Options)
{
	return FText(UE::Text::Private::FormatUnsigned(Val, OptionsOrDefault(Options)), true);
}
FText FText::AsNumber(long Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((int64)Val, Options);
}
FText FText::AsNumber(unsigned long Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((uint64)Val, Options);
}
FText FText::AsNumber(float Val, const FNumberFormattingOptions* const Options)
{
	return AsNumber((double)Val, Options);
}
FText FText::AsNumber(double Val, const FNumberFormattingOptions* const Options)
{
	return FText(UE::Text::Private::FormatFloating(Val, OptionsOrDefault(Options)), true);
}

FText FText::AsPercent(float Val, const FNumberFormattingOptions* const Options)
{
	return AsPercent((double)Val, Options);
}

FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options)
{
	// The value is scaled before formatting, so 0.25 formats as 25 and then gets the percent sign;
	// the options apply to the scaled number.
	return FText(UE::Text::Private::FormatFloating(Val * 100.0, OptionsOrDefault(Options)) + TEXT("%"), true);
}

bool FText::IsEmptyOrWhitespace() const
{
	// Empty text has no characters to test and counts as empty or whitespace.
	for (const TCHAR Char : *Data)
	{
		if (!FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	return true;
}

bool FText::EqualTo(const FText& Other, ETextComparisonLevel::Type ComparisonLevel) const
{
	return Data->Equals(*Other.Data, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return Data->Equals(*Other.Data, ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other, ETextComparisonLevel::Type ComparisonLevel) const
{
	return Data->Compare(*Other.Data, ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return Data->Compare(*Other.Data, ESearchCase::IgnoreCase);
}

bool FText::IdenticalTo(const FText& Other) const
{
	// True when both share one string object, as default-constructed texts and copies do, or when
	// both are empty even though their strings are separate objects.
	return &Data.Get() == &Other.Data.Get() || (IsEmpty() && Other.IsEmpty());
}

FText FText::ToLower() const
{
	// The culture-invariance flag carries over to the result.
	return FText(Data->ToLower(), bCultureInvariant);
}

FText FText::ToUpper() const
{
	return FText(Data->ToUpper(), bCultureInvariant);
}

FText FText::TrimPreceding(const FText& InText)
{
	return FText(InText.Data->TrimStart(), InText.bCultureInvariant);
}

FText FText::TrimTrailing(const FText& InText)
{
	return FText(InText.Data->TrimEnd(), InText.bCultureInvariant);
}

FText FText::TrimPrecedingAndTrailing(const FText& InText)
{
	return FText(InText.Data->TrimStartAndEnd(), InText.bCultureInvariant);
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments InArguments)
{
	return FText(Fmt.FormatOrdered(InArguments));
}

FText FText::Format(FTextFormat Fmt, FFormatNamedArguments InArguments)
{
	return FText(Fmt.FormatNamed(InArguments));
}

FText FText::Join(const FText& Delimiter, const TArray<FText>& Args)
{
	FString Result;
	// The delimiter goes only between items: three items get two delimiters, and an empty array
	// gives empty text.
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += Delimiter.ToString();
		}
		Result += Args[Index].ToString();
	}
	return FText(MoveTemp(Result));
}

FText FText::Join(const FText& Delimiter, const FFormatOrderedArguments& Args)
{
	FString Result;
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += Delimiter.ToString();
		}
		// Arguments format through ToFormattedString, so numbers get the grouped default
		// formatting.
		Result += Args[Index].ToFormattedString();
	}
	return FText(MoveTemp(Result));
}

FString FFormatArgumentValue::ToFormattedString() const
{
	// Always uses the grouped defaults, so 1234 becomes 1,234; Gender and any type not listed give
	// an empty string.
	const FNumberFormattingOptions& Options = FNumberFormattingOptions::DefaultWithGrouping();
	switch (Type)
	{
		case EFormatArgumentType::Int:
			return UE::Text::Private::FormatSigned(IntValue, Options);
		case EFormatArgumentType::UInt:
			return UE::Text::Private::FormatUnsigned(UIntValue, Options);
		case EFormatArgumentType::Float:
			return UE::Text::Private::FormatFloating(FloatValue, Options);
		case EFormatArgumentType::Double:
			return UE::Text::Private::FormatFloating(DoubleValue, Options);
		case EFormatArgumentType::Text:
			return TextValue.ToString();
		case EFormatArgumentType::Gender:
			break;
	}
	return FString();
}
