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
  object P_ProgBarTrans: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 15
    Visible = False
    object P_ProgBarTrans_P: TPanel3D
      Left = 0
      Top = 0
      Width = 432
      Height = 209
      Align = alTop
      BevelOuter = bvNone
      TabOrder = 0
      PictureDock = True
      Text.Strings = (
        '')
      TextOutlineColor = clWhite
      TextOutlineMode = pmCopy
      TextOutlineStyle = psSolid
      TextOutlineWidth = 0
      object ProgBar9: TProgBarTrans
        Left = 5
        Top = 7
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        mitOffset = False
        Position = 50
      end
      object ProgBar10: TProgBarTrans
        Left = 5
        Top = 26
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Position = 50
      end
      object ProgBar11: TProgBarTrans
        Left = 5
        Top = 75
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        mitOffset = False
        Position = 50
        Smooth = True
      end
      object ProgBar12: TProgBarTrans
        Left = 5
        Top = 95
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Position = 50
        Smooth = True
      end
      object ProgBar13: TProgBarTrans
        Left = 292
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar14: TProgBarTrans
        Left = 312
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar15: TProgBarTrans
        Left = 362
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
      object ProgBar16: TProgBarTrans
        Left = 381
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
    end
    object TrackBar2: TTrackBar
      Left = 0
      Top = 310
      Width = 432
      Height = 40
      Align = alBottom
      Frequency = 2
      Max = 100
      Position = 50
      TabOrder = 1
      ThumbLength = 28
    end
    object RadioGroup3: TRadioGroup
      Left = 15
      Top = 214
      Width = 106
      Height = 89
      Caption = '  BorderStyle  '
      ItemIndex = 1
      Items.Strings = (
        'sbsNone'
        'sbsLowered'
        'sbsRaised'
        'sbsSingle')
      TabOrder = 2
    end
    object RadioGroup4: TRadioGroup
      Left = 127
      Top = 214
      Width = 106
      Height = 89
      Caption = '  BarStyle  '
      ItemIndex = 1
      Items.Strings = (
        'sbsNone'
        'sbsLowered'
        'sbsRaised'
        'sbsSingle')
      TabOrder = 3
    end
    object Label27: TLabel
      Left = 240
      Top = 211
      Caption = 'Background Color:'
    end
    object Label28: TLabel
      Left = 240
      Top = 259
      Caption = 'Bar Color:'
    end
  end
end
