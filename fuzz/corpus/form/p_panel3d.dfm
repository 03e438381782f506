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
  object P_Panel3D: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 12
    Visible = False
    object PC_Panel3D: TPageControl
      Left = 0
      Top = 0
      Width = 432
      Height = 350
      ActivePage = TS_Panel3D_1
      Align = alClient
      TabOrder = 0
      object TS_Panel3D_1: TTabSheet
        Caption = 'Beispiele 1'
        object Panel3D4: TPanel3D
          Left = 61
          Top = 11
          Width = 100
          Height = 100
          AlignmentHorz = taLeftJustify
          AlignmentVert = taTopJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D7: TPanel3D
          Left = 161
          Top = 11
          Width = 100
          Height = 100
          AlignmentVert = taTopJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taCenter
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextShadowColor = clWhite
          TextStyle = taNone
        end
        object Panel3D10: TPanel3D
          Left = 261
          Top = 11
          Width = 100
          Height = 100
          AlignmentHorz = taRightJustify
          AlignmentVert = taTopJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taRightJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextShadowColor = clBlack
          TextStyle = taNone
        end
        object Panel3D5: TPanel3D
          Left = 61
          Top = 111
          Width = 100
          Height = 100
          AlignmentHorz = taRightJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentVert = taMiddleJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D8: TPanel3D
          Left = 161
          Top = 111
          Width = 100
          Height = 100
          AlignmentHorz = taLeftJustify
          AlignmentVert = taBottomJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taCenter
          PictureAlignmentVert = taMiddleJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmMergeNotPen
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D11: TPanel3D
          Left = 261
          Top = 111
          Width = 100
          Height = 100
          AlignmentVert = taBottomJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taRightJustify
          PictureAlignmentVert = taMiddleJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D6: TPanel3D
          Left = 61
          Top = 211
          Width = 100
          Height = 100
          AlignmentHorz = taLeftJustify
          AlignmentVert = taTopJustify
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentVert = taBottomJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D9: TPanel3D
          Left = 161
          Top = 211
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taCenter
          PictureAlignmentVert = taBottomJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextShadowColor = clWhite
          TextStyle = taShadow
        end
        object Panel3D12: TPanel3D
          Left = 261
          Top = 211
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 10
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taRightJustify
          PictureAlignmentVert = taBottomJustify
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextShadowColor = clWhite
          TextShadowWidth = 4
          TextStyle = taShadow
        end
      end
      object TS_Panel3D_2: TTabSheet
        Caption = 'Beispiele 2'
        ImageIndex = 1
        object Panel3D16: TPanel3D
          Left = 61
          Top = 11
          Width = 100
          Height = 100
          AlignmentHorz = taLeftJustify
          BevelInner = bvLowered
          BorderWidth = 15
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAll = True
          PictureStretch = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D17: TPanel3D
          Left = 61
          Top = 111
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 15
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAlignmentHorz = taRightJustify
          PictureAlignmentVert = taMiddleJustify
          PictureStretch = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextScale = True
          TextStyle = taNone
        end
        object Panel3D18: TPanel3D
          Left = 61
          Top = 211
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 2
          Font.Color = clRed
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAll = True
          PictureStretch = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextScale = True
          TextStyle = taOuter
        end
        object Panel3D19: TPanel3D
          Left = 161
          Top = 11
          Width = 100
          Height = 100
          AlignmentHorz = taLeftJustify
          BevelInner = bvLowered
          BorderWidth = 15
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAll = True
          PictureDock = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D20: TPanel3D
          Left = 161
          Top = 111
          Width = 100
          Height = 100
          AlignmentHorz = taRightJustify
          AlignmentVert = taBottomJustify
          BevelInner = bvLowered
          BorderWidth = 15
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureDock = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextStyle = taNone
        end
        object Panel3D21: TPanel3D
          Left = 161
          Top = 211
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 2
          Font.Color = clRed
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAll = True
          PictureDock = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextScale = True
          TextStyle = taInner
        end
        object Panel3D13: TPanel3D
          Left = 261
          Top = 11
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 2
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAll = True
          PictureDock = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutline = True
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 2
          TextScale = True
          TextStyle = taNone
        end
        object Panel3D14: TPanel3D
          Left = 261
          Top = 111
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 2
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Picture.Resource = 'PANEL_BILD'
          PictureAll = True
          PictureDock = True
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutline = True
          TextOutlineColor = clPurple
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          TextScale = True
          TextStyle = taNone
        end
        object Panel3D15: TPanel3D
          Left = 261
          Top = 211
          Width = 100
          Height = 100
          BevelInner = bvLowered
          BorderWidth = 2
          Font.Color = clWindowText
          Font.Height = -16
          Font.Name = 'Arial Narrow'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          Text.Strings = (
            'mit Text'
            'Text')
          TextOutline = True
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psDot
          TextOutlineWidth = 0
          TextScale = True
          TextStyle = taNone
        end
      end
    end
  end
end
