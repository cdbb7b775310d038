// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GraphEditor.h"

class SGraphPanel;

/** The GraphEditor module's implementation of SGraphEditor: one SGraphPanel filling the editor. */
class SGraphEditorImpl : public SGraphEditor
{
public:
	SLATE_BEGIN_ARGS(SGraphEditorImpl)
		{
		}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const FGraphEditorArguments& InEditorArgs);

	// SGraphEditor interface
	virtual UE::Slate::FDeprecateVector2DResult GetPasteLocation2f() const override;
	virtual bool GetBoundsForSelectedNodes(FSlateRect& Rect, float Padding) override;
	virtual SGraphPanel* GetGraphPanel() const override;
	virtual FGraphPanelSelectionSet GetSelectedNodes() const override;
	virtual void ClearSelectionSet() override;
	virtual void SetNodeSelection(UEdGraphNode* Node, bool bSelect) override;
	virtual void SetViewLocation(const FVector2D& Location, float ZoomAmount) override;
	virtual void GetViewLocation(FVector2D& OutLocation, float& OutZoomAmount) override;
	virtual UEdGraphNode* GetGraphNodeForMenu() override;
	virtual void JumpToNode(const UEdGraphNode* JumpToMe, bool bRequestRename, bool bSelectNode) override;

private:
	/** The panel's zoom level name, shown in the corner. */
	FText GetZoomText() const;

	/** 1 for a second after the user zoomed (the wheel), then fading to 0; 0 before any such zoom. */
	float GetZoomTextOpacity() const;

	/** The zoom text's colour at its current opacity. */
	FSlateColor GetZoomTextColorAndOpacity() const;

	/** Collapsed once faded, so that nothing is measured or painted; never hit-tested. */
	EVisibility GetZoomTextVisibility() const;

	TSharedPtr<SGraphPanel> GraphPanel;
	TSharedPtr<class STextBlock> ZoomText;
};
