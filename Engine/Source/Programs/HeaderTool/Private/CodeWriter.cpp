/*
 * Accumulates generated source text line by line, with helpers that format C string literals, hex
 * numbers and metadata arrays for it.
 */
#include "CodeWriter.h"

#include <cstdio>

void FCodeWriter::Line(std::string_view InText)
{
	Text += InText;
	Text += '\n';
}

void FCodeWriter::Line(const int32 Indent, std::string_view InText)
{
	// Indentation is one tab per level, written before the text.
	Text.append(static_cast<size_t>(Indent), '\t');
	Line(InText);
}

void FCodeWriter::Macro(const std::string& Name, const std::vector<std::string>& BodyLines)
{
	if (BodyLines.empty())
	{
		Line("#define " + Name);
		return;
	}
	Line("#define " + Name + " \\");
	for (size_t Index = 0; Index < BodyLines.size(); ++Index)
	{
		// Every line but the last gets a trailing backslash so the macro continues; a body of A
		// and B yields "A \" and then "B".
		Line(Index + 1 < BodyLines.size() ? BodyLines[Index] + " \\" : BodyLines[Index]);
	}
}

std::string QuoteCString(std::string_view Text)
{
	std::string Quoted = "\"";
	for (const char Character : Text)
	{
		switch (Character)
		{
			case '\\':
				Quoted += "\\\\";
				break;
			case '"':
				Quoted += "\\\"";
				break;
			case '\n':
				Quoted += "\\n";
				break;
			case '\t':
				Quoted += "\\t";
				break;
			case '\r':
				Quoted += "\\r";
				break;
			default:
				// Any other character, including any other control character, is copied unchanged;
				// e.g. a"b becomes "a\"b".
				Quoted += Character;
				break;
		}
	}
	return Quoted + "\"";
}

std::string FormatHex(const uint64 Value, const int32 Digits)
{
	char Buffer[32];
	// Zero-pads to at least Digits uppercase hex digits, e.g. 255 with 4 digits gives 0x00FF.
	std::snprintf(Buffer, sizeof(Buffer), "0x%0*llX", Digits, static_cast<unsigned long long>(Value));
	return Buffer;
}

void WriteMetadataArray(FCodeWriter& Writer, const int32 Indent, const std::string& ArrayName,
						const FMetadataMap& Metadata)
{
	Writer.Line(Indent, "static constexpr UECodeGen_Private::FMetaDataPairParam " + ArrayName + "[] = {");
	for (const auto& [Key, Value] : Metadata)
	{
		Writer.Line(Indent + 1, "{ " + QuoteCString(Key) + ", " + QuoteCString(Value) + " },");
	}
	Writer.Line(Indent, "};");
}
