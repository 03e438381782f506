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
  object SB: TStatusBar
    Left = 0
    Top = 482
    Width = 432
    Height = 25
    Align = alBottom
    Panels = <>
    SimplePanel = True
  end
end
