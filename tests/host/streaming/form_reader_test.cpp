// The form reader: stream order, declared defaults, events bound by name, Loaded.
#include <gtest/gtest.h>

#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"

namespace {

std::vector<String> gLog;

enum TShade : Byte { shLight, shDark };

// A component whose declared default (clBlack) differs from its initial value (clWhite).
class TGadget : public TComponent {
 public:
  explicit TGadget(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {}
  TColor Outline() const { return FOutline; }
  void SetOutline(TColor v) {
    gLog.push_back(Name() + ".Outline" + (ComponentState() & csLoading ? " loading" : ""));
    FOutline = v;
  }
  int Size() const { return FSize; }
  void SetSize(int v) {
    gLog.push_back(Name() + ".Size");
    FSize = v;
  }
  TShade Shade() const { return FShade; }
  void SetShade(TShade v) { FShade = v; }
  TFont* Font() const { return FFont.get(); }
  void Loaded() override {
    TComponent::Loaded();
    gLog.push_back(Name() + ".Loaded");
  }
  TNotifyEvent OnPoke;

 private:
  TColor FOutline = clWhite;
  int FSize = 7;
  TShade FShade = shLight;
  std::unique_ptr<TFont> FFont;
};

class TGadgetRoot : public TComponent {
 public:
  explicit TGadgetRoot(TComponent* AOwner) : TComponent(AOwner) {}
  void Poked(TObject* Sender) { gLog.push_back("Poked by " + static_cast<TComponent*>(Sender)->Name()); }
  void Loaded() override {
    TComponent::Loaded();
    gLog.push_back(Name() + ".Loaded");
  }
};

// Registered under a parent class name that nothing registers.
class TStrayGadget : public TGadget {
 public:
  using TGadget::TGadget;
};

const bool kRegistered = [] {
  TClassBuilder<TStrayGadget>("TStrayGadget", "TNoSuchParent");
  TClassBuilder<TGadget>("TGadget", "TComponent")
      .ColorProperty("Outline", &TGadget::Outline, &TGadget::SetOutline, clBlack)
      .Property<int>("Size", &TGadget::Size, &TGadget::SetSize, 7)
      .EnumProperty<TShade>("Shade", &TGadget::Shade, &TGadget::SetShade, {"shLight", "shDark"}, shLight)
      .ObjectProperty("Font", &TGadget::Font)
      .Event("OnPoke", &TGadget::OnPoke);
  TClassBuilder<TGadgetRoot>("TGadgetRoot", "TComponent").Method("Poked", &TGadgetRoot::Poked);
  return true;
}();

TGadget* Gadget(TComponent* root, const char* name) {
  return dynamic_cast<TGadget*>(root->FindComponent(name));
}

}  // namespace

TEST(FormReader, AssignsInStreamOrderAndCallsLoadedLast) {
  gLog.clear();
  TGadgetRoot root(nullptr);
  ReadForm(&root,
           "object Root: TGadgetRoot\n"
           "  object A: TGadget\n"
           "    Size = 3\n"
           "    Outline = clRed\n"
           "    Font.Name = 'Tahoma'\n"
           "    Font.Style = [fsBold]\n"
           "    Shade = shDark\n"
           "    OnPoke = Poked\n"
           "  end\n"
           "  object B: TGadget\n"
           "  end\n"
           "end\n");
  EXPECT_EQ(root.Name(), "Root");
  TGadget* a = Gadget(&root, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Owner(), &root);
  EXPECT_EQ(a->Size(), 3);
  EXPECT_EQ(a->Outline(), clRed);
  EXPECT_EQ(a->Font()->Name(), "Tahoma");
  EXPECT_EQ(a->Font()->Style(), TFontStyles(fsBold));
  EXPECT_EQ(a->Shade(), shDark);
  ASSERT_TRUE(a->OnPoke);
  a->OnPoke(a);
  EXPECT_EQ(gLog, (std::vector<String>{"A.Size", "A.Outline loading", "Root.Loaded", "A.Loaded", "B.Loaded",
                                       "Poked by A"}));
  EXPECT_EQ(a->ComponentState() & csLoading, 0u) << "csLoading ends with the load";
}

TEST(FormReader, OmittedPropertiesKeepTheirInitialValues) {
  // Outline's declared default is clBlack, but a new gadget starts with clWhite: a
  // description that leaves it out leaves clWhite, and one that stores clBlack sets it.
  TGadgetRoot root(nullptr);
  ReadForm(&root,
           "object Root: TGadgetRoot\n"
           "  object A: TGadget\n  end\n"
           "  object B: TGadget\n    Outline = clBlack\n  end\n"
           "end\n");
  EXPECT_EQ(Gadget(&root, "A")->Outline(), clWhite);
  EXPECT_EQ(Gadget(&root, "B")->Outline(), clBlack);
}

TEST(FormReader, WritingStoresOnlyValuesOtherThanTheDeclaredDefault) {
  TGadgetRoot root(nullptr);
  root.SetName("Root");
  auto* g = new TGadget(&root);
  g->SetName("G");
  g->SetSize(7);          // the declared default: not stored
  g->SetOutline(clBlack);  // the declared default, though not the initial value: not stored
  g->Font()->SetName("Tahoma");
  const TFormObject written = WriteComponent(&root);
  ASSERT_EQ(written.Children.size(), 1u);
  std::vector<String> names;
  for (const auto& p : written.Children[0].Properties) names.push_back(p.Name);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Size"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Outline"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Font.Name"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Name"), 1) << "a property without a default is stored";

  // So a gadget written with clBlack and read back starts from clWhite again: the
  // reason stored descriptions name such values explicitly.
  TGadgetRoot again(nullptr);
  ReadForm(&again, FormatFormText(written));
  EXPECT_EQ(Gadget(&again, "G")->Outline(), clWhite);
  EXPECT_EQ(Gadget(&again, "G")->Font()->Name(), "Tahoma");
}

TEST(FormReader, ErrorsNameTheLineAndTheProblem) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"object R: TGadgetRoot\n  object A: TNoSuchClass\n  end\nend\n", "line 2: Class TNoSuchClass not found"},
      {"object R: TGadgetRoot\n  object A: TGadget\n    Colour = 1\n  end\nend\n",
       "line 3: Property Colour does not exist"},
      {"object R: TGadgetRoot\n  object A: TGadget\n    Size = 'big'\n  end\nend\n",
       "line 3: Invalid value 'big' for property Size"},
      {"object R: TGadgetRoot\n  object A: TGadget\n    Shade = shGrey\n  end\nend\n", "line 3"},
      {"object R: TGadgetRoot\n  object A: TGadget\n    OnPoke = Missing\n  end\nend\n",
       "Method 'Missing' not found"},
      {"object R: TGadgetRoot\n  object A: TStrayGadget\n    Size = 3\n  end\nend\n",
       "Class TStrayGadget is registered with the parent class TNoSuchParent, which is not registered"},
      // Syntax errors after whole objects: those are made by then and go with the root.
      {"object R: TGadgetRoot\n  object A: TGadget\n    Size = 3\n  end\n", "line 5: 'end' expected"},
      {"object R: TGadgetRoot\n  object A: TGadget\n  end\nend\nobject S: TGadget\nend\n",
       "line 5: text after the last 'end'"},
  };
  for (const Case& c : cases) {
    TGadgetRoot root(nullptr);
    try {
      ReadForm(&root, c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EFormError& e) {
      EXPECT_NE(e.Message().find(c.message), String::npos) << e.Message();
    }
  }
}

TEST(FormReader, ControlsArePlacedInTheirEnclosingObject) {
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  Caption = 'Reader'\n"
           "  ClientWidth = 200\n"
           "  ClientHeight = 100\n"
           "  object Outer: TCustomControl\n"
           "    Align = alClient\n"
           "    object Inner: TCustomControl\n"
           "      Left = 5\n"
           "      Cursor = crHandPoint\n"
           "      Anchors = [akLeft, akBottom]\n"
           "    end\n"
           "  end\n"
           "end\n");
  auto* outer = dynamic_cast<TWinControl*>(form.FindComponent("Outer"));
  auto* inner = dynamic_cast<TControl*>(form.FindComponent("Inner"));
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(outer->Parent(), &form);
  EXPECT_EQ(inner->Parent(), outer);
  EXPECT_EQ(inner->Owner(), &form);
  EXPECT_EQ(form.Caption(), "Reader");
  EXPECT_EQ(outer->Width(), 200);
  EXPECT_EQ(outer->Height(), 100);
  EXPECT_EQ(inner->Left(), 5);
  EXPECT_EQ(inner->Cursor(), crHandPoint);
  EXPECT_EQ(inner->Anchors(), TAnchors(akLeft | akBottom));
}

namespace {

// A component whose setter raises its event, as a colour combo box does for a colour
// outside its table.
class TSignal : public TComponent {
 public:
  explicit TSignal(TComponent* AOwner) : TComponent(AOwner) {}
  int Level() const { return FLevel; }
  void SetLevel(int v) {
    FLevel = v;
    if (OnChange) OnChange(this);
  }
  TNotifyEvent OnChange;

 private:
  int FLevel = 0;
};

class TFieldRoot : public TComponent {
 public:
  explicit TFieldRoot(TComponent* AOwner) : TComponent(AOwner) {}
  TSignal* First = nullptr;
  TSignal* Second = nullptr;
  std::vector<String> Seen;
  // What a handler finds while the window is read.
  void Changed(TObject* Sender) {
    Seen.push_back(String(Sender == First ? "First" : "?") + (Second != nullptr ? " with Second" : ""));
  }
};

const bool kFieldsRegistered = [] {
  TClassBuilder<TSignal>("TSignal", "TComponent")
      .Property<int>("Level", &TSignal::Level, &TSignal::SetLevel, 0)
      .Event("OnChange", &TSignal::OnChange);
  TClassBuilder<TFieldRoot>("TFieldRoot", "TComponent")
      .Field("First", &TFieldRoot::First)
      .Field("Second", &TFieldRoot::Second)
      .Method("Changed", &TFieldRoot::Changed);
  return true;
}();

}  // namespace

TEST(FormReader, FieldsAreBoundBeforeEventsCanFireDuringTheRead) {
  TFieldRoot root(nullptr);
  ReadForm(&root,
           "object Root: TFieldRoot\n"
           "  object First: TSignal\n"
           "    OnChange = Changed\n"
           "    Level = 3\n"
           "  end\n"
           "  object Second: TSignal\n"
           "  end\n"
           "end\n");
  // The event ran while First was read: its field was set, Second's not yet.
  EXPECT_EQ(root.Seen, (std::vector<String>{"First"}));
  EXPECT_EQ(root.Second, root.FindComponent("Second"));
  // A field of another class than the component is refused.
  TFieldRoot other(nullptr);
  EXPECT_THROW(ReadForm(&other, "object Root: TFieldRoot\n  object First: TFieldRoot\n  end\nend\n"), EFormError);
}

TEST(FormReader, NamesAreFoundWithoutRegardToCase) {
  // Classes, properties (and those of an object property), events, handlers and fields.
  TFieldRoot root(nullptr);
  ReadForm(&root,
           "object Root: tfieldroot\n"
           "  object FIRST: TSIGNAL\n"
           "    onchange = CHANGED\n"
           "    LEVEL = 3\n"
           "  end\n"
           "  object second: tSignal\n"
           "  end\n"
           "  object G: tgadget\n"
           "    font.NAME = 'Tahoma'\n"
           "    SHADE = SHDARK\n"
           "  end\n"
           "end\n");
  EXPECT_EQ(root.Seen, (std::vector<String>{"First"}));
  ASSERT_NE(root.Second, nullptr);
  EXPECT_EQ(root.Second->Name(), "second");
  EXPECT_EQ(root.First->Level(), 3);
  EXPECT_EQ(Gadget(&root, "G")->Font()->Name(), "Tahoma");
  EXPECT_EQ(Gadget(&root, "G")->Shade(), shDark);
}

namespace {

// A gadget type known under two class names, and one that is not registered at all.
class TTwinGadget : public TGadget {
 public:
  using TGadget::TGadget;
};
class TUnregisteredGadget : public TGadget {
 public:
  using TGadget::TGadget;
};

const bool kTwinsRegistered = [] {
  TClassBuilder<TTwinGadget>("TTwinGadget", "TGadget");
  TClassBuilder<TTwinGadget>("TTwinGadgetAlias", "TTwinGadget");
  return true;
}();

}  // namespace

TEST(ClassRegistry, AnObjectIsOfTheMostDerivedClassRegisteredForIt) {
  const TClassRegistry& registry = TClassRegistry::Instance();
  TGadget gadget(nullptr);
  TTwinGadget twin(nullptr);
  TUnregisteredGadget stray(nullptr);
  ASSERT_NE(registry.ClassOf(&gadget), nullptr);
  EXPECT_EQ(registry.ClassOf(&gadget)->Name, "TGadget");
  // Two classes for one type: the one deeper in the class tree.
  ASSERT_NE(registry.ClassOf(&twin), nullptr);
  EXPECT_EQ(registry.ClassOf(&twin)->Name, "TTwinGadgetAlias");
  // A type of its own without a class: the nearest registered ancestor.
  ASSERT_NE(registry.ClassOf(&stray), nullptr);
  EXPECT_EQ(registry.ClassOf(&stray)->Name, "TGadget");
  EXPECT_EQ(registry.Find("ttwingadgetALIAS"), registry.ClassOf(&twin));
  // Registering one of the two again leaves the type shared.
  TClassBuilder<TTwinGadget>("TTwinGadget", "TGadget");
  EXPECT_EQ(registry.ClassOf(&twin)->Name, "TTwinGadgetAlias");
}

namespace {

class TBigGadget : public TGadget {
 public:
  using TGadget::TGadget;
};

}  // namespace

TEST(ClassRegistry, PropertiesAreFoundNearestClassFirstAlsoWhenAddedLater) {
  // TGadget declares Size with the default 7; a class below it declares it again with 9.
  TClassBuilder<TBigGadget> builder("TBigGadget", "TGadget");
  builder.Property<int>("Size", &TGadget::Size, &TGadget::SetSize, 9);
  const TClassRegistry& registry = TClassRegistry::Instance();
  const TClassInfo* big = registry.Find("TBigGadget");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(big->FindProperty("SIZE"), nullptr);
  EXPECT_EQ(big->FindProperty("SIZE")->Default, TFormValue::OfInteger(9));
  EXPECT_EQ(registry.Find("TGadget")->FindProperty("size")->Default, TFormValue::OfInteger(7));
  EXPECT_NE(big->FindProperty("outline"), nullptr);  // the ancestor's
  EXPECT_EQ(big->FindProperty("Sizes"), nullptr);
  EXPECT_EQ(big->FindProperty(""), nullptr);
  // Properties declared after the class was searched are found, however many.
  for (int i = 0; i < 40; ++i) builder.Property<int>("Extra" + std::to_string(i), &TGadget::Size, &TGadget::SetSize, i);
  for (int i = 0; i < 40; ++i) {
    const TPropertyInfo* extra = big->FindProperty("EXTRA" + std::to_string(i));
    ASSERT_NE(extra, nullptr) << i;
    EXPECT_EQ(extra->Default, TFormValue::OfInteger(i));
  }
  EXPECT_EQ(big->FindProperty("SIZE")->Default, TFormValue::OfInteger(9));
}
