#include "BTL/collections/BTL_VARI_CNameValuePairs.h"

#include "BTL/core/BTL_VARI_Utilities.h"
#include "platform/rtl/Lists.h"

namespace BTL {
namespace {

UnicodeString SqlAssignment(const CNameValuePair& pair) {
    return pair.Name + u"=" + VarToSqlValue(pair.Value);
}

}  // namespace

void CNameValuePairs::AddSqlUpdateAssignTo(TStrings* lines) const {
    for (const CNameValuePair& pair : *this) {
        lines->Add(SqlAssignment(pair));
    }
}

UnicodeString CNameValuePairs::GetSqlUpdateAssign() const {
    UnicodeString sql;
    for (const CNameValuePair& pair : *this) {
        if (!sql.IsEmpty()) {
            sql += u',';
        }
        sql += SqlAssignment(pair);
    }
    return sql;
}

UnicodeString CNameValuePairs::_getDebugInfo() const {
    TStringList items;
    for (const auto& [name, value] : *this) {
        items.Add(name + u"=" + VarToStrDef(value, u""));
    }
    return items.getCommaText();
}

}  // namespace BTL
