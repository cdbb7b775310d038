// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "Logging/LogCapture.h"
#include "Styling/AppStyle.h"
#include "Textures/SlateIcon.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"

namespace
{
	/** Paints whenever asked, even from outside a paint. */
	class SEagerPainter : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SEagerPainter)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
		}

		void PaintNow(FSlateWindowElementList& List) const
		{
			FSlateDrawElement::MakeBox(List, 0, FPaintGeometry(), FAppStyle::GetBrush(FName(TEXT("WhiteBrush"))));
		}

	protected:
		virtual FVector2D ComputeDesiredSize(float) const override { return FVector2D(1.0, 1.0); }
		virtual int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const override { return LayerId; }
	};
}

TEST(SlatePaintPassDeathTest, DrawingOutsideAPaintPassTripsACheck)
{
	FSlateWindowElementList List;
	TSharedRef<SEagerPainter> Painter = SNew(SEagerPainter);
	EXPECT_DEATH(Painter->PaintNow(List), "outside the paint pass");
	{
		FSlateWindowElementList::FScopedPaintPass Pass(List);
		Painter->PaintNow(List);
	}
	EXPECT_EQ(1, List.GetDrawElements().Num());
	EXPECT_DEATH(Painter->PaintNow(List), "outside the paint pass");
}

class SlatePaintPass : public FSlateAppTest
{
};

TEST_F(SlatePaintPass, FrameRecordsBrushesWithAbsoluteGeometryTintAndClip)
{
	const FSlateBrush* Handle = FAppStyle::GetBrush(FName(TEXT("Graph.Node.Comment.Handle")));
	EXPECT_EQ(FVector2f(16.0f, 16.0f), Handle->GetImageSize());
	ShowInWindow(SNew(SBox).Padding(FMargin(20.0f, 10.0f, 0.0f, 0.0f)).HAlign(HAlign_Left).VAlign(VAlign_Top)
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::GetBrush(FName(TEXT("Graph.Node.TitleBackground"))))
			.BorderBackgroundColor(FLinearColor(0.2f, 0.4f, 0.8f, 0.5f))
			.Padding(4.0f)
			.Clipping(EWidgetClipping::ClipToBounds)
			[
				SNew(SImage).Image(Handle)
			]
		]);
	const TArray<FSlateDrawElement>& Elements = Window->GetElementList().GetDrawElements();
	ASSERT_EQ(2, Elements.Num());
	EXPECT_EQ(FName(TEXT("Graph.Node.TitleBackground")), Elements[0].GetBrushName());
	EXPECT_EQ(FVector2f(20.0f, 10.0f), Elements[0].GetPosition());
	EXPECT_EQ(FVector2f(24.0f, 24.0f), Elements[0].GetSize());
	EXPECT_EQ(FLinearColor(0.2f, 0.4f, 0.8f, 0.5f), Elements[0].GetTint());
	EXPECT_EQ(FName(TEXT("Graph.Node.Comment.Handle")), Elements[1].GetBrushName());
	EXPECT_EQ(FVector2f(24.0f, 14.0f), Elements[1].GetPosition());
	EXPECT_GT(Elements[1].GetLayer(), Elements[0].GetLayer());
	ASSERT_TRUE(Elements[1].IsClipped());
	EXPECT_EQ(FSlateRect(20.0f, 10.0f, 44.0f, 34.0f), Elements[1].GetClipRect());
}

TEST_F(SlatePaintPass, StyleNamesResolveAndIconsFindTheirBrushes)
{
	for (const TCHAR* Name : {TEXT("Kismet.Comment.Background"), TEXT("Graph.Node.TitleBackground"), TEXT("Graph.Node.Shadow"), TEXT("Graph.Node.ShadowSelected"),
			 TEXT("Graph.Node.Body"), TEXT("Graph.Node.ColorSpill"), TEXT("Graph.Node.TitleGloss"), TEXT("Graph.CommentBubble"), TEXT("Graph.Panel.SolidBackground"),
			 TEXT("Graph.Pin.Connected"), TEXT("Graph.Pin.Disconnected"), TEXT("Graph.Node.Comment.Background"), TEXT("WhiteBrush"), TEXT("Icons.Comment"), TEXT("Menu.Background")})
	{
		SCOPED_TRACE(FStringToUtf8(Name));
		EXPECT_EQ(FName(Name), FAppStyle::GetBrush(FName(Name))->GetResourceName());
	}
	EXPECT_TRUE(FAppStyle::Get().HasWidgetStyle<FInlineEditableTextBlockStyle>(FName(TEXT("Graph.CommentBlock.TitleInlineEditableText"))));
	EXPECT_TRUE(FAppStyle::Get().HasWidgetStyle<FInlineEditableTextBlockStyle>(FName(TEXT("Graph.Node.NodeTitleInlineEditableText"))));
	EXPECT_TRUE(FAppStyle::Get().HasWidgetStyle<FTextBlockStyle>(FName(TEXT("NormalText"))));
	EXPECT_FALSE(FAppStyle::Get().HasWidgetStyle<FTextBlockStyle>(FName(TEXT("Graph.CommentBlock.TitleInlineEditableText")))) << "a style of another type does not count";
	{
		FLogCapture Capture;
		EXPECT_EQ(FAppStyle::GetDefaultBrush(), FAppStyle::GetBrush(FName(TEXT("No.Such.Brush"))));
		EXPECT_EQ(&FInlineEditableTextBlockStyle::GetDefault(), &FAppStyle::GetWidgetStyle<FInlineEditableTextBlockStyle>(FName(TEXT("No.Such.Style"))));
		EXPECT_EQ(2, Capture.CountAtOrAbove(ELogVerbosity::Warning)) << "each missing style warns";
	}

	const FSlateIcon Icon(FAppStyle::GetAppStyleSetName(), FName(TEXT("Icons.Comment")));
	EXPECT_EQ(FAppStyle::GetBrush(FName(TEXT("Icons.Comment"))), Icon.GetIcon());
	EXPECT_EQ(nullptr, FSlateIcon().GetIcon());
}
