object F: TForm
  Caption = #99999999999
end
