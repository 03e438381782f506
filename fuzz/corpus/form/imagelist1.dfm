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
  object ImageList1: TImageList
    Height = 24
    Width = 24
    Resources = (
      'TB01' 'TB02' 'TB03' 'TB04' 'TB05' 'TB06' 'TB07' 'TB08' 'TB09' 'TB10'
      'TB11' 'TB12' 'TB13' 'TB14' 'TB15' 'TB16' 'TB17' 'TB18' 'TB19' 'TB20')
  end
end
