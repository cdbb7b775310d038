// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraphNode_CommentNote.h"

/** The note-comment widget's geometry and colour rules, apart from the widget that applies them. */
namespace UE::Scrivlet::Private
{
	/** How much darker the title bar (and a coloured bubble) is than the body. */
	constexpr float TitleBarShade = 0.6f;

	/** The relative luminance of an opaque linear colour, as contrast ratios are defined on; channels beyond 0..1 show as their bound. */
	float GetRelativeLuminance(const FLinearColor& Color);

	/** The contrast ratio between two relative luminances, from 1:1 to 21:1. */
	float GetContrastRatio(float LuminanceA, float LuminanceB);

	/**
	 * Black or white text, whichever has the higher contrast with a background of the given relative
	 * luminance. The two ratios meet at about 4.58:1, so the one chosen is never below 4.5:1.
	 */
	FLinearColor GetReadableTextColor(float BackgroundLuminance);

	/** A see-through colour as it shows over an opaque one. */
	FLinearColor CompositeOver(const FLinearColor& Top, const FLinearColor& Below);

	/** The title bar's shade of a comment colour: darker than the body and always opaque. */
	FLinearColor GetTitleBarShade(const FLinearColor& CommentColor);

	/** Whether a widget's rectangle has been laid out; a widget that never was has no size at all. */
	inline bool HasLayout(const FVector2f& DesiredSize)
	{
		return !(DesiredSize.X == 0.0f && DesiredSize.Y == 0.0f);
	}

	/**
	 * Whether the rectangle at Position with Size lies fully inside the box from BoxTopLeft to
	 * BoxBottomRight; coinciding edges count as inside. Written as four inclusive comparisons so that
	 * any NaN makes the test fail.
	 */
	inline bool IsRectangleInside(const FVector2f& BoxTopLeft, const FVector2f& BoxBottomRight, const FVector2f& Position, const FVector2f& Size)
	{
		return BoxTopLeft.X <= Position.X
			&& BoxBottomRight.X >= Position.X + Size.X
			&& BoxTopLeft.Y <= Position.Y
			&& BoxBottomRight.Y >= Position.Y + Size.Y;
	}

	/** Whether two rectangles overlap; touching edges count, so a box dropped against another refreshes both. */
	inline bool DoRectanglesTouch(const FVector2f& TopLeftA, const FVector2f& BottomRightA, const FVector2f& TopLeftB, const FVector2f& BottomRightB)
	{
		return !(TopLeftA.X > BottomRightB.X || TopLeftB.X > BottomRightA.X || TopLeftA.Y > BottomRightB.Y || TopLeftB.Y > BottomRightA.Y);
	}

	/**
	 * Casts objects to note comments for one walk over a panel, walking each class's hierarchy once
	 * rather than once per object: that walk costs more than the rest of adding an enclosed node.
	 * No class is made or collected during a walk, so an answer kept holds to its end. Each slot
	 * keeps the last class whose address hashed to it, enough for the few node classes of a graph.
	 */
	class FNoteCommentCaster
	{
	public:
		FNoteCommentCaster();

		/** Object as a note comment, or null when it is none (or null itself). Asked once per node of a walk. */
		UEdGraphNode_CommentNote* Cast(UObject* Object)
		{
			if (Object == nullptr)
			{
				return nullptr;
			}
			const UClass* Class = Object->GetClass();
			FSlot& Slot = Slots[GetTypeHash(Class) % NumSlots];
			if (Slot.Class != Class)
			{
				Slot.Class = Class;
				Slot.bIsNoteComment = Class->IsChildOf(NoteCommentClass);
			}
			return Slot.bIsNoteComment ? static_cast<UEdGraphNode_CommentNote*>(Object) : nullptr;
		}

	private:
		struct FSlot
		{
			const UClass* Class = nullptr;
			bool bIsNoteComment = false;
		};

		static constexpr uint32 NumSlots = 8;
		const UClass* NoteCommentClass = nullptr;
		FSlot Slots[NumSlots];
	};
}
