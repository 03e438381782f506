object A_Form: TA_Form
  Left = 701
  Top = 125
  BorderStyle = bsDialog
  Caption = 'Tolvex (Komponenten)'
  ClientHeight = 507
  ClientWidth = 432
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnCreate = FormCreate
  object CoolBar1: TCoolBar
    Left = 0
    Top = 0
    Width = 432
    Height = 72
    Align = alTop
    AutoSize = True
    BandBorderStyle = bsNone
    Bands = <
      item
        Control = ToolBar1
        ImageIndex = -1
        MinHeight = 72
        Width = 432
      end>
    EdgeBorders = []
    EdgeInner = esNone
    EdgeOuter = esNone
    object ToolBar1: TToolBar
      Left = 9
      Top = 0
      Width = 419
      Height = 72
      AutoSize = True
      ButtonHeight = 35
      ButtonWidth = 36
      Caption = 'ToolBar1'
      EdgeBorders = []
      Images = ImageList1
      TabOrder = 0
      object ToolButton1: TToolButton
        Tag = 1001
        Left = 0
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 0
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton2: TToolButton
        Tag = 1002
        Left = 36
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 1
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton3: TToolButton
        Tag = 1002
        Left = 72
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 2
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton4: TToolButton
        Tag = 1003
        Left = 108
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 3
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton5: TToolButton
        Tag = 1003
        Left = 144
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 4
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton6: TToolButton
        Tag = 1004
        Left = 180
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 5
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton7: TToolButton
        Tag = 1004
        Left = 216
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 6
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton8: TToolButton
        Tag = 1004
        Left = 252
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 7
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton9: TToolButton
        Tag = 1005
        Left = 288
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 8
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton10: TToolButton
        Tag = 1006
        Left = 324
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 9
        Style = tbsCheck
        Wrap = True
        OnClick = TB_Action
      end
      object ToolButton11: TToolButton
        Tag = 1007
        Left = 0
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 10
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton12: TToolButton
        Tag = 1008
        Left = 36
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 11
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton13: TToolButton
        Tag = 1009
        Left = 72
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 12
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton14: TToolButton
        Tag = 1010
        Left = 108
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 13
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton15: TToolButton
        Tag = 1011
        Left = 144
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 14
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton16: TToolButton
        Tag = 1012
        Left = 180
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 15
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton17: TToolButton
        Tag = 1012
        Left = 216
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 16
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton18: TToolButton
        Tag = 1012
        Left = 252
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 17
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton19: TToolButton
        Tag = 1013
        Left = 288
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 18
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton20: TToolButton
        Tag = 1014
        Left = 324
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 19
        Style = tbsCheck
        OnClick = TB_Action
      end
    end
  end
  object Titel: TPanel3D
    Left = 0
    Top = 72
    Width = 432
    Height = 60
    Align = alTop
    BevelInner = bvLowered
    Color = clMenuHighlight
    DoubleBuffered = True
    Font.Color = clMenuText
    Font.Height = -24
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
    Text.Strings = (
      '')
    PictureAlignmentHorz = taLeftJustify
    PictureAlignmentVert = taTopJustify
    TextOutlineColor = clWhite
    TextOutlineMode = pmCopy
    TextOutlineStyle = psSolid
    TextOutlineWidth = 0
  end
  object P_ButtonGroup: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 2
    Visible = False
    object Label22: TLabel
      Left = 15
      Top = 16
      Width = 53
      Height = 13
      Caption = 'Beispiel 1'
    end
    object Label23: TLabel
      Left = 15
      Top = 61
      Width = 53
      Height = 13
      Caption = 'Beispiel 2'
    end
    object Label24: TLabel
      Left = 15
      Top = 213
      Width = 53
      Height = 13
      Caption = 'Beispiel 3'
    end
    object ButtonGroup1: TButtonGroup
      Left = 90
      Top = 13
      Width = 232
      Height = 25
      AutoSize = True
      ButtAllowAllUp = False
      ButtAbstand = 30
      ButtAutoSize = False
      ButtCursor = crDefault
      ButtHeight = 25
      ButtMarkiert.Resource = 'BG1_HOT'
      ButtMaske.Resource = 'BG1_MASK'
      ButtNormal.Resource = 'BG1_NORMAL'
      ButtGedrueckt.Resource = 'BG1_PRESSED'
      ButtTyp = Schalter
      ButtWidth = 101
      Column = 2
      ButtGroupIndex = 1
      ItemIndex = -1
      Items.Strings = (
        'Buttongroup 1'
        'Buttongroup 2')
      ButtShowFocus = False
      ButtTextGedruecktColor = clBlack
      ButtTextGedruecktShadowColor = clWhite
      ButtTextLayout = tlCenter
      ButtTextMarkiertColor = clGreen
      ButtTextMarkiertShadowColor = clWhite
      ButtTextOffsetHorz = 0
      ButtTextShadowColor = clBlack
      ButtTextShow = True
      ButtTextShowFocus = False
      ButtTransparent = True
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object ButtonGroup2: TButtonGroup
      Left = 90
      Top = 213
      Width = 131
      Height = 121
      ButtAlignment = taRightJustify
      ButtAllowAllUp = True
      ButtAbstand = 0
      ButtAutoSize = False
      ButtCursor = crDefault
      ButtHeight = 30
      ButtMaske.Resource = 'BG2_MASK'
      ButtNormal.Resource = 'BG2_NORMAL'
      ButtGedrueckt.Resource = 'BG2_PRESSED'
      ButtTyp = Schalter
      ButtWidth = 130
      Column = 1
      ButtGroupIndex = 1
      ItemIndex = -1
      Items.Strings = (
        'Buttongroup 1'
        'Buttongroup 2'
        'Buttongroup 3'
        'Buttongroup 4')
      ButtShowFocus = True
      ButtTextGedruecktColor = clBlack
      ButtTextGedruecktShadowColor = clWhite
      ButtTextLayout = tlCenter
      ButtTextMarkiertColor = clBlack
      ButtTextMarkiertShadowColor = clWhite
      ButtTextOffsetHorz = 10
      ButtTextShadowColor = clBlack
      ButtTextShow = True
      ButtTextShowFocus = True
      TabOrder = 1
    end
    object ButtonGroup3: TButtonGroup
      Left = 90
      Top = 61
      Width = 150
      Height = 140
      AutoSize = True
      ButtAlignment = taRightJustify
      ButtAllowAllUp = True
      ButtAbstand = 0
      ButtAutoSize = True
      ButtCursor = crDefault
      ButtHeight = 35
      ButtMaske.Resource = 'BG2_MASK'
      ButtNormal.Resource = 'BG2_NORMAL'
      ButtGedrueckt.Resource = 'BG2_PRESSED'
      ButtTyp = Button
      ButtWidth = 150
      Column = 1
      ButtGroupIndex = 1
      ItemIndex = -1
      Items.Strings = (
        'Buttongroup 1'
        'Buttongroup 2'
        'Buttongroup 3'
        'Buttongroup 4')
      ButtShowFocus = True
      ButtTextGedruecktColor = clBlack
      ButtTextGedruecktShadowColor = clWhite
      ButtTextLayout = tlCenter
      ButtTextMarkiertColor = clBlack
      ButtTextMarkiertShadowColor = clWhite
      ButtTextOffsetHorz = 10
      ButtTextShadowColor = clBlack
      ButtTextShow = True
      ButtTextShowFocus = True
      TabOrder = 2
    end
  end
  object P_ColorBox: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 3
    Visible = False
  end
  object P_FontBox: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 4
    Visible = False
  end
  object P_Edit: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 5
    Visible = False
  end
  object P_Label3D: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 6
    Visible = False
  end
  object P_KVButton: TPanel3D
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 7
    Visible = False
    PictureDock = True
    TextOutlineColor = clWhite
    TextOutlineMode = pmCopy
    TextOutlineStyle = psSolid
    TextOutlineWidth = 0
    object Label3: TLabel
      Left = 16
      Top = 15
      Width = 401
      Height = 26
      Caption = 'Das Aussehen hängt nur von den verwendeten Bildern ab. Die Transparents bezieht sich nur auf das Bild.'
      Transparent = True
      WordWrap = True
    end
    object KVButton1: TKVButton
      Left = 73
      Top = 68
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_PILL_PRESSED'
      ButtMarkiert.Resource = 'KVB_PILL_HOT'
      ButtMaske.Resource = 'KVB_PILL_MASK'
      ButtNormal.Resource = 'KVB_PILL_NORMAL'
      ButtShowFocus = True
      Caption = 'But &1'
      TextGedruecktColor = clBlack
      TextMarkiertColor = clBlack
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 0
      TextShadowColor = clWhite
      TextStyle = taShadow
      Font.Color = clWindowText
      Font.Height = -21
      Font.Name = 'Old English Text MT'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 0
    end
    object KVButton2: TKVButton
      Left = 73
      Top = 108
      Width = 120
      Height = 35
      Cursor = crHandPoint
      Alignment = taLeftJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_OVAL_PRESSED'
      ButtMarkiert.Resource = 'KVB_OVAL_HOT'
      ButtMaske.Resource = 'KVB_OVAL_MASK'
      ButtNormal.Resource = 'KVB_OVAL_NORMAL'
      ButtShowFocus = True
      Caption = 'But &2'
      TextGedruecktColor = clBlue
      TextMarkiertColor = clYellow
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 10
      TextShadowColor = clBlack
      TextStyle = taInner
      Font.Color = clOlive
      Font.Height = -21
      Font.Name = 'Old English Text MT'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 1
    end
    object KVButton3: TKVButton
      Left = 73
      Top = 148
      Width = 120
      Height = 35
      Cursor = crHandPoint
      Alignment = taRightJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_OVAL_PRESSED'
      ButtMarkiert.Resource = 'KVB_OVAL_HOT'
      ButtMaske.Resource = 'KVB_OVAL_MASK'
      ButtNormal.Resource = 'KVB_OVAL_NORMAL'
      ButtShowFocus = True
      Caption = 'But &3'
      TextGedruecktColor = clLime
      TextMarkiertColor = clBlue
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 10
      TextShadowColor = clBlack
      TextStyle = taOuter
      Font.Color = clOlive
      Font.Height = -21
      Font.Name = 'Old English Text MT'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 2
    end
    object KVButton4: TKVButton
      Left = 73
      Top = 188
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_PILL_PRESSED'
      ButtMarkiert.Resource = 'KVB_PILL_HOT'
      ButtMaske.Resource = 'KVB_PILL_MASK'
      ButtNormal.Resource = 'KVB_PILL_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = 'But &4'
      TextGedruecktColor = clRed
      TextMarkiertColor = clRed
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 0
      TextOffsetVert = 5
      TextShadowColor = clWhite
      TextStyle = taShadow
      TabOrder = 3
    end
    object KVButton5: TKVButton
      Left = 73
      Top = 228
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_PILL_PRESSED'
      ButtMarkiert.Resource = 'KVB_PILL_HOT'
      ButtMaske.Resource = 'KVB_PILL_MASK'
      ButtNormal.Resource = 'KVB_PILL_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = 'But &5'
      TextGedruecktColor = clBlack
      TextLayout = tlBottom
      TextMarkiertColor = clGreen
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 0
      TextOffsetVert = 8
      TextShadowColor = clBlack
      TabOrder = 4
    end
    object KVButton10: TKVButton
      Left = 216
      Top = 228
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_LAMP_PRESSED'
      ButtMarkiert.Resource = 'KVB_LAMP_HOT'
      ButtMaske.Resource = 'KVB_LAMP_MASK'
      ButtNormal.Resource = 'KVB_LAMP_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = 'But &6'
      TextMarkiertColor = clGreen
      TextOffsetHorz = 0
      TextShow = False
      TabOrder = 5
    end
    object KVButton6: TKVButton
      Left = 216
      Top = 172
      Width = 128
      Height = 36
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_INFO_PRESSED'
      ButtMarkiert.Resource = 'KVB_INFO_HOT'
      ButtMaske.Resource = 'KVB_INFO_MASK'
      ButtNormal.Resource = 'KVB_INFO_NORMAL'
      Caption = '&Info'
      TextOffsetHorz = 0
      TextShow = False
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 6
    end
    object KVButton7: TKVButton
      Left = 216
      Top = 124
      Width = 150
      Height = 35
      Cursor = crHandPoint
      Alignment = taRightJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_CHECK_PRESSED'
      ButtMaske.Resource = 'KVB_CHECK_MASK'
      ButtNormal.Resource = 'KVB_CHECK_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = '&als Checkbox'
      TextOffsetHorz = 10
      TextShadowColor = clWhite
      TextShowFocus = True
      TextStyle = taShadow
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 7
    end
    object KVButton8: TKVButton
      Left = 216
      Top = 68
      Width = 150
      Height = 45
      Cursor = crHandPoint
      Alignment = taRightJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_SOUND_PRESSED'
      ButtMaske.Resource = 'KVB_SOUND_MASK'
      ButtNormal.Resource = 'KVB_SOUND_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = '&Sound off...'
      TextOffsetHorz = 10
      TextShadowColor = clWhite
      TextShowFocus = True
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 8
    end
    object KVButton9: TKVButton
      Left = 113
      Top = 284
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_WIDE_PRESSED'
      ButtMarkiert.Resource = 'KVB_WIDE_HOT'
      ButtMaske.Resource = 'KVB_WIDE_MASK'
      ButtNormal.Resource = 'KVB_WIDE_NORMAL'
      ButtTransparent = True
      ButtTyp = Schalter
      Caption = '&Button als Schalter'
      TextGedruecktColor = clBlack
      TextMarkiertColor = clWhite
      TextMarkiertShadowColor = clBlue
      TextOffsetHorz = 20
      TextShadowColor = clBlue
      TextStyle = taShadow
      Font.Color = clWhite
      Font.Height = -13
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 9
    end
  end
  object P_KVTranButton: TPanel3D
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 8
    Visible = False
    PictureDock = True
    TextOutlineColor = clWhite
    TextOutlineMode = pmCopy
    TextOutlineStyle = psSolid
    TextOutlineWidth = 0
    object Label2: TLabel
      Left = 16
      Top = 15
      Width = 401
      Height = 26
      Caption = 'Das Aussehen hängt nur von den verwendeten Bildern ab. Die Transparents bezieht sich auf die Komponente.'
      Transparent = True
      WordWrap = True
    end
    object Label8: TLabel
      Left = 263
      Top = 192
      Width = 138
      Height = 13
      Caption = 'Gruppe 1, AllowAllUp:= true'
      Transparent = True
    end
    object Label9: TLabel
      Left = 263
      Top = 248
      Width = 141
      Height = 13
      Caption = 'Gruppe 2, AllowAllUp:= false'
      Transparent = True
    end
    object KVTranButton1: TKVTranButton
      Left = 40
      Top = 112
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Button'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton2: TKVTranButton
      Left = 40
      Top = 141
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Button'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton3: TKVTranButton
      Left = 40
      Top = 170
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 1
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 1)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton4: TKVTranButton
      Left = 40
      Top = 199
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 1
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 1)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton5: TKVTranButton
      Left = 40
      Top = 228
      Width = 200
      Height = 31
      Cursor = crHandPoint
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 2
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 2)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton6: TKVTranButton
      Left = 40
      Top = 257
      Width = 200
      Height = 31
      Cursor = crHandPoint
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 2
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 2)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
  end
  object P_Cursor: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 9
    Visible = False
    object Panel2: TPanel
      Left = 28
      Top = 228
      Width = 381
      Height = 101
      Cursor = 5
      Caption = 'Hier klicken !!!'
      Color = clInfoBk
      TabOrder = 0
      OnClick = Panel2Click
    end
    object Panel3: TPanel
      Left = 28
      Top = 33
      Width = 381
      Height = 168
      BevelOuter = bvNone
      TabOrder = 1
      object Panel4: TPanel
        Left = 0
        Top = 0
        Width = 104
        Height = 168
        Align = alLeft
        Caption = 'Panel4'
        Color = clInfoBk
        TabOrder = 0
      end
      object Panel5: TPanel
        Left = 104
        Top = 0
        Width = 277
        Height = 168
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 1
        object Panel6: TPanel
          Left = 0
          Top = 0
          Width = 277
          Height = 80
          Align = alTop
          Caption = 'Panel6'
          Color = clInfoBk
          TabOrder = 0
        end
        object Panel7: TPanel
          Left = 0
          Top = 80
          Width = 277
          Height = 88
          Align = alClient
          Caption = 'Panel7'
          Color = clInfoBk
          TabOrder = 1
        end
      end
    end
  end
  object P_KVStatusBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 10
    Visible = False
  end
  object P_KVTrackBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 11
    Visible = False
  end
  object P_Panel3D: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 12
    Visible = False
  end
  object P_PanelImg: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 13
    Visible = False
  end
  object P_ProgBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 14
    Visible = False
  end
  object P_ProgBarTrans: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 15
    Visible = False
  end
  object SB: TStatusBar
    Left = 0
    Top = 482
    Width = 432
    Height = 25
    Align = alBottom
    Panels = <>
    SimplePanel = True
  end
  object ImageList1: TImageList
    Height = 24
    Width = 24
    Resources = (
      'TB01' 'TB02' 'TB03' 'TB04' 'TB05' 'TB06' 'TB07' 'TB08' 'TB09' 'TB10'
      'TB11' 'TB12' 'TB13' 'TB14' 'TB15' 'TB16' 'TB17' 'TB18' 'TB19' 'TB20')
  end
  object CD: TColorDialog
  end
  object KVCursors1: TKVCursors
  end
end
