// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class UEdGraphPin;

/** The widget of one pin in the default node body: a connection dot and the pin's name. */
class SGraphPin : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SGraphPin)
		{
		}
	SLATE_END_ARGS()

	GRAPHEDITOR_API void Construct(const FArguments& InArgs, UEdGraphPin* InPin);

	/** The pin shown. */
	UEdGraphPin* GetPinObj() const
	{
		return GraphPinObj;
	}

	/** Where wires attach, in absolute space, as of the last paint. */
	GRAPHEDITOR_API FVector2f GetConnectionPointAbsolute() const;

	/** Where wires attach, in absolute space, for the pin arranged with PinGeometry. */
	GRAPHEDITOR_API FVector2f GetConnectionPointAbsolute(const FGeometry& PinGeometry) const;

private:
	UEdGraphPin* GraphPinObj = nullptr;
};
