// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/ICursor.h"
#include "Input/CursorReply.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/Clipping.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"
#include "Layout/Visibility.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Types/ISlateMetaData.h"
#include "Types/PaintArgs.h"
#include "Types/SlateEnums.h"
#include "Widgets/InvalidateWidgetReason.h"

#include <memory>

class FSlateAttributeInitializer;
struct FSlateBaseNamedArgs;

/**
 * Declares a widget class's type information: its name (as GetType() reports it when the widget is
 * not made with SNew), Super and ThisClass. Put it first in the class body.
 */
#define SLATE_DECLARE_WIDGET(WidgetType, ParentType) \
public: \
	using Super = ParentType; \
	using ThisClass = WidgetType; \
	static FName StaticWidgetTypeName() \
	{ \
		static const FName TypeName(TEXT(#WidgetType)); \
		return TypeName; \
	} \
	static void PrivateRegisterAttributes(FSlateAttributeInitializer&); \
private:

#define SLATE_DECLARE_WIDGET_API(WidgetType, ParentType, ApiMacro) SLATE_DECLARE_WIDGET(WidgetType, ParentType)

/** Pairs with SLATE_DECLARE_WIDGET in the widget's source file. The host registers nothing. */
#define SLATE_IMPLEMENT_WIDGET(WidgetType)

/**
 * The base of every widget. One hook per job, each called by the application or the parent panel:
 * measure (ComputeDesiredSize, during the prepass), arrange (OnArrangeChildren), paint (OnPaint,
 * const, into the window's element list), tick, and one virtual per kind of input.
 */
class SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();

	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	/** Applies the common declarative arguments (visibility, enabled state, tag, metadata, ...). Called by SNew before Construct. */
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

	/** Records the type name and creation site. Called by SNew. */
	void SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, size_t InAllocSize);

	// Layout

	/** Measures this widget and its descendants at layout scale 1. Called by the application before arranging a window. */
	void SlatePrepass();
	/** Measures this widget and its descendants, children first, at a layout scale. Called by parents during the prepass. */
	void SlatePrepass(float InLayoutScaleMultiplier);

	/** The size measured by the last prepass (zero before the first). */
	FVector2D GetDesiredSize() const { return FVector2D(DesiredSize); }
#if WITH_HOST_EXTENSIONS
	FVector2f GetDesiredSize2f() const { return DesiredSize; }
#endif

	/** The layout scale the last prepass used for this widget. */
	float GetPrepassLayoutScaleMultiplier() const { return PrepassLayoutScaleMultiplier; }

	/** Arranges the children for a geometry, keeping those that pass the filter. Called by parents, the paint pass and input routing. */
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, bool bUpdateAttributes = false) const;

	/**
	 * The children that take part in layout and tree walks right now. A panel may leave some out (a
	 * graph panel holds only the nodes in view here). Called by arrangement and tree walks.
	 */
	virtual FChildren* GetChildren() = 0;

	/**
	 * The children the widget tree is walked through when every child matters more than layout; the
	 * base answers GetChildren. Called at construction, to parent children attached before it.
	 */
	virtual FChildren* GetAllChildren() { return GetChildren(); }

	/** A child's layout scale relative to this widget (a zooming panel returns its zoom); ChildIndex counts in GetChildren. Called during the prepass. */
	virtual float GetRelativeLayoutScale(int32 ChildIndex, float LayoutScaleMultiplier) const { return 1.0f; }

	/** Paints this widget: records its geometry, registers it for hit tests, clips if asked, calls OnPaint. Called by the parent's OnPaint. */
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	/** Called by the application once per frame for every visible widget, after the prepass and before paint, with the fixed frame time. */
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime);

	/** Whether the application ticks this widget. */
	void SetCanTick(bool bInCanTick) { bCanTick = bInCanTick; }
	bool GetCanTick() const { return bCanTick; }

	/** The geometry of the last frame this widget was ticked or painted with (identity before that). */
	const FGeometry& GetCachedGeometry() const { return PaintSpaceGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return TickSpaceGeometry; }
	const FGeometry& GetPaintSpaceGeometry() const { return PaintSpaceGeometry; }

	/** Records that something changed. The host lays out and paints fully every frame, so nothing else happens. */
	void Invalidate(EInvalidateWidgetReason InvalidateReason);

#if WITH_HOST_EXTENSIONS
	/**
	 * Counts the widgets made and the invalidations of layout, child order or prepass, in every
	 * widget: a frame whose paint (which ticks the widgets) moves it measures and paints again, so a
	 * tick that rebuilds or resizes something shows in the same frame.
	 */
	static uint64 GetLayoutChangeCount() { return LayoutChangeCount; }
#endif
#if WITH_HOST_EXTENSIONS
	EInvalidateWidgetReason GetPendingInvalidation() const { return PendingInvalidation; }
#endif

	// Tree

	/** The widget this one is a child of; empty at the root. */
	TSharedPtr<SWidget> GetParentWidget() const { return ParentWidgetPtr.Pin(); }
	bool IsParentValid() const { return ParentWidgetPtr.IsValid(); }
	/** Called by children containers when this widget joins one. */
	void AssignParentWidget(TSharedPtr<SWidget> InParent);
	/** Clears the parent if it is the expected one. Called by children containers when this widget leaves. */
	bool ConditionallyDetatchParentWidget(SWidget* InExpectedParent);

	/** The widget's class name as SNew saw it ("SGraphPanel"); the declared type for widgets made otherwise. */
	FName GetType() const { return TypeOfWidget; }
	FString GetTypeAsString() const { return TypeOfWidget.ToString(); }
	FString GetReadableLocation() const;
	/** Type and creation site, for logs and check messages. */
	virtual FString ToString() const;

	FName GetTag() const { return Tag; }
	void SetTag(FName InTag) { Tag = InTag; }

	// Visibility and enabled state

	EVisibility GetVisibility() const { return Visibility.Get(); }
	/** Sets the visibility; read by parents every time they arrange. */
	virtual void SetVisibility(TAttribute<EVisibility> InVisibility);
	/** True unless disabled by its own enabled state. */
	bool IsEnabled() const { return !RareState || RareState->EnabledState.Get(); }
	void SetEnabled(const TAttribute<bool>& InEnabledState);
	/** True when this and every ancestor are enabled. */
	bool IsInteractable() const;

	EWidgetClipping GetClipping() const { return Clipping; }
	void SetClipping(EWidgetClipping InClipping) { Clipping = InClipping; }

	void SetToolTipText(const TAttribute<FText>& InToolTipText);
	FText GetToolTipText() const { return RareState ? RareState->ToolTipText.Get() : FText(); }

	void SetCursor(const TAttribute<TOptional<EMouseCursor::Type>>& InCursor);
	TOptional<EMouseCursor::Type> GetCursor() const { return RareState ? RareState->Cursor.Get() : TOptional<EMouseCursor::Type>(); }

	// Focus, capture, hover

	/** Whether this widget can take keyboard focus. Asked by the application when a click or navigation looks for a focus target. */
	virtual bool SupportsKeyboardFocus() const { return false; }
	/** True when this widget has the keyboard focus of user 0. */
	virtual bool HasKeyboardFocus() const;
	/** True when a descendant (not this) has keyboard focus. */
	bool HasFocusedDescendants() const;
	/** The cause of focus if any user focuses this widget. */
	TOptional<EFocusCause> HasAnyUserFocus() const;
	bool HasUserFocus(int32 UserIndex) const;
	/** True when this widget holds the mouse capture. */
	bool HasMouseCapture() const;
	/** True while the pointer is over this widget or one of its descendants. */
	virtual bool IsHovered() const { return bIsHovered; }
	/** True while this is the top-most widget under the pointer. */
	bool IsDirectlyHovered() const;
#if WITH_HOST_EXTENSIONS
	/** Called by the application when it updates the hover path. */
	void SetHovered(bool bInHovered) { bIsHovered = bInHovered; }
#endif

	// Input, each called by the application's routing. Return Handled to stop the event.

	/** Keyboard focus arrived here. */
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent);
	/** Keyboard focus left this widget. */
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent);
	/** A key went down while this widget is on the focus path (bubbling from the focused widget). */
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
	/** A key went up while this widget is on the focus path. */
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
	/** A character was typed while this widget is on the focus path. */
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent);
	/** A button went down over this widget (or while it captures the mouse). */
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	/** A button went up over this widget (or while it captures the mouse). */
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	/** A second press in quick succession; unhandled double-clicks are routed again as a button press. */
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent);
	/** The pointer moved over this widget (or anywhere while it captures the mouse). */
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	/** The wheel turned over this widget (or while it captures the mouse). */
	virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	/** The pointer entered this widget or a descendant. */
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	/** The pointer left this widget and its descendants. */
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent);
	/** The application's mouse capture left this widget. */
	virtual void OnMouseCaptureLost();
	/** Which cursor to show over this widget. */
	virtual FCursorReply OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const;

	// Metadata

	/** The first metadata of a type, or null. */
	template <typename MetaDataType>
	TSharedPtr<MetaDataType> GetMetaData() const
	{
		if (RareState)
		{
			for (const TSharedRef<ISlateMetaData>& MetaDataEntry : RareState->MetaData)
			{
				if (MetaDataEntry->IsOfType<MetaDataType>())
				{
					return StaticCastSharedRef<MetaDataType>(MetaDataEntry);
				}
			}
		}
		return TSharedPtr<MetaDataType>();
	}

	/** Every metadata of a type. */
	template <typename MetaDataType>
	TArray<TSharedRef<MetaDataType>> GetAllMetaData() const
	{
		TArray<TSharedRef<MetaDataType>> FoundMetaData;
		if (RareState)
		{
			for (const TSharedRef<ISlateMetaData>& MetaDataEntry : RareState->MetaData)
			{
				if (MetaDataEntry->IsOfType<MetaDataType>())
				{
					FoundMetaData.Add(StaticCastSharedRef<MetaDataType>(MetaDataEntry));
				}
			}
		}
		return FoundMetaData;
	}

	template <typename MetaDataType>
	void AddMetadata(const TSharedRef<MetaDataType>& AddMe)
	{
		GetOrMakeRareState().MetaData.Add(AddMe);
	}

	template <typename MetaDataType>
	void RemoveMetaData(const TSharedRef<MetaDataType>& RemoveMe)
	{
		if (RareState)
		{
			RareState->MetaData.Remove(RemoveMe);
		}
	}

protected:
	/** The size this widget wants, from its own content and its children's desired sizes. Called by the prepass. */
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;

	/** Places the children in a geometry. Called by ArrangeChildren. */
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const = 0;

	/** Draws this widget and paints its children; returns the highest layer used. Called by Paint. */
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const = 0;

	/** Stores ComputeDesiredSize's result. Called by the prepass after the children were measured. */
	virtual void CacheDesiredSize(float InLayoutScaleMultiplier);

	/**
	 * Called by the prepass before the children are measured, on widgets that set bHasCustomPrepass.
	 * Returns whether the prepass should go on to measure the children as usual.
	 */
	virtual bool CustomPrepass(float LayoutScaleMultiplier) { return false; }

	/** Whether the prepass calls CustomPrepass. */
	uint8 bHasCustomPrepass : 1 = false;

	/** Whether painting this widget draws disabled (a parent or this is disabled). */
	bool ShouldBeEnabled(bool bParentEnabled) const { return bParentEnabled && IsEnabled(); }

	friend class FSlateApplicationBase;
	friend class FSlateApplication;

private:
	/**
	 * What few widgets set: an enabled state other than always, a tool tip, a cursor, metadata. It
	 * is made when first set, so the many widgets of a large graph that set none of it do not each
	 * carry it.
	 */
	struct FRareState
	{
		TAttribute<bool> EnabledState = true;
		TAttribute<FText> ToolTipText;
		TAttribute<TOptional<EMouseCursor::Type>> Cursor;
		TArray<TSharedRef<ISlateMetaData>> MetaData;
	};

	FRareState& GetOrMakeRareState();

	TWeakPtr<SWidget> ParentWidgetPtr;
	const SWidget* ParentWidgetRaw = nullptr;
	TAttribute<EVisibility> Visibility;
	std::unique_ptr<FRareState> RareState;
	FName TypeOfWidget;
	FName Tag;
	const ANSICHAR* CreatedInLocation = nullptr;
	int32 CreatedOnLine = 0;
	FVector2f DesiredSize;
	float PrepassLayoutScaleMultiplier = 1.0f;
	mutable FGeometry PaintSpaceGeometry;
	FGeometry TickSpaceGeometry;
	EInvalidateWidgetReason PendingInvalidation = EInvalidateWidgetReason::None;
	EWidgetClipping Clipping = EWidgetClipping::Inherit;
	bool bIsHovered = false;
	bool bCanTick = true;
	bool bHasDesiredSize = false;

	static uint64 LayoutChangeCount;
};
