#include "host/classes/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// --- TStream ---

Int64 TStream::Size() {
  const Int64 position = Seek(0, soCurrent);
  const Int64 size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::SetSize(Int64) {}

void TStream::ReadBuffer(void* buffer, Int64 count) {
  if (count < 0 || (count != 0 && Read(buffer, count) != count))
    throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
  if (count < 0 || (count != 0 && Write(buffer, count) != count))
    throw EWriteError("Stream write error");
}

Int64 TStream::CopyFrom(TStream* source, Int64 count) {
  if (count == 0) {
    source->SetPosition(0);
    count = source->Size();
  }
  const Int64 result = count;
  constexpr Int64 kBufferSize = 0xF000;
  std::vector<Byte> buffer(std::size_t(std::min(count, kBufferSize)));
  while (count > 0) {
    const Int64 n = std::min(count, kBufferSize);
    source->ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    count -= n;
  }
  return result;
}

// --- TCustomMemoryStream ---

void TCustomMemoryStream::SetPointer(Byte* memory, Int64 size) {
  FMemory = memory;
  FSize = size;
}

Int64 TCustomMemoryStream::Read(void* buffer, Int64 count) {
  if (FPosition < 0 || count <= 0 || FPosition >= FSize) return 0;
  const Int64 n = std::min(count, FSize - FPosition);
  std::memcpy(buffer, FMemory + FPosition, std::size_t(n));
  FPosition += n;
  return n;
}

Int64 TCustomMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  switch (origin) {
    case soBeginning: FPosition = offset; break;
    case soCurrent: FPosition += offset; break;
    case soEnd: FPosition = FSize + offset; break;
  }
  return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream* stream) {
  if (FSize != 0) stream->WriteBuffer(FMemory, FSize);
}

void TCustomMemoryStream::SaveToFile(const String& fileName) {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(&stream);
}

// --- TMemoryStream ---

TMemoryStream::~TMemoryStream() = default;

void TMemoryStream::SetSize(Int64 value) {
  if (value < 0) value = 0;
  const Int64 oldSize = FSize;
  Reserve(value);
  // The buffer grows uncleared: the new bytes become zero here, once.
  if (value > oldSize) std::memset(FData.data() + oldSize, 0, std::size_t(value - oldSize));
  SetPointer(FData.data(), value);
  if (FPosition > value) FPosition = value;
}

void TMemoryStream::Reserve(Int64 capacity) {
  const Int64 oldCapacity = Int64(FData.size());
  if (capacity <= oldCapacity) return;
  // Grow by at least half again, so that many small writes stay linear.
  const Int64 grown = std::max<Int64>(capacity, oldCapacity + oldCapacity / 2);
  FData.resize(std::size_t((grown + 0x1FFF) & ~Int64(0x1FFF)));
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
  if (FPosition < 0 || count <= 0) return 0;
  const Int64 end = FPosition + count;
  if (end > FSize) {
    const Int64 position = FPosition;
    SetSize(end);  // bytes between the old end and the position become zero
    FPosition = position;
  }
  std::memcpy(FMemory + FPosition, buffer, std::size_t(count));
  FPosition = end;
  return count;
}

void TMemoryStream::Clear() {
  FData.clear();
  FData.shrink_to_fit();
  SetPointer(nullptr, 0);
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream* stream) {
  stream->SetPosition(0);
  ReadFromStream(stream, stream->Size());
}

// The bytes go from the source straight into the stream's memory, which is not cleared
// first: a large file is written once, not zeroed and then written. They are read in
// blocks: one copy of a whole large file takes the path past the cache (non-temporal
// stores), which is slower than block copies and leaves nothing of the file in the
// cache for whoever reads it next, mostly a picture decoder.
void TMemoryStream::ReadFromStream(TStream* source, Int64 count) {
  constexpr Int64 kBlock = 64 * 1024;
  if (count < 0) count = 0;
  Reserve(count);
  Int64 got = 0;
  while (got < count) {
    const Int64 n = source->Read(FData.data() + got, std::min(kBlock, count - got));
    if (n <= 0) break;
    got += n;
  }
  if (got < count) {
    // No stale or unread byte may ever show through the stream.
    std::memset(FData.data(), 0, std::size_t(count));
    SetPointer(FData.data(), 0);
    FPosition = 0;
    throw EReadError("Stream read error");
  }
  SetPointer(FData.data(), count);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const String& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&stream);
}

// --- TReadOnlyMemoryStream ---

TReadOnlyMemoryStream::TReadOnlyMemoryStream(const void* memory, Int64 size) {
  SetPointer(static_cast<Byte*>(const_cast<void*>(memory)), size);
}

Int64 TReadOnlyMemoryStream::Write(const void*, Int64) { return 0; }

// --- TFileStream ---

TFileStream::TFileStream(const String& fileName, Word mode) : FFileName(fileName) {
  const bool create = mode == fmCreate;
  int flags = O_CLOEXEC;
  if (create) {
    flags |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    switch (mode & 3) {
      case fmOpenWrite: flags |= O_WRONLY; break;
      case fmOpenReadWrite: flags |= O_RDWR; break;
      // Opening a pipe for reading would wait for a writer: open without waiting and
      // refuse what is not a file below.
      default: flags |= O_RDONLY | O_NONBLOCK; break;
    }
  }
  int error = 0;
  do {
    FHandle = ::open(fileName.c_str(), flags, 0666);
  } while (FHandle < 0 && errno == EINTR);
  if (FHandle < 0) {
    error = errno;
  } else {
    // A directory opens for reading on this system but is no file to stream; nor are
    // pipes, sockets and devices, which could block or never end.
    struct stat info{};
    const bool reading = (flags & O_NONBLOCK) != 0;
    if (::fstat(FHandle, &info) == 0 && (S_ISDIR(info.st_mode) || (reading && !S_ISREG(info.st_mode)))) {
      ::close(FHandle);
      FHandle = -1;
      error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    } else if (reading) {
      ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
    }
  }
  if (FHandle < 0) {
    const String reason = std::strerror(error);
    if (create) throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + reason);
  }
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

Int64 TFileStream::Read(void* buffer, Int64 count) {
  Int64 done = 0;
  auto* out = static_cast<Byte*>(buffer);
  while (done < count) {
    const ssize_t n = ::read(FHandle, out + done, std::size_t(std::min<Int64>(count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
  Int64 done = 0;
  const auto* in = static_cast<const Byte*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(FHandle, in + done, std::size_t(std::min<Int64>(count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  return Int64(::lseek(FHandle, off_t(offset), whence));
}

void TFileStream::SetSize(Int64 value) {
  const Int64 position = Position();
  if (::ftruncate(FHandle, off_t(value)) != 0) throw EWriteError("Stream write error");
  if (position > value) SetPosition(value);
}

// --- File names and strings ---

bool FileExists(const String& fileName) {
  struct stat info{};
  return ::stat(fileName.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

String ExtractFileExt(const String& fileName) {
  const auto pos = fileName.find_last_of("./");
  if (pos == String::npos || fileName[pos] != '.') return String();
  return fileName.substr(pos);
}

String ExtractFileName(const String& fileName) {
  const auto pos = fileName.rfind('/');
  return pos == String::npos ? fileName : fileName.substr(pos + 1);
}

String ExtractFilePath(const String& fileName) {
  const auto pos = fileName.rfind('/');
  return pos == String::npos ? String() : fileName.substr(0, pos + 1);
}

String IntToStr(Int64 value) { return std::to_string(value); }
