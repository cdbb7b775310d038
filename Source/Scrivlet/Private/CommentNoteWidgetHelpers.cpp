// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentNoteWidgetHelpers.h"

#include "EdGraphNode_CommentNote.h"

namespace UE::Scrivlet::Private
{
	float GetRelativeLuminance(const FLinearColor& Color)
	{
		return 0.2126f * FMath::Clamp(Color.R, 0.0f, 1.0f) + 0.7152f * FMath::Clamp(Color.G, 0.0f, 1.0f) + 0.0722f * FMath::Clamp(Color.B, 0.0f, 1.0f);
	}

	float GetContrastRatio(float LuminanceA, float LuminanceB)
	{
		return (FMath::Max(LuminanceA, LuminanceB) + 0.05f) / (FMath::Min(LuminanceA, LuminanceB) + 0.05f);
	}

	FLinearColor GetReadableTextColor(float BackgroundLuminance)
	{
		return GetContrastRatio(BackgroundLuminance, 0.0f) >= GetContrastRatio(BackgroundLuminance, 1.0f) ? FLinearColor::Black : FLinearColor::White;
	}

	FLinearColor CompositeOver(const FLinearColor& Top, const FLinearColor& Below)
	{
		const float Alpha = FMath::Clamp(Top.A, 0.0f, 1.0f);
		return FLinearColor(
			Top.R * Alpha + Below.R * (1.0f - Alpha),
			Top.G * Alpha + Below.G * (1.0f - Alpha),
			Top.B * Alpha + Below.B * (1.0f - Alpha),
			1.0f);
	}

	FLinearColor GetTitleBarShade(const FLinearColor& CommentColor)
	{
		return FLinearColor(CommentColor.R * TitleBarShade, CommentColor.G * TitleBarShade, CommentColor.B * TitleBarShade, 1.0f);
	}

	FNoteCommentCaster::FNoteCommentCaster()
		: NoteCommentClass(UEdGraphNode_CommentNote::StaticClass())
	{
	}
}
