/*
 * Converts between paths of the Windows form, where drive Z: is the native root, and native ones.
 * ExpandFileName makes a path absolute and works out its dots. ToNativePath builds on that and,
 * when the exact path does not exist, looks in each folder for a name that differs only in case.
 * FromNativePath goes the other way. A backslash within a native name travels as kNameBackslash,
 * so that it is not taken for a separator.
 */
#include "platform/win/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr char16_t kRootDrive[] = u"Z:";

/// The names of a path without its drive, with "." and ".." worked out. Nothing lies above the root.
std::vector<UnicodeString> Names(const UnicodeString& path) {
    std::vector<UnicodeString> names;
    for (std::u16string_view rest = path.view(); !rest.empty();) {
        const std::u16string_view name = rest.substr(0, rest.find(PathDelim));
        // Drops the name and its separator; the minimum covers a last name without one. "\a\..\b"
        // gives "", "a", ".." and "b", which leaves only "b".
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
        if (name == u"..") {
            // Takes away one name, or none when the list is empty, so ".." at the root has no
            // effect.
            names.resize(names.size() - !names.empty());
        } else if (!name.empty() && name != u".") {
            names.emplace_back(name);
        }
    }
    return names;
}

/// A name or path of the Windows form in UTF-8, with each kNameBackslash back as the backslash that it stands for.
std::string NativeBytes(const UnicodeString& text) {
    UnicodeString bytes = text;
    std::ranges::replace(bytes, platform::kNameBackslash, u'\\');
    return ToUtf8(bytes);
}

bool Exists(const std::string& nativePath) {
    struct stat status;
    // lstat looks at the link itself, so a link whose target is gone still exists.
    return lstat(nativePath.c_str(), &status) == 0;
}

/// How the folder spells the name. Of several spellings the first in byte order wins, so that the choice is stable.
std::string Spelling(const std::string& folder, const UnicodeString& name) {
    const std::string written = NativeBytes(name);
    if (Exists(folder + written)) {
        return written;
    }
    std::string found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename();
        // For "readme" in a folder with "ReadMe" and "README", the second wins, as "E" sorts
        // before "e".
        if (AnsiSameText(platform::FromNativePath(candidate), name) && (found.empty() || candidate < found)) {
            found = candidate;
        }
    }
    return found.empty() ? written : found;
}

}  // namespace

UnicodeString ExpandFileName(const UnicodeString& path) {
    if (path.IsEmpty()) {
        return path;
    }
    UnicodeString rest = path;
    std::ranges::replace(rest, u'/', PathDelim);
    UnicodeString expanded = ExtractFileDrive(rest);
    rest.Delete(1, expanded.Length());
    if (expanded.IsEmpty()) {
        expanded = kRootDrive;
    }
    // Only drive Z: has a current folder. With "Z:\a" as the current one, "Z:b" becomes "\a\b"
    // here and "Z:\a\b" in the end.
    if (SameText(expanded, kRootDrive) && !rest.StartsWith(u"\\")) {
        std::error_code error;
        const UnicodeString current = platform::FromNativePath(std::filesystem::current_path(error).native());
        rest = current.SubString(expanded.Length() + 1) + PathDelim + rest;
    }

    const std::vector<UnicodeString> names = Names(rest);
    for (const UnicodeString& name : names) {
        expanded += PathDelim + name;
    }
    // A closing backslash is kept, and a bare root always gets one: "Z:\a\.." gives "Z:\".
    return names.empty() || rest.EndsWith(u"\\") ? expanded + PathDelim : expanded;
}

namespace platform {

std::string ToNativePath(const UnicodeString& path) {
    UnicodeString expanded = ExpandFileName(path);
    const UnicodeString drive = ExtractFileDrive(expanded);
    // Other drives have no native counterpart, and a zero character would cut the path short in a
    // system call. An empty path has no drive and ends here too.
    if (!SameText(drive, kRootDrive) || expanded.Pos(u'\0') > 0) {
        return {};
    }
    expanded.Delete(1, drive.Length());

    std::string native = ToUtf8(expanded);
    std::ranges::replace(native, '\\', '/');
    // The marked backslashes may come back only after the separators have become slashes; earlier,
    // they would be turned into slashes as well.
    native = NativeBytes(FromUtf8(native));
    if (Exists(native)) {
        return native;
    }
    native.clear();
    // Each name is looked up in the folder spelled so far, so a corrected parent is used for its
    // children.
    for (const UnicodeString& name : Names(expanded)) {
        native += '/';
        native += Spelling(native, name);
    }
    return expanded.EndsWith(u"\\") ? native + '/' : native;
}

UnicodeString FromNativePath(std::string_view path) {
    UnicodeString converted = FromUtf8(path);
    // Must come before the slashes are replaced, or real separators would be marked too. "/home/a"
    // becomes "Z:\home\a"; a relative "a/b" becomes "a\b" without a drive.
    std::ranges::replace(converted, u'\\', kNameBackslash);
    std::ranges::replace(converted, u'/', PathDelim);
    return path.starts_with('/') ? kRootDrive + converted : converted;
}

UnicodeString ShownPath(const UnicodeString& path) {
    const std::string native = ToNativePath(ExpandFileName(path));
    // A path without a native form is shown as it was given.
    return native.empty() ? path : FromUtf8(native);
}

}  // namespace platform
