// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SWidget.h"

#include "Application/SlateApplicationBase.h"
#include "Input/HittestGrid.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SNullWidget.h"

uint64 SWidget::LayoutChangeCount = 0;

SWidget::SWidget()
	: Visibility(EVisibility::Visible)
	, TypeOfWidget(TEXT("SWidget"))
	, DesiredSize(0.0f, 0.0f)
{
	++LayoutChangeCount;
}

SWidget::~SWidget() = default;

SWidget::FRareState& SWidget::GetOrMakeRareState()
{
	if (!RareState)
	{
		RareState = std::make_unique<FRareState>();
	}
	return *RareState;
}

void SWidget::SetEnabled(const TAttribute<bool>& InEnabledState)
{
	// Enabled for good is what a widget without the rare state answers.
	const bool bAlwaysEnabled = InEnabledState.IsSet() && !InEnabledState.IsBound() && InEnabledState.Get();
	if (RareState || !bAlwaysEnabled)
	{
		GetOrMakeRareState().EnabledState = InEnabledState;
	}
}

void SWidget::SetToolTipText(const TAttribute<FText>& InToolTipText)
{
	GetOrMakeRareState().ToolTipText = InToolTipText;
}

void SWidget::SetCursor(const TAttribute<TOptional<EMouseCursor::Type>>& InCursor)
{
	GetOrMakeRareState().Cursor = InCursor;
}

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	Visibility = Args._Visibility;
	SetEnabled(Args._IsEnabled);
	if (Args._ToolTipText.IsSet())
	{
		SetToolTipText(Args._ToolTipText);
	}
	if (Args._Cursor.IsSet())
	{
		SetCursor(Args._Cursor);
	}
	Tag = Args._Tag;
	Clipping = Args._Clipping;
	for (const TSharedRef<ISlateMetaData>& Entry : Args.MetaData)
	{
		GetOrMakeRareState().MetaData.Add(Entry);
	}
	// Children attached while the widget was still in its C++ constructor get their parent now.
	if (FChildren* Children = GetAllChildren())
	{
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			const TSharedRef<SWidget> Child = Children->GetChildAt(Index);
			if (Child != SNullWidget::NullWidget)
			{
				Child->AssignParentWidget(AsShared());
			}
		}
	}
}

void SWidget::SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, size_t InAllocSize)
{
	FString TypeName;
	for (const ANSICHAR* Character = InType; *Character != '\0'; ++Character)
	{
		TypeName.AppendChar(static_cast<TCHAR>(*Character));
	}
	TypeOfWidget = FName(*TypeName);
	CreatedInLocation = InFile;
	CreatedOnLine = OnLine;
}

void SWidget::SlatePrepass()
{
	SlatePrepass(1.0f);
}

void SWidget::SlatePrepass(float InLayoutScaleMultiplier)
{
	PrepassLayoutScaleMultiplier = InLayoutScaleMultiplier;
	const bool bShouldPrepassChildren = !bHasCustomPrepass || CustomPrepass(InLayoutScaleMultiplier);
	// The children that take part in layout: a panel that culls hands out only those in view, and
	// measures the others itself if it needs their sizes.
	FChildren* MyChildren = bShouldPrepassChildren ? GetChildren() : nullptr;
	if (MyChildren != nullptr)
	{
		const int32 NumChildren = MyChildren->Num();
		for (int32 ChildIndex = 0; ChildIndex < NumChildren; ++ChildIndex)
		{
			SWidget& Child = MyChildren->GetChildRefAt(ChildIndex).GetWidget();
			if (Child.GetVisibility() != EVisibility::Collapsed)
			{
				Child.SlatePrepass(InLayoutScaleMultiplier * GetRelativeLayoutScale(ChildIndex, InLayoutScaleMultiplier));
			}
		}
	}
	CacheDesiredSize(InLayoutScaleMultiplier);
}

void SWidget::CacheDesiredSize(float InLayoutScaleMultiplier)
{
	DesiredSize = FVector2f(ComputeDesiredSize(InLayoutScaleMultiplier));
	bHasDesiredSize = true;
}


void SWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, bool bUpdateAttributes) const
{
	OnArrangeChildren(AllottedGeometry, ArrangedChildren);
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	checkf(OutDrawElements.IsInPaintPass(), TEXT("%s was painted outside a paint pass."), *GetTypeAsString());
	PaintSpaceGeometry = AllottedGeometry;

	// As in the engine, a frame's widgets tick as they are painted, with the geometry they are painted
	// at; widgets culled or hidden do not tick.
	if (Args.ShouldTickWidgets() && bCanTick)
	{
		SWidget* MutableThis = const_cast<SWidget*>(this);
		MutableThis->TickSpaceGeometry = AllottedGeometry;
		MutableThis->Tick(AllottedGeometry, Args.GetCurrentTime(), Args.GetDeltaTime());
	}

	const bool bClips = Clipping == EWidgetClipping::ClipToBounds || Clipping == EWidgetClipping::ClipToBoundsAlways || Clipping == EWidgetClipping::ClipToBoundsWithoutIntersecting;
	if (bClips)
	{
		FSlateClippingZone Zone(AllottedGeometry);
		Zone.SetShouldIntersectParent(Clipping != EWidgetClipping::ClipToBoundsWithoutIntersecting);
		OutDrawElements.PushClip(Zone);
	}

	const EVisibility MyVisibility = GetVisibility();
	if (Args.GetInheritedHittestability() && MyVisibility.IsHitTestVisible())
	{
		const FSlateRect* Clip = OutDrawElements.GetCurrentClipRect();
		Args.GetHittestGrid().AddWidget(this, AllottedGeometry, Clip != nullptr ? *Clip : FSlateRect(), Clip != nullptr);
	}

	FPaintArgs ChildArgs = Args.WithNewParent(this);
	ChildArgs.SetInheritedHittestability(Args.GetInheritedHittestability() && MyVisibility.AreChildrenHitTestVisible());

	FSlateRect ChildCulling = MyCullingRect;
	if (bClips)
	{
		ChildCulling = MyCullingRect.IntersectionWith(AllottedGeometry.GetLayoutBoundingRect());
	}
	const int32 NewLayerId = OnPaint(ChildArgs, AllottedGeometry, ChildCulling, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);

	if (bClips)
	{
		OutDrawElements.PopClip();
	}
	return NewLayerId;
}

void SWidget::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
}

void SWidget::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	PendingInvalidation |= InvalidateReason;
	if (EnumHasAnyFlags(InvalidateReason, EInvalidateWidgetReason::Layout | EInvalidateWidgetReason::ChildOrder | EInvalidateWidgetReason::Prepass | EInvalidateWidgetReason::Visibility))
	{
		++LayoutChangeCount;
	}
}

void SWidget::AssignParentWidget(TSharedPtr<SWidget> InParent)
{
	check(InParent.Get() != this);
	ParentWidgetPtr = InParent;
	ParentWidgetRaw = InParent.Get();
}

bool SWidget::ConditionallyDetatchParentWidget(SWidget* InExpectedParent)
{
	if (ParentWidgetRaw == InExpectedParent)
	{
		ParentWidgetPtr.Reset();
		ParentWidgetRaw = nullptr;
		return true;
	}
	return false;
}

FString SWidget::GetReadableLocation() const
{
	FString Location;
	if (CreatedInLocation != nullptr)
	{
		for (const ANSICHAR* Character = CreatedInLocation; *Character != '\0'; ++Character)
		{
			Location.AppendChar(static_cast<TCHAR>(*Character));
		}
	}
	return FString::Printf(TEXT("%s(%d)"), *Location, CreatedOnLine);
}

FString SWidget::ToString() const
{
	return FString::Printf(TEXT("%s [%s]"), *GetTypeAsString(), *GetReadableLocation());
}

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility = InVisibility;
}

bool SWidget::IsInteractable() const
{
	if (!IsEnabled())
	{
		return false;
	}
	const TSharedPtr<SWidget> Parent = GetParentWidget();
	return !Parent.IsValid() || Parent->IsInteractable();
}

bool SWidget::HasKeyboardFocus() const
{
	return FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().GetKeyboardFocusedWidget().Get() == this;
}

bool SWidget::HasFocusedDescendants() const
{
	return FSlateApplicationBase::IsInitialized() && DoesSharedInstanceExist() && FSlateApplicationBase::Get().HasFocusedDescendants(AsShared());
}

TOptional<EFocusCause> SWidget::HasAnyUserFocus() const
{
	if (!FSlateApplicationBase::IsInitialized() || !DoesSharedInstanceExist())
	{
		return TOptional<EFocusCause>();
	}
	return FSlateApplicationBase::Get().HasUserFocus(AsShared(), 0);
}

bool SWidget::HasUserFocus(int32 UserIndex) const
{
	return FSlateApplicationBase::IsInitialized() && DoesSharedInstanceExist() && FSlateApplicationBase::Get().HasUserFocus(AsShared(), UserIndex).IsSet();
}

bool SWidget::HasMouseCapture() const
{
	return FSlateApplicationBase::IsInitialized() && DoesSharedInstanceExist() && FSlateApplicationBase::Get().DoesWidgetHaveMouseCapture(AsShared());
}

bool SWidget::IsDirectlyHovered() const
{
	return FSlateApplicationBase::IsInitialized() && DoesSharedInstanceExist() && FSlateApplicationBase::Get().IsWidgetDirectlyHovered(AsShared());
}

FReply SWidget::OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent)
{
	return FReply::Unhandled();
}

void SWidget::OnFocusLost(const FFocusEvent& InFocusEvent)
{
}

FReply SWidget::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return FReply::Unhandled();
}

void SWidget::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
}

void SWidget::OnMouseLeave(const FPointerEvent& MouseEvent)
{
}

void SWidget::OnMouseCaptureLost()
{
}

FCursorReply SWidget::OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const
{
	const TOptional<EMouseCursor::Type> Shape = GetCursor();
	return Shape.IsSet() ? FCursorReply::Cursor(Shape.GetValue()) : FCursorReply::Unhandled();
}
