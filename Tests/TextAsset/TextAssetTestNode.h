// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "TextAssetTestNode.generated.h"

/** How a test node is shown; a small enumeration to check that values are written by name. */
UENUM()
enum class ETextAssetTestShape : uint8
{
	/** A plain box. */
	Box,
	/** A rounded box. */
	Rounded,
	/** A circle. */
	Circle,
};

/**
 * A node with one saved property of each kind a note-like node has (text, colour, integers,
 * flags, an enumeration, an array) and transient ones that must never reach the text.
 */
UCLASS()
class UTextAssetTestNode : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UTextAssetTestNode(const FObjectInitializer& ObjectInitializer);

	/** Multi-line note. */
	UPROPERTY(EditAnywhere, Category = Note)
	FText NoteText;

	/** Box colour; not white by default, so a white box must be written. */
	UPROPERTY(EditAnywhere, Category = Note)
	FLinearColor Tint;

	/** Title size. */
	UPROPERTY(EditAnywhere, Category = Note)
	int32 TitleSize;

	/** A flag that defaults to set. */
	UPROPERTY(EditAnywhere, Category = Note)
	uint8 bShowBubble : 1;

	/** A flag in the same byte that defaults to clear. */
	UPROPERTY(EditAnywhere, Category = Note)
	uint8 bColorBubble : 1;

	/** Shape of the box. */
	UPROPERTY(EditAnywhere, Category = Note)
	ETextAssetTestShape Shape;

	/** A float weight. */
	UPROPERTY()
	float Weight;

	/** A name. */
	UPROPERTY()
	FName Tag;

	/** Labels, written one element per line. */
	UPROPERTY()
	TArray<FString> Labels;

	/** Scratch state rebuilt at run time. */
	UPROPERTY(Transient)
	int32 HoverCount;

	/** Objects currently related to the node; never saved. */
	UPROPERTY(Transient)
	TArray<TObjectPtr<UObject>> Related;
};
