// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"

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
