// Comments above a declaration become its Comment (raw) and ToolTip (cleaned) metadata.
#include <gtest/gtest.h>

#include <ostream>

#include "CommentReader.h"

namespace
{
// Source is the text up to and including the declaration at Line. Comment keeps the markers with
// indentation stripped; ToolTip drops the markers.
struct FCommentCase
{
	const char* Name;
	const char* Source;
	// The declaration's line: the comment must end on the line above it.
	int32 Line;
	const char* Comment;
	const char* ToolTip;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FCommentCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// Only the run of comments ending right above Line counts. A blank line or code in between breaks
// it, trailing comments on code lines never count, and adjacent block and line comments join. In
// the ToolTip only one space after // is dropped, a doc block's leading '*' goes, and an empty
// comment line stays empty.
const FCommentCase CommentCases[] = {
	{"LineCommentsJoinWithBreaks", "\t// First line\n\t// Second line\nUPROPERTY()\n", 3,
	 "// First line\n// Second line\n", "First line\nSecond line"},
	{"OnlyOneSpaceAfterTheMarkerGoes", "//   indented\n//no space\nUPROPERTY()\n", 3, "//   indented\n//no space\n",
	 "  indented\nno space"},
	{"EmptyInnerLineStays", "// Top\n//\n// Bottom\nX\n", 4, "// Top\n//\n// Bottom\n", "Top\n\nBottom"},
	{"DocBlockOnOneLine", "/** Short text */\nX\n", 2, "/** Short text */\n", "Short text"},
	{"DocBlockOverLines", "\t/**\n\t * First\n\t *\n\t * Second\n\t */\nX\n", 6, "/**\n* First\n*\n* Second\n*/\n",
	 "First\n\nSecond"},
	{"PlainBlockComment", "/* Plain block */\nX\n", 2, "/* Plain block */\n", "Plain block"},
	{"BlankLineBreaksTheLink", "// Far away\n\nX\n", 3, "", ""},
	{"CodeBetweenBreaksTheLink", "// Belongs to Y\nint32 Y;\nX\n", 3, "", ""},
	{"CommentAfterCodeIsNotAbove", "int32 Y; // trailing\nX\n", 2, "", ""},
	{"BlockAfterCodeIsNotAbove", "int32 Y; /* trailing */\nX\n", 2, "", ""},
	{"OnlyTheAdjacentRunIsTaken", "// Old\n\n// New\nX\n", 4, "// New\n", "New"},
	{"LineAndBlockTogether", "/** Block */\n// Line\nX\n", 3, "/** Block */\n// Line\n", "Block\nLine"},
	{"FirstLineOfFile", "X\n", 1, "", ""},
};

class HeaderToolCommentReader : public ::testing::TestWithParam<FCommentCase>
{
};
} // namespace

TEST_P(HeaderToolCommentReader, ReadsTheCommentAboveALine)
{
	const FCommentCase& Case = GetParam();
	const FCommentText Text = FCommentReader(Case.Source).ReadAbove(Case.Line);
	EXPECT_EQ(Text.Comment, Case.Comment);
	EXPECT_EQ(Text.ToolTip, Case.ToolTip);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderToolCommentReader, ::testing::ValuesIn(CommentCases),
						 [](const ::testing::TestParamInfo<FCommentCase>& Info)
						 { return std::string(Info.param.Name); });
