// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphPanel.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphUtilities.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "Rendering/DrawElements.h"
#include "SGraphNode.h"
#include "SGraphNodeComment.h"
#include "SGraphNodeKnot.h"
#include "SGraphPin.h"
#include "Styling/AppStyle.h"
#include "ToolMenus.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace UE::GraphPanel::Private
{
	/** Wire thicknesses in graph units, as the engine's graph editor preferences default them. */
	constexpr float DataWireThickness = 1.5f;
	constexpr float ExecWireThickness = 2.5f;

	/**
	 * The tangent a wire leaves its output pin with and enters its input pin with, in panel units:
	 * always horizontal, as the engine's wires are, and longer the further apart the pins are (a wire
	 * running backwards loops out further), so that close pins get a gentle S and distant ones a long one.
	 */
	FVector2f WireTangent(const FVector2f& Start, const FVector2f& End, float Zoom)
	{
		const FVector2f Delta = End - Start;
		const bool bForward = Delta.X >= 0.0f;
		const float Reach = bForward ? FMath::Min(FMath::Abs(Delta.X), 1000.0f * Zoom) : FMath::Min(FMath::Abs(Delta.X), 200.0f * Zoom) * 2.0f;
		const float Rise = FMath::Min(FMath::Abs(Delta.Y), (bForward ? 1000.0f : 200.0f) * Zoom) * (bForward ? 0.5f : 1.5f);
		return FVector2f(FMath::Max(Reach + Rise, 20.0f * Zoom), 0.0f);
	}

	/**
	 * Registers the node context menu of SchemaClass and of each schema class above it, each menu the
	 * child of its super class's, so that an extension of the base schema's menu reaches every graph.
	 */
	void RegisterSchemaContextMenus(UClass* SchemaClass)
	{
		UToolMenus* ToolMenus = UToolMenus::Get();
		for (UClass* Class = SchemaClass; Class != nullptr && Class->IsChildOf(UEdGraphSchema::StaticClass()); Class = Class->GetSuperClass())
		{
			const FName MenuName = UEdGraphSchema::GetContextMenuName(Class);
			UClass* SuperClass = Class->GetSuperClass();
			const bool bIsBase = Class == UEdGraphSchema::StaticClass() || SuperClass == nullptr;
			const FName ParentName = bIsBase ? NAME_None : UEdGraphSchema::GetContextMenuName(SuperClass);
			if (!ToolMenus->IsMenuRegistered(MenuName))
			{
				ToolMenus->RegisterMenu(MenuName, ParentName, EMultiBoxType::Menu, false);
			}
			if (bIsBase)
			{
				break;
			}
		}
	}
}

SGraphPanel::SGraphPanel()
	: GraphObj(nullptr)
	, LastTopApplied(nullptr)
	, LastNextRedo(nullptr)
	, LastUndoneCount(0)
	, bVisualUpdatePending(false)
	, bGraphActionMenuOpen(false)
{
}

SGraphPanel::~SGraphPanel()
{
	if (UEdGraph* Graph = ListenedGraph.Get())
	{
		Graph->RemoveOnGraphChangedHandler(GraphChangedHandle);
	}
	if (UTransBuffer* History = ListenedHistory.Get())
	{
		History->OnHistoryChanged.Remove(HistoryChangedHandle);
	}
}

void SGraphPanel::Construct(const FArguments& InArgs)
{
	GraphObj = InArgs._GraphObj;
	IsEditable = InArgs._IsEditable;
	NodeWidgetFilter = InArgs._NodeWidgetFilter;
	if (GraphObj != nullptr)
	{
		ListenedGraph = GraphObj.Get();
		GraphChangedHandle = GraphObj->AddOnGraphChangedHandler(FOnGraphChanged::FDelegate::CreateSP(this, &SGraphPanel::OnGraphChanged));
	}
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		UTransBuffer* History = GEditor->Trans;
		ListenedHistory = History;
		ReadHistoryState(LastTopApplied, LastNextRedo, LastUndoneCount);
		HistoryChangedHandle = History->OnHistoryChanged.AddSP(this, &SGraphPanel::OnUndoHistoryChanged);
	}
	Update();
}

void SGraphPanel::ReadHistoryState(const void*& OutTopApplied, const void*& OutNextRedo, int32& OutUndone) const
{
	OutTopApplied = nullptr;
	OutNextRedo = nullptr;
	OutUndone = 0;
	const UTransBuffer* History = ListenedHistory.Get();
	if (History == nullptr)
	{
		return;
	}
	const int32 QueueLength = History->GetQueueLength();
	OutUndone = History->GetUndoCount();
	const int32 TopIndex = QueueLength - OutUndone - 1;
	OutTopApplied = TopIndex >= 0 ? History->GetTransaction(TopIndex) : nullptr;
	OutNextRedo = OutUndone > 0 ? History->GetTransaction(QueueLength - OutUndone) : nullptr;
}

void SGraphPanel::OnUndoHistoryChanged()
{
	// An undo step restores, and a finished transaction may have changed, nodes the panel was not
	// told of one by one: every node's rectangle is read again at the next arrange.
	RefreshAllNodeBounds();
	const void* TopApplied = nullptr;
	const void* NextRedo = nullptr;
	int32 Undone = 0;
	ReadHistoryState(TopApplied, NextRedo, Undone);
	const bool bWasUndo = LastTopApplied != nullptr && Undone == LastUndoneCount + 1 && NextRedo == LastTopApplied;
	const bool bWasRedo = LastNextRedo != nullptr && Undone == LastUndoneCount - 1 && TopApplied == LastNextRedo;
	if (bWasUndo || bWasRedo)
	{
		bVisualUpdatePending = true;
	}
	LastTopApplied = TopApplied;
	LastNextRedo = NextRedo;
	LastUndoneCount = Undone;
}

void SGraphPanel::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SNodePanel::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
	if (bVisualUpdatePending)
	{
		bVisualUpdatePending = false;
		SyncWithGraph();
	}
}

UEdGraph* SGraphPanel::GetGraphObj() const
{
	return GraphObj;
}

bool SGraphPanel::IsGraphEditable() const
{
	return IsEditable.Get(true) && (GraphObj == nullptr || GraphObj->bEditable);
}

bool SGraphPanel::IsPanelEditable() const
{
	return IsGraphEditable();
}

void SGraphPanel::Update()
{
	RemoveAllNodes();
	WireLinks.Reset();
	++NodeWidgetsGeneration;
	if (GraphObj == nullptr)
	{
		return;
	}
	for (UEdGraphNode* Node : GraphObj->Nodes)
	{
		if (Node != nullptr && (!NodeWidgetFilter || NodeWidgetFilter(*Node)))
		{
			AddNode(Node, false);
		}
	}
}

void SGraphPanel::SetNodeWidgetFilter(TFunction<bool(const UEdGraphNode&)> Filter)
{
	NodeWidgetFilter = MoveTemp(Filter);
}

TSharedRef<SGraphNode> SGraphPanel::MakeNodeWidget(UEdGraphNode* Node)
{
	TSharedPtr<SGraphNode> Widget = FEdGraphUtilities::CreateVisualNodeFromFactories(Node);
	if (!Widget.IsValid())
	{
		int32 KnotInputIndex = INDEX_NONE;
		int32 KnotOutputIndex = INDEX_NONE;
		if (UEdGraphNode_Comment* CommentNode = Cast<UEdGraphNode_Comment>(Node))
		{
			Widget = SNew(SGraphNodeComment, CommentNode);
		}
		else if (Node->ShouldDrawNodeAsControlPointOnly(KnotInputIndex, KnotOutputIndex))
		{
			Widget = SNew(SGraphNodeKnot, Node);
		}
		else
		{
			Widget = SNew(SGraphNode, Node);
		}
	}
	const TSharedRef<SGraphNode> WidgetRef = Widget.ToSharedRef();
	WidgetRef->SetOwner(SharedThis(this));
	return WidgetRef;
}

TSharedRef<SGraphNode> SGraphPanel::MakeMeasuredNodeWidget(UEdGraphNode* Node)
{
	check(Node != nullptr);
	const TSharedRef<SGraphNode> Widget = MakeNodeWidget(Node);
	// As the prepass measures a node just added (SNodePanel::CustomPrepass).
	if (Widget->GetVisibility() != EVisibility::Collapsed)
	{
		Widget->SlatePrepass(GetPrepassLayoutScaleMultiplier());
	}
	return Widget;
}

TSharedPtr<SGraphNode> SGraphPanel::AddNode(UEdGraphNode* Node, bool bSelectAndRename)
{
	const TSharedRef<SGraphNode> WidgetRef = MakeNodeWidget(Node);
	Node->DEPRECATED_NodeWidget = WidgetRef;
	AddGraphNode(WidgetRef);
	++NodeWidgetsGeneration;

	if (bSelectAndRename)
	{
		// As the editor does for new comment boxes: the placed node is the selection, and its widget
		// gets the chance to start title editing at once.
		SelectionManager.SelectSingleNode(Node);
		WidgetRef->RequestRenameOnSpawn();
	}
	return WidgetRef;
}

void SGraphPanel::RemoveNode(const UEdGraphNode* Node)
{
	const TSharedPtr<SNode> Widget = GetNodeWidgetFromObject(Node);
	if (Widget.IsValid())
	{
		WireLinks.Remove(static_cast<const SGraphNode*>(Widget.Get()));
		RemoveGraphNode(Widget.ToSharedRef());
		++NodeWidgetsGeneration;
	}
	if (NodeForMenu.Get() == Node)
	{
		DismissContextMenus();
	}
}

void SGraphPanel::OnGraphChanged(const FEdGraphEditAction& Action)
{
	const bool bAdd = (Action.Action & GRAPHACTION_AddNode) != 0;
	const bool bRemove = (Action.Action & GRAPHACTION_RemoveNode) != 0;
	const bool bSelect = (Action.Action & GRAPHACTION_SelectNode) != 0;

	if (bRemove)
	{
		for (const UEdGraphNode* Node : Action.Nodes)
		{
			RemoveNode(Node);
		}
	}
	if (bAdd)
	{
		if (bSelect)
		{
			SelectionManager.ClearSelectionSet();
		}
		for (const UEdGraphNode* Node : Action.Nodes)
		{
			UEdGraphNode* MutableNode = const_cast<UEdGraphNode*>(Node);
			if (!GetNodeWidgetFromObject(Node).IsValid() && MutableNode != nullptr)
			{
				const TSharedPtr<SGraphNode> Widget = AddNode(MutableNode, false);
				if (bSelect && Widget.IsValid())
				{
					SelectionManager.SetNodeSelection(MutableNode, true);
					Widget->RequestRenameOnSpawn();
				}
			}
		}
	}
	if (!bAdd && !bRemove && (Action.Action & GRAPHACTION_EditNode) == 0)
	{
		// Anything may have changed (undo, redo, bulk edits): bring the widgets in line with the nodes.
		SyncWithGraph();
	}
}

void SGraphPanel::SyncWithGraph()
{
	// Anything may differ (after undo a node's size, position or pins are the restored ones), so every
	// widget is made again from its node, as the editor does; the selection survives for the nodes
	// still in the graph.
	Update();
	TArray<UObject*> Gone;
	for (UObject* Selected : SelectionManager.SelectedNodes)
	{
		if (!GetNodeWidgetFromObject(Selected).IsValid())
		{
			Gone.Add(Selected);
		}
	}
	for (UObject* Selected : Gone)
	{
		SelectionManager.SetNodeSelection(Selected, false);
	}
}

TSharedPtr<SGraphNode> SGraphPanel::GetNodeWidgetFromNode(const UEdGraphNode* Node) const
{
	return StaticCastSharedPtr<SGraphNode>(GetNodeWidgetFromObject(Node));
}

TSharedPtr<SGraphNode> SGraphPanel::GetNodeWidgetFromGuid(FGuid Guid) const
{
	for (const TSharedRef<SNode>& Widget : Children)
	{
		const UEdGraphNode* Node = Cast<UEdGraphNode>(Widget->GetObjectBeingDisplayed());
		if (Node != nullptr && Node->NodeGuid == Guid)
		{
			return StaticCastSharedRef<SGraphNode>(Widget);
		}
	}
	return nullptr;
}

TSharedRef<SGraphNode> SGraphPanel::GetChild(int32 ChildIndex)
{
	return StaticCastSharedRef<SGraphNode>(Children[ChildIndex]);
}

UToolMenu* SGraphPanel::GetOpenNodeContextMenu() const
{
	return OpenNodeMenu;
}

const TArray<TSharedPtr<FEdGraphSchemaAction>>& SGraphPanel::GetOpenGraphActions() const
{
	return OpenGraphActions;
}

bool SGraphPanel::IsGraphActionMenuOpen() const
{
	return bGraphActionMenuOpen;
}

UEdGraphNode* SGraphPanel::PickGraphAction(const FText& MenuText)
{
	if (!bGraphActionMenuOpen || GraphObj == nullptr)
	{
		return nullptr;
	}
	TSharedPtr<FEdGraphSchemaAction> Chosen;
	for (const TSharedPtr<FEdGraphSchemaAction>& Action : OpenGraphActions)
	{
		if (Action.IsValid() && Action->GetMenuDescription().ToString().Equals(MenuText.ToString(), ESearchCase::CaseSensitive))
		{
			Chosen = Action;
			break;
		}
	}
	if (!Chosen.IsValid())
	{
		return nullptr;
	}
	// The builder owns the template nodes; keep it until the action has run.
	const TSharedPtr<FGraphContextMenuBuilder> KeepBuilder = OpenGraphActionBuilder;
	DismissContextMenus();
	return Chosen->PerformAction(GraphObj, nullptr, GetPastePosition(), true);
}

void SGraphPanel::DismissContextMenus()
{
	OpenNodeMenu = nullptr;
	OpenNodeMenuContext = nullptr;
	OpenGraphActionBuilder.Reset();
	OpenGraphActions.Empty();
	bGraphActionMenuOpen = false;
}

UEdGraphNode* SGraphPanel::GetGraphNodeForMenu() const
{
	return NodeForMenu.Get();
}

UToolMenu* SGraphPanel::OpenNodeContextMenuFor(const TSharedRef<SGraphNode>& NodeWidget)
{
	OpenNodeContextMenu(NodeWidget, NodeWidget->GetPosition2f());
	return OpenNodeMenu;
}

void SGraphPanel::OpenNodeContextMenu(const TSharedRef<SNode>& Node, const FVector2f& GraphPosition)
{
	DismissContextMenus();
	UEdGraphNode* EdNode = Cast<UEdGraphNode>(Node->GetObjectBeingDisplayed());
	const UEdGraphSchema* Schema = GraphObj != nullptr ? GraphObj->GetSchema() : nullptr;
	if (EdNode == nullptr || Schema == nullptr)
	{
		return;
	}
	UE::GraphPanel::Private::RegisterSchemaContextMenus(Schema->GetClass());

	UGraphNodeContextMenuContext* Context = NewObject<UGraphNodeContextMenuContext>(GetTransientPackage());
	Context->Init(GraphObj, EdNode, nullptr, false);
	UToolMenu* Menu = UToolMenus::Get()->GenerateMenu(Schema->GetContextMenuName(), FToolMenuContext(Context));
	if (Menu != nullptr)
	{
		// The schema's entries, then the node's own, after what menu extensions added.
		Schema->GetContextMenuActions(Menu, Context);
		EdNode->GetNodeContextMenuActions(Menu, Context);
		AddNodeActionsSection(Menu);
	}
	OpenNodeMenu = Menu;
	OpenNodeMenuContext = Context;
	NodeForMenu = EdNode;
}

void SGraphPanel::OpenGraphContextMenu(const FVector2f& GraphPosition)
{
	DismissContextMenus();
	const UEdGraphSchema* Schema = GraphObj != nullptr ? GraphObj->GetSchema() : nullptr;
	if (Schema == nullptr)
	{
		return;
	}
	OpenGraphActionBuilder = MakeShared<FGraphContextMenuBuilder>(GraphObj);
	for (UObject* Selected : SelectionManager.SelectedNodes)
	{
		OpenGraphActionBuilder->SelectedObjects.Add(Selected);
	}
	Schema->GetGraphContextActions(*OpenGraphActionBuilder);
	for (int32 Index = 0; Index < OpenGraphActionBuilder->GetNumActions(); ++Index)
	{
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : OpenGraphActionBuilder->GetAction(Index).Actions)
		{
			OpenGraphActions.Add(Action);
		}
	}
	bGraphActionMenuOpen = true;
	NodeForMenu = nullptr;
}

void SGraphPanel::AddReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(GraphObj);
	Collector.AddReferencedObject(OpenNodeMenu);
	Collector.AddReferencedObject(OpenNodeMenuContext);
}

FString SGraphPanel::GetReferencerName() const
{
	return TEXT("SGraphPanel");
}

int32 SGraphPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// The layers of the engine's graph panel, back to front: background and grid, comment boxes (in
	// their sort-depth order), wires, ordinary nodes, then comment bubbles and the marquee. Hit tests
	// follow the same order, so a press lands on what is drawn on top.
	int32 CurrentLayer = LayerId;
	PaintBackgroundAsLines(FAppStyle::GetBrush(TEXT("Graph.Panel.SolidBackground")), AllottedGeometry, MyCullingRect, OutDrawElements, CurrentLayer);

	FArrangedChildren ArrangedNodes(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedNodes);
	int32 NumCommentNodes = 0;
	while (NumCommentNodes < ArrangedNodes.Num() && IsInCommentLayer(static_cast<const SNode&>(ArrangedNodes[NumCommentNodes].Widget.Get())))
	{
		++NumCommentNodes;
	}

	CurrentLayer = PaintNodes(Args, ArrangedNodes, 0, NumCommentNodes, MyCullingRect, OutDrawElements, CurrentLayer, InWidgetStyle, bParentEnabled);
	PaintWires(AllottedGeometry, ArrangedNodes, OutDrawElements, CurrentLayer);
	CurrentLayer = PaintNodes(Args, ArrangedNodes, NumCommentNodes, ArrangedNodes.Num(), MyCullingRect, OutDrawElements, CurrentLayer + 1, InWidgetStyle, bParentEnabled);
	CurrentLayer = PaintFloatingZones(Args, ArrangedNodes, MyCullingRect, OutDrawElements, CurrentLayer, InWidgetStyle, bParentEnabled);
	PaintMarquee(AllottedGeometry, MyCullingRect, OutDrawElements, CurrentLayer);
	PaintPreviewConnection(AllottedGeometry, OutDrawElements, CurrentLayer + 1);
	return CurrentLayer + 2;
}

void SGraphPanel::SetPreviewConnection(const TSharedRef<SGraphPin>& FromPin, const FVector2f& EndAbsolute, const FPinConnectionResponse* ResponseUnderPointer)
{
	PreviewFromPin = FromPin;
	PreviewEndAbsolute = EndAbsolute;
	PreviewMessage = ResponseUnderPointer != nullptr ? ResponseUnderPointer->Message : FText::GetEmpty();
	bPreviewRefused = ResponseUnderPointer != nullptr && ResponseUnderPointer->Response == CONNECT_RESPONSE_DISALLOW;
}

void SGraphPanel::ClearPreviewConnection()
{
	PreviewFromPin.Reset();
	PreviewMessage = FText::GetEmpty();
	bPreviewRefused = false;
}

FText SGraphPanel::GetPreviewConnectionMessage() const
{
	return PreviewMessage;
}

TSharedPtr<SGraphPin> SGraphPanel::FindPinWidgetAt(const FVector2f& AbsolutePosition) const
{
	// Nodes paint in child order, so the last one under the pointer is on top.
	TSharedPtr<SGraphPin> Found;
	for (const TSharedRef<SNode>& Node : Children)
	{
		const TSharedRef<SGraphNode> NodeWidget = StaticCastSharedRef<SGraphNode>(Node);
		TArray<TSharedRef<SGraphPin>> Pins;
		NodeWidget->GetPins(Pins);
		for (const TSharedRef<SGraphPin>& Pin : Pins)
		{
			if (Pin->GetVisibility() == EVisibility::Visible && Pin->GetPaintSpaceGeometry().IsUnderLocation(AbsolutePosition))
			{
				Found = Pin;
			}
		}
	}
	return Found;
}

void SGraphPanel::PaintPreviewConnection(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 Layer) const
{
	const TSharedPtr<SGraphPin> FromPin = PreviewFromPin.Pin();
	if (!FromPin.IsValid() || FromPin->GetPinObj() == nullptr)
	{
		return;
	}
	static const FName ExecCategory(TEXT("exec"));
	const float Zoom = GetZoomAmount();
	const bool bFromOutput = FromPin->GetPinObj()->Direction == EGPD_Output;
	const FVector2f PinEnd = FVector2f(AllottedGeometry.AbsoluteToLocal(FromPin->GetConnectionPointAbsolute()));
	const FVector2f PointerEnd = FVector2f(AllottedGeometry.AbsoluteToLocal(PreviewEndAbsolute));
	const FVector2f Start = bFromOutput ? PinEnd : PointerEnd;
	const FVector2f End = bFromOutput ? PointerEnd : PinEnd;
	const bool bExec = FromPin->GetPinObj()->PinType.PinCategory == ExecCategory;
	const float Thickness = (bExec ? UE::GraphPanel::Private::ExecWireThickness : UE::GraphPanel::Private::DataWireThickness) * Zoom;
	const FVector2f Tangent = UE::GraphPanel::Private::WireTangent(Start, End, Zoom);
	const FLinearColor Color = bPreviewRefused ? FLinearColor(1.0f, 0.1f, 0.1f, 1.0f) : FromPin->GetPinColor().GetSpecifiedColor();
	FSlateDrawElement::MakeSpline(OutDrawElements, Layer, AllottedGeometry.ToPaintGeometry(), Start, Tangent, End, Tangent, Thickness, ESlateDrawEffect::None, Color);
	if (!PreviewMessage.IsEmpty())
	{
		// The schema's reason beside the pointer, as the engine's drag tool tip shows it.
		const FSlateFontInfo Font(FName(TEXT("Regular")), 10.0f);
		const FVector2f TextTopLeft = PointerEnd + FVector2f(16.0f, 8.0f);
		FSlateDrawElement::MakeText(OutDrawElements, Layer + 1, AllottedGeometry.ToPaintGeometry(FVector2f(8.0f * PreviewMessage.ToString().Len(), 16.0f), FSlateLayoutTransform(TextTopLeft)),
			PreviewMessage, Font, ESlateDrawEffect::None, bPreviewRefused ? FLinearColor(1.0f, 0.4f, 0.4f, 1.0f) : FLinearColor(0.9f, 0.9f, 0.9f, 1.0f));
	}
}

void SGraphPanel::PaintWires(const FGeometry& AllottedGeometry, const FArrangedChildren& ArrangedNodes, FSlateWindowElementList& OutDrawElements, int32 WireLayer) const
{
	// Only the nodes in view are walked, so the cost follows what is on screen. A wire between two
	// nodes that are both out of view is not drawn even where it would cross the view: finding those
	// would mean walking every pin of the graph each frame.
	static const FName ExecCategory(TEXT("exec"));
	const float Zoom = GetZoomAmount();
	auto PaintWire = [&](const SGraphPin& OutputPin, const FVector2f& StartAbsolute, const FVector2f& EndAbsolute)
	{
		const FVector2f Start = FVector2f(AllottedGeometry.AbsoluteToLocal(StartAbsolute));
		const FVector2f End = FVector2f(AllottedGeometry.AbsoluteToLocal(EndAbsolute));
		const bool bExec = OutputPin.GetPinObj()->PinType.PinCategory == ExecCategory;
		const float Thickness = (bExec ? UE::GraphPanel::Private::ExecWireThickness : UE::GraphPanel::Private::DataWireThickness) * Zoom;
		const FVector2f Tangent = UE::GraphPanel::Private::WireTangent(Start, End, Zoom);
		FSlateDrawElement::MakeSpline(OutDrawElements, WireLayer, AllottedGeometry.ToPaintGeometry(), Start, Tangent, End, Tangent, Thickness, ESlateDrawEffect::None, OutputPin.GetPinColor().GetSpecifiedColor());
	};

	// The widget at each end of a link is kept per pin from frame to frame, checked against the pin's
	// links and the other node's pins as they are now, and found again (a widget lookup and a search
	// of that node's pins) only for what changed.
	auto FindEnd = [this](const UEdGraphPin* Linked, FWireLinkEnd& End)
	{
		End = FWireLinkEnd();
		End.bFound = true;
		End.Linked = Linked;
		const TSharedPtr<SGraphNode> OtherNode = Linked != nullptr ? GetNodeWidgetFromNode(Linked->GetOwningNode()) : nullptr;
		if (!OtherNode.IsValid())
		{
			return;
		}
		End.OtherNode = OtherNode.Get();
		for (const bool bInput : {true, false})
		{
			const TArray<TSharedRef<SGraphPin>>& OtherPins = bInput ? OtherNode->GetInputPins() : OtherNode->GetOutputPins();
			for (int32 PinIndex = 0; PinIndex < OtherPins.Num(); ++PinIndex)
			{
				if (OtherPins[PinIndex]->GetPinObj() == Linked)
				{
					End.OtherPin = &OtherPins[PinIndex].Get();
					End.OtherPinIndex = PinIndex;
					End.bOtherPinIsInput = bInput;
					return;
				}
			}
		}
	};
	auto IsEndCurrent = [](const UEdGraphPin* Linked, const FWireLinkEnd& End)
	{
		if (!End.bFound || End.Linked != Linked)
		{
			return false;
		}
		if (End.OtherPin == nullptr)
		{
			// No widget for the linked node: adding one changes the generation. A node widget without
			// a widget for that pin is searched again, since its pins may have been made anew.
			return End.OtherNode == nullptr;
		}
		const TArray<TSharedRef<SGraphPin>>& OtherPins = End.bOtherPinIsInput ? End.OtherNode->GetInputPins() : End.OtherNode->GetOutputPins();
		return OtherPins.IsValidIndex(End.OtherPinIndex) && &OtherPins[End.OtherPinIndex].Get() == End.OtherPin && End.OtherPin->GetPinObj() == Linked;
	};

	// Calls Visit(pin, other node, other pin) for each link of Pins whose other node IsWanted.
	auto ForEachLink = [&](const TArray<TSharedRef<SGraphPin>>& Pins, TArray<FWirePinLinks>& Kept, auto&& IsWanted, auto&& Visit)
	{
		if (Kept.Num() != Pins.Num())
		{
			Kept.Reset();
			Kept.SetNum(Pins.Num());
		}
		for (int32 PinIndex = 0; PinIndex < Pins.Num(); ++PinIndex)
		{
			const SGraphPin& PinWidget = Pins[PinIndex].Get();
			const UEdGraphPin* Pin = PinWidget.GetPinObj();
			if (Pin == nullptr)
			{
				continue;
			}
			FWirePinLinks& Links = Kept[PinIndex];
			if (Links.PinWidget != &PinWidget || Links.Pin != Pin)
			{
				Links.PinWidget = &PinWidget;
				Links.Pin = Pin;
				Links.Ends.Reset();
			}
			if (Links.Ends.Num() != Pin->LinkedTo.Num())
			{
				Links.Ends.Reset();
				Links.Ends.SetNum(Pin->LinkedTo.Num());
			}
			for (int32 LinkIndex = 0; LinkIndex < Pin->LinkedTo.Num(); ++LinkIndex)
			{
				const UEdGraphPin* Linked = Pin->LinkedTo[LinkIndex];
				FWireLinkEnd& End = Links.Ends[LinkIndex];
				if (!IsEndCurrent(Linked, End))
				{
					FindEnd(Linked, End);
				}
				if (End.OtherPin != nullptr && IsWanted(*End.OtherNode))
				{
					Visit(PinWidget, *End.OtherNode, *End.OtherPin);
				}
			}
		}
	};

	for (int32 Index = 0; Index < ArrangedNodes.Num(); ++Index)
	{
		const FArrangedWidget& Arranged = ArrangedNodes[Index];
		const SGraphNode& NodeWidget = static_cast<const SGraphNode&>(Arranged.Widget.Get());
		if (NodeWidget.GetOutputPins().Num() == 0 && NodeWidget.GetInputPins().Num() == 0)
		{
			// No wire starts or ends here (a comment box, a node without pins): no links to keep.
			continue;
		}
		FNodeWireLinks& NodeLinks = WireLinks.FindOrAdd(&NodeWidget);
		if (NodeLinks.Generation != NodeWidgetsGeneration)
		{
			NodeLinks.Generation = NodeWidgetsGeneration;
			NodeLinks.OutputPins.Reset();
			NodeLinks.InputPins.Reset();
		}
		// An output pin's end is found once for all its wires.
		const SGraphPin* StartPin = nullptr;
		FVector2f Start = FVector2f::ZeroVector;
		ForEachLink(NodeWidget.GetOutputPins(), NodeLinks.OutputPins, [](const SGraphNode&) { return true; },
			[&](const SGraphPin& PinWidget, const SGraphNode& OtherNode, const SGraphPin& OtherPin)
		{
			if (StartPin != &PinWidget)
			{
				StartPin = &PinWidget;
				Start = GetWireAnchor(NodeWidget, Arranged.Geometry, PinWidget);
			}
			PaintWire(PinWidget, Start, GetWireAnchor(OtherNode, MakeNodeGeometry(AllottedGeometry, OtherNode), OtherPin));
		});
		// Wires coming in from nodes out of view: their output end did not draw them.
		ForEachLink(NodeWidget.GetInputPins(), NodeLinks.InputPins, [this](const SGraphNode& OtherNode) { return !IsNodeInView(OtherNode); },
			[&](const SGraphPin& PinWidget, const SGraphNode& OtherNode, const SGraphPin& OtherPin)
		{
			PaintWire(OtherPin, GetWireAnchor(OtherNode, MakeNodeGeometry(AllottedGeometry, OtherNode), OtherPin), GetWireAnchor(NodeWidget, Arranged.Geometry, PinWidget));
		});
	}
}

FVector2f SGraphPanel::GetWireAnchor(const SGraphNode& NodeWidget, const FGeometry& NodeGeometry, const SGraphPin& PinWidget) const
{
	// Pin positions come from this frame's arrangement: the paint pass culls pins outside the view,
	// so their painted geometry may be from an earlier frame.
	FGeometry PinGeometry;
	if (FindDescendantGeometry(NodeWidget, NodeGeometry, PinWidget, PinGeometry))
	{
		return PinWidget.GetConnectionPointAbsolute(PinGeometry);
	}
	// A node drawn without its pins (the lowest level of detail) keeps each pin where it was when the
	// node was last painted whole; a node never painted whole has its wires at the middle of its sides.
	const bool bInput = PinWidget.GetPinObj() != nullptr && PinWidget.GetPinObj()->Direction == EGPD_Input;
	const FVector2f NodeSize = FVector2f(NodeGeometry.GetLocalSize());
	FVector2f LocalAnchor(bInput ? 0.0f : NodeSize.X, NodeSize.Y * 0.5f);
	FGeometry LastNode;
	if (NodeWidget.GetLastFullDetailPaintGeometry(LastNode) && !PinWidget.GetPaintSpaceGeometry().GetLocalSize().IsZero())
	{
		LocalAnchor = FVector2f(LastNode.AbsoluteToLocal(PinWidget.GetConnectionPointAbsolute(PinWidget.GetPaintSpaceGeometry())));
	}
	return FVector2f(NodeGeometry.LocalToAbsolute(LocalAnchor));
}
