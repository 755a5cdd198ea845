#pragma once

#include <map>
#include <vector>

// Built-in German texts in the ANSI code page, for when no string table is at hand.

namespace UTL {

/// Texts by an enumeration. They are not copied, and so must be static.
template <class T>
class GStringMap {
public:
    void Add(T key, const char* text) {
        map_[key] = text;
        keys_.push_back(key);
    }
    /// Null for a key without a text.
    const char* Find(T key) const { return map_.contains(key) ? map_.at(key) : nullptr; }
    /// In the order of adding.
    const std::vector<T>& getKeys() const { return keys_; }

private:
    std::map<T, const char*> map_;
    std::vector<T> keys_;
};

enum class EXStrings {
    InternalError,
    IniFileWriteProtected,  ///< Holds "%s" for the file name.
};

class XMsg : public GStringMap<EXStrings> {
public:
    XMsg();
};

class Ci18n {
public:
    /// Null for a key without a text.
    static const char* GetString(EXStrings key);
};

}  // namespace UTL
