// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CommentFixtures.generated.h"

/**
 * First line of a doc comment.
 *
 * Second paragraph.
 */
UCLASS()
class UDocBlockComment : public UObject
{
	GENERATED_BODY()

public:
	UDocBlockComment(const FObjectInitializer& ObjectInitializer);

	/** Size of the title text. */
	UPROPERTY(EditAnywhere, Category = Comment, meta = (ClampMin = "1", ClampMax = 1000))
	int32 OneLineDoc = 18;

	/**
	 * Multi-line doc.
	 *   Indented detail.
	 */
	UPROPERTY(EditAnywhere, Category = "Outer|Inner")
	int32 MultiLineDoc = 0;

	// Free-form note text shown in the body of the comment box.
	UPROPERTY(EditAnywhere, Category = Comment, meta = (MultiLine = "TRUE"))
	FText LineComment;

	// First of two line comments,
	// and the second.
	UPROPERTY()
	int32 TwoLineComments = 0; // a trailing remark documents nothing below it

	UPROPERTY(EditAnywhere, Category = Comment, meta = (DisplayName = "Show Bubble When Zoomed", EditCondition = "bOther && OneLineDoc > 1", InlineEditConditionToggle))
	uint32 bNoComment : 1;

	/* Plain block, no doc star. */

	UPROPERTY()
	int32 DetachedByBlankLine = 0;

	//~ Begin section marker, not documentation
	UPROPERTY()
	int32 AfterSectionMarker = 0;

	/** The comment says one thing... */
	UPROPERTY(meta = (ToolTip = "...but the explicit tool tip wins."))
	int32 ExplicitToolTip = 0;
};

/* A resizable graph comment box that, in addition to the usual title, has an
 editable multi-line note in the body of the box. */
UCLASS(MinimalAPI, Abstract, Config = Editor)
class UPlainBlockComment : public UObject
{
	GENERATED_BODY()
};

// A class documented by line comments,
//   the second one indented.
UCLASS()
class ULineCommentClass : public UObject
{
	GENERATED_BODY()

	ULineCommentClass();
};
