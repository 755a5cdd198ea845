#pragma once

// The two file formats of the property documents. Both are profile files, in the ANSI code page unless the file has a
// byte-order mark, and start with the section "__INFO__", which tells who made and changed the file, and when.
//
// Writing makes a missing folder, and leaves alone the sections that the document does not have. It raises when the
// file cannot be written, and for a value with a line break, for which the formats have no form.

#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/props/PROP_Object.h"

namespace PROP {

class ADocument;

/// What the formats share. The document must outlive it.
class AIniFileImp : public BTL::CWIN_IniFile {
protected:
    AIniFileImp(ADocument* document, const UnicodeString& fileName, const UnicodeString& section)
        : CWIN_IniFile(fileName, section), document_(document) {}

    void WriteInfoSection();
    /// Calls ReadKey for each key of the current section.
    void ReadCurrentSection();
    virtual void ReadKey(const UnicodeString& key) = 0;

    ADocument* document_;
};

/// One section for each object, in the order of their names, with one key for each property.
class CSectionFormatIniFile : private AIniFileImp {
public:
    CSectionFormatIniFile(ADocument* document, const UnicodeString& fileName) : AIniFileImp(document, fileName, {}) {}

    void Write();
    void Read();

private:
    void ReadKey(const UnicodeString& key) override;

    UTL::GAutoPtr<CObject> object_;
};

/// One section for the document, with one key for each object, whose value is its text in square brackets.
class CKeyFormatIniFile : private AIniFileImp {
public:
    CKeyFormatIniFile(ADocument* document, const UnicodeString& fileName, const UnicodeString& section)
        : AIniFileImp(document, fileName, section) {}

    void Write();
    void Read();

private:
    void ReadKey(const UnicodeString& key) override;
};

}  // namespace PROP
