// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SNodePanel.h"
#include "Layout/ArrangedChildren.h"
#include "Rendering/DrawElements.h"
#include "Types/PaintArgs.h"
#include "Widgets/SNullWidget.h"

namespace UE::NodePanel::Private
{
	/** Where along one axis a zone column or row puts content of ContentSize in a node of NodeSize. */
	float ZoneStart(int32 ColumnOrRow, float NodeSize, float ContentSize)
	{
		switch (ColumnOrRow)
		{
		case 0:
			return 0.0f;
		case 1:
			return (NodeSize - ContentSize) * 0.5f;
		default:
			return NodeSize - ContentSize;
		}
	}

	/** Start and size of content along one axis of the Center zone, by alignment (0 fill, 1 start, 2 centre, 3 end). */
	void AlignInCenter(int32 Alignment, float Available, float ContentSize, float& OutStart, float& OutSize)
	{
		switch (Alignment)
		{
		case 1:
			OutStart = 0.0f;
			OutSize = ContentSize;
			break;
		case 2:
			OutStart = (Available - ContentSize) * 0.5f;
			OutSize = ContentSize;
			break;
		case 3:
			OutStart = Available - ContentSize;
			OutSize = ContentSize;
			break;
		default:
			OutStart = 0.0f;
			OutSize = Available;
			break;
		}
	}

	int32 ToAxisAlignment(EHorizontalAlignment Alignment)
	{
		switch (Alignment)
		{
		case HAlign_Left:
			return 1;
		case HAlign_Center:
			return 2;
		case HAlign_Right:
			return 3;
		default:
			return 0;
		}
	}

	int32 ToAxisAlignment(EVerticalAlignment Alignment)
	{
		switch (Alignment)
		{
		case VAlign_Top:
			return 1;
		case VAlign_Center:
			return 2;
		case VAlign_Bottom:
			return 3;
		default:
			return 0;
		}
	}

	TAttribute<FVector2f> ToFloatAttribute(const TAttribute<FVector2D>& InAttribute)
	{
		if (!InAttribute.IsSet())
		{
			return TAttribute<FVector2f>();
		}
		if (!InAttribute.IsBound())
		{
			return TAttribute<FVector2f>(FVector2f(InAttribute.Get()));
		}
		return TAttribute<FVector2f>::Create(TAttribute<FVector2f>::FGetter::CreateLambda([InAttribute]()
		{
			return FVector2f(InAttribute.Get());
		}));
	}
}

// ---------------------------------------------------------------------------------------------
// FNodeSlot

SNodePanel::SNode::FNodeSlot::FNodeSlot(ENodeZone::Type InZone, FZoneChildren& InOwner)
	: Zone(InZone)
	, HAlignment(HAlign_Fill)
	, VAlignment(VAlign_Fill)
	, SlotPadding(FMargin(0.0f))
	, bAllowScale(true)
	, Owner(&InOwner)
{
}

TSharedRef<SWidget> SNodePanel::SNode::FNodeSlot::GetWidget() const
{
	return Content.IsValid() ? Content.ToSharedRef() : SNullWidget::NullWidget;
}

void SNodePanel::SNode::FNodeSlot::SetSlotSize(TAttribute<FVector2f> InSize)
{
	Size = MoveTemp(InSize);
}

void SNodePanel::SNode::FNodeSlot::SetSlotSize(TAttribute<FVector2D> InSize)
{
	Size = UE::NodePanel::Private::ToFloatAttribute(InSize);
}

void SNodePanel::SNode::FNodeSlot::SetSlotOffset(TAttribute<FVector2f> InOffset)
{
	Offset = MoveTemp(InOffset);
}

void SNodePanel::SNode::FNodeSlot::SetAllowScale(TAttribute<bool> InAllowScale)
{
	bAllowScale = MoveTemp(InAllowScale);
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::HAlign(EHorizontalAlignment InAlignment)
{
	Slot->HAlignment = InAlignment;
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::VAlign(EVerticalAlignment InAlignment)
{
	Slot->VAlignment = InAlignment;
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::Padding(const TAttribute<FMargin>& InPadding)
{
	Slot->SlotPadding = InPadding;
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::SlotOffset2f(const TAttribute<FVector2f>& InOffset)
{
	Slot->Offset = InOffset;
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::SlotOffset(const TAttribute<FVector2D>& InOffset)
{
	Slot->Offset = UE::NodePanel::Private::ToFloatAttribute(InOffset);
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::SlotSize2f(const TAttribute<FVector2f>& InSize)
{
	Slot->Size = InSize;
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::SlotSize(const TAttribute<FVector2D>& InSize)
{
	Slot->Size = UE::NodePanel::Private::ToFloatAttribute(InSize);
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::AllowScaling(const TAttribute<bool>& InAllowScaling)
{
	Slot->bAllowScale = InAllowScaling;
	return *this;
}

SNodePanel::SNode::FNodeSlot::FSlotArguments& SNodePanel::SNode::FNodeSlot::FSlotArguments::operator[](const TSharedRef<SWidget>& InWidget)
{
	Slot->Owner->SetContent(*Slot, InWidget);
	return *this;
}

// ---------------------------------------------------------------------------------------------
// FZoneChildren

int32 SNodePanel::SNode::FZoneChildren::Num() const
{
	return Slots.Num();
}

TSharedRef<SWidget> SNodePanel::SNode::FZoneChildren::GetChildAt(int32 Index)
{
	return Slots[Index]->GetWidget();
}

TSharedRef<const SWidget> SNodePanel::SNode::FZoneChildren::GetChildAt(int32 Index) const
{
	return Slots[Index]->GetWidget();
}

FChildren::FWidgetRef SNodePanel::SNode::FZoneChildren::GetChildRefAt(int32 Index)
{
	const FNodeSlot& Slot = Slots[Index].Get();
	return FWidgetRef(Slot.Content.IsValid() ? *Slot.Content : SNullWidget::NullWidget.Get());
}

void SNodePanel::SNode::FZoneChildren::SetContent(FNodeSlot& Slot, const TSharedRef<SWidget>& InWidget)
{
	if (Slot.Content.IsValid())
	{
		DetachParent(Slot.Content.ToSharedRef());
	}
	Slot.Content = InWidget;
	AssignParent(InWidget);
}

void SNodePanel::SNode::FZoneChildren::RemoveZone(ENodeZone::Type Zone)
{
	for (int32 Index = Slots.Num() - 1; Index >= 0; --Index)
	{
		if (Slots[Index]->Zone == Zone)
		{
			if (Slots[Index]->Content.IsValid())
			{
				DetachParent(Slots[Index]->Content.ToSharedRef());
			}
			Slots.RemoveAt(Index);
		}
	}
	UpdateHasFloatingSlots();
}

void SNodePanel::SNode::FZoneChildren::AddSlot(const TSharedRef<FNodeSlot>& Slot)
{
	Slots.Add(Slot);
	UpdateHasFloatingSlots();
}

void SNodePanel::SNode::FZoneChildren::UpdateHasFloatingSlots()
{
	bHasFloatingSlots = false;
	for (const TSharedRef<FNodeSlot>& Slot : Slots)
	{
		bHasFloatingSlots |= Slot->Zone != ENodeZone::Center;
	}
}

// ---------------------------------------------------------------------------------------------
// SNode

SNodePanel::SNode::SNode()
	: Children(this)
{
}

SNodePanel::SNode::~SNode()
{
}

void SNodePanel::SNode::MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty)
{
}

bool SNodePanel::SNode::CanBeSelected(const FVector2f& LocalPosition) const
{
	return true;
}

const FSlateBrush* SNodePanel::SNode::GetShadowBrush(bool bSelected) const
{
	return nullptr;
}

void SNodePanel::SNode::GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const
{
}

int32 SNodePanel::SNode::GetSortDepth() const
{
	return 0;
}

void SNodePanel::SNode::EndUserInteraction() const
{
}

FString SNodePanel::SNode::GetNodeComment() const
{
	return FString();
}

FVector2f SNodePanel::SNode::GetPosition2f() const
{
	return FVector2f::ZeroVector;
}

UObject* SNodePanel::SNode::GetObjectBeingDisplayed() const
{
	return nullptr;
}

FVector2f SNodePanel::SNode::GetDesiredSizeForMarquee2f() const
{
	return FVector2f(GetDesiredSize());
}

SNodePanel::SNode::FNodeSlot::FSlotArguments SNodePanel::SNode::GetOrAddSlot(const ENodeZone::Type Zone)
{
	// A zone holds one slot: asking again replaces its content and attributes.
	RemoveSlot(Zone);
	TSharedRef<FNodeSlot> NewSlot = MakeShared<FNodeSlot>(Zone, Children);
	Children.AddSlot(NewSlot);
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return FNodeSlot::FSlotArguments(NewSlot.Get());
}

SNodePanel::SNode::FNodeSlot* SNodePanel::SNode::GetSlot(const ENodeZone::Type Zone) const
{
	for (const TSharedRef<FNodeSlot>& Slot : Children.Slots)
	{
		if (Slot->Zone == Zone)
		{
			return &Slot.Get();
		}
	}
	return nullptr;
}

void SNodePanel::SNode::RemoveSlot(const ENodeZone::Type Zone)
{
	Children.RemoveZone(Zone);
}

int32 SNodePanel::SNode::GetNumSlots() const
{
	return Children.Slots.Num();
}

void SNodePanel::SNode::SetParentPanel(const TSharedPtr<SNodePanel>& InParent)
{
	ParentPanelPtr = InParent;
}

TSharedPtr<SNodePanel> SNodePanel::SNode::GetParentPanel() const
{
	return ParentPanelPtr.Pin();
}

FChildren* SNodePanel::SNode::GetChildren()
{
	return &Children;
}

FVector2D SNodePanel::SNode::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The node is as large as its centre content; the other zones decorate its edges.
	for (const TSharedRef<FNodeSlot>& Slot : Children.Slots)
	{
		if (Slot->Zone == ENodeZone::Center && Slot->Content.IsValid())
		{
			const FMargin Padding = Slot->SlotPadding.Get();
			const FVector2D ContentSize = Slot->Content->GetDesiredSize();
			return FVector2D(ContentSize.X + Padding.Left + Padding.Right, ContentSize.Y + Padding.Top + Padding.Bottom);
		}
	}
	return FVector2D(0.0, 0.0);
}

void SNodePanel::SNode::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2f NodeSize = FVector2f(AllottedGeometry.GetLocalSize());
	// The zoom matters only to content that does not scale (a bubble); the panel is asked once, when
	// the first such slot needs it.
	float Zoom = 0.0f;
	auto GetZoom = [this, &Zoom]()
	{
		if (Zoom == 0.0f)
		{
			const TSharedPtr<SNodePanel> Panel = ParentPanelPtr.Pin();
			Zoom = Panel.IsValid() ? Panel->GetZoomAmount() : 1.0f;
		}
		return Zoom;
	};

	for (const TSharedRef<FNodeSlot>& Slot : Children.Slots)
	{
		if (!Slot->Content.IsValid())
		{
			continue;
		}
		// Content that does not scale keeps its on-screen size: it is laid out in on-screen units and
		// drawn at 1 / zoom of the node's scale. Offset and size attributes are in the content's units.
		const float ContentScale = Slot->bAllowScale.Get(true) ? 1.0f : 1.0f / GetZoom();
		const FVector2f Desired = FVector2f(Slot->Content->GetDesiredSize());
		const FVector2f ContentSize = Slot->Size.IsSet() ? Slot->Size.Get() : Desired;
		const FVector2f Offset = Slot->Offset.IsSet() ? Slot->Offset.Get() : FVector2f::ZeroVector;

		FVector2f PositionInNode;
		FVector2f SizeInNode;
		if (Slot->Zone == ENodeZone::Center)
		{
			const FMargin Padding = Slot->SlotPadding.Get();
			const FVector2f Available(NodeSize.X - Padding.Left - Padding.Right, NodeSize.Y - Padding.Top - Padding.Bottom);
			float X = 0.0f;
			float Y = 0.0f;
			UE::NodePanel::Private::AlignInCenter(UE::NodePanel::Private::ToAxisAlignment(Slot->HAlignment), Available.X, ContentSize.X * ContentScale, X, SizeInNode.X);
			UE::NodePanel::Private::AlignInCenter(UE::NodePanel::Private::ToAxisAlignment(Slot->VAlignment), Available.Y, ContentSize.Y * ContentScale, Y, SizeInNode.Y);
			PositionInNode = FVector2f(Padding.Left + X, Padding.Top + Y);
		}
		else
		{
			// Edge and corner zones: the column (left, centre, right) and row (top, middle, bottom) of
			// the zone decide where the content sits on the node's rectangle; a top zone puts the
			// content's top on the node's top edge, so content meant to float above uses an offset.
			const int32 Column = int32(Slot->Zone) % 3;
			const int32 Row = int32(Slot->Zone) / 3;
			SizeInNode = ContentSize * ContentScale;
			PositionInNode = FVector2f(
				UE::NodePanel::Private::ZoneStart(Column, NodeSize.X, SizeInNode.X),
				UE::NodePanel::Private::ZoneStart(Row, NodeSize.Y, SizeInNode.Y));
		}
		PositionInNode += Offset * ContentScale;
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Slot->Content.ToSharedRef(), SizeInNode / ContentScale, FSlateLayoutTransform(ContentScale, PositionInNode)));
	}
}

namespace UE::NodePanel::Private
{
	/** The content of a node's Center zone (its body), or null. */
	const SWidget* FindBodyContent(const SNodePanel::SNode::FZoneChildren& Children)
	{
		for (const TSharedRef<SNodePanel::SNode::FNodeSlot>& Slot : Children.Slots)
		{
			if (Slot->Zone == ENodeZone::Center)
			{
				return Slot->Content.Get();
			}
		}
		return nullptr;
	}

	/** Paints the arranged zones that are (bBody) or are not (!bBody) the node's body; returns the top layer. */
	int32 PaintZones(const SWidget& Node, const SWidget* Body, bool bBody, const FPaintArgs& Args, const FGeometry& NodeGeometry, const FSlateRect& CullingRect,
		FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled)
	{
		FArrangedChildren Arranged(EVisibility::Visible);
		Node.ArrangeChildren(NodeGeometry, Arranged);
		int32 MaxLayerId = LayerId;
		for (int32 Index = 0; Index < Arranged.Num(); ++Index)
		{
			const FArrangedWidget& Child = Arranged[Index];
			if ((&Child.Widget.Get() == Body) != bBody || !FSlateRect::DoRectanglesIntersect(Child.Geometry.GetLayoutBoundingRect(), CullingRect))
			{
				continue;
			}
			MaxLayerId = FMath::Max(MaxLayerId, Child.Widget->Paint(Args.WithNewParent(&Node), Child.Geometry, CullingRect, OutDrawElements, MaxLayerId + 1, InWidgetStyle, bParentEnabled));
		}
		return MaxLayerId;
	}
}

int32 SNodePanel::SNode::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// The engine's graph nodes clip to their bounds; a body whose content outgrows its box (a long
	// title in a small comment) is cut at the box's edge instead of spilling over its neighbours.
	OutDrawElements.PushClip(FSlateClippingZone(AllottedGeometry));
	const FSlateRect BodyCulling = MyCullingRect.IntersectionWith(AllottedGeometry.GetLayoutBoundingRect());
	const int32 TopLayer = UE::NodePanel::Private::PaintZones(*this, UE::NodePanel::Private::FindBodyContent(Children), true, Args, AllottedGeometry, BodyCulling,
		OutDrawElements, LayerId, InWidgetStyle, ShouldBeEnabled(bParentEnabled));
	OutDrawElements.PopClip();
	return TopLayer;
}

int32 SNodePanel::SNode::PaintFloatingZones(const FPaintArgs& Args, const FGeometry& NodeGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Most nodes have nothing but their body; they are not arranged again for nothing.
	if (!Children.HasFloatingSlots())
	{
		return LayerId;
	}
	return UE::NodePanel::Private::PaintZones(*this, UE::NodePanel::Private::FindBodyContent(Children), false, Args, NodeGeometry, MyCullingRect,
		OutDrawElements, LayerId, InWidgetStyle, ShouldBeEnabled(bParentEnabled));
}
