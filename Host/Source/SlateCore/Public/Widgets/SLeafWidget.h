// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

/** A widget without children: it measures and paints only itself. */
class SLeafWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override { return &NoChildren; }

protected:
	SLeafWidget() = default;

	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override final
	{
	}

private:
	FNoChildren NoChildren;
};
