// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphUtilities.h"
#include "EditorSession.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "SGraphNode.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	/** Where a case's view is. */
	enum class EViewKind
	{
		/** The whole graph framed. */
		Whole,
		/** 1:1 with the view's top-left corner at the middle of the nodes' positions. */
		OneToOneAtMiddle,
		/** Zoom 0.1 with the middle of the nodes' positions inside the view. */
		Zoom0_1AtMiddle,
		/** 1:1 in a 400x300 window around the middle of the nodes' positions. */
		SmallWindowAtMiddle,
		/** The view the edge graph was built around. */
		EdgeView,
	};

	/** One picture: an asset (or the edge graph built for a zoom) and a view. */
	struct FPictureCase
	{
		const char* Label;
		/** The asset, relative to the source tree; empty for the edge graph. */
		const TCHAR* File;
		/** The zoom the edge graph is built around (when File is empty). */
		float EdgeZoom;
		EViewKind ViewKind;
		/** Whether the view leaves nodes out, so that the panel must hold fewer widgets than the graph has nodes. */
		bool bLeavesNodesOut;
	};

	/** A case made concrete: the asset's path, the view and the window size. */
	struct FPicture
	{
		FString Path;
		FEditorPictureView View;
		FVector2f WindowSize = FVector2f(1280.0f, 800.0f);
	};

	void PrintTo(const FPictureCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	/** A picture as `scrivlet render` writes it, and how many node widgets the panel held for it. */
	struct FRendered
	{
		FString Svg;
		int32 NumWidgets = 0;
		int32 NumNodes = 0;
	};

	/** Renders Case with every node widget (OpenAsset, then the view), or with the picture's widgets only. */
	FRendered Render(const FPicture& Case, bool bForPictureOnly)
	{
		FEditorSessionOptions Options;
		Options.WindowSize = Case.WindowSize;
		FEditorSession Session;
		FString Error;
		FRendered Rendered;
		if (!Session.Start(Options, Error))
		{
			ADD_FAILURE() << FStringToUtf8(Error);
			return Rendered;
		}
		if (bForPictureOnly)
		{
			if (!Session.OpenAssetForPicture(Case.Path, Case.View, Error))
			{
				ADD_FAILURE() << FStringToUtf8(Error);
				return Rendered;
			}
		}
		else
		{
			if (!Session.OpenAsset(Case.Path, Error))
			{
				ADD_FAILURE() << FStringToUtf8(Error);
				return Rendered;
			}
			if (Case.View.bWholeGraph)
			{
				Session.FrameWholeGraph();
			}
			else
			{
				Session.SetView(Case.View.Origin, Case.View.Zoom);
			}
		}
		// WriteSnapshot's frames and picture, without the file.
		Rendered.Svg = Session.RenderSvg(FString());
		Rendered.NumWidgets = Session.GetNumNodeWidgets();
		Rendered.NumNodes = Session.GetGraph()->Nodes.Num();
		return Rendered;
	}

	/** Where two pictures first differ, with a little of each around it, for the failure message. */
	std::string DescribeDifference(const FString& A, const FString& B)
	{
		int32 At = 0;
		while (At < A.Len() && At < B.Len() && A[At] == B[At])
		{
			++At;
		}
		const int32 From = FMath::Max(0, At - 120);
		return "first difference at character " + std::to_string(At) + "\n  every widget: " + FStringToUtf8(A.Mid(From, 240))
			+ "\n  picture only: " + FStringToUtf8(B.Mid(From, 240));
	}

	FEditorPictureView ViewAt(const FVector2f& Origin, float Zoom)
	{
		FEditorPictureView View;
		View.bWholeGraph = false;
		View.Origin = Origin;
		View.Zoom = Zoom;
		return View;
	}

	/** The middle of the nodes' positions in an asset, loaded without showing it. */
	FVector2f GetMiddleOfNodes(const FString& Path)
	{
		FEditorSession Session;
		FString Error;
		UEdGraph* Graph = Session.Start(FEditorSessionOptions(), Error) ? Session.LoadGraph(Path, Error) : nullptr;
		if (Graph == nullptr || Graph->Nodes.Num() == 0)
		{
			ADD_FAILURE() << FStringToUtf8(Error);
			return FVector2f(0.0f, 0.0f);
		}
		FVector2f Min(TNumericLimits<float>::Max(), TNumericLimits<float>::Max());
		FVector2f Max(-TNumericLimits<float>::Max(), -TNumericLimits<float>::Max());
		for (const UEdGraphNode* Node : Graph->Nodes)
		{
			Min = FVector2f(FMath::Min(Min.X, float(Node->NodePosX)), FMath::Min(Min.Y, float(Node->NodePosY)));
			Max = FVector2f(FMath::Max(Max.X, float(Node->NodePosX)), FMath::Max(Max.Y, float(Node->NodePosY)));
		}
		return (Min + Max) * 0.5f;
	}

	/**
	 * A graph built around one view (Origin at the panel's top-left, Zoom, a 1280x800 panel), placed in
	 * panel pixels: ordinary nodes wired to nodes far out on every side, a node straddling each edge,
	 * comment boxes and note comments just outside each edge at gaps from 2 to 100 pixels (their
	 * shadows, and at low zoom the bubbles above them, reach into the view), and a field of far-off
	 * note comments that no view here shows.
	 */
	class FEdgeGraphWriter
	{
	public:
		FEdgeGraphWriter(const FVector2f& InOrigin, float InZoom)
			: Origin(InOrigin)
			, Zoom(InZoom)
		{
			Text = TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"EdgeGraph\"\n");
		}

		/** An ordinary node with an exec input and output, at panel position PanelPosition; returns its index. */
		int32 AddFunction(const FVector2f& PanelPosition, const FString& Comment = FString())
		{
			Functions.Add({ ToGraph(PanelPosition), Comment, {}, {} });
			return Functions.Num() - 1;
		}

		/** Wires From's exec output to To's exec input. */
		void Link(int32 From, int32 To)
		{
			Functions[From].LinkedOut.Add(To);
			Functions[To].LinkedIn.Add(From);
		}

		/** A comment box (a note comment when bNote) with its top-left corner and size in panel pixels. */
		void AddBox(const FVector2f& PanelPosition, const FVector2f& PanelSize, bool bNote)
		{
			const FVector2f Position = ToGraph(PanelPosition);
			const FVector2f Size = PanelSize / Zoom;
			const int32 Index = NumBoxes++;
			if (bNote)
			{
				Text += FString::Printf(TEXT("   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_%d\"\n")
					TEXT("      NoteText=INVTEXT(\"Note %d at the edge\")\n"), Index, Index);
			}
			else
			{
				Text += FString::Printf(TEXT("   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_%d\"\n"), Index);
			}
			Text += FString::Printf(TEXT("      NodePosX=%d\n      NodePosY=%d\n      NodeWidth=%d\n      NodeHeight=%d\n      NodeComment=\"Box %d\"\n      NodeGuid=%s\n   End Object\n"),
				FMath::RoundToInt(Position.X), FMath::RoundToInt(Position.Y), FMath::RoundToInt(Size.X), FMath::RoundToInt(Size.Y), Index, *Guid(0xB0000000u + Index));
		}

		/** Writes the asset to Path. */
		bool Write(const FString& Path) const
		{
			return FFileHelper::SaveStringToFile(ToText(), *Path);
		}

	private:
		FString ToText() const
		{
			FString All = Text;
			for (int32 Index = 0; Index < Functions.Num(); ++Index)
			{
				const FFunction& Function = Functions[Index];
				All += FString::Printf(TEXT("   Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_%d\"\n")
					TEXT("      FunctionReference=(MemberParent=Class'\"/Script/Engine.Actor\"',MemberName=\"EnableInput\")\n")
					TEXT("      NodePosX=%d\n      NodePosY=%d\n      NodeGuid=%s\n"),
					Index, FMath::RoundToInt(Function.Position.X), FMath::RoundToInt(Function.Position.Y), *Guid(0xA0000000u + Index));
				if (!Function.Comment.IsEmpty())
				{
					All += FString::Printf(TEXT("      NodeComment=\"%s\"\n"), *Function.Comment);
				}
				All += Pin(Index, false, Function.LinkedIn);
				All += Pin(Index, true, Function.LinkedOut);
				All += TEXT("   End Object\n");
			}
			All += TEXT("   Schema=\"/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\"\nEnd Object\n");
			return All;
		}

		struct FFunction
		{
			FVector2f Position;
			FString Comment;
			TArray<int32> LinkedIn;
			TArray<int32> LinkedOut;
		};

		FVector2f ToGraph(const FVector2f& PanelPosition) const
		{
			return Origin + PanelPosition / Zoom;
		}

		static FString Guid(uint32 Value)
		{
			return FString::Printf(TEXT("%08X%08X%08X%08X"), 0x5C0FFEEu, 0u, 0u, Value);
		}

		static FString PinId(int32 Node, bool bOutput)
		{
			return Guid(0xC0000000u + uint32(Node) * 2u + (bOutput ? 1u : 0u));
		}

		static FString Pin(int32 Node, bool bOutput, const TArray<int32>& Linked)
		{
			FString Links;
			for (const int32 Other : Linked)
			{
				Links += FString::Printf(TEXT("K2Node_CallFunction_%d %s,"), Other, *PinId(Other, !bOutput));
			}
			return FString::Printf(TEXT("      CustomProperties Pin (PinId=%s,PinName=\"%s\",%sPinType.PinCategory=\"exec\",%s)\n"),
				*PinId(Node, bOutput), bOutput ? TEXT("then") : TEXT("execute"), bOutput ? TEXT("Direction=\"EGPD_Output\",") : TEXT(""),
				Links.IsEmpty() ? TEXT("") : *FString::Printf(TEXT("LinkedTo=(%s),"), *Links));
		}

		FVector2f Origin;
		float Zoom;
		FString Text;
		TArray<FFunction> Functions;
		int32 NumBoxes = 0;
	};

	/** Writes the edge graph for a view into the test's temporary folder and returns its path. */
	FString WriteEdgeGraph(const FVector2f& Origin, float Zoom, const TCHAR* Name)
	{
		const FVector2f Panel(1280.0f, 800.0f);
		FEdgeGraphWriter Writer(Origin, Zoom);
		// Nodes in view wired out to nodes far away on every side, and wired in from them.
		const int32 Middle = Writer.AddFunction(FVector2f(500.0f, 300.0f));
		const FVector2f FarOut[] = { { 40000.0f, 300.0f }, { -40000.0f, 200.0f }, { 600.0f, -30000.0f }, { 700.0f, 30000.0f } };
		for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(FarOut)); ++Index)
		{
			const int32 Far = Writer.AddFunction(FarOut[Index]);
			if (Index % 2 == 0)
			{
				Writer.Link(Middle, Far);
			}
			else
			{
				Writer.Link(Far, Middle);
			}
		}
		// A node straddling each edge, each wired to a node far beyond it.
		const FVector2f Straddling[] = { { Panel.X - 40.0f, 400.0f }, { -60.0f, 500.0f }, { 300.0f, -20.0f }, { 900.0f, Panel.Y - 15.0f } };
		for (const FVector2f& Position : Straddling)
		{
			const int32 Edge = Writer.AddFunction(Position);
			Writer.Link(Edge, Writer.AddFunction(Position * 30.0f));
		}
		// Boxes just outside each edge, stock and note comments by turns.
		const float Gaps[] = { 2.0f, 30.0f, 63.0f, 65.0f, 100.0f };
		const FVector2f BoxSize(200.0f, 120.0f);
		for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Gaps)); ++Index)
		{
			const float Gap = Gaps[Index];
			const float Along = 40.0f + 230.0f * float(Index);
			const bool bNote = Index % 2 == 0;
			Writer.AddBox(FVector2f(Along, -Gap - BoxSize.Y), BoxSize, bNote);
			Writer.AddBox(FVector2f(-Gap - BoxSize.X, Along * 0.6f), BoxSize, !bNote);
			Writer.AddBox(FVector2f(Along, Panel.Y + Gap), BoxSize, !bNote);
			Writer.AddBox(FVector2f(Panel.X + Gap, Along * 0.6f), BoxSize, bNote);
		}
		// A box straddling the top edge and one holding the middle node.
		Writer.AddBox(FVector2f(700.0f, -60.0f), FVector2f(300.0f, 200.0f), true);
		Writer.AddBox(FVector2f(450.0f, 250.0f), FVector2f(400.0f, 250.0f), true);
		// Far-off note comments that no view here shows.
		for (int32 Index = 0; Index < 40; ++Index)
		{
			Writer.AddBox(FVector2f(5000.0f + 300.0f * float(Index % 8), 5000.0f + 200.0f * float(Index / 8)), BoxSize, true);
		}
		const FString Path = FPaths::Combine(FString(UTF8_TO_TCHAR(::testing::TempDir().c_str())), FString(Name));
		EXPECT_TRUE(Writer.Write(Path));
		return Path;
	}

	/** Where the edge graphs' views have their top-left corner. */
	const FVector2f EdgeOrigin(1000.0f, 2000.0f);

	FPicture MakePicture(const FPictureCase& Case)
	{
		FPicture Picture;
		if (Case.File[0] == 0)
		{
			Picture.Path = WriteEdgeGraph(EdgeOrigin, Case.EdgeZoom, *FString::Printf(TEXT("EdgeGraph-%s.t3d"), UTF8_TO_TCHAR(Case.Label)));
		}
		else
		{
			Picture.Path = FString(TEXT(SCRIVLET_SOURCE_DIR "/")) + Case.File;
		}
		const FVector2f Middle = Case.ViewKind == EViewKind::Whole || Case.ViewKind == EViewKind::EdgeView ? FVector2f(0.0f, 0.0f) : GetMiddleOfNodes(Picture.Path);
		switch (Case.ViewKind)
		{
		case EViewKind::Whole:
			break;
		case EViewKind::OneToOneAtMiddle:
			Picture.View = ViewAt(Middle, 1.0f);
			break;
		case EViewKind::Zoom0_1AtMiddle:
			Picture.View = ViewAt(Middle - FVector2f(6000.0f, 7000.0f), 0.1f);
			break;
		case EViewKind::SmallWindowAtMiddle:
			Picture.View = ViewAt(Middle - FVector2f(200.0f, 150.0f), 1.0f);
			Picture.WindowSize = FVector2f(400.0f, 300.0f);
			break;
		case EViewKind::EdgeView:
			Picture.View = ViewAt(EdgeOrigin, Case.EdgeZoom);
			break;
		}
		return Picture;
	}

	class RenderForPicture : public ::testing::TestWithParam<FPictureCase>
	{
	};

	TEST_P(RenderForPicture, DrawsWhatEveryWidgetDraws)
	{
		const FPicture Picture = MakePicture(GetParam());
		const FRendered Whole = Render(Picture, false);
		const FRendered Bounded = Render(Picture, true);
		ASSERT_FALSE(Whole.Svg.IsEmpty());
		EXPECT_EQ(Whole.NumWidgets, Whole.NumNodes);
		EXPECT_TRUE(Whole.Svg == Bounded.Svg) << DescribeDifference(Whole.Svg, Bounded.Svg);
		if (GetParam().bLeavesNodesOut)
		{
			EXPECT_LT(Bounded.NumWidgets, Bounded.NumNodes) << "the picture's widgets only, not a fall-back to every widget";
		}
	}

	/** The content assets and the real exports at four views each. */
	const FPictureCase AssetCases[] = {
#define SCRIVLET_ASSET_CASES(Name, File) \
		{ Name "_Whole", TEXT(File), 0.0f, EViewKind::Whole, false }, \
		{ Name "_OneToOneAtMiddle", TEXT(File), 0.0f, EViewKind::OneToOneAtMiddle, false }, \
		{ Name "_Zoom0_1AtMiddle", TEXT(File), 0.0f, EViewKind::Zoom0_1AtMiddle, false }, \
		{ Name "_SmallWindowAtMiddle", TEXT(File), 0.0f, EViewKind::SmallWindowAtMiddle, false },
		SCRIVLET_ASSET_CASES("PlayerCharacter", "Host/Content/PlayerCharacter.t3d")
		SCRIVLET_ASSET_CASES("RustyMetal", "Host/Content/RustyMetal.t3d")
		SCRIVLET_ASSET_CASES("StoryOutline", "Host/Content/StoryOutline.t3d")
		SCRIVLET_ASSET_CASES("Clipboard01", "Tests/Data/Clipboard/sample-01.txt")
		SCRIVLET_ASSET_CASES("Clipboard02", "Tests/Data/Clipboard/sample-02.txt")
		SCRIVLET_ASSET_CASES("Clipboard03", "Tests/Data/Clipboard/sample-03.txt")
		SCRIVLET_ASSET_CASES("Clipboard04", "Tests/Data/Clipboard/sample-04.txt")
		SCRIVLET_ASSET_CASES("Clipboard05", "Tests/Data/Clipboard/sample-05.txt")
		SCRIVLET_ASSET_CASES("Clipboard06", "Tests/Data/Clipboard/sample-06.txt")
#undef SCRIVLET_ASSET_CASES
	};

	/** The edge graph at 1:1 and at zoom 0.1, at its own view and framed whole. */
	const FPictureCase EdgeCases[] = {
		{ "EdgeGraph_OneToOne", TEXT(""), 1.0f, EViewKind::EdgeView, true },
		{ "EdgeGraph_Zoom0_1", TEXT(""), 0.1f, EViewKind::EdgeView, true },
		{ "EdgeGraph_OneToOne_Whole", TEXT(""), 1.0f, EViewKind::Whole, true },
		{ "EdgeGraph_Zoom0_1_Whole", TEXT(""), 0.1f, EViewKind::Whole, false },
	};

	std::string CaseName(const ::testing::TestParamInfo<FPictureCase>& Info)
	{
		return Info.param.Label;
	}

	INSTANTIATE_TEST_SUITE_P(Assets, RenderForPicture, ::testing::ValuesIn(AssetCases), CaseName);
	INSTANTIATE_TEST_SUITE_P(Edges, RenderForPicture, ::testing::ValuesIn(EdgeCases), CaseName);

	/** A node widget that grows 4000 units wider when first painted, as no measure before the frame can know. */
	class SGrowingNode : public SGraphNode
	{
	public:
		SLATE_BEGIN_ARGS(SGrowingNode)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, UEdGraphNode* InNode)
		{
			GraphNode = InNode;
			UpdateGraphNode();
		}

		virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override
		{
			SGraphNode::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
			if (!bGrown)
			{
				bGrown = true;
				Invalidate(EInvalidateWidgetReason::Layout);
			}
		}

		virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
		{
			return SGraphNode::ComputeDesiredSize(LayoutScaleMultiplier) + FVector2D(bGrown ? 4000.0 : 0.0, 0.0);
		}

	private:
		bool bGrown = false;
	};

	/** Makes SGrowingNode for the nodes whose comment says so. */
	class FGrowingNodeFactory : public FGraphPanelNodeFactory
	{
	public:
		virtual TSharedPtr<SGraphNode> CreateNode(UEdGraphNode* Node) const override
		{
			if (Node->NodeComment != TEXT("Grows when painted"))
			{
				return nullptr;
			}
			return SNew(SGrowingNode, Node);
		}
	};

	TEST(RenderForPictureFallback, ANodeThatGrowsInTheFirstFrameGetsEveryWidgetAndTheSamePicture)
	{
		// The node in the opening view, the graph's rightmost, grows as it is painted, so the view that
		// frames the whole graph is not the one the widgets were chosen for: the graph is shown again
		// with every widget.
		const TSharedPtr<FGrowingNodeFactory> Factory = MakeShared<FGrowingNodeFactory>();
		FEdGraphUtilities::RegisterVisualNodeFactory(Factory);
		FEdgeGraphWriter Writer(FVector2f(0.0f, 0.0f), 1.0f);
		for (int32 Index = 0; Index < 40; ++Index)
		{
			Writer.AddBox(FVector2f(-20000.0f + 500.0f * float(Index), 3000.0f), FVector2f(400.0f, 300.0f), true);
		}
		Writer.AddFunction(FVector2f(100.0f, 100.0f), TEXT("Grows when painted"));
		const FString Path = FPaths::Combine(FString(UTF8_TO_TCHAR(::testing::TempDir().c_str())), FString(TEXT("GrowingNode.t3d")));
		ASSERT_TRUE(Writer.Write(Path));

		FPicture Picture;
		Picture.Path = Path;
		const FRendered Whole = Render(Picture, false);
		const FRendered Bounded = Render(Picture, true);
		FEdGraphUtilities::UnregisterVisualNodeFactory(Factory);
		EXPECT_TRUE(Whole.Svg == Bounded.Svg) << DescribeDifference(Whole.Svg, Bounded.Svg);
		EXPECT_EQ(Bounded.NumWidgets, Bounded.NumNodes);
	}
}
