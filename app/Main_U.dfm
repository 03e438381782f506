object A_Form: TA_Form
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
  OnCreate = FormCreate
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
        OnClick = TB_Action
      end
      object ToolButton2: TToolButton
        Tag = 1002
        Left = 36
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 1
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton3: TToolButton
        Tag = 1002
        Left = 72
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 2
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton4: TToolButton
        Tag = 1003
        Left = 108
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 3
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton5: TToolButton
        Tag = 1003
        Left = 144
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 4
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton6: TToolButton
        Tag = 1004
        Left = 180
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 5
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton7: TToolButton
        Tag = 1004
        Left = 216
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 6
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton8: TToolButton
        Tag = 1004
        Left = 252
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 7
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton9: TToolButton
        Tag = 1005
        Left = 288
        Top = 0
        AllowAllUp = True
        Grouped = True
        ImageIndex = 8
        Style = tbsCheck
        OnClick = TB_Action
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
        OnClick = TB_Action
      end
      object ToolButton11: TToolButton
        Tag = 1007
        Left = 0
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 10
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton12: TToolButton
        Tag = 1008
        Left = 36
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 11
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton13: TToolButton
        Tag = 1009
        Left = 72
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 12
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton14: TToolButton
        Tag = 1010
        Left = 108
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 13
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton15: TToolButton
        Tag = 1011
        Left = 144
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 14
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton16: TToolButton
        Tag = 1012
        Left = 180
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 15
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton17: TToolButton
        Tag = 1012
        Left = 216
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 16
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton18: TToolButton
        Tag = 1012
        Left = 252
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 17
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton19: TToolButton
        Tag = 1013
        Left = 288
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 18
        Style = tbsCheck
        OnClick = TB_Action
      end
      object ToolButton20: TToolButton
        Tag = 1014
        Left = 324
        Top = 35
        AllowAllUp = True
        Grouped = True
        ImageIndex = 19
        Style = tbsCheck
        OnClick = TB_Action
      end
    end
  end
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
  object P_ButtonGroup: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 2
    Visible = False
  end
  object P_ColorBox: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 3
    Visible = False
  end
  object P_FontBox: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 4
    Visible = False
  end
  object P_Edit: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 5
    Visible = False
  end
  object P_Label3D: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 6
    Visible = False
  end
  object P_KVButton: TPanel3D
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 7
    Visible = False
    PictureDock = True
    TextOutlineColor = clWhite
    TextOutlineMode = pmCopy
    TextOutlineStyle = psSolid
    TextOutlineWidth = 0
  end
  object P_KVTranButton: TPanel3D
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 8
    Visible = False
    PictureDock = True
    TextOutlineColor = clWhite
    TextOutlineMode = pmCopy
    TextOutlineStyle = psSolid
    TextOutlineWidth = 0
  end
  object P_Cursor: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 9
    Visible = False
  end
  object P_KVStatusBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 10
    Visible = False
  end
  object P_KVTrackBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 11
    Visible = False
  end
  object P_Panel3D: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 12
    Visible = False
  end
  object P_PanelImg: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 13
    Visible = False
  end
  object P_ProgBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 14
    Visible = False
  end
  object P_ProgBarTrans: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 15
    Visible = False
  end
  object SB: TStatusBar
    Left = 0
    Top = 482
    Width = 432
    Height = 25
    Align = alBottom
    Panels = <>
    SimplePanel = True
  end
  object ImageList1: TImageList
    Height = 24
    Width = 24
    Resources = (
      'TB01' 'TB02' 'TB03' 'TB04' 'TB05' 'TB06' 'TB07' 'TB08' 'TB09' 'TB10'
      'TB11' 'TB12' 'TB13' 'TB14' 'TB15' 'TB16' 'TB17' 'TB18' 'TB19' 'TB20')
  end
  object CD: TColorDialog
  end
end
