#include "BTL/core/UTL_STR_String.h"

#include <algorithm>

#include "BTL/text/UTL_STR_Utilities.h"

namespace UTL {

CString::CString(const char* text, int n) {
    if (text && n > 0) {
        assign(text, n);
    }
}

CString::CString(const std::string& text, int pos)
    : std::string(text, std::min<std::size_t>(std::max(pos, 0), text.size())) {}

bool CString::GetLong(std::int32_t& value) const {
    return !empty() && UTL::GetLong(c_str(), value);
}

bool CString::GetDouble(double& value) const {
    return !empty() && UTL::GetDouble(c_str(), value);
}

bool CString::IsDigitString(bool allowSign, bool allowBlanks) const {
    return !empty() && UTL::IsDigitString(c_str(), allowSign, allowBlanks);
}

int CString::ToInt() const {
    return UTL::ToInt(c_str());
}

float CString::ToFloat() const {
    return UTL::ToFloat(c_str());
}

CString CString::UpperCase() const {
    return operator AnsiString().UpperCase();
}

CString CString::TrimLeft() const {
    return operator AnsiString().TrimLeft();
}

CString CString::TrimRight() const {
    return operator AnsiString().TrimRight();
}

CString CString::Trim() const {
    return operator AnsiString().Trim();
}

CString SPrintf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    CString text = VSPrintf(format, arguments);
    va_end(arguments);
    return text;
}

CString VSPrintf(const char* format, std::va_list arguments) {
    return FormatStringV(format, arguments);
}

CString IntToString(int value) {
    return std::to_string(value);
}

CString FloatToString(float value) {
    return SPrintf("%g", value);
}

}  // namespace UTL
