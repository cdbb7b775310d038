// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "FramePrimitives.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/PaintGeometry.h"
#include "Rendering/DrawElements.h"
#include "Serve/FrameDrawList.h"
#include "Styling/SlateBrush.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	/** A node as a panel paints it: shadow, body, title, two pins, inside the panel's clip. */
	struct FTestNode
	{
		// Top-left corner of the body. The shadow starts 4 px further out, and the title, pins and
		// wire ends are offsets from this point.
		FVector2f Position;
		FString Title;
	};

	/** A frame of nodes painted in order, an exec wire between the first two, and a note of several lines. */
	struct FTestFrame
	{
		// Order matters twice: later nodes are painted over earlier ones, and the wire joins
		// whichever nodes stand at indices 0 and 1. Reordering the vector can therefore move the
		// wire too.
		std::vector<FTestNode> Nodes;
		FString Note = TEXT("First line of the note\nSecond line\nThird line");
		FSlateRect PanelClip = FSlateRect(0.0f, 0.0f, 800.0f, 600.0f);
		FLinearColor BodyTint = FLinearColor(0.1f, 0.1f, 0.1f, 1.0f);
	};

	// Elements are given the addresses of these brushes, so they live at namespace scope and
	// outlast the lists that the tests build.
	const FSlateBrush Shadow(ESlateBrushDrawType::Box, FName(TEXT("Graph.Node.Shadow")), FMargin(0.0f), FVector2f(16.0f, 16.0f));
	const FSlateBrush Body(ESlateBrushDrawType::RoundedBox, FName(TEXT("Graph.Node.Body")), FMargin(0.0f), FVector2f(16.0f, 16.0f));
	const FSlateBrush ExecPin(ESlateBrushDrawType::Image, FName(TEXT("Graph.ExecPin.Connected")), FMargin(0.0f), FVector2f(12.0f, 12.0f));
	const FSlateBrush DataPin(ESlateBrushDrawType::Image, FName(TEXT("Graph.Pin.Disconnected")), FMargin(0.0f), FVector2f(10.0f, 10.0f));

	// Paints the wire on layer 1, the nodes on layer 2 and the note on layer 3. The item indices
	// and insertion counts that the tests expect follow from this order and from what is drawn per
	// node, so a shape added here changes them.
	void Paint(FSlateWindowElementList& List, const FTestFrame& Frame)
	{
		FSlateWindowElementList::FScopedPaintPass PaintPass(List);
		List.PushClip(FSlateClippingZone(Frame.PanelClip));
		// With fewer than two nodes there is no wire, which also keeps the two fixed indices below
		// in range.
		if (Frame.Nodes.size() >= 2)
		{
			TArray<FVector2f> Points;
			// The wire leaves the right edge of the 150 px wide body and ends on the left edge of
			// the next, 30 px down. For nodes at (20, 20) and (190, 20) it runs from (170, 50) to
			// (190, 50).
			Points.Add(Frame.Nodes[0].Position + FVector2f(150.0f, 30.0f));
			Points.Add(Frame.Nodes[1].Position + FVector2f(0.0f, 30.0f));
			FSlateDrawElement::MakeLines(List, 1, FPaintGeometry(FVector2f(0.0f, 0.0f), FVector2f(1.0f, 1.0f), 1.0f), Points, ESlateDrawEffect::None, FLinearColor::White, true, 2.0f);
		}
		for (const FTestNode& Node : Frame.Nodes)
		{
			// The shadow reaches 4 px past the body on each side, hence 150 + 8 by 80 + 8. The
			// body follows directly on the same layer, and the two are expected to arrive as one
			// run of boxes.
			FSlateDrawElement::MakeBox(List, 2, FPaintGeometry(Node.Position - FVector2f(4.0f, 4.0f), FVector2f(158.0f, 88.0f), 1.0f), &Shadow);
			FSlateDrawElement::MakeBox(List, 2, FPaintGeometry(Node.Position, FVector2f(150.0f, 80.0f), 1.0f), &Body, ESlateDrawEffect::None, Frame.BodyTint);
			FSlateDrawElement::MakeText(List, 2, FPaintGeometry(Node.Position + FVector2f(8.0f, 4.0f), FVector2f(120.0f, 14.0f), 1.0f), Node.Title, FSlateFontInfo(FName(TEXT("Bold")), 10.0f));
			FSlateDrawElement::MakeBox(List, 2, FPaintGeometry(Node.Position + FVector2f(4.0f, 24.0f), FVector2f(12.0f, 12.0f), 1.0f), &ExecPin);
			FSlateDrawElement::MakeBox(List, 2, FPaintGeometry(Node.Position + FVector2f(4.0f, 44.0f), FVector2f(10.0f, 10.0f), 1.0f), &DataPin, ESlateDrawEffect::None, FLinearColor(1.0f, 0.0f, 1.0f, 1.0f));
		}
		FSlateDrawElement::MakeText(List, 3, FPaintGeometry(FVector2f(400.0f, 300.0f), FVector2f(200.0f, 60.0f), 1.0f), Frame.Note, FSlateFontInfo(FName(TEXT("Regular")), 9.0f));
		List.PopClip();
	}

	// Lays the nodes out four to a row, 170 px apart across and 100 px down, so the 150 by 80
	// bodies do not overlap. Zero nodes still gives a frame with the note and the clip.
	FTestFrame MakeFrame(int32 NumNodes)
	{
		FTestFrame Frame;
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			// The row comes from an integer division made before the cast, so it stays whole:
			// index 5 is column 1, row 1, at (190, 120). Casting first would let nodes drift down
			// within a row.
			Frame.Nodes.push_back({FVector2f(20.0f + 170.0f * float(Index % 4), 20.0f + 100.0f * float(Index / 4)), FString::Printf(TEXT("Node %d"), Index)});
		}
		return Frame;
	}

	/** Encodes frames as serve does, one encoder and one list across them, and the answers a page would get. */
	struct FTestServer
	{
		// Remembers the list sent last, so an answer depends on the calls made before it. A test
		// that wants an answer without history needs a new server or a Reset.
		FFrameDrawListEncoder Encoder;
		FFramePrimitiveList Primitives;
		FSlateWindowElementList List;

		/** The answer for Frame ("" when it is the list sent last). */
		std::string Answer(const FTestFrame& Frame, bool bWhole = false)
		{
			Paint(List, Frame);
			// Moves the frame down by 40 px, which is why the encoded height below is 640 for a
			// 600 px panel. A body at y = 20 is sent as (20 + 40) * 10 = 600.
			Primitives.Build(List, FVector2f(0.0f, 40.0f));
			std::string Out;
			Encoder.Encode(Primitives, FVector2f(800.0f, 640.0f), bWhole, Out);
			return Out;
		}
	};

	/** The list a page that starts with Frame holds. */
	std::vector<FDecodedDrawItem> WholeList(const FTestFrame& Frame)
	{
		// A new encoder and a new decoder have no earlier frame to lean on, so the result can
		// serve as the reference for lists built up through changes.
		FTestServer Server;
		FFrameDrawListDecoder Decoder;
		FString Error;
		// An ASSERT macro returns without a value and would not compile in a function that returns
		// a vector, so a failure here is recorded and the function goes on.
		EXPECT_TRUE(Decoder.Apply(Server.Answer(Frame), Error)) << FStringToUtf8(Error);
		return Decoder.GetItems();
	}

	// Looks at top-level items only and does not descend into the children of a run.
	int32 CountTexts(const std::vector<FDecodedDrawItem>& Items, const std::string& Text)
	{
		int32 Count = 0;
		for (const FDecodedDrawItem& Item : Items)
		{
			Count += Item.Kind == uint8(EFramePrimitiveKind::Text) && Item.Text == Text ? 1 : 0;
		}
		return Count;
	}

	TEST(FrameDrawList, AWholeAnswerHoldsEveryShapeWithItsGeometryColourAndClip)
	{
		FTestFrame Frame = MakeFrame(2);
		const std::vector<FDecodedDrawItem> Items = WholeList(Frame);
		// One wire; a node's shadow and the body inside it as one run of boxes, its title and pins;
		// and the note's three lines, in paint order by layer.
		ASSERT_EQ(Items.size(), 1u + 2u * 4u + 3u);
		// With two nodes the indices are: 0 the wire, 1 to 4 the first node (run, title, exec pin,
		// data pin), 5 to 8 the second node, 9 to 11 the note's lines.
		EXPECT_EQ(Items[0].Kind, uint8(EFramePrimitiveKind::Polyline));
		EXPECT_EQ(Items[0].Points, (std::vector<int32>{1700, 900, 1900, 900})) << "tenths of a pixel, the frame below the 40 px strip";
		ASSERT_EQ(Items[1].Children.size(), 2u);
		EXPECT_EQ(Items[1].Children[0].Kind, uint8(EFramePrimitiveKind::Shadow));
		// Position and size in tenths of a pixel: the shadow of the node at (20, 20) starts at
		// (16, 16), which the 40 px strip moves to (16, 56), and measures 158 by 88.
		EXPECT_EQ(Items[1].Children[0].Numbers, (std::vector<int32>{160, 560, 1580, 880, 100}));
		const FDecodedDrawItem& NodeBody = Items[1].Children[1];
		EXPECT_EQ(NodeBody.Kind, uint8(EFramePrimitiveKind::Fill));
		EXPECT_EQ(NodeBody.Flags & 2, 2) << "a rounded box";
		EXPECT_EQ(NodeBody.Brush, "Graph.Node.Body");
		EXPECT_EQ(NodeBody.Numbers, (std::vector<int32>{200, 600, 1500, 800, 100})) << "placed from the shadow, read back whole";
		EXPECT_EQ(NodeBody.Color[0], 89) << "sRGB-encoded, as the SVG writes it (0.1 linear)";
		EXPECT_EQ(NodeBody.Color[3], 255);
		EXPECT_TRUE(NodeBody.bClipped);
		// Left, top, right and bottom in tenths. The strip moves both vertical edges, so 0 to 600
		// becomes 400 to 6400.
		EXPECT_EQ(std::vector<int32>(NodeBody.Clip, NodeBody.Clip + 4), (std::vector<int32>{0, 400, 8000, 6400}));
		EXPECT_EQ(Items[2].Text, "Node 0");
		EXPECT_EQ(Items[2].Flags & 4, 4) << "a bold face";
		EXPECT_EQ(Items[3].Kind, uint8(EFramePrimitiveKind::ExecPin));
		EXPECT_EQ(Items[3].Flags & 1, 1) << "a linked exec pin is filled";
		EXPECT_EQ(Items[4].Kind, uint8(EFramePrimitiveKind::DataPin));
		EXPECT_EQ(Items[4].Flags & 1, 0) << "an unlinked data pin is a ring";
		// Each line of the note is an item: the same place, its line number, no stretch for several lines.
		const FDecodedDrawItem& Third = Items.back();
		EXPECT_EQ(Third.Text, "Third line");
		// The note sits at (400, 300 + 40). Its width is 0 because it is not stretched, the 9 pt
		// size is sent in hundredths as 900, and the last number is the line counted from 0.
		EXPECT_EQ(Third.Numbers, (std::vector<int32>{4000, 3400, 0, 900, 2}));
		// The title's box is 120 px wide, and this number is in hundredths: 120 * 100.
		EXPECT_EQ(Items[2].Numbers[2], 12000) << "a one-line text is stretched to its measured width";
	}

	TEST(FrameDrawList, EachAnswerRebuildsTheNewListAndSendsOnlyWhatChanged)
	{
		struct FCase
		{
			const char* Name;
			// A plain function pointer, so the lambdas in the table cannot capture anything and
			// work only on the frame they are given.
			void (*Change)(FTestFrame& Frame);
			/** At most this many items inserted by the answer. */
			int32 MaxInserted;
		};
		// The limits follow from four items per node, as shadow and body share one run. The full
		// frame has 1 + 12 * 4 + 3 = 52 items. Recolouring the bodies touches one run per node, so
		// 12. Removing the node at index 6 leaves the wire's two nodes in place, so nothing needs
		// inserting.
		const FCase Cases[] = {
			{"one node moved (its four items and the wire that ends on it)", [](FTestFrame& Frame) { Frame.Nodes[1].Position += FVector2f(13.0f, 7.0f); }, 5},
			{"a node brought to front", [](FTestFrame& Frame) { FTestNode Node = Frame.Nodes[2]; Frame.Nodes.erase(Frame.Nodes.begin() + 2); Frame.Nodes.push_back(Node); }, 4},
			{"a node sent to the back (and the wire, which starts on the first node painted)", [](FTestFrame& Frame) { FTestNode Node = Frame.Nodes.back(); Frame.Nodes.pop_back(); Frame.Nodes.insert(Frame.Nodes.begin(), Node); }, 5},
			{"a title changed", [](FTestFrame& Frame) { Frame.Nodes[5].Title = TEXT("Renamed"); }, 1},
			{"a character typed into one line of the note", [](FTestFrame& Frame) { Frame.Note = TEXT("First line of the note\nSecond line!\nThird line"); }, 1},
			{"a node removed", [](FTestFrame& Frame) { Frame.Nodes.erase(Frame.Nodes.begin() + 6); }, 0},
			{"a node added", [](FTestFrame& Frame) { Frame.Nodes.push_back({FVector2f(600.0f, 500.0f), TEXT("New")}); }, 4},
			{"the panel's clip changed (every item)", [](FTestFrame& Frame) { Frame.PanelClip = FSlateRect(0.0f, 0.0f, 700.0f, 600.0f); }, 1 + 12 * 4 + 3},
			{"nothing changed but a colour of every body", [](FTestFrame& Frame) { Frame.BodyTint = FLinearColor(0.2f, 0.1f, 0.1f, 1.0f); }, 12},
			{"every node gone", [](FTestFrame& Frame) { Frame.Nodes.clear(); }, 0},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const FTestFrame Before = MakeFrame(12);
			FTestFrame After = Before;
			Case.Change(After);

			// Server and page go through the same answers in the same order, because a change only
			// makes sense against the list sent just before it.
			FTestServer Server;
			FFrameDrawListDecoder Page;
			FString Error;
			ASSERT_TRUE(Page.Apply(Server.Answer(Before), Error)) << FStringToUtf8(Error);
			const std::string Change = Server.Answer(After);
			// Each case alters something visible, so an empty answer would mean that the encoder
			// missed the change. A failed ASSERT leaves the whole test, and the cases after it do
			// not run.
			ASSERT_FALSE(Change.empty());
			ASSERT_TRUE(Page.Apply(Change, Error)) << FStringToUtf8(Error);
			EXPECT_TRUE(Page.GetItems() == WholeList(After)) << "the page's list after the change is the new frame's list";
			// An upper limit rather than an exact count, so an encoder that finds a shorter change
			// still passes.
			EXPECT_LE(Server.Encoder.GetLastInserted(), Case.MaxInserted);
			EXPECT_EQ(Server.Encoder.GetNumItems(), int32(Page.GetItems().size()));

			// And back again: what was removed comes back.
			ASSERT_TRUE(Page.Apply(Server.Answer(Before), Error)) << FStringToUtf8(Error);
			EXPECT_TRUE(Page.GetItems() == WholeList(Before));
		}
	}

	TEST(FrameDrawList, AnUnchangedFrameSendsNothingAndAWholeAnswerStartsThePageOver)
	{
		FTestServer Server;
		const FTestFrame Frame = MakeFrame(8);
		const std::string First = Server.Answer(Frame);
		EXPECT_EQ(Server.Answer(Frame), "") << "the same list is not sent again";

		// A page that lost its list asks for it whole: a page holding anything (here a stale list) gets the frame.
		FFrameDrawListDecoder Page;
		FString Error;
		// Leaves the page and the encoder both holding a three-node list, so the next whole answer
		// has something to replace.
		ASSERT_TRUE(Page.Apply(Server.Answer(MakeFrame(3), true), Error));
		const std::string Whole = Server.Answer(Frame, true);
		ASSERT_TRUE(Page.Apply(Whole, Error)) << FStringToUtf8(Error);
		EXPECT_TRUE(Page.GetItems() == WholeList(Frame));
		// The encoder has sent other frames in between, so equal bytes show that a whole answer
		// carries nothing over from them.
		EXPECT_EQ(Whole, First) << "a whole answer is the frame alone, string table included";

		// After Reset the encoder has sent nothing: the next answer is whole even if not asked.
		Server.Encoder.Reset();
		// The frame is the one sent last, so without the Reset the answer would be empty and this
		// new decoder would have no list.
		FFrameDrawListDecoder Fresh;
		ASSERT_TRUE(Fresh.Apply(Server.Answer(Frame), Error)) << FStringToUtf8(Error);
		EXPECT_TRUE(Fresh.GetItems() == WholeList(Frame));
	}

	TEST(FrameDrawList, ShapesAlikeInEveryByteKeepTheirPlaceAsOneOfThemGoes)
	{
		// Two nodes painted on the same spot with the same title: items alike in every byte.
		FTestFrame Frame = MakeFrame(0);
		// The twins stand first and last with another node between them. The wire joins the first
		// two, so removing the last twin leaves it unchanged.
		Frame.Nodes = {{FVector2f(50.0f, 50.0f), TEXT("Twin")}, {FVector2f(300.0f, 50.0f), TEXT("Other")}, {FVector2f(50.0f, 50.0f), TEXT("Twin")}};
		FTestFrame OneTwin = Frame;
		OneTwin.Nodes.pop_back();

		FTestServer Server;
		FFrameDrawListDecoder Page;
		FString Error;
		ASSERT_TRUE(Page.Apply(Server.Answer(Frame), Error));
		EXPECT_EQ(CountTexts(Page.GetItems(), "Twin"), 2);
		ASSERT_TRUE(Page.Apply(Server.Answer(OneTwin), Error)) << FStringToUtf8(Error);
		EXPECT_EQ(CountTexts(Page.GetItems(), "Twin"), 1);
		EXPECT_TRUE(Page.GetItems() == WholeList(OneTwin));
		// Dropping one twin must be a pure removal. If the encoder mixed up the identical items,
		// it could still end with the right list but send some of them again.
		EXPECT_EQ(Server.Encoder.GetLastInserted(), 0);
	}

	TEST(FrameDrawList, AWireDrawnStraightIsSentAsItsEndsAndOneThatCurvesWhole)
	{
		struct FCase
		{
			const char* Name;
			FVector2f End;
			FVector2f Tangent;
			/** How many of the spline's 17 points are sent, at least and at most. */
			size_t MinPoints;
			size_t MaxPoints;
		};
		// In the last case the tangent points away from the end, so the wire first runs left of x
		// = 100 and later overshoots x = 300. It stays on one line, yet its two ends alone would
		// lose those turns, hence at least three points.
		const FCase Cases[] = {
			{"straight along its tangents", FVector2f(300.0f, 100.0f), FVector2f(200.0f, 0.0f), 2, 2},
			{"a curve (three points in a row may fall on one line in tenths)", FVector2f(300.0f, 160.0f), FVector2f(200.0f, 0.0f), 12, 17},
			{"straight but doubling back, where it turns a point of its own", FVector2f(300.0f, 100.0f), FVector2f(-600.0f, 0.0f), 3, 17},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FSlateWindowElementList List;
			{
				// The inner block ends the paint pass before Build reads the list.
				FSlateWindowElementList::FScopedPaintPass PaintPass(List);
				FSlateDrawElement::MakeDrawSpaceSpline(List, 1, FVector2f(100.0f, 100.0f), Case.Tangent, Case.End, Case.Tangent, 2.0f);
			}
			FFramePrimitiveList Primitives;
			Primitives.Build(List, FVector2f(0.0f, 0.0f));
			FFrameDrawListEncoder Encoder;
			std::string Answer;
			Encoder.Encode(Primitives, FVector2f(400.0f, 300.0f), true, Answer);
			FFrameDrawListDecoder Page;
			FString Error;
			ASSERT_TRUE(Page.Apply(Answer, Error)) << FStringToUtf8(Error);
			ASSERT_EQ(Page.GetItems().size(), 1u);
			// Coordinates lie flat as x, y, x, y, so the point count is half the size and the last
			// x is at size - 2. With no offset in Build, x = 100 is sent as 1000.
			const std::vector<int32>& Points = Page.GetItems()[0].Points;
			EXPECT_GE(Points.size() / 2, Case.MinPoints);
			EXPECT_LE(Points.size() / 2, Case.MaxPoints);
			EXPECT_EQ(Points[0], 1000);
			EXPECT_EQ(Points[Points.size() - 2], int32(Case.End.X * 10.0f)) << "it ends where it ends";
		}
	}

	TEST(FrameDrawList, TextKeepsEveryCharacterAsUtf8AndDropsWhatAPictureCannotShow)
	{
		FTestFrame Frame = MakeFrame(1);
		FString Title = TEXT("Größe 日本語 ");
		// One character outside the 16-bit range, expected as a single four-byte UTF-8 sequence.
		Title.AppendChar(TCHAR(0x1F600));
		// A control character, expected to vanish without a trace in the sent text.
		Title.AppendChar(TCHAR(0x1B));
		// Half of a surrogate pair has no UTF-8 form of its own; it is expected as the replacement
		// character, the bytes EF BF BD.
		Title.AppendChar(TCHAR(0xD800));
		Frame.Nodes[0].Title = Title;
		// The literal is split before the "e" because a hex escape takes in all the hex digits
		// that follow, and \x9Fe would be read as one oversized value.
		EXPECT_EQ(CountTexts(WholeList(Frame), "Gr\xC3\xB6\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x98\x80\xEF\xBF\xBD"), 1);
	}

	TEST(FrameDrawList, TheDecoderRefusesAnswersThatDoNotFitItsList)
	{
		FTestServer Server;
		const std::string Whole = Server.Answer(MakeFrame(2));
		// The answer is thrown away on purpose: the call only moves the encoder on, so that the
		// next answer is a change from three nodes to two and not a whole list.
		Server.Answer(MakeFrame(3));
		std::string Change = Server.Answer(MakeFrame(2));
		FString Error;
		FFrameDrawListDecoder Fresh;
		EXPECT_FALSE(Fresh.Apply(Change, Error)) << "a change to a list the page does not hold";
		EXPECT_FALSE(Fresh.Apply(Whole.substr(0, Whole.size() - 3), Error)) << "a cut answer";
		EXPECT_FALSE(Fresh.Apply("<svg", Error));
	}

	/** A decoded shape as DecodeDrawList.js prints the page's. */
	std::string Describe(const FDecodedDrawItem& Item)
	{
		// A run prints as its children between brackets, separated by " | ", through a recursive
		// call; its own other fields are left out. The result is compared as text with the
		// script's output, so spacing and order must match there exactly.
		if (!Item.Children.empty())
		{
			std::string Text = "9 [";
			for (size_t Index = 0; Index < Item.Children.size(); ++Index)
			{
				Text += (Index > 0 ? " | " : "") + Describe(Item.Children[Index]);
			}
			return Text + "]";
		}
		const auto Join = [](const std::vector<int32>& Values)
		{
			std::string Text;
			for (size_t Index = 0; Index < Values.size(); ++Index)
			{
				Text += (Index > 0 ? "," : "") + std::to_string(Values[Index]);
			}
			return Text;
		};
		std::string Quoted = "\"";
		for (const char Char : Item.Text)
		{
			// Only the quote and the backslash are escaped; other bytes pass through as raw UTF-8.
			if (Char == '"' || Char == '\\')
			{
				Quoted.push_back('\\');
			}
			Quoted.push_back(Char);
		}
		Quoted.push_back('"');
		// An unclipped item prints "-" in place of its four edges. Empty lists and an empty brush
		// name print as nothing but keep their spaces, so the fields stay in position.
		return std::to_string(Item.Kind) + " " + std::to_string(Item.Flags) + " " + Join({Item.Color[0], Item.Color[1], Item.Color[2], Item.Color[3]}) + " "
			+ (Item.bClipped ? Join({Item.Clip[0], Item.Clip[1], Item.Clip[2], Item.Clip[3]}) : std::string("-")) + " " + Item.Brush + " "
			+ Join(Item.Numbers) + " " + Join(Item.Points) + " " + Quoted;
	}

	TEST(FrameDrawList, ThePagesDecoderRebuildsTheListsTheEditorSent)
	{
		if (std::system("command -v node >/dev/null 2>&1") != 0)
		{
			GTEST_SKIP() << "node is not installed: the page's decoder cannot run";
		}
		// A run of frames, each one change from the one before, as a page sees them.
		std::vector<FTestFrame> Frames;
		Frames.push_back(MakeFrame(12));
		// Changes build on one another: each starts from a copy of the newest frame, and the
		// earlier frames stay as they were.
		const auto Next = [&Frames](void (*Change)(FTestFrame&))
		{
			FTestFrame Frame = Frames.back();
			Change(Frame);
			Frames.push_back(Frame);
		};
		Next([](FTestFrame& Frame) { Frame.Nodes[1].Position += FVector2f(13.0f, 7.0f); });
		Next([](FTestFrame& Frame) { FTestNode Node = Frame.Nodes[2]; Frame.Nodes.erase(Frame.Nodes.begin() + 2); Frame.Nodes.push_back(Node); });
		// Exercises the escaping in Describe, and a character beyond ASCII.
		Next([](FTestFrame& Frame) { Frame.Note = TEXT("First line of the note\nSecond line, \"quoted\" \\ and \xE9t\xE9\nThird line"); });
		Next([](FTestFrame& Frame) { Frame.Nodes.erase(Frame.Nodes.begin() + 6); });
		// Brings in a negative and a fractional edge: -10.5 px is -105 in tenths.
		Next([](FTestFrame& Frame) { Frame.PanelClip = FSlateRect(-10.5f, 0.0f, 700.25f, 600.0f); });
		// Large and negative coordinates, -40000 and 250400 in tenths once the strip is added,
		// together with a colour that is not opaque. The wire starts on this node and moves with
		// it.
		Next([](FTestFrame& Frame) { Frame.Nodes[0].Position = FVector2f(-4000.0f, 25000.0f); Frame.BodyTint = FLinearColor(0.5f, 0.2f, 0.9f, 0.4f); });

		// The process id keeps test processes running at the same time out of each other's files.
		const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("scrivlet-drawlist-" + std::to_string(getpid()));
		std::filesystem::create_directories(Folder);
		FTestServer Server;
		FFrameDrawListDecoder Decoder;
		std::string Expected;
		// SCRIVLET_SOURCE_DIR has to be a string literal, as it is joined to its neighbours at
		// compile time. The quotes keep paths with spaces in one piece.
		std::string Command = "node \"" SCRIVLET_SOURCE_DIR "/Tests/Serve/DecodeDrawList.js\"";
		for (size_t Index = 0; Index < Frames.size(); ++Index)
		{
			const std::string Answer = Server.Answer(Frames[Index]);
			const std::string Name = "answer-" + std::to_string(Index);
			// The temporary stream closes at the end of this statement, so the file is complete
			// before node starts. Binary mode keeps the bytes unchanged.
			std::ofstream(Folder / Name, std::ios::binary) << Answer;
			// The files are named in the order they were encoded, and the script has to apply them
			// in that order, since later answers are changes to the list before.
			Command += " \"" + (Folder / Name).string() + "\"";
			FString Error;
			ASSERT_TRUE(Decoder.Apply(Answer, Error)) << FStringToUtf8(Error);
			Expected += "answer " + Name + "\n";
			for (const FDecodedDrawItem& Item : Decoder.GetItems())
			{
				Expected += Describe(Item) + "\n";
			}
		}
		std::string Printed;
		// If the pipe cannot be opened, Printed stays empty and the comparison at the end fails.
		if (FILE* Pipe = popen(Command.c_str(), "r"))
		{
			char Buffer[4096];
			for (size_t Read; (Read = std::fread(Buffer, 1, sizeof(Buffer), Pipe)) > 0;)
			{
				// The buffer is not null-terminated, so the number of bytes read sets the length.
				Printed.append(Buffer, Read);
			}
			// Waits for the script to end, so the folder can be removed afterwards, and fails the
			// test if it exits with an error.
			EXPECT_EQ(pclose(Pipe), 0);
		}
		std::filesystem::remove_all(Folder);
		EXPECT_EQ(Printed, Expected);
	}
}
