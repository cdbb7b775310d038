// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Styling/AppStyle.h"

#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"

#include <memory>

namespace
{
	/**
	 * The host's editor style. Brushes are named after their style entry (the SVG writer shows that
	 * name); sizes and colours are simple choices: boxes 16x16 (shadows 64x64) nine-sliced at a
	 * quarter, images at their natural size, comment backgrounds white so the comment colour tints
	 * them. Fonts: "Regular"/"Bold" of the default family.
	 */
	std::unique_ptr<FSlateStyleSet> MakeHostEditorStyle()
	{
		// This name has to match the initial AppStyleName in FAppStyleState, because the style
		// registry compares names before it asks for the application style.
		std::unique_ptr<FSlateStyleSet> Style = std::make_unique<FSlateStyleSet>(FName(TEXT("EditorStyle")));

		// Set takes ownership of the raw brush, so the new here has no matching delete. The 0.25
		// margin on a 16x16 box keeps corners of 4 units and stretches the middle.
		auto Box = [&Style](const TCHAR* Name, const FVector2f& Size, const FLinearColor& Tint)
		{
			Style->Set(FName(Name), new FSlateBrush(ESlateBrushDrawType::Box, FName(Name), FMargin(0.25f), Size, FSlateColor(Tint)));
		};
		// A zero margin means no nine-slicing: the whole image scales with the area it is painted
		// on.
		auto Image = [&Style](const TCHAR* Name, const FVector2f& Size, const FLinearColor& Tint)
		{
			Style->Set(FName(Name), new FSlateBrush(ESlateBrushDrawType::Image, FName(Name), FMargin(0.0f), Size, FSlateColor(Tint)));
		};

		const FLinearColor White = FLinearColor::White;
		Image(TEXT("WhiteBrush"), FVector2f(16.0f, 16.0f), White);
		// This brush draws nothing, and Set leaves it without a resource name because of its draw
		// type.
		Style->Set(FName(TEXT("NoBrush")), new FSlateNoResource());
		Box(TEXT("Border"), FVector2f(16.0f, 16.0f), FLinearColor(0.1f, 0.1f, 0.1f, 1.0f));
		Box(TEXT("Menu.Background"), FVector2f(16.0f, 16.0f), FLinearColor(0.05f, 0.05f, 0.05f, 1.0f));
		// One unit high, so a separator that takes its size from the brush becomes a thin line.
		Image(TEXT("Menu.Separator"), FVector2f(16.0f, 1.0f), FLinearColor(0.2f, 0.2f, 0.2f, 1.0f));
		Box(TEXT("ToolBar.Background"), FVector2f(16.0f, 16.0f), FLinearColor(0.05f, 0.05f, 0.05f, 1.0f));
		Image(TEXT("Icons.Comment"), FVector2f(16.0f, 16.0f), White);
		Image(TEXT("Icons.Comment.Small"), FVector2f(16.0f, 16.0f), White);

		// Comment bodies are see-through, as the engine's are, so white text stays readable on a white comment.
		Box(TEXT("Kismet.Comment.Background"), FVector2f(32.0f, 32.0f), FLinearColor(1.0f, 1.0f, 1.0f, 0.6f));
		// Stock comment bodies are see-through too, so the grid and other boxes show through them.
		Box(TEXT("Graph.Node.Comment.Background"), FVector2f(32.0f, 32.0f), FLinearColor(1.0f, 1.0f, 1.0f, 0.6f));
		Image(TEXT("Graph.Node.Comment.Handle"), FVector2f(16.0f, 16.0f), White);
		Box(TEXT("Graph.Node.TitleBackground"), FVector2f(16.0f, 16.0f), White);
		Box(TEXT("Graph.Node.Body"), FVector2f(64.0f, 64.0f), FLinearColor(0.08f, 0.08f, 0.08f, 1.0f));
		Box(TEXT("Graph.Node.ColorSpill"), FVector2f(16.0f, 16.0f), White);
		Box(TEXT("Graph.Node.TitleGloss"), FVector2f(16.0f, 16.0f), FLinearColor(1.0f, 1.0f, 1.0f, 0.15f));
		// Both shadow brushes share the 64x64 size, so selecting a node changes only the colour,
		// from black at 45% alpha to opaque orange, and not the nine-slice geometry.
		Box(TEXT("Graph.Node.Shadow"), FVector2f(64.0f, 64.0f), FLinearColor(0.0f, 0.0f, 0.0f, 0.45f));
		Box(TEXT("Graph.Node.ShadowSelected"), FVector2f(64.0f, 64.0f), FLinearColor(1.0f, 0.55f, 0.0f, 1.0f));
		Box(TEXT("Graph.CommentBubble"), FVector2f(32.0f, 32.0f), White);
		Image(TEXT("Graph.Panel.SolidBackground"), FVector2f(16.0f, 16.0f), FLinearColor(0.015f, 0.015f, 0.015f, 1.0f));
		Image(TEXT("Graph.Pin.Connected"), FVector2f(11.0f, 11.0f), White);
		Image(TEXT("Graph.Pin.Disconnected"), FVector2f(11.0f, 11.0f), White);
		Image(TEXT("Graph.ExecPin.Connected"), FVector2f(12.0f, 12.0f), White);
		Image(TEXT("Graph.ExecPin.Disconnected"), FVector2f(12.0f, 12.0f), White);
		Image(TEXT("Graph.RerouteNode.Knot"), FVector2f(12.0f, 12.0f), White);
		Image(TEXT("EditableText.Caret"), FVector2f(1.0f, 16.0f), White);
		Image(TEXT("EditableText.SelectionBackground"), FVector2f(16.0f, 16.0f), White);

		Style->Set(FName(TEXT("NormalFont")), FSlateFontInfo(FName(TEXT("Regular")), 9.0f));

		// Plain text uses the inherited foreground, so it follows the widget it sits in; the two
		// title styles below fix their own colour instead.
		FTextBlockStyle NormalText;
		NormalText.SetFont(FName(TEXT("Regular")), 9.0f).SetColorAndOpacity(FSlateColor::UseForeground());
		Style->Set(FName(TEXT("NormalText")), NormalText);

		// Registered on its own and also copied into the inline style below, so a change here
		// reaches both the static and the editable title.
		FTextBlockStyle NodeTitle;
		NodeTitle.SetFont(FName(TEXT("Bold")), 10.0f).SetColorAndOpacity(FLinearColor(0.9f, 0.9f, 0.9f, 1.0f));
		Style->Set(FName(TEXT("Graph.Node.NodeTitle")), NodeTitle);

		// The edit box repeats the title's Bold 10 font, so the text keeps its size when the title
		// switches to editing. Change the two together.
		FEditableTextBoxStyle NodeTitleEditable;
		NodeTitleEditable.SetFont(FSlateFontInfo(FName(TEXT("Bold")), 10.0f));
		FInlineEditableTextBlockStyle NodeTitleInline;
		NodeTitleInline.SetTextStyle(NodeTitle).SetEditableTextBoxStyle(NodeTitleEditable);
		Style->Set(FName(TEXT("Graph.Node.NodeTitleInlineEditableText")), NodeTitleInline);

		// Unlike NodeTitle, this text style has no entry of its own; it can be reached only
		// through the inline style registered below. Its Regular 18 font is again repeated for the
		// edit box.
		FTextBlockStyle CommentTitle;
		CommentTitle.SetFont(FName(TEXT("Regular")), 18.0f).SetColorAndOpacity(FLinearColor::White);
		FEditableTextBoxStyle CommentTitleEditable;
		CommentTitleEditable.SetFont(FSlateFontInfo(FName(TEXT("Regular")), 18.0f));
		FInlineEditableTextBlockStyle CommentTitleInline;
		CommentTitleInline.SetTextStyle(CommentTitle).SetEditableTextBoxStyle(CommentTitleEditable);
		Style->Set(FName(TEXT("Graph.CommentBlock.TitleInlineEditableText")), CommentTitleInline);

		// These four entries reuse the built-in defaults, so a change to those constructors also
		// changes the look found under these names.
		Style->Set(FName(TEXT("NormalEditableTextBox")), FEditableTextBoxStyle::GetDefault());
		Style->Set(FName(TEXT("SpinBox")), FSpinBoxStyle::GetDefault());
		Style->Set(FName(TEXT("Button")), FButtonStyle::GetDefault());
		Style->Set(FName(TEXT("Checkbox")), FCheckBoxStyle::GetDefault());
		return Style;
	}

	// The application style in use. HostStyle owns the built-in set, while AppStyle only points at
	// a set: the built-in one or one owned elsewhere, which must then outlive its use here.
	// AppStyleName has a value from the start, so the name can be read before a style exists.
	struct FAppStyleState
	{
		std::unique_ptr<FSlateStyleSet> HostStyle;
		const ISlateStyle* AppStyle = nullptr;
		FName AppStyleName = FName(TEXT("EditorStyle"));
	};

	// A function-local static is constructed on the first call, so static initialisers in other
	// source files can ask for the style without depending on initialisation order.
	FAppStyleState& GetState()
	{
		static FAppStyleState State;
		return State;
	}
}

// Builds the host style on the first call that finds no style chosen. If SetAppStyleSet ran
// earlier, that set is returned and the host style is not built here.
const ISlateStyle& FAppStyle::Get()
{
	FAppStyleState& State = GetState();
	if (State.AppStyle == nullptr)
	{
		if (!State.HostStyle)
		{
			State.HostStyle = MakeHostEditorStyle();
			// The registry keeps this address, which stays valid because HostStyle holds the set
			// until static destruction.
			FSlateStyleRegistry::RegisterSlateStyle(*State.HostStyle);
		}
		State.AppStyle = State.HostStyle.get();
	}
	return *State.AppStyle;
}

// Returns the name without building the style. FindSlateStyle depends on this to compare names
// cheaply.
const FName FAppStyle::GetAppStyleSetName()
{
	return GetState().AppStyleName;
}

void FAppStyle::SetAppStyleSetName(const FName& InName)
{
	const ISlateStyle* Found = InName == FName(TEXT("EditorStyle")) ? &Get() : FSlateStyleRegistry::FindSlateStyle(InName);
	// An unregistered name gives null from the registry, and the check stops here before the next
	// line would dereference it.
	checkf(Found != nullptr, TEXT("No style set named %s is registered."), *InName.ToString());
	SetAppStyleSet(*Found);
}

// Pointer and name change together: FindSlateStyle matches on the name and then returns the
// pointer, so a mismatch would return the wrong set. The style is neither copied nor registered
// here.
void FAppStyle::SetAppStyleSet(const ISlateStyle& InStyle)
{
	GetState().AppStyle = &InStyle;
	GetState().AppStyleName = InStyle.GetStyleSetName();
}
