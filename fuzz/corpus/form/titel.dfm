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
end
