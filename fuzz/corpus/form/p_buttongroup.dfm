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
end
