// Helpers of the picture codec tests: pictures as RGBA bytes (ours through drawing,
// ImageMagick's as the reference), streams of bytes, little-endian writers and metafiles.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TestData.h"
#include "host/graphics/Bitmap.h"

namespace codectest {

struct TRgba {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Pixels;  // R, G, B, A per pixel, top row first
  // Four bytes per pixel: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The
  // caller keeps x and y within the picture.
  const std::uint8_t* At(int x, int y) const { return &Pixels[(std::size_t(y) * Width + x) * 4]; }
};

// Reads a whole pixel as one 32-bit value, so the bitmap must be pf32bit.
inline std::uint32_t Pixel(TBitmap& b, int x, int y) {
  return static_cast<const std::uint32_t*>(static_cast<const TBitmap&>(b).ScanLine(y))[x];
}

// The picture as it draws: drawn once on black and once on white, which gives both its
// colours and its opacity.
inline TRgba DrawnRgba(TGraphic& graphic) {
  const int w = graphic.Width(), h = graphic.Height();
  TBitmap black(w, h, pf32bit), white(w, h, pf32bit);
  black.Canvas()->Brush()->SetColor(clBlack);
  black.Canvas()->FillRect(TRect{0, 0, w, h});
  white.Canvas()->Brush()->SetColor(clWhite);
  white.Canvas()->FillRect(TRect{0, 0, w, h});
  black.Canvas()->Draw(0, 0, &graphic);
  white.Canvas()->Draw(0, 0, &graphic);
  TRgba out{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // On black a channel shows colour * alpha / 255, and on white 255 - alpha more, so the
      // difference gives the opacity. Example: 200 at alpha 128 shows as 100 and 227; 255 - 127 is
      // 128 again.
      const std::uint32_t b = Pixel(black, x, y), wh = Pixel(white, x, y);
      std::uint8_t* o = &out.Pixels[(std::size_t(y) * w + x) * 4];
      int alphaSum = 0;
      for (int c = 0; c < 3; ++c) {
        // Shifts of 16, 8 and 0 take red, green and blue in turn.
        const int shift = 16 - 8 * c;
        const int vb = int((b >> shift) & 255), vw = int((wh >> shift) & 255);
        alphaSum += 255 - (vw - vb);
        o[c] = std::uint8_t(vb);
      }
      // The rounded mean of the three channels' opacities, since each may be off by a rounding
      // step.
      const int a = std::clamp((alphaSum + 1) / 3, 0, 255);
      o[3] = std::uint8_t(a);
      // Undoes the darkening by the black ground: 100 at alpha 128 becomes (25500 + 64) / 128 =
      // 199, one short of the 200 drawn. The limit of 255 catches rounding upwards at low alpha.
      if (a > 0 && a < 255)
        for (int c = 0; c < 3; ++c) o[c] = std::uint8_t(std::min(255, (o[c] * 255 + a / 2) / a));
    }
  return out;
}

// Takes the first path that opens; an empty result tells ReferenceRgba that there is no reference.
inline std::string ImageMagick() {
  for (const char* path : {"/usr/bin/convert", "/usr/local/bin/magick"})
    if (FILE* f = std::fopen(path, "rb")) {
      std::fclose(f);
      return path;
    }
  return "";
}

// ImageMagick's decoding of `source` (a file name, with "[n]" for a frame) as RGBA bytes,
// or nothing when ImageMagick is missing or fails.
inline std::optional<TRgba> ReferenceRgba(const std::string& source, int width, int height) {
  const std::string convert = ImageMagick();
  if (convert.empty()) return std::nullopt;
  // The quotes keep the shell from taking "[n]" as a file pattern.
  const std::string command = convert + " '" + source + "' -depth 8 rgba:- 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  // The raw output carries no size, so the caller must know it. A 10 by 10 picture needs 400
  // bytes, and fewer count as a failure.
  TRgba out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  const std::size_t got = std::fread(out.Pixels.data(), 1, out.Pixels.size(), pipe);
  const int status = pclose(pipe);
  if (status != 0 || got != out.Pixels.size()) return std::nullopt;
  return out;
}

// Compares colours where the reference is visible, and opacity everywhere; counts
// pixels off by more than `tolerance` and reports the first.
inline void ExpectSameRgba(const TRgba& ours, const TRgba& reference, int tolerance,
                           const std::string& what) {
  // Different sizes end the comparison here, before At could read outside the smaller picture.
  ASSERT_EQ(ours.Width, reference.Width) << what;
  ASSERT_EQ(ours.Height, reference.Height) << what;
  int bad = 0;
  std::string first;
  for (int y = 0; y < ours.Height; ++y)
    for (int x = 0; x < ours.Width; ++x) {
      const std::uint8_t* a = ours.At(x, y);
      const std::uint8_t* b = reference.At(x, y);
      // Opacity gets a slack of at least 2, even at tolerance 0, because DrawnRgba derives it from
      // rounded values.
      const int alphaTolerance = std::max(tolerance, 2);
      bool off = std::abs(a[3] - b[3]) > alphaTolerance;
      // At very low alpha too few levels are left to recover a colour, so it is not compared.
      // Partly transparent pixels get 4 more: with tolerance 2 a channel may differ by 6.
      if (b[3] > 8)
        for (int c = 0; c < 3; ++c) off |= std::abs(a[c] - b[c]) > tolerance + (b[3] < 255 ? 4 : 0);
      if (off && bad++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") ours " + std::to_string(a[0]) +
                "," + std::to_string(a[1]) + "," + std::to_string(a[2]) + "," + std::to_string(a[3]) +
                " reference " + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," +
                std::to_string(b[2]) + "," + std::to_string(b[3]);
    }
  EXPECT_EQ(bad, 0) << what << ": first difference at " << first;
}

// A file that cannot be opened gives an empty result, just as an empty file does.
inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::vector<std::uint8_t> data;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
    std::fclose(f);
  }
  return data;
}

inline std::unique_ptr<TMemoryStream> StreamOf(const std::vector<std::uint8_t>& bytes) {
  auto stream = std::make_unique<TMemoryStream>();
  if (!bytes.empty()) stream->WriteBuffer(bytes.data(), Int64(bytes.size()));
  // Writing leaves the position at the end, so it goes back for the reader to start at the first
  // byte.
  stream->SetPosition(0);
  return stream;
}

// Copies the whole stream, wherever its position stands.
inline std::vector<std::uint8_t> BytesOf(TMemoryStream& stream) {
  return std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Size());
}

template <class T>
std::vector<std::uint8_t> Saved(T& picture) {
  TMemoryStream stream;
  picture.SaveToStream(&stream);
  return BytesOf(stream);
}

template <class T>
void LoadBytes(T& picture, const std::vector<std::uint8_t>& bytes) {
  // The stream lives only until this function returns, so the picture must have read what it needs
  // by then.
  auto stream = StreamOf(bytes);
  picture.LoadFromStream(stream.get());
}

// Low byte first: 0x1234 becomes 34 12, and bits above the sixteenth are dropped.
inline void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
inline void PutBE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// A metafile built record by record (words and raw bytes), plain or placeable.
class TWmfWriter {
 public:
  // Appends one record and returns the writer, so that calls can be chained. The size counts
  // 16-bit words, including three for the size and function fields: two words and 3 raw bytes make
  // 7 bytes, padded to 8, so 3 + 4 = 7.
  TWmfWriter& Rec(unsigned function, std::vector<int> words, const std::string& raw = "") {
    std::vector<std::uint8_t> body;
    for (int w : words) Put16(body, unsigned(w) & 0xFFFF);
    body.insert(body.end(), raw.begin(), raw.end());
    if (body.size() % 2) body.push_back(0);
    Put32(FRecords, std::uint32_t(3 + body.size() / 2));
    Put16(FRecords, function);
    FRecords.insert(FRecords.end(), body.begin(), body.end());
    return *this;
  }
  std::vector<std::uint8_t> Bytes(bool placeable, int right = 0, int bottom = 0, int inch = 1440) {
    // Works on a copy, so the end record never enters FRecords and one writer can give both the
    // plain and the placeable form.
    std::vector<std::uint8_t> records = FRecords;
    Put32(records, 3);
    Put16(records, 0);  // end of file
    std::vector<std::uint8_t> out;
    if (placeable) {
      Put32(out, 0x9AC6CDD7u);
      Put16(out, 0);
      Put16(out, 0);
      Put16(out, 0);
      Put16(out, unsigned(right));
      Put16(out, unsigned(bottom));
      Put16(out, unsigned(inch));
      Put32(out, 0);
      // The checksum is the XOR of the ten words before it, so it must be taken while out holds
      // just these 20 bytes.
      unsigned sum = 0;
      for (std::size_t i = 0; i < out.size(); i += 2) sum ^= out[i] | (out[i + 1] << 8);
      Put16(out, sum);
    }
    Put16(out, 1);
    Put16(out, 9);
    Put16(out, 0x300);
    // The file size in words covers this 18-byte header and the records, but not the placeable
    // part: with the end record alone it is (18 + 6) / 2 = 12.
    Put32(out, std::uint32_t((18 + records.size()) / 2));
    Put16(out, 4);
    Put32(out, 64);
    Put16(out, 0);
    out.insert(out.end(), records.begin(), records.end());
    return out;
  }

 private:
  std::vector<std::uint8_t> FRecords;
};

}  // namespace codectest
