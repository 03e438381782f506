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
    object Label22: TLabel
      Left = 15
      Top = 16
      Width = 53
      Height = 13
      Caption = 'Beispiel 1'
    end
    object Label23: TLabel
      Left = 15
      Top = 61
      Width = 53
      Height = 13
      Caption = 'Beispiel 2'
    end
    object Label24: TLabel
      Left = 15
      Top = 213
      Width = 53
      Height = 13
      Caption = 'Beispiel 3'
    end
    object ButtonGroup1: TButtonGroup
      Left = 90
      Top = 13
      Width = 232
      Height = 25
      AutoSize = True
      ButtAllowAllUp = False
      ButtAbstand = 30
      ButtAutoSize = False
      ButtCursor = crDefault
      ButtHeight = 25
      ButtMarkiert.Resource = 'BG1_HOT'
      ButtMaske.Resource = 'BG1_MASK'
      ButtNormal.Resource = 'BG1_NORMAL'
      ButtGedrueckt.Resource = 'BG1_PRESSED'
      ButtTyp = Schalter
      ButtWidth = 101
      Column = 2
      ButtGroupIndex = 1
      ItemIndex = -1
      Items.Strings = (
        'Buttongroup 1'
        'Buttongroup 2')
      ButtShowFocus = False
      ButtTextGedruecktColor = clBlack
      ButtTextGedruecktShadowColor = clWhite
      ButtTextLayout = tlCenter
      ButtTextMarkiertColor = clGreen
      ButtTextMarkiertShadowColor = clWhite
      ButtTextOffsetHorz = 0
      ButtTextShadowColor = clBlack
      ButtTextShow = True
      ButtTextShowFocus = False
      ButtTransparent = True
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object ButtonGroup2: TButtonGroup
      Left = 90
      Top = 213
      Width = 131
      Height = 121
      ButtAlignment = taRightJustify
      ButtAllowAllUp = True
      ButtAbstand = 0
      ButtAutoSize = False
      ButtCursor = crDefault
      ButtHeight = 30
      ButtMaske.Resource = 'BG2_MASK'
      ButtNormal.Resource = 'BG2_NORMAL'
      ButtGedrueckt.Resource = 'BG2_PRESSED'
      ButtTyp = Schalter
      ButtWidth = 130
      Column = 1
      ButtGroupIndex = 1
      ItemIndex = -1
      Items.Strings = (
        'Buttongroup 1'
        'Buttongroup 2'
        'Buttongroup 3'
        'Buttongroup 4')
      ButtShowFocus = True
      ButtTextGedruecktColor = clBlack
      ButtTextGedruecktShadowColor = clWhite
      ButtTextLayout = tlCenter
      ButtTextMarkiertColor = clBlack
      ButtTextMarkiertShadowColor = clWhite
      ButtTextOffsetHorz = 10
      ButtTextShadowColor = clBlack
      ButtTextShow = True
      ButtTextShowFocus = True
      TabOrder = 1
    end
    object ButtonGroup3: TButtonGroup
      Left = 90
      Top = 61
      Width = 150
      Height = 140
      AutoSize = True
      ButtAlignment = taRightJustify
      ButtAllowAllUp = True
      ButtAbstand = 0
      ButtAutoSize = True
      ButtCursor = crDefault
      ButtHeight = 35
      ButtMaske.Resource = 'BG2_MASK'
      ButtNormal.Resource = 'BG2_NORMAL'
      ButtGedrueckt.Resource = 'BG2_PRESSED'
      ButtTyp = Button
      ButtWidth = 150
      Column = 1
      ButtGroupIndex = 1
      ItemIndex = -1
      Items.Strings = (
        'Buttongroup 1'
        'Buttongroup 2'
        'Buttongroup 3'
        'Buttongroup 4')
      ButtShowFocus = True
      ButtTextGedruecktColor = clBlack
      ButtTextGedruecktShadowColor = clWhite
      ButtTextLayout = tlCenter
      ButtTextMarkiertColor = clBlack
      ButtTextMarkiertShadowColor = clWhite
      ButtTextOffsetHorz = 10
      ButtTextShadowColor = clBlack
      ButtTextShow = True
      ButtTextShowFocus = True
      TabOrder = 2
    end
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
    object CLB: TColorListBox
      Left = 16
      Top = 20
      Width = 130
      Height = 221
      ItemHeight = 16
      TabOrder = 0
      OnClick = CLBClick
    end
    object CCB: TColorComboBox
      Left = 160
      Top = 20
      Width = 130
      Height = 22
      ItemHeight = 16
      TabOrder = 1
      OnChange = CCBChange
    end
    object Button1: TButton
      Left = 304
      Top = 20
      Width = 65
      Height = 22
      Caption = '&Color'
      TabOrder = 2
      OnClick = Button1Click
    end
    object P_ColorBsp: TPanel
      Left = 16
      Top = 252
      Width = 400
      Height = 88
      Anchors = [akLeft, akRight, akBottom]
      BevelInner = bvLowered
      TabOrder = 3
    end
  end
  object P_FontBox: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    Font.Name = 'MS Sans Serif'
    TabOrder = 4
    Visible = False
    object FLB: TFontListBox
      Left = 8
      Top = 8
      Width = 225
      Height = 257
      Font.Height = -29
      Font.Name = 'MS Sans Serif'
      ItemHeight = 58
      ParentFont = False
      TabOrder = 0
      OnClick = FLBClick
    end
    object CFB1: TFontComboBox
      Left = 250
      Top = 8
      Width = 174
      Height = 28
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      ItemHeight = 20
      ParentFont = False
      TabOrder = 1
      OnChange = CFB1Change
    end
    object CFB2: TFontComboBox
      Left = 250
      Top = 40
      Width = 174
      Height = 28
      Style = csDropDownList
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      ItemHeight = 20
      ParentFont = False
      TabOrder = 2
      OnChange = CFB2Change
    end
    object CFB3: TFontComboBox
      Left = 250
      Top = 72
      Width = 174
      Height = 26
      Style = csOwnerDrawFixed
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      ItemHeight = 20
      ParentFont = False
      TabOrder = 3
      OnChange = CFB3Change
    end
    object CFB4: TFontComboBox
      Left = 250
      Top = 102
      Width = 174
      Height = 26
      Style = csOwnerDrawVariable
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      ItemHeight = 20
      ParentFont = False
      TabOrder = 4
      OnChange = CFB4Change
    end
    object CFB5: TFontComboBox
      Left = 250
      Top = 132
      Width = 174
      Height = 134
      Style = csSimple
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      ItemHeight = 13
      ParentFont = False
      TabOrder = 5
      OnChange = CFB5Change
    end
    object P_FontBsp: TPanel
      Left = 8
      Top = 270
      Width = 417
      Height = 76
      Anchors = [akLeft, akRight, akBottom]
      BevelInner = bvLowered
      Caption = 'Test'
      Font.Height = -32
      Font.Name = 'MS Sans Serif'
      ParentFont = False
      TabOrder = 6
    end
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
    object Label1: TLabel
      Left = 8
      Top = 19
      Caption = 'TFormatEdit'
    end
    object Label4: TLabel
      Left = 8
      Top = 50
      Caption = 'TIntEdit'
    end
    object Label5: TLabel
      Left = 8
      Top = 82
      Caption = 'TFloatEdit'
    end
    object Label7: TLabel
      Left = 328
      Top = 82
      Caption = 'Digits:'
    end
    object Label6: TLabel
      Left = 8
      Top = 223
      Caption = 'Textausrichtung des aktuell fokusierten Editfeldes:'
    end
    object FormatEdit1: TFormatEdit
      Tag = 1
      Left = 72
      Top = 16
      Width = 250
      Height = 21
      TabOrder = 0
      Text = 'FormatEdit1'
      OnEnter = FormatEdit1Enter
    end
    object IntEdit1: TIntEdit
      Tag = 2
      Left = 72
      Top = 47
      Width = 250
      Height = 21
      ShowEmpty = False
      TabOrder = 1
      OnEnter = FormatEdit1Enter
    end
    object FloatEdit1: TFloatEdit
      Tag = 3
      Left = 72
      Top = 79
      Width = 250
      Height = 21
      Beep = True
      TabOrder = 2
      OnEnter = FormatEdit1Enter
    end
    object UpDown1: TUpDown
      Left = 360
      Top = 79
      Width = 17
      Height = 21
      Max = 10
      Position = 2
      TabOrder = 3
      OnChangingEx = UpDown1ChangingEx
    end
    object CheckBox1: TCheckBox
      Left = 8
      Top = 143
      Width = 200
      Height = 17
      Caption = 'Enter Active'
      TabOrder = 4
      OnClick = CheckBox1Click
      OnEnter = FormatEdit1Enter
    end
    object CheckBox2: TCheckBox
      Left = 8
      Top = 163
      Width = 200
      Height = 17
      Caption = 'Show Empty (nur TIntEdit)'
      TabOrder = 5
      OnClick = CheckBox2Click
      OnEnter = FormatEdit1Enter
    end
    object CheckBox3: TCheckBox
      Left = 8
      Top = 183
      Width = 200
      Height = 17
      Caption = 'Beep (nur TIntEdit und TFloatEdit)'
      TabOrder = 6
      OnClick = CheckBox3Click
      OnEnter = FormatEdit1Enter
    end
    object RBL: TRadioButton
      Tag = 100
      Left = 256
      Top = 220
      Width = 30
      Height = 17
      Caption = 'L'
      TabOrder = 7
      OnClick = RBLClick
    end
    object RBC: TRadioButton
      Tag = 100
      Left = 295
      Top = 220
      Width = 30
      Height = 17
      Caption = 'C'
      TabOrder = 8
      OnClick = RBCClick
    end
    object RBR: TRadioButton
      Tag = 100
      Left = 336
      Top = 220
      Width = 30
      Height = 17
      Caption = 'R'
      TabOrder = 9
      OnClick = RBRClick
    end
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
    object Label3: TLabel
      Left = 16
      Top = 15
      Width = 401
      Height = 26
      Caption = 'Das Aussehen hängt nur von den verwendeten Bildern ab. Die Transparents bezieht sich nur auf das Bild.'
      Transparent = True
      WordWrap = True
    end
    object KVButton1: TKVButton
      Left = 73
      Top = 68
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_PILL_PRESSED'
      ButtMarkiert.Resource = 'KVB_PILL_HOT'
      ButtMaske.Resource = 'KVB_PILL_MASK'
      ButtNormal.Resource = 'KVB_PILL_NORMAL'
      ButtShowFocus = True
      Caption = 'But &1'
      TextGedruecktColor = clBlack
      TextMarkiertColor = clBlack
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 0
      TextShadowColor = clWhite
      TextStyle = taShadow
      Font.Color = clWindowText
      Font.Height = -21
      Font.Name = 'Old English Text MT'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 0
    end
    object KVButton2: TKVButton
      Left = 73
      Top = 108
      Width = 120
      Height = 35
      Cursor = crHandPoint
      Alignment = taLeftJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_OVAL_PRESSED'
      ButtMarkiert.Resource = 'KVB_OVAL_HOT'
      ButtMaske.Resource = 'KVB_OVAL_MASK'
      ButtNormal.Resource = 'KVB_OVAL_NORMAL'
      ButtShowFocus = True
      Caption = 'But &2'
      TextGedruecktColor = clBlue
      TextMarkiertColor = clYellow
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 10
      TextShadowColor = clBlack
      TextStyle = taInner
      Font.Color = clOlive
      Font.Height = -21
      Font.Name = 'Old English Text MT'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 1
    end
    object KVButton3: TKVButton
      Left = 73
      Top = 148
      Width = 120
      Height = 35
      Cursor = crHandPoint
      Alignment = taRightJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_OVAL_PRESSED'
      ButtMarkiert.Resource = 'KVB_OVAL_HOT'
      ButtMaske.Resource = 'KVB_OVAL_MASK'
      ButtNormal.Resource = 'KVB_OVAL_NORMAL'
      ButtShowFocus = True
      Caption = 'But &3'
      TextGedruecktColor = clLime
      TextMarkiertColor = clBlue
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 10
      TextShadowColor = clBlack
      TextStyle = taOuter
      Font.Color = clOlive
      Font.Height = -21
      Font.Name = 'Old English Text MT'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 2
    end
    object KVButton4: TKVButton
      Left = 73
      Top = 188
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_PILL_PRESSED'
      ButtMarkiert.Resource = 'KVB_PILL_HOT'
      ButtMaske.Resource = 'KVB_PILL_MASK'
      ButtNormal.Resource = 'KVB_PILL_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = 'But &4'
      TextGedruecktColor = clRed
      TextMarkiertColor = clRed
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 0
      TextOffsetVert = 5
      TextShadowColor = clWhite
      TextStyle = taShadow
      TabOrder = 3
    end
    object KVButton5: TKVButton
      Left = 73
      Top = 228
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_PILL_PRESSED'
      ButtMarkiert.Resource = 'KVB_PILL_HOT'
      ButtMaske.Resource = 'KVB_PILL_MASK'
      ButtNormal.Resource = 'KVB_PILL_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = 'But &5'
      TextGedruecktColor = clBlack
      TextLayout = tlBottom
      TextMarkiertColor = clGreen
      TextMarkiertShadowColor = clWhite
      TextOffsetHorz = 0
      TextOffsetVert = 8
      TextShadowColor = clBlack
      TabOrder = 4
    end
    object KVButton10: TKVButton
      Left = 216
      Top = 228
      Width = 120
      Height = 35
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_LAMP_PRESSED'
      ButtMarkiert.Resource = 'KVB_LAMP_HOT'
      ButtMaske.Resource = 'KVB_LAMP_MASK'
      ButtNormal.Resource = 'KVB_LAMP_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = 'But &6'
      TextMarkiertColor = clGreen
      TextOffsetHorz = 0
      TextShow = False
      TabOrder = 5
    end
    object KVButton6: TKVButton
      Left = 216
      Top = 172
      Width = 128
      Height = 36
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_INFO_PRESSED'
      ButtMarkiert.Resource = 'KVB_INFO_HOT'
      ButtMaske.Resource = 'KVB_INFO_MASK'
      ButtNormal.Resource = 'KVB_INFO_NORMAL'
      Caption = '&Info'
      TextOffsetHorz = 0
      TextShow = False
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 6
    end
    object KVButton7: TKVButton
      Left = 216
      Top = 124
      Width = 150
      Height = 35
      Cursor = crHandPoint
      Alignment = taRightJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_CHECK_PRESSED'
      ButtMaske.Resource = 'KVB_CHECK_MASK'
      ButtNormal.Resource = 'KVB_CHECK_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = '&als Checkbox'
      TextOffsetHorz = 10
      TextShadowColor = clWhite
      TextShowFocus = True
      TextStyle = taShadow
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 7
    end
    object KVButton8: TKVButton
      Left = 216
      Top = 68
      Width = 150
      Height = 45
      Cursor = crHandPoint
      Alignment = taRightJustify
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_SOUND_PRESSED'
      ButtMaske.Resource = 'KVB_SOUND_MASK'
      ButtNormal.Resource = 'KVB_SOUND_NORMAL'
      ButtShowFocus = True
      ButtTyp = Schalter
      Caption = '&Sound off...'
      TextOffsetHorz = 10
      TextShadowColor = clWhite
      TextShowFocus = True
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 8
    end
    object KVButton9: TKVButton
      Left = 113
      Top = 284
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      AutoSize = True
      ButtGedrueckt.Resource = 'KVB_WIDE_PRESSED'
      ButtMarkiert.Resource = 'KVB_WIDE_HOT'
      ButtMaske.Resource = 'KVB_WIDE_MASK'
      ButtNormal.Resource = 'KVB_WIDE_NORMAL'
      ButtTransparent = True
      ButtTyp = Schalter
      Caption = '&Button als Schalter'
      TextGedruecktColor = clBlack
      TextMarkiertColor = clWhite
      TextMarkiertShadowColor = clBlue
      TextOffsetHorz = 20
      TextShadowColor = clBlue
      TextStyle = taShadow
      Font.Color = clWhite
      Font.Height = -13
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 9
    end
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
    object Label2: TLabel
      Left = 16
      Top = 15
      Width = 401
      Height = 26
      Caption = 'Das Aussehen hängt nur von den verwendeten Bildern ab. Die Transparents bezieht sich auf die Komponente.'
      Transparent = True
      WordWrap = True
    end
    object Label8: TLabel
      Left = 263
      Top = 192
      Width = 138
      Height = 13
      Caption = 'Gruppe 1, AllowAllUp:= true'
      Transparent = True
    end
    object Label9: TLabel
      Left = 263
      Top = 248
      Width = 141
      Height = 13
      Caption = 'Gruppe 2, AllowAllUp:= false'
      Transparent = True
    end
    object KVTranButton1: TKVTranButton
      Left = 40
      Top = 112
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Button'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton2: TKVTranButton
      Left = 40
      Top = 141
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Button'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton3: TKVTranButton
      Left = 40
      Top = 170
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 1
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 1)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton4: TKVTranButton
      Left = 40
      Top = 199
      Width = 200
      Height = 31
      Cursor = crHandPoint
      AllowAllUp = True
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 1
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 1)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton5: TKVTranButton
      Left = 40
      Top = 228
      Width = 200
      Height = 31
      Cursor = crHandPoint
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 2
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 2)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object KVTranButton6: TKVTranButton
      Left = 40
      Top = 257
      Width = 200
      Height = 31
      Cursor = crHandPoint
      ButtonMaske_1.Resource = 'KVTRAN_MASKE'
      ButtonTyp = Schalter
      GroupIndex = 2
      Glyph1.Resource = 'KVTRAN_GLYPH'
      Glyph_1_Num = 4
      TextAlignmentV = tlCenter
      TextColor_GedruecktShadow = clSilver
      TextColor_MarkiertNormal = clYellow
      TextOffsetH = 40
      TextStyle = taShadow
      AutoSize = True
      Caption = 'als Schalter (GroupIndex 2)'
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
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
    object Panel2: TPanel
      Left = 28
      Top = 228
      Width = 381
      Height = 101
      Cursor = 5
      Caption = 'Hier klicken !!!'
      Color = clInfoBk
      DragKind = dkDock
      TabOrder = 0
      OnClick = Panel2Click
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
      object Splitter1: TSplitter
        Left = 104
        Top = 0
        Height = 168
        ResizeStyle = rsUpdate
      end
      object Panel5: TPanel
        Left = 107
        Top = 0
        Width = 274
        Height = 168
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 1
        object Panel6: TPanel
          Left = 0
          Top = 0
          Width = 274
          Height = 80
          Align = alTop
          Caption = 'Panel6'
          Color = clInfoBk
          TabOrder = 0
        end
        object Splitter2: TSplitter
          Left = 0
          Top = 80
          Width = 274
          Height = 3
          Cursor = crVSplit
          Align = alTop
          ResizeStyle = rsUpdate
        end
        object Panel7: TPanel
          Left = 0
          Top = 83
          Width = 274
          Height = 85
          Align = alClient
          Caption = 'Panel7'
          Color = clInfoBk
          TabOrder = 1
        end
      end
    end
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
  object P_KVTrackBar: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 11
    Visible = False
    object PC_KVTrackBar: TPageControl
      Left = 0
      Top = 0
      Width = 432
      Height = 350
      ActivePage = TS_KVTrackBar_H
      Align = alClient
      TabOrder = 0
      object TS_KVTrackBar_V: TTabSheet
        Caption = 'Vertikal'
        object Panel3D3: TPanel3D
          Align = alClient
          BevelOuter = bvNone
          TabOrder = 0
          Picture.Resource = 'HG'
          PictureDock = True
          PictureFullRepaint = False
          Text.Strings = (
            '')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          object LegendImage1: TImage
            Left = 32
            Top = 57
            AutoSize = True
            Picture.Resource = 'KVTB1_LEGEND'
            Transparent = True
          end
          object LegendImage2: TImage
            Left = 106
            Top = 72
            AutoSize = True
            Picture.Resource = 'KVTB2_LEGEND'
            Transparent = True
          end
          object LegendImage3: TImage
            Left = 139
            Top = 61
            AutoSize = True
            Picture.Resource = 'KVTB3_LEGEND'
            Transparent = True
          end
          object LegendImage4: TImage
            Left = 194
            Top = 13
            AutoSize = True
            Picture.Resource = 'KVTB4_LEGEND'
            Transparent = True
          end
          object LegendImage5: TImage
            Left = 239
            Top = 61
            AutoSize = True
            Picture.Resource = 'KVTB5_LEGEND'
            Transparent = True
          end
          object KVTrackBar1: TKVTrackBar
            Left = 22
            Top = 97
            Width = 50
            Height = 200
            Tag = 101
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Orientation = trVertikal
            Position = 5
            TabOrder = 0
            TextStyle = tsShadow
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsShadow
            TickOffset = 5
            TrackLine.Resource = 'KVTB1_LINE'
            TrackThumb.Resource = 'KVTB1_THUMB'
            TrackOffset = 10
            Transparent = False
            OnChange = KVTrackBar1Change
          end
          object KVTrackBar2: TKVTrackBar
            Left = 101
            Top = 97
            Width = 30
            Height = 200
            Tag = 102
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Font.Height = -11
            Font.Name = 'Tahoma'
            ParentFont = False
            Orientation = trVertikal
            Position = 8
            TabOrder = 1
            TextStyle = tsNormal
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TickHeight = 3
            TickOffset = 2
            TrackLine.Resource = 'KVTB2_LINE'
            TrackThumb.Resource = 'KVTB2_THUMB'
            TrackOffset = 10
            Transparent = True
            OnChange = KVTrackBar1Change
          end
          object KVTrackBar3: TKVTrackBar
            Left = 144
            Top = 97
            Width = 30
            Height = 200
            Tag = 103
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Orientation = trVertikal
            Position = 3
            TabOrder = 2
            TextStyle = tsNone
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TrackLine.Resource = 'KVTB3_LINE'
            TrackThumb.Resource = 'KVTB3_THUMB'
            TrackOffset = 10
            Transparent = True
            OnChange = KVTrackBar1Change
          end
          object KVTrackBar4: TKVTrackBar
            Left = 189
            Top = 97
            Width = 40
            Height = 200
            Tag = 104
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Orientation = trVertikal
            Position = 0
            TabOrder = 3
            TextStyle = tsNormal
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TrackLineStart.Resource = 'KVTB4_LINESTART'
            TrackLineEnde.Resource = 'KVTB4_LINEEND'
            TrackLine.Resource = 'KVTB4_LINE'
            TrackThumb.Resource = 'KVTB4_THUMB'
            TrackOffset = 10
            Transparent = True
            OnChange = KVTrackBar1Change
          end
          object KVTrackBar5: TKVTrackBar
            Left = 237
            Top = 97
            Width = 45
            Height = 200
            Tag = 105
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Font.Height = -11
            Font.Name = 'Comic Sans MS'
            ParentFont = False
            Orientation = trVertikal
            Position = 0
            TabOrder = 4
            TextStyle = tsNormal
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNone
            TickWidth = 4
            TickOffset = 4
            TrackLine.Resource = 'KVTB5_LINE'
            TrackThumb.Resource = 'KVTB5_THUMB'
            TrackOffset = 10
            Transparent = False
            OnChange = KVTrackBar1Change
          end
          object L1: TLabel
            Left = 22
            Top = 298
            Width = 50
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '5'
            Color = 14548991
            Font.Color = clWindowText
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L2: TLabel
            Left = 101
            Top = 298
            Width = 30
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '8'
            Color = 14548991
            Font.Color = clWindowText
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L3: TLabel
            Left = 144
            Top = 298
            Width = 30
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '3'
            Color = 14548991
            Font.Color = clWindowText
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L4: TLabel
            Left = 189
            Top = 298
            Width = 40
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Color = 14548991
            Font.Color = clWindowText
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L5: TLabel
            Left = 237
            Top = 298
            Width = 44
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Color = 14548991
            Font.Color = clWindowText
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
        end
      end
      object TS_KVTrackBar_H: TTabSheet
        Caption = 'Horizontal'
        object P_KVTrackBar_P: TPanel3D
          Align = alClient
          BevelOuter = bvNone
          TabOrder = 0
          PictureDock = True
          Text.Strings = (
            '')
          TextOutlineColor = clWhite
          TextOutlineMode = pmCopy
          TextOutlineStyle = psSolid
          TextOutlineWidth = 0
          object KVTrackBar6: TKVTrackBar
            Left = 58
            Top = 19
            Width = 300
            Height = 45
            Tag = 106
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Position = 0
            TabOrder = 0
            TextStyle = tsShadow
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TrackLine.Resource = 'KVTB6_LINE'
            TrackThumb.Resource = 'KVTB6_THUMB'
            TrackOffset = 10
            Transparent = False
            OnChange = KVTrackBar6Change
          end
          object KVTrackBar7: TKVTrackBar
            Left = 58
            Top = 73
            Width = 300
            Height = 45
            Tag = 107
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Font.Color = clWhite
            Font.Height = -11
            Font.Name = 'MS Sans Serif'
            ParentFont = False
            Position = 0
            TabOrder = 1
            TextStyle = tsShadow
            TickColor = 11823179
            TickColorShadow = 14465451
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TrackLineStart.Resource = 'KVTB7_LINESTART'
            TrackLineEnde.Resource = 'KVTB7_LINEEND'
            TrackLine.Resource = 'KVTB7_LINE'
            TrackThumb.Resource = 'KVTB7_THUMB'
            TrackOffset = 10
            Transparent = True
            OnChange = KVTrackBar6Change
          end
          object KVTrackBar8: TKVTrackBar
            Left = 58
            Top = 120
            Width = 300
            Height = 45
            Tag = 108
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Position = 0
            TabOrder = 2
            TextStyle = tsNormal
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TrackLine.Resource = 'KVTB8_LINE'
            TrackThumb.Resource = 'KVTB8_THUMB'
            TrackOffset = 10
            Transparent = True
            OnChange = KVTrackBar6Change
          end
          object KVTrackBar9: TKVTrackBar
            Left = 58
            Top = 170
            Width = 300
            Height = 45
            Tag = 109
            AktiverText = clBlack
            AktiverTextShadow = clWhite
            DisabledColor = clBlack
            Position = 0
            TabOrder = 3
            TextStyle = tsNormal
            TickColor = clBlack
            TickColorShadow = clWhite
            TickMarks = tmTopLeft
            TickStep = 1
            TickStyle = tsNormal
            TrackLine.Resource = 'KVTB9_LINE'
            TrackThumb.Resource = 'KVTB9_THUMB'
            TrackOffset = 10
            Transparent = True
            OnChange = KVTrackBar6Change
          end
          object L6: TLabel
            Left = 23
            Top = 35
            Width = 30
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Color = 14548991
            Font.Color = clBlack
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L7: TLabel
            Left = 23
            Top = 88
            Width = 30
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Color = 14548991
            Font.Color = clBlack
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L8: TLabel
            Left = 23
            Top = 130
            Width = 30
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Color = 14548991
            Font.Color = clBlack
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
          object L9: TLabel
            Left = 23
            Top = 189
            Width = 30
            Height = 22
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Color = 14548991
            Font.Color = clBlack
            Font.Height = -16
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentColor = False
            ParentFont = False
          end
        end
      end
    end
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
  object P_PanelImg: TPanel
    Left = 0
    Top = 132
    Width = 432
    Height = 350
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 13
    Visible = False
    object SB1: TStatusBar
      Left = 0
      Top = 331
      Width = 432
      Height = 19
      Panels = <
        item
          Width = 100
        end
        item
          Width = 100
        end
        item
          Width = 100
        end
        item
          Width = 100
        end>
      SimplePanel = False
    end
    object PanelPal1: TPanelPal
      Left = 0
      Top = 245
      Width = 432
      Height = 86
      Align = alBottom
    end
    object Panel1: TPanel
      Left = 0
      Top = 0
      Width = 230
      Height = 245
      Align = alLeft
      BevelOuter = bvNone
      TabOrder = 0
      object STV: TShellTreeView
        Left = 0
        Top = 0
        Width = 230
        Height = 110
        ObjectTypes = [otFolders]
        Root = 'rfDesktop'
        ShellListView = SLV
        UseShellImages = True
        Align = alTop
        AutoRefresh = False
        Indent = 19
        RightClickSelect = True
        ShowRoot = False
        TabOrder = 0
      end
      object Splitter4: TSplitter
        Left = 0
        Top = 110
        Width = 230
        Height = 3
        Cursor = crVSplit
        Align = alTop
      end
      object SLV: TShellListView
        Left = 0
        Top = 113
        Width = 230
        Height = 132
        ObjectTypes = [otFolders, otNonFolders]
        Root = 'rfDesktop'
        ShellTreeView = STV
        Sorted = True
        Align = alClient
        HideSelection = False
        ReadOnly = False
        TabOrder = 1
        ViewStyle = vsReport
        OnChange = SLVChange
      end
    end
    object Splitter3: TSplitter
      Left = 230
      Top = 0
      Width = 3
      Height = 245
    end
    object Panel8: TPanel
      Left = 233
      Top = 0
      Width = 199
      Height = 245
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 1
      object Panel9: TPanel
        Left = 0
        Top = 0
        Width = 199
        Height = 110
        Align = alTop
        TabOrder = 0
        object StaticText2: TStaticText
          Left = 1
          Top = 1
          Width = 197
          Height = 17
          Align = alTop
          Caption = 'TPanelImg'
          TabOrder = 0
        end
        object PanelImg1: TPanelImg
          Left = 1
          Top = 18
          Width = 197
          Height = 91
          Align = alClient
          BevelOuter = bvLowered
          TabOrder = 1
          PictureTransparent = False
        end
      end
      object Splitter6: TSplitter
        Left = 0
        Top = 110
        Width = 199
        Height = 3
        Cursor = crVSplit
        Align = alTop
      end
      object Panel10: TPanel
        Left = 0
        Top = 113
        Width = 199
        Height = 132
        Align = alClient
        TabOrder = 1
        object StaticText1: TStaticText
          Left = 1
          Top = 1
          Width = 197
          Height = 17
          Align = alTop
          Caption = 'TPanelImgEx mit TPanelPal'
          TabOrder = 0
        end
        object PanelImgEx1: TPanelImgEx
          Left = 1
          Top = 18
          Width = 197
          Height = 113
          Align = alClient
          BevelOuter = bvLowered
          TabOrder = 1
          OnPictureChange = PanelImgEx1PictureChange
          PanelPal = PanelPal1
          ProgressBarColor = clActiveCaption
          ProgressBarStyle = sbsNone
          ProgressBkColor = clBtnFace
          ProgressHeight = 13
          ProgressSmooth = True
        end
      end
    end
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
    object P_ProgBar_P: TPanel3D
      Left = 0
      Top = 0
      Width = 432
      Height = 209
      Align = alTop
      BevelOuter = bvNone
      TabOrder = 0
      PictureDock = True
      Text.Strings = (
        '')
      TextOutlineColor = clWhite
      TextOutlineMode = pmCopy
      TextOutlineStyle = psSolid
      TextOutlineWidth = 0
      object ProgBar1: TProgBar
        Left = 5
        Top = 7
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        Position = 50
      end
      object ProgBar2: TProgBar
        Left = 5
        Top = 26
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        Position = 50
      end
      object ProgBar3: TProgBar
        Left = 5
        Top = 75
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        Position = 50
        Smooth = True
      end
      object ProgBar4: TProgBar
        Left = 5
        Top = 95
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        Position = 50
        Smooth = True
      end
      object ProgBar5: TProgBar
        Left = 292
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar6: TProgBar
        Left = 312
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar7: TProgBar
        Left = 362
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
      object ProgBar8: TProgBar
        Left = 381
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
    end
    object TrackBar1: TTrackBar
      Left = 0
      Top = 310
      Width = 432
      Height = 40
      Align = alBottom
      Frequency = 2
      Max = 100
      Position = 50
      TabOrder = 1
      ThumbLength = 28
      OnChange = TrackBar1Change
    end
    object RadioGroup1: TRadioGroup
      Left = 15
      Top = 214
      Width = 106
      Height = 89
      Caption = '  BorderStyle  '
      ItemIndex = 1
      Items.Strings = (
        'sbsNone'
        'sbsLowered'
        'sbsRaised'
        'sbsSingle')
      TabOrder = 2
      OnClick = RadioGroup1und2Click
    end
    object RadioGroup2: TRadioGroup
      Left = 127
      Top = 214
      Width = 106
      Height = 89
      Caption = '  BarStyle  '
      ItemIndex = 1
      Items.Strings = (
        'sbsNone'
        'sbsLowered'
        'sbsRaised'
        'sbsSingle')
      TabOrder = 3
      OnClick = RadioGroup1und2Click
    end
    object Label25: TLabel
      Left = 240
      Top = 211
      Caption = 'Background Color:'
    end
    object Label26: TLabel
      Left = 240
      Top = 259
      Caption = 'Bar Color:'
    end
    object ColorComboBox1: TColorComboBox
      Left = 240
      Top = 227
      Width = 130
      Height = 22
      ItemHeight = 16
      TabOrder = 4
      OnChange = ColorComboBox1Change
      ItemColor = clBtnFace
    end
    object ColorComboBox2: TColorComboBox
      Left = 240
      Top = 275
      Width = 130
      Height = 22
      ItemHeight = 16
      TabOrder = 5
      OnChange = ColorComboBox2Change
      ItemColor = clHighlight
    end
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
    object P_ProgBarTrans_P: TPanel3D
      Left = 0
      Top = 0
      Width = 432
      Height = 209
      Align = alTop
      BevelOuter = bvNone
      TabOrder = 0
      PictureDock = True
      Text.Strings = (
        '')
      TextOutlineColor = clWhite
      TextOutlineMode = pmCopy
      TextOutlineStyle = psSolid
      TextOutlineWidth = 0
      object ProgBar9: TProgBarTrans
        Left = 5
        Top = 7
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        mitOffset = False
        Position = 50
      end
      object ProgBar10: TProgBarTrans
        Left = 5
        Top = 26
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Position = 50
      end
      object ProgBar11: TProgBarTrans
        Left = 5
        Top = 75
        Width = 200
        Height = 13
        BarColor = clActiveCaption
        mitOffset = False
        Position = 50
        Smooth = True
      end
      object ProgBar12: TProgBarTrans
        Left = 5
        Top = 95
        Width = 200
        Height = 30
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Position = 50
        Smooth = True
      end
      object ProgBar13: TProgBarTrans
        Left = 292
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar14: TProgBarTrans
        Left = 312
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
      end
      object ProgBar15: TProgBarTrans
        Left = 362
        Top = 3
        Width = 13
        Height = 200
        BarColor = clActiveCaption
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
      object ProgBar16: TProgBarTrans
        Left = 381
        Top = 3
        Width = 30
        Height = 200
        BarColor = clMoneyGreen
        Color = clRed
        mitOffset = False
        Orientation = pbVertikal
        Position = 50
        Smooth = True
      end
    end
    object TrackBar2: TTrackBar
      Left = 0
      Top = 310
      Width = 432
      Height = 40
      Align = alBottom
      Frequency = 2
      Max = 100
      Position = 50
      TabOrder = 1
      ThumbLength = 28
      OnChange = TrackBar2Change
    end
    object RadioGroup3: TRadioGroup
      Left = 15
      Top = 214
      Width = 106
      Height = 89
      Caption = '  BorderStyle  '
      ItemIndex = 1
      Items.Strings = (
        'sbsNone'
        'sbsLowered'
        'sbsRaised'
        'sbsSingle')
      TabOrder = 2
      OnClick = RadioGroup3und4Click
    end
    object RadioGroup4: TRadioGroup
      Left = 127
      Top = 214
      Width = 106
      Height = 89
      Caption = '  BarStyle  '
      ItemIndex = 1
      Items.Strings = (
        'sbsNone'
        'sbsLowered'
        'sbsRaised'
        'sbsSingle')
      TabOrder = 3
      OnClick = RadioGroup3und4Click
    end
    object Label27: TLabel
      Left = 240
      Top = 211
      Caption = 'Background Color:'
    end
    object Label28: TLabel
      Left = 240
      Top = 259
      Caption = 'Bar Color:'
    end
    object ColorComboBox3: TColorComboBox
      Left = 240
      Top = 227
      Width = 130
      Height = 22
      ItemHeight = 16
      TabOrder = 4
      OnChange = ColorComboBox3Change
      ItemColor = clBtnFace
    end
    object ColorComboBox4: TColorComboBox
      Left = 240
      Top = 275
      Width = 130
      Height = 22
      ItemHeight = 16
      TabOrder = 5
      OnChange = ColorComboBox4Change
      ItemColor = clHighlight
    end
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
  object KVCursors1: TKVCursors
  end
end
