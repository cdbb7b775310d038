// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Animation/CurveSequence.h"
#include "Widgets/SBoxPanel.h"

namespace
{
	/** Records the times it is ticked with. */
	class STickRecorder : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(STickRecorder)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
		}

		virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override
		{
			Times.Add(InCurrentTime);
			LastDelta = InDeltaTime;
		}

		TArray<double> Times;
		float LastDelta = 0.0f;

	protected:
		virtual FVector2D ComputeDesiredSize(float) const override { return FVector2D(10.0, 10.0); }
		virtual int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const override { return LayerId; }
	};
}

class SlateFrame : public FSlateAppTest
{
protected:
	static void TickFrames(int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			App().Tick();
		}
	}
};

TEST_F(SlateFrame, EveryVisibleWidgetTicksOncePerFrameOnTheFixedClock)
{
	TSharedRef<STickRecorder> Shown = SNew(STickRecorder);
	TSharedRef<STickRecorder> Collapsed = SNew(STickRecorder).Visibility(EVisibility::Collapsed);
	ShowInWindow(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Shown] + SVerticalBox::Slot().AutoHeight()[Collapsed]);
	App().Tick();
	App().Tick();
	const double Frame = 1.0 / 60.0;
	ASSERT_EQ(3, Shown->Times.Num());
	EXPECT_NEAR(1.0 * Frame, Shown->Times[0], 1.0e-9);
	EXPECT_NEAR(3.0 * Frame, Shown->Times[2], 1.0e-9);
	EXPECT_FLOAT_EQ(static_cast<float>(Frame), Shown->LastDelta);
	EXPECT_EQ(0, Collapsed->Times.Num());
	EXPECT_EQ(3u, App().GetFrameCounter());
}

TEST_F(SlateFrame, CurvesAdvanceWithTheApplicationClock)
{
	ShowInWindow(SNew(STickRecorder));
	FCurveSequence Sequence;
	const FCurveHandle Zoom = Sequence.AddCurve(0.0f, 0.1f);
	const FCurveHandle Fade = Sequence.AddCurve(0.15f, 0.15f, ECurveEaseFunction::QuadIn);
	EXPECT_EQ(0.0f, Zoom.GetLerp()) << "a sequence that never played is at its start";
	Sequence.Play();
	TickFrames(3);
	EXPECT_NEAR(0.5f, Zoom.GetLerp(), 1.0e-4f);
	EXPECT_EQ(0.0f, Fade.GetLerp());
	TickFrames(9);
	EXPECT_EQ(1.0f, Zoom.GetLerp());
	// 0.2 s: a third of the fade, eased in.
	EXPECT_NEAR(1.0f / 9.0f, Fade.GetLerp(), 1.0e-4f);
	TickFrames(60);
	EXPECT_TRUE(Sequence.IsAtEnd());
	EXPECT_FALSE(Sequence.IsPlaying());
}
