object F: TForm
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
inline A
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
