// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Layout/ArrangedWidget.h"

#include "Widgets/SWidget.h"

FString FArrangedWidget::ToString() const
{
	return FString::Printf(TEXT("%s @ %s"), *Widget->ToString(), *Geometry.ToString());
}
