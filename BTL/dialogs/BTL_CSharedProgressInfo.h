#pragma once

#include <array>
#include <optional>

#include "BTL/dialogs/BTL_AProgressInfo.h"
#include "BTL/system/WIN_CSharedMemory.h"

namespace BTL {

/// The block that a working process shares with those that watch it. Its layout is a format between programs.
/// Maximum and position change in one piece; a text that is read while it changes may mix old and new characters.
class CSharedProgressInfoData {
public:
    void Clear() { *this = {}; }

    std::int64_t getMax() const;
    void setMax(std::int64_t max);
    std::int64_t getPosition() const;
    void setPosition(std::int64_t position);

    /// The setters cut a text that is too long for its field.
    UnicodeString getCaption() const { return Caption.get(); }
    void setCaption(const UnicodeString& text) { Caption.set(text); }
    UnicodeString getText1() const { return Text1.get(); }
    void setText1(const UnicodeString& text) { Text1.set(text); }
    UnicodeString getText2() const { return Text2.get(); }
    void setText2(const UnicodeString& text) { Text2.set(text); }
    UnicodeString getTextLines() const { return TextLines.get(); }
    void setTextLines(const UnicodeString& text) { TextLines.set(text); }
    UnicodeString getMessage() const { return Message.get(); }
    void setMessage(const UnicodeString& text) { Message.set(text); }
    UnicodeString getCommandLine() const { return CommandLine.get(); }
    void setCommandLine(const UnicodeString& text) { CommandLine.set(text); }

    template <std::size_t kCapacity>
    struct Text {
        /// It does not rely on another process for the final zero.
        UnicodeString get() const {
            const std::u16string_view all(characters.data(), kCapacity);
            return UnicodeString(all.substr(0, all.find(u'\0')));
        }
        void set(const UnicodeString& text) {
            const std::size_t length = text.view().copy(characters.data(), kCapacity);
            std::char_traits<char16_t>::assign(characters.data() + length, kCapacity - length, u'\0');
        }

        std::array<char16_t, kCapacity + 1> characters{};
    };

    std::uint32_t ProcessId = 0;  ///< Of the block's creator, like the start time and the command line.
    std::uint32_t Reserved1 = 0;
    double StartTime = 0;  ///< A TDateTime.
    std::int64_t Max = 0;
    std::int64_t Position = 0;
    Text<100> Caption;
    Text<100> Text1;
    Text<100> Text2;
    Text<100> TextLines;
    Text<512> Message;
    Text<1024> CommandLine;
    std::uint32_t Reserved2 = 0;
};

/// Writes progress into a named block for other processes, or reads it there. A writer creates the block, or takes it
/// as it is; when that fails, the constructor raises XLastError. A reader ignores the setters, and without a block
/// gives zeros and empty texts for as long as it lives.
class CSharedProgressInfo : public AProgressInfo {
public:
    explicit CSharedProgressInfo(const UnicodeString& name);
    /// The name is the prefix followed by the process id; 0 stands for this process.
    CSharedProgressInfo(const UnicodeString& prefix, std::uint32_t processId)
        : CSharedProgressInfo(false, prefix, processId) {}
    CSharedProgressInfo(bool readOnly, const UnicodeString& prefix, std::uint32_t processId);

    const CSharedProgressInfoData& getData() const { return *readData_; }

    std::int64_t getMax() const override { return readData_->getMax(); }
    void setMax(std::int64_t max) override { writeData_->setMax(max); }
    std::int64_t getPosition() const override { return readData_->getPosition(); }
    void setPosition(std::int64_t position) override { writeData_->setPosition(position); }
    UnicodeString getCaption() const override { return readData_->getCaption(); }
    void setCaption(const UnicodeString& text) override { writeData_->setCaption(text); }
    UnicodeString getText1() const override { return readData_->getText1(); }
    void setText1(const UnicodeString& text) override { writeData_->setText1(text); }
    UnicodeString getText2() const override { return readData_->getText2(); }
    void setText2(const UnicodeString& text) override { writeData_->setText2(text); }
    UnicodeString getTextLines() const override { return readData_->getTextLines(); }
    void setTextLines(const UnicodeString& text) override { writeData_->setTextLines(text); }
    UnicodeString getMessage() const override { return readData_->getMessage(); }
    void setMessage(const UnicodeString& text) override { writeData_->setMessage(text); }

private:
    static const CSharedProgressInfoData kNoData;

    void InitSharedMemory(bool readOnly, const UnicodeString& name, std::uint32_t processId);

    std::optional<WIN::CSharedMemory> memory_;
    CSharedProgressInfoData discarded_;  // Takes what is written to a reader.
    const CSharedProgressInfoData* readData_ = &kNoData;
    CSharedProgressInfoData* writeData_ = &discarded_;
};

}  // namespace BTL
