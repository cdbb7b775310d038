// Copyright 2026 Scrivlet. All Rights Reserved.

#include "HeaderParser.h"

#include <cctype>
#include <map>

namespace HeaderTool
{
	namespace
	{
		// Turns the text of a C++ header into a list of the classes, structs and enums that carry
		// UCLASS, USTRUCT or UENUM markup, without a real compiler front end. The tokenizer first
		// walks the whole source, drops preprocessor lines and unread branches, and hangs comment
		// groups on the tokens that follow them. The parser then moves one cursor, Index, over the
		// finished token list, skips what is not marked up and builds the declarations. Token
		// offsets point back into the source text, so the source and both lists must outlive the
		// parser. Unsupported or malformed input ends the run by throwing an FParseError that
		// holds a line and a message.
		enum class ETokenType
		{
			Identifier,
			Number,
			String,
			Char,
			Symbol
		};

		// Begin and End are offsets into the source, End being one past the last character. They
		// let the parser cut out a span of several tokens with its original spacing, which joining
		// Text would lose. Line is the 1-based line on which the token starts.
		struct FToken
		{
			ETokenType Type = ETokenType::Symbol;
			std::string Text;
			int Line = 0;
			size_t Begin = 0;
			size_t End = 0;
			/** The comment group directly above this token, or -1. */
			int Comment = -1;
		};

		// RawLines keep the comment markers, since the stored comment text needs them. Indent is
		// whatever stood before the comment on its first line, and LastLine lets a following "//"
		// line decide whether it continues this group.
		struct FComment
		{
			std::vector<std::string> RawLines;
			bool bBlock = false;
			std::string Indent;
			int LastLine = 0;
		};

		// Strips spaces, tabs and carriage returns at both ends, but not '\n'. Text made up of
		// nothing else gives an empty string.
		std::string Trim(const std::string& Text)
		{
			size_t First = 0;
			size_t Last = Text.size();
			while (First < Last && (Text[First] == ' ' || Text[First] == '\t' || Text[First] == '\r'))
			{
				++First;
			}
			while (Last > First && (Text[Last - 1] == ' ' || Text[Last - 1] == '\t' || Text[Last - 1] == '\r'))
			{
				--Last;
			}
			return Text.substr(First, Last - First);
		}

		/** Splits text into lines without their line breaks (and without a trailing '\r'). */
		std::vector<std::string> SplitLines(const std::string& Text)
		{
			std::vector<std::string> Lines;
			size_t Start = 0;
			for (;;)
			{
				size_t Break = Text.find('\n', Start);
				std::string Line = Text.substr(Start, Break == std::string::npos ? std::string::npos : Break - Start);
				if (!Line.empty() && Line.back() == '\r')
				{
					Line.pop_back();
				}
				// The line is stored before the test for the end, so text after the last break
				// counts as a line even when it is empty: "a\nb\n" gives "a", "b" and "", and an
				// empty text gives one empty line.
				Lines.push_back(Line);
				if (Break == std::string::npos)
				{
					break;
				}
				Start = Break + 1;
			}
			return Lines;
		}

		/**
		 * Splits the source into tokens, drops preprocessor lines (taking only the first branch of an
		 * #if, and no branch of #if 0) and records each comment group with the token it sits on.
		 */
		class FTokenizer
		{
		public:
			explicit FTokenizer(const std::string& InSource)
				: Source(InSource)
			{
			}

			// The order of the tests matters. Newlines are counted even inside skipped branches,
			// so line numbers stay true, and each handler moves Pos forward so the loop ends.
			void Run()
			{
				while (Pos < Source.size())
				{
					char C = Source[Pos];
					if (C == '\n')
					{
						OnNewline();
						++Pos;
						continue;
					}
					if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
					{
						++Pos;
						continue;
					}
					// Tested before Skipping(), because the #else or #endif that ends a skipped
					// branch is itself found inside it.
					if (C == '#' && AtLineStart())
					{
						Directive();
						continue;
					}
					// Skipped text goes before the comment and token tests, so a stray quote or
					// comment opener in it is not read as the start of something longer.
					if (Skipping())
					{
						SkipSkippedText();
						continue;
					}
					if (C == '/' && Peek(1) == '/')
					{
						LineComment();
						continue;
					}
					if (C == '/' && Peek(1) == '*')
					{
						BlockComment();
						continue;
					}
					Token();
				}
			}

			std::vector<FToken> Tokens;
			std::vector<FComment> Comments;

		private:
			char Peek(size_t Ahead) const
			{
				return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0';
			}

			// A '#' starts a directive when nothing but spaces and tabs precede it on its line.
			// Elsewhere it becomes an ordinary symbol token.
			bool AtLineStart() const
			{
				size_t Back = Pos;
				while (Back > 0 && (Source[Back - 1] == ' ' || Source[Back - 1] == '\t'))
				{
					--Back;
				}
				return Back == 0 || Source[Back - 1] == '\n';
			}

			std::string IndentBefore(size_t At) const
			{
				size_t Back = At;
				while (Back > 0 && Source[Back - 1] != '\n')
				{
					--Back;
				}
				return Source.substr(Back, At - Back);
			}

			// One inactive level is enough. An "#if X" nested inside "#if 0" gets an active entry
			// of its own, yet its text stays skipped because the outer entry is inactive.
			bool Skipping() const
			{
				for (const FCondition& Condition : Conditions)
				{
					if (!Condition.bActive)
					{
						return true;
					}
				}
				return false;
			}

			// The count of newlines since the pending comment tells a comment directly above a
			// token (1) from one separated by a blank line (2 or more). Breaks inside block
			// comments and raw strings advance Line on their own and do not pass through here.
			void OnNewline()
			{
				++Line;
				if (PendingComment >= 0)
				{
					++NewlinesSinceComment;
				}
			}

			void SkipSkippedText()
			{
				// Inside a branch that is not compiled: skip to the end of the line.
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					++Pos;
				}
			}

			// Consumes one directive with its continuation lines and leaves the final newline for
			// Run to count. Conditionals change the Conditions stack; other directives, such as
			// #include and #define, are dropped.
			void Directive()
			{
				size_t Start = Pos;
				std::string Text;
				while (Pos < Source.size())
				{
					// A continued line is joined to the next one. The newline is swallowed here,
					// so Line has to be advanced here as well.
					if (Source[Pos] == '\\' && Peek(1) == '\n')
					{
						Pos += 2;
						++Line;
						continue;
					}
					if (Source[Pos] == '\n')
					{
						break;
					}
					Text += Source[Pos];
					++Pos;
				}
				(void)Start;
				// A comment above a directive belongs to nothing.
				PendingComment = -1;
				std::string Body = Trim(Text.substr(1));
				size_t NameEnd = 0;
				while (NameEnd < Body.size() && std::isalpha((unsigned char)Body[NameEnd]))
				{
					++NameEnd;
				}
				std::string Name = Body.substr(0, NameEnd);
				std::string Argument = Trim(Body.substr(NameEnd));
				// Conditions are pushed even within skipped text, so that each #endif pops the
				// entry of its own #if.
				if (Name == "if" || Name == "ifdef" || Name == "ifndef")
				{
					FCondition Condition;
					// Conditions are not evaluated: apart from a plain 0, as in "#if 0", "#if 0 &&
					// X" or "#if 0// note", the first branch is taken as true. "#if WITH_X" is
					// therefore read and its #else dropped, and "#ifdef" and "#ifndef" are treated
					// alike.
					Condition.bActive = !(Name == "if" && (Argument == "0" || Argument.rfind("0 ", 0) == 0 || Argument.rfind("0/", 0) == 0));
					Condition.bTakenBranch = Condition.bActive;
					Conditions.push_back(Condition);
				}
				else if ((Name == "else" || Name == "elif") && !Conditions.empty())
				{
					FCondition& Condition = Conditions.back();
					// A later branch is read if no earlier one was. For "#if 0", "#elif A",
					// "#else" the pair (bActive, bTakenBranch) goes from (false, false) to (true,
					// true) to (false, true), so just the middle branch yields tokens.
					Condition.bActive = !Condition.bTakenBranch && !(Name == "elif" && Argument == "0");
					Condition.bTakenBranch = Condition.bTakenBranch || Condition.bActive;
				}
				else if (Name == "endif" && !Conditions.empty())
				{
					Conditions.pop_back();
				}
			}

			void LineComment()
			{
				size_t Start = Pos;
				std::string Indent = IndentBefore(Start);
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					++Pos;
				}
				std::string Raw = Source.substr(Start, Pos - Start);
				if (!Raw.empty() && Raw.back() == '\r')
				{
					Raw.pop_back();
				}
				if (LastTokenLine == Line || Raw.rfind("//~", 0) == 0)
				{
					// A comment after code on the same line documents that code, not what follows; "//~"
					// marks a note for the source's readers (interface markers) that is never documentation.
					PendingComment = -1;
					return;
				}
				if (PendingComment >= 0 && !Comments[PendingComment].bBlock && NewlinesSinceComment == 1 && Comments[PendingComment].LastLine == Line - 1)
				{
					Comments[PendingComment].RawLines.push_back(Raw);
					Comments[PendingComment].LastLine = Line;
					NewlinesSinceComment = 0;
					return;
				}
				FComment Comment;
				Comment.RawLines.push_back(Raw);
				Comment.bBlock = false;
				Comment.Indent = Indent;
				Comment.LastLine = Line;
				Comments.push_back(Comment);
				PendingComment = (int)Comments.size() - 1;
				NewlinesSinceComment = 0;
			}

			void BlockComment()
			{
				size_t Start = Pos;
				std::string Indent = IndentBefore(Start);
				// Line moves on while the body is scanned, so the opening line is kept to tell
				// whether the comment trails code on that line.
				int StartLine = Line;
				Pos += 2;
				while (Pos < Source.size() && !(Source[Pos] == '*' && Peek(1) == '/'))
				{
					if (Source[Pos] == '\n')
					{
						++Line;
					}
					++Pos;
				}
				// Steps over the closing marker. An unterminated comment runs to the end of the
				// source and has none to step over.
				Pos = Pos < Source.size() ? Pos + 2 : Pos;
				if (LastTokenLine == StartLine)
				{
					PendingComment = -1;
					return;
				}
				FComment Comment;
				Comment.RawLines = SplitLines(Source.substr(Start, Pos - Start));
				Comment.bBlock = true;
				Comment.Indent = Indent;
				Comment.LastLine = Line;
				Comments.push_back(Comment);
				PendingComment = (int)Comments.size() - 1;
				NewlinesSinceComment = 0;
			}

			// Reads one token starting at Pos, which Run has placed on a character that is neither
			// blank nor the start of a comment. At least one character is consumed, and a token
			// that matches no longer form stays a one-character Symbol.
			void Token()
			{
				FToken Result;
				Result.Line = Line;
				Result.Begin = Pos;
				char C = Source[Pos];
				if (std::isalpha((unsigned char)C) || C == '_')
				{
					while (Pos < Source.size() && (std::isalnum((unsigned char)Source[Pos]) || Source[Pos] == '_'))
					{
						++Pos;
					}
					Result.Type = ETokenType::Identifier;
					// String prefixes (L"", u8"", R"()") belong to the literal.
					if (Pos < Source.size() && Source[Pos] == '"')
					{
						std::string Prefix = Source.substr(Result.Begin, Pos - Result.Begin);
						if (Prefix == "L" || Prefix == "u8" || Prefix == "u" || Prefix == "U")
						{
							QuotedLiteral('"');
							Result.Type = ETokenType::String;
						}
						else if (Prefix == "R" || Prefix == "LR" || Prefix == "u8R")
						{
							RawStringLiteral();
							Result.Type = ETokenType::String;
						}
					}
				}
				else if (std::isdigit((unsigned char)C) || (C == '.' && std::isdigit((unsigned char)Peek(1))))
				{
					// Takes the whole literal without checking it: digits, letters for suffixes
					// and hex, dots, digit separators, and a sign that follows an exponent letter.
					// "1.5e-3f" is thus one token and not a subtraction.
					while (Pos < Source.size() && (std::isalnum((unsigned char)Source[Pos]) || Source[Pos] == '.' || Source[Pos] == '\'' || ((Source[Pos] == '+' || Source[Pos] == '-') && (Source[Pos - 1] == 'e' || Source[Pos - 1] == 'E'))))
					{
						++Pos;
					}
					Result.Type = ETokenType::Number;
				}
				else if (C == '"')
				{
					QuotedLiteral('"');
					Result.Type = ETokenType::String;
				}
				else if (C == '\'')
				{
					QuotedLiteral('\'');
					Result.Type = ETokenType::Char;
				}
				else if (C == ':' && Peek(1) == ':')
				{
					Pos += 2;
				}
				else if (C == '-' && Peek(1) == '>')
				{
					Pos += 2;
				}
				else
				{
					// Other operators fall apart into single characters. This matters for ">>",
					// which becomes two ">" tokens and so closes two nested template argument
					// lists.
					++Pos;
				}
				Result.End = Pos;
				Result.Text = Source.substr(Result.Begin, Result.End - Result.Begin);
				// The comment goes to this token if it stands on the same line or the line above.
				// It is then cleared, so only the first token after it gets it: a comment above
				// UCLASS(...) lands on UCLASS and not on the bracket.
				Result.Comment = (PendingComment >= 0 && NewlinesSinceComment <= 1) ? PendingComment : -1;
				PendingComment = -1;
				LastTokenLine = Line;
				Tokens.push_back(Result);
			}

			// Expects Pos on the opening quote. A backslash hides the next character, so \" does
			// not end the literal. The scan stops at a line break, which keeps an unclosed quote
			// from swallowing the following lines.
			void QuotedLiteral(char Quote)
			{
				++Pos;
				while (Pos < Source.size() && Source[Pos] != Quote && Source[Pos] != '\n')
				{
					if (Source[Pos] == '\\')
					{
						++Pos;
					}
					++Pos;
				}
				if (Pos < Source.size() && Source[Pos] == Quote)
				{
					++Pos;
				}
			}

			void RawStringLiteral()
			{
				// R"delim( ... )delim"
				++Pos;
				size_t Open = Source.find('(', Pos);
				if (Open == std::string::npos)
				{
					Pos = Source.size();
					return;
				}
				// The closing mark depends on the delimiter: for R"x(a)b)x" the text between quote
				// and bracket is "x", so the search is for )x" and the inner bracket is passed
				// over. With no closing mark the literal runs to the end of the source.
				std::string Closing = ")" + Source.substr(Pos, Open - Pos) + "\"";
				size_t Close = Source.find(Closing, Open);
				size_t EndPos = Close == std::string::npos ? Source.size() : Close + Closing.size();
				// The literal may span lines and its newlines do not reach Run, so they are
				// counted here.
				for (size_t Index = Pos; Index < EndPos; ++Index)
				{
					if (Source[Index] == '\n')
					{
						++Line;
					}
				}
				Pos = EndPos;
			}

			// One entry per open #if. bActive says whether the current branch is read;
			// bTakenBranch says whether some branch of this chain has been read already, which
			// rules out the later ones.
			struct FCondition
			{
				bool bActive = true;
				bool bTakenBranch = true;
			};

			// Held by reference, so the string given to the constructor must outlive the
			// tokenizer.
			const std::string& Source;
			size_t Pos = 0;
			int Line = 1;
			// Starts at 0, which no real line has because counting starts at 1, so a comment on
			// the first line is not mistaken for one trailing code.
			int LastTokenLine = 0;
			int PendingComment = -1;
			int NewlinesSinceComment = 0;
			std::vector<FCondition> Conditions;
		};

		// Returns the text between the first and the last quote, which also drops a prefix such as
		// L. The escapes n, t and r are translated; any other escaped character stands for itself,
		// so "a\"b" gives a"b. Text without two quotes comes back unchanged.
		std::string UnquoteLiteral(const std::string& Literal)
		{
			size_t Open = Literal.find('"');
			size_t Close = Literal.rfind('"');
			if (Open == std::string::npos || Close <= Open)
			{
				return Literal;
			}
			std::string Result;
			for (size_t Index = Open + 1; Index < Close; ++Index)
			{
				char C = Literal[Index];
				if (C == '\\' && Index + 1 < Close)
				{
					char Next = Literal[++Index];
					switch (Next)
					{
						case 'n':
							Result += '\n';
							break;
						case 't':
							Result += '\t';
							break;
						case 'r':
							Result += '\r';
							break;
						default:
							Result += Next;
							break;
					}
					continue;
				}
				Result += C;
			}
			return Result;
		}

		// Reads declarations from the token list with Index as its cursor. The parse methods that
		// take no range start at Index and leave it just past what they consumed, so they must be
		// called in source order. Problems are raised through Fail, which abandons the whole
		// header.
		class FParser
		{
		public:
			FParser(const std::string& InSource, const std::vector<FToken>& InTokens, const std::vector<FComment>& InComments)
				: Source(InSource)
				, Tokens(InTokens)
				, Comments(InComments)
			{
			}

			// Looks for the three type macros and steps over other tokens one by one. A parsed
			// type moves Index past its closing brace, so macros inside its body are not seen
			// here.
			FHeaderDecls Run()
			{
				FHeaderDecls Result;
				while (Index < Tokens.size())
				{
					const FToken& Token = Tokens[Index];
					if (Token.Type == ETokenType::Identifier && Token.Text == "UCLASS")
					{
						Result.Classes.push_back(ParseStructOrClass(true));
					}
					else if (Token.Type == ETokenType::Identifier && Token.Text == "USTRUCT")
					{
						Result.Structs.push_back(ParseStructOrClass(false));
					}
					else if (Token.Type == ETokenType::Identifier && Token.Text == "UENUM")
					{
						Result.Enums.push_back(ParseEnum());
					}
					else
					{
						++Index;
					}
				}
				return Result;
			}

		private:
			// Throws and does not return, which is why callers need no return after it. Without an
			// explicit line it uses the token at Index, or the last token when the input has run
			// out, or 0 when there are no tokens.
			[[noreturn]] void Fail(const std::string& Message, int Line = -1) const
			{
				FParseError Error;
				Error.Line = Line >= 0 ? Line : (Index < Tokens.size() ? Tokens[Index].Line : (Tokens.empty() ? 0 : Tokens.back().Line));
				Error.Message = Message;
				throw Error;
			}

			// Fails at the end of input instead of reading past it. Loops that search for a symbol
			// call it after each step just for this check, so a missing brace gives an error and
			// not an endless loop.
			const FToken& Current() const
			{
				if (Index >= Tokens.size())
				{
					Fail("unexpected end of file");
				}
				return Tokens[Index];
			}

			// Compares text without looking at the token type and is false at the end of input. A
			// string literal keeps its quotes in Text, so a quoted "{" is not taken for a brace.
			bool Is(const char* Text) const
			{
				return Index < Tokens.size() && Tokens[Index].Text == Text;
			}

			void Expect(const char* Text)
			{
				if (!Is(Text))
				{
					Fail(std::string("expected '") + Text + "' but found '" + (Index < Tokens.size() ? Tokens[Index].Text : std::string("end of file")) + "'");
				}
				++Index;
			}

			std::string ExpectIdentifier(const char* What)
			{
				if (Index >= Tokens.size() || Tokens[Index].Type != ETokenType::Identifier)
				{
					Fail(std::string("expected ") + What);
				}
				return Tokens[Index++].Text;
			}

			/** Index of the token closing the bracket opened at OpenIndex. */
			size_t MatchingClose(size_t OpenIndex) const
			{
				const std::string& Open = Tokens[OpenIndex].Text;
				const char* Close = Open == "(" ? ")" : (Open == "{" ? "}" : (Open == "<" ? ">" : "]"));
				// Counts just the kind of bracket it started on. For "( a ( b ) c )" the depth
				// runs 1, 2, 1, 0 and the last bracket is returned. OpenIndex must be on an
				// opening bracket.
				int Depth = 0;
				for (size_t Scan = OpenIndex; Scan < Tokens.size(); ++Scan)
				{
					if (Tokens[Scan].Text == Open)
					{
						++Depth;
					}
					else if (Tokens[Scan].Text == Close)
					{
						if (--Depth == 0)
						{
							return Scan;
						}
					}
				}
				Fail("unbalanced '" + Open + "'", Tokens[OpenIndex].Line);
			}

			// First and Last are both inclusive, unlike the half-open ranges of SplitTopLevel. The
			// text is cut from the source, so spacing between the tokens survives. First may be
			// greater than Last, which happens for the inside of "()", and gives an empty string.
			std::string RawText(size_t First, size_t Last) const
			{
				if (First > Last)
				{
					return std::string();
				}
				return Trim(Source.substr(Tokens[First].Begin, Tokens[Last].End - Tokens[First].Begin));
			}

			/** A value inside specifiers: a quoted literal loses its quotes, anything else is kept as written. */
			std::string SpecifierValue(size_t First, size_t Last) const
			{
				// Both ends are inclusive. Category="A" gives A, Category=(A, B) gives A, B, and
				// Category=A|B is kept as A|B.
				if (First == Last && Tokens[First].Type == ETokenType::String)
				{
					return UnquoteLiteral(Tokens[First].Text);
				}
				if (Tokens[First].Text == "(" && MatchingClose(First) == Last)
				{
					return RawText(First + 1, Last - 1);
				}
				return RawText(First, Last);
			}

			/** Splits [First, Last) at top-level commas. */
			std::vector<std::pair<size_t, size_t>> SplitTopLevel(size_t First, size_t Last) const
			{
				std::vector<std::pair<size_t, size_t>> Items;
				int Depth = 0;
				size_t ItemStart = First;
				for (size_t Scan = First; Scan < Last; ++Scan)
				{
					const std::string& Text = Tokens[Scan].Text;
					if (Text == "(" || Text == "{" || Text == "[")
					{
						++Depth;
					}
					else if (Text == ")" || Text == "}" || Text == "]")
					{
						--Depth;
					}
					else if (Text == "," && Depth == 0)
					{
						// An item with no tokens is left out, so a trailing or doubled comma adds
						// nothing. In "A, meta=(X, Y), B" the comma between X and Y is at depth 1,
						// so three items result.
						if (Scan > ItemStart)
						{
							Items.emplace_back(ItemStart, Scan);
						}
						ItemStart = Scan + 1;
					}
				}
				if (Last > ItemStart)
				{
					Items.emplace_back(ItemStart, Last);
				}
				return Items;
			}

			// Reads the tokens in [First, Last) as key or key=value items and appends them in
			// source order without looking for duplicates. Hidden, ClampMin="0" adds (Hidden,
			// true) and (ClampMin, 0).
			void ParseMetaPairs(size_t First, size_t Last, FMetaData& OutMetaData) const
			{
				for (const std::pair<size_t, size_t>& Item : SplitTopLevel(First, Last))
				{
					size_t Equals = Item.first;
					while (Equals < Item.second && Tokens[Equals].Text != "=")
					{
						++Equals;
					}
					// The key ends one token before the "=", or at the item's last token when
					// there is no value, because RawText wants an inclusive end.
					std::string Key = RawText(Item.first, (Equals < Item.second ? Equals : Item.second) - 1);
					if (Tokens[Item.first].Type == ETokenType::String)
					{
						Key = UnquoteLiteral(Tokens[Item.first].Text);
					}
					std::string Value = "true";
					if (Equals < Item.second)
					{
						if (Equals + 1 >= Item.second)
						{
							Fail("metadata '" + Key + "' has no value", Tokens[Equals].Line);
						}
						Value = SpecifierValue(Equals + 1, Item.second - 1);
					}
					OutMetaData.emplace_back(Key, Value);
				}
			}

			/** Parses "(...)" after a markup macro at Index into specifiers and meta pairs; leaves Index after ')'. */
			void ParseSpecifiers(std::vector<FSpecifier>& OutSpecifiers, FMetaData& OutMetaData)
			{
				if (!Is("("))
				{
					Fail("expected '(' after " + Tokens[Index - 1].Text);
				}
				size_t Open = Index;
				size_t Close = MatchingClose(Open);
				for (const std::pair<size_t, size_t>& Item : SplitTopLevel(Open + 1, Close))
				{
					FSpecifier Specifier;
					Specifier.Name = Tokens[Item.first].Text;
					if (Tokens[Item.first].Type != ETokenType::Identifier)
					{
						Fail("unexpected '" + Specifier.Name + "' in specifiers", Tokens[Item.first].Line);
					}
					if (Item.second > Item.first + 1)
					{
						// An item longer than its name must be at least three tokens: name, "="
						// and a value. This also guarantees that the token at Item.first + 2, used
						// below, lies within the item.
						if (Tokens[Item.first + 1].Text != "=" || Item.second < Item.first + 3)
						{
							Fail("malformed specifier '" + Specifier.Name + "'", Tokens[Item.first].Line);
						}
						// The contents of meta=(...) go to the metadata list and not among the
						// specifiers, hence the continue before the push.
						if (EqualsIgnoreCase(Specifier.Name, "meta"))
						{
							size_t MetaOpen = Item.first + 2;
							if (Tokens[MetaOpen].Text != "(")
							{
								Fail("expected '(' after meta=", Tokens[MetaOpen].Line);
							}
							ParseMetaPairs(MetaOpen + 1, MatchingClose(MetaOpen), OutMetaData);
							continue;
						}
						Specifier.bHasValue = true;
						Specifier.Value = SpecifierValue(Item.first + 2, Item.second - 1);
					}
					OutSpecifiers.push_back(Specifier);
				}
				Index = Close + 1;
			}

			// Adds the comment as a Comment pair and its cleaned text as a ToolTip pair, unless a
			// ToolTip is already there. Types and properties parse their specifiers first, so a
			// ToolTip written in meta wins over the comment. An index of -1 adds nothing.
			void AddComment(int CommentIndex, FMetaData& OutMetaData, const std::string& KeyPrefix = std::string()) const
			{
				if (CommentIndex < 0)
				{
					return;
				}
				const FComment& Comment = Comments[CommentIndex];
				FCommentText Text = MakeCommentText(Comment.RawLines, Comment.bBlock, Comment.Indent);
				if (!Text.Comment.empty())
				{
					OutMetaData.emplace_back(KeyPrefix + "Comment", Text.Comment);
				}
				bool bHasToolTip = false;
				for (const auto& Pair : OutMetaData)
				{
					bHasToolTip = bHasToolTip || Pair.first == KeyPrefix + "ToolTip";
				}
				if (!Text.ToolTip.empty() && !bHasToolTip)
				{
					OutMetaData.emplace_back(KeyPrefix + "ToolTip", Text.ToolTip);
				}
			}

			FEnumDecl ParseEnum()
			{
				FEnumDecl Enum;
				Enum.Line = Current().Line;
				// The comment hangs on the macro token, so its index is taken before the cursor
				// moves on. ParseStructOrClass does the same.
				int CommentIndex = Current().Comment;
				++Index;
				ParseSpecifiers(Enum.Specifiers, Enum.MetaData);
				AddComment(CommentIndex, Enum.MetaData);
				bool bNamespaced = false;
				// Handles the form "namespace EFoo { enum Type { ... }; }". The name recorded is
				// that of the namespace; the inner identifier must be present but is dropped.
				if (Is("namespace"))
				{
					++Index;
					Enum.Name = ExpectIdentifier("enum namespace name");
					Expect("{");
					Expect("enum");
					ExpectIdentifier("'Type'");
					Enum.Form = EEnumForm::Namespaced;
					bNamespaced = true;
				}
				else
				{
					Expect("enum");
					if (Is("class") || Is("struct"))
					{
						++Index;
						Enum.Form = EEnumForm::EnumClass;
					}
					Enum.Name = ExpectIdentifier("enum name");
				}
				if (Is(":"))
				{
					++Index;
					size_t First = Index;
					// Collects the tokens between ":" and "{" as the underlying type, such as
					// uint8.
					while (!Is("{"))
					{
						++Index;
						Current();
					}
					Enum.UnderlyingType = RawText(First, Index - 1);
				}
				if (!Is("{"))
				{
					Fail("expected '{' after enum " + Enum.Name);
				}
				size_t Close = MatchingClose(Index);
				for (const std::pair<size_t, size_t>& Item : SplitTopLevel(Index + 1, Close))
				{
					FEnumeratorDecl Enumerator;
					if (Tokens[Item.first].Type != ETokenType::Identifier)
					{
						Fail("expected an enumerator name", Tokens[Item.first].Line);
					}
					Enumerator.Name = Tokens[Item.first].Text;
					AddComment(Tokens[Item.first].Comment, Enumerator.MetaData);
					// UMETA may follow a value, as in "A = 1 UMETA(Hidden)", so the whole item is
					// searched. The value expression itself is passed over and not recorded.
					for (size_t Scan = Item.first; Scan < Item.second; ++Scan)
					{
						if (Tokens[Scan].Text == "UMETA" && Scan + 1 < Item.second && Tokens[Scan + 1].Text == "(")
						{
							size_t MetaClose = MatchingClose(Scan + 1);
							for (const std::pair<size_t, size_t>& MetaItem : SplitTopLevel(Scan + 2, MetaClose))
							{
								// UMETA takes bare pairs (DisplayName="...", Hidden) and also meta=(...).
								if (EqualsIgnoreCase(Tokens[MetaItem.first].Text, "meta") && MetaItem.first + 2 < MetaItem.second && Tokens[MetaItem.first + 2].Text == "(")
								{
									// In meta=(...) the three tokens at first, first + 1 and first
									// + 2 are the word, "=" and "(", so the pairs begin at first +
									// 3.
									ParseMetaPairs(MetaItem.first + 3, MatchingClose(MetaItem.first + 2), Enumerator.MetaData);
								}
								else
								{
									ParseMetaPairs(MetaItem.first, MetaItem.second, Enumerator.MetaData);
								}
							}
							Scan = MetaClose;
						}
					}
					Enum.Enumerators.push_back(Enumerator);
				}
				Index = Close + 1;
				// The namespaced form still has the enum's ";" and the namespace's "}" to consume.
				// For the other forms Run steps over the ";".
				if (bNamespaced)
				{
					Expect(";");
					Expect("}");
				}
				return Enum;
			}

			FStructOrClassDecl ParseStructOrClass(bool bIsClass)
			{
				FStructOrClassDecl Decl;
				Decl.bIsClass = bIsClass;
				Decl.Line = Current().Line;
				int CommentIndex = Current().Comment;
				++Index;
				ParseSpecifiers(Decl.Specifiers, Decl.MetaData);
				AddComment(CommentIndex, Decl.MetaData);
				if (!Is("class") && !Is("struct"))
				{
					Fail(std::string("expected '") + (bIsClass ? "class" : "struct") + "' after " + (bIsClass ? "UCLASS" : "USTRUCT"));
				}
				++Index;
				// Head: [API_MACRO] Name [final] [: [virtual] [public] Base, ...] {
				std::vector<std::string> HeadNames;
				// Gathers identifiers up to "final", ":" or "{". For "class MODULE_API UFoo" both
				// words are collected and the last is the type name. A word followed by "(" is
				// taken out again together with its arguments.
				while (Current().Type == ETokenType::Identifier && !Is("final"))
				{
					HeadNames.push_back(Current().Text);
					++Index;
					if (Is("("))
					{
						// Attribute-like macros in the head (alignas(...), UE_DEPRECATED(...)).
						HeadNames.pop_back();
						Index = MatchingClose(Index) + 1;
					}
				}
				if (HeadNames.empty())
				{
					Fail("expected a type name");
				}
				Decl.Name = HeadNames.back();
				// The last entry is left out of the search, so a type whose own name ends in _API
				// is not taken for its export macro.
				for (size_t NameIndex = 0; NameIndex + 1 < HeadNames.size(); ++NameIndex)
				{
					const std::string& Name = HeadNames[NameIndex];
					if (Name.size() > 4 && Name.compare(Name.size() - 4, 4, "_API") == 0)
					{
						Decl.ApiMacro = Name;
					}
				}
				if (Is("final"))
				{
					++Index;
				}
				if (Is(":"))
				{
					++Index;
					while (Is("public") || Is("protected") || Is("private") || Is("virtual"))
					{
						++Index;
					}
					size_t First = Index;
					while (!Is(",") && !Is("{"))
					{
						// Template arguments are jumped over, so the comma in "TBase<A, B>" does
						// not cut the base name short.
						if (Is("<"))
						{
							Index = MatchingClose(Index);
						}
						++Index;
						Current();
					}
					Decl.SuperName = RawText(First, Index - 1);
					// Only the first base is recorded; further bases are skipped up to the opening
					// brace.
					while (!Is("{"))
					{
						++Index;
						Current();
					}
				}
				if (!Is("{"))
				{
					Fail("expected '{' after " + Decl.Name);
				}
				if (bIsClass && Decl.SuperName.empty())
				{
					Fail("class " + Decl.Name + " needs a base class", Decl.Line);
				}
				ParseBody(Decl);
				if (Decl.GeneratedBodyLine == 0)
				{
					Fail(Decl.Name + " is missing GENERATED_BODY()", Decl.Line);
				}
				return Decl;
			}

			// Scans the members with its own Scan position, starting on the "{" at Index, and
			// leaves Index past the matching "}". Access starts at the C++ default: private for a
			// class, public for a struct.
			void ParseBody(FStructOrClassDecl& Decl)
			{
				size_t Close = MatchingClose(Index);
				EAccess Access = Decl.bIsClass ? EAccess::Private : EAccess::Public;
				int Depth = 0;
				for (size_t Scan = Index; Scan < Close; ++Scan)
				{
					const FToken& Token = Tokens[Scan];
					if (Token.Text == "{")
					{
						++Depth;
						continue;
					}
					if (Token.Text == "}")
					{
						--Depth;
						continue;
					}
					// The opening brace raises Depth to 1, so members sit at exactly 1. Inline
					// function bodies and nested types lie deeper and are ignored.
					if (Depth != 1 || Token.Type != ETokenType::Identifier)
					{
						continue;
					}
					if ((Token.Text == "public" || Token.Text == "protected" || Token.Text == "private") && Scan + 1 < Close && Tokens[Scan + 1].Text == ":")
					{
						Access = Token.Text == "public" ? EAccess::Public : (Token.Text == "protected" ? EAccess::Protected : EAccess::Private);
						continue;
					}
					if (Token.Text == "GENERATED_BODY" || Token.Text == "GENERATED_UCLASS_BODY" || Token.Text == "GENERATED_USTRUCT_BODY")
					{
						Decl.GeneratedBodyLine = Token.Line;
						Decl.bLegacyGeneratedBody = Token.Text == "GENERATED_UCLASS_BODY";
						// The macro also resets the access in a class: GENERATED_UCLASS_BODY
						// leaves it public, the others private. A property that follows
						// GENERATED_BODY() without a new label is recorded as private, even if
						// "public:" came before the macro. Structs keep their current access.
						if (Decl.bIsClass)
						{
							Access = Decl.bLegacyGeneratedBody ? EAccess::Public : EAccess::Private;
						}
						if (Scan + 1 < Close && Tokens[Scan + 1].Text == "(")
						{
							Scan = MatchingClose(Scan + 1);
						}
						continue;
					}
					// The arguments are jumped over so that words in them are not read as members.
					// The function's declaration is then scanned like other tokens.
					if (Token.Text == "UFUNCTION" && Scan + 1 < Close && Tokens[Scan + 1].Text == "(")
					{
						Scan = MatchingClose(Scan + 1);
						continue;
					}
					if (Token.Text == "UPROPERTY")
					{
						// ParseProperty works on Index, so the position is handed over and taken
						// back. It stops just past the ";", and one is subtracted because the loop
						// adds one again.
						Index = Scan + 1;
						Decl.Properties.push_back(ParseProperty(Token, Access));
						Scan = Index - 1;
						continue;
					}
					// The class name followed by "(" is a constructor unless "~" or "::" stands
					// before it. "UFoo()" and "UFoo(void)" set the default constructor flag, as
					// their closing bracket is two or three tokens after the name. "UFoo(const
					// FObjectInitializer& X)" sets just the other flag.
					if (Token.Text == Decl.Name && Scan + 1 < Close && Tokens[Scan + 1].Text == "(" && (Scan == 0 || (Tokens[Scan - 1].Text != "~" && Tokens[Scan - 1].Text != "::")))
					{
						size_t ParamsClose = MatchingClose(Scan + 1);
						if (ParamsClose == Scan + 2 || (ParamsClose == Scan + 3 && Tokens[Scan + 2].Text == "void"))
						{
							Decl.bDeclaresDefaultConstructor = true;
						}
						for (size_t Param = Scan + 2; Param < ParamsClose; ++Param)
						{
							if (Tokens[Param].Text == "FObjectInitializer")
							{
								Decl.bDeclaresObjectInitializerConstructor = true;
							}
						}
						Scan = ParamsClose;
						continue;
					}
					if (Token.Text == "AddReferencedObjects" && Scan + 1 < Close && Tokens[Scan + 1].Text == "(")
					{
						// Looks for "static" among the four tokens before the name, which leaves
						// room for a return type and an export macro. Back stays above Index so
						// the search does not leave the stretch being scanned.
						for (size_t Back = Scan; Back > Index && Back + 4 > Scan; --Back)
						{
							if (Tokens[Back - 1].Text == "static")
							{
								Decl.bDeclaresAddReferencedObjects = true;
							}
						}
					}
				}
				Index = Close + 1;
			}

			FPropertyDecl ParseProperty(const FToken& MacroToken, EAccess Access)
			{
				FPropertyDecl Property;
				Property.Line = MacroToken.Line;
				Property.Access = Access;
				ParseSpecifiers(Property.Specifiers, Property.MetaData);
				// A comment above the macro takes precedence. Otherwise one placed between
				// UPROPERTY(...) and the declaration is used, which hangs on the first token of
				// the type.
				int CommentIndex = MacroToken.Comment >= 0 ? MacroToken.Comment : Current().Comment;
				AddComment(CommentIndex, Property.MetaData);

				size_t First = Index;
				int Depth = 0;
				// Finds the ";" that ends the declaration. One inside brackets, for instance in a
				// lambda initializer, is at a greater depth and does not count.
				while (!(Depth == 0 && Is(";")))
				{
					const std::string& Text = Current().Text;
					if (Text == "(" || Text == "{" || Text == "[")
					{
						++Depth;
					}
					else if (Text == ")" || Text == "}" || Text == "]")
					{
						--Depth;
					}
					++Index;
				}
				size_t Last = Index;
				++Index;

				// The declarator ends at an initializer or a bitfield width.
				size_t DeclEnd = First;
				int AngleDepth = 0;
				// For "TArray<int32> Values = { 1, 2 };" the loop stops at "=", so the name is the
				// token before it and the type is what precedes the name. AngleDepth keeps commas
				// in template arguments from looking like a second declarator.
				for (; DeclEnd < Last; ++DeclEnd)
				{
					const std::string& Text = Tokens[DeclEnd].Text;
					if (Text == "<")
					{
						++AngleDepth;
					}
					else if (Text == ">")
					{
						--AngleDepth;
					}
					else if (AngleDepth == 0 && (Text == "=" || Text == "{" || Text == ":" || Text == "[" || Text == ","))
					{
						break;
					}
				}
				if (DeclEnd < Last && Tokens[DeclEnd].Text == "[")
				{
					Fail("static array properties are not supported", Property.Line);
				}
				if (DeclEnd < Last && Tokens[DeclEnd].Text == ",")
				{
					Fail("declare one property per UPROPERTY", Property.Line);
				}
				if (DeclEnd < Last && Tokens[DeclEnd].Text == ":")
				{
					if (DeclEnd + 1 >= Last || Tokens[DeclEnd + 1].Text != "1")
					{
						Fail("only one-bit bitfields can be reflected", Property.Line);
					}
					Property.bBitfield = true;
				}
				if (DeclEnd <= First + 0 || Tokens[DeclEnd - 1].Type != ETokenType::Identifier)
				{
					Fail("expected a property name", Property.Line);
				}
				Property.Name = Tokens[DeclEnd - 1].Text;
				// A copy, so that leading words can be erased without touching the shared token
				// list.
				std::vector<FToken> TypeTokens(Tokens.begin() + First, Tokens.begin() + (DeclEnd - 1));
				while (!TypeTokens.empty() && (TypeTokens.front().Text == "mutable" || TypeTokens.front().Text == "static"))
				{
					if (TypeTokens.front().Text == "static")
					{
						Fail("static members cannot be properties", Property.Line);
					}
					TypeTokens.erase(TypeTokens.begin());
				}
				if (TypeTokens.empty())
				{
					Fail("expected a type for property " + Property.Name, Property.Line);
				}
				// A one-bit field is reflected as a bool whatever its declared base type, so
				// ParseType is not asked.
				if (Property.bBitfield)
				{
					std::string Base = TypeTokens.size() == 1 ? TypeTokens[0].Text : std::string();
					if (Base != "uint8" && Base != "uint32" && Base != "uint16" && Base != "bool")
					{
						Fail("bitfield property " + Property.Name + " must be uint8, uint16, uint32 or bool", Property.Line);
					}
					Property.Type.Kind = ETypeKind::Bool;
					Property.Type.CppText = "bool";
				}
				else
				{
					Property.Type = ParseType(TypeTokens, Property.Line);
				}
				return Property;
			}

			// Builds type text with uniform spacing. A space is put only between a word and the
			// identifier after it, so "const UFoo *" becomes "const UFoo*" and "TArray< int32 >"
			// becomes "TArray<int32>".
			static std::string JoinTokens(const std::vector<FToken>& TypeTokens, size_t First, size_t Last)
			{
				std::string Text;
				for (size_t Scan = First; Scan < Last; ++Scan)
				{
					const FToken& Token = TypeTokens[Scan];
					if (!Text.empty() && Token.Type == ETokenType::Identifier && (std::isalnum((unsigned char)Text.back()) || Text.back() == '_'))
					{
						Text += ' ';
					}
					Text += Token.Text;
				}
				return Text;
			}

			// Sorts a type into one of the reflected kinds or fails. Core is the token list
			// without const, volatile, class, struct and enum, so that "const class UFoo*" is
			// recognised as "UFoo*", while CppText keeps the type as declared.
			FPropertyType ParseType(std::vector<FToken> TypeTokens, int Line) const
			{
				FPropertyType Type;
				Type.CppText = JoinTokens(TypeTokens, 0, TypeTokens.size());
				std::vector<FToken> Core;
				for (const FToken& Token : TypeTokens)
				{
					if (Token.Text != "const" && Token.Text != "class" && Token.Text != "struct" && Token.Text != "enum" && Token.Text != "volatile")
					{
						Core.push_back(Token);
					}
				}
				if (Core.empty())
				{
					Fail("missing type", Line);
				}
				if (Core.back().Text == "*")
				{
					// Exactly one name and one "*" are accepted, so "UFoo**" is refused.
					if (Core.size() != 2 || Core[0].Type != ETokenType::Identifier)
					{
						Fail("unsupported pointer type '" + Type.CppText + "'", Line);
					}
					Type.TypeName = Core[0].Text;
					// A UClass pointer is treated as a class reference with UObject as its base,
					// the same kind and TypeName that TSubclassOf<UObject> gives. bObjectWrapper
					// is what tells the two apart.
					Type.Kind = Type.TypeName == "UClass" ? ETypeKind::Class : ETypeKind::Object;
					if (Type.Kind == ETypeKind::Class)
					{
						Type.TypeName = "UObject";
					}
					return Type;
				}
				if (Core.size() >= 4 && Core[1].Text == "<" && Core.back().Text == ">")
				{
					const std::string& Template = Core[0].Text;
					std::vector<FToken> Arguments(TypeTokens.begin(), TypeTokens.end());
					// Take the argument tokens from the original list, so const/class inside them survive for CppText.
					size_t OpenIndex = 0;
					while (TypeTokens[OpenIndex].Text != "<")
					{
						++OpenIndex;
					}
					size_t CloseIndex = TypeTokens.size() - 1;
					// Searches from the back for the outermost ">". For "TArray<TObjectPtr<UFoo>>"
					// the arguments are then "TObjectPtr<UFoo>" with its own bracket intact.
					while (TypeTokens[CloseIndex].Text != ">")
					{
						--CloseIndex;
					}
					Arguments.assign(TypeTokens.begin() + OpenIndex + 1, TypeTokens.begin() + CloseIndex);
					std::vector<FToken> CoreArguments(Core.begin() + 2, Core.end() - 1);
					if (Template == "TArray")
					{
						for (const FToken& Token : CoreArguments)
						{
							if (Token.Text == ",")
							{
								Fail("TArray with an allocator cannot be reflected", Line);
							}
						}
						Type.Kind = ETypeKind::Array;
						// The element type goes through the same rules by recursion. It has to be
						// resolved first, because the check for nested arrays looks at its kind.
						Type.Inner = std::make_shared<FPropertyType>(ParseType(Arguments, Line));
						if (Type.Inner->Kind == ETypeKind::Array)
						{
							Fail("nested arrays cannot be reflected", Line);
						}
						return Type;
					}
					if (Template == "TObjectPtr" || Template == "TSubclassOf")
					{
						// Tests the reduced list, so "TObjectPtr<const UFoo>" passes with UFoo as
						// its type, while a scoped name has more than one token and is refused.
						if (CoreArguments.size() != 1 || CoreArguments[0].Type != ETokenType::Identifier)
						{
							Fail("unsupported " + Template + " argument in '" + Type.CppText + "'", Line);
						}
						Type.Kind = Template == "TObjectPtr" ? ETypeKind::Object : ETypeKind::Class;
						Type.TypeName = CoreArguments[0].Text;
						Type.bObjectWrapper = true;
						return Type;
					}
					if (Template == "TEnumAsByte")
					{
						if (CoreArguments.empty() || CoreArguments[0].Type != ETokenType::Identifier)
						{
							Fail("unsupported TEnumAsByte argument", Line);
						}
						Type.Kind = ETypeKind::Byte;
						// Just the first token is kept. "TEnumAsByte<EFoo::Type>" records EFoo,
						// which is the name ParseEnum gives to a namespaced enum.
						Type.TypeName = CoreArguments[0].Text;
						Type.bEnumAsByte = true;
						return Type;
					}
					Fail("type '" + Type.CppText + "' cannot be reflected", Line);
				}
				if (Core.size() == 3 && Core[1].Text == "::")
				{
					Fail("use TEnumAsByte<" + Core[0].Text + "::" + Core[2].Text + "> for namespaced enum properties", Line);
				}
				if (Core.size() != 1 || Core[0].Type != ETokenType::Identifier)
				{
					Fail("type '" + Type.CppText + "' cannot be reflected", Line);
				}
				static const std::map<std::string, ETypeKind> Simple = {
					{ "bool", ETypeKind::Bool },
					{ "int8", ETypeKind::Int8 },
					{ "int16", ETypeKind::Int16 },
					{ "int32", ETypeKind::Int },
					{ "int", ETypeKind::Int },
					{ "int64", ETypeKind::Int64 },
					{ "uint8", ETypeKind::Byte },
					{ "uint16", ETypeKind::UInt16 },
					{ "uint32", ETypeKind::UInt32 },
					{ "uint64", ETypeKind::UInt64 },
					{ "float", ETypeKind::Float },
					{ "double", ETypeKind::Double },
					{ "FString", ETypeKind::Str },
					{ "FName", ETypeKind::Name },
					{ "FText", ETypeKind::Text },
				};
				const std::string& Name = Core[0].Text;
				// The table is consulted before the prefix rules below, as FString, FName and
				// FText would otherwise count as structs.
				auto Found = Simple.find(Name);
				if (Found != Simple.end())
				{
					Type.Kind = Found->second;
					return Type;
				}
				// The kind is decided by spelling alone, with no lookup of the declaration: F and
				// a capital means a struct, as in FVector, and E and a capital means an enum. The
				// second letter must be upper case, so a name like "Foo" is refused.
				if (Name.size() > 1 && Name[0] == 'F' && std::isupper((unsigned char)Name[1]))
				{
					Type.Kind = ETypeKind::Struct;
					Type.TypeName = Name;
					return Type;
				}
				if (Name.size() > 1 && Name[0] == 'E' && std::isupper((unsigned char)Name[1]))
				{
					Type.Kind = ETypeKind::Enum;
					Type.TypeName = Name;
					return Type;
				}
				Fail("type '" + Type.CppText + "' cannot be reflected", Line);
			}

			const std::string& Source;
			const std::vector<FToken>& Tokens;
			const std::vector<FComment>& Comments;
			size_t Index = 0;
		};
	}

	// Both strings must end together: "Meta" equals "meta", but "met" does not, because B still
	// has a character left when A runs out.
	bool EqualsIgnoreCase(const std::string& A, const char* B)
	{
		size_t Index = 0;
		for (; Index < A.size() && B[Index]; ++Index)
		{
			if (std::tolower((unsigned char)A[Index]) != std::tolower((unsigned char)B[Index]))
			{
				return false;
			}
		}
		return Index == A.size() && B[Index] == 0;
	}

	FCommentText MakeCommentText(const std::vector<std::string>& RawLines, bool bBlockComment, const std::string& Indent)
	{
		FCommentText Result;
		std::vector<std::string> ToolTipLines;
		if (bBlockComment)
		{
			for (size_t LineIndex = 0; LineIndex < RawLines.size(); ++LineIndex)
			{
				std::string Line = RawLines[LineIndex];
				if (LineIndex > 0)
				{
					// Following lines lose the indentation the comment's first line had.
					size_t Strip = 0;
					// Removes at most as many blanks as Indent has characters. A line with less
					// indentation loses only what it has, so its text is not cut.
					while (Strip < Indent.size() && Strip < Line.size() && (Line[Strip] == ' ' || Line[Strip] == '\t'))
					{
						++Strip;
					}
					Line = Line.substr(Strip);
					Result.Comment += "\n";
				}
				Result.Comment += Line;
			}
			std::string Body;
			for (size_t LineIndex = 0; LineIndex < RawLines.size(); ++LineIndex)
			{
				Body += (LineIndex ? "\n" : "") + RawLines[LineIndex];
			}
			size_t Start = Body.find("/*");
			Start = Start == std::string::npos ? 0 : Start + 2;
			size_t End = Body.rfind("*/");
			End = (End == std::string::npos || End < Start) ? Body.size() : End;
			std::string Inner = Body.substr(Start, End - Start);
			for (std::string Line : SplitLines(Inner))
			{
				Line = Trim(Line);
				size_t Stars = 0;
				while (Stars < Line.size() && Line[Stars] == '*')
				{
					++Stars;
				}
				ToolTipLines.push_back(Trim(Line.substr(Stars)));
			}
		}
		else
		{
			for (const std::string& Raw : RawLines)
			{
				// Each line gets a break, so the text of a "//" group ends in a newline while that
				// of a block comment does not.
				Result.Comment += Raw + "\n";
				size_t Slashes = 0;
				while (Slashes < Raw.size() && Raw[Slashes] == '/')
				{
					++Slashes;
				}
				ToolTipLines.push_back(Trim(Raw.substr(Slashes)));
			}
		}
		// Blank lines at the start and end are dropped, and those in between stay. A comment with
		// nothing but markers leaves ToolTip empty, and AddComment then adds no pair for it.
		while (!ToolTipLines.empty() && ToolTipLines.front().empty())
		{
			ToolTipLines.erase(ToolTipLines.begin());
		}
		while (!ToolTipLines.empty() && ToolTipLines.back().empty())
		{
			ToolTipLines.pop_back();
		}
		for (size_t LineIndex = 0; LineIndex < ToolTipLines.size(); ++LineIndex)
		{
			Result.ToolTip += (LineIndex ? "\n" : "") + ToolTipLines[LineIndex];
		}
		return Result;
	}

	FHeaderDecls ParseHeader(const std::string& Source)
	{
		FTokenizer Tokenizer(Source);
		Tokenizer.Run();
		// The parser keeps references to the source and to the tokenizer's lists, so the tokenizer
		// must have run already and must stay alive until the parser is done. A parse error passes
		// through to the caller, who then gets no partial result.
		FParser Parser(Source, Tokenizer.Tokens, Tokenizer.Comments);
		return Parser.Run();
	}
}
