object F: TForm
  Tag = -$8000000000000000
end
