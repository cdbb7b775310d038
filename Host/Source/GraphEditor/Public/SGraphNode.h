// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "SNodePanel.h"
#include "Animation/CurveSequence.h"
#include "Animation/CurveHandle.h"
#include "Styling/SlateColor.h"
#include "Widgets/Notifications/SErrorText.h"

class SGraphPanel;
class SGraphPin;
class SInlineEditableTextBlock;
class SVerticalBox;
class UEdGraphPin;
class UEdGraphNode;
class FGraphNodeMetaData;

/**
 * The widget of one graph node in a graph panel. The default body is a title bar with the node's
 * editable title, an error row, and the input pins on the left and the output pins on the right;
 * the panel draws the wires between linked pins. Subclasses (made by node factories) replace the
 * body in UpdateGraphNode.
 */
class SGraphNode : public SNodePanel::SNode
{
public:
	SLATE_BEGIN_ARGS(SGraphNode)
		{
		}
	SLATE_END_ARGS()

	GRAPHEDITOR_API SGraphNode();
	GRAPHEDITOR_API virtual ~SGraphNode() override;

	/** Builds the default widget for InNode. Called by the panel for nodes no factory claims. */
	GRAPHEDITOR_API void Construct(const FArguments& InArgs, UEdGraphNode* InNode);

	/**
	 * Rebuilds the widget tree from the node. Called by Construct, by the panel when the node changed
	 * structurally, and by subclasses; the default makes the title bar, error row and pins.
	 */
	GRAPHEDITOR_API virtual void UpdateGraphNode();

	/** Makes one pin widget per visible pin into InputPins/OutputPins and the left/right boxes. Called by UpdateGraphNode. */
	GRAPHEDITOR_API virtual void CreatePinWidgets();

	/** Records the panel that shows this node. Called by the panel once, right after it made the widget. */
	GRAPHEDITOR_API virtual void SetOwner(const TSharedRef<SGraphPanel>& OwnerPanel);

	/** The panel that shows this node, or null. */
	GRAPHEDITOR_API TSharedPtr<SGraphPanel> GetOwnerPanel() const;

	/** The node this widget shows. */
	GRAPHEDITOR_API UEdGraphNode* GetNodeObj() const;

	/** The node's editable title as a string. */
	GRAPHEDITOR_API FString GetEditableNodeTitle() const;

	/** The node's editable title as text (bound to the title block). */
	GRAPHEDITOR_API FText GetEditableNodeTitleAsText() const;

	/** Commit handler of the default title block: renames the node in a "Rename Node" transaction when the text changed. */
	GRAPHEDITOR_API void OnNameTextCommited(const FText& InText, ETextCommit::Type CommitInfo);

	/** Whether the title may not be edited: the node is not editable, or it cannot be renamed. Bound to the title block. */
	GRAPHEDITOR_API virtual bool IsNameReadOnly() const;

	/** Whether the node may be edited: the IsEditable attribute and the panel's own editability. */
	GRAPHEDITOR_API virtual bool IsNodeEditable() const;

	/** Sets the IsEditable attribute. */
	GRAPHEDITOR_API void SetIsEditable(TAttribute<bool> InIsEditable);

	/** Whether this node is the one and only selected node of its panel. */
	GRAPHEDITOR_API bool IsSelectedExclusively() const;

	/** Asks for title editing; the request is carried out by ApplyRename, which Tick calls. */
	GRAPHEDITOR_API void RequestRename();

	/** Carries out a pending rename now: the title block enters editing mode unless the name is read-only. */
	GRAPHEDITOR_API void ApplyRename();

	/** Drops a pending rename request. */
	GRAPHEDITOR_API void CancelRename();

	/** Whether a rename was requested and not yet carried out. */
	GRAPHEDITOR_API bool IsRenamePending() const;

	/**
	 * Called by the panel when the node was placed with select-new-node, so that the user can name it
	 * at once. The default requests a rename.
	 */
	GRAPHEDITOR_API virtual void RequestRenameOnSpawn();

	/** Makes ErrorReporting (hidden while there is no error) and fills it from the node. Called by UpdateGraphNode. */
	GRAPHEDITOR_API void SetupErrorReporting();

	/** Reads the node's compiler message into ErrorMsg and ErrorColor. Called by SetupErrorReporting and by commits. */
	GRAPHEDITOR_API virtual void UpdateErrorInfo();

	/** UpdateErrorInfo, then gives ErrorReporting the message. */
	GRAPHEDITOR_API virtual void RefreshErrorInfo();

	/** The panel's level of detail (DefaultDetail outside a panel). */
	GRAPHEDITOR_API EGraphRenderingLOD::Type GetCurrentLOD() const;

	/** The title's rectangle in graph space. The default is the node's top strip as tall as the title bar. */
	GRAPHEDITOR_API virtual FSlateRect GetTitleRect() const;

	/** Fills the metadata record attached to the node's body. Called by UpdateGraphNode. */
	GRAPHEDITOR_API virtual void PopulateMetaTag(FGraphNodeMetaData* TagMeta) const;

	/** Tint of the node's comment. The default is opaque white. */
	GRAPHEDITOR_API virtual FSlateColor GetCommentColor() const;

	/** Starts the spawn animation. */
	GRAPHEDITOR_API void PlaySpawnEffect();

	/** Appends the pin widgets, inputs then outputs. */
	GRAPHEDITOR_API void GetPins(TArray<TSharedRef<SGraphPin>>& OutPins) const;

	/** The output pin widgets. */
	const TArray<TSharedRef<SGraphPin>>& GetOutputPins() const
	{
		return OutputPins;
	}

#if WITH_HOST_EXTENSIONS
	/**
	 * The geometry the node was last painted with at full detail, in which its pin widgets' painted
	 * geometry is valid; false if it never was.
	 */
	bool GetLastFullDetailPaintGeometry(FGeometry& OutGeometry) const
	{
		OutGeometry = LastFullDetailPaintGeometry;
		return bPaintedAtFullDetail;
	}

	/** The input pin widgets. */
	const TArray<TSharedRef<SGraphPin>>& GetInputPins() const
	{
		return InputPins;
	}
#endif

	/** The widget of Pin among this node's pin widgets, or null. */
	GRAPHEDITOR_API TSharedPtr<SGraphPin> FindWidgetForPin(const UEdGraphPin* Pin) const;

	// SNode interface
	GRAPHEDITOR_API virtual void MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty = true) override;
	using SNodePanel::SNode::MoveTo;
	GRAPHEDITOR_API virtual FVector2f GetPosition2f() const override;
	GRAPHEDITOR_API virtual FString GetNodeComment() const override;
	GRAPHEDITOR_API virtual UObject* GetObjectBeingDisplayed() const override;
	GRAPHEDITOR_API virtual const FSlateBrush* GetShadowBrush(bool bSelected) const override;

	// SWidget interface
	GRAPHEDITOR_API virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	GRAPHEDITOR_API virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent) override;

	/** Node widgets take keyboard focus (a click on a node focuses it; keys then bubble to the panel). */
	GRAPHEDITOR_API virtual bool SupportsKeyboardFocus() const override;

protected:
	/** The node shown. */
	UEdGraphNode* GraphNode;

	/** The panel that shows the node. */
	TWeakPtr<SGraphPanel> OwnerGraphPanelPtr;

	/** The title block the rename machinery edits. Set by UpdateGraphNode (the default one or a subclass's). */
	TSharedPtr<SInlineEditableTextBlock> InlineEditableText;

	/** Whether the node may be edited. */
	TAttribute<bool> IsEditable;

	/** The error display made by SetupErrorReporting. */
	TSharedPtr<IErrorReportingWidget> ErrorReporting;

	/** The node's current error message (empty when none). */
	FString ErrorMsg;

	/** Colour of the error display. */
	FSlateColor ErrorColor;

	/** Spawn animation with its zoom and fade curves. */
	FCurveSequence SpawnAnim;
	FCurveHandle ZoomCurve;
	FCurveHandle FadeCurve;

	/** Set by RequestRename, cleared by ApplyRename and CancelRename. */
	bool bRenameIsPending;

	/** The pin widgets made by CreatePinWidgets. */
	TArray<TSharedRef<SGraphPin>> InputPins;
	TArray<TSharedRef<SGraphPin>> OutputPins;

	/** The columns of the default body that hold the input and output pins. */
	TSharedPtr<SVerticalBox> LeftNodeBox;
	TSharedPtr<SVerticalBox> RightNodeBox;

	// SWidget interface: the default body's lowest level of detail, below.
	GRAPHEDITOR_API virtual bool CustomPrepass(float LayoutScaleMultiplier) override;
	GRAPHEDITOR_API virtual void CacheDesiredSize(float InLayoutScaleMultiplier) override;
	GRAPHEDITOR_API virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	GRAPHEDITOR_API virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	/**
	 * Whether the node is drawn at the lowest level of detail: the panel is zoomed out that far and
	 * the node has the default body (a subclass that builds its own body draws it itself), measured
	 * at least once at full detail. Such a node keeps the size it was last measured at, lays out and
	 * paints no children, and draws its body as two plain boxes, body and title band.
	 */
	bool IsDrawnAtLowestDetail() const;

	/** The default body's title band, whose height the lowest level of detail keeps. Null for other bodies. */
	TSharedPtr<SWidget> DefaultTitleArea;

	/** The default body's brushes, for drawing it at the lowest level of detail. */
	const FSlateBrush* DefaultBodyBrush = nullptr;
	const FSlateBrush* DefaultTitleBrush = nullptr;

	/** GetShadowBrush's brushes, unselected and selected, as first looked up. */
	mutable const FSlateBrush* ShadowBrushes[2] = { nullptr, nullptr };

	/** The compact body of operators and variable getters: pins either side of CompactTitle, no title bar. */
	void UpdateCompactNode(const FString& CompactTitle);

	/** The advanced-pin expander's click: shows or collapses the node's advanced pins. */
	FReply OnAdvancedViewClicked();

	/** The expander's arrow: down while the advanced pins are collapsed, up while they show. */
	FText GetAdvancedViewArrowText() const;

	/** Visibility of an advanced pin: collapsed while the node's advanced pins are. */
	EVisibility GetAdvancedPinVisibility() const;

	/** The title band's colour, from the node's title colour when the body was built. */
	FLinearColor TitleColor = FLinearColor::White;

	/** Whether the children were measured since the default body was built. */
	bool bMeasuredAtFullDetail = false;

	/** Set by a prepass that left the children unmeasured, so that prepass keeps the node's own size too. */
	bool bKeepDesiredSize = false;

	/**
	 * The title band's height as the last prepass at full detail measured it, which the lowest level
	 * of detail keeps (it measures no child): its paint draws the band without reading the title
	 * area's widget.
	 */
	float LowestDetailTitleHeight = 0.0f;

	/** The panel OwnerGraphPanelPtr refers to, for reads while that pointer is valid. */
	const SGraphPanel* OwnerGraphPanelRaw = nullptr;

	/** The geometry of the last paint at full detail, and whether there was one. */
	mutable FGeometry LastFullDetailPaintGeometry;
	mutable bool bPaintedAtFullDetail = false;
};
