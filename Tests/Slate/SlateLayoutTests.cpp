// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Fonts/FontMeasure.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	/** A panel that shows its one child at a zoom and pan, as a graph panel does. */
	class SZoomPanel : public SPanel
	{
	public:
		SLATE_BEGIN_ARGS(SZoomPanel)
		{
		}
		SLATE_END_ARGS()

		SZoomPanel()
			: Children(this)
		{
		}

		void Construct(const FArguments& InArgs, const TSharedRef<SWidget>& InChild, float InZoom, FVector2f InChildPanelPosition)
		{
			Children.Add(InChild);
			Zoom = InZoom;
			ChildPanelPosition = InChildPanelPosition;
		}

		virtual FChildren* GetChildren() override { return &Children; }

	protected:
		virtual FVector2D ComputeDesiredSize(float) const override { return FVector2D(100.0, 100.0); }

		virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override
		{
			const TSharedRef<SWidget>& Child = Children[0];
			ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child, Child->GetDesiredSize2f(), FSlateLayoutTransform(Zoom, ChildPanelPosition)));
		}

	private:
		TSlotlessChildren<SWidget> Children;
		float Zoom = 1.0f;
		FVector2f ChildPanelPosition;
	};

	FArrangedWidget ArrangeOnly(const TSharedRef<SWidget>& Parent, const FGeometry& Geometry, int32 Index)
	{
		FArrangedChildren Arranged(EVisibility::Visible);
		Parent->ArrangeChildren(Geometry, Arranged);
		return Arranged[Index];
	}
}

TEST(SlateLayout, VerticalBoxSharesSpaceBetweenAutoAndFillSlotsWithPadding)
{
	TSharedPtr<SVerticalBox> Box;
	SAssignNew(Box, SVerticalBox)
	+ SVerticalBox::Slot().AutoHeight().Padding(5.0f, 2.0f)
	[
		SNew(SBox).WidthOverride(40.0f).HeightOverride(20.0f)
	]
	+ SVerticalBox::Slot().FillHeight(1.0f)
	[
		SNew(SBox).HeightOverride(10.0f)
	]
	+ SVerticalBox::Slot().FillHeight(3.0f).HAlign(HAlign_Right)
	[
		SNew(SBox).WidthOverride(30.0f).HeightOverride(10.0f)
	];
	Box->SlatePrepass(1.0f);
	// Desired: widest child plus horizontal padding, heights plus vertical padding.
	EXPECT_EQ(FVector2f(50.0f, 44.0f), Box->GetDesiredSize2f());

	const FGeometry Root = FGeometry::MakeRoot(FVector2f(200.0f, 104.0f), FSlateLayoutTransform());
	FArrangedChildren Arranged(EVisibility::Visible);
	Box->ArrangeChildren(Root, Arranged);
	ASSERT_EQ(3, Arranged.Num());
	struct FExpected
	{
		FVector2f Position;
		FVector2f Size;
	};
	// 104 - 24 for the auto slot leaves 80 for the fill slots at 1:3.
	const FExpected Expected[] = {
		{FVector2f(5.0f, 2.0f), FVector2f(190.0f, 20.0f)},
		{FVector2f(0.0f, 24.0f), FVector2f(200.0f, 20.0f)},
		{FVector2f(170.0f, 44.0f), FVector2f(30.0f, 60.0f)},
	};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Expected[Index].Position, FVector2f(Arranged[Index].Geometry.AbsolutePosition));
		EXPECT_EQ(Expected[Index].Size, FVector2f(Arranged[Index].Geometry.GetLocalSize()));
	}
}

TEST(SlateLayout, CollapsedChildrenTakeNoSpaceAndAreNotArranged)
{
	TSharedRef<SHorizontalBox> Box = SNew(SHorizontalBox)
	+ SHorizontalBox::Slot().AutoWidth()[SNew(SBox).WidthOverride(30.0f).HeightOverride(5.0f).Visibility(EVisibility::Collapsed)]
	+ SHorizontalBox::Slot().AutoWidth()[SNew(SBox).WidthOverride(20.0f).HeightOverride(5.0f).Visibility(EVisibility::Hidden)];
	Box->SlatePrepass(1.0f);
	EXPECT_EQ(FVector2f(20.0f, 5.0f), Box->GetDesiredSize2f());

	FArrangedChildren Visible(EVisibility::Visible);
	Box->ArrangeChildren(FGeometry::MakeRoot(FVector2f(100.0f, 10.0f), FSlateLayoutTransform()), Visible);
	EXPECT_EQ(0, Visible.Num()) << "a hidden child keeps its space but is not painted";
	FArrangedChildren All(EVisibility::All);
	Box->ArrangeChildren(FGeometry::MakeRoot(FVector2f(100.0f, 10.0f), FSlateLayoutTransform()), All);
	EXPECT_EQ(1, All.Num());
}

TEST(SlateLayout, TextIsMeasuredByTheFixedMetricModel)
{
	const FSlateFontInfo Font(FName(TEXT("Regular")), 20.0f);
	struct FCase
	{
		const TCHAR* Label;
		const TCHAR* Text;
		float WrapWidth;
		FVector2f Expected;
	};
	// 20 pt: 11 units per character, 25 per line.
	const FCase Cases[] = {
		{TEXT("one line"), TEXT("abcd"), 0.0f, FVector2f(44.0f, 25.0f)},
		{TEXT("empty text is one line tall"), TEXT(""), 0.0f, FVector2f(0.0f, 25.0f)},
		{TEXT("new lines"), TEXT("ab\nabcdef\n"), 0.0f, FVector2f(66.0f, 75.0f)},
		{TEXT("wraps at spaces"), TEXT("aaa bbb ccc"), 80.0f, FVector2f(77.0f, 50.0f)},
		{TEXT("breaks long words"), TEXT("abcdefghij"), 33.0f, FVector2f(33.0f, 100.0f)},
		{TEXT("no wrap at negative width"), TEXT("aaa bbb"), -12.0f, FVector2f(77.0f, 25.0f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.Label));
		EXPECT_EQ(Case.Expected, FSlateFontMeasure::MeasureWrapped(Case.Text, Font, Case.WrapWidth));
	}
}

class SlateLayoutInWindow : public FSlateAppTest
{
};

TEST_F(SlateLayoutInWindow, AutoWrappedTextGrowsTallerWhenItsWidthIsKnown)
{
	TSharedPtr<STextBlock> Text;
	ShowInWindow(SNew(SHorizontalBox)
		+ SHorizontalBox::Slot().AutoWidth()
		[
			SNew(SBox).WidthOverride(60.0f).VAlign(VAlign_Top)
			[
				SAssignNew(Text, STextBlock)
				.Text(FText::FromString(TEXT("one two three four")))
				.Font(FSlateFontInfo(FName(TEXT("Regular")), 10.0f))
				.AutoWrapText(true)
			]
		]);
	// 5.5 per character: ten fit in 60, so "one two" and "three four"; unwrapped it would be one line.
	EXPECT_EQ(FVector2f(60.0f, 25.0f), FVector2f(Text->GetPaintSpaceGeometry().GetLocalSize()));
	EXPECT_FLOAT_EQ(25.0f, Text->GetDesiredSize2f().Y);

	const TArray<FSlateDrawElement>& Elements = Window->GetElementList().GetDrawElements();
	TArray<FString> Lines;
	for (const FSlateDrawElement& Element : Elements)
	{
		if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text)
		{
			Lines.Add(Element.GetText());
		}
	}
	EXPECT_EQ((TArray<FString>{TEXT("one two"), TEXT("three four")}), Lines);
}

TEST_F(SlateLayoutInWindow, ZoomedChildMapsBetweenLocalAndAbsoluteSpace)
{
	TSharedRef<SInputRecorder> Node = SNew(SInputRecorder, &Log).Size(FVector2D(100.0, 40.0));
	TSharedRef<SZoomPanel> Panel = SNew(SZoomPanel, Node, 0.5f, FVector2f(30.0f, 20.0f));
	ShowInWindow(SNew(SBorder).Padding(10.0f)[Panel]);

	const FGeometry& NodeGeometry = Node->GetPaintSpaceGeometry();
	EXPECT_FLOAT_EQ(0.5f, NodeGeometry.Scale);
	// Border content starts at (10, 10); the panel puts the node at (30, 20) in its space.
	EXPECT_EQ(FVector2f(40.0f, 30.0f), FVector2f(NodeGeometry.GetAbsolutePosition()));
	EXPECT_EQ(FVector2f(50.0f, 20.0f), FVector2f(NodeGeometry.GetAbsoluteSize()));
	EXPECT_EQ(FVector2f(90.0f, 50.0f), FVector2f(NodeGeometry.LocalToAbsolute(FVector2f(100.0f, 40.0f))));
	EXPECT_EQ(FVector2f(10.0f, 4.0f), FVector2f(NodeGeometry.AbsoluteToLocal(FVector2f(45.0f, 32.0f))));
	EXPECT_FLOAT_EQ(0.5f, ArrangeOnly(Panel, Panel->GetPaintSpaceGeometry(), 0).Geometry.Scale);
}

TEST_F(SlateLayoutInWindow, ParentsAreAssignedThroughSlotsAndClearedWhenRemoved)
{
	TSharedPtr<SVerticalBox> Box;
	TSharedRef<SInputRecorder> Leaf = SNew(SInputRecorder, &Log);
	ShowInWindow(SAssignNew(Box, SVerticalBox) + SVerticalBox::Slot()[SNew(SBorder)[Leaf]]);

	const TSharedPtr<SWidget> Border = Leaf->GetParentWidget();
	ASSERT_TRUE(Border.IsValid());
	EXPECT_EQ(FName(TEXT("SBorder")), Border->GetType());
	EXPECT_EQ(StaticCastSharedPtr<SWidget>(Box), Border->GetParentWidget());
	EXPECT_EQ(FName(TEXT("SVerticalBox")), Box->GetType());
	EXPECT_EQ(StaticCastSharedPtr<SWidget>(Window), Box->GetParentWidget());

	Box->ClearChildren();
	EXPECT_FALSE(Border->GetParentWidget().IsValid());
}

TEST_F(SlateLayoutInWindow, OnlyTextThatWrapsAtItsWidthIsLaidOutAgainWhenTheWidthChanges)
{
	// A label whose width changes every frame (a zoom label going from "Zoom -10" to "Zoom -9")
	// must not make the whole window measure again unless its lines depend on that width.
	struct FCase
	{
		const TCHAR* Label;
		bool bAutoWrap;
		float WrapTextAt;
		bool bExpectLayout;
	};
	const FCase Cases[] = {
		{TEXT("one line of text"), false, 0.0f, false},
		{TEXT("wrapped at a fixed width"), false, 40.0f, false},
		{TEXT("wrapped at its own width"), true, 0.0f, true},
		{TEXT("a fixed width wins over its own"), true, 40.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.Label));
		TSharedRef<STextBlock> Text = SNew(STextBlock)
			.Text(FText::FromString(TEXT("one two three four")))
			.AutoWrapText(Case.bAutoWrap)
			.WrapTextAt(Case.WrapTextAt);
		Text->Tick(FGeometry::MakeRoot(FVector2f(60.0f, 25.0f), FSlateLayoutTransform()), 0.0, 0.0f);
		const uint64 LayoutChangesBefore = SWidget::GetLayoutChangeCount();
		Text->Tick(FGeometry::MakeRoot(FVector2f(90.0f, 25.0f), FSlateLayoutTransform()), 0.0, 0.0f);
		EXPECT_EQ(Case.bExpectLayout, SWidget::GetLayoutChangeCount() != LayoutChangesBefore);
	}
}

TEST(SlateLayout, StateSetBackToItsDefaultTakesEffect)
{
	// Widgets keep apart what most of them leave at its default; a value set and then set back to
	// the default must read as the default again.
	TSharedRef<SBorder> Border = SNew(SBorder)
		.Padding(0.0f)
		[
			SNew(SBox)
			.WidthOverride(10.0f)
			.HeightOverride(10.0f)
		];
	Border->SetDesiredSizeScale(FVector2D(2.0, 3.0));
	Border->SlatePrepass();
	EXPECT_EQ(Border->GetDesiredSize(), FVector2D(20.0, 30.0));
	Border->SetDesiredSizeScale(FVector2D(1.0, 1.0));
	Border->SlatePrepass();
	EXPECT_EQ(Border->GetDesiredSize(), FVector2D(10.0, 10.0));

	Border->SetColorAndOpacity(FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_EQ(Border->GetColorAndOpacity(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	Border->SetColorAndOpacity(FLinearColor::White);
	EXPECT_EQ(Border->GetColorAndOpacity(), FLinearColor::White);

	Border->SetEnabled(false);
	EXPECT_FALSE(Border->IsEnabled());
	Border->SetEnabled(true);
	EXPECT_TRUE(Border->IsEnabled());
	bool bEnabled = false;
	Border->SetEnabled(TAttribute<bool>::CreateLambda([&bEnabled]() { return bEnabled; }));
	EXPECT_FALSE(Border->IsEnabled());
	bEnabled = true;
	EXPECT_TRUE(Border->IsEnabled());

	// A text block wrapped at a width and then not at all measures as it did before.
	TSharedRef<STextBlock> Text = SNew(STextBlock).Text(FText::FromString(TEXT("several words in a row")));
	Text->SlatePrepass();
	const FVector2D OneLine = Text->GetDesiredSize();
	Text->SetWrapTextAt(30.0f);
	Text->SlatePrepass();
	EXPECT_GT(Text->GetDesiredSize().Y, OneLine.Y);
	Text->SetWrapTextAt(0.0f);
	Text->SlatePrepass();
	EXPECT_EQ(Text->GetDesiredSize(), OneLine);
}
