// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"
#include "Framework/Application/SlateApplication.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Shuts the application and the editor down after the last test, so no object outlives its class. */
	class FGraphEditorTestEnvironment : public ::testing::Environment
	{
	public:
		virtual void TearDown() override
		{
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Shutdown();
			}
			UEditorEngine::ShutdownHostEditor();
			CollectGarbage();
		}
	};

	const ::testing::Environment* const GraphEditorTestEnvironment = ::testing::AddGlobalTestEnvironment(new FGraphEditorTestEnvironment());
}
