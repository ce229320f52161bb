// Reads the comment that stands directly above a line (no blank line between) and turns it into the
// two metadata values the editor shows: the raw Comment and the cleaned ToolTip.
#pragma once

#include "HeaderToolTypes.h"

#include <string>
#include <string_view>
#include <vector>

struct FCommentText
{
	// Every comment line as written (trimmed), markers included, each followed by a line break.
	std::string Comment;
	// The lines without their markers and the single space after them, joined with line breaks.
	std::string ToolTip;

	bool IsEmpty() const { return Comment.empty(); }
};

class FCommentReader
{
public:
	explicit FCommentReader(std::string_view Source);

	// The comment ending on the line just above Line (1-based); empty when there is none.
	FCommentText ReadAbove(int32 Line) const;

	// Builds the ToolTip of comment lines as ReadAbove collects them (trimmed, markers included).
	static std::string MakeToolTip(const std::vector<std::string>& CommentLines);

private:
	std::vector<std::string> Lines;
};
