// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Fonts/FontMeasure.h"
#include "HAL/PlatformApplicationMisc.h"

#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"

#include <vector>

namespace
{
	struct FCommit
	{
		FString Text;
		ETextCommit::Type Type;
	};
}

class SlateTextEditing : public FSlateAppTest
{
protected:
	/** A note-like editor over a bound value, with a focusable neighbour to move focus to. */
	void ShowEditor(EModifierKey::Type NewLineModifier, const TCHAR* InitialText = TEXT("note"))
	{
		Value = FText::FromString(InitialText);
		Neighbour = SNew(SInputRecorder, &Log).Focusable(true);
		ShowInWindow(SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()
			[
				SAssignNew(Editor, SMultiLineEditableText)
				.Text_Lambda([this]() { return Value; })
				.HintText(FText::FromString(TEXT("Click to add notes...")))
				.ModiferKeyForNewLine(NewLineModifier)
				.OnTextCommitted_Lambda([this](const FText& InText, ETextCommit::Type InType)
					{
						Commits.Add(FCommit{InText.ToString(), InType});
						Value = InText;
					})
			]
			+ SVerticalBox::Slot().AutoHeight()[Neighbour.ToSharedRef()]);
		App().SetKeyboardFocus(Editor, EFocusCause::Mouse);
	}

	FText Value;
	TArray<FCommit> Commits;
	TSharedPtr<SMultiLineEditableText> Editor;
	TSharedPtr<SInputRecorder> Neighbour;
};

TEST_F(SlateTextEditing, TypingAndCaretKeysEditAtTheCaret)
{
	ShowEditor(EModifierKey::None, TEXT("abc"));
	struct FStep
	{
		FKey Key;
		const TCHAR* Typed;
		const TCHAR* Expected;
	};
	const FStep Steps[] = {
		{FKey(), TEXT("d"), TEXT("abcd")},
		{EKeys::Left, TEXT("X"), TEXT("abcXd")},
		{EKeys::Home, TEXT("<"), TEXT("<abcXd")},
		{EKeys::BackSpace, TEXT(""), TEXT("abcXd")},
		{EKeys::Delete, TEXT(""), TEXT("bcXd")},
		{EKeys::End, TEXT(">"), TEXT("bcXd>")},
		{EKeys::Enter, TEXT("2"), TEXT("bcXd>\n2")},
		{EKeys::Up, TEXT("^"), TEXT("b^cXd>\n2")},
		{EKeys::Down, TEXT("v"), TEXT("b^cXd>\n2v")},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(FStringToUtf8(Step.Expected));
		if (Step.Key.IsValid())
		{
			PressKey(Step.Key);
		}
		TypeText(Step.Typed);
		EXPECT_EQ(FString(Step.Expected), Editor->GetText().ToString());
	}
	EXPECT_EQ(0, Commits.Num()) << "Enter adds a line when no new-line modifier is set";
}

TEST_F(SlateTextEditing, SelectionKeysAndTheClipboardWorkAsInTheEngine)
{
	// Each row starts from its text with the caret at the end, presses its chords in order, then types.
	struct FChord
	{
		FKey Key;
		bool bControl;
		bool bShift;
	};
	const struct
	{
		const char* Label;
		const TCHAR* Initial;
		std::vector<FChord> Chords;
		const TCHAR* Typed;
		const TCHAR* ExpectedText;
		const TCHAR* ExpectedSelection;
		const TCHAR* ExpectedClipboard;
	} Rows[] = {
		{ "Ctrl+A selects all and typing replaces it", TEXT("one two"), { { EKeys::A, true, false } }, TEXT("new"), TEXT("new"), TEXT(""), TEXT("clip") },
		{ "Ctrl+A alone selects without changing the text", TEXT("one two"), { { EKeys::A, true, false } }, TEXT(""), TEXT("one two"), TEXT("one two"), TEXT("clip") },
		{ "Shift+Left extends a selection leftwards", TEXT("three"), { { EKeys::Left, false, true }, { EKeys::Left, false, true } }, TEXT("EE"), TEXT("thrEE"), TEXT(""), TEXT("clip") },
		{ "Left collapses a selection to its start", TEXT("three"), { { EKeys::Left, false, true }, { EKeys::Left, false, true }, { EKeys::Left, false, false } }, TEXT("|"), TEXT("thr|ee"), TEXT(""), TEXT("clip") },
		{ "Home then Shift+End selects one line", TEXT("one\ntwo"), { { EKeys::Home, false, false }, { EKeys::End, false, true } }, TEXT(""), TEXT("one\ntwo"), TEXT("two"), TEXT("clip") },
		{ "Shift+Home selects back to the line start", TEXT("one\ntwo"), { { EKeys::Home, false, true } }, TEXT(""), TEXT("one\ntwo"), TEXT("two"), TEXT("clip") },
		{ "Ctrl+C copies only the selection", TEXT("one two"), { { EKeys::Left, false, true }, { EKeys::Left, false, true }, { EKeys::Left, false, true }, { EKeys::C, true, false }, { EKeys::End, false, false }, { EKeys::V, true, false } }, TEXT(""), TEXT("one twotwo"), TEXT(""), TEXT("two") },
		{ "Ctrl+X cuts the selection", TEXT("abc"), { { EKeys::A, true, false }, { EKeys::X, true, false } }, TEXT(">"), TEXT(">"), TEXT(""), TEXT("abc") },
		{ "Ctrl+V pastes at the caret", TEXT("abc"), { { EKeys::Left, false, false }, { EKeys::V, true, false }, { EKeys::V, true, false } }, TEXT(""), TEXT("abclipclipc"), TEXT(""), TEXT("clip") },
		{ "Ctrl+V replaces the selection", TEXT("keep"), { { EKeys::A, true, false }, { EKeys::V, true, false } }, TEXT(""), TEXT("clip"), TEXT(""), TEXT("clip") },
		{ "Ctrl+C with nothing selected leaves the clipboard", TEXT("abc"), { { EKeys::C, true, false } }, TEXT(""), TEXT("abc"), TEXT(""), TEXT("clip") },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// What the clipboard held before: "clip", so that a row shows whether it changed.
		FPlatformApplicationMisc::ClipboardCopy(TEXT("clip"));
		// The previous row's editor commits as it loses focus; only then does the row's text go in.
		App().ClearKeyboardFocus(EFocusCause::Cleared);
		ShowEditor(EModifierKey::None, Row.Initial);
		for (const FChord& Chord : Row.Chords)
		{
			std::initializer_list<FKey> None = {};
			if (Chord.bControl)
			{
				PressChord(Chord.Key, { EKeys::LeftControl });
			}
			else if (Chord.bShift)
			{
				PressChord(Chord.Key, { EKeys::LeftShift });
			}
			else
			{
				PressChord(Chord.Key, None);
			}
		}
		TypeText(Row.Typed);
		EXPECT_EQ(FStringToUtf8(Editor->GetText().ToString()), FStringToUtf8(Row.ExpectedText));
		EXPECT_EQ(FStringToUtf8(Editor->GetSelectedText().ToString()), FStringToUtf8(Row.ExpectedSelection));
		FString Clipboard;
		FPlatformApplicationMisc::ClipboardPaste(Clipboard);
		EXPECT_EQ(FStringToUtf8(Clipboard), FStringToUtf8(Row.ExpectedClipboard));
	}
}

TEST_F(SlateTextEditing, UpDownHomeAndEndFollowTheWrappedLines)
{
	// Each row starts from its text, wrapped at eight characters, with the caret at the end, presses
	// its keys in order, then types "|". Lines of the texts: "one two" / "three" / "four";
	// "abcdefgh" / "ab" / "abcdefgh" (the spaces at breaks belong to no line); "abcdefgh" / "ijkl"
	// (a word broken inside).
	struct FChord
	{
		FKey Key;
		std::vector<FKey> Modifiers;
	};
	const struct
	{
		const char* Label;
		const TCHAR* Initial;
		std::vector<FChord> Chords;
		const TCHAR* Expected;
		const TCHAR* ExpectedSelection;
	} Rows[] = {
		{ "Up keeps the column on the wrapped line above", TEXT("one two three\nfour"), { { EKeys::Up, {} } }, TEXT("one two thre|e\nfour"), TEXT("") },
		{ "Up twice reaches the first line of the paragraph", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Up, {} } }, TEXT("one |two three\nfour"), TEXT("") },
		{ "Up on the first line goes to the start", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Up, {} }, { EKeys::Up, {} } }, TEXT("|one two three\nfour"), TEXT("") },
		{ "Down comes back along the same lines", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Up, {} }, { EKeys::Down, {} } }, TEXT("one two thre|e\nfour"), TEXT("") },
		{ "Down on the last line goes to the end", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Down, {} }, { EKeys::Down, {} } }, TEXT("one two three\nfour|"), TEXT("") },
		{ "Home goes to the start of the wrapped line", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Home, {} } }, TEXT("one two |three\nfour"), TEXT("") },
		{ "End goes to the end of the wrapped line", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Up, {} }, { EKeys::End, {} } }, TEXT("one two| three\nfour"), TEXT("") },
		{ "Ctrl+Home goes to the start of the text", TEXT("one two three\nfour"), { { EKeys::Home, { EKeys::LeftControl } } }, TEXT("|one two three\nfour"), TEXT("") },
		{ "Ctrl+End goes to the end of the text", TEXT("one two three\nfour"), { { EKeys::Up, {} }, { EKeys::Up, {} }, { EKeys::End, { EKeys::LeftControl } } }, TEXT("one two three\nfour|"), TEXT("") },
		{ "Shift+Up selects back to the line above", TEXT("one two three\nfour"), { { EKeys::Up, { EKeys::LeftShift } } }, TEXT("one two three\nfour"), TEXT("e\nfour") },
		{ "a run of Up keeps its place past a short line", TEXT("abcdefgh ab\nabcdefgh"), { { EKeys::Up, {} }, { EKeys::Up, {} } }, TEXT("abcdefgh| ab\nabcdefgh"), TEXT("") },
		{ "a short line clamps the column", TEXT("abcdefgh ab\nabcdefgh"), { { EKeys::Up, {} } }, TEXT("abcdefgh ab|\nabcdefgh"), TEXT("") },
		{ "a move that is not vertical starts a new run", TEXT("abcdefgh ab\nabcdefgh"), { { EKeys::Up, {} }, { EKeys::Left, {} }, { EKeys::Up, {} } }, TEXT("a|bcdefgh ab\nabcdefgh"), TEXT("") },
		{ "End of a line broken inside a word stays on it", TEXT("abcdefghijkl"), { { EKeys::Up, {} }, { EKeys::End, {} } }, TEXT("abcdefg|hijkl"), TEXT("") },
		{ "Home on the line after a break inside a word", TEXT("abcdefghijkl"), { { EKeys::Home, {} } }, TEXT("abcdefgh|ijkl"), TEXT("") },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		App().ClearKeyboardFocus(EFocusCause::Cleared);
		Value = FText::FromString(Row.Initial);
		TSharedPtr<SMultiLineEditableText> Wrapped;
		ShowInWindow(SAssignNew(Wrapped, SMultiLineEditableText)
			.Text_Lambda([this]() { return Value; })
			.WrapTextAt_Lambda([&Wrapped]() { return FSlateFontMeasure::GetCharacterWidth(Wrapped->GetFont()) * 8.5f; }));
		App().SetKeyboardFocus(Wrapped, EFocusCause::Mouse);
		for (const FChord& Chord : Row.Chords)
		{
			if (Chord.Modifiers.empty())
			{
				PressKey(Chord.Key);
			}
			else
			{
				PressChord(Chord.Key, { Chord.Modifiers[0] });
			}
		}
		EXPECT_EQ(FStringToUtf8(Wrapped->GetSelectedText().ToString()), FStringToUtf8(Row.ExpectedSelection));
		if (Row.ExpectedSelection[0] == TEXT('\0'))
		{
			TypeText(TEXT("|"));
		}
		EXPECT_EQ(FStringToUtf8(Wrapped->GetText().ToString()), FStringToUtf8(Row.Expected));
	}
}

TEST_F(SlateTextEditing, ADoubleClickSelectsTheWordUnderThePointer)
{
	ShowEditor(EModifierKey::None, TEXT("one two_2 three"));
	const float CharacterWidth = FSlateFontMeasure::GetCharacterWidth(Editor->GetFont());
	const float Y = FSlateFontMeasure::GetLineHeight(Editor->GetFont()) * 0.5f;
	const struct
	{
		float Column;
		const char* ExpectedWord;
	} Rows[] = {
		{ 5.5f, "two_2" },
		{ 1.2f, "one" },
		{ 13.7f, "three" },
		{ 3.5f, " " },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.ExpectedWord);
		const FPointerEvent Event = App().MakePointerEvent(FVector2f(CharacterWidth * Row.Column, Y), EKeys::LeftMouseButton);
		App().ProcessMouseButtonDownEvent(nullptr, Event);
		App().ProcessMouseButtonUpEvent(Event);
		App().ProcessMouseButtonDoubleClickEvent(nullptr, Event);
		App().ProcessMouseButtonUpEvent(Event);
		EXPECT_EQ(FStringToUtf8(Editor->GetSelectedText().ToString()), std::string(Row.ExpectedWord));
		EXPECT_EQ(FStringToUtf8(Editor->GetText().ToString()), "one two_2 three");
	}
}

TEST_F(SlateTextEditing, EnterCommitsAndTheNewLineModifierAddsALine)
{
	ShowEditor(EModifierKey::Shift, TEXT(""));
	TypeText(TEXT("one"));
	PressChord(EKeys::Enter, {EKeys::LeftShift});
	TypeText(TEXT("two"));
	EXPECT_EQ(0, Commits.Num());
	PressKey(EKeys::Enter);
	ASSERT_EQ(1, Commits.Num());
	EXPECT_EQ(FString(TEXT("one\ntwo")), Commits[0].Text);
	EXPECT_EQ(ETextCommit::OnEnter, Commits[0].Type);
	EXPECT_FALSE(Editor->HasKeyboardFocus());
	EXPECT_FALSE(Editor->IsEditing());
}

TEST_F(SlateTextEditing, MovingFocusAwayCommitsOnceAndEscapeRestoresWithoutCommit)
{
	ShowEditor(EModifierKey::Shift);
	TypeText(TEXT("!"));
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	ASSERT_EQ(1, Commits.Num());
	EXPECT_EQ(FString(TEXT("note!")), Commits[0].Text);
	EXPECT_EQ(ETextCommit::OnUserMovedFocus, Commits[0].Type);

	App().SetKeyboardFocus(Editor, EFocusCause::Mouse);
	TypeText(TEXT("??"));
	PressKey(EKeys::Escape);
	EXPECT_EQ(FString(TEXT("note!")), Editor->GetText().ToString());
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	EXPECT_EQ(1, Commits.Num()) << "a cancelled edit commits nothing, not even on focus loss";
}

TEST_F(SlateTextEditing, TextsGivenToListenersKeepTheirLettersAsTypingGoesOn)
{
	// Each keystroke's text, the commit's and the shown text are taken while the edit goes on:
	// none of them may change with the keys typed after it.
	TArray<FText> Changes;
	FText Committed;
	ShowInWindow(SAssignNew(Editor, SMultiLineEditableText)
		.Text_Lambda([this]() { return Value; })
		.OnTextChanged_Lambda([&Changes](const FText& InText) { Changes.Add(InText); })
		.OnTextCommitted_Lambda([this, &Committed](const FText& InText, ETextCommit::Type) { Committed = InText; Value = InText; }));
	App().SetKeyboardFocus(Editor, EFocusCause::Mouse);
	TypeText(TEXT("ab"));
	const FText Shown = Editor->GetText();
	PressKey(EKeys::BackSpace);
	TypeText(TEXT("c"));
	App().ClearKeyboardFocus(EFocusCause::Cleared);
	App().SetKeyboardFocus(Editor, EFocusCause::Mouse);
	TypeText(TEXT("d"));

	TArray<FString> Letters;
	for (const FText& Change : Changes)
	{
		Letters.Add(Change.ToString());
	}
	EXPECT_EQ((TArray<FString>{TEXT("a"), TEXT("ab"), TEXT("a"), TEXT("ac"), TEXT("acd")}), Letters);
	EXPECT_EQ(FString(TEXT("ab")), Shown.ToString());
	EXPECT_EQ(FString(TEXT("ac")), Committed.ToString());
	EXPECT_EQ(FString(TEXT("ac")), Value.ToString()) << "the bound text holds the commit until the next one";
}

TEST_F(SlateTextEditing, HintIsPaintedWhileTheTextIsEmpty)
{
	ShowEditor(EModifierKey::None, TEXT(""));
	App().ClearKeyboardFocus(EFocusCause::Cleared);
	App().Tick();
	TArray<FString> Painted;
	for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
	{
		if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text)
		{
			Painted.Add(Element.GetText());
		}
	}
	EXPECT_EQ((TArray<FString>{TEXT("Click to add notes...")}), Painted);
	Value = FText::FromString(TEXT("written"));
	App().Tick();
	ASSERT_GT(Window->GetElementList().GetDrawElements().Num(), 0);
	bool bFoundValue = false;
	for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
	{
		bFoundValue |= Element.GetText() == TEXT("written");
		EXPECT_NE(FString(TEXT("Click to add notes...")), Element.GetText());
	}
	EXPECT_TRUE(bFoundValue);
}

class SlateInlineEditing : public FSlateAppTest
{
protected:
	void ShowBlock(bool bReadOnly)
	{
		Title = FText::FromString(TEXT("Title"));
		ShowInWindow(SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()
			[
				SAssignNew(Block, SInlineEditableTextBlock)
				.Text_Lambda([this]() { return Title; })
				.MultiLine(true)
				.ModiferKeyForNewLine(EModifierKey::Shift)
				.IsReadOnly(bReadOnly)
				.IsSelected_Lambda([this]() { return bSelected; })
				.OnVerifyTextChanged_Lambda([](const FText& InText, FText& OutError)
					{
						OutError = FText::FromString(TEXT("no hash"));
						return !InText.ToString().Contains(TEXT("#"));
					})
				.OnTextCommitted_Lambda([this](const FText& InText, ETextCommit::Type InType)
					{
						Commits.Add(FCommit{InText.ToString(), InType});
						Title = InText;
					})
			]
			+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Neighbour, SInputRecorder, &Log).Focusable(true)]);
	}

	FText Title;
	bool bSelected = false;
	TArray<FCommit> Commits;
	TSharedPtr<SInlineEditableTextBlock> Block;
	TSharedPtr<SInputRecorder> Neighbour;
};

TEST_F(SlateInlineEditing, EditingReplacesTheSelectedTextAndEnterCommitsAndLeavesEditMode)
{
	ShowBlock(false);
	Block->EnterEditingMode();
	ASSERT_TRUE(Block->IsInEditMode());
	EXPECT_TRUE(Block->GetEditableText()->HasKeyboardFocus());
	TypeText(TEXT("Big"));
	PressChord(EKeys::Enter, {EKeys::RightShift});
	TypeText(TEXT("box"));
	PressKey(EKeys::Enter);
	ASSERT_EQ(1, Commits.Num());
	EXPECT_EQ(FString(TEXT("Big\nbox")), Commits[0].Text);
	EXPECT_FALSE(Block->IsInEditMode());
	App().Tick();
	EXPECT_EQ(FString(TEXT("Big\nbox")), Block->GetTextBlock()->GetText().ToString());
}

TEST_F(SlateInlineEditing, EscapeCancelsAndFocusLossCommits)
{
	ShowBlock(false);
	Block->EnterEditingMode();
	TypeText(TEXT("Other"));
	PressKey(EKeys::Escape);
	EXPECT_FALSE(Block->IsInEditMode());
	EXPECT_EQ(0, Commits.Num());
	EXPECT_EQ(FString(TEXT("Title")), Block->GetText().ToString());

	Block->EnterEditingMode();
	TypeText(TEXT("Moved"));
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	ASSERT_EQ(1, Commits.Num());
	EXPECT_EQ(FString(TEXT("Moved")), Commits[0].Text);
	EXPECT_EQ(ETextCommit::OnUserMovedFocus, Commits[0].Type);
	EXPECT_FALSE(Block->IsInEditMode());

	// The block shown outside editing follows the bound text, and a text set in its place.
	EXPECT_EQ(FString(TEXT("Moved")), Block->GetTextBlock()->GetText().ToString());
	Block->SetText(FText::FromString(TEXT("Set later")));
	EXPECT_EQ(FString(TEXT("Set later")), Block->GetTextBlock()->GetText().ToString());
}

TEST_F(SlateInlineEditing, RejectedTextKeepsEditingOnEnterAndIsDroppedOnFocusLoss)
{
	ShowBlock(false);
	Block->EnterEditingMode();
	TypeText(TEXT("#1"));
	PressKey(EKeys::Enter);
	EXPECT_TRUE(Block->IsInEditMode());
	EXPECT_EQ(FString(TEXT("no hash")), Block->GetErrorText().ToString());
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	EXPECT_FALSE(Block->IsInEditMode());
	EXPECT_EQ(0, Commits.Num());
}

TEST_F(SlateInlineEditing, AClickEntersEditingOnlyWhileSelectedAndNotReadOnly)
{
	struct FCase
	{
		const char* Label;
		bool bSelected;
		bool bReadOnly;
		bool bExpectEditing;
	};
	const FCase Cases[] = {
		{"selected", true, false, true},
		{"not selected", false, false, false},
		{"read-only", true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		TearDown();
		SetUp();
		ShowBlock(Case.bReadOnly);
		bSelected = Case.bSelected;
		Click(FVector2f(5.0f, 5.0f));
		EXPECT_FALSE(Block->IsInEditMode()) << "editing waits so a double-click or drag can go first";
		TickFor(0.6);
		EXPECT_EQ(Case.bExpectEditing, Block->IsInEditMode());
	}
}

/**
 * A text in a slot four lines high, holding ten lines "line 1" to "line 10" typed into it, with the
 * caret at the end. Nothing clips it but itself.
 */
class SlateTextScrolling : public FSlateAppTest
{
protected:
	static constexpr int32 ShownLines = 4;

	void ShowAndTypeTenLines()
	{
		Neighbour = SNew(SInputRecorder, &Log).Focusable(true);
		const float LineHeight = FSlateFontMeasure::GetLineHeight(FTextBlockStyle::GetDefault().Font);
		ShowInWindow(SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()
			[
				SNew(SBox)
				.HeightOverride(LineHeight * ShownLines)
				[
					SAssignNew(Editor, SMultiLineEditableText)
					.AutoWrapText(true)
					.OnTextCommitted_Lambda([this](const FText& InText, ETextCommit::Type) { Committed = InText; })
				]
			]
			+ SVerticalBox::Slot().AutoHeight()[Neighbour.ToSharedRef()]);
		App().SetKeyboardFocus(Editor, EFocusCause::Mouse);
		for (int32 Line = 1; Line <= 10; ++Line)
		{
			if (Line > 1)
			{
				PressKey(EKeys::Enter);
			}
			TypeText(*FString::Printf(TEXT("line %d"), Line));
		}
		App().Tick();
	}

	float LineHeight() const { return FSlateFontMeasure::GetLineHeight(Editor->GetFont()); }
	FSlateRect EditorRect() const { return Editor->GetPaintSpaceGeometry().GetLayoutBoundingRect(); }

	/**
	 * The lines painted wholly inside the editor, top to bottom; fails on a line painted across its
	 * edge, and, while the text has more lines than the editor shows, on a line painted unclipped.
	 */
	std::vector<std::string> ShownLinesPainted(bool bOverflows = true) const
	{
		const FSlateRect Rect = EditorRect();
		std::vector<std::string> Shown;
		for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
		{
			if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text)
			{
				continue;
			}
			EXPECT_TRUE(Element.IsClipped() || !bOverflows) << FStringToUtf8(Element.GetText());
			const FSlateRect Clip = Element.IsClipped() ? Element.GetClipRect().IntersectionWith(Rect) : Rect;
			const float Top = Element.GetPosition().Y;
			const float Bottom = Top + Element.GetSize().Y;
			if (Bottom <= Clip.Top + 0.01f || Top >= Clip.Bottom - 0.01f)
			{
				continue;
			}
			EXPECT_TRUE(Top >= Clip.Top - 0.01f && Bottom <= Clip.Bottom + 0.01f) << FStringToUtf8(Element.GetText()) << " is cut by the edge";
			Shown.push_back(FStringToUtf8(Element.GetText()));
		}
		return Shown;
	}

	/** The painted caret's top, relative to the editor's top. */
	float CaretTop() const
	{
		for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
		{
			if (Element.GetBrushName() == FName(TEXT("EditableText.Caret")))
			{
				return Element.GetPosition().Y - EditorRect().Top;
			}
		}
		ADD_FAILURE() << "no caret painted";
		return -1.0f;
	}

	static std::vector<std::string> Lines(int32 First)
	{
		std::vector<std::string> Result;
		for (int32 Line = First; Line < First + ShownLines; ++Line)
		{
			Result.push_back("line " + std::to_string(Line));
		}
		return Result;
	}

	TSharedPtr<SMultiLineEditableText> Editor;
	TSharedPtr<SInputRecorder> Neighbour;
	FText Committed;
};

TEST_F(SlateTextScrolling, TypingPastTheBottomKeepsTheCaretLineInViewAndCaretKeysScrollBack)
{
	ShowAndTypeTenLines();
	EXPECT_EQ(Lines(7), ShownLinesPainted()) << "the newest line shows at the bottom; the first lines scrolled out";
	EXPECT_FLOAT_EQ(LineHeight() * (ShownLines - 1), CaretTop());

	// Each row goes on from the one before; the view moves only as far as the caret's line needs.
	const struct
	{
		const char* Label;
		std::vector<FKey> Keys;
		bool bControl;
		int32 ExpectedFirstLine;
		int32 ExpectedCaretRow;
	} Rows[] = {
		{ "Up inside the view does not scroll", { EKeys::Up, EKeys::Up, EKeys::Up }, false, 7, 0 },
		{ "Up past the top scrolls one line", { EKeys::Up }, false, 6, 0 },
		{ "Home and End stay on the line", { EKeys::End, EKeys::Home }, false, 6, 0 },
		{ "Down inside the view does not scroll", { EKeys::Down }, false, 6, 1 },
		{ "Page Down moves by the lines shown", { EKeys::PageDown }, false, 7, 3 },
		{ "Page Up moves back by the lines shown", { EKeys::PageUp }, false, 6, 0 },
		{ "Ctrl+End shows the last line", { EKeys::End }, true, 7, 3 },
		{ "Ctrl+Home shows the first line", { EKeys::Home }, true, 1, 0 },
		{ "Page Down from the first line", { EKeys::PageDown }, false, 2, 3 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		for (const FKey& Key : Row.Keys)
		{
			Row.bControl ? PressChord(Key, { EKeys::LeftControl }) : PressKey(Key);
		}
		App().Tick();
		EXPECT_EQ(Lines(Row.ExpectedFirstLine), ShownLinesPainted());
		EXPECT_FLOAT_EQ(LineHeight() * Row.ExpectedCaretRow, CaretTop());
	}

	// Deleting the lines in view pulls the view back inside the text, which now shows whole.
	PressChord(EKeys::End, { EKeys::LeftControl });
	for (int32 Line = 0; Line < 6; ++Line)
	{
		PressChord(EKeys::Up, { EKeys::LeftShift });
	}
	PressKey(EKeys::BackSpace);
	App().Tick();
	EXPECT_EQ(Lines(1), ShownLinesPainted(false));
	EXPECT_FLOAT_EQ(LineHeight() * (ShownLines - 1), CaretTop());
}

TEST_F(SlateTextScrolling, AClickLandsOnTheScrolledLineAndTheIdleTextShowsFromItsStart)
{
	ShowAndTypeTenLines();
	ASSERT_EQ(Lines(7), ShownLinesPainted());
	// The second line shown is line 8; a click at its start puts the caret there, and the view stays.
	const FSlateRect Rect = EditorRect();
	Click(FVector2f(Rect.Left + 1.0f, Rect.Top + LineHeight() * 1.5f));
	App().Tick();
	TypeText(TEXT("|"));
	App().Tick();
	EXPECT_EQ((std::vector<std::string>{"line 7", "|line 8", "line 9", "line 10"}), ShownLinesPainted());

	// Committed, the text shows from its first line as before the edit, and the wheel is the graph's again.
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	App().Tick();
	EXPECT_TRUE(Committed.ToString().Contains(TEXT("|line 8")));
	EXPECT_EQ(Lines(1), ShownLinesPainted());
	const FVector2f Inside(Rect.Left + 5.0f, Rect.Top + 5.0f);
	EXPECT_FALSE(App().ProcessMouseWheelOrGestureEvent(App().MakePointerEvent(Inside, FKey(), -1.0f), nullptr));
}

TEST_F(SlateTextScrolling, TheWheelScrollsAnEditedTextOnlyWhileItHasMoreLinesThanItShows)
{
	ShowAndTypeTenLines();
	const FSlateRect Rect = EditorRect();
	const FVector2f Inside(Rect.Left + 5.0f, Rect.Top + 5.0f);
	const float Before = Editor->GetScrollOffset();
	EXPECT_TRUE(App().ProcessMouseWheelOrGestureEvent(App().MakePointerEvent(Inside, FKey(), 1.0f), nullptr));
	App().Tick();
	EXPECT_LT(Editor->GetScrollOffset(), Before) << "a notch up shows earlier lines, and the caret does not pull the view back";
	for (int32 Notch = 0; Notch < 20; ++Notch)
	{
		App().ProcessMouseWheelOrGestureEvent(App().MakePointerEvent(Inside, FKey(), 1.0f), nullptr);
	}
	App().Tick();
	EXPECT_EQ(Lines(1), ShownLinesPainted()) << "the wheel stops at the first line";
	// Typing brings the caret's line back.
	TypeText(TEXT("!"));
	App().Tick();
	EXPECT_EQ((std::vector<std::string>{"line 7", "line 8", "line 9", "line 10!"}), ShownLinesPainted());

	// A text that shows whole leaves the wheel to what holds it.
	PressChord(EKeys::A, { EKeys::LeftControl });
	TypeText(TEXT("short"));
	App().Tick();
	EXPECT_FALSE(App().ProcessMouseWheelOrGestureEvent(App().MakePointerEvent(Inside, FKey(), 1.0f), nullptr));
	EXPECT_EQ(0.0f, Editor->GetScrollOffset());
}
