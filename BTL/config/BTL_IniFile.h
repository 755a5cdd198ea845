#pragma once

#include <functional>

#include "BTL/config/WIN_IniFileW.h"

class TStrings;

namespace BTL {

/// Adds a walk over the keys of the section or, without a section, over the sections of the file.
class CIniFile : public WIN::CIniFileW {
public:
    using CReadCallback = std::function<void(const UnicodeString& name, CIniFile* ini)>;

    class AReadAction {
    public:
        virtual void ActOnName(const UnicodeString& name) = 0;

    protected:
        ~AReadAction() = default;
    };

    CIniFile() = default;
    explicit CIniFile(const UnicodeString& section, CReadCallback callback = {});
    CIniFile(const UnicodeString& section, const UnicodeString& file, CReadCallback callback = {});
    CIniFile(const UnicodeString& section, const UnicodeString& file, const UnicodeString& folder,
             CReadCallback callback = {});
    virtual ~CIniFile() = default;

    /// Calls Read for each name.
    void ReadAll();
    /// Appends the names.
    void GetAllKeys(TStrings* names) const;
    void ReadSections(TStrings* sections) const;
    /// The names are fetched first, so the action may change the file.
    void DoReadAll(AReadAction& action) const;

    /// Calls ReadCallback, when it is set.
    virtual void Read(const UnicodeString& name);

    CReadCallback ReadCallback;
};

/// Walks the sections of a file.
class CSectionReader : public CIniFile {
public:
    using CSectionCallback = std::function<void(const UnicodeString& section, const UnicodeString& file)>;

    explicit CSectionReader(const UnicodeString& file, CSectionCallback callback = {});

    void Read(const UnicodeString& name) override;
    bool SectionExists(const UnicodeString& section) const;
    void GetAllSections(TStrings* sections) const { GetAllKeys(sections); }

    CSectionCallback SectionCallback;
};

}  // namespace BTL
