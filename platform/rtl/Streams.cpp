/*
 * Builds the all-or-nothing calls, block copying and reading to the end on the virtual Read and
 * Write of a stream, and implements these two for bytes in memory. Both move the shared position,
 * so consecutive calls continue where the last one stopped.
 */
#include "platform/rtl/Streams.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

void TStream::ReadBuffer(void* buffer, int count) {
    if (count != 0 && Read(buffer, count) != count) {
        throw EReadError(u"Stream read error");
    }
}

void TStream::WriteBuffer(const void* buffer, int count) {
    if (count != 0 && Write(buffer, count) != count) {
        throw EWriteError(u"Stream write error");
    }
}

// A negative count also means the whole source, which is rewound first. The target is written from
// its own position. With 2.5 MiB the loop passes blocks of 1, 1 and 0.5 MiB; an exception leaves
// the blocks before it written.
std::int64_t TStream::CopyFrom(TStream* source, std::int64_t count) {
    constexpr std::int64_t kBlockSize = 1 << 20;
    if (count <= 0) {
        source->setPosition(0);
        count = source->getSize();
    }
    std::vector<char> block(std::min(count, kBlockSize));
    for (std::int64_t left = count; left > 0; left -= kBlockSize) {
        const int size = static_cast<int>(std::min(left, kBlockSize));
        source->ReadBuffer(block.data(), size);
        WriteBuffer(block.data(), size);
    }
    return count;
}

AnsiString TStream::ReadRest() {
    // A position past the end gives an empty text instead of a negative length.
    const std::int64_t left = std::max<std::int64_t>(getSize() - position_, 0);
    if (left >= INT32_MAX) {
        throw EReadError(u"The stream is too long for a text");
    }
    AnsiString bytes;
    bytes.SetLength(static_cast<int>(left));
    ReadBuffer(bytes.data(), bytes.Length());
    return bytes;
}

int TMemoryStream::Read(void* buffer, int count) {
    // The position must be tested first, because copy throws when it starts past the end.
    if (count <= 0 || position_ >= getSize()) {
        return 0;
    }
    const int copied = static_cast<int>(bytes_.copy(static_cast<char*>(buffer), count, position_));
    position_ += copied;
    return copied;
}

int TMemoryStream::Write(const void* buffer, int count) {
    if (count <= 0) {
        return 0;
    }
    // Closes a gap before the write, since replace throws past the end. With 3 bytes and position
    // 5, two zeros are added, and writing 2 bytes then gives a size of 7.
    bytes_.resize(std::max(getSize(), position_));
    bytes_.replace(position_, count, static_cast<const char*>(buffer), count);
    position_ += count;
    return count;
}

void TMemoryStream::setSize(std::int64_t size) {
    bytes_.resize(std::max<std::int64_t>(size, 0));
    position_ = std::min(position_, getSize());
}

void TMemoryStream::LoadFromFile(const UnicodeString& fileName) {
    bytes_ = TFileStream(fileName, fmOpenRead | fmShareDenyNone).ReadRest().view();
    position_ = 0;
}

TStringStream::TStringStream(const UnicodeString& text, const TEncoding* encoding)
    : TMemoryStream(encoding->GetBytes(text)), encoding_(encoding) {}

UnicodeString TStringStream::getDataString() const {
    return encoding_->GetString(AnsiString(getBytes()));
}
