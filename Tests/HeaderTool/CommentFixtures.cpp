// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentFixtures.h"
#include "Public/PublicFixture.h"

// These constructors back the reflected fixture classes, and the metadata tests read the values
// they leave on each default object.
UDocBlockComment::UDocBlockComment(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ULineCommentClass::ULineCommentClass()
{
}

UPublicFixture::UPublicFixture(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Value = 3;
}
