// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Clipping.h"
#include "Layout/Visibility.h"
#include "Types/ISlateMetaData.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

#include <tuple>
#include <type_traits>
#include <utility>

/**
 * The declarative widget syntax:
 *
 *   SNew(SBorder)
 *   .BorderImage(FAppStyle::GetBrush("WhiteBrush"))
 *   .BorderBackgroundColor(this, &SMyWidget::GetColor)
 *   [
 *       SNew(SVerticalBox)
 *       + SVerticalBox::Slot().AutoHeight()
 *       [
 *           SAssignNew(TitleText, STextBlock).Text(LOCTEXT("Title", "Title"))
 *       ]
 *   ];
 *
 * SNew makes the widget, applies the common arguments, then calls its Construct(FArguments, ...)
 * with any further SNew arguments. The type name GetType() reports is the class name written in SNew.
 */

namespace UE::Slate::Private
{
	/** The class a member function belongs to. */
	template <typename MethodType>
	struct TMethodClass;

	template <typename RetType, typename ClassType, typename... ArgTypes>
	struct TMethodClass<RetType (ClassType::*)(ArgTypes...)>
	{
		using Type = ClassType;
	};

	template <typename RetType, typename ClassType, typename... ArgTypes>
	struct TMethodClass<RetType (ClassType::*)(ArgTypes...) const>
	{
		using Type = const ClassType;
	};
}

/** Owns the slots given to a widget's arguments with `+ Slot()` until Construct takes them. */
template <typename SlotType>
class TSlateSlotList
{
public:
	TSlateSlotList() = default;

	/** Copying hands the slots over: arguments are built once and passed on, never shared. */
	TSlateSlotList(const TSlateSlotList& Other)
		: Slots(MoveTemp(Other.Slots))
	{
		Other.Slots.Reset();
	}

	~TSlateSlotList()
	{
		for (SlotType* Slot : Slots)
		{
			delete Slot;
		}
	}

	void Add(SlotType* Slot) { Slots.Add(Slot); }
	int32 Num() const { return Slots.Num(); }

	/** Gives every slot to a consumer (ownership passes); the list is empty afterwards. */
	template <typename ConsumerType>
	void TakeAll(ConsumerType&& Consumer) const
	{
		TArray<SlotType*> Taken = MoveTemp(Slots);
		Slots.Reset();
		for (SlotType* Slot : Taken)
		{
			Consumer(Slot);
		}
	}

private:
	mutable TArray<SlotType*> Slots;
};

/** A named slot's content in the arguments (the null widget until set). */
struct TAlwaysValidWidget
{
	TAlwaysValidWidget()
		: Widget(SNullWidget::NullWidget)
	{
	}

	TSharedRef<SWidget> Widget;
};

/** `.Content()[ ... ]`: sets a named slot and returns the arguments. */
template <class DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& ContentToSet)
		: OwnerDeclaration(InOwnerDeclaration)
		, SlotContent(ContentToSet)
	{
	}

	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

/** The arguments every widget takes. */
struct FSlateBaseNamedArgs
{
	FSlateBaseNamedArgs()
		: _IsEnabled(true)
		, _Visibility(EVisibility::Visible)
		, _Clipping(EWidgetClipping::Inherit)
	{
	}

	TAttribute<FText> _ToolTipText;
	TAttribute<TOptional<EMouseCursor::Type>> _Cursor;
	TAttribute<bool> _IsEnabled;
	TAttribute<EVisibility> _Visibility;
	float _RenderOpacity = 1.0f;
	FName _Tag;
	bool _ForceVolatile = false;
	EWidgetClipping _Clipping;
	TArray<TSharedRef<ISlateMetaData>> MetaData;
};

/** Generates an attribute's setters: a value or attribute, a lambda, or a getter method of an object. */
#define SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName) \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute) \
	{ \
		_##AttrName = MoveTemp(InAttribute); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename FunctorType> \
		requires(std::is_invocable_r_v<AttrType, FunctorType&> && !std::is_convertible_v<FunctorType &&, TAttribute<AttrType>>) \
	WidgetArgsType& AttrName(FunctorType&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateLambda(Forward<FunctorType>(InFunctor))); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
		requires std::is_member_function_pointer_v<MethodType> \
	WidgetArgsType& AttrName(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InFunc, Vars...)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes> \
		requires std::is_member_function_pointer_v<MethodType> \
	WidgetArgsType& AttrName(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes... Vars) \
	{ \
		return AttrName(&InUserObjectRef.Get(), InFunc, Vars...); \
	} \
	template <typename FunctorType> \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateLambda(Forward<FunctorType>(InFunctor))); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename FunctionType, typename... VarTypes> \
	WidgetArgsType& AttrName##_Static(FunctionType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateStatic(InFunc, Vars...)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& AttrName##_Raw(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InFunc, Vars...)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& AttrName##_UObject(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateUObject(InUserObject, InFunc, Vars...)); \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** The common arguments with their setters; the base of every widget's FArguments. */
template <typename InWidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	typedef typename InWidgetType::FArguments WidgetArgsType;

	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(FText, ToolTipText)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(TOptional<EMouseCursor::Type>, Cursor)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(bool, IsEnabled)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(EVisibility, Visibility)

	WidgetArgsType& RenderOpacity(float InRenderOpacity)
	{
		_RenderOpacity = InRenderOpacity;
		return static_cast<WidgetArgsType&>(*this);
	}

	WidgetArgsType& Tag(FName InTag)
	{
		_Tag = InTag;
		return static_cast<WidgetArgsType&>(*this);
	}

	WidgetArgsType& ForceVolatile(bool bInForceVolatile)
	{
		_ForceVolatile = bInForceVolatile;
		return static_cast<WidgetArgsType&>(*this);
	}

	WidgetArgsType& Clipping(EWidgetClipping InClipping)
	{
		_Clipping = InClipping;
		return static_cast<WidgetArgsType&>(*this);
	}

	/** Attaches metadata to the widget. */
	WidgetArgsType& AddMetaData(TSharedRef<ISlateMetaData> InMetaData)
	{
		MetaData.Add(InMetaData);
		return static_cast<WidgetArgsType&>(*this);
	}

	/** Attaches metadata of a type made from arguments (`.AddMetaData<FTagMetaData>(TEXT("Tag"))`, or a copy of a record). */
	template <typename MetaDataType, typename... ArgTypes>
		requires(sizeof...(ArgTypes) > 0 && !(sizeof...(ArgTypes) == 1 && (std::is_convertible_v<ArgTypes, TSharedRef<ISlateMetaData>> && ...)))
	WidgetArgsType& AddMetaData(ArgTypes&&... Args)
	{
		MetaData.Add(MakeShared<MetaDataType>(Forward<ArgTypes>(Args)...));
		return static_cast<WidgetArgsType&>(*this);
	}

	template <typename MetaDataType>
	WidgetArgsType& AddMetaData(TSharedRef<MetaDataType> InMetaData)
	{
		MetaData.Add(InMetaData);
		return static_cast<WidgetArgsType&>(*this);
	}
};

/** Opens a widget's argument block; follow with the constructor's initialisers and `{}`. */
#define SLATE_BEGIN_ARGS(InWidgetType) \
public: \
	struct FArguments : public TSlateBaseNamedArgs<InWidgetType> \
	{ \
		typedef FArguments WidgetArgsType; \
		typedef InWidgetType WidgetType; \
		FORCENOINLINE FArguments()

/** Closes a widget's argument block. */
#define SLATE_END_ARGS() \
	};

/** An attribute argument: `.Name(Value)`, `.Name(Attribute)`, `.Name(this, &SFoo::GetName)`, `.Name([...]{ ... })`, `.Name_Lambda(...)`. */
#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName)

/** A plain value argument. */
#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** A style argument: a pointer to a style struct. */
#define SLATE_STYLE_ARGUMENT(ArgType, ArgName) \
	const ArgType* _##ArgName; \
	WidgetArgsType& ArgName(const ArgType* InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** A delegate argument: `.Name(Delegate)`, `.Name(this, &SFoo::Handler)`, `.Name_Lambda(...)`, `_Raw`, `_Static`, `_UObject`. */
#define SLATE_EVENT(DelegateName, EventName) \
	DelegateName _##EventName; \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
		requires std::is_member_function_pointer_v<MethodType> \
	WidgetArgsType& EventName(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes> \
		requires std::is_member_function_pointer_v<MethodType> \
	WidgetArgsType& EventName(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes... Vars) \
	{ \
		return EventName(&InUserObjectRef.Get(), InFunc, Vars...); \
	} \
	template <typename FunctorType, typename... VarTypes> \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateLambda(Forward<FunctorType>(InFunctor), Vars...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename FunctionType, typename... VarTypes> \
	WidgetArgsType& EventName##_Static(FunctionType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateStatic(InFunc, Vars...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName##_Raw(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, Vars...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName##_UObject(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateUObject(InUserObject, InFunc, Vars...); \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** A named content slot: `.SlotName()[ ... ]`. */
#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName); \
	} \
	TAlwaysValidWidget _##SlotName;

/** The default content slot: `SNew(SFoo)[ ... ]` (and `.SlotName()[ ... ]`). */
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<DeclarationType&>(*this); \
	}

/** Slots added with `+ SlotType::Slot()...`; the widget's Construct takes them from `_SlotName`. */
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TSlateSlotList<SlotType> _##SlotName; \
	WidgetArgsType& operator+(SlotType& SlotToAdd) \
	{ \
		_##SlotName.Add(&SlotToAdd); \
		return static_cast<WidgetArgsType&>(*this); \
	}

#define SLATE_SUPPORTS_SLOT(SlotType) SLATE_SLOT_ARGUMENT(SlotType, Slots)

/** The widget being declared, with the arguments SNew passes on to Construct. */
template <typename WidgetType, typename... RequiredArgTypes>
class TSlateDecl
{
public:
	TSlateDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgTypes&&... InRequiredArgs)
		: Widget(MakeShared<WidgetType>())
		, RequiredArgs(Forward<RequiredArgTypes>(InRequiredArgs)...)
	{
		Widget->SetDebugInfo(InType, InFile, OnLine, sizeof(WidgetType));
	}

	/** Stores the widget in a shared pointer (SAssignNew). */
	template <typename ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	template <typename ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	template <typename ExposeAsWidgetType>
	TSlateDecl&& Expose(TWeakPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	/** Applies the arguments: common ones first, then Construct. */
	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		Widget->SWidgetConstruct(InArgs);
		std::apply([this, &InArgs](auto&&... Args) { Widget->Construct(InArgs, Forward<decltype(Args)>(Args)...); }, RequiredArgs);
		return Widget;
	}

private:
	TSharedRef<WidgetType> Widget;
	std::tuple<RequiredArgTypes&&...> RequiredArgs;
};

template <typename WidgetType, typename... RequiredArgTypes>
TSlateDecl<WidgetType, RequiredArgTypes...> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgTypes&&... InRequiredArgs)
{
	return TSlateDecl<WidgetType, RequiredArgTypes...>(InType, InFile, OnLine, Forward<RequiredArgTypes>(InRequiredArgs)...);
}

/** Makes a widget: `SNew(SFoo, ExtraConstructArgs...).Arg(...)[ ... ]`. */
#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__) <<= typename WidgetType::FArguments()

/** Makes a widget and stores it: `SAssignNew(MyPtr, SFoo, ...)`. */
#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__).Expose(ExposeAs) <<= typename WidgetType::FArguments()

/** Argument-free construction for widgets made without SNew: `SArgumentNew(Args, SFoo)`. */
#define SArgumentNew(InArgs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__) <<= InArgs
