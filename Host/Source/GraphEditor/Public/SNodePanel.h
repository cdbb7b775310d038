// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GraphEditor.h"
#include "MarqueeOperation.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "Layout/SlateRect.h"
#include "Types/SlateEnums.h"
#include "Widgets/SPanel.h"

class FScopedTransaction;
class SNodePanel;
struct FSlateBrush;

/** The selectable item of a node panel: the object a node widget shows. */
typedef class UObject* SelectedItemType;

/** How much detail node widgets draw; chosen by the panel from its zoom level. Lower is less detail. */
namespace EGraphRenderingLOD
{
	enum Type
	{
		/** Zoomed far out: nodes are blocks. */
		LowestDetail,
		/** Zoomed out: titles are unreadable. */
		LowDetail,
		/** Zoomed somewhat out. */
		MediumDetail,
		/** Around 1:1. */
		DefaultDetail,
		/** Zoomed in beyond 1:1. */
		FullyZoomedIn,
	};
}

/**
 * The places of a node widget's zone overlay. Center holds the body: it is aligned (HAlign/VAlign,
 * fill by default) inside the node's rectangle less its padding, and its desired size is the node's.
 * The other zones sit on the node's edges and corners by column (left/centre/right) and row
 * (top/middle/bottom): a top zone puts its content's top on the node's top edge, a centre column
 * centres it horizontally; SlotOffset2f moves it from there (content meant to float above the node uses
 * a negative Y offset). Content that does not allow scaling keeps its on-screen size at every zoom,
 * and its offset and size are then in on-screen units.
 */
namespace ENodeZone
{
	enum Type
	{
		TopLeft = 0,
		TopCenter = 1,
		TopRight = 2,
		Left = 3,
		Center = 4,
		Right = 5,
		BottomLeft = 6,
		BottomCenter = 7,
		BottomRight = 8,
		Count = 9,
	};
}

/** A brush a node asks the panel to draw over it (a handle, a badge), at an offset from its top-left corner. */
struct FOverlayBrushInfo
{
	/** The brush; drawn at its image size. */
	const FSlateBrush* Brush;

	/** Top-left corner of the brush relative to the node's top-left corner, in node units. */
	FDeprecateSlateVector2D OverlayOffset;

	/** Amplitude of the bounce animation; the host does not animate and ignores it. */
	FDeprecateSlateVector2D AnimationEnvelope;

	FOverlayBrushInfo()
		: Brush(nullptr)
		, OverlayOffset(FVector2f::ZeroVector)
		, AnimationEnvelope(FVector2f::ZeroVector)
	{
	}

	FOverlayBrushInfo(const FSlateBrush* InBrush)
		: Brush(InBrush)
		, OverlayOffset(FVector2f::ZeroVector)
		, AnimationEnvelope(FVector2f::ZeroVector)
	{
	}

	FOverlayBrushInfo(const FSlateBrush* InBrush, float HorizontalBounce)
		: Brush(InBrush)
		, OverlayOffset(FVector2f::ZeroVector)
		, AnimationEnvelope(FVector2f(HorizontalBounce, 0.0f))
	{
	}
};

/** The selection of a node panel: a set of the objects shown by node widgets. */
struct FGraphSelectionManager
{
	/** The selected objects, in the order they were selected. */
	FGraphPanelSelectionSet SelectedNodes;

	/** Called after every change of the selection. */
	SGraphEditor::FOnSelectionChanged OnSelectionChanged;

	/** The selected objects. */
	GRAPHEDITOR_API const FGraphPanelSelectionSet& GetSelectedNodes() const;

	/** Makes Node the only selected object (nothing when Node is null). */
	GRAPHEDITOR_API void SelectSingleNode(SelectedItemType Node);

	/** Deselects everything. */
	GRAPHEDITOR_API void ClearSelectionSet();

	/** Adds Node to the selection or removes it. */
	GRAPHEDITOR_API void SetNodeSelection(SelectedItemType Node, bool bSelect);

	/** Whether Node is selected. */
	GRAPHEDITOR_API bool IsNodeSelected(SelectedItemType Node) const;

	/** Whether anything is selected. */
	GRAPHEDITOR_API bool AreAnyNodesSelected() const;
};

/**
 * The zoom levels of a node panel. The table (zoom amount and level of detail per level):
 *
 *   0.100 0.125 0.150 0.200            LowestDetail
 *   0.250 0.375                        LowDetail
 *   0.500 0.675 0.750                  MediumDetail
 *   0.875 1.000                        DefaultDetail   (1.0 is the default level)
 *   1.250 1.500 1.750 2.000            FullyZoomedIn
 *
 * Node widgets read the level of detail to decide what to draw; the comment bubble of a zoomed-out
 * comment box shows at LowDetail and below. Zooming with the wheel steps one level per notch.
 */
struct FZoomLevelsContainer
{
	/** Number of levels. */
	GRAPHEDITOR_API static int32 GetNumZoomLevels();

	/** Zoom amount (panel units per graph unit) of a level. */
	GRAPHEDITOR_API static float GetZoomAmount(int32 InZoomLevel);

	/** The level whose amount is nearest InZoomAmount. */
	GRAPHEDITOR_API static int32 GetNearestZoomLevel(float InZoomAmount);

	/** Level of detail of a level. */
	GRAPHEDITOR_API static EGraphRenderingLOD::Type GetLOD(int32 InZoomLevel);

	/** The 1:1 level. */
	GRAPHEDITOR_API static int32 GetDefaultZoomLevel();

	/**
	 * The name of a level as the panel shows it: "Zoom 1:1" at the default level, "Zoom -N" N levels
	 * below it and "Zoom +N" N levels above it.
	 */
	GRAPHEDITOR_API static FText GetZoomText(int32 InZoomLevel);
};

/**
 * A panel of node widgets laid out in an unbounded, zoomable, pannable graph space.
 *
 * Coordinates: graph space is the nodes' own space (NodePosX/NodePosY); panel space is the panel's
 * local space; PanelPosition = (GraphPosition - ViewOffset) * ZoomAmount.
 *
 * Node widgets are arranged, painted and hit-tested in order of their drawing depth (lower depth
 * behind; equal depths keep the panel's child order). The panel handles selection by click and by
 * marquee, dragging of the selected nodes, panning with the right mouse button, zoom with the wheel,
 * and context menus on right-click.
 */
class SNodePanel : public SPanel
{
public:
	/** A widget that represents one object in a node panel. */
	class SNode : public SPanel
	{
	public:
		/** The node widgets already moved in one drag step. */
		typedef TSet<TWeakPtr<SNodePanel::SNode>> FNodeSet;

		class FZoneChildren;

		/** One place of the node's zone overlay with its content and layout attributes. */
		class FNodeSlot
		{
		public:
			/** Chainable arguments of a zone slot, as returned by SNode::GetOrAddSlot. */
			class FSlotArguments
			{
			public:
				explicit FSlotArguments(FNodeSlot& InSlot)
					: Slot(&InSlot)
				{
				}

				/** Horizontal alignment of the content. */
				GRAPHEDITOR_API FSlotArguments& HAlign(EHorizontalAlignment InAlignment);

				/** Vertical alignment of the content. */
				GRAPHEDITOR_API FSlotArguments& VAlign(EVerticalAlignment InAlignment);

				/** Padding around the content (Center zone only). */
				GRAPHEDITOR_API FSlotArguments& Padding(const TAttribute<FMargin>& InPadding);

				/** Offset of the content from where the zone puts it; on-screen units when scaling is off. */
				GRAPHEDITOR_API FSlotArguments& SlotOffset2f(const TAttribute<FVector2f>& InOffset);

				/** Size of the content; its desired size when unset. On-screen units when scaling is off. */
				GRAPHEDITOR_API FSlotArguments& SlotSize2f(const TAttribute<FVector2f>& InSize);

				/** Double-precision form of SlotOffset2f. */
				UE_DEPRECATED(5.6, "Use SlotOffset2f: the node slots no longer take double-precision vectors.")
				GRAPHEDITOR_API FSlotArguments& SlotOffset(const TAttribute<FVector2D>& InOffset);

				/** Double-precision form of SlotSize2f. */
				UE_DEPRECATED(5.6, "Use SlotSize2f: the node slots no longer take double-precision vectors.")
				GRAPHEDITOR_API FSlotArguments& SlotSize(const TAttribute<FVector2D>& InSize);

				/** Whether the content scales with the panel's zoom (true by default). */
				GRAPHEDITOR_API FSlotArguments& AllowScaling(const TAttribute<bool>& InAllowScaling);

				/** Sets the content. */
				GRAPHEDITOR_API FSlotArguments& operator[](const TSharedRef<SWidget>& InWidget);

			private:
				FNodeSlot* Slot;
			};

			FNodeSlot(ENodeZone::Type InZone, FZoneChildren& InOwner);

			/** Which zone this slot fills. */
			ENodeZone::Type GetZone() const
			{
				return Zone;
			}

			/** The content (a null widget until set). */
			GRAPHEDITOR_API TSharedRef<SWidget> GetWidget() const;

			/** Sets the slot's size attribute. */
			GRAPHEDITOR_API void SetSlotSize(TAttribute<FVector2f> InSize);

			/** FVector2D form of SetSlotSize. */
			GRAPHEDITOR_API void SetSlotSize(TAttribute<FVector2D> InSize);

			/** Sets the slot's offset attribute. */
			GRAPHEDITOR_API void SetSlotOffset(TAttribute<FVector2f> InOffset);

			/** Sets whether the content scales with the zoom. */
			GRAPHEDITOR_API void SetAllowScale(TAttribute<bool> InAllowScale);

			ENodeZone::Type Zone;
			EHorizontalAlignment HAlignment;
			EVerticalAlignment VAlignment;
			TAttribute<FMargin> SlotPadding;
			TAttribute<FVector2f> Offset;
			TAttribute<FVector2f> Size;
			TAttribute<bool> bAllowScale;
			TSharedPtr<SWidget> Content;
			FZoneChildren* Owner;
		};

		GRAPHEDITOR_API SNode();
		GRAPHEDITOR_API virtual ~SNode() override;

		/**
		 * Moves the node to NewPosition (graph space). Called by the panel for every selected node at each
		 * drag step, all with the same NodeFilter; a node already in NodeFilter has moved in this step.
		 * The base does nothing.
		 */
		GRAPHEDITOR_API virtual void MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty = true);

		/** Double-precision form of MoveTo; forwards to the FVector2f form, which is the one to override. */
		UE_DEPRECATED(5.6, "Use the FVector2f form of MoveTo.")
		virtual void MoveTo(const FVector2D& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty = true)
		{
			MoveTo(FVector2f(NewPosition), NodeFilter, bMarkDirty);
		}

		/**
		 * Whether a click at LocalPosition (node units from the node's top-left) may select the node.
		 * Called by the panel for each node under the pointer, topmost first; a node that says no lets
		 * the click fall through to the nodes below and finally to empty space. The base says yes.
		 */
		GRAPHEDITOR_API virtual bool CanBeSelected(const FVector2f& LocalPosition) const;

		/** Double-precision form of CanBeSelected; forwards to the FVector2f form, which is the one to override. */
		UE_DEPRECATED(5.6, "Use the FVector2f form of CanBeSelected.")
		virtual bool CanBeSelected(const FVector2D& LocalPosition) const
		{
			return CanBeSelected(FVector2f(LocalPosition));
		}

		/** The drop shadow the panel draws behind the node, or null. Called by the panel at every paint. */
		GRAPHEDITOR_API virtual const FSlateBrush* GetShadowBrush(bool bSelected) const;

		/**
		 * Appends brushes the panel draws over the node. Called by the panel at every paint, after the
		 * shadow query, with the node's current size in node units. The base appends nothing.
		 */
		GRAPHEDITOR_API virtual void GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const;

		/** Double-precision form of GetOverlayBrushes; forwards to the FVector2f form, which is the one to override. */
		UE_DEPRECATED(5.6, "Use the FVector2f form of GetOverlayBrushes.")
		virtual void GetOverlayBrushes(bool bSelected, const FVector2D WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const
		{
			GetOverlayBrushes(bSelected, FVector2f(WidgetSize), Brushes);
		}

		/** The node's drawing depth: lower depths are drawn and hit-tested behind higher ones. The base answers 0. */
		GRAPHEDITOR_API virtual int32 GetSortDepth() const;

		/** Called by the panel on every dragged node when a drag ends (after its transaction closed). The base does nothing. */
		GRAPHEDITOR_API virtual void EndUserInteraction() const;

		/** The comment text of the shown object. The base answers an empty string. */
		GRAPHEDITOR_API virtual FString GetNodeComment() const;

		/** The node's top-left corner in graph space. The base answers zero. */
		GRAPHEDITOR_API virtual FVector2f GetPosition2f() const;

		/** GetPosition2f as doubles; GetPosition2f is the one to override and call. */
		UE_DEPRECATED(5.6, "Use GetPosition2f: Slate positions are represented in floats.")
		virtual FVector2D GetPosition() const
		{
			return FVector2D(GetPosition2f());
		}

		/** The object this widget shows (its selection item), or null. */
		GRAPHEDITOR_API virtual UObject* GetObjectBeingDisplayed() const;

		/** The size a marquee is tested against (from the node's top-left). The base answers the desired size. */
		GRAPHEDITOR_API virtual FVector2f GetDesiredSizeForMarquee2f() const;

		/** Gives the node a fresh slot for Zone, removing any slot that already held it. */
		GRAPHEDITOR_API FNodeSlot::FSlotArguments GetOrAddSlot(const ENodeZone::Type Zone);

		/** The slot of Zone, or null. */
		GRAPHEDITOR_API FNodeSlot* GetSlot(const ENodeZone::Type Zone) const;

		/** Removes the slot of Zone, if any. */
		GRAPHEDITOR_API void RemoveSlot(const ENodeZone::Type Zone);

#if WITH_HOST_EXTENSIONS
		/** Number of zone slots in use. */
		GRAPHEDITOR_API int32 GetNumSlots() const;
#endif

		/** Records the panel that holds this node. Called by the panel when it adds the node. */
		GRAPHEDITOR_API void SetParentPanel(const TSharedPtr<SNodePanel>& InParent);

		/** The panel holding this node, or null. */
		GRAPHEDITOR_API TSharedPtr<SNodePanel> GetParentPanel() const;

		// SWidget interface
		GRAPHEDITOR_API virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
		GRAPHEDITOR_API virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
		GRAPHEDITOR_API virtual FChildren* GetChildren() override;

#if WITH_HOST_EXTENSIONS
		/**
		 * Paints the node's body (its Center zone), clipped to the node's rectangle: nothing a node
		 * holds shows, or takes a click, outside its box. The other zones float beside the node
		 * (the comment bubble above a box) and are painted by PaintFloatingZones.
		 */
		GRAPHEDITOR_API virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

		/**
		 * Paints the zones other than Center, unclipped, arranged in NodeGeometry. Called by the panel
		 * after every node is painted, so that bubbles are above all boxes and nodes. Returns the top layer.
		 */
		GRAPHEDITOR_API int32 PaintFloatingZones(const FPaintArgs& Args, const FGeometry& NodeGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
#endif

		/** The zone slots, exposed to the framework as this widget's children. */
		class FZoneChildren : public FChildren
		{
		public:
			explicit FZoneChildren(SWidget* InOwner)
				: FChildren(InOwner)
			{
			}

			virtual int32 Num() const override;
			virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
			virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;

			/** Sets a slot's content, parenting it to the node. */
			void SetContent(FNodeSlot& Slot, const TSharedRef<SWidget>& InWidget);

			/** Removes the slots of a zone, unparenting their content. */
			void RemoveZone(ENodeZone::Type Zone);

			/** Appends a slot. */
			void AddSlot(const TSharedRef<FNodeSlot>& Slot);

			/** Whether a slot of a zone other than the centre is there (a floating zone's content may be painted). */
			bool HasFloatingSlots() const { return bHasFloatingSlots; }

			TArray<TSharedRef<FNodeSlot>> Slots;

		private:
			void UpdateHasFloatingSlots();

			bool bHasFloatingSlots = false;

		protected:
			virtual FWidgetRef GetChildRefAt(int32 Index) override;
		};

	protected:
		FZoneChildren Children;
		TWeakPtr<SNodePanel> ParentPanelPtr;
	};

	GRAPHEDITOR_API SNodePanel();
	GRAPHEDITOR_API virtual ~SNodePanel() override;

	// SWidget interface
	GRAPHEDITOR_API virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	GRAPHEDITOR_API virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	/**
	 * The node widgets that overlapped the view at the last arrange, back to front: only these are
	 * ticked, painted and hit. Every arrange refills it. Use GetManagedChildren to reach every node.
	 */
	GRAPHEDITOR_API virtual FChildren* GetChildren() override;

	/**
	 * The visible node widgets, as GetChildren. Since 5.8 this no longer reaches the nodes out of view:
	 * code that walked it for every node misses those scrolled away.
	 */
	UE_DEPRECATED(5.8, "Use GetVisibleChildren for visible children, or GetManagedChildren to get all the nodes of this panel")
	GRAPHEDITOR_API virtual FChildren* GetAllChildren() override;

	/** Every node widget, in view or not, in the panel's child order (not depth order); each an SNode. */
	GRAPHEDITOR_API FChildren* GetManagedChildren();

	/** The node widgets that overlapped the view at the last arrange, back to front (what GetChildren hands out). */
	GRAPHEDITOR_API FChildren* GetVisibleChildren();

	GRAPHEDITOR_API virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	GRAPHEDITOR_API virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual void OnMouseCaptureLost() override;
	GRAPHEDITOR_API virtual bool SupportsKeyboardFocus() const override;

#if WITH_HOST_EXTENSIONS
	/** The node widgets sorted by drawing depth, back to front, as of the last arrange or paint. */
	GRAPHEDITOR_API const TArray<TSharedRef<SNode>>& GetNodesInDrawingOrder() const;
#endif

	/** Adds a node widget; it is drawn from the next frame. */
	GRAPHEDITOR_API virtual void AddGraphNode(const TSharedRef<SNode>& NodeToAdd);

	/** Removes one node widget; its object leaves the selection. */
	GRAPHEDITOR_API virtual void RemoveGraphNode(const TSharedRef<SNode>& NodeToRemove);

	/** Removes every node widget (the selection is kept). */
	GRAPHEDITOR_API virtual void RemoveAllNodes();

#if WITH_HOST_EXTENSIONS
	/** The widget that shows Object, or null. */
	GRAPHEDITOR_API TSharedPtr<SNode> GetNodeWidgetFromObject(const UObject* Object) const;

	/**
	 * The topmost node whose rectangle holds GraphPosition and whose CanBeSelected accepts the point,
	 * asking each node under the point in drawing order, topmost first. Null over empty space.
	 */
	GRAPHEDITOR_API TSharedPtr<SNode> FindSelectableNodeAt(const FVector2f& GraphPosition) const;
#endif

	/** Current zoom amount (panel units per graph unit). */
	GRAPHEDITOR_API float GetZoomAmount() const;

#if WITH_HOST_EXTENSIONS
	/** Current zoom level, an index into FZoomLevelsContainer. */
	GRAPHEDITOR_API int32 GetZoomLevel() const;

	/** Sets the zoom level (clamped), keeping the view offset. */
	GRAPHEDITOR_API void SetZoomLevel(int32 InZoomLevel);
#endif

	/** The name of the current zoom level, as FZoomLevelsContainer::GetZoomText gives it. */
	GRAPHEDITOR_API FText GetZoomText() const;

#if WITH_HOST_EXTENSIONS
	/** The application time of the last zoom by the wheel, or a negative time before any. The graph editor fades its zoom text from it. */
	GRAPHEDITOR_API double GetLastUserZoomTime() const;
#endif

	/** Level of detail of the current zoom level. */
	GRAPHEDITOR_API EGraphRenderingLOD::Type GetCurrentLOD() const;

	/** Graph-space position of the panel's top-left corner. */
	GRAPHEDITOR_API FVector2f GetViewOffset() const;

#if WITH_HOST_EXTENSIONS
	/** Moves the view so that GraphPosition is the panel's top-left corner. */
	GRAPHEDITOR_API void SetViewOffset(const FVector2f& GraphPosition);

	/** Sets view offset and the zoom level nearest InZoomAmount. */
	GRAPHEDITOR_API void SetViewLocation(const FVector2f& GraphTopLeft, float InZoomAmount);

	/** Graph space to panel space at the current view. */
	GRAPHEDITOR_API FVector2f GraphPositionToPanelPosition(const FVector2f& GraphPosition) const;

	/** Panel space to graph space at the current view. */
	GRAPHEDITOR_API FVector2f PanelPositionToGraphPosition(const FVector2f& PanelPosition) const;

	/** Absolute (window) space to graph space, through the panel's last arranged geometry. */
	GRAPHEDITOR_API FVector2f AbsolutePositionToGraphPosition(const FVector2f& AbsolutePosition) const;

	/** Graph space to absolute (window) space, through the panel's last arranged geometry. */
	GRAPHEDITOR_API FVector2f GraphPositionToAbsolutePosition(const FVector2f& GraphPosition) const;

	/** The geometry a node widget is arranged with inside PanelGeometry at the current view. */
	GRAPHEDITOR_API FGeometry MakeNodeGeometry(const FGeometry& PanelGeometry, const SNode& Node) const;

	/** Whether a node overlaps the view (with a margin), as the last arrange saw the panel's size. */
	bool IsNodeInView(const SNode& Node) const;

	/**
	 * Whether the rectangle and depth the panel keeps for each node, to find the nodes in view, are the
	 * node's current ones. Reads every node.
	 */
	GRAPHEDITOR_API bool AreNodeBoundsCurrent() const;

	/**
	 * The current geometry of Descendant (a widget inside Ancestor) by arranging down from Ancestor's
	 * geometry; false when it is not found among the visible arranged children. Unlike a widget's
	 * cached paint geometry it is right even for widgets the paint pass culled.
	 */
	GRAPHEDITOR_API static bool FindDescendantGeometry(const SWidget& Ancestor, const FGeometry& AncestorGeometry, const SWidget& Descendant, FGeometry& OutGeometry);

	/** The panel's size in panel units as of the last arrange. */
	GRAPHEDITOR_API FVector2f GetPanelSize() const;
#endif

	/**
	 * Where pasted or spawned nodes go (graph space): where the pointer last was over the panel (every
	 * mouse move, press and release over it sets it), else the view's centre when the pointer never was.
	 */
	GRAPHEDITOR_API FVector2f GetPastePosition() const;

#if WITH_HOST_EXTENSIONS
	/** Sets the paste position. */
	GRAPHEDITOR_API void SetPastePosition(const FVector2f& GraphPosition);
#endif

	/** Graph-space bounds of the selected nodes grown by Padding; false when nothing is selected. */
	GRAPHEDITOR_API bool GetBoundsForSelectedNodes(FSlateRect& Rect, float Padding) const;

#if WITH_HOST_EXTENSIONS
	/** Whether a drag of nodes is in progress. */
	GRAPHEDITOR_API bool IsDraggingNodes() const;

	/** Whether a marquee is being drawn. */
	GRAPHEDITOR_API bool IsMarqueeActive() const;
#endif

	/**
	 * The grid dragged nodes snap to, in graph units: the grabbed node's top-left corner lands on a
	 * multiple of it, and the other dragged nodes keep their offsets to the grabbed one. The host keeps
	 * the editor's default grid snap size, 16.
	 */
	GRAPHEDITOR_API static uint32 GetSnapGridSize();

	/** The selection of this panel. */
	FGraphSelectionManager SelectionManager;

protected:
	/**
	 * Opens the context menu of Node, right-clicked at GraphPosition. Called by the panel on a right
	 * click without panning over a node. The base does nothing.
	 */
	GRAPHEDITOR_API virtual void OpenNodeContextMenu(const TSharedRef<SNode>& Node, const FVector2f& GraphPosition);

	/** Opens the graph's action menu for a right click on empty space at GraphPosition. The base does nothing. */
	GRAPHEDITOR_API virtual void OpenGraphContextMenu(const FVector2f& GraphPosition);

	/** Whether the user may move nodes. The base says yes. */
	GRAPHEDITOR_API virtual bool IsPanelEditable() const;

	/**
	 * Brings the drawing order up to date. Called before every arrange, paint and hit test; sorts
	 * only when the child list or a child's depth changed since the last sort.
	 */
	void SortNodesByDepth() const;

	/** Sorts the drawing order by the children's current depths. */
	void SortNodesByDepthNow() const;

#if WITH_HOST_EXTENSIONS
	/**
	 * Makes the next arrange read every node's rectangle and depth again instead of only those of the
	 * nodes that may have changed. For changes the panel cannot see one node at a time (an undo step).
	 */
	void RefreshAllNodeBounds();

	/** Makes the next arrange read Node's rectangle and depth again (it moved, or was measured). */
	void MarkNodeBoundsChanged(const SNode& Node) const;
#endif

	/**
	 * Paints the panel's background brush over the whole panel, then the grid: a line every 16 graph
	 * units (left out when zoomed so far out that they would crowd) and a darker rule every 8 lines.
	 * Advances DrawLayerId past what it drew.
	 */
	GRAPHEDITOR_API void PaintBackgroundAsLines(const FSlateBrush* BackgroundImage, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32& DrawLayerId) const;

	/** Paints the marquee rectangle while one is drawn. */
	GRAPHEDITOR_API void PaintMarquee(const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 DrawLayerId) const;

#if WITH_HOST_EXTENSIONS
	/**
	 * Whether a node is painted in the comment layer, behind the wires: comment boxes sort behind
	 * ordinary nodes (their depth is below zero), so the comment layer is a prefix of the drawing order.
	 */
	static bool IsInCommentLayer(const SNode& Node);

	/**
	 * Paints arranged nodes [FirstIndex, EndIndex) back to front, each with its shadow (or selection
	 * outline) just behind it and its overlay brushes just above it, from LayerId up. Returns the next
	 * free layer.
	 */
	int32 PaintNodes(const FPaintArgs& Args, const FArrangedChildren& ArrangedNodes, int32 FirstIndex, int32 EndIndex, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	/** Paints the floating zones (comment bubbles) of every arranged node, above all nodes. Returns the next free layer. */
	int32 PaintFloatingZones(const FPaintArgs& Args, const FArrangedChildren& ArrangedNodes, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
#endif

	/**
	 * Moves the dragged nodes for a pointer GraphMouseDelta (graph units) away from the press: the grabbed
	 * node goes to its start position plus the delta, snapped to the grid, and every dragged node moves by
	 * the grabbed node's whole-unit displacement from where it was when the drag began. The result depends
	 * only on the pointer's position, never on how many move events led there. One move filter per step.
	 */
	void ApplyDragStep(const FVector2f& GraphMouseDelta);

	/** Ends a node drag: closes the transaction and tells each dragged node. */
	void FinishNodeDrag();

	/**
	 * Applies the marquee to the selection: a node is caught when its marquee rectangle (its
	 * GetDesiredSizeForMarquee2f from its top-left) meets the marquee. Replace makes the caught nodes
	 * the selection, Add adds them, Remove takes them out. A marquee of no size catches nothing.
	 */
	void FinishMarquee();

	/** The node widgets, exposed to the framework as this widget's children (child order). */
	TSlotlessChildren<SNode> Children;

	/** Object to widget, for constant-time lookups (wires look up both ends every paint). */
	TMap<const UObject*, TWeakPtr<SNode>> NodeToWidgetLookup;

	/** Children sorted back to front; rebuilt in place (no allocation once it has grown). */
	mutable TArray<TSharedRef<SNode>> DrawOrder;

	/** The depth of each node of DrawOrder when it was sorted, in drawing order. */
	mutable TArray<int32> DrawOrderDepths;

	/** The sort's keys: depth above child index, one per child; kept so sorting does not allocate. */
	mutable TArray<uint64> SortKeys;

	/** Set when the child list changed, so the next use sorts whatever the depths say. */
	mutable bool bDrawOrderStale = true;

	/**
	 * Measures the nodes in view, the nodes added since the last prepass, and a few of the others in
	 * turn; see the definition.
	 */
	virtual bool CustomPrepass(float LayoutScaleMultiplier) override;

	/** Node widgets added since the last prepass, not yet measured. */
	TArray<TSharedRef<SNode>> NodesToMeasure;

	/** The frame, panel size and view that VisibleChildren was found for (frame 0: none, or outside a frame). */
	mutable uint64 CullFrame = 0;
	mutable FVector2f CullPanelSize = FVector2f::ZeroVector;
	mutable float CullZoom = 0.0f;
	mutable FVector2f CullViewOffset = FVector2f::ZeroVector;

	/** Where the next prepass goes on re-measuring the nodes out of view, as a child index. */
	int32 NextNodeToRemeasure = 0;

	/**
	 * What the cull knows of a node: its top-left corner in graph space and its desired size, as read
	 * when the node last may have changed. The nodes in view are read again every frame; the others
	 * when something says they changed, and a few each frame in turn for what nothing reports.
	 */
	struct FNodeBounds
	{
		FVector2f Position = FVector2f::ZeroVector;
		FVector2f Size = FVector2f::ZeroVector;
	};

	/** The grid cells a node is filed under, inclusive; a node with bOnGrid false is in OffGridNodes. */
	struct FNodeCells
	{
		int32 MinX = 0;
		int32 MinY = 0;
		int32 MaxX = -1;
		int32 MaxY = -1;
		bool bOnGrid = false;

		bool operator==(const FNodeCells& Other) const
		{
			return bOnGrid == Other.bOnGrid && (!bOnGrid || (MinX == Other.MinX && MinY == Other.MinY && MaxX == Other.MaxX && MaxY == Other.MaxY));
		}
	};

	/** Brings every kept rectangle up to date (after the drawing order changed); false when a depth changed. */
	bool RebuildNodeBounds() const;

	/** Reads again the nodes that may have changed since the last arrange; false when a depth changed. */
	bool RefreshChangedNodeBounds() const;

	/**
	 * Reads one node's rectangle and depth into the kept ones, refiling it on the grid; false when its
	 * depth changed. Sets bOutChanged when the rectangle did.
	 */
	bool RefreshNodeBounds(int32 DrawIndex, bool* bOutChanged = nullptr) const;

	/** Files a node (by drawing index) under the grid cells its kept rectangle covers, leaving its old ones. */
	void FileNodeInGrid(int32 DrawIndex, bool bIsFiled) const;

	/** Fills the nodes in view from the grid cells around the view, or from every node when the view covers most of them. */
	void FindNodesInView() const;

	/** Whether a kept rectangle overlaps the view with the culling margin; the same test as IsNodeInView. */
	bool AreBoundsInView(const FNodeBounds& Bounds) const;

	/** Kept rectangles, grid cells and query marks, one each per node in drawing order. */
	mutable TArray<FNodeBounds> NodeBounds;
	mutable TArray<FNodeCells> NodeCells;
	mutable TArray<uint32> NodeQueryMarks;

	/** The grid: the drawing indices of the nodes each cell holds, by cell key (column above row). */
	mutable TMap<uint64, TArray<int32>> BoundsGrid;

	/** Nodes too large for the grid, or with a rectangle it cannot file (not finite, inverted): tested at every cull. */
	mutable TArray<int32> OffGridNodes;

	/** Each node's drawing index; made when first needed after the drawing order changed. */
	mutable TMap<const SNode*, int32> DrawIndexOfNode;
	mutable bool bDrawIndexOfNodeStale = true;

	/** Drawing indices of nodes that may have changed since the last arrange. */
	mutable TArray<int32> ChangedNodes;

	/** The drawing indices of the nodes in view, in drawing order; and the scratch the grid query gathers into. */
	mutable TArray<int32> VisibleDrawIndices;
	mutable TArray<int32> CullCandidates;

	/** Set when every kept rectangle must be made again (the drawing order changed). */
	mutable bool bNodeBoundsStale = true;

	/** Set when every node must be read again, in place (nodes may have changed that the panel was not told of). */
	mutable bool bReadAllNodes = false;

	/** The cell of the grid at a column and row, added when new; through a few cells remembered from the last calls. */
	TArray<int32>& GridCell(int32 CellX, int32 CellY) const;

	struct FGridCellCacheEntry
	{
		uint64 Key = 0;
		TArray<int32>* Cell = nullptr;
		int32 NumCells = -1;
	};
	mutable FGridCellCacheEntry GridCellCache[4];

	/** The mark of the current grid query, so a node filed under several cells is tested once. */
	mutable uint32 QueryMark = 0;

	/** The mark of the current arrange's reads, one per node, so a node read once is not read again after the query. */
	mutable TArray<uint32> NodeReadMarks;
	mutable uint32 ReadMark = 0;

	/** Where the next arrange goes on reading the nodes out of view, as a drawing index. */
	mutable int32 NextNodeToVerify = 0;

	/**
	 * The node widgets in view, as GetChildren hands them out. It refers to widgets that Children
	 * owns and parents, so filling and emptying it leaves their parent alone.
	 */
	class FVisibleNodeChildren : public FChildren
	{
	public:
		explicit FVisibleNodeChildren(SWidget* InOwner)
			: FChildren(InOwner)
		{
		}

		virtual int32 Num() const override
		{
			return Nodes.Num();
		}

		virtual TSharedRef<SWidget> GetChildAt(int32 Index) override
		{
			return Nodes[Index];
		}

		virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override
		{
			return Nodes[Index];
		}

		/** Refilled in place by every arrange; the storage is kept, so a frame allocates nothing. */
		TArray<TSharedRef<SNode>> Nodes;

	protected:
		virtual FWidgetRef GetChildRefAt(int32 Index) override
		{
			return FWidgetRef(Nodes[Index].Get());
		}
	};

	/** The node widgets that overlapped the view at the last arrange. */
	mutable FVisibleNodeChildren VisibleChildren;

	int32 ZoomLevel;
	/** Application time of the last wheel zoom (negative before any). */
	double LastUserZoomTime = -1.0;
	FVector2f ViewOffset;
	FVector2f PastePosition;
	bool bHasPastePosition;

	/** Cached at arrange/paint: the panel's geometry, for absolute/graph conversions. */
	mutable FVector2f CachedPanelSize;
	mutable FVector2f CachedAbsoluteOrigin;
	mutable float CachedAbsoluteScale;

	/** A press on a node that may become a drag of the selected nodes. */
	struct FNodeDragGesture
	{
		bool bPressed = false;
		bool bDragging = false;
		/** Pressed on a node that was already selected: a release without a drag makes it the only selection. */
		bool bSelectOnlyPressedOnRelease = false;
		TWeakPtr<SNode> PressedNode;
		FVector2f PressGraphPosition = FVector2f::ZeroVector;
		TArray<TWeakPtr<SNode>> DraggedNodes;
		TArray<FVector2f> StartPositions;
		/** Where the pressed node's top-left corner was when the drag began. */
		FVector2f GrabbedStartPosition = FVector2f::ZeroVector;
		/** The move filter of the current step, reused by every step of the drag. */
		SNode::FNodeSet StepFilter;
		TSharedPtr<FScopedTransaction> Transaction;
	};

	/** A rectangle selection drawn on empty space. */
	struct FMarqueeGesture
	{
		bool bActive = false;
		FVector2f StartGraphPosition = FVector2f::ZeroVector;
		FVector2f EndGraphPosition = FVector2f::ZeroVector;
		/** What the caught nodes do to the selection, from the modifiers at the press. */
		FMarqueeOperation::Type Operation = FMarqueeOperation::Replace;
	};

	/** A right-button press that pans when moved and opens a context menu when released in place. */
	struct FPanGesture
	{
		bool bPressed = false;
		bool bPanned = false;
		FVector2f PressAbsolutePosition = FVector2f::ZeroVector;
		FVector2f LastAbsolutePosition = FVector2f::ZeroVector;
	};

	FNodeDragGesture NodeDrag;
	FMarqueeGesture Marquee;
	FPanGesture Pan;

	/** Scratch list reused by every paint for the overlay-brush query. */
	mutable TArray<FOverlayBrushInfo> OverlayScratch;
};
