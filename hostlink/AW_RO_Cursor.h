#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"

namespace AW {

class ARoObject;
class CRoDatabase;
class CRoFieldNos;
class CRoKey;

/// Walks the records of one class, forwards.
///
///     for (cursor.Open1(); !cursor.isEof(); cursor.Next()) { Use(cursor.getCurRecord()); }
class CRoCursor : public ALink {
public:
    CRoCursor(THandle handle, ELinkMode mode);
    CRoCursor(const CRoDatabase& database, std::int32_t classId);
    ~CRoCursor();

    /// Over all records.
    void Open1(std::int32_t value = 0, bool flag = false);
    /// Over the records whose key fields equal the key. False when there is nothing to walk.
    bool Open4(const CRoKey& key, const CRoFieldNos& keyFieldNos, const CRoFieldNos& orderFieldNos);
    void Close();
    void Next();
    /// True as well when the host cannot be asked, so that a walk ends.
    bool isEof() const;
    /// Owned by the host.
    ARoObject* getCurRecord() const;
};

}  // namespace AW
