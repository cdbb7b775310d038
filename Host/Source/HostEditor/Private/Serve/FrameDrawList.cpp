// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/FrameDrawList.h"

#include "FramePrimitives.h"
#include "Rendering/DrawElements.h"

#include <cmath>
#include <cstring>

namespace FrameDrawListPrivate
{
	// The flag bits are ORed into one byte per item. A box inside a run carries the filled and
	// rounded bits, but not the bold one.
	constexpr uint8 FlagFilled = 1;
	constexpr uint8 FlagRounded = 2;
	constexpr uint8 FlagBold = 4;

	// Set in the byte after the four leading ones. It tells the decoder to drop its strings and
	// items first; without it, the ops build on the list left by the answer before.
	constexpr uint8 AnswerWhole = 1;

	/** Runs of old items sent again that the edit script keeps track of (beyond them it only sends a little more). */
	constexpr size_t MaxConsumedRanges = 64;

	/** The kind of an item that holds a run of boxes (one past the primitives' kinds). */
	constexpr uint8 BoxGroupKind = uint8(EFramePrimitiveKind::Polyline) + 1;
	// The count includes the shadow itself and is sent in a single byte.
	constexpr int32 MaxBoxGroup = 8;

	// Shadows pass this test too, so a second shadow inside the first one can join its run.
	bool IsBox(const FFramePrimitive& Primitive)
	{
		return Primitive.Kind != EFramePrimitiveKind::Text && Primitive.Kind != EFramePrimitiveKind::Polyline;
	}

	/**
	 * Where the run of boxes that a shadow at First heads ends: the boxes right after it, under the
	 * same clip, inside the shadow (half a pixel either way), at most MaxBoxGroup in all. First + 1
	 * when there is no such run.
	 */
	int32 FindBoxGroupEnd(const TArray<FFramePrimitive>& Primitives, int32 First)
	{
		const FFramePrimitive& Shadow = Primitives[First];
		if (Shadow.Kind != EFramePrimitiveKind::Shadow)
		{
			return First + 1;
		}
		int32 End = First + 1;
		while (End < Primitives.Num() && End - First < MaxBoxGroup)
		{
			const FFramePrimitive& Box = Primitives[End];
			const bool bInside = Box.Position.X >= Shadow.Position.X - 0.5f && Box.Position.Y >= Shadow.Position.Y - 0.5f
				&& Box.Position.X + Box.Size.X <= Shadow.Position.X + Shadow.Size.X + 0.5f && Box.Position.Y + Box.Size.Y <= Shadow.Position.Y + Shadow.Size.Y + 0.5f;
			// A run is stored as one item with one clip, the shadow's, so a box under another clip
			// has to end it.
			if (!IsBox(Box) || Box.Clip != Shadow.Clip || !bInside)
			{
				break;
			}
			++End;
		}
		return End;
	}

	/** The varint clip marks. */
	constexpr uint32 ClipNone = 0;
	// Refers to the last clip given in the same answer, even when unclipped items came in between.
	constexpr uint32 ClipSame = 1;
	constexpr uint32 ClipGiven = 2;

	// Seven bits a byte, lowest group first; a set high bit says another byte follows. 300 becomes
	// AC 02: the low seven bits 2C with the high bit set, then 300 >> 7 = 2.
	void AppendVarint(std::string& Out, uint64 Value)
	{
		while (Value >= 0x80)
		{
			Out.push_back(char(uint8(Value) | 0x80));
			Value >>= 7;
		}
		Out.push_back(char(uint8(Value)));
	}

	// Folds the sign into the lowest bit, so small negative numbers stay short: 0, -1, 1, -2
	// become 0, 1, 2, 3. Value >> 63 is all ones for a negative number, which flips the shifted
	// bits.
	void AppendSigned(std::string& Out, int64 Value)
	{
		AppendVarint(Out, (uint64(Value) << 1) ^ uint64(Value >> 63));
	}

	/** A value in units of 1/Scale, held to what a picture can use (a value no picture has is 0). */
	int32 Quantise(float Value, float Scale)
	{
		if (!FMath::IsFinite(Value))
		{
			return 0;
		}
		const double Scaled = std::round(double(Value) * double(Scale));
		// The bound keeps the cast within int32, and also keeps the difference of two such values
		// (at most 2.0e9) within it, which the delta coding relies on.
		return int32(FMath::Clamp(Scaled, -1.0e9, 1.0e9));
	}

	// Used for positions, sizes and clips: 12.34 becomes 123. Movements too small to change the
	// rounded tenth leave an item's bytes, and so its id, as they were.
	int32 Tenths(float Value)
	{
		return Quantise(Value, 10.0f);
	}

	// Used for font sizes, widths, scales and thicknesses, which are sent unsigned: 1.5 becomes
	// 150 and anything negative becomes 0.
	uint32 Hundredths(float Value)
	{
		return uint32(FMath::Max(0, Quantise(Value, 100.0f)));
	}

	/** sRGB-encoded, as the SVG writer writes colours. */
	uint8 EncodeChannel(float Linear)
	{
		// Clamping first keeps the power function away from negative input and values above one at
		// full brightness. A linear 0.5 comes out as 188.
		const float Clamped = FMath::Clamp(Linear, 0.0f, 1.0f);
		const float Encoded = Clamped <= 0.0031308f ? Clamped * 12.92f : 1.055f * std::pow(Clamped, 1.0f / 2.4f) - 0.055f;
		return uint8(FMath::Clamp(FMath::RoundToInt(Encoded * 255.0f), 0, 255));
	}

	/** The text of a line as UTF-8, without the characters a picture does not show (controls but tab). */
	void AppendUtf8(std::string& Out, const TCHAR* Begin, const TCHAR* End)
	{
		for (const TCHAR* Char = Begin; Char < End; ++Char)
		{
			uint32 Code = uint32(*Char);
			if (Code < 0x20 && Code != uint32('\t'))
			{
				continue;
			}
			if ((Code >= 0xD800 && Code < 0xE000) || Code == 0xFFFE || Code == 0xFFFF || Code > 0x10FFFF)
			{
				Code = 0xFFFD;
			}
			// The lead byte tells how many bytes the character takes, and each byte after it
			// carries six bits. The euro sign, 20AC, takes the three-byte branch and becomes E2 82
			// AC.
			if (Code < 0x80)
			{
				Out.push_back(char(Code));
			}
			else if (Code < 0x800)
			{
				Out.push_back(char(0xC0 | (Code >> 6)));
				Out.push_back(char(0x80 | (Code & 0x3F)));
			}
			else if (Code < 0x10000)
			{
				Out.push_back(char(0xE0 | (Code >> 12)));
				Out.push_back(char(0x80 | ((Code >> 6) & 0x3F)));
				Out.push_back(char(0x80 | (Code & 0x3F)));
			}
			else
			{
				Out.push_back(char(0xF0 | (Code >> 18)));
				Out.push_back(char(0x80 | ((Code >> 12) & 0x3F)));
				Out.push_back(char(0x80 | ((Code >> 6) & 0x3F)));
				Out.push_back(char(0x80 | (Code & 0x3F)));
			}
		}
	}

	// Each step can be undone (a shifted xor, or a product with an odd number), so different
	// inputs give different outputs, and 0 is the one input that gives 0.
	uint64 Mix(uint64 Value)
	{
		Value ^= Value >> 30;
		Value *= 0xBF58476D1CE4E5B9ull;
		Value ^= Value >> 27;
		Value *= 0x94D049BB133111EBull;
		Value ^= Value >> 31;
		return Value;
	}

	/** A 64-bit hash of an item's bytes and its clip; never 0 (the hash table's empty slot). */
	uint64 HashItem(const char* Bytes, size_t Length, const int32* Clip)
	{
		// The length is part of the seed because the tail is padded with zeros: without it, "a"
		// and "a" followed by a zero byte would hash alike.
		uint64 Hash = 0x9E3779B97F4A7C15ull ^ uint64(Length);
		size_t Offset = 0;
		for (; Offset + 8 <= Length; Offset += 8)
		{
			uint64 Word;
			// Copied rather than read through a cast pointer, as an item can start at any byte of
			// the buffer.
			std::memcpy(&Word, Bytes + Offset, 8);
			Hash = Mix(Hash ^ Word);
		}
		uint64 Tail = 0;
		// AppendItem passes a null pointer with length 0 to hash a clip alone; this test keeps
		// that pointer from reaching memcpy.
		if (Offset < Length)
		{
			std::memcpy(&Tail, Bytes + Offset, Length - Offset);
		}
		Hash = Mix(Hash ^ Tail);
		// The clip is not among the item's bytes, so it is mixed in here. An item whose clip
		// changed gets a new id and is sent again.
		for (int32 Index = 0; Index < 5; ++Index)
		{
			Hash = Mix(Hash ^ uint64(uint32(Clip[Index])));
		}
		return Hash == 0 ? 1 : Hash;
	}

	/** Reads what AppendVarint wrote; false past the end or on a value too long. */
	struct FReader
	{
		// The next byte to read; End is one past the last. A read that fails partway may already
		// have moved At, so the caller has to give up on the whole answer.
		const uint8* At;
		const uint8* End;

		bool Byte(uint8& Out)
		{
			if (At >= End)
			{
				return false;
			}
			Out = *At++;
			return true;
		}

		// Takes at most ten bytes, with shifts from 0 to 63; a tenth byte that still asks for
		// another makes it fail.
		bool Varint(uint64& Out)
		{
			Out = 0;
			for (int32 Shift = 0; Shift < 64; Shift += 7)
			{
				uint8 Next;
				if (!Byte(Next))
				{
					return false;
				}
				Out |= uint64(Next & 0x7F) << Shift;
				if ((Next & 0x80) == 0)
				{
					return true;
				}
			}
			return false;
		}

		// Undoes AppendSigned: the lowest bit is the sign and the rest the magnitude. 3 gives 1 ^
		// -1 = -2.
		bool Signed(int32& Out)
		{
			uint64 Value;
			if (!Varint(Value))
			{
				return false;
			}
			Out = int32(int64(Value >> 1) ^ -int64(Value & 1));
			return true;
		}

		// Larger values are refused rather than cast, so counts and indices read this way are
		// never negative.
		bool Unsigned(int32& Out)
		{
			uint64 Value;
			if (!Varint(Value) || Value > 0x7FFFFFFF)
			{
				return false;
			}
			Out = int32(Value);
			return true;
		}

		bool Bytes(std::string& Out, uint64 Length)
		{
			// Compares with what is left before moving At, so a huge length from the input cannot
			// carry the pointer past the end.
			if (uint64(End - At) < Length)
			{
				return false;
			}
			Out.assign(reinterpret_cast<const char*>(At), size_t(Length));
			At += Length;
			return true;
		}
	};
}

// Leaves the hash slots alone, so they are stale until Index builds them again. The buffers keep
// their memory for the next frame.
void FFrameDrawListEncoder::FItems::Reset()
{
	Ids.clear();
	Starts.clear();
	Bytes.clear();
}

// Builds an open-addressing table from id to item index, with linear probing. It must run after
// the last item is added, since it may rewrite entries of Ids.
void FFrameDrawListEncoder::FItems::Index()
{
	size_t Capacity = 16;
	// The capacity is a power of two, so the mask can stand in for a modulo, and at least twice
	// the item count, so a free slot always ends a probe. 20 items need 40 slots and get 64.
	while (Capacity < Ids.size() * 2)
	{
		Capacity *= 2;
	}
	SlotIds.assign(Capacity, 0);
	SlotIndices.resize(Capacity);
	const size_t Mask = Capacity - 1;
	for (size_t Index = 0; Index < Ids.size(); ++Index)
	{
		// Items alike in every byte get ids of their own: the id is mixed with a count until free.
		uint64 Id = Ids[Index];
		size_t Slot = size_t(Id) & Mask;
		while (SlotIds[Slot] != 0)
		{
			if (SlotIds[Slot] == Id)
			{
				// The new id depends on nothing but the old one. The second of two equal items
				// therefore gets the same id in this list as in the next, and copies are matched
				// in the order they are drawn.
				Id = FrameDrawListPrivate::Mix(Id + 0x632BE59BD9B4E019ull);
				Id = Id == 0 ? 1 : Id;
				Slot = size_t(Id) & Mask;
				continue;
			}
			Slot = (Slot + 1) & Mask;
		}
		// The id is written back because Encode compares the Ids of both lists directly and looks
		// them up in the other list's table.
		Ids[Index] = Id;
		SlotIds[Slot] = Id;
		SlotIndices[Slot] = int32(Index);
	}
}

int32 FFrameDrawListEncoder::FItems::Find(uint64 Id) const
{
	// The table is empty until Index first runs. The mask would then be all ones and the probe
	// would read outside the array.
	if (SlotIds.empty())
	{
		return INDEX_NONE;
	}
	const size_t Mask = SlotIds.size() - 1;
	for (size_t Slot = size_t(Id) & Mask; SlotIds[Slot] != 0; Slot = (Slot + 1) & Mask)
	{
		if (SlotIds[Slot] == Id)
		{
			return SlotIndices[Slot];
		}
	}
	return INDEX_NONE;
}

// Gives a name the same number until Reset, so items that use a brush keep the same bytes from
// frame to frame. Items store the number plus one, with 0 for no brush.
uint32 FFrameDrawListEncoder::StringIndex(FName Name)
{
	if (const uint32* Found = StringIds.Find(Name))
	{
		return *Found;
	}
	const uint32 Index = uint32(Strings.Add(Name));
	StringIds.Add(Name, Index);
	return Index;
}

// Fills Next with the items of the new frame: their bytes end to end, where each starts and its
// id, plus five clip numbers an item in NextClips. Encode then compares these with Sent.
void FFrameDrawListEncoder::EncodeItems(const FFramePrimitiveList& List)
{
	using namespace FrameDrawListPrivate;

	Next.Reset();
	NextClips.clear();
	const FVector2f& Offset = List.GetOffset();
	const TArray<FSlateRect>& Clips = List.GetClips();
	// The encoded colour is reused while the tint stays the same. This starting tint also encodes
	// to the four zero bytes in Color, so the pair agrees from the start.
	FLinearColor LastTint(-1.0f, -1.0f, -1.0f, -1.0f);
	uint8 Color[4] = {0, 0, 0, 0};
	std::string& Bytes = Next.Bytes;

	const TArray<FFramePrimitive>& Primitives = List.GetPrimitives();
	for (int32 PrimitiveIndex = 0; PrimitiveIndex < Primitives.Num(); ++PrimitiveIndex)
	{
		const FFramePrimitive& Primitive = Primitives[PrimitiveIndex];
		// The first number says whether there is a clip; the rest stay zero without one, so that
		// unclipped items hash alike.
		int32 Clip[5] = {0, 0, 0, 0, 0};
		if (Primitive.Clip != INDEX_NONE)
		{
			const FSlateRect& Rect = Clips[Primitive.Clip];
			Clip[0] = 1;
			// The list's offset is added to clips here and to line points below, while the
			// positions of boxes and text are written as they stand.
			Clip[1] = Tenths(Rect.Left + Offset.X);
			Clip[2] = Tenths(Rect.Top + Offset.Y);
			Clip[3] = Tenths(Rect.Right + Offset.X);
			Clip[4] = Tenths(Rect.Bottom + Offset.Y);
		}
		const uint8 Flags = (Primitive.bFilled ? FlagFilled : 0) | (Primitive.bRounded ? FlagRounded : 0) | (Primitive.bBold ? FlagBold : 0);
		// Closes the item opened by the last push to Starts. It hashes everything from there to
		// the end of Bytes, so it must be called after the item's last byte and before the next
		// item begins.
		const auto End = [&]()
		{
			const uint32 Start = Next.Starts.back();
			Next.Ids.push_back(HashItem(Bytes.data() + Start, Bytes.size() - Start, Clip));
			NextClips.insert(NextClips.end(), Clip, Clip + 5);
		};

		const auto AppendTextColor = [&]()
		{
			if (!(Primitive.Tint == LastTint))
			{
				LastTint = Primitive.Tint;
				Color[0] = EncodeChannel(LastTint.R);
				Color[1] = EncodeChannel(LastTint.G);
				Color[2] = EncodeChannel(LastTint.B);
				Color[3] = uint8(FMath::Clamp(FMath::RoundToInt(LastTint.A * 255.0f), 0, 255));
			}
			Bytes.append(reinterpret_cast<const char*>(Color), 4);
		};
		if (Primitive.Kind == EFramePrimitiveKind::Text)
		{
			// One item a line, placed as the SVG writer places its lines (the page adds 1.2 font
			// sizes a line); empty lines draw nothing, but count.
			const TCHAR* Text = Primitive.Element->GetTextData();
			int32 NumLines = 1;
			for (const TCHAR* Char = Text; *Char; ++Char)
			{
				NumLines += *Char == TEXT('\n') ? 1 : 0;
			}
			// 0 means no width was given, as for text of several lines, so a real but tiny width
			// is raised to 1.
			const uint32 Width = NumLines == 1 && Primitive.Size.X > 0.0f ? FMath::Max(1u, Hundredths(Primitive.Size.X)) : 0u;
			int32 Line = 0;
			// The line number goes up for empty lines too: "a", an empty line and "b" give two
			// items, numbered 0 and 2.
			for (const TCHAR* LineStart = Text;; ++Line)
			{
				const TCHAR* LineEnd = LineStart;
				while (*LineEnd && *LineEnd != TEXT('\n'))
				{
					++LineEnd;
				}
				if (LineEnd > LineStart)
				{
					Next.Starts.push_back(uint32(Bytes.size()));
					Bytes.push_back(char(Primitive.Kind));
					Bytes.push_back(char(Flags));
					AppendTextColor();
					AppendSigned(Bytes, Tenths(Primitive.Position.X));
					AppendSigned(Bytes, Tenths(Primitive.Position.Y));
					AppendVarint(Bytes, Width);
					AppendVarint(Bytes, Hundredths(Primitive.FontSize));
					AppendVarint(Bytes, uint32(Line));
					const size_t LengthAt = Bytes.size();
					// One byte is held for the length, which is known once the text is encoded and
					// fits for up to 127 bytes.
					Bytes.push_back(0);
					AppendUtf8(Bytes, LineStart, LineEnd);
					const size_t Length = Bytes.size() - LengthAt - 1;
					if (Length < 0x80)
					{
						Bytes[LengthAt] = char(Length);
					}
					else
					{
						// A longer text needs a longer length (200 takes two bytes), so the text
						// is lifted out, the length written in its place and the text put back
						// after it.
						std::string Utf8 = Bytes.substr(LengthAt + 1);
						Bytes.resize(LengthAt);
						AppendVarint(Bytes, Length);
						Bytes += Utf8;
					}
					End();
				}
				if (*LineEnd == TEXT('\0'))
				{
					break;
				}
				LineStart = LineEnd + 1;
			}
			continue;
		}

		const auto AppendColor = [&](const FLinearColor& Tint)
		{
			if (!(Tint == LastTint))
			{
				LastTint = Tint;
				Color[0] = EncodeChannel(LastTint.R);
				Color[1] = EncodeChannel(LastTint.G);
				Color[2] = EncodeChannel(LastTint.B);
				Color[3] = uint8(FMath::Clamp(FMath::RoundToInt(LastTint.A * 255.0f), 0, 255));
			}
			Bytes.append(reinterpret_cast<const char*>(Color), 4);
		};

		// For anything but a shadow with boxes on it this is the next index, and the primitive is
		// written as an item of its own below.
		const int32 GroupEnd = FindBoxGroupEnd(Primitives, PrimitiveIndex);
		if (GroupEnd > PrimitiveIndex + 1)
		{
			// A shadow and the boxes painted over it (a node's body and title band, a comment's
			// background, title and handle): one item, each box after the first placed from the one before.
			Next.Starts.push_back(uint32(Bytes.size()));
			Bytes.push_back(char(BoxGroupKind));
			Bytes.push_back(char(GroupEnd - PrimitiveIndex));
			// Starting from zero makes the first box's numbers absolute. A shadow at 100.0 and a
			// body at 104.0 are sent as 1000 and 40.
			int32 Last[4] = {0, 0, 0, 0};
			for (int32 Member = PrimitiveIndex; Member < GroupEnd; ++Member)
			{
				const FFramePrimitive& Box = Primitives[Member];
				Bytes.push_back(char(Box.Kind));
				Bytes.push_back(char((Box.bFilled ? FlagFilled : 0) | (Box.bRounded ? FlagRounded : 0)));
				AppendColor(Box.Tint);
				AppendVarint(Bytes, Box.BrushName.IsNone() ? 0u : StringIndex(Box.BrushName) + 1u);
				const int32 Values[4] = {Tenths(Box.Position.X), Tenths(Box.Position.Y), Tenths(Box.Size.X), Tenths(Box.Size.Y)};
				for (int32 Side = 0; Side < 4; ++Side)
				{
					AppendSigned(Bytes, int64(Values[Side]) - Last[Side]);
					Last[Side] = Values[Side];
				}
				AppendVarint(Bytes, Hundredths(Box.Scale));
			}
			End();
			// One less than the end, because the loop adds one.
			PrimitiveIndex = GroupEnd - 1;
			continue;
		}

		Next.Starts.push_back(uint32(Bytes.size()));
		Bytes.push_back(char(Primitive.Kind));
		Bytes.push_back(char(Flags));
		AppendColor(Primitive.Tint);
		if (Primitive.Kind == EFramePrimitiveKind::Polyline)
		{
			// A wire drawn straight is tessellated all the same: the points on the line between
			// their neighbours (in the tenths sent) draw nothing of their own and are left out.
			const FSlateDrawElement& Element = *Primitive.Element;
			const int32 NumPoints = Element.GetNumPoints();
			Points.clear();
			for (int32 Point = 0; Point < NumPoints; ++Point)
			{
				const FVector2f At = Element.GetPoint(Point) + Offset;
				const int32 X = Tenths(At.X);
				const int32 Y = Tenths(At.Y);
				const size_t Kept = Points.size() / 2;
				if (Kept >= 2)
				{
					// The last two kept points, A and B; the new point decides whether B is
					// needed. The products are taken in 64 bits, where tenths of up to 1.0e9
					// cannot overflow them.
					const int64 AX = Points[Points.size() - 4];
					const int64 AY = Points[Points.size() - 3];
					const int64 BX = Points[Points.size() - 2];
					const int64 BY = Points[Points.size() - 1];
					const bool bOnLine = (BX - AX) * (int64(Y) - AY) == (BY - AY) * (int64(X) - AX);
					// A line that turns back on itself must keep its turning point. After (0,0)
					// and (10,0), the point (20,0) drops the middle one, but (5,0) gives 10 * -5 =
					// -50 and keeps it. A point equal to the one before it is dropped as well.
					const bool bOnward = (BX - AX) * (int64(X) - BX) + (BY - AY) * (int64(Y) - BY) >= 0;
					if (bOnLine && bOnward)
					{
						Points.resize(Points.size() - 2);
					}
				}
				Points.push_back(X);
				Points.push_back(Y);
			}
			AppendVarint(Bytes, Hundredths(Primitive.Thickness));
			AppendVarint(Bytes, uint32(Points.size() / 2));
			int32 LastX = 0;
			int32 LastY = 0;
			for (size_t Point = 0; Point < Points.size(); Point += 2)
			{
				// Each point is sent as the step from the one before, the first from zero, which
				// keeps most numbers of a long line short.
				AppendSigned(Bytes, int64(Points[Point]) - LastX);
				AppendSigned(Bytes, int64(Points[Point + 1]) - LastY);
				LastX = Points[Point];
				LastY = Points[Point + 1];
			}
		}
		else
		{
			AppendVarint(Bytes, Primitive.BrushName.IsNone() ? 0u : StringIndex(Primitive.BrushName) + 1u);
			AppendSigned(Bytes, Tenths(Primitive.Position.X));
			AppendSigned(Bytes, Tenths(Primitive.Position.Y));
			AppendSigned(Bytes, Tenths(Primitive.Size.X));
			AppendSigned(Bytes, Tenths(Primitive.Size.Y));
			AppendVarint(Bytes, Hundredths(Primitive.Scale));
		}
		End();
	}
	Next.Index();
}

// Writes the clip mark, the clip if it is a new one, and then the item's bytes. The clip always
// comes from NextClips, so Index must be an item of the new list and From must be Next.
void FFrameDrawListEncoder::AppendItem(std::string& Out, int32 Index, const FItems& From, uint64& LastClipKey, bool& bHasLastClip) const
{
	using namespace FrameDrawListPrivate;

	const int32* Clip = &NextClips[size_t(Index) * 5];
	if (Clip[0] == 0)
	{
		AppendVarint(Out, ClipNone);
	}
	else
	{
		// With no bytes, the hash covers the clip alone and serves as its key. LastClipKey keeps
		// its value across unclipped items, as the decoder's last clip does.
		const uint64 Key = HashItem(nullptr, 0, Clip);
		if (bHasLastClip && Key == LastClipKey)
		{
			AppendVarint(Out, ClipSame);
		}
		else
		{
			AppendVarint(Out, ClipGiven);
			for (int32 Side = 1; Side < 5; ++Side)
			{
				AppendSigned(Out, Clip[Side]);
			}
			LastClipKey = Key;
			bHasLastClip = true;
		}
	}
	const size_t Start = From.Starts[size_t(Index)];
	// Items lie end to end, so one ends where the next starts, and the last at the end of the
	// buffer.
	const size_t End = size_t(Index) + 1 < From.Starts.size() ? From.Starts[size_t(Index) + 1] : From.Bytes.size();
	Out.append(From.Bytes, Start, End - Start);
}

// Forgets what the page holds; the next Encode then sends a whole list, as bSentAny is false.
void FFrameDrawListEncoder::Reset()
{
	Sent.Reset();
	Sent.SlotIds.clear();
	SentClips.clear();
	StringIds.Reset();
	Strings.Reset();
	StringsSent = 0;
	bSentAny = false;
}

// Compares the list with the one sent before and appends an answer that turns the old into the
// new. When the items are the same it returns false and leaves Out untouched. Sent is taken as
// what the page now holds, so each answer has to be applied, in order, or a whole one asked for.
bool FFrameDrawListEncoder::Encode(const FFramePrimitiveList& List, const FVector2f& Size, bool bWhole, std::string& Out)
{
	using namespace FrameDrawListPrivate;

	bWhole = bWhole || !bSentAny;
	if (bWhole)
	{
		// A page that starts over learns the string table anew.
		StringsSent = 0;
	}
	// Has to come before the strings are written, because it adds the brush names met for the
	// first time.
	EncodeItems(List);

	// The edit script: walk the new list against the old, keeping what is still there in order.
	// An old item found further on is jumped to when the items jumped over are gone from the new
	// list; when some of them are still in it, only if what matches from there is a longer run
	// than what would have to be sent again. Every step is paid for by items kept or inserted.
	Ops.clear();
	// An op packs its count above two bits of kind, and neighbours of one kind are merged: an
	// insert of 3 followed by one of 2 becomes a single insert of 5. Empty ops are dropped, so
	// callers need not test for zero.
	const auto AddOp = [this](EOp Op, uint32 Count)
	{
		if (Count == 0)
		{
			return;
		}
		if (!Ops.empty() && (Ops.back() & 3u) == uint32(Op))
		{
			Ops.back() += Count << 2;
			return;
		}
		Ops.push_back((Count << 2) | uint32(Op));
	};
	// With no old items everything is inserted and nothing removed, which suits a page that has
	// just dropped its list.
	const int32 NumOld = bWhole ? 0 : int32(Sent.Ids.size());
	const int32 NumNew = int32(Next.Ids.size());
	// Survivors[i]: how many of the old items before i are in the new list.
	Survivors.assign(size_t(NumOld) + 1, 0);
	for (int32 Old = 0; Old < NumOld; ++Old)
	{
		// Running totals, so the number of survivors between two old positions is a single
		// subtraction.
		Survivors[size_t(Old) + 1] = Survivors[size_t(Old)] + (Next.Find(Sent.Ids[size_t(Old)]) != INDEX_NONE ? 1 : 0);
	}
	int32 OldAt = 0;
	int32 Kept = 0;
	Consumed.clear();
	for (int32 New = 0; New < NumNew;)
	{
		const int32 Found = bWhole ? INDEX_NONE : Sent.Find(Next.Ids[size_t(New)]);
		// An item found before OldAt was already passed in the old list, and the script cannot go
		// back, so it is sent again.
		if (Found == INDEX_NONE || Found < OldAt)
		{
			AddOp(EOp::Insert, 1);
			++New;
			continue;
		}
		// Old items already sent again by an insert are no longer waiting to be kept.
		int32 Skipped = Survivors[size_t(Found)] - Survivors[size_t(OldAt)];
		for (size_t Range = 0; Range + 1 < Consumed.size(); Range += 2)
		{
			// Takes off the overlap of each range with the stretch jumped over. With OldAt 4,
			// Found 10 and a range from 6 to 8, that is 8 - 6 = 2.
			Skipped -= FMath::Max(0, FMath::Min(Found, Consumed[Range + 1]) - FMath::Max(OldAt, Consumed[Range]));
		}
		int32 Run = 1;
		// When survivors would be skipped, the run is counted no further than one past Skipped,
		// which is enough to decide. The rest is picked up in the next pass, where nothing is
		// skipped, and AddOp merges the two.
		while (New + Run < NumNew && Found + Run < NumOld && Next.Ids[size_t(New + Run)] == Sent.Ids[size_t(Found + Run)] && (Skipped == 0 || Run <= Skipped))
		{
			++Run;
		}
		// With old A B C D and new B C D A, jumping to B skips one survivor, A, and the run
		// reaches 2, so it pays: remove 1, keep 3, insert 1 for A.
		if (Skipped == 0 || Run > Skipped)
		{
			AddOp(EOp::Remove, uint32(Found - OldAt));
			AddOp(EOp::Keep, uint32(Run));
			Kept += Run;
			OldAt = Found + Run;
		}
		else
		{
			// With old A B C D and new D A B C, jumping to D would skip three survivors for a run
			// of 1. D is inserted instead, A B C are kept and the old D is removed at the end.
			AddOp(EOp::Insert, uint32(Run));
			if (Consumed.size() < 2 * MaxConsumedRanges)
			{
				Consumed.push_back(Found);
				Consumed.push_back(Found + Run);
			}
		}
		New += Run;
	}
	// The decoder demands that each old item is kept or removed, so the rest of the old list is
	// named here.
	AddOp(EOp::Remove, uint32(NumOld - OldAt));

	// A single keep must cover both lists in full, since leftovers on either side would have added
	// another op. No ops at all means both lists are empty.
	const bool bUnchanged = (Ops.size() == 1 && (Ops[0] & 3u) == uint32(EOp::Keep)) || Ops.empty();
	const bool bChanged = bWhole || !bUnchanged;
	if (!bChanged)
	{
		LastInserted = 0;
		LastKept = NumNew;
		std::swap(Sent, Next);
		std::swap(SentClips, NextClips);
		return false;
	}

	Out.append("SDL\x01", 4);
	Out.push_back(char(bWhole ? AnswerWhole : 0));
	AppendVarint(Out, uint32(FMath::Max(0, FMath::RoundToInt(Size.X))));
	AppendVarint(Out, uint32(FMath::Max(0, FMath::RoundToInt(Size.Y))));
	// Just the strings added since the last answer are sent. The page appends them to its table,
	// so both sides number them alike, and they come first because the items refer to them.
	AppendVarint(Out, uint32(Strings.Num() - StringsSent));
	for (int32 Index = StringsSent; Index < Strings.Num(); ++Index)
	{
		const FString Name = Strings[Index].ToString();
		std::string Utf8;
		AppendUtf8(Utf8, *Name, *Name + Name.Len());
		AppendVarint(Out, Utf8.size());
		Out += Utf8;
	}
	StringsSent = Strings.Num();
	AppendVarint(Out, Ops.size());
	// The remembered clip starts afresh with each answer, as it does in the decoder.
	uint64 LastClipKey = 0;
	bool bHasLastClip = false;
	int32 NewAt = 0;
	LastInserted = 0;
	for (const uint32 Op : Ops)
	{
		AppendVarint(Out, Op);
		const uint32 Count = Op >> 2;
		switch (EOp(Op & 3u))
		{
		case EOp::Keep:
			// Kept items are not sent, but they hold places in the new list, so the index moves
			// past them. A remove concerns the old list and leaves it alone.
			NewAt += int32(Count);
			break;
		case EOp::Insert:
			for (uint32 Item = 0; Item < Count; ++Item)
			{
				AppendItem(Out, NewAt++, Next, LastClipKey, bHasLastClip);
			}
			LastInserted += int32(Count);
			break;
		default:
			break;
		}
	}
	LastKept = Kept;
	// The new list becomes the one to compare with next time. The old buffers go to Next, which
	// EncodeItems clears before use.
	std::swap(Sent, Next);
	std::swap(SentClips, NextClips);
	bSentAny = true;
	return true;
}

// The clip rectangle counts only when both items are clipped. Children are compared through this
// same operator, box by box.
bool FDecodedDrawItem::operator==(const FDecodedDrawItem& Other) const
{
	return Kind == Other.Kind && Flags == Other.Flags && std::memcmp(Color, Other.Color, 4) == 0 && bClipped == Other.bClipped
		&& (!bClipped || std::memcmp(Clip, Other.Clip, sizeof(Clip)) == 0) && Brush == Other.Brush && Numbers == Other.Numbers && Text == Other.Text && Points == Other.Points && Children == Other.Children;
}

// Replays an answer from the encoder onto the list held here, reading fields in the order they
// were written. If it fails after the header, the previous list is already gone and Items holds
// just what was read so far.
bool FFrameDrawListDecoder::Apply(const std::string& Answer, FString& OutError)
{
	using namespace FrameDrawListPrivate;

	FReader Reader{reinterpret_cast<const uint8*>(Answer.data()), reinterpret_cast<const uint8*>(Answer.data()) + Answer.size()};
	const auto Fail = [&OutError](const TCHAR* Problem)
	{
		OutError = Problem;
		return false;
	};
	if (Answer.size() < 5 || Answer.compare(0, 4, "SDL\x01", 4) != 0)
	{
		return Fail(TEXT("not a draw list"));
	}
	Reader.At += 4;
	uint8 AnswerFlags;
	int32 Width;
	int32 Height;
	int32 NumStrings;
	if (!Reader.Byte(AnswerFlags) || !Reader.Unsigned(Width) || !Reader.Unsigned(Height) || !Reader.Unsigned(NumStrings))
	{
		return Fail(TEXT("the header ends early"));
	}
	std::vector<FDecodedDrawItem> Old;
	if ((AnswerFlags & AnswerWhole) != 0)
	{
		Strings.clear();
		// The old items are dropped too, so a keep or remove of anything in a whole answer fails
		// the range check below.
		Items.swap(Old);
		Old.clear();
	}
	else
	{
		Items.swap(Old);
	}
	Items.clear();
	Size = FVector2f(float(Width), float(Height));
	for (int32 Index = 0; Index < NumStrings; ++Index)
	{
		uint64 Length;
		std::string Text;
		if (!Reader.Varint(Length) || !Reader.Bytes(Text, Length))
		{
			return Fail(TEXT("a string ends early"));
		}
		Strings.push_back(Text);
	}
	int32 NumOps;
	if (!Reader.Unsigned(NumOps))
	{
		return Fail(TEXT("no op count"));
	}
	size_t OldAt = 0;
	bool bHasClip = false;
	int32 LastClip[4] = {0, 0, 0, 0};
	for (int32 OpIndex = 0; OpIndex < NumOps; ++OpIndex)
	{
		uint64 Op;
		if (!Reader.Varint(Op))
		{
			return Fail(TEXT("an op ends early"));
		}
		const uint64 Count = Op >> 2;
		switch (Op & 3u)
		{
		// 0 keeps and 1 removes: both move through the old list, but a keep also copies the items
		// to the new one.
		case 0:
		case 1:
			if (OldAt + Count > Old.size())
			{
				return Fail(TEXT("an op runs past the list"));
			}
			if ((Op & 3u) == 0)
			{
				Items.insert(Items.end(), Old.begin() + ptrdiff_t(OldAt), Old.begin() + ptrdiff_t(OldAt + Count));
			}
			OldAt += Count;
			break;
		case 2:
			for (uint64 Index = 0; Index < Count; ++Index)
			{
				FDecodedDrawItem Item;
				int32 ClipMark;
				if (!Reader.Unsigned(ClipMark))
				{
					return Fail(TEXT("an item ends early"));
				}
				// The rectangle is read into LastClip, which outlives this item, so that later
				// items can refer to it with the short mark.
				if (ClipMark == int32(ClipGiven))
				{
					for (int32& Side : LastClip)
					{
						if (!Reader.Signed(Side))
						{
							return Fail(TEXT("a clip ends early"));
						}
					}
					bHasClip = true;
				}
				else if (ClipMark == int32(ClipSame) && !bHasClip)
				{
					return Fail(TEXT("an item takes the clip before it, but none came"));
				}
				Item.bClipped = ClipMark != int32(ClipNone);
				if (Item.bClipped)
				{
					std::memcpy(Item.Clip, LastClip, sizeof(LastClip));
				}
				if (!Reader.Byte(Item.Kind))
				{
					return Fail(TEXT("an item ends early"));
				}
				if (Item.Kind == BoxGroupKind)
				{
					// A run of boxes, each after the first placed from the one before.
					uint8 Count;
					// The encoder forms a run from a shadow and at least one box, so fewer than
					// two is malformed.
					if (!Reader.Byte(Count) || Count < 2)
					{
						return Fail(TEXT("a run of boxes without its boxes"));
					}
					int32 Last[4] = {0, 0, 0, 0};
					for (uint8 Member = 0; Member < Count; ++Member)
					{
						FDecodedDrawItem Box;
						int32 Brush;
						int32 Values[5];
						if (!Reader.Byte(Box.Kind) || Box.Kind > uint8(EFramePrimitiveKind::ResizeHandle) || !Reader.Byte(Box.Flags) || !Reader.Byte(Box.Color[0]) || !Reader.Byte(Box.Color[1]) || !Reader.Byte(Box.Color[2]) || !Reader.Byte(Box.Color[3])
							|| !Reader.Unsigned(Brush) || !Reader.Signed(Values[0]) || !Reader.Signed(Values[1]) || !Reader.Signed(Values[2]) || !Reader.Signed(Values[3]) || !Reader.Unsigned(Values[4]))
						{
							return Fail(TEXT("a box of a run ends early"));
						}
						// The number is one more than the string's index, so a value equal to the
						// table's size still names the last string.
						if (size_t(Brush) > Strings.size())
						{
							return Fail(TEXT("a brush names a string the table does not hold"));
						}
						Box.Brush = Brush > 0 ? Strings[size_t(Brush) - 1] : std::string();
						for (int32 Side = 0; Side < 4; ++Side)
						{
							// Adds the step to the box before to get absolute numbers again: 1000
							// and then 40 give 1000 and 1040. The fifth value, the scale, is sent
							// in full.
							Values[Side] += Last[Side];
							Last[Side] = Values[Side];
						}
						Box.Numbers.assign(Values, Values + 5);
						// The clip was sent once for the whole run; each box gets a copy, so it
						// can be read on its own.
						Box.bClipped = Item.bClipped;
						std::memcpy(Box.Clip, Item.Clip, sizeof(Box.Clip));
						Item.Children.push_back(std::move(Box));
					}
					Items.push_back(std::move(Item));
					continue;
				}
				if (!Reader.Byte(Item.Flags) || !Reader.Byte(Item.Color[0]) || !Reader.Byte(Item.Color[1]) || !Reader.Byte(Item.Color[2]) || !Reader.Byte(Item.Color[3]))
				{
					return Fail(TEXT("an item ends early"));
				}
				const EFramePrimitiveKind Kind = EFramePrimitiveKind(Item.Kind);
				bool bRead = true;
				if (Kind == EFramePrimitiveKind::Text)
				{
					int32 Values[5];
					uint64 Length;
					// The values are x, y, width, font size and line number, with the width 0 when
					// none was given. The chain stops at the first read that fails.
					bRead = Reader.Signed(Values[0]) && Reader.Signed(Values[1]) && Reader.Unsigned(Values[2]) && Reader.Unsigned(Values[3]) && Reader.Unsigned(Values[4])
						&& Reader.Varint(Length) && Reader.Bytes(Item.Text, Length);
					Item.Numbers.assign(Values, Values + 5);
				}
				else if (Kind == EFramePrimitiveKind::Polyline)
				{
					int32 Thickness;
					int32 NumPoints;
					// A count of 1048576 points or more is refused before the loop starts
					// collecting them.
					bRead = Reader.Unsigned(Thickness) && Reader.Unsigned(NumPoints) && NumPoints < (1 << 20);
					Item.Numbers.push_back(Thickness);
					int32 X = 0;
					int32 Y = 0;
					for (int32 Point = 0; bRead && Point < NumPoints; ++Point)
					{
						int32 DX;
						int32 DY;
						bRead = Reader.Signed(DX) && Reader.Signed(DY);
						X += DX;
						Y += DY;
						Item.Points.push_back(X);
						Item.Points.push_back(Y);
					}
				}
				else if (Item.Kind <= uint8(EFramePrimitiveKind::ResizeHandle))
				{
					int32 Brush;
					int32 Values[5];
					bRead = Reader.Unsigned(Brush) && Reader.Signed(Values[0]) && Reader.Signed(Values[1]) && Reader.Signed(Values[2]) && Reader.Signed(Values[3]) && Reader.Unsigned(Values[4]);
					if (bRead && Brush > 0)
					{
						if (size_t(Brush) > Strings.size())
						{
							return Fail(TEXT("a brush names a string the table does not hold"));
						}
						Item.Brush = Strings[size_t(Brush) - 1];
					}
					Item.Numbers.assign(Values, Values + 5);
				}
				else
				{
					return Fail(TEXT("an item of an unknown kind"));
				}
				if (!bRead)
				{
					return Fail(TEXT("an item ends early"));
				}
				Items.push_back(std::move(Item));
			}
			break;
		default:
			return Fail(TEXT("an unknown op"));
		}
	}
	// Old items that no op mentions mean that the answer was made against a different list from
	// the one held here.
	if (OldAt != Old.size())
	{
		return Fail(TEXT("the ops leave items of the list before unaccounted for"));
	}
	if (Reader.At != Reader.End)
	{
		return Fail(TEXT("bytes after the last op"));
	}
	return true;
}
