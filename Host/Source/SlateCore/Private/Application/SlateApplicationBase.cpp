// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Application/SlateApplicationBase.h"

FSlateApplicationBase* FSlateApplicationBase::CurrentBaseApplication = nullptr;
