// Text building for generated files: lines with tab indentation, macros with line continuations,
// C string literals and metadata arrays.
#pragma once

#include "HeaderToolTypes.h"
#include "ReflectionModel.h"

#include <string>
#include <string_view>
#include <vector>

class FCodeWriter
{
public:
	void Line(std::string_view Text = {});
	void Line(int32 Indent, std::string_view Text);
	// A #define whose body lines (indented as given) are joined with " \" continuations.
	void Macro(const std::string& Name, const std::vector<std::string>& BodyLines);

	const std::string& GetText() const { return Text; }

private:
	std::string Text;
};

// A C string literal of Text, quotes included.
std::string QuoteCString(std::string_view Text);
// "0x" followed by Digits upper-case hex digits.
std::string FormatHex(uint64 Value, int32 Digits);
// "static constexpr UECodeGen_Private::FMetaDataPairParam Name[] = { ... };" at the given indent.
void WriteMetadataArray(FCodeWriter& Writer, int32 Indent, const std::string& ArrayName, const FMetadataMap& Metadata);
