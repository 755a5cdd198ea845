/*
 * Names loaded modules, looks up resource strings and reads the version data of module files.
 * Names come from the dynamic loader, or from /proc for the process itself. Version data go
 * through ReadModuleSection, which walks the ELF section table in the file, with every offset
 * checked by ReadBytes before it is used. LoadStr searches the tables that living ResourceStrings
 * objects have entered in one shared list.
 */
#include "platform/win/Module.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include <QFile>

#include "platform/rtl/Lists.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace {

constexpr char kVersionSection[] = ".version_info";

UnicodeString& PosedExecutable() {
    static UnicodeString fileName;
    return fileName;
}

UnicodeString ExecutableFileName() {
    // The link is read once and kept, and is empty if that fails. The posed name is looked at on
    // each call, so it can be set and taken back at any time.
    static const UnicodeString real = [] {
        std::error_code ignored;
        return platform::FromNativePath(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
    }();
    return PosedExecutable().IsEmpty() ? real : PosedExecutable();
}

// The list is made at its first use, so a static ResourceStrings may register before main. It is
// then complete before that object is, which means it is destroyed later and the destructor can
// still erase from it.
std::vector<const std::map<int, UnicodeString>*>& StringTables() {
    static std::vector<const std::map<int, UnicodeString>*> tables;
    return tables;
}

/// Nothing when the bytes do not lie inside the file, which may be anything.
std::optional<std::string> ReadBytes(QFile& file, std::uint64_t offset, std::uint64_t size) {
    const auto fileSize = static_cast<std::uint64_t>(file.size());
    // Subtracting avoids a sum that could wrap. In a file of 100 bytes, offset 90 with size 20
    // fails, because 20 > 100 - 90.
    if (offset > fileSize || size > fileSize - offset || !file.seek(static_cast<qint64>(offset))) {
        return std::nullopt;
    }
    return file.read(static_cast<qint64>(size)).toStdString();
}

template <class Record>
std::optional<Record> ReadRecord(QFile& file, std::uint64_t offset) {
    const auto bytes = ReadBytes(file, offset, sizeof(Record));
    // A read can come back short even after the range test, so the length is tested again before
    // the copy.
    if (!bytes || bytes->size() != sizeof(Record)) {
        return std::nullopt;
    }
    Record record;
    std::memcpy(&record, bytes->data(), sizeof record);
    return record;
}

}  // namespace

UnicodeString GetModuleFileName(HINSTANCE module) {
    if (!module) {
        return ExecutableFileName();
    }
    Dl_info info;
    void* entry = nullptr;
    // With this flag the call stores the loader's link_map in `entry`. It gives 0 when the address
    // belongs to no loaded module.
    if (!dladdr1(module, &info, &entry, RTLD_DL_LINKMAP)) {
        return {};
    }
    // The loader lists the executable without a name.
    const std::string_view name = static_cast<const link_map*>(entry)->l_name;
    return name.empty() ? ExecutableFileName() : ExpandFileName(platform::FromNativePath(name));
}

UnicodeString LoadStr(int id) {
    // Tables are searched in the order they were registered, so the oldest one wins when two hold
    // the same number.
    for (const auto* table : StringTables()) {
        if (const auto entry = table->find(id); entry != table->end()) {
            return entry->second;
        }
    }
    return {};
}

std::size_t GetFileVersionInfoSize(const UnicodeString& fileName) {
    return platform::ReadModuleSection(fileName, kVersionSection).value_or("").size();
}

std::optional<TVersionStrings> GetFileVersionInfo(const UnicodeString& fileName) {
    const auto section = platform::ReadModuleSection(fileName, kVersionSection);
    // PLATFORM_VERSION_INFO stores a string literal with its closing zero, so a section that is
    // empty or ends otherwise is not whole.
    if (!section || !section->ends_with('\0')) {
        return std::nullopt;
    }
    TStringList lines;
    lines.setText(FromUtf8(section->c_str()));
    TVersionStrings strings;
    for (int i = 0; i < lines.getCount(); ++i) {
        // When a key occurs twice, the later line wins.
        strings[lines.getName(i)] = lines.getValueFromIndex(i);
    }
    return strings;
}

namespace platform {

HINSTANCE ModuleOf(const void* address) {
    Dl_info info;
    // The load address serves as the handle. It lies inside the module, so GetModuleFileName can
    // pass it to the loader as an address.
    return dladdr(address, &info) ? static_cast<HINSTANCE>(info.dli_fbase) : nullptr;
}

std::optional<std::string> ReadModuleSection(const UnicodeString& fileName, std::string_view name) {
    // Opening a pipe or device could block for ever.
    if (FileGetAttr(fileName) & (faDirectory | faSysFile)) {
        return std::nullopt;
    }
    QFile file(QString::fromStdString(ToNativePath(fileName)));
    const auto header = file.open(QIODevice::ReadOnly) ? ReadRecord<ElfW(Ehdr)>(file, 0) : std::nullopt;
    // sectionAt steps by the size of this process's own section header, so a table with entries of
    // another size is refused.
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_shentsize != sizeof(ElfW(Shdr))) {
        return std::nullopt;
    }
    const auto sectionAt = [&](std::uint64_t index) {
        return ReadRecord<ElfW(Shdr)>(file, header->e_shoff + index * sizeof(ElfW(Shdr)));
    };
    // This section holds the names of all the others; each sh_name is an offset into its bytes.
    const auto nameSection = sectionAt(header->e_shstrndx);
    const auto names = nameSection ? ReadBytes(file, nameSection->sh_offset, nameSection->sh_size) : std::nullopt;
    for (unsigned index = 0; names && index < header->e_shnum; ++index) {
        const auto section = sectionAt(index);
        // The offset is tested before it is added to the pointer. A name that runs to the end of
        // the table is still ended by the string's own closing zero.
        if (section && section->sh_name < names->size() && names->c_str() + section->sh_name == name) {
            return ReadBytes(file, section->sh_offset, section->sh_size);
        }
    }
    return std::nullopt;
}

void SetExecutableFileName(const UnicodeString& fileName) {
    PosedExecutable() = fileName;
}

// Of two entries with the same number, the map keeps the first. The list holds the address of
// strings_, so the object must stay where it is.
ResourceStrings::ResourceStrings(std::initializer_list<std::pair<const int, UnicodeString>> strings)
    : strings_(strings) {
    StringTables().push_back(&strings_);
}

ResourceStrings::~ResourceStrings() {
    // Erasing by address lets the objects die in any order.
    std::erase(StringTables(), &strings_);
}

}  // namespace platform
