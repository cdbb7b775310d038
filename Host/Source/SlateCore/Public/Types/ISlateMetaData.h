// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Declares a metadata type's id and its type test; put it in every ISlateMetaData subclass. */
#define SLATE_METADATA_TYPE(TType, TBaseType) \
public: \
	static const FName& GetTypeId() \
	{ \
		static const FName Type(TEXT(#TType)); \
		return Type; \
	} \
	virtual bool IsOfTypeImpl(const FName& Type) const override \
	{ \
		return GetTypeId() == Type || TBaseType::IsOfTypeImpl(Type); \
	}

/** Base of data attached to widgets (tags, tutorial and graph-node records). */
class ISlateMetaData
{
public:
	virtual ~ISlateMetaData() = default;

	/** True when this metadata is of the type or derives from it. */
	template <class TType>
	bool IsOfType() const
	{
		return IsOfTypeImpl(TType::GetTypeId());
	}

	static const FName& GetTypeId()
	{
		static const FName Type(TEXT("ISlateMetaData"));
		return Type;
	}

protected:
	/** Overridden by SLATE_METADATA_TYPE. */
	virtual bool IsOfTypeImpl(const FName& Type) const
	{
		return false;
	}
};

/** A name tag on a widget, found by tools and tests. */
class FTagMetaData : public ISlateMetaData
{
public:
	SLATE_METADATA_TYPE(FTagMetaData, ISlateMetaData)

	FTagMetaData(FName InTag)
		: Tag(InTag)
	{
	}

	/** The tag. */
	FName Tag;
};
