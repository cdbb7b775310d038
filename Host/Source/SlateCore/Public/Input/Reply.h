// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"

class SWidget;

/**
 * What a widget answers to an input event: handled or not, plus requests the application carries
 * out after the handler returns (capture or release the mouse, move keyboard focus).
 */
class FReply
{
public:
	/** The event was handled; routing stops here. */
	static FReply Handled()
	{
		return FReply(true);
	}

	/** The event was not handled; it bubbles to the parent. */
	static FReply Unhandled()
	{
		return FReply(false);
	}

	bool IsEventHandled() const { return bIsHandled; }

	/** Ask the application to send every pointer event to this widget until released. */
	FReply& CaptureMouse(TSharedRef<SWidget> InMouseCaptor)
	{
		MouseCaptor = InMouseCaptor;
		bReleaseMouseCapture = false;
		return *this;
	}

	/** Ask the application to end the mouse capture. */
	FReply& ReleaseMouseCapture()
	{
		MouseCaptor.Reset();
		bReleaseMouseCapture = true;
		return *this;
	}

	/** Ask the application to give keyboard focus to a widget. */
	FReply& SetUserFocus(TSharedRef<SWidget> GiveMeFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly, bool bInAllUsers = false)
	{
		FocusRecipient = GiveMeFocus;
		FocusChangeReason = ReasonFocusIsChanging;
		bReleaseUserFocus = false;
		bSetUserFocus = true;
		bAllUsers = bInAllUsers;
		return *this;
	}

	/** Ask the application to clear keyboard focus. */
	FReply& ClearUserFocus(bool bInAllUsers = false)
	{
		return ClearUserFocus(EFocusCause::SetDirectly, bInAllUsers);
	}

	FReply& ClearUserFocus(EFocusCause ReasonFocusIsChanging, bool bInAllUsers = false)
	{
		FocusRecipient.Reset();
		FocusChangeReason = ReasonFocusIsChanging;
		bReleaseUserFocus = true;
		bSetUserFocus = false;
		bAllUsers = bInAllUsers;
		return *this;
	}

	/** Accepted for source compatibility; the host never throttles. */
	FReply& PreventThrottling() { return *this; }
	/** Accepted for source compatibility; the host has no pointer lock. */
	FReply& LockMouseToWidget(TSharedRef<SWidget> InWidget) { return *this; }
	FReply& ReleaseMouseLock() { return *this; }
	FReply& UseHighPrecisionMouseMovement(TSharedRef<SWidget> InMouseCaptor) { return CaptureMouse(InMouseCaptor); }

	const TSharedPtr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }
	const TSharedPtr<SWidget>& GetUserFocusRecepient() const { return FocusRecipient; }
	bool ShouldSetUserFocus() const { return bSetUserFocus; }
	bool ShouldReleaseUserFocus() const { return bReleaseUserFocus; }
	bool AffectsAllUsers() const { return bAllUsers; }
	EFocusCause GetFocusCause() const { return FocusChangeReason; }

private:
	explicit FReply(bool bInIsHandled)
		: bIsHandled(bInIsHandled)
	{
	}

	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> FocusRecipient;
	EFocusCause FocusChangeReason = EFocusCause::SetDirectly;
	bool bIsHandled = false;
	bool bReleaseMouseCapture = false;
	bool bSetUserFocus = false;
	bool bReleaseUserFocus = false;
	bool bAllUsers = false;
};
