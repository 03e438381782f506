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
  object P_Label3D: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 6
    Visible = False
    object PC_Label3D: TPageControl
      Left = 0
      Top = 0
      Width = 432
      Height = 350
      ActivePage = TS_Label3D_Text
      Align = alClient
      TabOrder = 0
      object TS_Label3D_Caption: TTabSheet
        Caption = 'mit Caption'
        object P_Label3D_C: TPanel3D
          Left = 0
          Top = 5
          Width = 422
          Height = 315
          BevelOuter = bvNone
          TabOrder = 0
          Picture.Resource = 'HG'
          PictureDock = True
          Text.Strings = (
            '')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          object Label3D1: TLabel3D
            Left = 4
            Top = 8
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D2: TLabel3D
            Left = 145
            Top = 8
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsRaised
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D3: TLabel3D
            Left = 287
            Top = 8
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsSingle
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D4: TLabel3D
            Left = 4
            Top = 60
            Width = 130
            Height = 40
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D5: TLabel3D
            Left = 145
            Top = 60
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D6: TLabel3D
            Left = 287
            Top = 60
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D7: TLabel3D
            Left = 4
            Top = 112
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D8: TLabel3D
            Left = 145
            Top = 112
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D9: TLabel3D
            Left = 287
            Top = 112
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Caption = 'mit Caption'
            TextShadowColor = clWhite
          end
          object Label3D10: TLabel3D
            Left = 4
            Top = 165
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D11: TLabel3D
            Left = 145
            Top = 165
            Width = 130
            Height = 41
            Alignment = taCenter
            BorderStyle = sbsRaised
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D12: TLabel3D
            Left = 287
            Top = 165
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsSingle
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D13: TLabel3D
            Left = 4
            Top = 217
            Width = 130
            Height = 40
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D14: TLabel3D
            Left = 145
            Top = 217
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D15: TLabel3D
            Left = 287
            Top = 217
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D16: TLabel3D
            Left = 4
            Top = 270
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D17: TLabel3D
            Left = 145
            Top = 270
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D18: TLabel3D
            Left = 287
            Top = 270
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            Transparent = True
          end
        end
      end
      object TS_Label3D_Text: TTabSheet
        Caption = 'mit Text'
        ImageIndex = 1
        object P_Label3D_P: TPanel3D
          Left = 0
          Top = 5
          Width = 422
          Height = 315
          BevelOuter = bvNone
          TabOrder = 0
          PictureFullRepaint = False
          PictureDock = True
          Text.Strings = (
            '')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          object Label3D19: TLabel3D
            Left = 4
            Top = 8
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D20: TLabel3D
            Left = 145
            Top = 8
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsRaised
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D21: TLabel3D
            Left = 287
            Top = 8
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsSingle
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D22: TLabel3D
            Left = 4
            Top = 56
            Width = 130
            Height = 40
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D23: TLabel3D
            Left = 145
            Top = 56
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D24: TLabel3D
            Left = 287
            Top = 56
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D25: TLabel3D
            Left = 4
            Top = 104
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D26: TLabel3D
            Left = 145
            Top = 104
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D27: TLabel3D
            Left = 287
            Top = 104
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlBottom
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            Transparent = True
          end
          object Label3D28: TLabel3D
            Left = 4
            Top = 153
            Width = 130
            Height = 40
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            TextStyle = taShadow
            Transparent = True
          end
          object Label3D29: TLabel3D
            Left = 145
            Top = 153
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsRaised
            Font.Color = clRed
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            TextStyle = taOuter
            Transparent = True
          end
          object Label3D30: TLabel3D
            Left = 287
            Top = 153
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsSingle
            Font.Color = clRed
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
            Layout = tlCenter
            Caption = 'mit Caption'
            TextShadowColor = clWhite
            TextStyle = taInner
            Transparent = True
          end
          object Label3D31: TLabel3D
            Left = 4
            Top = 201
            Width = 130
            Height = 40
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            TextStyle = taShadow
            Transparent = True
          end
          object Label3D32: TLabel3D
            Left = 145
            Top = 201
            Width = 130
            Height = 40
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            TextStyle = taShadow
            Transparent = True
          end
          object Label3D33: TLabel3D
            Left = 287
            Top = 201
            Width = 130
            Height = 40
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clWindowText
            Font.Height = -11
            Font.Name = 'Arial'
            Font.Style = []
            ParentFont = False
            Layout = tlCenter
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            TextStyle = taShadow
            Transparent = True
          end
          object Label3D34: TLabel3D
            Left = 4
            Top = 250
            Width = 130
            Height = 60
            BorderStyle = sbsLowered
            Font.Color = clRed
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
            Layout = tlBottom
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            TextShadowWidth = 5
            TextStyle = taShadow
            Transparent = True
          end
          object Label3D35: TLabel3D
            Left = 145
            Top = 250
            Width = 130
            Height = 60
            Alignment = taCenter
            BorderStyle = sbsLowered
            Font.Color = clRed
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
            Layout = tlBottom
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            TextShadowFill = False
            TextShadowWidth = 5
            TextStyle = taShadow
            Transparent = True
          end
          object Label3D36: TLabel3D
            Left = 287
            Top = 250
            Width = 130
            Height = 60
            Alignment = taRightJustify
            BorderStyle = sbsLowered
            Font.Color = clRed
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
            Layout = tlBottom
            Text.Strings = (
              'mit Text'
              'Text')
            TextShadowColor = clWhite
            TextStyle = taOuter
            Transparent = True
          end
        end
      end
    end
  end
end
