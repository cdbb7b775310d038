// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EditorSession.h"
#include "Session/EditorDocuments.h"

#include <memory>

class FEditorApplication;
class SGraphPanel;
class UEdGraph;
class UEdGraphNode;

/**
 * Where the panel in front looks (a view set, or the whole graph framed), and, while a panel is
 * meant for one picture, which of the graph's nodes it holds widgets for (see
 * FEditorSession::OpenAssetForPicture).
 */
class FEditorView
{
public:
	FEditorView(FEditorApplication& InApplication, FEditorDocuments& InDocuments);
	~FEditorView();

	/** Puts graph point GraphOrigin at the panel's top-left corner at the given zoom. */
	void SetView(const FVector2f& GraphOrigin, float Zoom);

	/** Fits the whole graph into the panel (zoom at most 1). */
	void FrameWholeGraph();

	/** Frames the whole graph or sets View, as a picture of View asks. */
	void ApplyPictureView(const FEditorPictureView& View);

	/** Starts a panel meant for a picture of View: the graph shown next gets widgets only for what the picture needs. */
	void BeginPictureOpening(const FEditorPictureView& View);

	/**
	 * How Graph, about to be shown, chooses its node widgets: unbound for every widget. Forgets a
	 * choice that was made for the graph shown before.
	 */
	FEditorDocuments::FChooseNodeWidgets PrepareToShow(UEdGraph& Graph);

	/** Notes the panel just shown, before the first view is set on it. */
	void NoteShown();

	/** Whether the opening for a picture went where its choice of widgets did not allow for; the plan is then dropped. */
	bool TakeBrokenOpening();

	/** Ends the opening for a picture: from now on, a view the choice did not allow for gets every widget. */
	void EndPictureOpening();

	/** Number of node widgets the panel in front holds (0 without a graph). */
	int32 GetNumNodeWidgets() const;

private:
	struct FPicturePlan;

	/**
	 * Chooses the nodes that get a widget for a picture of Graph on Panel, laid out at the opening
	 * view and holding no node widgets yet, and notes what the choice assumed.
	 */
	TFunction<bool(const UEdGraphNode&)> ChoosePictureNodes(SGraphPanel& Panel, UEdGraph& Graph);

	/** Checks that the view just set is one the picture's choice of widgets allowed for. */
	void CheckPictureView();

	FEditorApplication& Application;
	FEditorDocuments& Documents;

	/** What the choice of node widgets for a picture assumed, while the panel in front holds only those. */
	std::unique_ptr<FPicturePlan> PicturePlan;
};
