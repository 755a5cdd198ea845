#pragma once

#include "platform/rtl/Strings.h"

class TCustomIniFile;
class TStrings;

// Whole sections of INI files. A read replaces the lines of its lists; a write that fails raises EIniFileException.

namespace BTL {

/// A section without keys does not count.
bool SectionExists(const UnicodeString& file, const UnicodeString& section);
void ReadSections(const UnicodeString& file, TStrings* sections);

/// Each value stands at the index of its key.
void ReadSection(const TCustomIniFile& ini, const UnicodeString& section, TStrings* keys, TStrings* values);
void ReadSection(const UnicodeString& file, const UnicodeString& section, TStrings* keys, TStrings* values);
/// The values alone.
void ReadSectionValues(const UnicodeString& file, const UnicodeString& section, TStrings* values);

/// Unequal counts are an assertion.
void WriteSection(const UnicodeString& file, const UnicodeString& section, const TStrings* keys,
                  const TStrings* values);
/// Adds and overwrites; what only the target has stays.
void CopyIniFile(const UnicodeString& target, const UnicodeString& source);

}  // namespace BTL
