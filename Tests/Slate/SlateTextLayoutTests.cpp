// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Fonts/FontMeasure.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/IncrementalTextLayout.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#include <string>

namespace
{
	using FLineRange = FSlateFontMeasure::FLineRange;

	std::string Describe(const FString& Text, const TArray<FLineRange>& Lines)
	{
		std::string Out;
		for (const FLineRange& Line : Lines)
		{
			Out += "[" + FStringToUtf8(Text.Mid(Line.BeginIndex, Line.EndIndex - Line.BeginIndex)) + "]@" + std::to_string(Line.BeginIndex) + " ";
		}
		return Out;
	}

	/** A small deterministic generator, so a failing edit sequence can be replayed. */
	struct FRandom
	{
		uint32 State;
		uint32 Next()
		{
			State = State * 1664525u + 1013904223u;
			return State >> 8;
		}
		int32 Below(int32 Limit)
		{
			return Limit > 0 ? static_cast<int32>(Next() % static_cast<uint32>(Limit)) : 0;
		}
	};
}

// The incremental layout must give, after any edit, exactly the lines a whole layout of the new
// text gives: breaks at spaces, words broken inside, empty paragraphs, a break on a paragraph's
// last space (which leaves no line after it), and words pulled up onto the line before an edit.
TEST(IncrementalTextLayout, EveryEditGivesTheLinesOfAWholeLayout)
{
	const FSlateFontInfo Font(TEXT("Regular"), 10.0f);
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	// No wrapping, one character a line, words longer than a line, and roomy lines.
	const float WrapWidths[] = {0.0f, Advance, Advance * 4.0f, Advance * 9.0f, Advance * 23.0f};
	// Mostly letters, with many spaces and new-lines so that the cases at paragraph ends come up.
	const TCHAR Alphabet[] = TEXT("aaaabbc    \n\n");
	const int32 AlphabetSize = UE_ARRAY_COUNT(Alphabet) - 1;
	for (const float WrapWidth : WrapWidths)
	{
		FRandom Random{static_cast<uint32>(WrapWidth * 100.0f) + 7u};
		FString Text;
		uint64 Version = FIncrementalTextLayout::MakeVersion();
		FIncrementalTextLayout Layout;
		Layout.Update(Text, Version, Font, WrapWidth);
		for (int32 Step = 0; Step < 1500; ++Step)
		{
			// Typing at the end most often, as people do; otherwise an edit anywhere.
			const bool bAtEnd = Random.Below(3) == 0;
			const int32 Start = bAtEnd ? Text.Len() : Random.Below(Text.Len() + 1);
			const int32 Removed = bAtEnd ? 0 : FMath::Min(Text.Len() - Start, Random.Below(4) == 0 ? Random.Below(12) : Random.Below(2));
			FString Inserted;
			const int32 InsertedCount = Random.Below(4) == 0 ? Random.Below(15) : Random.Below(3);
			for (int32 Index = 0; Index < InsertedCount; ++Index)
			{
				Inserted.AppendChar(Alphabet[Random.Below(AlphabetSize)]);
			}
			// Keep texts of a few lines to a few hundred characters.
			if (Text.Len() > 400)
			{
				Text.RemoveAt(0, 200);
				Version = FIncrementalTextLayout::MakeVersion();
				Layout.Update(Text, Version, Font, WrapWidth);
				continue;
			}
			const FString Before = Text;
			Text.RemoveAt(Start, Removed);
			Text.InsertAt(Start, Inserted);
			const uint64 NewVersion = FIncrementalTextLayout::MakeVersion();
			Layout.ApplyEdit(Text, Version, NewVersion, Start, Removed, Inserted.Len());
			Version = NewVersion;
			ASSERT_TRUE(Layout.Holds(Version));

			TArray<FLineRange> Expected;
			FSlateFontMeasure::BreakLines(Text, Font, WrapWidth, Expected);
			ASSERT_EQ(Describe(Text, Expected), Describe(Text, Layout.GetLines()))
				<< "wrap width " << WrapWidth << ", step " << Step << ": \"" << FStringToUtf8(Before) << "\" with " << Removed << " removed at " << Start << " and \"" << FStringToUtf8(Inserted) << "\" put there";
			const FVector2f ExpectedSize = FSlateFontMeasure::MeasureWrapped(Text, Font, WrapWidth);
			ASSERT_EQ(ExpectedSize.X, Layout.GetSize().X) << "step " << Step;
			ASSERT_EQ(ExpectedSize.Y, Layout.GetSize().Y) << "step " << Step;
		}
	}
}

TEST(IncrementalTextLayout, AnEditOfAnotherVersionWaitsForTheNextUpdate)
{
	const FSlateFontInfo Font(TEXT("Regular"), 10.0f);
	const float WrapWidth = FSlateFontMeasure::GetCharacterWidth(Font) * 5.0f;
	FIncrementalTextLayout Layout;
	const uint64 First = FIncrementalTextLayout::MakeVersion();
	Layout.Update(TEXT("one two"), First, Font, WrapWidth);
	ASSERT_EQ(2, Layout.GetLines().Num());

	// An edit that does not start from the version held changes nothing...
	const uint64 Other = FIncrementalTextLayout::MakeVersion();
	const uint64 Edited = FIncrementalTextLayout::MakeVersion();
	Layout.ApplyEdit(TEXT("one two three"), Other, Edited, 7, 0, 6);
	EXPECT_FALSE(Layout.Holds(Edited));
	EXPECT_EQ(2, Layout.GetLines().Num());
	// ...nor does one whose lengths do not match the text it names; the next Update lays the text out whole.
	Layout.ApplyEdit(TEXT("one two three"), First, Edited, 7, 0, 2);
	EXPECT_FALSE(Layout.Holds(Edited));
	Layout.Update(TEXT("one two three"), Edited, Font, WrapWidth);
	EXPECT_EQ(3, Layout.GetLines().Num());

	// The same version in another font or at another width is laid out again.
	Layout.Update(TEXT("one two three"), Edited, Font, 0.0f);
	EXPECT_EQ(1, Layout.GetLines().Num());
	Layout.Update(TEXT("one two three"), Edited, FSlateFontInfo(TEXT("Regular"), 5.0f), WrapWidth);
	EXPECT_EQ(2, Layout.GetLines().Num()) << "ten characters a line at half the size";
}

/** A note-like editor in a clipped box of a fixed size, wrapping at a fixed width. */
class SlateTextLayout : public FSlateAppTest
{
protected:
	static constexpr float BoxWidth = 200.0f;
	static constexpr float BoxHeight = 100.0f;
	static constexpr int32 CharactersPerLine = 20;

	void ShowEditor(const FString& InitialText)
	{
		Value = FText::FromString(InitialText);
		ShowInWindow(SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()
			[
				SNew(SBox)
				.WidthOverride(BoxWidth)
				.HeightOverride(BoxHeight)
				.Clipping(EWidgetClipping::ClipToBounds)
				[
					SAssignNew(Editor, SMultiLineEditableText)
					.Text_Lambda([this]() { return Value; })
					.WrapTextAt_Lambda([this]() { return GetWrapWidth(); })
					.OnTextCommitted_Lambda([this](const FText& InText, ETextCommit::Type) { Value = InText; })
				]
			]);
		App().SetKeyboardFocus(Editor, EFocusCause::Mouse);
		App().Tick();
	}

	float GetWrapWidth() const
	{
		return FSlateFontMeasure::GetCharacterWidth(Editor->GetFont()) * CharactersPerLine;
	}

	float LineHeight() const
	{
		return FSlateFontMeasure::GetLineHeight(Editor->GetFont());
	}

	/** The painted text runs, each with the line it sits on. */
	TArray<TPair<int32, FString>> PaintedLines() const
	{
		TArray<TPair<int32, FString>> Lines;
		for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
		{
			if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text)
			{
				Lines.Add(TPair<int32, FString>(FMath::RoundToInt(Element.GetPosition().Y / LineHeight()), Element.GetText()));
			}
		}
		return Lines;
	}

	/** The lines a whole layout of the shown text gives, as painted: empty lines draw nothing, and only the box's lines show. */
	TArray<TPair<int32, FString>> ExpectedLines() const
	{
		const FString Text = Editor->GetText().ToString();
		TArray<FLineRange> Lines;
		FSlateFontMeasure::BreakLines(Text, Editor->GetFont(), GetWrapWidth(), Lines);
		TArray<TPair<int32, FString>> Expected;
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			if (Lines[Index].EndIndex > Lines[Index].BeginIndex && Index * LineHeight() < BoxHeight)
			{
				Expected.Add(TPair<int32, FString>(Index, Text.Mid(Lines[Index].BeginIndex, Lines[Index].EndIndex - Lines[Index].BeginIndex)));
			}
		}
		return Expected;
	}

	/** Where the caret was painted, in lines and characters. */
	FIntPoint PaintedCaret() const
	{
		const FSlateBrush* CaretBrush = FAppStyle::GetBrush(TEXT("EditableText.Caret"));
		for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
		{
			if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text && Element.GetBrush() == CaretBrush)
			{
				return FIntPoint(FMath::RoundToInt(Element.GetPosition().X / FSlateFontMeasure::GetCharacterWidth(Editor->GetFont())), FMath::RoundToInt(Element.GetPosition().Y / LineHeight()));
			}
		}
		return FIntPoint(-1, -1);
	}

	FText Value;
	TSharedPtr<SMultiLineEditableText> Editor;
};

TEST_F(SlateTextLayout, EditsKeepThePaintedLinesCaretAndClicksInStepWithTheText)
{
	// Five words a line: "word0 word1 word2 wo" does not fit, so lines break after "word2".
	FString Initial;
	for (int32 Index = 0; Index < 12; ++Index)
	{
		Initial += FString::Printf(TEXT("word%d "), Index % 10);
	}
	ShowEditor(Initial.TrimEnd());
	TypeText(TEXT("!"));
	App().Tick();
	// A click lands on the character under it.
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Editor->GetFont());
	Click(FVector2f(Advance * 3.0f, LineHeight() * 1.5f));
	EXPECT_EQ(18 + 3, Editor->GetCaretIndex()) << "line 1 starts after \"word0 word1 word2 \"";
	PressKey(EKeys::End);
	PressKey(EKeys::BackSpace);
	struct FStep
	{
		const char* What;
		TFunction<void()> Do;
	};
	const FStep Steps[] = {
		{"type at the end", [] { TypeText(TEXT(" and more")); }},
		{"a new line", [] { PressKey(EKeys::Enter); }},
		{"a word on it", [] { TypeText(TEXT("tail")); }},
		{"to the top, then a long word there", [] { PressKey(EKeys::Up); PressKey(EKeys::Up); PressKey(EKeys::Home); TypeText(TEXT("prefixprefixprefixprefix ")); }},
		{"back over it", [] { for (int32 Index = 0; Index < 10; ++Index) { PressKey(EKeys::BackSpace); } }},
		{"a space that lets a word up", [] { PressKey(EKeys::Right); PressKey(EKeys::Right); TypeText(TEXT(" ")); }},
		{"delete forward", [] { PressKey(EKeys::Delete); PressKey(EKeys::Delete); }},
		{"paste over a selection", []
			{
				FPlatformApplicationMisc::ClipboardCopy(TEXT("pasted\n\nlines "));
				PressChord(EKeys::Right, {EKeys::LeftShift});
				PressChord(EKeys::Right, {EKeys::LeftShift});
				PressChord(EKeys::V, {EKeys::LeftControl});
			}},
		{"select all and type", [] { PressChord(EKeys::A, {EKeys::LeftControl}); TypeText(TEXT("x")); }},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.What);
		Step.Do();
		App().Tick();
		const TArray<TPair<int32, FString>> Painted = PaintedLines();
		const TArray<TPair<int32, FString>> Expected = ExpectedLines();
		ASSERT_EQ(Expected.Num(), Painted.Num());
		for (int32 Index = 0; Index < Expected.Num(); ++Index)
		{
			EXPECT_EQ(Expected[Index].Key, Painted[Index].Key);
			EXPECT_EQ(FStringToUtf8(Expected[Index].Value), FStringToUtf8(Painted[Index].Value));
		}

		// The caret is painted at its index in the text as laid out whole.
		const FString Text = Editor->GetText().ToString();
		TArray<FLineRange> Lines;
		FSlateFontMeasure::BreakLines(Text, Editor->GetFont(), GetWrapWidth(), Lines);
		int32 CaretLine = 0;
		while (CaretLine + 1 < Lines.Num() && Lines[CaretLine + 1].BeginIndex <= Editor->GetCaretIndex())
		{
			++CaretLine;
		}
		const int32 CaretColumn = FMath::Min(Editor->GetCaretIndex(), Lines[CaretLine].EndIndex) - Lines[CaretLine].BeginIndex;
		EXPECT_EQ(FIntPoint(CaretColumn, CaretLine), PaintedCaret());
	}
}

TEST_F(SlateTextLayout, ALongTextInASmallBoxPaintsOnlyTheLinesInView)
{
	FString Long;
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		Long += TEXT("line ");
	}
	ShowEditor(Long);
	TypeText(TEXT("end"));
	App().Tick();
	const int32 VisibleLines = FMath::CeilToInt(BoxHeight / LineHeight());
	const TArray<TPair<int32, FString>> Painted = PaintedLines();
	ASSERT_GE(Painted.Num(), VisibleLines);
	EXPECT_LE(Painted.Num(), VisibleLines + 2) << "of " << FMath::CeilToInt(Long.Len() / static_cast<float>(CharactersPerLine)) << " lines";
	// The view followed the caret to the end: the last line painted is the text's last, at the box's bottom.
	EXPECT_TRUE(Painted.Last().Value.EndsWith(TEXT("end")));
	EXPECT_NEAR(BoxHeight - LineHeight(), FMath::RoundToFloat(Painted.Last().Key * LineHeight()), LineHeight() * 0.5f);

	// A selection of the whole text draws one box per painted line, not per line of the text.
	PressChord(EKeys::A, {EKeys::LeftControl});
	App().Tick();
	int32 SelectionBoxes = 0;
	const FSlateBrush* SelectionBrush = FAppStyle::GetBrush(TEXT("EditableText.SelectionBackground"));
	for (const FSlateDrawElement& Element : Window->GetElementList().GetDrawElements())
	{
		SelectionBoxes += Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text && Element.GetBrush() == SelectionBrush;
	}
	EXPECT_GE(SelectionBoxes, VisibleLines);
	EXPECT_LE(SelectionBoxes, VisibleLines + 2);
}
