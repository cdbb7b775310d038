// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Animation/CurveSequence.h"

#include "Application/SlateApplicationBase.h"

float FCurveHandle::ApplyEasing(float Time, ECurveEaseFunction EaseFunction)
{
	const float T = FMath::Clamp(Time, 0.0f, 1.0f);
	switch (EaseFunction)
	{
	case ECurveEaseFunction::QuadIn:
		return T * T;
	case ECurveEaseFunction::QuadOut:
		return 1.0f - (1.0f - T) * (1.0f - T);
	case ECurveEaseFunction::QuadInOut:
		return T < 0.5f ? 2.0f * T * T : 1.0f - 2.0f * (1.0f - T) * (1.0f - T);
	case ECurveEaseFunction::CubicIn:
		return T * T * T;
	case ECurveEaseFunction::CubicOut:
		return 1.0f - (1.0f - T) * (1.0f - T) * (1.0f - T);
	case ECurveEaseFunction::CubicInOut:
		return T < 0.5f ? 4.0f * T * T * T : 1.0f - 4.0f * (1.0f - T) * (1.0f - T) * (1.0f - T);
	default:
		return T;
	}
}

float FCurveHandle::GetLerp() const
{
	if (OwnerSequence == nullptr)
	{
		return 0.0f;
	}
	const FCurveSequence::FSlateCurve& Curve = OwnerSequence->GetCurve(CurveIndex);
	const float SequenceTime = OwnerSequence->GetSequenceTime();
	const float Progress = Curve.DurationSeconds > 0.0f ? (SequenceTime - Curve.StartTime) / Curve.DurationSeconds : (SequenceTime >= Curve.StartTime ? 1.0f : 0.0f);
	return ApplyEasing(Progress, Curve.EaseFunction);
}

FCurveSequence::FCurveSequence() = default;

FCurveSequence::FCurveSequence(const float InStartTimeSeconds, const float InDurationSeconds, const ECurveEaseFunction InEaseFunction)
{
	AddCurve(InStartTimeSeconds, InDurationSeconds, InEaseFunction);
}

FCurveHandle FCurveSequence::AddCurve(const float InStartTimeSeconds, const float InDurationSeconds, const ECurveEaseFunction InEaseFunction)
{
	Curves.Add(FSlateCurve{InStartTimeSeconds, InDurationSeconds, InEaseFunction});
	TotalDuration = FMath::Max(TotalDuration, InStartTimeSeconds + InDurationSeconds);
	return FCurveHandle(this, Curves.Num() - 1);
}

FCurveHandle FCurveSequence::AddCurveRelative(const float InOffset, const float InDurationSeconds, const ECurveEaseFunction InEaseFunction)
{
	const float Start = Curves.Num() > 0 ? Curves.Last().StartTime + Curves.Last().DurationSeconds + InOffset : InOffset;
	return AddCurve(Start, InDurationSeconds, InEaseFunction);
}

double FCurveSequence::Now()
{
	return FSlateApplicationBase::IsInitialized() ? FSlateApplicationBase::Get().GetCurrentTime() : 0.0;
}

void FCurveSequence::Play(const TSharedRef<SWidget>& InOwnerWidget, bool bPlayLoop, const float StartAtTime, bool bRequiresActiveTimer)
{
	bIsLooping = bPlayLoop;
	bInReverse = false;
	bIsPaused = false;
	StartTime = Now() - StartAtTime;
}

void FCurveSequence::Play()
{
	bIsLooping = false;
	bInReverse = false;
	bIsPaused = false;
	StartTime = Now();
}

void FCurveSequence::PlayReverse(const TSharedRef<SWidget>& InOwnerWidget, bool bPlayLoop, const float StartAtTime, bool bRequiresActiveTimer)
{
	bIsLooping = bPlayLoop;
	bInReverse = true;
	bIsPaused = false;
	StartTime = Now() - StartAtTime;
}

void FCurveSequence::Reverse()
{
	const float Current = GetSequenceTime();
	bInReverse = !bInReverse;
	bIsPaused = false;
	// Continue from the same point in the other direction.
	StartTime = Now() - (TotalDuration - Current);
}

void FCurveSequence::JumpToStart()
{
	// Rest at the start until played again.
	bInReverse = false;
	bIsLooping = false;
	bIsPaused = true;
	PausedAtTime = 0.0f;
}

void FCurveSequence::JumpToEnd()
{
	bInReverse = false;
	bIsLooping = false;
	bIsPaused = true;
	PausedAtTime = TotalDuration;
}

void FCurveSequence::Pause()
{
	if (!bIsPaused)
	{
		PausedAtTime = GetSequenceTime();
		bIsPaused = true;
	}
}

void FCurveSequence::Resume()
{
	if (bIsPaused)
	{
		bIsPaused = false;
		StartTime = Now() - (bInReverse ? TotalDuration - PausedAtTime : PausedAtTime);
	}
}

bool FCurveSequence::IsPlaying() const
{
	if (bIsPaused)
	{
		return false;
	}
	return bIsLooping || (Now() - StartTime) < TotalDuration;
}

bool FCurveSequence::IsAtStart() const
{
	return GetSequenceTime() <= 0.0f;
}

bool FCurveSequence::IsAtEnd() const
{
	return GetSequenceTime() >= TotalDuration;
}

float FCurveSequence::GetSequenceTime() const
{
	if (bIsPaused)
	{
		return PausedAtTime;
	}
	double Elapsed = Now() - StartTime;
	if (bIsLooping && TotalDuration > 0.0f)
	{
		Elapsed = FMath::Fmod(Elapsed, static_cast<double>(TotalDuration));
	}
	const float Clamped = static_cast<float>(FMath::Clamp(Elapsed, 0.0, static_cast<double>(TotalDuration)));
	return bInReverse ? TotalDuration - Clamped : Clamped;
}

float FCurveSequence::GetLerp() const
{
	return Curves.Num() > 0 ? FCurveHandle(this, 0).GetLerp() : 0.0f;
}
