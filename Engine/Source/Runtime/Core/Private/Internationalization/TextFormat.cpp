/*
 * Compiles a format pattern once into a list of literal and placeholder segments, which
 * FTextFormat shares and fills from ordered or named arguments. Compile scans the source text,
 * turns backtick escapes into literal characters, and classifies each braced name as an index or a
 * name. FormatSegments walks the segments and asks a lookup lambda for each placeholder's value. A
 * placeholder with no value is copied back as written, and an invalid pattern returns its source
 * unchanged.
 */
#include "Internationalization/Text.h"

// The compiled form of a format pattern: literal runs and argument placeholders.
class FTextFormatData
{
public:
	struct FSegment
	{
		enum class EKind : uint8
		{
			Literal,
			ArgumentIndex,
			ArgumentName,
		};

		EKind Kind = EKind::Literal;
		// The literal text, or the placeholder exactly as written (kept for unmatched arguments).
		FString Text;
		FString ArgumentName;
		int32 ArgumentIndex = INDEX_NONE;
	};

	// Argument modifiers ({0}|plural(...)) are not supported, so the flags change nothing.
	FTextFormatData(const FText& InSource, ETextFormatFlags InFlags) : Source(InSource) { Compile(); }

	const FText& GetSource() const { return Source; }
	bool IsValid() const { return bValid; }
	const TArray<FSegment>& GetSegments() const { return Segments; }

private:
	// Moves the pending run into a new segment and empties it for reuse; an empty run adds no
	// segment, so adjacent placeholders stay adjacent.
	void AddLiteral(FString& Literal)
	{
		if (!Literal.IsEmpty())
		{
			FSegment& Segment = Segments.AddDefaulted_GetRef();
			Segment.Kind = FSegment::EKind::Literal;
			Segment.Text = MoveTemp(Literal);
			Literal.Empty();
		}
	}

	void Compile()
	{
		const FString& Pattern = Source.ToString();
		const int32 Length = Pattern.Len();
		FString Literal;
		int32 Position = 0;
		while (Position < Length)
		{
			const TCHAR Char = Pattern[Position];
			// A backtick escapes only a following brace or backtick, so `{ gives a literal {; a
			// backtick before any other character is kept as it is.
			if (Char == '`' && Position + 1 < Length &&
				(Pattern[Position + 1] == '{' || Pattern[Position + 1] == '}' || Pattern[Position + 1] == '`'))
			{
				Literal.AppendChar(Pattern[Position + 1]);
				Position += 2;
				continue;
			}
			if (Char == '{')
			{
				int32 Close = Position + 1;
				// The scan stops at the next brace of either kind, so in {a{b} the first brace is
				// unclosed while {b} is still a placeholder.
				while (Close < Length && Pattern[Close] != '}' && Pattern[Close] != '{')
				{
					++Close;
				}
				if (Close >= Length || Pattern[Close] != '}')
				{
					// An unclosed brace makes the whole pattern invalid, as in the engine.
					bValid = false;
					Literal.AppendChar(Char);
					++Position;
					continue;
				}
				// Surrounding spaces are trimmed, so { 1 } names index 1; a name left empty, as in
				// { }, stays as literal text.
				const FString Name = Pattern.Mid(Position + 1, Close - Position - 1).TrimStartAndEnd();
				if (Name.IsEmpty())
				{
					Literal += Pattern.Mid(Position, Close - Position + 1);
					Position = Close + 1;
					continue;
				}
				AddLiteral(Literal);
				FSegment& Segment = Segments.AddDefaulted_GetRef();
				Segment.Text = Pattern.Mid(Position, Close - Position + 1);
				Segment.ArgumentName = Name;
				int32 Index = 0;
				// Plus signs and negative numbers fail this test, so {+1} and {-1} become named
				// placeholders rather than indices.
				if (LexTryParseString(Index, *Name) && Index >= 0 && !Name.Contains(TEXT("+")))
				{
					Segment.Kind = FSegment::EKind::ArgumentIndex;
					Segment.ArgumentIndex = Index;
				}
				else
				{
					Segment.Kind = FSegment::EKind::ArgumentName;
				}
				Position = Close + 1;
				continue;
			}
			Literal.AppendChar(Char);
			++Position;
		}
		AddLiteral(Literal);
	}

	FText Source;
	TArray<FSegment> Segments;
	bool bValid = true;
};

namespace
{
template<typename LookupType>
FString FormatSegments(const FTextFormatData& Data, const LookupType& Lookup)
{
	if (!Data.IsValid())
	{
		return Data.GetSource().ToString();
	}
	FString Result;
	for (const FTextFormatData::FSegment& Segment : Data.GetSegments())
	{
		if (Segment.Kind == FTextFormatData::FSegment::EKind::Literal)
		{
			Result += Segment.Text;
		}
		else if (const FFormatArgumentValue* Value = Lookup(Segment))
		{
			Result += Value->ToFormattedString();
		}
		else
		{
			// No argument for this placeholder: it stays as written.
			Result += Segment.Text;
		}
	}
	return Result;
}
} // namespace

FTextFormat::FTextFormat() : FTextFormat(FText::GetEmpty()) {}

FTextFormat::FTextFormat(const FText& InText, ETextFormatFlags InFormatFlags)
	: Data(MakeShared<const FTextFormatData>(InText, InFormatFlags))
{
}

FTextFormat FTextFormat::FromString(const FString& InString, ETextFormatFlags InFormatFlags)
{
	return FTextFormat(FText::FromString(InString), InFormatFlags);
}

const FText& FTextFormat::GetSourceText() const
{
	return Data->GetSource();
}

bool FTextFormat::IsValid() const
{
	return Data->IsValid();
}

void FTextFormat::GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const
{
	for (const FTextFormatData::FSegment& Segment : Data->GetSegments())
	{
		if (Segment.Kind != FTextFormatData::FSegment::EKind::Literal)
		{
			// Each name appears once however often it is used; the array is appended to, not
			// cleared.
			OutArgumentNames.AddUnique(Segment.ArgumentName);
		}
	}
}

FString FTextFormat::FormatOrdered(const FFormatOrderedArguments& Arguments) const
{
	return FormatSegments(*Data,
						  [&Arguments](const FTextFormatData::FSegment& Segment) -> const FFormatArgumentValue*
						  {
							  // Only index placeholders can match, and only within the array's
							  // bounds; named placeholders and out-of-range indices stay as
							  // written.
							  if (Segment.Kind == FTextFormatData::FSegment::EKind::ArgumentIndex &&
								  Arguments.IsValidIndex(Segment.ArgumentIndex))
							  {
								  return &Arguments[Segment.ArgumentIndex];
							  }
							  return nullptr;
						  });
}

FString FTextFormat::FormatNamed(const FFormatNamedArguments& Arguments) const
{
	return FormatSegments(*Data,
						  [&Arguments](const FTextFormatData::FSegment& Segment) -> const FFormatArgumentValue*
						  { return Arguments.Find(Segment.ArgumentName); });
}
