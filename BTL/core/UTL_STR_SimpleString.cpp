#include "BTL/core/UTL_STR_SimpleString.h"

#include <algorithm>

#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {
namespace {

constexpr char kUnit[] = "UTL_STR_SimpleString";
enum CheckLine { kIndexLine = 363, kConstIndexLine = 369 };

template <class Char>
std::basic_string_view<Char> From(const Char* text, int offset) {
    using View = std::basic_string_view<Char>;
    const View whole = text ? View(text) : View();
    return whole.substr(std::min<std::size_t>(std::max(offset, 0), whole.size()));
}

}  // namespace

void CSimpleString::_assign(const char* text, int offset) {
    Store(From(text, offset));
}

void CSimpleString::_assign(const char16_t* text, int offset) {
    Store(AnsiString(UnicodeString(From(text, offset))).view());
}

CSimpleString& CSimpleString::operator+=(const char* text) {
    Store(view(), From(text, 0));
    return *this;
}

char& CSimpleString::operator[](int index) {
    return Verify(index >= 0 && index < length(), kUnit, kIndexLine) ? buffer_[index] : DiscardedItem<char>();
}

char CSimpleString::operator[](int index) const {
    return Verify(index >= 0 && index < length(), kUnit, kConstIndexLine) ? buffer_[index] : '\0';
}

bool CSimpleString::GetLong(std::int32_t& value) const {
    return UTL::GetLong(c_str(), value);
}

bool CSimpleString::GetDouble(double& value) const {
    return UTL::GetDouble(c_str(), value);
}

int CSimpleString::ToIntDef(int def) const {
    return AnsiString(c_str()).ToIntDef(def);
}

double CSimpleString::ToDoubleDef(double def) const {
    return BTL::ToDoubleDef(c_str(), def);
}

UnicodeString CSimpleString::FormatReal(long double number) {
    return FloatToStr(static_cast<double>(number));
}

void CSimpleString::Store(std::string_view head, std::string_view tail) {
    const std::size_t length = head.size() + tail.size();
    if (length == 0) {
        clear();
        return;
    }
    auto buffer = std::make_unique<char[]>(length + 1);
    std::ranges::copy(tail, std::ranges::copy(head, buffer.get()).out);
    buffer_ = std::move(buffer);
}

}  // namespace UTL
