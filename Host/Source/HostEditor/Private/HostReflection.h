// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

/**
 * Reads node properties through reflection by name, so the editor program works on plug-in node
 * classes it does not link against.
 */
namespace HostReflection
{
	/** Class name of the plug-in's note comment, without its prefix. */
	inline const TCHAR* NoteCommentClassName = TEXT("EdGraphNode_CommentNote");

	/** Whether Object's class, or one of its super classes, is the note comment class. */
	inline bool IsNoteComment(const UObject* Object)
	{
		for (const UClass* Class = Object ? Object->GetClass() : nullptr; Class != nullptr; Class = Class->GetSuperClass())
		{
			if (Class->GetName() == NoteCommentClassName)
			{
				return true;
			}
		}
		return false;
	}

	/** The display string of a text property of Object, or empty when it has none of that name. */
	inline FString GetTextPropertyString(const UObject* Object, const TCHAR* PropertyName)
	{
		if (Object == nullptr)
		{
			return FString();
		}
		const FTextProperty* Property = FindFProperty<FTextProperty>(Object->GetClass(), FName(PropertyName));
		if (Property == nullptr)
		{
			return FString();
		}
		return Property->GetPropertyValue_InContainer(Object).ToString();
	}
}
