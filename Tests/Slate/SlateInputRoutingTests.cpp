// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Input/HittestGrid.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SOverlay.h"

namespace
{
	/** A pre-processor that logs what it sees and consumes key-downs of one key. */
	class FRecordingProcessor : public IInputProcessor
	{
	public:
		FRecordingProcessor(std::vector<std::string>* InLog, std::string InName, FKey InConsumedKey)
			: Log(InLog)
			, Name(MoveTemp(InName))
			, ConsumedKey(InConsumedKey)
		{
		}

		virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override
		{
			++TickCount;
		}

		virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override
		{
			Log->push_back(Name + ":KeyDown(" + FStringToUtf8(InKeyEvent.GetKey().ToString()) + ")");
			return InKeyEvent.GetKey() == ConsumedKey;
		}

		virtual bool HandleMouseButtonDownEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override
		{
			Log->push_back(Name + ":MouseDown");
			return bConsumeMouse;
		}

		int32 TickCount = 0;
		bool bConsumeMouse = false;

	private:
		std::vector<std::string>* Log;
		std::string Name;
		FKey ConsumedKey;
	};

	/** A container that handles the keys that bubble up to it. */
	class SKeyCatcher : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(SKeyCatcher)
		{
		}
			SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, std::vector<std::string>* InLog)
		{
			Log = InLog;
			ChildSlot[InArgs._Content.Widget];
		}

		virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override
		{
			Log->push_back("Catcher:KeyDown(" + FStringToUtf8(InKeyEvent.GetKey().ToString()) + ")");
			return FReply::Handled();
		}

	private:
		std::vector<std::string>* Log = nullptr;
	};
}

class SlateInputRouting : public FSlateAppTest
{
protected:
	/** A focused leaf two borders deep. */
	void BuildFocusChain()
	{
		Leaf = SNew(SInputRecorder, &Log).Name(TEXT("Leaf")).Focusable(true);
		ShowInWindow(SNew(SBorder)[SNew(SBorder)[Leaf.ToSharedRef()]]);
		App().SetKeyboardFocus(Leaf, EFocusCause::SetDirectly);
	}

	TSharedPtr<SInputRecorder> Leaf;
};

TEST_F(SlateInputRouting, PreProcessorsSeeKeysFirstInOrderAndOneThatHandlesItStopsRouting)
{
	BuildFocusChain();
	TSharedRef<FRecordingProcessor> First = MakeShared<FRecordingProcessor>(&Log, "First", EKeys::C);
	TSharedRef<FRecordingProcessor> Second = MakeShared<FRecordingProcessor>(&Log, "Second", EKeys::D);
	EXPECT_TRUE(App().RegisterInputPreProcessor(First));
	EXPECT_TRUE(App().RegisterInputPreProcessor(Second));
	EXPECT_FALSE(App().RegisterInputPreProcessor(First)) << "registered twice";

	EXPECT_TRUE(App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::C)));
	EXPECT_TRUE(App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::D)));
	EXPECT_FALSE(App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::E)));
	const std::vector<std::string> Expected = {
		"First:KeyDown(C)",
		"First:KeyDown(D)", "Second:KeyDown(D)",
		"First:KeyDown(E)", "Second:KeyDown(E)", "Leaf:KeyDown(E)",
	};
	EXPECT_EQ(Expected, Log);

	App().Tick();
	EXPECT_EQ(1, First->TickCount);
	EXPECT_EQ(1, Second->TickCount);

	App().UnregisterInputPreProcessor(First);
	App().UnregisterInputPreProcessor(First);
	App().UnregisterInputPreProcessor(MakeShared<FRecordingProcessor>(&Log, "Never", EKeys::A));
	ASSERT_EQ(1, App().GetInputPreProcessors().Num());
	EXPECT_EQ(TSharedPtr<IInputProcessor>(Second), App().GetInputPreProcessors()[0]);
}

TEST_F(SlateInputRouting, PreProcessorCanConsumeMouseButtons)
{
	TSharedRef<SInputRecorder> Target = SNew(SInputRecorder, &Log).Name(TEXT("Target")).HandlesMouse(true);
	ShowInWindow(Target);
	TSharedRef<FRecordingProcessor> Processor = MakeShared<FRecordingProcessor>(&Log, "Pre", EKeys::Invalid);
	Processor->bConsumeMouse = true;
	App().RegisterInputPreProcessor(Processor);
	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(FVector2f(10.0f, 10.0f), EKeys::LeftMouseButton));
	EXPECT_EQ((std::vector<std::string>{"Pre:MouseDown"}), Log);
}

TEST_F(SlateInputRouting, KeysBubbleFromTheFocusedWidgetToTheFirstThatHandlesThem)
{
	// Leaf (unhandled) inside a catcher; the sibling that handles keys is not on the focus path.
	Leaf = SNew(SInputRecorder, &Log).Name(TEXT("Leaf")).Focusable(true);
	TSharedRef<SInputRecorder> Sibling = SNew(SInputRecorder, &Log).Name(TEXT("Sibling")).HandlesKeys(true);
	TSharedRef<SVerticalBox> Box = SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SNew(SKeyCatcher, &Log)[SNew(SBorder)[Leaf.ToSharedRef()]]]
		+ SVerticalBox::Slot().AutoHeight()[Sibling];
	ShowInWindow(Box);
	App().SetKeyboardFocus(Leaf, EFocusCause::SetDirectly);
	EXPECT_TRUE(Leaf->HasKeyboardFocus());
	EXPECT_TRUE(Box->HasFocusedDescendants());
	EXPECT_TRUE(App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::A)));
	EXPECT_EQ((std::vector<std::string>{"Leaf:KeyDown(A)", "Catcher:KeyDown(A)"}), Log);

	// With nothing focused, keys reach no widget.
	App().ClearKeyboardFocus(EFocusCause::Cleared);
	Log.clear();
	EXPECT_FALSE(App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::A)));
	EXPECT_TRUE(Log.empty());
}

TEST_F(SlateInputRouting, ModifierKeysFollowKeyEventsLeftAndRightApart)
{
	ShowInWindow(SNew(SBox));
	App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::RightControl));
	App().ProcessKeyDownEvent(App().MakeKeyEvent(EKeys::LeftAlt));
	EXPECT_TRUE(App().GetModifierKeys().IsControlDown());
	EXPECT_TRUE(App().GetModifierKeys().IsRightControlDown());
	EXPECT_FALSE(App().GetModifierKeys().IsLeftControlDown());
	EXPECT_TRUE(App().GetModifierKeys().IsAltDown());
	EXPECT_FALSE(App().GetModifierKeys().IsShiftDown());
	EXPECT_TRUE(App().MakeKeyEvent(EKeys::C).IsControlDown());
	App().ProcessKeyUpEvent(App().MakeKeyEvent(EKeys::RightControl));
	EXPECT_FALSE(App().GetModifierKeys().IsControlDown());
	EXPECT_TRUE(App().GetModifierKeys().IsAltDown());
}

TEST_F(SlateInputRouting, ClicksGoToTheTopmostWidgetUnderThePointerAndBubbleUp)
{
	TSharedRef<SInputRecorder> Bottom = SNew(SInputRecorder, &Log).Name(TEXT("Bottom")).HandlesMouse(true).Size(FVector2D(100.0, 100.0));
	TSharedRef<SInputRecorder> Top = SNew(SInputRecorder, &Log).Name(TEXT("Top")).Size(FVector2D(40.0, 40.0));
	ShowInWindow(SNew(SOverlay)
		+ SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[Bottom]
		+ SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(20.0f, 30.0f, 0.0f, 0.0f)[Top]);

	struct FCase
	{
		FVector2f ScreenPosition;
		std::vector<std::string> Expected;
	};
	const FCase Cases[] = {
		// Over both: the later (top) one first; it does not handle the press, which goes to the overlay, not to the sibling below.
		{FVector2f(25.0f, 35.0f), {"Top:MouseDown(5,5)", "Top:MouseUp"}},
		{FVector2f(80.0f, 90.0f), {"Bottom:MouseDown(80,90)", "Bottom:MouseUp"}},
		{FVector2f(300.0f, 200.0f), {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.ScreenPosition.X);
		Log.clear();
		App().ProcessMouseButtonDownEvent(App().MakePointerEvent(Case.ScreenPosition, EKeys::LeftMouseButton));
		App().ProcessMouseButtonUpEvent(App().MakePointerEvent(Case.ScreenPosition, EKeys::LeftMouseButton));
		EXPECT_EQ(Case.Expected, Log);
	}
}

TEST_F(SlateInputRouting, PressBubblesToItsHandlerAndMovesFocusToTheDeepestFocusableWidgetUnlessTheReplyDecides)
{
	bool bBorderKeepsFocusOnOther = false;
	TSharedRef<SInputRecorder> Child = SNew(SInputRecorder, &Log).Name(TEXT("Child"));
	TSharedRef<SInputRecorder> Other = SNew(SInputRecorder, &Log).Name(TEXT("Other")).Focusable(true);
	ShowInWindow(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBorder).OnMouseButtonDown_Lambda([this, &bBorderKeepsFocusOnOther, Other](const FGeometry&, const FPointerEvent&)
			{
				Log.push_back("Border:MouseDown");
				return bBorderKeepsFocusOnOther ? FReply::Handled().SetUserFocus(Other) : FReply::Handled();
			})[Child]]
		+ SVerticalBox::Slot().AutoHeight()[Other]);
	App().SetKeyboardFocus(Other, EFocusCause::SetDirectly);

	// Nothing focusable is under the pointer but the window, which takes focus.
	Click(FVector2f(10.0f, 10.0f));
	EXPECT_EQ((std::vector<std::string>{"Child:MouseMove", "Child:MouseDown(8,8)", "Border:MouseDown", "Other:FocusLost", "Child:MouseUp"}), Log);
	EXPECT_EQ(StaticCastSharedPtr<SWidget>(Window), App().GetKeyboardFocusedWidget());
	EXPECT_EQ(EFocusCause::Mouse, Window->HasAnyUserFocus().GetValue());

	// A reply that names the focus wins.
	Log.clear();
	bBorderKeepsFocusOnOther = true;
	Click(FVector2f(10.0f, 10.0f));
	EXPECT_EQ((std::vector<std::string>{"Child:MouseMove", "Child:MouseDown(8,8)", "Border:MouseDown", "Child:MouseUp"}), Log);
	EXPECT_TRUE(Other->HasKeyboardFocus());
}

TEST_F(SlateInputRouting, CapturingWidgetGetsPointerEventsWhereverThePointerIs)
{
	TSharedRef<SInputRecorder> Captor = SNew(SInputRecorder, &Log).Name(TEXT("Captor")).HandlesMouse(true);
	Captor->bCaptureOnDown = true;
	TSharedRef<SInputRecorder> Elsewhere = SNew(SInputRecorder, &Log).Name(TEXT("Elsewhere")).HandlesMouse(true);
	ShowInWindow(SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth()[Captor] + SHorizontalBox::Slot().AutoWidth()[Elsewhere]);

	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(FVector2f(10.0f, 10.0f), EKeys::LeftMouseButton));
	EXPECT_TRUE(Captor->HasMouseCapture());
	App().ProcessMouseMoveEvent(App().MakePointerEvent(FVector2f(70.0f, 10.0f)));
	App().ProcessMouseButtonUpEvent(App().MakePointerEvent(FVector2f(70.0f, 10.0f), EKeys::LeftMouseButton));
	EXPECT_FALSE(App().HasAnyMouseCaptor());
	App().ProcessMouseMoveEvent(App().MakePointerEvent(FVector2f(71.0f, 10.0f)));
	const std::vector<std::string> Expected = {"Captor:MouseDown(10,10)", "Captor:MouseMove", "Captor:MouseUp", "Elsewhere:MouseMove"};
	EXPECT_EQ(Expected, Log);
	EXPECT_TRUE(Elsewhere->IsHovered());
	EXPECT_FALSE(Captor->IsHovered());
}

TEST_F(SlateInputRouting, HitTestingFollowsThePaintedGeometryOfAScaledWidget)
{
	TSharedRef<SInputRecorder> Node = SNew(SInputRecorder, &Log).Name(TEXT("Node")).HandlesMouse(true).Size(FVector2D(100.0, 100.0));
	TSharedRef<SBorder> Zoomed = SNew(SBorder).Padding(0.0f).ContentScale(FVector2D(0.5, 0.5)).HAlign(HAlign_Left).VAlign(VAlign_Top)[Node];
	ShowInWindow(Zoomed);
	// Drawn half size: (0,0)-(50,50) on screen.
	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(FVector2f(60.0f, 20.0f), EKeys::LeftMouseButton));
	App().ProcessMouseButtonUpEvent(App().MakePointerEvent(FVector2f(60.0f, 20.0f), EKeys::LeftMouseButton));
	EXPECT_TRUE(Log.empty());
	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(FVector2f(40.0f, 20.0f), EKeys::LeftMouseButton));
	EXPECT_EQ((std::vector<std::string>{"Node:MouseDown(80,40)"}), Log);
}

TEST_F(SlateInputRouting, ClosingAWindowReleasesEveryReferenceToItsWidgets)
{
	TWeakPtr<SWidget> WeakTarget;
	{
		TSharedRef<SInputRecorder> Target = SNew(SInputRecorder, &Log).HandlesMouse(true).Focusable(true);
		Target->bCaptureOnDown = true;
		WeakTarget = Target;
		ShowInWindow(Target);
	}
	// Focused, hovered and capturing when the window closes.
	App().ProcessMouseMoveEvent(App().MakePointerEvent(FVector2f(10.0f, 10.0f)));
	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(FVector2f(10.0f, 10.0f), EKeys::LeftMouseButton));
	ASSERT_TRUE(WeakTarget.Pin()->HasMouseCapture());
	ASSERT_TRUE(WeakTarget.Pin()->HasKeyboardFocus());

	App().RequestDestroyWindow(Window.ToSharedRef());
	EXPECT_FALSE(App().GetKeyboardFocusedWidget().IsValid());
	EXPECT_FALSE(App().HasAnyMouseCaptor());
	EXPECT_FALSE(App().GetLastWidgetUnderCursor().IsValid());
	EXPECT_FALSE(WeakTarget.Pin()->IsHovered());
	Window.Reset();
	EXPECT_FALSE(WeakTarget.IsValid()) << "the application still holds the last event's widgets";
}

TEST(HittestGrid, APaintAnswersOnlyForWhatItDrewWhereverTheLastPaintHadOtherWidgets)
{
	// Each paint refills the entries from the start, reusing the last paint's: what that paint
	// drew in a reused place is hit, and what only the earlier paint drew is not.
	const TSharedRef<SWidget> First = SNew(SBox);
	const TSharedRef<SWidget> Second = SNew(SBox);
	const TSharedRef<SWidget> Third = SNew(SBox);
	const FSlateRect NoClip(0.0f, 0.0f, 1000.0f, 1000.0f);
	const FGeometry Left = FGeometry::MakeRoot(FVector2f(10.0f, 10.0f), FSlateLayoutTransform(FVector2f(0.0f, 0.0f)));
	const FGeometry Right = FGeometry::MakeRoot(FVector2f(10.0f, 10.0f), FSlateLayoutTransform(FVector2f(20.0f, 0.0f)));
	FHittestGrid Grid;
	Grid.AddWidget(&First.Get(), Left, NoClip, false);
	Grid.AddWidget(&Second.Get(), Right, NoClip, false);
	ASSERT_EQ(Grid.FindWidgetAt(FVector2f(25.0f, 5.0f)), TSharedPtr<SWidget>(Second));

	Grid.Clear();
	Grid.AddWidget(&Third.Get(), Left, NoClip, false);
	EXPECT_EQ(Grid.Num(), 1);
	EXPECT_EQ(Grid.FindWidgetAt(FVector2f(5.0f, 5.0f)), TSharedPtr<SWidget>(Third));
	EXPECT_FALSE(Grid.FindWidgetAt(FVector2f(25.0f, 5.0f)).IsValid());
	FGeometry Found;
	EXPECT_FALSE(Grid.FindGeometry(&Second.Get(), Found));

	// The same widget painted again in the same place of the order moves with its new geometry.
	Grid.Clear();
	Grid.AddWidget(&Third.Get(), Right, NoClip, false);
	EXPECT_FALSE(Grid.FindWidgetAt(FVector2f(5.0f, 5.0f)).IsValid());
	EXPECT_EQ(Grid.FindWidgetAt(FVector2f(25.0f, 5.0f)), TSharedPtr<SWidget>(Third));

	Grid.Clear();
	EXPECT_FALSE(Grid.FindWidgetAt(FVector2f(25.0f, 5.0f)).IsValid());
}
