object F: TForm
  Left = -5
  Top = $7F
  Caption = 'It''s'#13#10'two lines' + ' joined'#252
  Color = $00FF8000
  Font.Style = [fsBold, fsItalic]
  object P: TPanel
    Align = alClient
    BevelOuter = bvLowered
    object L: TLabel
      Caption = 'x'
      Font.Height = -15
    end
    object M: TPanel3D
      Text.Strings = (
        'a'
        'b')
    end
  end
  object S: TStatusBar
    Panels = <
      item
        Width = 50
        Text = 'one'
      end
      item
        Bevel = pbNone
      end>
  end
end
