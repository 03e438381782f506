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
  object P_ProgBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 14
    Visible = False
    object P_ProgBar_P: TPanel3D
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
      object ProgBar1: TProgBar
        Left = 5
        Top = 7
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        Position = 50
      end
      object ProgBar2: TProgBar
        Left = 5
        Top = 26
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        Position = 50
      end
      object ProgBar3: TProgBar
        Left = 5
        Top = 75
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        Position = 50
        Smooth = True
      end
      object ProgBar4: TProgBar
        Left = 5
        Top = 95
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        Position = 50
        Smooth = True
      end
      object ProgBar5: TProgBar
        Left = 292
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar6: TProgBar
        Left = 312
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar7: TProgBar
        Left = 362
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
      object ProgBar8: TProgBar
        Left = 381
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
    end
    object TrackBar1: TTrackBar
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
    object RadioGroup1: TRadioGroup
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
    object RadioGroup2: TRadioGroup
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
    object Label25: TLabel
      Left = 240
      Top = 211
      Caption = 'Background Color:'
    end
    object Label26: TLabel
      Left = 240
      Top = 259
      Caption = 'Bar Color:'
    end
  end
end
