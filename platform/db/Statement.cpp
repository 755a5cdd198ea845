#include "platform/db/private/Statement.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform {
namespace {

constexpr char16_t kPastOneByte = 0x80;

/// Into a buffer that keeps its room from one row to the next.
void WriteUtf8(const UnicodeString& whole, std::string& bytes) {
    const std::u16string_view text = whole.view();
    // Most texts are ASCII, which this one pass writes as they are; the others go to the general converter.
    bytes.resize(text.size());
    char16_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        units |= text[i];
        bytes[i] = static_cast<char>(text[i]);
    }
    if (units >= kPastOneByte) {
        bytes = ToUtf8(whole);
    }
}

UnicodeString Decode(std::string_view bytes) {
    // Most texts are ASCII, and a table has hundreds of thousands of them: those are widened as they are copied, into
    // room that is not cleared first.
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* last = first + bytes.size();
    const bool ascii = std::all_of(first, last, [](unsigned char unit) { return unit < kPastOneByte; });
    return ascii ? UnicodeString(std::u16string(first, last)) : FromUtf8(bytes);
}

}  // namespace

Statement::Statement(sqlite3* database, const UnicodeString& sql) : database_(database) {
    const std::string text = ToUtf8(sql);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    Check(sqlite3_prepare_v2(database, text.c_str(), -1, &statement, &tail));
    handle_.reset(statement);
    if (!statement || text.find_first_not_of(" \t\r\n", tail - text.c_str()) != std::string::npos) {
        throw EDatabaseError(u"Exactly one SQL statement is expected");
    }
    marks_.resize(sqlite3_bind_parameter_count(statement));
}

void Statement::Bind(std::span<const TFieldValue> params) {
    sqlite3_reset(handle());
    if (sqlite3_bind_parameter_count(handle()) != std::ssize(params)) {
        throw EDatabaseError(u"The statement needs another number of parameters");
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        BindMark(static_cast<int>(i) + 1, params[i], marks_[i]);
    }
}

void Statement::BindMark(int index, const TFieldValue& value, Mark& mark) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    const auto* real = std::get_if<double>(&value);
    const auto* text = std::get_if<UnicodeString>(&value);
    const std::uint64_t bits = integer ? std::bit_cast<std::uint64_t>(*integer)
                               : real  ? std::bit_cast<std::uint64_t>(*real)
                                       : 0;
    const bool sameKind = mark.kind == value.index();
    if (text) {
        WriteUtf8(*text, nextText_);
        if (sameKind && mark.text == nextText_) {
            return;
        }
    } else if (sameKind && mark.bits == bits) {
        return;
    }
    mark.kind = Mark::kUnknown;
    if (integer) {
        Check(sqlite3_bind_int64(handle(), index, *integer));
    } else if (real) {
        Check(sqlite3_bind_double(handle(), index, *real));
    } else if (text) {
        // The mark's former text is no longer read once it is bound anew.
        std::swap(mark.text, nextText_);
        Check(sqlite3_bind_text64(handle(), index, mark.text.c_str(), mark.text.size(), SQLITE_STATIC, SQLITE_UTF8));
    } else {
        Check(sqlite3_bind_null(handle(), index));
    }
    mark.kind = value.index();
    mark.bits = bits;
}

bool Statement::Step() {
    const int code = sqlite3_step(handle());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        // Resetting keeps the message, and frees the locks that a failed statement may hold.
        sqlite3_reset(handle());
        Check(code);
    }
    return code == SQLITE_ROW;
}

TFieldValue Statement::Value(int column) const {
    sqlite3_value* value = sqlite3_column_value(handle(), column);
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_value_int64(value)};
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Decode({text, static_cast<std::size_t>(sqlite3_value_bytes(value))});
        }
    }
}

EDatabaseFault FaultOf(int code) {
    switch (code & 0xFF) {  // An extended code holds its primary one in the low byte.
        case SQLITE_FULL: return EDatabaseFault::DiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return EDatabaseFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return EDatabaseFault::Locked;
        case SQLITE_IOERR: return EDatabaseFault::InputOutput;
        default: return EDatabaseFault::Other;
    }
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK) {
        throw EDatabaseError(FromUtf8(sqlite3_errmsg(database_)), FaultOf(code));
    }
}

}  // namespace platform
