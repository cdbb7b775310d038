// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SvgWriter.h"

#include "FramePrimitives.h"

#include "Fonts/FontMeasure.h"
#include "Rendering/DrawElements.h"
#include "Styling/SlateBrush.h"
#include "ToolMenu.h"
#include "ToolMenuDriver.h"
#include "Widgets/Input/SSpinBox.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace SvgWriterPrivate
{
	/**
	 * Where an SVG document goes as it is made: gathered in a string, or written out as UTF-8 a
	 * piece at a time, so that a picture of a big graph never needs the whole document in memory.
	 */
	class FSvgOutput
	{
	public:
		/** Output gathered in memory (GetText). */
		FSvgOutput() = default;

		/** Output written to an open file as it grows. */
		explicit FSvgOutput(std::FILE* InFile)
			: File(InFile)
		{
		}

		FSvgOutput& operator+=(const FString& Text)
		{
			Buffer += Text;
			return *this;
		}

		FSvgOutput& operator+=(const TCHAR* Text)
		{
			Buffer += Text;
			return *this;
		}

		void AppendChar(TCHAR Character)
		{
			Buffer.AppendChar(Character);
		}

		/** Writes out what has gathered once it is a piece's worth (files only). */
		void FlushIfFull()
		{
			if (File != nullptr && Buffer.Len() >= PieceCharacters)
			{
				Flush();
			}
		}

		/** Writes out all that has gathered (files only); false once a write failed. */
		bool Flush()
		{
			if (File != nullptr && !Buffer.IsEmpty())
			{
				const std::string Utf8 = FStringToUtf8(Buffer);
				bWriteFailed |= std::fwrite(Utf8.data(), 1, Utf8.size(), File) != Utf8.size();
				Buffer.Reset();
			}
			return !bWriteFailed;
		}

		/** The document, for output gathered in memory. */
		FString& GetText()
		{
			return Buffer;
		}

	private:
		static constexpr int32 PieceCharacters = 64 * 1024;

		FString Buffer;
		std::FILE* File = nullptr;
		bool bWriteFailed = false;
	};

	void AppendElements(FSvgOutput& Out, const FSlateWindowElementList& Frame, const FVector2f& Offset);
	void AppendPicture(FSvgOutput& Out, const FSvgPicture& Picture, bool bChromeOnly = false);

	/** Chrome colours of the editor program (menus, toolbar); the graph's colours come from the paint. */
	const TCHAR* StripColor = TEXT("#1e1e1e");
	const TCHAR* StripTextColor = TEXT("#d8d8d8");
	const TCHAR* ButtonColor = TEXT("#383838");
	const TCHAR* DisabledButtonColor = TEXT("#2a2a2a");
	const TCHAR* DisabledButtonTextColor = TEXT("#7a7a7a");
	const TCHAR* MenuColor = TEXT("#262626");
	const TCHAR* MenuBorderColor = TEXT("#5a5a5a");
	const TCHAR* MenuTextColor = TEXT("#e6e6e6");
	const TCHAR* MenuHeadingColor = TEXT("#9a9a9a");

	/** The advance of the common monospaced fonts, in ems. */
	constexpr float MonospaceAdvancePerEm = 0.6f;

	/** Row metrics of drawn menus, in pixels. */
	constexpr float MenuRowHeight = 22.0f;
	constexpr float MenuHeadingHeight = 20.0f;
	constexpr float MenuWidth = 240.0f;
	constexpr float MenuFontSize = 12.0f;

	/** Appends ASCII characters as they are. */
	void AppendAscii(FString& Out, const char* Begin, const char* End)
	{
		for (const char* Char = Begin; Char < End; ++Char)
		{
			Out.AppendChar(TCHAR(*Char));
		}
	}

	/** Appends a value as printf's "%.*f" writes it (to_chars matches it digit for digit). */
	void AppendFixed(FString& Out, double Value, int32 Decimals)
	{
		char Buffer[400];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed, Decimals);
		AppendAscii(Out, Buffer, Result.ptr);
	}

	void AppendInteger(FString& Out, int32 Value)
	{
		char Buffer[16];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		AppendAscii(Out, Buffer, Result.ptr);
	}

	/** Appends a coordinate or size: one decimal at most, none for whole numbers. */
	void AppendNumber(FString& Out, float Value)
	{
		// Any float is written: a value no picture has (NaN, infinite) as 0, a huge one whole, as it
		// has no decimals at that size (converting it to an int would be undefined).
		if (!FMath::IsFinite(Value))
		{
			AppendInteger(Out, 0);
			return;
		}
		if (FMath::Abs(Value) >= 1.0e9f)
		{
			AppendFixed(Out, double(Value), 0);
			return;
		}
		// One decimal keeps files small and stable; sub-pixel detail does not show.
		const float Rounded = FMath::RoundToFloat(Value * 10.0f) / 10.0f;
		if (FMath::IsNearlyEqual(Rounded, FMath::RoundToFloat(Rounded)))
		{
			AppendInteger(Out, FMath::RoundToInt(Rounded));
		}
		else
		{
			AppendFixed(Out, Rounded, 1);
		}
	}

	FString Number(float Value)
	{
		FString Text;
		AppendNumber(Text, Value);
		return Text;
	}

	/** Appends "#rrggbb" for a linear colour. */
	void AppendHexColor(FString& Out, const FLinearColor& Color);

	/** A value written with three decimals ("%.3f"), for opacities. */
	struct FThreeDecimals
	{
		float Value;
	};

	/** Builds SVG text by appending, without a formatted string per attribute. */
	struct FSvgText
	{
		FString& Out;

		FSvgText& operator<<(const TCHAR* Text)
		{
			Out.Append(Text);
			return *this;
		}

		FSvgText& operator<<(const FString& Text)
		{
			Out.Append(Text);
			return *this;
		}

		/** A coordinate or size, as Number writes it. */
		FSvgText& operator<<(float Value)
		{
			AppendNumber(Out, Value);
			return *this;
		}

		FSvgText& operator<<(int32 Value)
		{
			AppendInteger(Out, Value);
			return *this;
		}

		FSvgText& operator<<(FThreeDecimals Value)
		{
			AppendFixed(Out, Value.Value, 3);
			return *this;
		}

		FSvgText& operator<<(const FLinearColor& Color)
		{
			AppendHexColor(Out, Color);
			return *this;
		}
	};

	uint8 EncodeChannel(float Linear)
	{
		const float Clamped = FMath::Clamp(Linear, 0.0f, 1.0f);
		const float Encoded = Clamped <= 0.0031308f ? Clamped * 12.92f : 1.055f * std::pow(Clamped, 1.0f / 2.4f) - 0.055f;
		return (uint8)FMath::Clamp(FMath::RoundToInt(Encoded * 255.0f), 0, 255);
	}

	void AppendHexColor(FString& Out, const FLinearColor& Color)
	{
		static const TCHAR Digits[] = TEXT("0123456789abcdef");
		Out.AppendChar(TEXT('#'));
		for (const float Channel : {Color.R, Color.G, Color.B})
		{
			const uint8 Value = EncodeChannel(Channel);
			Out.AppendChar(Digits[Value >> 4]);
			Out.AppendChar(Digits[Value & 15]);
		}
	}

	/** Appends text escaped for XML (see FSvgWriter::EscapeXml). */
	void AppendEscapedXml(FString& Out, const FString& Text)
	{
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			switch (Char)
			{
			case TEXT('&'):
				Out += TEXT("&amp;");
				break;
			case TEXT('<'):
				Out += TEXT("&lt;");
				break;
			case TEXT('>'):
				Out += TEXT("&gt;");
				break;
			case TEXT('"'):
				Out += TEXT("&quot;");
				break;
			default:
				// Control characters other than tab and line breaks are not allowed in XML; surrogates,
				// U+FFFE, U+FFFF and values above U+10FFFF are not characters at all and show as U+FFFD.
				if (Char == TEXT('\t') || Char == TEXT('\n'))
				{
					Out.AppendChar(Char);
				}
				else if (Char >= 0x20)
				{
					const uint32 Code = static_cast<uint32>(Char);
					const bool bXmlChar = Code < 0xD800 || (Code >= 0xE000 && Code <= 0xFFFD) || (Code >= 0x10000 && Code <= 0x10FFFF);
					Out.AppendChar(bXmlChar ? Char : TCHAR(0xFFFD));
				}
				break;
			}
		}
	}

	/** Text escaped for XML, as a value to append. */
	struct FEscaped
	{
		const FString& Text;
	};

	FSvgText& operator<<(FSvgText& Svg, FEscaped Escaped)
	{
		AppendEscapedXml(Svg.Out, Escaped.Text);
		return Svg;
	}

	struct FMenuRow
	{
		FString Label;
		bool bHeading = false;
		bool bSeparator = false;
		bool bSubMenu = false;
		bool bChecked = false;
		bool bToggle = false;
		bool bWidget = false;
		FString WidgetValue;
	};

	/** The value a widget entry shows: the number in the spin box it holds, if it holds one. */
	FString DescribeWidgetValue(const TSharedPtr<SWidget>& Widget)
	{
		if (!Widget.IsValid())
		{
			return FString();
		}
		if (Widget->GetTypeAsString() == TEXT("SSpinBox<int32>"))
		{
			// While digits are typed into it, the box shows them as they are, committed or not.
			const TSharedPtr<SSpinBox<int32>> SpinBox = StaticCastSharedPtr<SSpinBox<int32>>(Widget);
			return SpinBox->IsInTextMode() ? SpinBox->GetTypedText() : FString::FromInt(SpinBox->GetValue());
		}
		FChildren* Children = Widget->GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			const FString Value = DescribeWidgetValue(Children->GetChildAt(Index));
			if (!Value.IsEmpty())
			{
				return Value;
			}
		}
		return FString();
	}

	TArray<FMenuRow> CollectRows(const UToolMenu* Menu)
	{
		TArray<FMenuRow> Rows;
		if (Menu == nullptr)
		{
			return Rows;
		}
		for (const FToolMenuSection& Section : Menu->GetSections())
		{
			const FString Heading = Section.Label.Get().ToString();
			if (!Heading.IsEmpty())
			{
				FMenuRow Row;
				Row.Label = Heading;
				Row.bHeading = true;
				Rows.Add(Row);
			}
			for (const FToolMenuEntry& Entry : Section.Blocks)
			{
				if (!FToolMenuDriver::IsVisible(Entry))
				{
					continue;
				}
				FMenuRow Row;
				const EToolMenuEntryKind Kind = FToolMenuDriver::GetKind(Entry);
				Row.Label = FToolMenuDriver::GetLabel(Entry).ToString();
				Row.bSeparator = Kind == EToolMenuEntryKind::Separator;
				Row.bSubMenu = Kind == EToolMenuEntryKind::SubMenu;
				Row.bWidget = Kind == EToolMenuEntryKind::Widget;
				if (Row.bWidget)
				{
					Row.WidgetValue = DescribeWidgetValue(FToolMenuDriver::GetWidget(Entry));
				}
				Row.bToggle = Kind == EToolMenuEntryKind::ToggleButton || Kind == EToolMenuEntryKind::Check || Kind == EToolMenuEntryKind::RadioButton;
				Row.bChecked = Row.bToggle && FToolMenuDriver::GetCheckState(Entry) == ECheckBoxState::Checked;
				Rows.Add(Row);
			}
		}
		return Rows;
	}

	float RowHeight(const FMenuRow& Row)
	{
		return Row.bSeparator ? 8.0f : Row.bHeading ? MenuHeadingHeight : MenuRowHeight;
	}

	/**
	 * Draws a menu box, the row labelled OpenLabel highlighted (the one whose submenu is open), and
	 * the row labelled Highlighted lit as the row under the pointer or the arrow keys is.
	 */
	void AppendMenu(FSvgOutput& Out, const TArray<FMenuRow>& Rows, const FVector2f& TopLeft, const FString& OpenLabel, const FString& Highlighted)
	{
		float Height = 6.0f;
		for (const FMenuRow& Row : Rows)
		{
			Height += RowHeight(Row);
		}
		Out += FString::Printf(TEXT("<g class=\"menu\"><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" rx=\"3\" fill=\"%s\" stroke=\"%s\"/>\n"),
			*Number(TopLeft.X), *Number(TopLeft.Y), *Number(MenuWidth), *Number(Height), MenuColor, MenuBorderColor);
		float Y = TopLeft.Y + 3.0f;
		for (const FMenuRow& Row : Rows)
		{
			const float RowTop = Y;
			Y += RowHeight(Row);
			if (Row.bSeparator)
			{
				Out += FString::Printf(TEXT("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\" stroke=\"%s\"/>\n"),
					*Number(TopLeft.X + 6.0f), *Number(RowTop + 4.0f), *Number(TopLeft.X + MenuWidth - 6.0f), *Number(RowTop + 4.0f), MenuBorderColor);
				continue;
			}
			const float Baseline = RowTop + RowHeight(Row) * 0.5f + MenuFontSize * 0.35f;
			if (Row.bHeading)
			{
				Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"%s\" fill=\"%s\" font-family=\"sans-serif\" font-weight=\"bold\">%s</text>\n"),
					*Number(TopLeft.X + 8.0f), *Number(Baseline), *Number(MenuFontSize - 1.0f), MenuHeadingColor, *FSvgWriter::EscapeXml(Row.Label.ToUpper()));
				continue;
			}
			if (!OpenLabel.IsEmpty() && Row.Label == OpenLabel)
			{
				Out += FString::Printf(TEXT("<rect class=\"menu-open\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"#0070e0\"/>\n"),
					*Number(TopLeft.X + 2.0f), *Number(RowTop), *Number(MenuWidth - 4.0f), *Number(RowHeight(Row)));
			}
			else if (!Highlighted.IsEmpty() && Row.Label == Highlighted)
			{
				Out += FString::Printf(TEXT("<rect class=\"menu-highlight\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"#0a4f96\"/>\n"),
					*Number(TopLeft.X + 2.0f), *Number(RowTop), *Number(MenuWidth - 4.0f), *Number(RowHeight(Row)));
			}
			if (Row.bToggle)
			{
				Out += FString::Printf(TEXT("<rect x=\"%s\" y=\"%s\" width=\"10\" height=\"10\" fill=\"%s\" stroke=\"%s\"/>\n"),
					*Number(TopLeft.X + 10.0f), *Number(RowTop + 6.0f), Row.bChecked ? TEXT("#0070e0") : TEXT("none"), MenuTextColor);
			}
			const FString Label = Row.bWidget ? FString::Printf(TEXT("%s  [ %s ]"), *Row.Label, *Row.WidgetValue) : Row.Label;
			Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"%s\" fill=\"%s\" font-family=\"sans-serif\">%s</text>\n"),
				*Number(TopLeft.X + 28.0f), *Number(Baseline), *Number(MenuFontSize), MenuTextColor, *FSvgWriter::EscapeXml(Label));
			if (Row.bSubMenu)
			{
				Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"%s\" fill=\"%s\" font-family=\"sans-serif\">&#9656;</text>\n"),
					*Number(TopLeft.X + MenuWidth - 16.0f), *Number(Baseline), *Number(MenuFontSize), MenuTextColor);
			}
		}
		Out += TEXT("</g>\n");
	}

	/** A toolbar button as drawn: its label and horizontal extent. */
	struct FToolbarButtonLayout
	{
		FString Label;
		FString ToolTip;
		float Left = 0.0f;
		float Width = 0.0f;
		bool bEnabled = true;
	};

	/** Where the toolbar strip draws its buttons: after the title, left to right. */
	TArray<FToolbarButtonLayout> LayoutToolbarButtons(const FSvgPicture& Picture)
	{
		TArray<FToolbarButtonLayout> Buttons;
		float X = 10.0f;
		if (!Picture.Title.IsEmpty())
		{
			X += 8.0f * Picture.Title.Len() + 20.0f;
		}
		if (Picture.Toolbar == nullptr)
		{
			return Buttons;
		}
		for (const FToolMenuSection& Section : Picture.Toolbar->GetSections())
		{
			for (const FToolMenuEntry& Entry : Section.Blocks)
			{
				if (!FToolMenuDriver::IsVisible(Entry) || FToolMenuDriver::GetKind(Entry) == EToolMenuEntryKind::Separator)
				{
					continue;
				}
				FToolbarButtonLayout Button;
				Button.Label = FToolMenuDriver::GetLabel(Entry).ToString();
				Button.ToolTip = FToolMenuDriver::GetToolTip(Entry).ToString();
				Button.bEnabled = FToolMenuDriver::IsEnabled(Entry);
				Button.Left = X;
				Button.Width = 7.0f * Button.Label.Len() + 24.0f;
				X += Button.Width + 6.0f;
				Buttons.Add(Button);
			}
		}
		return Buttons;
	}

	void AppendToolbar(FSvgOutput& Out, const FSvgPicture& Picture)
	{
		Out += FString::Printf(TEXT("<rect x=\"0\" y=\"0\" width=\"%s\" height=\"%s\" fill=\"%s\"/>\n"), *Number(Picture.Size.X), *Number(Picture.ToolbarHeight), StripColor);
		const float Baseline = Picture.ToolbarHeight * 0.5f + 4.5f;
		if (!Picture.Title.IsEmpty())
		{
			Out += FString::Printf(TEXT("<text x=\"10\" y=\"%s\" font-size=\"13\" fill=\"%s\" font-family=\"sans-serif\" font-weight=\"bold\">%s</text>\n"),
				*Number(Baseline), StripTextColor, *FSvgWriter::EscapeXml(Picture.Title));
		}
		for (const FToolbarButtonLayout& Button : LayoutToolbarButtons(Picture))
		{
			// A disabled button is drawn greyed out; its tool tip (a browser shows it on hover) says why.
			Out += FString::Printf(TEXT("<g class=\"%s\">"), Button.bEnabled ? TEXT("toolbar-button") : TEXT("toolbar-button disabled"));
			if (!Button.ToolTip.IsEmpty())
			{
				Out += FString::Printf(TEXT("<title>%s</title>"), *FSvgWriter::EscapeXml(Button.ToolTip));
			}
			Out += FString::Printf(TEXT("<rect x=\"%s\" y=\"6\" width=\"%s\" height=\"%s\" rx=\"3\" fill=\"%s\"/>"),
				*Number(Button.Left), *Number(Button.Width), *Number(Picture.ToolbarHeight - 12.0f), Button.bEnabled ? ButtonColor : DisabledButtonColor);
			Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"%s\" font-family=\"sans-serif\">%s</text></g>\n"),
				*Number(Button.Left + 12.0f), *Number(Baseline), Button.bEnabled ? StripTextColor : DisabledButtonTextColor, *FSvgWriter::EscapeXml(Button.Label));
		}
		if (!Picture.Caption.IsEmpty())
		{
			Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"#ffd24a\" font-family=\"sans-serif\" text-anchor=\"end\">%s</text>\n"),
				*Number(Picture.Size.X - 10.0f), *Number(Baseline), *FSvgWriter::EscapeXml(Picture.Caption));
		}
	}

	/** A drawn menu box: its rows, its top-left corner, and the label path its rows' labels continue. */
	struct FMenuBoxLayout
	{
		TArray<FMenuRow> Rows;
		FVector2f TopLeft = FVector2f(0.0f, 0.0f);
		FString PathPrefix;
		FString OpenLabel;
		/** The label (after PathPrefix) of the row drawn highlighted. */
		FString Highlighted;
		bool bActionMenu = false;

		float GetHeight() const
		{
			float Height = 6.0f;
			for (const FMenuRow& Row : Rows)
			{
				Height += RowHeight(Row);
			}
			return Height;
		}

		/** Top of the row labelled Label, or -1. */
		float GetRowTop(const FString& Label) const
		{
			float Y = TopLeft.Y + 3.0f;
			for (const FMenuRow& Row : Rows)
			{
				if (!Row.bHeading && !Row.bSeparator && Row.Label == Label)
				{
					return Y;
				}
				Y += RowHeight(Row);
			}
			return -1.0f;
		}
	};

	/** The menu boxes a picture shows, bottom first: the open menu (or the action menu), then its submenu. */
	TArray<FMenuBoxLayout> LayoutMenus(const FSvgPicture& Picture)
	{
		TArray<FMenuBoxLayout> Boxes;
		// A menu opens at the pointer, moved left as far as it must to stay inside the picture.
		const FVector2f MenuTopLeft = FVector2f(FMath::Max(0.0f, FMath::Min(Picture.MenuPosition.X, Picture.Size.X - MenuWidth)), Picture.MenuPosition.Y + Picture.ToolbarHeight);
		if (Picture.OpenMenu != nullptr)
		{
			FMenuBoxLayout Menu;
			Menu.Rows = CollectRows(Picture.OpenMenu);
			Menu.TopLeft = MenuTopLeft;
			Menu.OpenLabel = Picture.OpenSubMenu ? Picture.OpenSubMenuLabel : FString();
			const float OpenRowTop = Menu.OpenLabel.IsEmpty() ? -1.0f : Menu.GetRowTop(Menu.OpenLabel);
			if (!Picture.HighlightedEntry.Contains(TEXT("/")))
			{
				Menu.Highlighted = Picture.HighlightedEntry;
			}
			Boxes.Add(Menu);
			if (Picture.OpenSubMenu != nullptr && OpenRowTop >= 0.0f)
			{
				FMenuBoxLayout SubMenu;
				SubMenu.Rows = CollectRows(Picture.OpenSubMenu);
				// Beside its row on the right, or on the left when it would leave the picture there.
				const float RightX = MenuTopLeft.X + MenuWidth - 2.0f;
				const float LeftX = MenuTopLeft.X - MenuWidth + 2.0f;
				SubMenu.TopLeft = FVector2f(RightX + MenuWidth > Picture.Size.X && LeftX >= 0.0f ? LeftX : RightX, OpenRowTop - 3.0f);
				SubMenu.PathPrefix = Picture.OpenSubMenuLabel + TEXT("/");
				if (Picture.HighlightedEntry.StartsWith(SubMenu.PathPrefix))
				{
					SubMenu.Highlighted = Picture.HighlightedEntry.RightChop(SubMenu.PathPrefix.Len());
				}
				Boxes.Add(SubMenu);
			}
		}
		else if (Picture.ActionMenuLabels.Num() > 0)
		{
			FMenuBoxLayout Menu;
			Menu.TopLeft = MenuTopLeft;
			Menu.bActionMenu = true;
			Menu.Highlighted = Picture.HighlightedEntry;
			FMenuRow Heading;
			Heading.Label = TEXT("All Actions for this Graph");
			Heading.bHeading = true;
			Menu.Rows.Add(Heading);
			for (const FString& Label : Picture.ActionMenuLabels)
			{
				FMenuRow Row;
				Row.Label = Label;
				Menu.Rows.Add(Row);
			}
			Boxes.Add(Menu);
		}
		return Boxes;
	}

	/**
	 * The colour picker window's layout, with the engine picker's controls: the saturation-value area
	 * for the hue shown, the hue bar and the alpha bar beside it, the colour's R G B A and H S V values
	 * and its hex sRGB, the old and new colours, and OK and Cancel.
	 */
	struct FColorPickerLayout
	{
		static constexpr float Width = 290.0f;
		static constexpr float Height = 350.0f;
		static constexpr float AreaSize = 200.0f;
		static constexpr float BarWidth = 20.0f;
		static constexpr float ButtonWidth = 90.0f;
		static constexpr float ButtonHeight = 26.0f;

		FVector2f TopLeft;

		explicit FColorPickerLayout(const FSvgPicture& Picture)
			: TopLeft(FMath::Max(0.0f, Picture.Size.X - Width - 20.0f), Picture.ToolbarHeight + 20.0f)
		{
		}

		FVector2f GetAreaTopLeft() const { return TopLeft + FVector2f(10.0f, 32.0f); }
		FVector2f GetHueBarTopLeft() const { return TopLeft + FVector2f(220.0f, 32.0f); }
		FVector2f GetAlphaBarTopLeft() const { return TopLeft + FVector2f(250.0f, 32.0f); }
		static constexpr float HexFieldWidth = 190.0f;
		static constexpr float HexFieldHeight = 18.0f;
		FVector2f GetHexFieldTopLeft() const { return TopLeft + FVector2f(6.0f, 285.0f); }
		FVector2f GetOkTopLeft() const { return TopLeft + FVector2f(10.0f, 314.0f); }
		FVector2f GetCancelTopLeft() const { return TopLeft + FVector2f(110.0f, 314.0f); }
	};

	/** Hue (degrees), saturation and value of a colour. */
	struct FHsv
	{
		float X = 0.0f;
		float Y = 0.0f;
		float Z = 0.0f;
	};

	/** Hue (degrees), saturation and value of a linear colour, as the engine's picker works on it. */
	FHsv ToHsv(const FLinearColor& Color)
	{
		const float Max = FMath::Max3(Color.R, Color.G, Color.B);
		const float Min = FMath::Min3(Color.R, Color.G, Color.B);
		const float Range = Max - Min;
		float Hue = 0.0f;
		if (Range > 0.0f)
		{
			Hue = Max == Color.R ? 60.0f * FMath::Fmod((Color.G - Color.B) / Range + 6.0f, 6.0f)
				: Max == Color.G ? 60.0f * ((Color.B - Color.R) / Range + 2.0f)
				: 60.0f * ((Color.R - Color.G) / Range + 4.0f);
		}
		return FHsv{Hue, Max > 0.0f ? Range / Max : 0.0f, Max};
	}

	FLinearColor FromHsv(float Hue, float Saturation, float Value, float Alpha)
	{
		const float Sector = FMath::Fmod(FMath::Max(0.0f, Hue), 360.0f) / 60.0f;
		const float Fraction = Sector - FMath::FloorToFloat(Sector);
		const float P = Value * (1.0f - Saturation);
		const float Q = Value * (1.0f - Saturation * Fraction);
		const float T = Value * (1.0f - Saturation * (1.0f - Fraction));
		switch (int32(Sector))
		{
		case 0: return FLinearColor(Value, T, P, Alpha);
		case 1: return FLinearColor(Q, Value, P, Alpha);
		case 2: return FLinearColor(P, Value, T, Alpha);
		case 3: return FLinearColor(P, Q, Value, Alpha);
		case 4: return FLinearColor(T, P, Value, Alpha);
		default: return FLinearColor(Value, P, Q, Alpha);
		}
	}

	bool IsInside(const FVector2f& Point, const FVector2f& TopLeft, float Width, float Height)
	{
		return Point.X >= TopLeft.X && Point.X < TopLeft.X + Width && Point.Y >= TopLeft.Y && Point.Y < TopLeft.Y + Height;
	}

	/** One draw element as it is written: its place in the picture, its tint, and its clip path (-1 for none). */
	struct FElementShape
	{
		FSvgText& Svg;
		const FSlateDrawElement& Element;
		const FFramePrimitive& Primitive;
		FVector2f Offset;
		FVector2f Position;
		FVector2f Size;
		FLinearColor Tint;
		int32 ClipId;

		/** The attributes most shapes end with: the tint's opacity when it is not opaque, then the clip. */
		void AppendOpacityAndClip() const
		{
			if (Tint.A < 1.0f)
			{
				Svg << TEXT(" opacity=\"") << FThreeDecimals{Tint.A} << TEXT("\"");
			}
			AppendClip();
		}

		void AppendClip() const
		{
			if (ClipId >= 0)
			{
				Svg << TEXT(" clip-path=\"url(#c") << ClipId << TEXT(")\"");
			}
		}
	};

	/** A box, border or rounded box with the name of its brush and how the brush draws. */
	struct FBoxShape
	{
		const FElementShape& Shape;
		FString BrushName;
		bool bRounded = false;

		/** Opens an element with the brush's name as its class. */
		void Open(const TCHAR* Tag) const
		{
			Shape.Svg << TEXT("<") << Tag;
			if (!BrushName.IsEmpty())
			{
				Shape.Svg << TEXT(" class=\"") << FEscaped{BrushName} << TEXT("\"");
			}
		}

		/** Opens a rectangle over the whole box. */
		void OpenRect() const
		{
			Open(TEXT("rect"));
			Shape.Svg << TEXT(" x=\"") << Shape.Position.X << TEXT("\" y=\"") << Shape.Position.Y << TEXT("\" width=\"") << Shape.Size.X << TEXT("\" height=\"") << Shape.Size.Y << TEXT("\"");
		}

		/** Ends an element with the opacity and the clip. */
		void Close() const
		{
			Shape.AppendOpacityAndClip();
			Shape.Svg << TEXT("/>\n");
		}
	};

	/** The selection glow: an outline around the node. */
	void AppendSelectionGlow(const FBoxShape& Box)
	{
		Box.OpenRect();
		Box.Shape.Svg << TEXT(" rx=\"6\" fill=\"none\" stroke=\"") << Box.Shape.Tint << TEXT("\" stroke-width=\"") << FMath::Max(2.0f, 3.0f * Box.Shape.Element.GetScale()) << TEXT("\"");
		Box.Close();
	}

	/** A drop shadow: black at 0.35 of the tint's opacity. */
	void AppendShadow(const FBoxShape& Box)
	{
		Box.OpenRect();
		Box.Shape.Svg << TEXT(" rx=\"6\" fill=\"#000000\" opacity=\"") << FThreeDecimals{0.35f * Box.Shape.Tint.A} << TEXT("\"");
		Box.Shape.AppendClip();
		Box.Shape.Svg << TEXT("/>\n");
	}

	/** An execution pin: an arrow pointing along the flow, filled when linked. */
	void AppendExecPin(const FBoxShape& Box)
	{
		const FElementShape& Shape = Box.Shape;
		const FVector2f& Position = Shape.Position;
		const FVector2f& Size = Shape.Size;
		const bool bFilled = Shape.Primitive.bFilled;
		const float Inset = Size.X * 0.15f;
		Box.Open(TEXT("path"));
		Shape.Svg << TEXT(" d=\"M") << Position.X + Inset << TEXT(" ") << Position.Y + Inset
			<< TEXT(" L") << Position.X + Size.X * 0.55f << TEXT(" ") << Position.Y + Inset
			<< TEXT(" L") << Position.X + Size.X - Inset << TEXT(" ") << Position.Y + Size.Y * 0.5f
			<< TEXT(" L") << Position.X + Size.X * 0.55f << TEXT(" ") << Position.Y + Size.Y - Inset
			<< TEXT(" L") << Position.X + Inset << TEXT(" ") << Position.Y + Size.Y - Inset
			<< TEXT(" Z\" fill=\"");
		if (bFilled)
		{
			Shape.Svg << Shape.Tint;
		}
		else
		{
			Shape.Svg << TEXT("none");
		}
		Shape.Svg << TEXT("\" stroke=\"") << Shape.Tint << TEXT("\" stroke-width=\"") << FMath::Max(1.0f, Size.X * 0.12f) << TEXT("\"");
		Box.Close();
	}

	/** A data pin (filled when linked, a ring when not) or a reroute knot's dot. */
	void AppendDataPin(const FBoxShape& Box)
	{
		const FElementShape& Shape = Box.Shape;
		const bool bFilled = Shape.Primitive.bFilled;
		const float Stroke = FMath::Max(1.0f, Shape.Size.X * 0.15f);
		const float Radius = FMath::Max(0.5f, Shape.Size.X * 0.5f - (bFilled ? 0.0f : Stroke * 0.5f));
		Box.Open(TEXT("circle"));
		Shape.Svg << TEXT(" cx=\"") << Shape.Position.X + Shape.Size.X * 0.5f << TEXT("\" cy=\"") << Shape.Position.Y + Shape.Size.Y * 0.5f << TEXT("\" r=\"") << Radius << TEXT("\" fill=\"");
		if (bFilled)
		{
			Shape.Svg << Shape.Tint << TEXT("\" stroke=\"none");
		}
		else
		{
			Shape.Svg << TEXT("none\" stroke=\"") << Shape.Tint;
		}
		Shape.Svg << TEXT("\" stroke-width=\"") << Stroke << TEXT("\"");
		Box.Close();
	}

	/** The resize handle: a small triangle in the bottom-right corner of its square. */
	void AppendResizeHandle(const FBoxShape& Box)
	{
		const FElementShape& Shape = Box.Shape;
		const FVector2f& Position = Shape.Position;
		const FVector2f& Size = Shape.Size;
		Box.Open(TEXT("path"));
		Shape.Svg << TEXT(" d=\"M") << Position.X + Size.X << TEXT(" ") << Position.Y << TEXT(" L") << Position.X + Size.X << TEXT(" ") << Position.Y + Size.Y
			<< TEXT(" L") << Position.X << TEXT(" ") << Position.Y + Size.Y << TEXT(" Z\" fill=\"") << Shape.Tint << TEXT("\"");
		Box.Close();
	}

	/** A border brush: the box's outline. */
	void AppendOutline(const FBoxShape& Box)
	{
		Box.OpenRect();
		Box.Shape.Svg << TEXT(" fill=\"none\" stroke=\"") << Box.Shape.Tint << TEXT("\" stroke-width=\"") << FMath::Max(1.0f, Box.Shape.Element.GetScale()) << TEXT("\"");
		Box.Close();
	}

	/** Any other brush: the box filled with the tint, its corners rounded for a rounded box. */
	void AppendFill(const FBoxShape& Box)
	{
		Box.OpenRect();
		Box.Shape.Svg << (Box.bRounded ? TEXT(" rx=\"4\"") : TEXT("")) << TEXT(" fill=\"") << Box.Shape.Tint << TEXT("\"");
		Box.Close();
	}

	/** A run of text, one tspan a line when it has several. */
	void AppendTextElement(const FElementShape& Shape)
	{
		const FString Text = Shape.Element.GetText();
		const float FontSize = Shape.Primitive.FontSize;
		FSvgText& Svg = Shape.Svg;
		TArray<FString> Lines;
		Text.ParseIntoArray(Lines, TEXT("\n"), false);
		// The host measures text with one advance per character, so it is drawn in a font with one
		// advance per character, sized so that its advance is the measured one: a line never runs
		// past the room it was given, in viewers that ignore textLength too.
		const float GlyphSize = FontSize * FSlateFontMeasure::CharacterAdvance / MonospaceAdvancePerEm;
		Svg << TEXT("<text x=\"") << Shape.Position.X << TEXT("\" y=\"") << Shape.Position.Y + FontSize * 0.95f << TEXT("\" font-size=\"") << GlyphSize
			<< TEXT("\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\"");
		if (Shape.Primitive.bBold)
		{
			Svg << TEXT(" font-weight=\"bold\"");
		}
		// A one-line run is stretched to the width the host measured, so a picture's text takes
		// exactly the room the layout gave it, whatever font the viewer substitutes.
		if (Lines.Num() == 1 && Shape.Size.X > 0.0f)
		{
			Svg << TEXT(" textLength=\"") << Shape.Size.X << TEXT("\" lengthAdjust=\"spacingAndGlyphs\"");
		}
		Svg << TEXT(" fill=\"") << Shape.Tint << TEXT("\"");
		Shape.AppendOpacityAndClip();
		Svg << TEXT(">");
		for (int32 Line = 0; Line < Lines.Num(); ++Line)
		{
			if (Lines.Num() == 1)
			{
				Svg << FEscaped{Lines[Line]};
			}
			else
			{
				Svg << TEXT("<tspan x=\"") << Shape.Position.X << TEXT("\" dy=\"");
				if (Line == 0)
				{
					Svg << TEXT("0");
				}
				else
				{
					Svg << FontSize * 1.2f;
				}
				Svg << TEXT("\">") << FEscaped{Lines[Line]} << TEXT("</tspan>");
			}
		}
		Svg << TEXT("</text>\n");
	}

	/** A line or spline, as the polyline through its points. */
	void AppendLineElement(const FElementShape& Shape)
	{
		const int32 NumPoints = Shape.Element.GetNumPoints();
		FSvgText& Svg = Shape.Svg;
		Svg << TEXT("<polyline points=\"");
		for (int32 Point = 0; Point < NumPoints; ++Point)
		{
			const FVector2f At = Shape.Element.GetPoint(Point) + Shape.Offset;
			if (Point > 0)
			{
				Svg << TEXT(" ");
			}
			Svg << At.X << TEXT(",") << At.Y;
		}
		Svg << TEXT("\" fill=\"none\" stroke=\"") << Shape.Tint << TEXT("\" stroke-width=\"") << FMath::Max(1.0f, Shape.Primitive.Thickness) << TEXT("\"");
		Shape.AppendOpacityAndClip();
		Svg << TEXT("/>\n");
	}

	/** Writes one primitive as the shape its kind draws. */
	void AppendPrimitive(const FElementShape& Shape)
	{
		const FFramePrimitive& Primitive = Shape.Primitive;
		if (Primitive.Kind == EFramePrimitiveKind::Text)
		{
			AppendTextElement(Shape);
			return;
		}
		if (Primitive.Kind == EFramePrimitiveKind::Polyline)
		{
			AppendLineElement(Shape);
			return;
		}
		const FBoxShape Box{Shape, Primitive.BrushName.ToString(), Primitive.bRounded};
		switch (Primitive.Kind)
		{
		case EFramePrimitiveKind::SelectionGlow: AppendSelectionGlow(Box); break;
		case EFramePrimitiveKind::Shadow: AppendShadow(Box); break;
		case EFramePrimitiveKind::ExecPin: AppendExecPin(Box); break;
		case EFramePrimitiveKind::DataPin: AppendDataPin(Box); break;
		case EFramePrimitiveKind::ResizeHandle: AppendResizeHandle(Box); break;
		case EFramePrimitiveKind::Outline: AppendOutline(Box); break;
		default: AppendFill(Box); break;
		}
	}

	/** The find panel's layout: at the panel's top-right corner, a heading, the query box, the rows that fit and a count. */
	struct FFindPanelLayout
	{
		static constexpr float Width = 380.0f;
		static constexpr float HeadingHeight = 22.0f;
		static constexpr float QueryHeight = 26.0f;
		static constexpr float RowHeight = 36.0f;
		static constexpr float FooterHeight = 22.0f;
		static constexpr int32 MaxRows = 10;
		/** Characters of a row's text that fit its width (sans-serif, about 0.55 em each). */
		static constexpr int32 TitleChars = 52;
		static constexpr int32 LineChars = 60;

		FVector2f TopLeft;
		int32 FirstRow = 0;
		int32 NumRows = 0;

		explicit FFindPanelLayout(const FSvgPicture& Picture)
			: TopLeft(Picture.Size.X - Width - 12.0f, Picture.ToolbarHeight + 12.0f)
		{
			const float RoomForRows = Picture.Size.Y - TopLeft.Y - HeadingHeight - QueryHeight - FooterHeight - 24.0f;
			const int32 Fit = FMath::Clamp(static_cast<int32>(RoomForRows / RowHeight), 1, MaxRows);
			NumRows = FMath::Min(Fit, Picture.FindRows.Num());
			// The list scrolls so that the selected row is shown.
			FirstRow = FMath::Clamp(Picture.FindSelected - NumRows + 1, 0, FMath::Max(Picture.FindRows.Num() - NumRows, 0));
		}

		float GetHeight() const { return HeadingHeight + QueryHeight + 6.0f + RowHeight * NumRows + FooterHeight; }
		FVector2f GetQueryTopLeft() const { return TopLeft + FVector2f(8.0f, HeadingHeight); }
		FVector2f GetRowTopLeft(int32 Shown) const { return TopLeft + FVector2f(2.0f, HeadingHeight + QueryHeight + 6.0f + RowHeight * Shown); }
	};

	/** Text cut to MaxChars with an ellipsis, for rows of a fixed width. */
	FString FitText(const FString& Text, int32 MaxChars)
	{
		return Text.Len() <= MaxChars ? Text : Text.Left(MaxChars - 3) + TEXT("...");
	}

	void AppendFindPanel(FSvgOutput& Out, const FSvgPicture& Picture)
	{
		const FFindPanelLayout Layout(Picture);
		const float X = Layout.TopLeft.X;
		const float Y = Layout.TopLeft.Y;
		const float Width = FFindPanelLayout::Width;
		Out += FString::Printf(TEXT("<g class=\"find-panel\"><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" rx=\"4\" fill=\"%s\" stroke=\"%s\"/>\n"),
			*Number(X), *Number(Y), *Number(Width), *Number(Layout.GetHeight()), MenuColor, MenuBorderColor);
		Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"%s\" font-family=\"sans-serif\" font-weight=\"bold\">Find Results</text>\n"),
			*Number(X + 8.0f), *Number(Y + 15.0f), MenuHeadingColor);
		const FVector2f Query = Layout.GetQueryTopLeft();
		Out += FString::Printf(TEXT("<rect class=\"find-query\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" rx=\"2\" fill=\"#141414\" stroke=\"%s\"/>\n"),
			*Number(Query.X), *Number(Query.Y), *Number(Width - 16.0f), *Number(FFindPanelLayout::QueryHeight - 4.0f), Picture.bFindFocused ? TEXT("#0070e0") : MenuBorderColor);
		const bool bEmpty = Picture.FindQuery.IsEmpty();
		const FString QueryText = bEmpty ? FString(TEXT("Enter text to find...")) : FitText(Picture.FindQuery, FFindPanelLayout::LineChars - 2);
		Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"%s\" font-family=\"sans-serif\" xml:space=\"preserve\">%s%s</text>\n"),
			*Number(Query.X + 6.0f), *Number(Query.Y + 15.0f), bEmpty ? MenuHeadingColor : MenuTextColor, *FSvgWriter::EscapeXml(QueryText),
			Picture.bFindFocused && !bEmpty ? TEXT("|") : TEXT(""));
		for (int32 Shown = 0; Shown < Layout.NumRows; ++Shown)
		{
			const int32 Index = Layout.FirstRow + Shown;
			const FSvgFindRow& Row = Picture.FindRows[Index];
			const FVector2f RowTop = Layout.GetRowTopLeft(Shown);
			if (Index == Picture.FindSelected)
			{
				Out += FString::Printf(TEXT("<rect class=\"find-selected\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"#0050a0\"/>\n"),
					*Number(RowTop.X), *Number(RowTop.Y), *Number(Width - 4.0f), *Number(FFindPanelLayout::RowHeight));
			}
			Out += FString::Printf(TEXT("<text class=\"find-result\" x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"%s\" font-family=\"sans-serif\" font-weight=\"bold\" xml:space=\"preserve\">%s</text>\n"),
				*Number(RowTop.X + 8.0f), *Number(RowTop.Y + 15.0f), MenuTextColor, *FSvgWriter::EscapeXml(FitText(Row.Title.IsEmpty() ? FString(TEXT("(untitled)")) : Row.Title, FFindPanelLayout::TitleChars)));
			Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"11\" fill=\"%s\" font-family=\"sans-serif\" xml:space=\"preserve\">%s</text>\n"),
				*Number(RowTop.X + 8.0f), *Number(RowTop.Y + 30.0f), MenuHeadingColor, *FSvgWriter::EscapeXml(FitText(Row.Key + TEXT(": ") + Row.Snippet, FFindPanelLayout::LineChars)));
		}
		const int32 Count = Picture.FindRows.Num();
		const FString Footer = bEmpty ? FString() : Count == 0 ? FString(TEXT("No results")) : Count == 1 ? FString(TEXT("1 result")) : FString::Printf(TEXT("%d results"), Count);
		Out += FString::Printf(TEXT("<text class=\"find-count\" x=\"%s\" y=\"%s\" font-size=\"11\" fill=\"%s\" font-family=\"sans-serif\">%s</text>\n</g>\n"),
			*Number(X + 8.0f), *Number(Y + Layout.GetHeight() - 7.0f), MenuHeadingColor, *FSvgWriter::EscapeXml(Footer));
	}
}

void SvgWriterPrivate::AppendElements(FSvgOutput& Out, const FSlateWindowElementList& Frame, const FVector2f& Offset)
{
	FFramePrimitiveList List;
	List.Build(Frame, Offset);

	// One clip path per distinct clipping rectangle, numbered in the order elements first use them;
	// they are defined ahead of the elements, so the elements can be written out as they are made.
	const TArray<FSlateRect>& ClipRects = List.GetClips();
	if (ClipRects.Num() > 0)
	{
		Out += TEXT("<defs>\n");
		for (int32 Index = 0; Index < ClipRects.Num(); ++Index)
		{
			const FSlateRect& Rect = ClipRects[Index];
			Out += FString::Printf(TEXT("<clipPath id=\"c%d\"><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"/></clipPath>\n"), Index,
				*Number(Rect.Left + Offset.X), *Number(Rect.Top + Offset.Y), *Number(FMath::Max(0.0f, Rect.Right - Rect.Left)), *Number(FMath::Max(0.0f, Rect.Bottom - Rect.Top)));
			Out.FlushIfFull();
		}
		Out += TEXT("</defs>\n");
	}
	Out += TEXT("<g class=\"frame\">\n");

	// Appended straight into the output's text, which the flush writes out and empties for a file.
	FSvgText Svg{Out.GetText()};
	for (const FFramePrimitive& Primitive : List.GetPrimitives())
	{
		Out.FlushIfFull();
		AppendPrimitive(FElementShape{Svg, *Primitive.Element, Primitive, Offset, Primitive.Position, Primitive.Size, Primitive.Tint, Primitive.Clip});
	}

	Out += TEXT("</g>\n");
}

FString FSvgWriter::WriteElements(const FSlateWindowElementList& Frame, const FVector2f& Offset)
{
	SvgWriterPrivate::FSvgOutput Out;
	SvgWriterPrivate::AppendElements(Out, Frame, Offset);
	return MoveTemp(Out.GetText());
}


FString FSvgWriter::EscapeXml(const FString& Text)
{
	FString Out;
	SvgWriterPrivate::AppendEscapedXml(Out, Text);
	return Out;
}

FString FSvgWriter::ToHexColor(const FLinearColor& Color)
{
	FString Out;
	SvgWriterPrivate::AppendHexColor(Out, Color);
	return Out;
}

void SvgWriterPrivate::AppendPicture(FSvgOutput& Out, const FSvgPicture& Picture, bool bChromeOnly)
{
	Out += FString::Printf(TEXT("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%s\" height=\"%s\" viewBox=\"0 0 %s %s\">\n"),
		*Number(Picture.Size.X), *Number(Picture.Size.Y), *Number(Picture.Size.X), *Number(Picture.Size.Y));
	if (!Picture.Caption.IsEmpty())
	{
		Out += FString::Printf(TEXT("<title>%s</title>\n"), *FSvgWriter::EscapeXml(Picture.Caption));
	}
	if (!bChromeOnly)
	{
		Out += FString::Printf(TEXT("<rect x=\"0\" y=\"0\" width=\"%s\" height=\"%s\" fill=\"#101010\"/>\n"), *Number(Picture.Size.X), *Number(Picture.Size.Y));
	}
	const FVector2f FrameOffset(0.0f, Picture.ToolbarHeight);
	if (Picture.Frame != nullptr && !bChromeOnly)
	{
		AppendElements(Out, *Picture.Frame, FrameOffset);
	}
	if (Picture.ToolbarHeight > 0.0f)
	{
		AppendToolbar(Out, Picture);
	}

	// The find panel is docked over the panel's corner, below the popups.
	if (Picture.bFindOpen)
	{
		AppendFindPanel(Out, Picture);
	}
	// Popups float over the frame at window positions.
	for (const FMenuBoxLayout& Menu : LayoutMenus(Picture))
	{
		AppendMenu(Out, Menu.Rows, Menu.TopLeft, Menu.OpenLabel, Menu.Highlighted);
	}
	if (Picture.bColorPickerOpen)
	{
		const FColorPickerLayout Layout(Picture);
		const float X = Layout.TopLeft.X;
		const float Y = Layout.TopLeft.Y;
		Out += FString::Printf(TEXT("<g class=\"color-picker\"><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" rx=\"4\" fill=\"%s\" stroke=\"%s\"/>"),
			*Number(X), *Number(Y), *Number(FColorPickerLayout::Width), *Number(FColorPickerLayout::Height), MenuColor, MenuBorderColor);
		Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"%s\" font-family=\"sans-serif\">Color Picker</text>"),
			*Number(X + 10.0f), *Number(Y + 20.0f), MenuTextColor);
		const FLinearColor& Color = Picture.ColorPickerColor;
		const FHsv Hsv = ToHsv(Color);
		const FVector2f Area = Layout.GetAreaTopLeft();
		const FVector2f HueBar = Layout.GetHueBarTopLeft();
		const FVector2f AlphaBar = Layout.GetAlphaBarTopLeft();
		const float Size = FColorPickerLayout::AreaSize;
		const FString Opaque = FSvgWriter::ToHexColor(FLinearColor(Color.R, Color.G, Color.B, 1.0f));
		Out += FString::Printf(TEXT("<defs><linearGradient id=\"picker-white\"><stop offset=\"0\" stop-color=\"#fff\"/><stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></linearGradient>"
			"<linearGradient id=\"picker-black\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-opacity=\"0\"/><stop offset=\"1\"/></linearGradient>"
			"<linearGradient id=\"picker-hue\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"0.167\" stop-color=\"#ff0\"/><stop offset=\"0.333\" stop-color=\"#0f0\"/>"
			"<stop offset=\"0.5\" stop-color=\"#0ff\"/><stop offset=\"0.667\" stop-color=\"#00f\"/><stop offset=\"0.833\" stop-color=\"#f0f\"/><stop offset=\"1\" stop-color=\"#f00\"/></linearGradient>"
			"<linearGradient id=\"picker-alpha\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\" stop-opacity=\"0\"/></linearGradient></defs>"),
			*Opaque, *Opaque);
		Out += FString::Printf(TEXT("<rect class=\"picker-area\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"%s\"/>"),
			*Number(Area.X), *Number(Area.Y), *Number(Size), *Number(Size), *FSvgWriter::ToHexColor(FromHsv(Hsv.X, 1.0f, 1.0f, 1.0f)));
		Out += FString::Printf(TEXT("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"url(#picker-white)\"/><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"url(#picker-black)\" stroke=\"%s\"/>"),
			*Number(Area.X), *Number(Area.Y), *Number(Size), *Number(Size), *Number(Area.X), *Number(Area.Y), *Number(Size), *Number(Size), MenuBorderColor);
		Out += FString::Printf(TEXT("<circle class=\"picker-mark\" cx=\"%s\" cy=\"%s\" r=\"5\" fill=\"none\" stroke=\"#fff\" stroke-width=\"2\"/>"),
			*Number(Area.X + Hsv.Y * Size), *Number(Area.Y + (1.0f - FMath::Clamp(Hsv.Z, 0.0f, 1.0f)) * Size));
		Out += FString::Printf(TEXT("<rect class=\"picker-hue\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"url(#picker-hue)\" stroke=\"%s\"/><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"3\" fill=\"#fff\"/>"),
			*Number(HueBar.X), *Number(HueBar.Y), *Number(FColorPickerLayout::BarWidth), *Number(Size), MenuBorderColor,
			*Number(HueBar.X - 2.0f), *Number(HueBar.Y + Hsv.X / 360.0f * Size - 1.5f), *Number(FColorPickerLayout::BarWidth + 4.0f));
		Out += FString::Printf(TEXT("<rect class=\"picker-alpha\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"url(#picker-alpha)\" stroke=\"%s\"/><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"3\" fill=\"#fff\"/>"),
			*Number(AlphaBar.X), *Number(AlphaBar.Y), *Number(FColorPickerLayout::BarWidth), *Number(Size), MenuBorderColor,
			*Number(AlphaBar.X - 2.0f), *Number(AlphaBar.Y + (1.0f - FMath::Clamp(Color.A, 0.0f, 1.0f)) * Size - 1.5f), *Number(FColorPickerLayout::BarWidth + 4.0f));
		// The values as the engine's picker lists them: linear R G B A, then H S V, then the hex sRGB.
		const FString Values[] = {
			FString::Printf(TEXT("R %.3f"), Color.R), FString::Printf(TEXT("G %.3f"), Color.G), FString::Printf(TEXT("B %.3f"), Color.B), FString::Printf(TEXT("A %.3f"), Color.A),
			FString::Printf(TEXT("H %.1f"), Hsv.X), FString::Printf(TEXT("S %.3f"), Hsv.Y), FString::Printf(TEXT("V %.3f"), Hsv.Z),
		};
		for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Values)); ++Index)
		{
			Out += FString::Printf(TEXT("<text class=\"picker-value\" x=\"%s\" y=\"%s\" font-size=\"11\" fill=\"%s\" font-family=\"monospace\">%s</text>"),
				*Number(X + 10.0f + 70.0f * (Index % 4)), *Number(Y + 250.0f + 16.0f * (Index / 4)), MenuTextColor, *Values[Index]);
		}
		const FVector2f HexField = Layout.GetHexFieldTopLeft();
		Out += FString::Printf(TEXT("<rect class=\"picker-hex\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"%s\" stroke=\"%s\"/>"),
			*Number(HexField.X), *Number(HexField.Y), *Number(FColorPickerLayout::HexFieldWidth), *Number(FColorPickerLayout::HexFieldHeight),
			Picture.bColorPickerHexEditing ? TEXT("#0f0f0f") : MenuColor, Picture.bColorPickerHexEditing ? TEXT("#0070e0") : MenuBorderColor);
		Out += FString::Printf(TEXT("<text class=\"picker-value\" x=\"%s\" y=\"%s\" font-size=\"11\" fill=\"%s\" font-family=\"monospace\">Hex sRGB %s%s</text>"),
			*Number(X + 10.0f), *Number(Y + 298.0f), MenuTextColor,
			*FSvgWriter::EscapeXml(Picture.bColorPickerHexEditing ? Picture.ColorPickerHexText : Color.ToFColor(true).ToHex()), Picture.bColorPickerHexEditing ? TEXT("|") : TEXT(""));
		// Old and new, side by side.
		Out += FString::Printf(TEXT("<rect x=\"%s\" y=\"%s\" width=\"60\" height=\"22\" fill=\"%s\" fill-opacity=\"%s\" stroke=\"%s\"/>"),
			*Number(X + 210.0f), *Number(Y + 316.0f), *Opaque, *Number(FMath::Clamp(Color.A, 0.0f, 1.0f)), MenuBorderColor);
		const TPair<FVector2f, const TCHAR*> Buttons[] = {{Layout.GetOkTopLeft(), TEXT("OK")}, {Layout.GetCancelTopLeft(), TEXT("Cancel")}};
		for (const TPair<FVector2f, const TCHAR*>& Button : Buttons)
		{
			Out += FString::Printf(TEXT("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" rx=\"3\" fill=\"%s\"/><text x=\"%s\" y=\"%s\" font-size=\"12\" fill=\"%s\" font-family=\"sans-serif\" text-anchor=\"middle\">%s</text>"),
				*Number(Button.Key.X), *Number(Button.Key.Y), *Number(FColorPickerLayout::ButtonWidth), *Number(FColorPickerLayout::ButtonHeight), ButtonColor,
				*Number(Button.Key.X + FColorPickerLayout::ButtonWidth * 0.5f), *Number(Button.Key.Y + 17.0f), MenuTextColor, Button.Value);
		}
		Out += TEXT("</g>\n");
	}
	Out += TEXT("</svg>\n");
}

FString FSvgWriter::Write(const FSvgPicture& Picture)
{
	SvgWriterPrivate::FSvgOutput Out;
	SvgWriterPrivate::AppendPicture(Out, Picture);
	return MoveTemp(Out.GetText());
}

FString FSvgWriter::WriteChrome(const FSvgPicture& Picture)
{
	SvgWriterPrivate::FSvgOutput Out;
	SvgWriterPrivate::AppendPicture(Out, Picture, true);
	return MoveTemp(Out.GetText());
}

bool FSvgWriter::WriteToFile(const FSvgPicture& Picture, const FString& Path)
{
	// Written into a file of no name in the target's folder, which gets the target's name (through
	// a temporary one, renamed over it) only when complete: a failed write leaves any existing file
	// as it was, and a process stopped mid-picture leaves no file behind. Where the file system has
	// no unnamed files, the temporary name is used from the start and removed on failure.
	const std::string Target = FStringToUtf8(Path);
	const std::string Temporary = Target + ".saving-" + std::to_string(static_cast<long long>(getpid()));
	const size_t Slash = Target.rfind('/');
	const std::string Folder = Slash == std::string::npos ? std::string(".") : Slash == 0 ? std::string("/") : Target.substr(0, Slash);
	int Descriptor = ::open(Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
	const bool bUnnamed = Descriptor >= 0;
	if (!bUnnamed)
	{
		Descriptor = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
	}
	std::FILE* File = Descriptor >= 0 ? ::fdopen(Descriptor, "wb") : nullptr;
	if (File == nullptr)
	{
		if (Descriptor >= 0)
		{
			::close(Descriptor);
		}
		if (!bUnnamed)
		{
			::unlink(Temporary.c_str());
		}
		return false;
	}
	SvgWriterPrivate::FSvgOutput Out(File);
	SvgWriterPrivate::AppendPicture(Out, Picture);
	bool bWritten = Out.Flush() && std::fflush(File) == 0;
	if (bWritten && bUnnamed)
	{
		// The unnamed file gets the temporary name just before it replaces the target.
		const std::string Self = "/proc/self/fd/" + std::to_string(Descriptor);
		::unlink(Temporary.c_str());
		bWritten = ::linkat(AT_FDCWD, Self.c_str(), AT_FDCWD, Temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
	}
	// Closing is where some file systems report a write that did not fit.
	bWritten = std::fclose(File) == 0 && bWritten;
	if (!bWritten || ::rename(Temporary.c_str(), Target.c_str()) != 0)
	{
		::unlink(Temporary.c_str());
		return false;
	}
	return true;
}

FSvgChromeHit FSvgWriter::HitTestChrome(const FSvgPicture& Picture, const FVector2f& Point)
{
	using namespace SvgWriterPrivate;

	FSvgChromeHit Hit;
	if (Picture.bColorPickerOpen)
	{
		const FColorPickerLayout Layout(Picture);
		if (IsInside(Point, Layout.TopLeft, FColorPickerLayout::Width, FColorPickerLayout::Height))
		{
			Hit.Part = ESvgChromePart::ColorPickerInert;
			// A press on the area, the hue bar or the alpha bar picks the colour at that point.
			const FLinearColor& Color = Picture.ColorPickerColor;
			const FHsv Hsv = ToHsv(Color);
			const float Size = FColorPickerLayout::AreaSize;
			// The pixel at each end is the end itself, so both ends can be hit.
			const auto Fraction = [Size](float Offset) { return FMath::Clamp((Offset - 1.0f) / (Size - 2.0f), 0.0f, 1.0f); };
			if (IsInside(Point, Layout.GetAreaTopLeft(), Size, Size))
			{
				Hit.Part = ESvgChromePart::ColorPickerSwatch;
				Hit.Color = FromHsv(Hsv.X, Fraction(Point.X - Layout.GetAreaTopLeft().X), 1.0f - Fraction(Point.Y - Layout.GetAreaTopLeft().Y), Color.A);
			}
			else if (IsInside(Point, Layout.GetHueBarTopLeft(), FColorPickerLayout::BarWidth, Size))
			{
				Hit.Part = ESvgChromePart::ColorPickerSwatch;
				// A grey has no hue of its own: the hue picked shows at full saturation.
				Hit.Color = FromHsv(360.0f * Fraction(Point.Y - Layout.GetHueBarTopLeft().Y), Hsv.Y > 0.0f ? Hsv.Y : 1.0f, Hsv.Z > 0.0f ? Hsv.Z : 1.0f, Color.A);
			}
			else if (IsInside(Point, Layout.GetAlphaBarTopLeft(), FColorPickerLayout::BarWidth, Size))
			{
				Hit.Part = ESvgChromePart::ColorPickerSwatch;
				Hit.Color = FLinearColor(Color.R, Color.G, Color.B, 1.0f - Fraction(Point.Y - Layout.GetAlphaBarTopLeft().Y));
			}
			if (IsInside(Point, Layout.GetHexFieldTopLeft(), FColorPickerLayout::HexFieldWidth, FColorPickerLayout::HexFieldHeight))
			{
				Hit.Part = ESvgChromePart::ColorPickerHexField;
			}
			if (IsInside(Point, Layout.GetOkTopLeft(), FColorPickerLayout::ButtonWidth, FColorPickerLayout::ButtonHeight))
			{
				Hit.Part = ESvgChromePart::ColorPickerOk;
			}
			if (IsInside(Point, Layout.GetCancelTopLeft(), FColorPickerLayout::ButtonWidth, FColorPickerLayout::ButtonHeight))
			{
				Hit.Part = ESvgChromePart::ColorPickerCancel;
			}
			return Hit;
		}
	}
	// The submenu is drawn over its menu, so it is tested first.
	const TArray<FMenuBoxLayout> Menus = LayoutMenus(Picture);
	for (int32 MenuIndex = Menus.Num() - 1; MenuIndex >= 0; --MenuIndex)
	{
		const FMenuBoxLayout& Menu = Menus[MenuIndex];
		if (!IsInside(Point, Menu.TopLeft, MenuWidth, Menu.GetHeight()))
		{
			continue;
		}
		Hit.Part = ESvgChromePart::MenuInert;
		float Y = Menu.TopLeft.Y + 3.0f;
		for (const FMenuRow& Row : Menu.Rows)
		{
			const float RowTop = Y;
			Y += RowHeight(Row);
			if (Point.Y >= RowTop && Point.Y < Y && !Row.bHeading && !Row.bSeparator)
			{
				Hit.Part = Menu.bActionMenu ? ESvgChromePart::ActionMenuEntry : ESvgChromePart::MenuEntry;
				Hit.Label = Menu.PathPrefix + Row.Label;
			}
		}
		return Hit;
	}
	if (Picture.bFindOpen)
	{
		const FFindPanelLayout Layout(Picture);
		if (IsInside(Point, Layout.TopLeft, FFindPanelLayout::Width, Layout.GetHeight()))
		{
			Hit.Part = ESvgChromePart::FindInert;
			for (int32 Shown = 0; Shown < Layout.NumRows; ++Shown)
			{
				if (IsInside(Point, Layout.GetRowTopLeft(Shown), FFindPanelLayout::Width - 4.0f, FFindPanelLayout::RowHeight))
				{
					Hit.Part = ESvgChromePart::FindResult;
					Hit.Index = Layout.FirstRow + Shown;
					Hit.Label = Picture.FindRows[Hit.Index].Title;
				}
			}
			return Hit;
		}
	}
	if (Picture.ToolbarHeight > 0.0f && Point.Y >= 0.0f && Point.Y < Picture.ToolbarHeight)
	{
		Hit.Part = ESvgChromePart::ToolbarStrip;
		for (const FToolbarButtonLayout& Button : LayoutToolbarButtons(Picture))
		{
			if (IsInside(Point, FVector2f(Button.Left, 6.0f), Button.Width, Picture.ToolbarHeight - 12.0f))
			{
				Hit.Part = ESvgChromePart::ToolbarButton;
				Hit.Label = Button.Label;
			}
		}
	}
	return Hit;
}
