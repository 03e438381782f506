// The streamable base classes of controls and forms, with their published properties
// and declared defaults. Controls are placed in their enclosing object as its children.
#include "host/controls/Forms.h"
#include "host/streaming/ClassRegistry.h"

namespace {

// Registers the base classes of controls, windows, forms and timers with the class registry while
// the program's static objects are initialised. Each builder chain creates one registry entry and
// then appends properties, defaults and events to it, so a derived class adds only what its
// parent, given by name, lacks. Getters and setters are kept as closures that the reader calls
// later with a concrete object. The name tables stand above the registration because statics in
// one source file are initialised from top to bottom. In this table position i names bit i, so bit
// 0 is read as akLeft and bit 3 as akBottom.
const std::vector<String> kAnchorNames = {"akLeft", "akTop", "akRight", "akBottom"};
// Looked up by position, so the order must match the values of TBiDiMode: value 2 is written as
// bdRightToLeftNoAlign. A value beyond the list, such as 4, is written as its number.
const std::vector<String> kBiDiNames = {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                        "bdRightToLeftReadingOnly"};

const std::vector<String> kDragKindNames = {"dkDrag", "dkDock"};
// EnumProperty looks up the declared default with at(), so a default beyond the end of this list
// would throw during registration.
const std::vector<String> kDragModeNames = {"dmManual", "dmAutomatic"};

// The lambda is called on the spot; the constant exists only so that its initialisation runs the
// registrations.
const bool kRegistered = [] {
  // Left, Top, Width, Height, Caption, Hint and Color declare no default, so there is no value at
  // which they may be left out of a description.
  TClassBuilder<TControl>("TControl", "TComponent")
      .Property<int>("Left", &TControl::Left, &TControl::SetLeft)
      .Property<int>("Top", &TControl::Top, &TControl::SetTop)
      .Property<int>("Width", &TControl::Width, &TControl::SetWidth)
      .Property<int>("Height", &TControl::Height, &TControl::SetHeight)
      .EnumProperty<TAlign>("Align", &TControl::Align, &TControl::SetAlign, kAlignNames, alNone)
      .SetProperty("Anchors", &TControl::Anchors, &TControl::SetAnchors, kAnchorNames, akLeft | akTop)
      .Property<bool>("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize, false)
      .Property<String>("Caption", &TControl::Caption, &TControl::SetCaption)
      .ColorProperty("Color", &TControl::Color, &TControl::SetColor)
      .ObjectProperty("Constraints", &TControl::Constraints)
      .CursorProperty("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault)
      .CursorProperty("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, crDrag)
      .EnumProperty<TDragKind>("DragKind", &TControl::DragKind, &TControl::SetDragKind, kDragKindNames, dkDrag)
      .EnumProperty<TDragMode>("DragMode", &TControl::DragMode, &TControl::SetDragMode, kDragModeNames, dmManual)
      .Property<bool>("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
      .ObjectProperty("Font", &TControl::Font)
      .Property<String>("Hint", &TControl::Hint, &TControl::SetHint)
      .Property<bool>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true)
      .Property<bool>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
      .Property<bool>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true)
      .EnumProperty<TBiDiMode>("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, kBiDiNames,
                               bdLeftToRight)
      .Property<bool>("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true)
      .Property<bool>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false)
      .Property<bool>("Visible", &TControl::Visible, &TControl::SetVisible, true)
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick)
      .Event("OnDragDrop", &TControl::OnDragDrop)
      .Event("OnDragOver", &TControl::OnDragOver)
      .Event("OnEndDrag", &TControl::OnEndDrag)
      .Event("OnStartDrag", &TControl::OnStartDrag)
      .Event("OnMouseDown", &TControl::OnMouseDown)
      .Event("OnMouseMove", &TControl::OnMouseMove)
      .Event("OnMouseUp", &TControl::OnMouseUp)
      .Event("OnResize", &TControl::OnResize)
      .Event("OnCanResize", &TControl::OnCanResize)
      .Event("OnConstrainedResize", &TControl::OnConstrainedResize)
      .PlaceIn([](TComponent* object, TComponent* enclosing) {
        // An enclosing object that is null or not a TWinControl fails the cast, and the control is
        // left without a parent, with no error raised.
        if (auto* parent = dynamic_cast<TWinControl*>(enclosing))
          static_cast<TControl*>(object)->SetParent(parent);
      });

  // Describes an object reached by a path such as Constraints.MinWidth. The Constraints property
  // itself has no setter, so values arrive only through these four.
  TClassBuilder<TSizeConstraints>("TSizeConstraints", "TPersistent")
      .Property<int>("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0)
      .Property<int>("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
      .Property<int>("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
      .Property<int>("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0);

  // Adds no properties, but the entry is needed as a link: a class naming it as parent reaches
  // TControl's properties through it.
  TClassBuilder<TGraphicControl>("TGraphicControl", "TControl");

  // TabOrder, DoubleBuffered and ParentBackground have no declared default, whereas TabStop and
  // Ctl3D are left out when they are false and true.
  TClassBuilder<TWinControl>("TWinControl", "TControl")
      .Property<bool>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false)
      .Property<int>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
      .Property<bool>("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered)
      .Property<bool>("ParentBackground", &TWinControl::ParentBackground, &TWinControl::SetParentBackground)
      .Property<bool>("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D, true)
      .Event("OnEnter", &TWinControl::OnEnter)
      .Event("OnExit", &TWinControl::OnExit)
      .Event("OnKeyDown", &TWinControl::OnKeyDown)
      .Event("OnKeyPress", &TWinControl::OnKeyPress)
      .Event("OnKeyUp", &TWinControl::OnKeyUp);

  TClassBuilder<TCustomControl>("TCustomControl", "TWinControl");

  // Both inline lists are copied into the closures, and their order carries meaning. By the rule
  // that bit i belongs to names[i], the default BorderIcons is 1 + 2 + 4 = 7, and adding biHelp
  // makes 15, which is stored.
  TClassBuilder<TCustomForm>("TCustomForm", "TWinControl")
      .EnumProperty<TFormBorderStyle>("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle,
                                      kFormBorderStyleNames, bsSizeable)
      .SetProperty("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                   {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
                   biSystemMenu | biMinimize | biMaximize)
      .EnumProperty<TPosition>("Position", &TCustomForm::Position, &TCustomForm::SetPosition,
                               {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                "poOwnerFormCenter"},
                               poDesigned)
      .Property<int>("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
      .Property<int>("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
      .Property<bool>("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false)
      .Event("OnCreate", &TCustomForm::OnCreate)
      .Event("OnDestroy", &TCustomForm::OnDestroy)
      .Event("OnShow", &TCustomForm::OnShow)
      .Event("OnHide", &TCustomForm::OnHide)
      .Event("OnActivate", &TCustomForm::OnActivate)
      .Event("OnDeactivate", &TCustomForm::OnDeactivate)
      .Event("OnPaint", &TCustomForm::OnPaint)
      .Event("OnClose", &TCustomForm::OnClose)
      .Event("OnCloseQuery", &TCustomForm::OnCloseQuery);

  // A search for Visible on a TForm passes through TCustomForm and TWinControl before it is found
  // in TControl.
  TClassBuilder<TForm>("TForm", "TCustomForm");

  // Descends from TComponent, so it inherits neither TControl's properties nor its PlaceIn; that
  // is why Enabled is declared again here.
  TClassBuilder<TTimer>("TTimer", "TComponent")
      .Property<bool>("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
      .Custom({"Interval",
               [](TObject* o, const TFormValue& v, TReadContext&) {
                 static_cast<TTimer*>(o)->SetInterval(Cardinal(StoredInteger("Interval", v)));
               },
               [](TObject* o) -> std::optional<TFormValue> {
                 // Passes the interval on without the cast to int that Property<int> would make,
                 // which would turn 3000000000 into -1294967296. The empty braces after this
                 // getter leave Object unset, and the last item is the default of 1000.
                 return TFormValue::OfInteger(static_cast<TTimer*>(o)->Interval());
               },
               {}, TFormValue::OfInteger(1000)})
      .Event("OnTimer", &TTimer::OnTimer);
  return true;
}();

}  // namespace
