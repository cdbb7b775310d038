// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphNodeCommentNote.h"

#include "CommentNoteColorPreview.h"
#include "CommentNoteWidgetHelpers.h"
#include "EdGraphNode_CommentNote.h"
#include "Framework/Application/SlateApplication.h"
#include "GraphEditor.h"
#include "GraphEditorSettings.h"
#include "Rendering/DrawElements.h"
#include "SCommentBubble.h"
#include "SGraphPanel.h"
#include "ScopedTransaction.h"
#include "Styling/AppStyle.h"
#include "Styling/WidgetStyle.h"
#include "TutorialMetaData.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

namespace UE::Scrivlet::Private
{
	/** The title wraps this far inside the box's width, leaving room for the title bar's padding. */
	constexpr float TitleWrapInset = 32.0f;

	/**
	 * Height of the box that is not the title's: the body's and title bar's padding, the error row and
	 * the part of the note area that stays clickable below the title however long the title grows.
	 */
	constexpr float TitleHeightReserve = 36.0f;

	/** Space between the box's edge and its title bar and note. */
	constexpr float BodyPadding = 3.0f;

	/** Space around the error row, which sits between the title bar and the note. */
	constexpr float ErrorRowPadding = 1.0f;

	/** Space between the body's edges (inside BodyPadding) and the note's text. */
	constexpr float NotePaddingHorizontal = 6.0f;
	constexpr float NotePaddingVertical = 4.0f;

	/**
	 * The room a box grown for its note leaves between the note's last line and the topmost node it
	 * encloses, so that the line reads as the box's and not as a caption of the node.
	 */
	constexpr float NoteNodeClearance = 8.0f;

	/** Width of the resize bands along each edge. */
	constexpr float ResizeBandWidth = 10.0f;

	/** How much a single resize step may grow the box in each dimension. */
	constexpr float ResizeGrowthLimit = 100.0f;

	/** The handle's lower right corner sits this far inside the widget's lower right corner. */
	constexpr float HandleInset = 3.0f;

	/** Offsets from the title bar's edges to the title's rectangle. */
	constexpr float TitleRectLeftOffset = 13.0f;
	constexpr float TitleRectTopOffset = 8.0f;
	constexpr float TitleRectRightOffset = -3.0f;
	constexpr float TitleRectBottomOffset = 0.0f;

	/** The type name with which SNew records note-comment widgets. */
	const FName& GetNoteWidgetTypeName()
	{
		static const FName TypeName(TEXT("SGraphNodeCommentNote"));
		return TypeName;
	}
}

void SGraphNodeCommentNote::Construct(const FArguments& InArgs, UEdGraphNode_CommentNote* InNode)
{
	GraphNode = InNode;
	bWasSelected = false;

	ZoomCurve = SpawnAnim.AddCurve(0.0f, 0.1f, ECurveEaseFunction::Linear);
	FadeCurve = SpawnAnim.AddCurve(0.15f, 0.15f, ECurveEaseFunction::Linear);

	const FVector2f BoxSize = InNode->GetBoxSize();
	LastSeenWidth = static_cast<int32>(BoxSize.X);

	// The panel asks for these at every paint; looking a brush up by name each time would cost more
	// than the rest of the query.
	ShadowBrush = FAppStyle::GetBrush(TEXT("Graph.Node.Shadow"));
	SelectedShadowBrush = FAppStyle::GetBrush(TEXT("Graph.Node.ShadowSelected"));
	ResizeHandleBrush = FAppStyle::GetBrush(TEXT("Graph.Node.Comment.Handle"));
	BodyBrush = FAppStyle::GetBrush(TEXT("Kismet.Comment.Background"));
	TitleBarBrush = FAppStyle::GetBrush(TEXT("Graph.Node.TitleBackground"));
	GraphBackgroundBrush = FAppStyle::GetBrush(TEXT("Graph.Panel.SolidBackground"));

	UpdateGraphNode();

	UserSize.X = BoxSize.X;
	UserSize.Y = BoxSize.Y;

	CacheDesiredSize(1.0f);

	MouseZone = CRWZ_NotInWindow;
	bUserIsDragging = false;

	// Zoomed far out the tree need not be measured again at every frame (see CustomPrepass).
	bHasCustomPrepass = true;
}

SGraphNodeCommentNote::~SGraphNodeCommentNote()
{
}

void SGraphNodeCommentNote::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SGraphNode::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);

	LastSeenWidth = static_cast<int32>(UserSize.X);

	const UEdGraphNode_CommentNote* NoteNode = CastChecked<UEdGraphNode_CommentNote>(GraphNode);
	const bool bBubbleVisible = NoteNode->bCommentBubbleVisible_InDetailsPanel;
	if (bBubbleVisible != bLastBubbleVisible)
	{
		// The bubble caches the node's bubble flags; it only looks again when told to.
		BubbleWidget->UpdateBubble();
		bLastBubbleVisible = bBubbleVisible;
	}

	if (NoteNode->FontSize != BuiltFontSize)
	{
		// The font size is baked into the title style, so a new size needs a new tree.
		UpdateGraphNode();
	}
}

bool SGraphNodeCommentNote::IsOverNoteArea(const FPointerEvent& MouseEvent) const
{
	if (!NoteTextArea.IsValid())
	{
		return false;
	}
	const FGeometry& NoteGeometry = NoteTextArea->GetPaintSpaceGeometry();
	const FVector2f LocalPosition(NoteGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()));
	const FVector2f NoteSize(NoteGeometry.GetLocalSize());
	return LocalPosition.X >= 0.0f && LocalPosition.Y >= 0.0f && LocalPosition.X <= NoteSize.X && LocalPosition.Y <= NoteSize.Y;
}

EVisibility SGraphNodeCommentNote::GetNoteAreaVisibility() const
{
	return IsEditingNote() ? EVisibility::Visible : EVisibility::HitTestInvisible;
}

FReply SGraphNodeCommentNote::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	bNotePressPending = false;
	const bool bLeftButton = MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton;
	const FVector2f LocalPosition(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()));
	if (bLeftButton && !IsNameReadOnly() && FindMouseZone(LocalPosition) == CRWZ_InWindow && IsOverNoteArea(MouseEvent))
	{
		if (IsEditingNote())
		{
			// The note takes the pointer while edited; a press that found the box instead was aimed
			// before the note could be hit (a second click in the same frame) and is the note's. The
			// note's handlers are reached as SWidget declares them, whatever access the text widget
			// gives its own overrides.
			return StaticCastSharedPtr<SWidget>(NoteTextArea)->OnMouseButtonDown(NoteTextArea->GetPaintSpaceGeometry(), MouseEvent);
		}

		// A click edits the note, a drag is the graph's marquee: which one is known only later.
		bNotePressPending = true;
		NotePressEvent = MouseEvent;
		return FReply::Handled().CaptureMouse(SharedThis(this));
	}
	return SGraphNodeResizable::OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SGraphNodeCommentNote::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bNotePressPending || !FSlateApplication::Get().DoesWidgetHaveMouseCapture(SharedThis(this)))
	{
		bNotePressPending = false;
		return SGraphNodeResizable::OnMouseMove(MyGeometry, MouseEvent);
	}

	const FVector2f Moved = FVector2f(MouseEvent.GetScreenSpacePosition()) - FVector2f(NotePressEvent.GetScreenSpacePosition());
	if (Moved.SizeSquared() < FSlateApplication::Get().GetDragTriggerDistanceSquared())
	{
		return FReply::Handled();
	}

	// A drag: the graph gets the press it would have had on a stock comment's body, where it starts
	// the marquee, and the pointer with it.
	bNotePressPending = false;
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return FReply::Handled().ReleaseMouseCapture();
	}
	const FGeometry& PanelGeometry = Panel->GetPaintSpaceGeometry();
	const FReply PanelReply = Panel->OnMouseButtonDown(PanelGeometry, NotePressEvent);
	if (!PanelReply.IsEventHandled())
	{
		return FReply::Handled().ReleaseMouseCapture();
	}
	Panel->OnMouseMove(PanelGeometry, MouseEvent);
	return PanelReply;
}

FReply SGraphNodeCommentNote::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (bNotePressPending && MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		// A click: editing starts with the caret where the press was, as the note's own press puts it.
		bNotePressPending = false;
		if (NoteTextArea.IsValid() && !IsNameReadOnly())
		{
			FSlateApplication::Get().SetKeyboardFocus(NoteTextArea, EFocusCause::Mouse);
			const FGeometry& NoteGeometry = NoteTextArea->GetPaintSpaceGeometry();
			StaticCastSharedPtr<SWidget>(NoteTextArea)->OnMouseButtonDown(NoteGeometry, NotePressEvent);
			StaticCastSharedPtr<SWidget>(NoteTextArea)->OnMouseButtonUp(NoteGeometry, MouseEvent);
		}
		return FReply::Handled().ReleaseMouseCapture();
	}

	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bUserIsDragging)
	{
		return FReply::Unhandled();
	}

	bUserIsDragging = false;
	const bool bBandClicked = FVector2f(UserSize) == FVector2f(StoredUserSize);

	// Round halves upward so the stored size does not depend on the direction of the last drag step.
	UserSize.X = FMath::FloorToFloat(static_cast<float>(UserSize.X) + 0.5f);
	UserSize.Y = FMath::FloorToFloat(static_cast<float>(UserSize.Y) + 0.5f);
	GetNodeObj()->ResizeNode(FVector2f(static_cast<float>(UserSize.X), static_cast<float>(UserSize.Y)));

	Invalidate(EInvalidateWidgetReason::Prepass);

	// Releasing the base's transaction closes the one undo step of the whole resize.
	ResizeTransactionPtr.Reset();

	UpdateEnclosedNodes(bWasSelected, true);

	if (bBandClicked)
	{
		SelectNodeBeneathBand(FVector2f(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition())), MouseEvent);
	}

	return FReply::Handled().ReleaseMouseCapture();
}

void SGraphNodeCommentNote::SelectNodeBeneathBand(const FVector2f& LocalPosition, const FPointerEvent& MouseEvent)
{
	// A box's resize band lies over whatever is drawn behind the box's edge, another box's title bar
	// for one, and takes the press before the panel sees it. A click there that resized nothing
	// selects what a click would have selected had the band not been there: the node drawn on top
	// at that point among those that can be selected there. A band over nothing selectable leaves
	// the selection as it is. Either way keys then go to the graph editor, not to this box.
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return;
	}
	const FVector2f GraphPosition = GetPosition2f() + LocalPosition;
	const SGraphNode* Beneath = nullptr;
	int32 BeneathDepth = 0;
	FChildren* PanelChildren = Panel->GetManagedChildren();
	for (int32 ChildIndex = 0; ChildIndex < PanelChildren->Num(); ++ChildIndex)
	{
		const TSharedRef<SWidget> Child = PanelChildren->GetChildAt(ChildIndex);
		const SGraphNode& ChildNode = static_cast<const SGraphNode&>(Child.Get());
		if (&ChildNode == this)
		{
			continue;
		}
		const FVector2f ChildLocal = GraphPosition - ChildNode.GetPosition2f();
		const FVector2f ChildSize(ChildNode.GetDesiredSize());
		const bool bInside = ChildLocal.X >= 0.0f && ChildLocal.Y >= 0.0f && ChildLocal.X <= ChildSize.X && ChildLocal.Y <= ChildSize.Y;
		// Drawn in order of depth, and at the same depth in child order: a later one is on top.
		const int32 ChildDepth = ChildNode.GetSortDepth();
		if (bInside && (Beneath == nullptr || ChildDepth >= BeneathDepth) && ChildNode.CanBeSelected(ChildLocal))
		{
			Beneath = &ChildNode;
			BeneathDepth = ChildDepth;
		}
	}

	if (Beneath != nullptr)
	{
		UObject* Object = Beneath->GetObjectBeingDisplayed();
		if (MouseEvent.IsControlDown())
		{
			Panel->SelectionManager.SetNodeSelection(Object, !Panel->SelectionManager.IsNodeSelected(Object));
		}
		else if (MouseEvent.IsShiftDown())
		{
			Panel->SelectionManager.SetNodeSelection(Object, true);
		}
		else
		{
			Panel->SelectionManager.SelectSingleNode(Object);
		}
	}
	FSlateApplication::Get().SetKeyboardFocus(Panel, EFocusCause::Mouse);
}

FReply SGraphNodeCommentNote::OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)
{
	const FVector2f LocalPosition(InMyGeometry.AbsoluteToLocal(InMouseEvent.GetScreenSpacePosition()));
	const EResizableWindowZone Zone = FindMouseZone(LocalPosition);
	if (Zone == CRWZ_InWindow && IsEditingNote() && IsOverNoteArea(InMouseEvent))
	{
		// The first click of the pair started the edit in this frame, before the note could be hit.
		return StaticCastSharedPtr<SWidget>(NoteTextArea)->OnMouseButtonDoubleClick(NoteTextArea->GetPaintSpaceGeometry(), InMouseEvent);
	}
	if (Zone == CRWZ_TitleBar && IsEditable.Get())
	{
		RequestRename();
		if (!HasKeyboardFocus())
		{
			FSlateApplication::Get().SetKeyboardFocus(SharedThis(this), EFocusCause::SetDirectly);
		}
		return FReply::Handled();
	}

	// Leave double-clicks elsewhere in the box to the graph panel.
	return FReply::Unhandled();
}

FVector2D SGraphNodeCommentNote::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The children are measured by now, the note being typed among them.
	UpdateLiveNoteGrowth();
	return FVector2D(UserSize.X, UserSize.Y + LiveNoteGrowth);
}

FVector2f SGraphNodeCommentNote::GetPosition2f() const
{
	return SGraphNodeResizable::GetPosition2f() - FVector2f(0.0f, LiveNoteGrowth);
}

bool SGraphNodeCommentNote::IsEditingNote() const
{
	return NoteTextArea.IsValid() && NoteTextArea->HasKeyboardFocus();
}

void SGraphNodeCommentNote::UpdateLiveNoteGrowth() const
{
	if (!IsEditingNote())
	{
		LiveNoteGrowth = 0.0f;
		bNoteEditSeen = false;
		return;
	}

	// Nodes do not move while a note is typed, so the walk over the panel happens once per edit.
	if (!bNoteEditSeen)
	{
		bNoteEditSeen = true;
		bNoteEditHasNodeTop = FindTopmostEnclosedNodeTop(NoteEditNodeTop);
		NoteEditMeasuredSize = FVector2f(-1.0f, -1.0f);
	}

	const float Growth = bNoteEditHasNodeTop ? ComputeNoteGrowth(static_cast<float>(NoteTextArea->GetDesiredSize().Y), NoteEditNodeTop) : 0.0f;
	if (Growth <= 0.0f)
	{
		LiveNoteGrowth = 0.0f;
		return;
	}

	// Shows what the commit would do: an empty note (its hint), or one the edit has not changed,
	// grows nothing. Reading the text copies it whole, so it is read again only when its measure
	// changed, not at every frame of typing into a long note.
	const FVector2f MeasuredSize(NoteTextArea->GetDesiredSize());
	if (MeasuredSize != NoteEditMeasuredSize)
	{
		NoteEditMeasuredSize = MeasuredSize;
		const FText Typed = NoteTextArea->GetText();
		bNoteEditWouldCommit = !Typed.IsEmpty() && !CastChecked<UEdGraphNode_CommentNote>(GraphNode)->NoteText.EqualTo(Typed);
	}
	LiveNoteGrowth = bNoteEditWouldCommit ? Growth : 0.0f;
}

bool SGraphNodeCommentNote::FindTopmostEnclosedNodeTop(float& OutTop) const
{
	using namespace UE::Scrivlet::Private;
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return false;
	}

	const FVector2f BoxTopLeft = SGraphNodeResizable::GetPosition2f();
	const FVector2f BoxBottomRight = BoxTopLeft + FVector2f(static_cast<float>(UserSize.X), static_cast<float>(UserSize.Y));
	bool bFound = false;
	FChildren* PanelChildren = Panel->GetManagedChildren();
	const int32 NumChildren = PanelChildren->Num();
	for (int32 ChildIndex = 0; ChildIndex < NumChildren; ++ChildIndex)
	{
		// The panel's list keeps the widget alive for the whole walk.
		const TSharedRef<SWidget> Child = PanelChildren->GetChildAt(ChildIndex);
		const SGraphNode& ChildNode = static_cast<const SGraphNode&>(Child.Get());
		if (&ChildNode == this)
		{
			continue;
		}
		const FVector2f ChildPosition = ChildNode.GetPosition2f();
		if (IsRectangleInside(BoxTopLeft, BoxBottomRight, ChildPosition, FVector2f(ChildNode.GetDesiredSize())))
		{
			OutTop = bFound ? FMath::Min(OutTop, ChildPosition.Y) : ChildPosition.Y;
			bFound = true;
		}
	}
	return bFound;
}

float SGraphNodeCommentNote::ComputeNoteGrowth(float NoteHeight, float NodeTop) const
{
	using namespace UE::Scrivlet::Private;
	// Where the note's text starts below the box's top: the body's padding, the title bar, the error
	// row and the note's own padding, as the tree lays them out.
	const float ErrorRowHeight = ErrorReporting.IsValid() ? static_cast<float>(ErrorReporting->AsWidget()->GetDesiredSize().Y) : 0.0f;
	const float NoteTop = BodyPadding + GetTitleBarHeight() + ErrorRowHeight + 2.0f * ErrorRowPadding + NotePaddingVertical;
	const float StoredTop = static_cast<float>(GraphNode->NodePosY);
	const float Overlap = StoredTop + NoteTop + NoteHeight + NoteNodeClearance - NodeTop;
	return Overlap > 0.0f ? FMath::CeilToFloat(Overlap) : 0.0f;
}

void SGraphNodeCommentNote::GrowUpwardToShowNote()
{
	UEdGraphNode_CommentNote* NoteNode = CastChecked<UEdGraphNode_CommentNote>(GraphNode);
	float NodeTop = 0.0f;
	if (NoteNode->NoteText.IsEmpty() || !FindTopmostEnclosedNodeTop(NodeTop))
	{
		return;
	}

	// Measure the note as it now reads. A new font size is baked into the tree, so the tree is built
	// at once rather than at the next tick, and measured whole.
	if (NoteNode->FontSize != BuiltFontSize)
	{
		UpdateGraphNode();
		SlatePrepass(GetPrepassLayoutScaleMultiplier());
	}
	else if (NoteTextArea.IsValid())
	{
		NoteTextArea->SlatePrepass(NoteTextArea->GetPrepassLayoutScaleMultiplier());
	}
	if (!NoteTextArea.IsValid())
	{
		return;
	}

	const float Growth = ComputeNoteGrowth(static_cast<float>(NoteTextArea->GetDesiredSize().Y), NodeTop);
	if (Growth <= 0.0f)
	{
		return;
	}

	// The size first: the top edge rises only if the node takes the taller size, so the bottom edge
	// never moves.
	NoteNode->Modify();
	const float GrownHeight = static_cast<float>(UserSize.Y) + Growth;
	NoteNode->ResizeNode(FVector2f(static_cast<float>(UserSize.X), GrownHeight));
	LiveNoteGrowth = 0.0f;
	if (NoteNode->GetBoxSize().Y != GrownHeight)
	{
		return;
	}
	NoteNode->NodePosY -= static_cast<int32>(Growth);
	UserSize.Y = GrownHeight;
	Invalidate(EInvalidateWidgetReason::Prepass);
}

void SGraphNodeCommentNote::GrowUpwardToShowNote(UEdGraphNode_CommentNote* NoteNode)
{
	if (NoteNode == nullptr)
	{
		return;
	}
	const TSharedPtr<SGraphEditor> GraphEditor = SGraphEditor::FindGraphEditorForGraph(NoteNode->GetGraph());
	SGraphPanel* Panel = GraphEditor.IsValid() ? GraphEditor->GetGraphPanel() : nullptr;
	const TSharedPtr<SGraphNode> NodeWidget = Panel != nullptr ? Panel->GetNodeWidgetFromGuid(NoteNode->NodeGuid) : nullptr;
	// Another factory may have made this node's widget; only our own knows the note's layout.
	if (NodeWidget.IsValid() && NodeWidget->GetType() == UE::Scrivlet::Private::GetNoteWidgetTypeName())
	{
		StaticCastSharedPtr<SGraphNodeCommentNote>(NodeWidget)->GrowUpwardToShowNote();
	}
}

bool SGraphNodeCommentNote::IsDrawnAtLowestDetailOnly() const
{
	return GetCurrentLOD() == EGraphRenderingLOD::LowestDetail
		&& TitleBarBorder.IsValid()
		&& UE::Scrivlet::Private::HasLayout(FVector2f(TitleBarBorder->GetDesiredSize()))
		&& !IsRenamePending()
		&& !HasFocusedDescendants();
}

bool SGraphNodeCommentNote::CustomPrepass(float LayoutScaleMultiplier)
{
	if (!IsDrawnAtLowestDetailOnly())
	{
		// The whole tree is measured, perhaps with a title being edited that is then cancelled, so
		// what was last measured at the lowest detail no longer holds: the first frame back there
		// measures again.
		MeasuredBoxSize = FVector2f(-1.0f, -1.0f);
		return true;
	}
	const FVector2f BoxSize(static_cast<float>(UserSize.X), static_cast<float>(UserSize.Y));
	const bool bTitleChanged = GraphNode != nullptr && !GraphNode->NodeComment.Equals(MeasuredTitle, ESearchCase::CaseSensitive);
	// The title wraps at the width the last tick saw, which may follow a resize by a frame.
	if (bTitleChanged || MeasuredBoxSize != BoxSize || MeasuredWrapWidth != LastSeenWidth || MeasuredFontSize != BuiltFontSize)
	{
		// Copied only when it changed, so a steady frame copies nothing.
		if (bTitleChanged)
		{
			MeasuredTitle = GraphNode->NodeComment;
		}
		MeasuredBoxSize = BoxSize;
		MeasuredWrapWidth = LastSeenWidth;
		MeasuredFontSize = BuiltFontSize;
		return true;
	}

	// Drawn as its body and title bar alone, with neither the title, the box's size, the wrap width
	// nor the font size changed since the tree was measured: the tree keeps its sizes, the title
	// bar's height among them, and only the bubble, which shows at this level of detail, is measured.
	FChildren* ZoneChildren = GetChildren();
	for (int32 ChildIndex = 0; ChildIndex < ZoneChildren->Num(); ++ChildIndex)
	{
		if (ZoneChildren->GetChildAt(ChildIndex) == BubbleWidget)
		{
			BubbleWidget->SlatePrepass(LayoutScaleMultiplier * GetRelativeLayoutScale(ChildIndex, LayoutScaleMultiplier));
		}
	}
	return false;
}

int32 SGraphNodeCommentNote::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	if (!IsDrawnAtLowestDetailOnly())
	{
		return SGraphNodeResizable::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	}

	// Zoomed out this far the title and the note are a pixel or two high and the bubble shows the
	// title: the body and the title bar, where the whole tree would put them, tell the box apart. A
	// rename started here, or focus anywhere in the box (the bubble's editor included), has the whole
	// tree drawn again.
	using namespace UE::Scrivlet::Private;
	const FVector2f BoxSize(AllottedGeometry.GetLocalSize());
	const FLinearColor& StyleTint = InWidgetStyle.GetColorAndOpacityTint();
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(), BodyBrush, ESlateDrawEffect::None,
		BodyBrush->GetTint(InWidgetStyle) * StyleTint * GetBodyColor().GetColor(InWidgetStyle));

	const FVector2f TitleBarSize(
		FMath::Max(0.0f, BoxSize.X - 2.0f * BodyPadding),
		FMath::Clamp(static_cast<float>(TitleBarBorder->GetDesiredSize().Y), 0.0f, FMath::Max(0.0f, BoxSize.Y - 2.0f * BodyPadding)));
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 2, AllottedGeometry.ToPaintGeometry(TitleBarSize, FSlateLayoutTransform(FVector2f(BodyPadding, BodyPadding))), TitleBarBrush, ESlateDrawEffect::None,
		TitleBarBrush->GetTint(InWidgetStyle) * StyleTint * GetTitleBarColor().GetColor(InWidgetStyle));
	return LayerId + 2;
}

void SGraphNodeCommentNote::MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty)
{
	const int32 OldPosX = GraphNode != nullptr ? GraphNode->NodePosX : 0;
	const int32 OldPosY = GraphNode != nullptr ? GraphNode->NodePosY : 0;

	SGraphNode::MoveTo(NewPosition, NodeFilter, bMarkDirty);

	if (FSlateApplication::Get().GetModifierKeys().IsShiftDown())
	{
		// Shift detaches the box from its contents for this drag.
		return;
	}

	const UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(GraphNode);
	if (NoteNode == nullptr || NoteNode->MoveMode != ECommentBoxMode::GroupMovement)
	{
		return;
	}

	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return;
	}

	// Carry the contents by the whole units the box itself moved, not by the requested float
	// offset: truncating that offset per node would let a node on the other side of an axis from
	// the box creep away from it by a unit at every drag step.
	const int32 DeltaX = NoteNode->NodePosX - OldPosX;
	const int32 DeltaY = NoteNode->NodePosY - OldPosY;

	const TArray<TObjectPtr<UObject>>& EnclosedObjects = NoteNode->GetNodesUnderComment();
	// Room for every enclosed node up front, so the filter grows at most once in this step.
	NodeFilter.Reserve(NodeFilter.Num() + EnclosedObjects.Num());
	for (UObject* EnclosedObject : EnclosedObjects)
	{
		UEdGraphNode* EnclosedNode = Cast<UEdGraphNode>(EnclosedObject);
		if (EnclosedNode == nullptr)
		{
			continue;
		}

		// The panel moves selected nodes itself.
		if (Panel->SelectionManager.IsNodeSelected(EnclosedNode))
		{
			continue;
		}

		// The node's own pointer to its widget may be empty; the panel knows the widget by the
		// node's GUID. Without a widget the node is not shown here and has no key to be moved under.
		TWeakPtr<SNodePanel::SNode> EnclosedWidget = EnclosedNode->DEPRECATED_NodeWidget;
		if (!EnclosedWidget.IsValid())
		{
			EnclosedWidget = Panel->GetNodeWidgetFromGuid(EnclosedNode->NodeGuid);
			if (!EnclosedWidget.IsValid())
			{
				continue;
			}
		}

		// Another box may already have carried this node in the current drag step; one insertion
		// both tests and records that.
		bool bAlreadyMoved = false;
		NodeFilter.Add(EnclosedWidget, &bAlreadyMoved);
		if (bAlreadyMoved)
		{
			continue;
		}

		EnclosedNode->Modify(bMarkDirty);
		EnclosedNode->NodePosX += DeltaX;
		EnclosedNode->NodePosY += DeltaY;
	}
}

FString SGraphNodeCommentNote::GetNodeComment() const
{
	// The box's title is its node comment; the bubble reads it at every frame it shows.
	return GraphNode != nullptr ? GraphNode->NodeComment : FString();
}

const FSlateBrush* SGraphNodeCommentNote::GetShadowBrush(bool bSelected) const
{
	UpdateEnclosedNodes(bSelected, false);
	return bSelected ? SelectedShadowBrush : ShadowBrush;
}

void SGraphNodeCommentNote::GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const
{
	UpdateEnclosedNodes(bSelected, false);

	const FVector2f HandleSize(ResizeHandleBrush->ImageSize);

	FOverlayBrushInfo HandleInfo(ResizeHandleBrush);
	HandleInfo.OverlayOffset = FVector2f(
		WidgetSize.X - HandleSize.X - UE::Scrivlet::Private::HandleInset,
		WidgetSize.Y - HandleSize.Y - UE::Scrivlet::Private::HandleInset);
	Brushes.Add(HandleInfo);
}

bool SGraphNodeCommentNote::CanBeSelected(const FVector2f& LocalPosition) const
{
	return FindMouseZone(LocalPosition) == CRWZ_TitleBar;
}

void SGraphNodeCommentNote::EndUserInteraction() const
{
	const FVector2f BoxSize(GetDesiredSize());
	if (!UE::Scrivlet::Private::HasLayout(BoxSize))
	{
		return;
	}

	// Every note comment that overlaps or touches this box, this box among them, is refreshed in the
	// panel's child order. The order matters: a box's depth is taken from the depths of the boxes it
	// encloses as they stand when its list is rebuilt.
	OverlappingNotesScratch.Reset();
	CollectTouchingNotes(OverlappingNotesScratch);
	for (const SGraphNodeCommentNote* TouchingNote : OverlappingNotesScratch)
	{
		TouchingNote->UpdateEnclosedNodes(TouchingNote->bWasSelected, true);
	}
	OverlappingNotesScratch.Reset();
}

void SGraphNodeCommentNote::CollectTouchingNotes(TArray<const SGraphNodeCommentNote*>& OutTouchingNotes) const
{
	using namespace UE::Scrivlet::Private;

	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return;
	}

	const FVector2f BoxTopLeft = GetPosition2f();
	const FVector2f BoxBottomRight = BoxTopLeft + FVector2f(GetDesiredSize());
	const FName NoteWidgetType = GetNoteWidgetTypeName();
	FNoteCommentCaster NoteCommentCaster;
	FChildren* PanelChildren = Panel->GetManagedChildren();
	const int32 NumChildren = PanelChildren->Num();
	for (int32 ChildIndex = 0; ChildIndex < NumChildren; ++ChildIndex)
	{
		// Another factory may have made the widget of a note comment; only our own widget can be
		// asked to refresh, so anything else is left alone rather than mis-cast.
		const TSharedRef<SWidget> Child = PanelChildren->GetChildAt(ChildIndex);
		if (Child->GetType() != NoteWidgetType)
		{
			continue;
		}
		const SGraphNodeCommentNote& ChildNote = static_cast<const SGraphNodeCommentNote&>(Child.Get());
		const FVector2f ChildTopLeft = ChildNote.GetPosition2f();
		if (NoteCommentCaster.Cast(ChildNote.GetObjectBeingDisplayed()) != nullptr
			&& DoRectanglesTouch(BoxTopLeft, BoxBottomRight, ChildTopLeft, ChildTopLeft + FVector2f(ChildNote.GetDesiredSize())))
		{
			OutTouchingNotes.Add(&ChildNote);
		}
	}
}

FVector2f SGraphNodeCommentNote::GetDesiredSizeForMarquee2f() const
{
	return FVector2f(static_cast<float>(UserSize.X), GetTitleBarHeight());
}

int32 SGraphNodeCommentNote::GetSortDepth() const
{
	if (const UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(GraphNode))
	{
		return NoteNode->CommentDepth;
	}
	return -1;
}

void SGraphNodeCommentNote::UpdateGraphNode()
{
	// A comment box has no pins.
	InputPins.Empty();
	OutputPins.Empty();
	RightNodeBox.Reset();
	LeftNodeBox.Reset();

	const UEdGraphNode_CommentNote* NoteNode = CastChecked<UEdGraphNode_CommentNote>(GraphNode);
	bLastBubbleVisible = NoteNode->bCommentBubbleVisible_InDetailsPanel;

	SetupErrorReporting();

	FGraphNodeMetaData TagMeta(TEXT("Graphnode"));
	PopulateMetaTag(&TagMeta);

	BuiltFontSize = NoteNode->FontSize;

	TitleTextStyle = FAppStyle::GetWidgetStyle<FInlineEditableTextBlockStyle>(TEXT("Graph.CommentBlock.TitleInlineEditableText"));
	const float FontSize = static_cast<float>(BuiltFontSize);
	TitleTextStyle.EditableTextBoxStyle.TextStyle.Font.Size = FontSize;
	TitleTextStyle.TextStyle.Font.Size = FontSize;

	GetOrAddSlot(ENodeZone::Center)
	.HAlign(HAlign_Fill)
	.VAlign(VAlign_Fill)
	[
		SNew(SBorder)
		.BorderImage(BodyBrush)
		.ColorAndOpacity(FLinearColor::White)
		.BorderBackgroundColor(this, &SGraphNodeCommentNote::GetBodyColor)
		.ForegroundColor(this, &SGraphNodeCommentNote::GetNoteTextColor)
		.Padding(UE::Scrivlet::Private::BodyPadding)
		.AddMetaData<FGraphNodeMetaData>(TagMeta)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.HAlign(HAlign_Fill)
			.VAlign(VAlign_Top)
			[
				SAssignNew(TitleBarBorder, SBorder)
				.BorderImage(TitleBarBrush)
				.BorderBackgroundColor(this, &SGraphNodeCommentNote::GetTitleBarColor)
				.Padding(FMargin(10.0f, 5.0f, 5.0f, 3.0f))
				.HAlign(HAlign_Fill)
				.VAlign(VAlign_Center)
				[
					// A long title is cut at the box's edge rather than pushing the note out of the box.
					SNew(SBox)
					.MaxDesiredHeight(this, &SGraphNodeCommentNote::GetTitleMaxHeight)
					.Clipping(EWidgetClipping::ClipToBounds)
					[
					SAssignNew(InlineEditableText, SInlineEditableTextBlock)
					.Style(&TitleTextStyle)
					.Text(this, &SGraphNodeCommentNote::GetTitleText)
					.OnVerifyTextChanged(this, &SGraphNodeCommentNote::VerifyTitleText)
					.OnTextCommitted(this, &SGraphNodeCommentNote::OnTitleTextCommitted)
					.IsReadOnly(this, &SGraphNodeCommentNote::IsNameReadOnly)
					.IsSelected(this, &SGraphNodeCommentNote::IsSelectedExclusively)
					.ColorAndOpacity(this, &SGraphNodeCommentNote::GetTitleTextColor)
					.WrapTextAt(this, &SGraphNodeCommentNote::GetTitleWrapWidth)
					.MultiLine(true)
					.ModiferKeyForNewLine(EModifierKey::Shift)
					]
				]
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(UE::Scrivlet::Private::ErrorRowPadding)
			[
				ErrorReporting->AsWidget()
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			.HAlign(HAlign_Fill)
			.VAlign(VAlign_Fill)
			.Padding(FMargin(UE::Scrivlet::Private::NotePaddingHorizontal, UE::Scrivlet::Private::NotePaddingVertical))
			[
				SAssignNew(NoteTextArea, SMultiLineEditableText)
				.Text(this, &SGraphNodeCommentNote::GetNoteText)
				.HintText(LOCTEXT("NoteTextHint", "Click to add notes..."))
				.Font(TitleTextStyle.TextStyle.Font)
				.AutoWrapText(true)
				// The width the note gets, given as well: a tree just built measures its note wrapped
				// before it was ever arranged, so the growth for a new font size is right at once.
				.WrapTextAt(this, &SGraphNodeCommentNote::GetNoteWrapWidth)
				.Justification(ETextJustify::Left)
				.OnTextCommitted(this, &SGraphNodeCommentNote::OnNoteTextCommitted)
				.IsReadOnly(this, &SGraphNodeCommentNote::IsNameReadOnly)
				.Visibility(this, &SGraphNodeCommentNote::GetNoteAreaVisibility)
				.Clipping(EWidgetClipping::ClipToBounds)
			]
		]
	];

	SAssignNew(BubbleWidget, SCommentBubble)
	.GraphNode(GraphNode)
	.Text(this, &SGraphNodeCommentNote::GetNodeComment)
	.OnTextCommitted(this, &SGraphNodeCommentNote::OnTitleTextCommitted)
	.ColorAndOpacity(this, &SGraphNodeCommentNote::GetBubbleColor)
	.AllowPinning(true)
	.EnableTitleBarBubble(false)
	.EnableBubbleCtrls(false)
	.InvertLODCulling(true)
	.GraphLOD(this, &SGraphNodeCommentNote::GetCurrentLOD)
	.IsGraphNodeHovered(this, &SGraphNodeCommentNote::IsHovered);

	GetOrAddSlot(ENodeZone::TopCenter)
	.SlotOffset2f(TAttribute<FVector2f>(BubbleWidget.ToSharedRef(), &SCommentBubble::GetOffset2f))
	.SlotSize2f(TAttribute<FVector2f>(BubbleWidget.ToSharedRef(), &SCommentBubble::GetSize2f))
	.AllowScaling(TAttribute<bool>(BubbleWidget.ToSharedRef(), &SCommentBubble::IsScalingAllowed))
	.VAlign(VAlign_Top)
	[
		BubbleWidget.ToSharedRef()
	];
}

void SGraphNodeCommentNote::RequestRenameOnSpawn()
{
	// The rename is applied at the next tick, not here: the graph editor asks while the placing action
	// is still adding the node, before PostPlacedNewNode gives it its default title, and the title
	// editor starts from the title it is opened with.
	RequestRename();
}

FSlateRect SGraphNodeCommentNote::GetTitleRect() const
{
	const FVector2f NodePosition = GetPosition2f();
	const FVector2f TitleSize = TitleBarBorder.IsValid() ? FVector2f(TitleBarBorder->GetDesiredSize()) : FVector2f(GetDesiredSize());
	return FSlateRect(
		NodePosition.X + UE::Scrivlet::Private::TitleRectLeftOffset,
		NodePosition.Y + UE::Scrivlet::Private::TitleRectTopOffset,
		(TitleSize.X + NodePosition.X) + UE::Scrivlet::Private::TitleRectRightOffset,
		(TitleSize.Y + NodePosition.Y) + UE::Scrivlet::Private::TitleRectBottomOffset);
}

bool SGraphNodeCommentNote::IsNameReadOnly() const
{
	return !IsEditable.Get() || SGraphNodeResizable::IsNameReadOnly();
}

FSlateColor SGraphNodeCommentNote::GetCommentColor() const
{
	return GetBodyColor();
}

void SGraphNodeCommentNote::PopulateMetaTag(FGraphNodeMetaData* TagMeta) const
{
	if (GraphNode == nullptr)
	{
		return;
	}

	const UObject* Outermost = GraphNode->GetOutermostObject();
	FString GuidString;
	GraphNode->NodeGuid.AppendString(GuidString, EGuidFormats::Digits);

	TagMeta->Tag = FName(*FString::Printf(TEXT("GraphNode_%s_%s"), *Outermost->GetFullName(), *GuidString));
	TagMeta->OuterName = Outermost->GetFullName();
	TagMeta->GUID = GraphNode->NodeGuid;
	TagMeta->FriendlyName = FString::Printf(TEXT("%s in %s"), *GraphNode->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), *TagMeta->OuterName);
}

float SGraphNodeCommentNote::GetTitleBarHeight() const
{
	return TitleBarBorder.IsValid() ? static_cast<float>(TitleBarBorder->GetDesiredSize().Y) : 0.0f;
}

FVector2f SGraphNodeCommentNote::GetNodeMaximumSize2f() const
{
	return FVector2f(
		static_cast<float>(UserSize.X) + UE::Scrivlet::Private::ResizeGrowthLimit,
		static_cast<float>(UserSize.Y) + UE::Scrivlet::Private::ResizeGrowthLimit);
}

FSlateRect SGraphNodeCommentNote::GetHitTestingBorder() const
{
	using namespace UE::Scrivlet::Private;
	return FSlateRect(ResizeBandWidth, ResizeBandWidth, ResizeBandWidth, ResizeBandWidth);
}

bool SGraphNodeCommentNote::IsNodeEnclosed(UEdGraphNode_CommentNote* CommentNode, TSharedRef<SGraphNode> NodeWidget) const
{
	using namespace UE::Scrivlet::Private;
	if (bRebuildBoxSet)
	{
		// Asked by the rebuild's walk: the box cannot move during it, so its corners were read once.
		return IsRectangleInside(RebuildBoxTopLeft, RebuildBoxBottomRight, NodeWidget->GetPosition2f(), FVector2f(NodeWidget->GetDesiredSize()));
	}
	const FVector2f BoxPosition = GetPosition2f();
	return IsRectangleInside(BoxPosition, BoxPosition + FVector2f(GetDesiredSize()), NodeWidget->GetPosition2f(), FVector2f(NodeWidget->GetDesiredSize()));
}

void SGraphNodeCommentNote::UpdateEnclosedNodes(bool bSelected, bool bForceRefresh) const
{
	if (!UE::Scrivlet::Private::HasLayout(FVector2f(GetDesiredSize())))
	{
		// Positions and sizes mean nothing before the first layout.
		return;
	}

	const bool bJustSelected = !bWasSelected && bSelected;
	if (bForceRefresh || bJustSelected)
	{
		RebuildEnclosedNodes();
	}

	bWasSelected = bSelected;
}

void SGraphNodeCommentNote::RebuildEnclosedNodes() const
{
	using namespace UE::Scrivlet::Private;

	UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(GraphNode);
	if (NoteNode == nullptr)
	{
		return;
	}

	const FVector2f BoxTopLeft = GetPosition2f();
	const FVector2f BoxBottomRight = BoxTopLeft + FVector2f(GetDesiredSize());
	const FName NoteWidgetType = GetNoteWidgetTypeName();

	// A widget that has left its panel keeps the list it had; there is nothing to test against.
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return;
	}

	// Keeps the list's storage: the same box is rebuilt at every interaction with it. Every node
	// widget counts, including those scrolled out of view.
	NoteNode->ClearNodesUnderComment();
	FChildren* PanelChildren = Panel->GetManagedChildren();
	const int32 NumChildren = PanelChildren->Num();
	// A box of exactly this class encloses by its own IsNodeEnclosed, so the walk applies that test
	// itself and needs no shared reference beyond the one the list hands out. A deriving class,
	// which may test otherwise, is asked through the virtual for every child.
	const bool bOwnEnclosureTest = GetType() == NoteWidgetType;
	FNoteCommentCaster NoteCommentCaster;
	RebuildBoxTopLeft = BoxTopLeft;
	RebuildBoxBottomRight = BoxBottomRight;
	bRebuildBoxSet = true;
	for (int32 ChildIndex = 0; ChildIndex < NumChildren; ++ChildIndex)
	{
		// The panel's list keeps the widget alive for the whole step, after the reference is given up.
		TSharedRef<SWidget> Child = PanelChildren->GetChildAt(ChildIndex);
		const SGraphNode& ChildNode = static_cast<const SGraphNode&>(Child.Get());
		if (&ChildNode == this)
		{
			continue;
		}

		// IsNodeEnclosed's own test, applied here.
		const bool bEnclosed = bOwnEnclosureTest
			? IsRectangleInside(BoxTopLeft, BoxBottomRight, ChildNode.GetPosition2f(), FVector2f(ChildNode.GetDesiredSize()))
			: IsNodeEnclosed(NoteNode, StaticCastSharedRef<SGraphNode>(MoveTemp(Child)));
		if (bEnclosed)
		{
			UObject* EnclosedObject = ChildNode.GetObjectBeingDisplayed();
			NoteNode->AddNodeUnderComment(EnclosedObject, NoteCommentCaster.Cast(EnclosedObject));
		}
	}
	bRebuildBoxSet = false;
}

FSlateColor SGraphNodeCommentNote::GetBodyColor() const
{
	if (const UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(GraphNode))
	{
		return FSlateColor(FCommentNoteColorPreview::GetShownColor(*NoteNode));
	}
	return FSlateColor(FLinearColor::White);
}

FSlateColor SGraphNodeCommentNote::GetTitleBarColor() const
{
	using namespace UE::Scrivlet::Private;
	if (const UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(GraphNode))
	{
		return FSlateColor(GetTitleBarShade(FCommentNoteColorPreview::GetShownColor(*NoteNode)));
	}
	return FSlateColor(GetTitleBarShade(FLinearColor::White));
}

FSlateColor SGraphNodeCommentNote::GetBubbleColor() const
{
	using namespace UE::Scrivlet::Private;
	if (const UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(GraphNode))
	{
		if (NoteNode->bColorCommentBubble)
		{
			// The same shade as the title bar, so a coloured bubble reads as the box's title.
			return FSlateColor(GetTitleBarShade(FCommentNoteColorPreview::GetShownColor(*NoteNode)));
		}

		const FLinearColor& DefaultColor = GetDefault<UGraphEditorSettings>()->DefaultCommentNodeTitleColor;
		return FSlateColor(FLinearColor(DefaultColor.R, DefaultColor.G, DefaultColor.B, 1.0f));
	}
	return FSlateColor(GetTitleBarShade(FLinearColor::White));
}

float SGraphNodeCommentNote::GetTitleWrapWidth() const
{
	return static_cast<float>(LastSeenWidth) - UE::Scrivlet::Private::TitleWrapInset;
}

float SGraphNodeCommentNote::GetNoteWrapWidth() const
{
	using namespace UE::Scrivlet::Private;
	// At least a unit: a wrap width of zero or less would turn wrapping off.
	return FMath::Max(1.0f, static_cast<float>(UserSize.X) - 2.0f * (BodyPadding + NotePaddingHorizontal));
}

FSlateColor SGraphNodeCommentNote::GetTitleTextColor() const
{
	// The title bar is opaque: its shade is what the title is read against.
	using namespace UE::Scrivlet::Private;
	return FSlateColor(GetReadableTextColor(GetRelativeLuminance(GetTitleBarColor().GetSpecifiedColor())));
}

FSlateColor SGraphNodeCommentNote::GetNoteTextColor() const
{
	// The body is see-through twice over, by its brush and by the comment colour's own opacity: the
	// note is read against that mix over the graph's background, which the panel paints under every
	// node, not against the comment colour alone.
	using namespace UE::Scrivlet::Private;
	const FLinearColor BrushTint = BodyBrush != nullptr ? BodyBrush->GetTint(FWidgetStyle()) : FLinearColor::White;
	const FLinearColor Body = BrushTint * GetBodyColor().GetSpecifiedColor();
	// A background brush tinted plain white carries its colour in its image, which cannot be read
	// here: the graph behind is then taken as the editor's dark grid, not as white.
	const FLinearColor BackdropTint = GraphBackgroundBrush != nullptr ? GraphBackgroundBrush->GetTint(FWidgetStyle()) : FLinearColor::Black;
	const FLinearColor Backdrop = BackdropTint == FLinearColor::White ? FLinearColor::Black : BackdropTint;
	return FSlateColor(GetReadableTextColor(GetRelativeLuminance(CompositeOver(Body, CompositeOver(Backdrop, FLinearColor::Black)))));
}

FOptionalSize SGraphNodeCommentNote::GetTitleMaxHeight() const
{
	return FOptionalSize(FMath::Max(0.0f, static_cast<float>(UserSize.Y) - UE::Scrivlet::Private::TitleHeightReserve));
}

bool SGraphNodeCommentNote::VerifyTitleText(const FText& InText, FText& OutErrorMessage)
{
	// A title is free text: nothing is ever rejected.
	return true;
}

FText SGraphNodeCommentNote::GetTitleText() const
{
	// The title block reads this at every measure and paint; a new text only when the title changed.
	const FString& Title = GraphNode->NodeComment;
	if (!bTitleTextValid || !CachedTitle.Equals(Title, ESearchCase::CaseSensitive))
	{
		CachedTitle = Title;
		CachedTitleText = FText::FromString(Title);
		bTitleTextValid = true;
	}
	return CachedTitleText;
}

FText SGraphNodeCommentNote::GetNoteText() const
{
	return CastChecked<UEdGraphNode_CommentNote>(GraphNode)->NoteText;
}

void SGraphNodeCommentNote::OnTitleTextCommitted(const FText& CommittedText, ETextCommit::Type CommitType)
{
	UEdGraphNode_CommentNote* NoteNode = CastChecked<UEdGraphNode_CommentNote>(GraphNode);
	const FString NewTitle = CommittedText.ToString();

	// Case matters: correcting "loop" to "Loop" is a real edit.
	if (!GetEditableNodeTitle().Equals(NewTitle, ESearchCase::CaseSensitive))
	{
		const FScopedTransaction Transaction(LOCTEXT("EditCommentTitleTransaction", "Edit Comment Title"));
		NoteNode->Modify();
		NoteNode->OnRenameNode(NewTitle);
	}

	UpdateErrorInfo();
	if (ErrorReporting.IsValid())
	{
		ErrorReporting->SetError(ErrorMsg);
	}
}

void SGraphNodeCommentNote::OnNoteTextCommitted(const FText& CommittedText, ETextCommit::Type CommitType)
{
	UEdGraphNode_CommentNote* NoteNode = CastChecked<UEdGraphNode_CommentNote>(GraphNode);
	if (NoteNode->NoteText.EqualTo(CommittedText))
	{
		return;
	}

	const FScopedTransaction Transaction(LOCTEXT("EditNoteTextTransaction", "Edit Comment Note Text"));
	NoteNode->Modify();
	NoteNode->NoteText = CommittedText;
	// The growth the edit showed is kept in the same step, so one undo takes back note and growth.
	GrowUpwardToShowNote();
}

#undef LOCTEXT_NAMESPACE
