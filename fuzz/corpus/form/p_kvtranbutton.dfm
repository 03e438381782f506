object F: TForm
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
end
