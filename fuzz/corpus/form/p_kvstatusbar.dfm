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
  object P_KVStatusBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 10
    Visible = False
    object KVStatusBar1: TKVStatusBar
      Left = 0
      Top = 328
      Width = 432
      Height = 22
      Color = clBtnFace
      StylePanel = bsSingle
      StyleTop = bsLowered
      object Label10: TLabel
        Left = 8
        Top = 4
        Width = 38
        Height = 15
        AutoSize = False
        Caption = 'Label10'
      end
      object Label11: TLabel
        Left = 56
        Top = 4
        Width = 38
        Height = 15
        AutoSize = False
        Caption = 'Label11'
      end
      object ProgressBar1: TProgressBar
        Left = 104
        Top = 4
        Width = 150
        Height = 15
        Position = 50
        TabOrder = 0
      end
    end
    object Bevel1: TBevel
      Left = 0
      Top = 311
      Width = 432
      Height = 17
      Align = alBottom
      Shape = bsSpacer
    end
    object KVStatusBar2: TKVStatusBar
      Left = 0
      Top = 289
      Width = 432
      Height = 22
      Color = clBtnFace
      StylePanel = bsRaised
      StyleTop = bsSingle
      object Label12: TLabel
        Left = 8
        Top = 4
        Width = 38
        Height = 15
        AutoSize = False
        Caption = 'Label10'
      end
      object Label13: TLabel
        Left = 56
        Top = 4
        Width = 38
        Height = 15
        AutoSize = False
        Caption = 'Label11'
      end
      object ProgressBar2: TProgressBar
        Left = 104
        Top = 4
        Width = 150
        Height = 15
        Position = 50
        TabOrder = 0
      end
    end
    object Bevel3: TBevel
      Left = 0
      Top = 272
      Width = 432
      Height = 17
      Align = alBottom
      Shape = bsSpacer
    end
    object KVStatusBar3: TKVStatusBar
      Left = 0
      Top = 250
      Width = 432
      Height = 22
      Color = clBtnFace
      StylePanel = bsNone
      StyleTop = bsFrame
      object Label14: TLabel
        Left = 8
        Top = 4
        Width = 38
        Height = 16
        AutoSize = False
        Caption = 'Label10'
      end
      object Label15: TLabel
        Left = 56
        Top = 4
        Width = 38
        Height = 16
        AutoSize = False
        Caption = 'Label11'
      end
      object ProgressBar3: TProgressBar
        Left = 104
        Top = 4
        Width = 150
        Height = 16
        Position = 50
        TabOrder = 0
      end
    end
    object Bevel4: TBevel
      Left = 0
      Top = 233
      Width = 432
      Height = 17
      Align = alBottom
      Shape = bsSpacer
    end
    object KVStatusBar4: TKVStatusBar
      Left = 0
      Top = 211
      Width = 432
      Height = 22
      Color = clBtnFace
      StyleTop = bsFrame
      object Label16: TLabel
        Left = 8
        Top = 5
        Width = 38
        Height = 14
        AutoSize = False
        Caption = 'Label10'
      end
      object Label17: TLabel
        Left = 56
        Top = 5
        Width = 38
        Height = 14
        AutoSize = False
        Caption = 'Label11'
      end
      object ProgressBar4: TProgressBar
        Left = 104
        Top = 5
        Width = 150
        Height = 14
        Position = 50
        TabOrder = 0
      end
    end
    object Bevel5: TBevel
      Left = 0
      Top = 194
      Width = 432
      Height = 17
      Align = alBottom
      Shape = bsSpacer
    end
    object KVStatusBar5: TKVStatusBar
      Left = 0
      Top = 172
      Width = 432
      Height = 22
      Color = clBtnFace
      StylePanel = bsInFrame
      StyleTop = bsLowered
      object Label18: TLabel
        Left = 8
        Top = 5
        Width = 38
        Height = 13
        AutoSize = False
        Caption = 'Label10'
      end
      object Label19: TLabel
        Left = 56
        Top = 5
        Width = 38
        Height = 13
        AutoSize = False
        Caption = 'Label11'
      end
      object ProgressBar5: TProgressBar
        Left = 104
        Top = 5
        Width = 150
        Height = 13
        Position = 50
        TabOrder = 0
      end
    end
    object Bevel6: TBevel
      Left = 0
      Top = 155
      Width = 432
      Height = 17
      Align = alBottom
      Shape = bsSpacer
    end
    object KVStatusBar6: TKVStatusBar
      Left = 0
      Top = 133
      Width = 432
      Height = 22
      Color = clBtnFace
      StylePanel = bsFrame
      StyleTop = bsFrame
      object Label20: TLabel
        Left = 8
        Top = 6
        Width = 38
        Height = 12
        AutoSize = False
        Caption = 'Label10'
      end
      object Label21: TLabel
        Left = 56
        Top = 6
        Width = 38
        Height = 12
        AutoSize = False
        Caption = 'Label11'
      end
      object ProgressBar6: TProgressBar
        Left = 104
        Top = 6
        Width = 150
        Height = 12
        Position = 50
        TabOrder = 0
      end
    end
  end
end
