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
end
