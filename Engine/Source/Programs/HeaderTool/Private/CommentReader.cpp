/*
 * Finds the comment written directly above a source line and turns it into both the raw comment
 * text and a tooltip. The constructor splits the source into lines once. ReadAbove takes a 1-based
 * line number and walks upward, gathering adjacent line comments and whole block comments, until
 * it reaches a blank line or a code line. MakeToolTip then strips the comment markers and any
 * leading or trailing empty lines from what was gathered.
 */
#include "CommentReader.h"

namespace
{
std::string Trim(std::string_view Text)
{
	const size_t First = Text.find_first_not_of(" \t\r\f\v");
	if (First == std::string_view::npos)
	{
		return {};
	}
	const size_t Last = Text.find_last_not_of(" \t\r\f\v");
	return std::string(Text.substr(First, Last - First + 1));
}

std::string TrimEnd(std::string Text)
{
	const size_t Last = Text.find_last_not_of(" \t\r\f\v");
	// If the text is all whitespace, npos makes the erase start at 0, leaving an empty string.
	Text.erase(Last == std::string::npos ? 0 : Last + 1);
	return Text;
}

bool StartsWith(std::string_view Text, std::string_view Prefix)
{
	return Text.substr(0, Prefix.size()) == Prefix;
}

bool EndsWith(std::string_view Text, std::string_view Suffix)
{
	return Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix;
}

// Drops the one space that separates a marker from the text.
std::string DropMarkerSpace(std::string_view Text)
{
	return std::string(StartsWith(Text, " ") ? Text.substr(1) : Text);
}

std::string StripLineComment(std::string_view Line)
{
	size_t Start = 2;
	// Skips every extra slash, so "/// Note " becomes "Note".
	while (Start < Line.size() && Line[Start] == '/')
	{
		++Start;
	}
	return TrimEnd(DropMarkerSpace(Line.substr(Start)));
}

// Lines of one block comment, first to last. Lines that hold only the opening or closing marker
// disappear; every other line stays, empty or not.
void StripBlockComment(const std::vector<std::string>& Block, std::vector<std::string>& OutLines)
{
	for (size_t Index = 0; Index < Block.size(); ++Index)
	{
		std::string_view Line = Block[Index];
		const bool bFirst = Index == 0;
		const bool bLast = Index + 1 == Block.size();
		bool bMarkerOnly = false;
		if (bFirst)
		{
			Line.remove_prefix(2);
			while (!Line.empty() && Line.front() == '*')
			{
				Line.remove_prefix(1);
			}
		}
		if (bLast && EndsWith(Line, "*/"))
		{
			Line.remove_suffix(2);
			while (!Line.empty() && Line.back() == '*')
			{
				Line.remove_suffix(1);
			}
		}
		if (!bFirst && StartsWith(Line, "*"))
		{
			Line.remove_prefix(1);
		}
		std::string Stripped = TrimEnd(DropMarkerSpace(Line));
		// Only the first or last line may vanish as a bare marker; an empty middle line is kept as
		// a paragraph break.
		bMarkerOnly = (bFirst || bLast) && Stripped.empty();
		if (!bMarkerOnly)
		{
			OutLines.push_back(std::move(Stripped));
		}
	}
}
} // namespace

FCommentReader::FCommentReader(std::string_view Source)
{
	size_t Start = 0;
	// Using <= keeps a final empty line when the source ends in a newline, so the line numbers
	// match the file.
	while (Start <= Source.size())
	{
		const size_t End = Source.find('\n', Start);
		if (End == std::string_view::npos)
		{
			Lines.emplace_back(Source.substr(Start));
			break;
		}
		Lines.emplace_back(Source.substr(Start, End - Start));
		Start = End + 1;
	}
}

FCommentText FCommentReader::ReadAbove(const int32 Line) const
{
	std::vector<std::string> Collected;
	int32 Current = Line - 1;
	// Line numbers outside the file collect nothing.
	while (Current >= 1 && Current <= static_cast<int32>(Lines.size()))
	{
		const std::string Text = Trim(Lines[Current - 1]);
		if (StartsWith(Text, "//"))
		{
			Collected.insert(Collected.begin(), Text);
			--Current;
			continue;
		}
		if (!EndsWith(Text, "*/"))
		{
			break;
		}
		// A block comment counts only when it is alone on its lines: find where it opens.
		std::vector<std::string> Block;
		int32 Start = Current;
		bool bFound = false;
		while (Start >= 1)
		{
			const std::string StartText = Trim(Lines[Start - 1]);
			Block.insert(Block.begin(), StartText);
			const size_t Open = StartText.find("/*");
			if (Open == 0)
			{
				bFound = true;
				break;
			}
			const size_t Close = StartText.find("*/");
			// An opener that is not at the start of its line (code before the comment), or a
			// closer on an earlier line, means the block shares lines with other text, so
			// collection stops.
			if (Open != std::string::npos || (Start != Current && Close != std::string::npos))
			{
				break;
			}
			--Start;
		}
		if (!bFound)
		{
			break;
		}
		Collected.insert(Collected.begin(), Block.begin(), Block.end());
		Current = Start - 1;
	}

	FCommentText Result;
	for (const std::string& Text : Collected)
	{
		Result.Comment += Text + "\n";
	}
	Result.ToolTip = MakeToolTip(Collected);
	return Result;
}

std::string FCommentReader::MakeToolTip(const std::vector<std::string>& CommentLines)
{
	std::vector<std::string> Lines;
	for (size_t Index = 0; Index < CommentLines.size();)
	{
		const std::string& Line = CommentLines[Index];
		if (StartsWith(Line, "//"))
		{
			Lines.push_back(StripLineComment(Line));
			++Index;
			continue;
		}
		std::vector<std::string> Block;
		while (Index < CommentLines.size())
		{
			Block.push_back(CommentLines[Index]);
			++Index;
			if (EndsWith(Block.back(), "*/") && (Block.size() > 1 || Block.back().size() >= 4))
			{
				break;
			}
		}
		StripBlockComment(Block, Lines);
	}
	while (!Lines.empty() && Lines.front().empty())
	{
		Lines.erase(Lines.begin());
	}
	while (!Lines.empty() && Lines.back().empty())
	{
		Lines.pop_back();
	}
	std::string ToolTip;
	for (size_t Index = 0; Index < Lines.size(); ++Index)
	{
		ToolTip += (Index > 0 ? "\n" : "") + Lines[Index];
	}
	return ToolTip;
}
