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
      end
      object ToolButton2: TToolButton
        Tag = 1002
        Left = 36
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 1
        Style = tbsCheck
      end
      object ToolButton3: TToolButton
        Tag = 1002
        Left = 72
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 2
        Style = tbsCheck
      end
      object ToolButton4: TToolButton
        Tag = 1003
        Left = 108
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 3
        Style = tbsCheck
      end
      object ToolButton5: TToolButton
        Tag = 1003
        Left = 144
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 4
        Style = tbsCheck
      end
      object ToolButton6: TToolButton
        Tag = 1004
        Left = 180
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 5
        Style = tbsCheck
      end
      object ToolButton7: TToolButton
        Tag = 1004
        Left = 216
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 6
        Style = tbsCheck
      end
      object ToolButton8: TToolButton
        Tag = 1004
        Left = 252
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 7
        Style = tbsCheck
      end
      object ToolButton9: TToolButton
        Tag = 1005
        Left = 288
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 8
        Style = tbsCheck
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
      end
      object ToolButton11: TToolButton
        Tag = 1007
        Left = 0
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 10
        Style = tbsCheck
      end
      object ToolButton12: TToolButton
        Tag = 1008
        Left = 36
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 11
        Style = tbsCheck
      end
      object ToolButton13: TToolButton
        Tag = 1009
        Left = 72
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 12
        Style = tbsCheck
      end
      object ToolButton14: TToolButton
        Tag = 1010
        Left = 108
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 13
        Style = tbsCheck
      end
      object ToolButton15: TToolButton
        Tag = 1011
        Left = 144
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 14
        Style = tbsCheck
      end
      object ToolButton16: TToolButton
        Tag = 1012
        Left = 180
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 15
        Style = tbsCheck
      end
      object ToolButton17: TToolButton
        Tag = 1012
        Left = 216
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 16
        Style = tbsCheck
      end
      object ToolButton18: TToolButton
        Tag = 1012
        Left = 252
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 17
        Style = tbsCheck
      end
      object ToolButton19: TToolButton
        Tag = 1013
        Left = 288
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 18
        Style = tbsCheck
      end
      object ToolButton20: TToolButton
        Tag = 1014
        Left = 324
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 19
        Style = tbsCheck
      end
    end
  end
end
