// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/PaintGeometry.h"
#include "Misc/FileHelper.h"
#include "Rendering/DrawElements.h"
#include "Styling/SlateBrush.h"
#include "SvgWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	bool Contains(const FString& Haystack, const TCHAR* Needle)
	{
		return Haystack.Contains(Needle);
	}

	/** Index of Needle in Haystack, or INDEX_NONE. */
	int32 IndexOf(const FString& Haystack, const TCHAR* Needle)
	{
		return Haystack.Find(Needle);
	}

	TEST(SvgWriter, WritesWhatWasPaintedInLayerOrderWithColoursSizesAndClipping)
	{
		FSlateWindowElementList Frame;
		const FSlateBrush Brush(ESlateBrushDrawType::Box, FName(TEXT("Graph.Node.Body")), FMargin(0.0f), FVector2f(16.0f, 16.0f));
		const FSlateBrush Handle(ESlateBrushDrawType::Image, FName(TEXT("Graph.Node.Comment.Handle")), FMargin(0.0f), FVector2f(16.0f, 16.0f));
		{
			FSlateWindowElementList::FScopedPaintPass PaintPass(Frame);
			// Painted first but on a higher layer: must come out last.
			FSlateDrawElement::MakeText(Frame, 5, FPaintGeometry(FVector2f(10.0f, 20.0f), FVector2f(100.0f, 20.0f), 2.0f), FString(TEXT("A <b> & \"c\"\nline two")), FSlateFontInfo(FName(TEXT("Bold")), 9.0f), ESlateDrawEffect::None, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
			FSlateDrawElement::MakeBox(Frame, 1, FPaintGeometry(FVector2f(4.0f, 6.0f), FVector2f(200.0f, 100.0f), 1.0f), &Brush, ESlateDrawEffect::None, FLinearColor(0.0f, 0.0f, 1.0f, 0.5f));
			Frame.PushClip(FSlateClippingZone(FSlateRect(0.0f, 0.0f, 50.0f, 40.0f)));
			FSlateDrawElement::MakeBox(Frame, 2, FPaintGeometry(FVector2f(30.0f, 30.0f), FVector2f(16.0f, 16.0f), 1.0f), &Handle, ESlateDrawEffect::None, FLinearColor::White);
			Frame.PopClip();
			TArray<FVector2f> Points;
			Points.Add(FVector2f(0.0f, 0.0f));
			Points.Add(FVector2f(10.0f, 5.0f));
			FSlateDrawElement::MakeLines(Frame, 3, FPaintGeometry(FVector2f(100.0f, 100.0f), FVector2f(1.0f, 1.0f), 1.0f), Points, ESlateDrawEffect::None, FLinearColor(0.0f, 1.0f, 0.0f, 1.0f), true, 3.0f);
		}

		const FString Svg = FSvgWriter::WriteElements(Frame, FVector2f(0.0f, 40.0f));

		// The box: its brush name, absolute geometry moved below the toolbar strip, tint and alpha.
		EXPECT_TRUE(Contains(Svg, TEXT("<rect class=\"Graph.Node.Body\" x=\"4\" y=\"46\" width=\"200\" height=\"100\" fill=\"#0000ff\" opacity=\"0.500\"/>"))) << FStringToUtf8(Svg);
		// Text: escaped, one tspan per line, bold from the typeface, at its scaled font size shrunk from
		// the host's advance (0.55 em) to a monospaced font's (0.6 em), so it takes the measured width.
		EXPECT_TRUE(Contains(Svg, TEXT("font-size=\"16.5\""))) << FStringToUtf8(Svg);
		EXPECT_TRUE(Contains(Svg, TEXT("font-weight=\"bold\" fill=\"#ff0000\"")));
		EXPECT_TRUE(Contains(Svg, TEXT("A &lt;b&gt; &amp; &quot;c&quot;</tspan>")));
		EXPECT_TRUE(Contains(Svg, TEXT(">line two</tspan>")));
		// The handle is a triangle and carries the clip it was painted under.
		EXPECT_TRUE(Contains(Svg, TEXT("<clipPath id=\"c0\"><rect x=\"0\" y=\"40\" width=\"50\" height=\"40\"/></clipPath>")));
		EXPECT_TRUE(Contains(Svg, TEXT("<path class=\"Graph.Node.Comment.Handle\" d=\"M46 70 L46 86 L30 86 Z\" fill=\"#ffffff\" clip-path=\"url(#c0)\"/>"))) << FStringToUtf8(Svg);
		// Lines keep their points and thickness.
		EXPECT_TRUE(Contains(Svg, TEXT("<polyline points=\"100,140 110,145\" fill=\"none\" stroke=\"#00ff00\" stroke-width=\"3\"/>"))) << FStringToUtf8(Svg);

		const int32 BoxAt = IndexOf(Svg, TEXT("Graph.Node.Body\" x="));
		const int32 HandleAt = IndexOf(Svg, TEXT("<path class="));
		const int32 LinesAt = IndexOf(Svg, TEXT("<polyline"));
		const int32 TextAt = IndexOf(Svg, TEXT("<text"));
		EXPECT_LT(BoxAt, HandleAt);
		EXPECT_LT(HandleAt, LinesAt);
		EXPECT_LT(LinesAt, TextAt);
	}

	TEST(SvgWriter, AnyFloatIsWrittenAsANumber)
	{
		// Sizes far beyond int, infinite or NaN (a box from a damaged asset, say) are written, not converted to int.
		struct FCase
		{
			float Width;
			const TCHAR* Written;
		};
		const FCase Cases[] = {
			{ 3.0e38f, TEXT("width=\"300000000549775575777803994281145270272\"") },
			{ 2147483648.0f, TEXT("width=\"2147483648\"") },
			{ std::numeric_limits<float>::infinity(), TEXT("width=\"0\"") },
			{ std::numeric_limits<float>::quiet_NaN(), TEXT("width=\"0\"") },
			{ 12.25f, TEXT("width=\"12.3\"") },
		};
		const FSlateBrush Brush(ESlateBrushDrawType::Box, FName(TEXT("Graph.Node.Body")), FMargin(0.0f), FVector2f(16.0f, 16.0f));
		for (const FCase& Case : Cases)
		{
			FSlateWindowElementList Frame;
			{
				FSlateWindowElementList::FScopedPaintPass PaintPass(Frame);
				FSlateDrawElement::MakeBox(Frame, 1, FPaintGeometry(FVector2f(0.0f, 0.0f), FVector2f(Case.Width, 10.0f), 1.0f), &Brush, ESlateDrawEffect::None, FLinearColor::White);
			}
			const FString Svg = FSvgWriter::WriteElements(Frame, FVector2f(0.0f, 0.0f));
			EXPECT_TRUE(Contains(Svg, Case.Written)) << Case.Width << "\n" << FStringToUtf8(Svg);
		}
	}

	TEST(SvgWriter, TextWithCharactersXmlCannotHoldStaysWellFormed)
	{
		// Text as a node title may hold anything a string can: surrogates, non-characters, values
		// above U+10FFFF, control characters, markup.
		FString Title = TEXT("a&<b>");
		for (const uint32 Code : { 0xD800u, 0xDFFFu, 0xFFFEu, 0xFFFFu, 0x110000u, 0x1u, 0x1Bu, 0x1F600u })
		{
			Title.AppendChar(static_cast<TCHAR>(Code));
		}
		FSlateWindowElementList Frame;
		{
			FSlateWindowElementList::FScopedPaintPass PaintPass(Frame);
			FSlateDrawElement::MakeText(Frame, 1, FPaintGeometry(FVector2f(0.0f, 0.0f), FVector2f(100.0f, 20.0f), 1.0f), Title, FSlateFontInfo(FName(TEXT("Regular")), 9.0f), ESlateDrawEffect::None, FLinearColor::White);
		}
		const FString Svg = FSvgWriter::WriteElements(Frame, FVector2f(0.0f, 0.0f));
		EXPECT_TRUE(Contains(Svg, TEXT("a&amp;&lt;b&gt;")));
		int32 Replacements = 0;
		for (const TCHAR Char : Svg.GetCharArray())
		{
			const uint32 Code = static_cast<uint32>(Char);
			const bool bXmlChar = Code == 0x9 || Code == 0xA || Code == 0xD || (Code >= 0x20 && Code < 0xD800) || (Code >= 0xE000 && Code <= 0xFFFD) || (Code >= 0x10000 && Code <= 0x10FFFF);
			EXPECT_TRUE(bXmlChar) << "U+" << std::hex << Code;
			Replacements += Code == 0xFFFD ? 1 : 0;
		}
		EXPECT_EQ(Replacements, 5);
		EXPECT_TRUE(Contains(Svg, TEXT("\U0001F600")));
	}

	TEST(SvgWriter, AFileGetsTheDocumentWrittenInPiecesOrIsLeftAsItWas)
	{
		// Enough clipped text, with characters beyond one UTF-8 byte, for the document to be written
		// in many pieces, clip paths ahead of the elements that use them.
		FSlateWindowElementList Frame;
		const FSlateBrush Brush(ESlateBrushDrawType::Box, FName(TEXT("Graph.Node.Body")), FMargin(0.0f), FVector2f(16.0f, 16.0f));
		{
			FSlateWindowElementList::FScopedPaintPass PaintPass(Frame);
			for (int32 Index = 0; Index < 3000; ++Index)
			{
				Frame.PushClip(FSlateClippingZone(FSlateRect(0.0f, Index * 10.0f, 50.0f, Index * 10.0f + 8.0f)));
				FSlateDrawElement::MakeBox(Frame, Index % 3, FPaintGeometry(FVector2f(0.0f, Index * 10.0f), FVector2f(40.0f, 8.0f), 1.0f), &Brush, ESlateDrawEffect::None, FLinearColor::White);
				FSlateDrawElement::MakeText(Frame, 3, FPaintGeometry(FVector2f(0.0f, Index * 10.0f), FVector2f(40.0f, 8.0f), 1.0f), FString::Printf(TEXT("Notiz \u00fc\u20ac\U0001F600 %d"), Index), FSlateFontInfo(FName(TEXT("Regular")), 9.0f), ESlateDrawEffect::None, FLinearColor::White);
				Frame.PopClip();
			}
		}
		FSvgPicture Picture;
		Picture.Frame = &Frame;
		Picture.Title = TEXT("Graph");
		Picture.ToolbarHeight = 30.0f;
		const FString Expected = FSvgWriter::Write(Picture);
		ASSERT_GT(Expected.Len(), 500000);

		const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("scrivlet-svg-writer-" + std::to_string(::getpid()));
		std::filesystem::remove_all(Folder);
		ASSERT_TRUE(std::filesystem::create_directories(Folder));
		const FString Path = UTF8_TO_TCHAR((Folder / "picture.svg").c_str());
		ASSERT_TRUE(FSvgWriter::WriteToFile(Picture, Path));
		FString Written;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Written, *Path));
		EXPECT_TRUE(Written == Expected) << "the file holds what Write gives, " << Written.Len() << " characters of " << Expected.Len();

		// A target that cannot be replaced (a directory), or a folder that is not there, fails and
		// leaves no part-written file.
		std::filesystem::create_directory(Folder / "blocked.svg");
		EXPECT_FALSE(FSvgWriter::WriteToFile(Picture, UTF8_TO_TCHAR((Folder / "blocked.svg").c_str())));
		EXPECT_FALSE(FSvgWriter::WriteToFile(Picture, UTF8_TO_TCHAR((Folder / "missing" / "picture.svg").c_str())));
		std::vector<std::string> Names;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Folder))
		{
			Names.push_back(Entry.path().filename().string());
		}
		std::sort(Names.begin(), Names.end());
		EXPECT_EQ((std::vector<std::string>{"blocked.svg", "picture.svg"}), Names);
		std::filesystem::remove_all(Folder);
	}

	TEST(SvgWriter, LinearColoursAreWrittenSrgbEncoded)
	{
		EXPECT_EQ(FSvgWriter::ToHexColor(FLinearColor(0.0f, 1.0f, 0.5f, 1.0f)), FString(TEXT("#00ffbc")));
		EXPECT_EQ(FSvgWriter::ToHexColor(FLinearColor(2.0f, -1.0f, 0.0031308f, 1.0f)), FString(TEXT("#ff000a")));
	}
}
