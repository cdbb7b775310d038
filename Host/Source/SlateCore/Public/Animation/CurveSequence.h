// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Animation/CurveHandle.h"

class SWidget;

/**
 * A set of curves that play together. The time comes from the application's fixed clock, so an
 * animation advances exactly one frame time per application tick. Without an application, time
 * stands still at 0.
 */
class FCurveSequence
{
public:
	/** A curve: where it starts and how long it lasts within the sequence, and its easing. */
	struct FSlateCurve
	{
		float StartTime;
		float DurationSeconds;
		ECurveEaseFunction EaseFunction;
	};

	FCurveSequence();
	/** A sequence with one curve. */
	FCurveSequence(const float InStartTimeSeconds, const float InDurationSeconds, const ECurveEaseFunction InEaseFunction = ECurveEaseFunction::Linear);

	/** Adds a curve; returns its handle. */
	FCurveHandle AddCurve(const float InStartTimeSeconds, const float InDurationSeconds, const ECurveEaseFunction InEaseFunction = ECurveEaseFunction::Linear);
	/** Adds a curve that starts where the last one ends, plus an offset. */
	FCurveHandle AddCurveRelative(const float InOffset, const float InDurationSeconds, const ECurveEaseFunction InEaseFunction = ECurveEaseFunction::Linear);

	/** Starts playing forward from a time into the sequence. The widget argument is accepted for the engine's signature. */
	void Play(const TSharedRef<SWidget>& InOwnerWidget, bool bPlayLoop = false, const float StartAtTime = 0.0f, bool bRequiresActiveTimer = true);
	void Play();
	/** Plays backwards from the end (or the current point). */
	void PlayReverse(const TSharedRef<SWidget>& InOwnerWidget, bool bPlayLoop = false, const float StartAtTime = 0.0f, bool bRequiresActiveTimer = true);
	/** Reverses direction from the current point. */
	void Reverse();
	/** Jumps to the start and stops. */
	void JumpToStart();
	/** Jumps to the end and stops. */
	void JumpToEnd();
	/** Pauses at the current point. */
	void Pause();
	/** Resumes from a pause. */
	void Resume();

	bool IsPlaying() const;
	bool IsForward() const { return !bInReverse; }
	bool IsInReverse() const { return bInReverse; }
	bool IsAtStart() const;
	bool IsAtEnd() const;
	bool IsLooping() const { return bIsLooping; }

	/** Seconds into the sequence (0..length). */
	float GetSequenceTime() const;
	/** The end of the last curve. */
	float GetSequenceLength() const { return TotalDuration; }

	/** The progress of the first curve, eased. */
	float GetLerp() const;

	const FSlateCurve& GetCurve(int32 CurveIndex) const { return Curves[CurveIndex]; }

private:
	static double Now();

	TArray<FSlateCurve> Curves;
	double StartTime = 0.0;
	float TotalDuration = 0.0f;
	float PausedAtTime = 0.0f;
	bool bInReverse = false;
	bool bIsLooping = false;
	/** A sequence that never played rests at its start. */
	bool bIsPaused = true;
};
