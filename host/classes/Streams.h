// Streams of bytes: the toolkit's TStream with memory and file streams. Read and open
// failures raise the toolkit's stream exceptions with its messages.
#pragma once

#include <cstdio>
#include <vector>

#include "host/classes/LargeBuffer.h"
#include "host/classes/StringUtils.h"
#include "host/classes/Types.h"

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
 public:
  // Reads up to `count` bytes; returns how many were read.
  virtual Int64 Read(void* buffer, Int64 count) = 0;
  virtual Int64 Write(const void* buffer, Int64 count) = 0;
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

  Int64 Position() { return Seek(0, soCurrent); }
  void SetPosition(Int64 value) { Seek(value, soBeginning); }
  virtual Int64 Size();
  virtual void SetSize(Int64 value);

  // Exactly `count` bytes or EReadError "Stream read error".
  void ReadBuffer(void* buffer, Int64 count);
  // Exactly `count` bytes or EWriteError "Stream write error".
  void WriteBuffer(const void* buffer, Int64 count);
  // Copies `count` bytes from source's position; 0 copies the whole source.
  Int64 CopyFrom(TStream* source, Int64 count);
};

class TCustomMemoryStream : public TStream {
 public:
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override { return FSize; }
  const Byte* Memory() const { return FMemory; }
  Byte* Memory() { return FMemory; }
  void SaveToStream(TStream* stream);
  void SaveToFile(const String& fileName);

 protected:
  void SetPointer(Byte* memory, Int64 size);
  Byte* FMemory = nullptr;
  Int64 FSize = 0;
  Int64 FPosition = 0;
};

class TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;
  ~TMemoryStream() override;
  Int64 Write(const void* buffer, Int64 count) override;
  void SetSize(Int64 value) override;
  void Clear();
  void LoadFromStream(TStream* stream);
  void LoadFromFile(const String& fileName);
  // Makes the stream the `count` bytes that `source` holds from its position on, read
  // straight into the stream's memory, and moves to the start. EReadError "Stream read
  // error" when the source holds fewer; the stream is then empty.
  void ReadFromStream(TStream* source, Int64 count);

 private:
  // Makes room for `capacity` bytes; bytes past the size are not cleared.
  void Reserve(Int64 capacity);

  TPixelBuffer FData;  // uncleared growth: SetSize clears what it adds
};

// Reads a block of memory that belongs to someone else (an embedded resource).
class TReadOnlyMemoryStream : public TCustomMemoryStream {
 public:
  TReadOnlyMemoryStream(const void* memory, Int64 size);
  Int64 Write(const void* buffer, Int64 count) override;
};

enum : Word {
  fmOpenRead = 0x0000, fmOpenWrite = 0x0001, fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000, fmShareExclusive = 0x0010, fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030, fmShareDenyNone = 0x0040, fmCreate = 0xFF00
};

class TFileStream : public TStream {
 public:
  // EFOpenError "Cannot open file "name". reason" or, with fmCreate,
  // EFCreateError "Cannot create file "name". reason".
  TFileStream(const String& fileName, Word mode);
  ~TFileStream() override;
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  void SetSize(Int64 value) override;
  const String& FileName() const { return FFileName; }

 private:
  String FFileName;
  int FHandle = -1;
};

bool FileExists(const String& fileName);
String ExtractFileExt(const String& fileName);  // ".pcx", with the dot; "" for none
String ExtractFileName(const String& fileName);
String ExtractFilePath(const String& fileName);  // with the trailing separator
String IntToStr(Int64 value);
