// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "SGraphNodeResizable.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateStructs.h"

class SBorder;
class SCommentBubble;
class SMultiLineEditableText;
class UEdGraphNode_CommentNote;

/**
 * The graph-panel widget of a note comment: a coloured box with an editable multi-line title bar,
 * an editable note filling the body, a comment bubble for the zoomed-out levels, resizing by the
 * border bands and group movement of the nodes that lie fully inside it.
 */
class SGraphNodeCommentNote : public SGraphNodeResizable
{
public:
	SLATE_BEGIN_ARGS(SGraphNodeCommentNote)
	{
	}
	SLATE_END_ARGS()

	/**
	 * Builds the widget for a note comment. Called once by the node factory.
	 * @param InArgs	the common widget arguments
	 * @param InNode	the note comment to show; the widget never shows another node
	 */
	void Construct(const FArguments& InArgs, UEdGraphNode_CommentNote* InNode);

	virtual ~SGraphNodeCommentNote() override;

	//~ Begin SWidget Interface
	/** Called by the application once per frame: follows width, bubble-setting and font-size changes. */
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

	/**
	 * Called by the application on a button press. A press on the note while it is not being edited
	 * waits to see whether it is a click or a drag (see OnMouseMove and OnMouseButtonUp); any other
	 * press goes to the base, which starts a resize in a border band.
	 */
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	/** Called by the application as the pointer moves: a press on the note that passes the drag distance becomes the graph's marquee. */
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	/** Called by the application on a button release: finishes a resize begun by the base, or a click on the note, which starts editing it there. */
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	/** Called by the application on a double-click: renames when the title bar was double-clicked. */
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent) override;

protected:
	/** Called by the layout prepass: the box is always its user size, whatever its content. */
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	/** Called by the layout prepass: while the box is drawn at the lowest detail and unchanged, only its bubble is measured. */
	virtual bool CustomPrepass(float LayoutScaleMultiplier) override;

	/** Called by the panel's paint: the whole box, or at the lowest level of detail only its body and title bar. */
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

public:
	//~ End SWidget Interface

	//~ Begin SNodePanel::SNode Interface
	/** Called by the panel for each drag step: moves the box, then the enclosed nodes by the same offset. */
	virtual void MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty = true) override;

	/** Read by the bubble's text attribute: the bubble always shows the box's title. */
	virtual FString GetNodeComment() const override;

	/** Called by the panel at every paint: the comment shadow; also notices a change to selected. */
	virtual const FSlateBrush* GetShadowBrush(bool bSelected) const override;

	/** Called by the panel at every paint: the resize handle in the lower right corner. */
	virtual void GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const override;

	/** Called by the panel on a click: only the title bar selects the box. */
	virtual bool CanBeSelected(const FVector2f& LocalPosition) const override;

	// Keeps the bases' double-precision forms, which forward to the overrides above, visible on this class.
	using SGraphNodeResizable::MoveTo;
	using SGraphNodeResizable::GetOverlayBrushes;
	using SGraphNodeResizable::CanBeSelected;

	/** Called by the panel when an interaction ends: refreshes every note comment overlapping this one. */
	virtual void EndUserInteraction() const override;

	/** Called by the panel's marquee selection: the title-bar strip at the top of the box. */
	virtual FVector2f GetDesiredSizeForMarquee2f() const override;

	/** Called by the panel when it sorts its nodes: the node's comment depth. */
	virtual int32 GetSortDepth() const override;

	/** Read by the panel to place the box: the node's position, less the growth a note being typed shows. */
	virtual FVector2f GetPosition2f() const override;
	//~ End SNodePanel::SNode Interface

	//~ Begin SGraphNode Interface
	/** Called by Construct, by Tick when the font size changed, and by the panel: rebuilds the widget tree. */
	virtual void UpdateGraphNode() override;

	/** Called by the graph editor when it places a new box: the title is edited from the next tick, showing its default title selected. */
	virtual void RequestRenameOnSpawn() override;

	/** The title's rectangle in graph coordinates. */
	virtual FSlateRect GetTitleRect() const override;

	/** Whether the title and the note refuse editing. */
	virtual bool IsNameReadOnly() const override;

	/** The box's colour, as the panel tints the comment with it. */
	virtual FSlateColor GetCommentColor() const override;

	/** Fills the metadata record by which editor tools find this node. */
	virtual void PopulateMetaTag(FGraphNodeMetaData* TagMeta) const override;
	//~ End SGraphNode Interface

	//~ Begin SGraphNodeResizable Interface
	/** Height of the title bar as last laid out; 0 before the first build. */
	virtual float GetTitleBarHeight() const override;

	/** A resize step may grow the box by at most 100 units in each dimension. */
	virtual FVector2f GetNodeMaximumSize2f() const override;

	/** Widths of the resize bands along the edges. */
	virtual FSlateRect GetHitTestingBorder() const override;
	//~ End SGraphNodeResizable Interface

	/**
	 * Whether a node widget lies fully inside this box; coinciding edges count as inside. The rebuild
	 * of the enclosed-node list asks it for every panel child when the widget is of a deriving class;
	 * for a widget of exactly this class it applies the same test without the call.
	 * @param CommentNode	this widget's node (not needed by the test itself)
	 * @param NodeWidget	the widget of the node to test
	 */
	virtual bool IsNodeEnclosed(UEdGraphNode_CommentNote* CommentNode, TSharedRef<SGraphNode> NodeWidget) const;

	/**
	 * Rebuilds the node's enclosed-node list from the panel's widgets when the box has just become
	 * selected, or always when forced.
	 * @param bSelected		the box's selection state now
	 * @param bForceRefresh	rebuild whatever the selection did
	 */
	void UpdateEnclosedNodes(bool bSelected, bool bForceRefresh) const;

	/** The body's background colour: the node's comment colour. */
	FSlateColor GetBodyColor() const;

	/** The title bar's background colour: the comment colour darkened, always opaque. */
	FSlateColor GetTitleBarColor() const;

	/** The bubble's colour: the title-bar shade when the bubble is coloured, else the editor's default. */
	FSlateColor GetBubbleColor() const;

	/**
	 * Grows the box upward so that its note ends clear of the topmost node it encloses: the top edge
	 * and the title bar rise, the bottom edge and every node stay. Never shrinks the box, and does
	 * nothing for an empty note or a box that encloses no node. Changes the node without a
	 * transaction of its own: the caller's edit, which made the note longer, holds it.
	 */
	void GrowUpwardToShowNote();

	/** GrowUpwardToShowNote on the widget that shows the node in its graph's editor, if one does. */
	static void GrowUpwardToShowNote(UEdGraphNode_CommentNote* NoteNode);

private:
	/**
	 * After a click on a resize band that resized nothing: selects the node beneath the band that a
	 * click there would select, and gives the graph editor the keyboard.
	 * @param LocalPosition	where the click was, in this widget's local space
	 * @param MouseEvent		the release, for its modifier keys
	 */
	void SelectNodeBeneathBand(const FVector2f& LocalPosition, const FPointerEvent& MouseEvent);

	/** Rebuilds the node's enclosed-node list in one walk over the panel's widgets. */
	void RebuildEnclosedNodes() const;

	/** The note-comment widgets whose boxes overlap or touch this one, this one included, in the panel's child order. */
	void CollectTouchingNotes(TArray<const SGraphNodeCommentNote*>& OutTouchingNotes) const;

	float GetTitleWrapWidth() const;
	float GetNoteWrapWidth() const;

	/**
	 * The note area takes the pointer only while it is being edited; otherwise a press on it reaches
	 * the box, which tells a click (editing starts) from a drag (the graph's marquee).
	 */
	EVisibility GetNoteAreaVisibility() const;

	/** Whether a pointer event at its screen position is over the note area. */
	bool IsOverNoteArea(const FPointerEvent& MouseEvent) const;

	/** Whether the note area holds an edit: it has keyboard focus. */
	bool IsEditingNote() const;

	/**
	 * The top of the topmost node widget lying fully inside the box as stored (coinciding edges count
	 * as inside), in graph units; false when the box encloses none.
	 */
	bool FindTopmostEnclosedNodeTop(float& OutTop) const;

	/**
	 * How far the stored box must grow upward, in whole graph units, for a note of NoteHeight to end
	 * clear of a node whose top is at NodeTop; 0 when it already does.
	 */
	float ComputeNoteGrowth(float NoteHeight, float NodeTop) const;

	/** Follows the note being typed: the growth its commit would make, shown until then. Called by the prepass. */
	void UpdateLiveNoteGrowth() const;
	FOptionalSize GetTitleMaxHeight() const;
	FSlateColor GetTitleTextColor() const;
	FSlateColor GetNoteTextColor() const;
	bool VerifyTitleText(const FText& InText, FText& OutErrorMessage);
	FText GetTitleText() const;
	FText GetNoteText() const;
	void OnTitleTextCommitted(const FText& CommittedText, ETextCommit::Type CommitType);
	void OnNoteTextCommitted(const FText& CommittedText, ETextCommit::Type CommitType);

	/**
	 * Whether the box is drawn as its body and title bar alone: at the lowest level of detail, once the
	 * title bar has been measured, and while nothing in the box is being edited.
	 */
	bool IsDrawnAtLowestDetailOnly() const;

	/** The comment bubble; replaced by every rebuild. */
	TSharedPtr<SCommentBubble> BubbleWidget;

	/**
	 * What the last whole measure while drawn at the lowest detail was made with (see CustomPrepass):
	 * the title, the box size, the title's wrap width and the font size. A box size of (-1, -1) means
	 * nothing holds and the next prepass measures.
	 */
	FString MeasuredTitle;
	FVector2f MeasuredBoxSize = FVector2f(-1.0f, -1.0f);
	int32 MeasuredWrapWidth = 0;
	int32 MeasuredFontSize = 0;

	/** The selection state seen by the last enclosed-node check; mutable because paint queries update it. */
	mutable bool bWasSelected = false;

	/** The border around the title; its desired size gives the title-bar height. */
	TSharedPtr<SBorder> TitleBarBorder;

	/** The note area; replaced by every rebuild. */
	TSharedPtr<SMultiLineEditableText> NoteTextArea;

	/** A left press on the note while it was not being edited, not yet a click or a drag; the press itself. */
	bool bNotePressPending = false;
	FPointerEvent NotePressEvent;

	/**
	 * While the note is being typed: how far the box shows grown upward beyond the stored box, in
	 * graph units, so the note reads clear of the nodes inside; 0 otherwise. The node itself changes
	 * at the commit.
	 */
	mutable float LiveNoteGrowth = 0.0f;

	/** The top of the topmost enclosed node, found once when the note edit began; valid while bNoteEditSeen. */
	mutable float NoteEditNodeTop = 0.0f;
	mutable bool bNoteEditHasNodeTop = false;
	mutable bool bNoteEditSeen = false;

	/** The note area's measure when the edit's text was last read, and whether that text would commit a change. */
	mutable FVector2f NoteEditMeasuredSize = FVector2f(-1.0f, -1.0f);
	mutable bool bNoteEditWouldCommit = false;

	/** The font size the current tree was built with. */
	int32 BuiltFontSize = 0;

	/** The node's bubble setting as last seen. */
	bool bLastBubbleVisible = false;

	/** The box's width in whole graph units as last seen; the title wraps 32 units inside it. */
	int32 LastSeenWidth = 0;

	/** The title as last read, and the text made from it for the title block. */
	mutable FString CachedTitle;
	mutable FText CachedTitleText;
	mutable bool bTitleTextValid = false;

	/**
	 * The box's corners while RebuildEnclosedNodes walks the panel, so that the enclosure test, when
	 * asked per child, reads them once per rebuild instead of once per child; unset outside the walk.
	 */
	mutable FVector2f RebuildBoxTopLeft = FVector2f(0.0f, 0.0f);
	mutable FVector2f RebuildBoxBottomRight = FVector2f(0.0f, 0.0f);
	mutable bool bRebuildBoxSet = false;

	/** The touching note comments found by the end-of-interaction walk; kept so its storage is reused. */
	mutable TArray<const SGraphNodeCommentNote*> OverlappingNotesScratch;

	/** The style brushes of the paint queries, looked up once when the widget is built. */
	const FSlateBrush* ShadowBrush = nullptr;
	const FSlateBrush* SelectedShadowBrush = nullptr;
	const FSlateBrush* ResizeHandleBrush = nullptr;
	const FSlateBrush* BodyBrush = nullptr;
	const FSlateBrush* TitleBarBrush = nullptr;

	/** The graph's background under every node, which shows through the body. */
	const FSlateBrush* GraphBackgroundBrush = nullptr;

	/** The title style with the node's font size applied; the title block refers to it by address. */
	FInlineEditableTextBlockStyle TitleTextStyle;
};
