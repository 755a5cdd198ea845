/*
 * Turns the text of a stored form into a flat list of statements: the start of an object, a
 * property with its value, or an end. Nesting is kept only by the order of the starts and ends,
 * which Statements checks for balance. The parser reads forward once, without going back. Each
 * read first passes through AtEnd, which skips blanks and counts lines. The first error throws
 * EReadError with the line reached, so no partial list is returned.
 */
#include "platform/vcl/private/FormText.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/SysUtils.h"

namespace platform {
namespace {

constexpr char16_t kQuote = u'\'';

// Dots, signs and digits count as well, so -12 is a single word.
bool IsWordCharacter(char16_t character) {
    return character > u' ' && std::u16string_view(u":=,'[]()").find(character) == std::u16string_view::npos;
}

class Parser {
public:
    explicit Parser(const UnicodeString& text) : text_(text) {}

    std::vector<FormStatement> Statements() {
        std::vector<FormStatement> statements{Statement()};
        if (statements.front().kind != FormStatement::Kind::Object) {
            Fail(u"object expected");
        }
        // The first object has opened depth 1. An object adds one, an end takes one away and a
        // property changes nothing, so the loop stops at the end that closes the first object. If
        // the input runs out earlier, Word throws.
        for (int depth = 1; depth > 0;) {
            const FormStatement::Kind kind = statements.emplace_back(Statement()).kind;
            depth += (kind == FormStatement::Kind::Object) - (kind == FormStatement::Kind::End);
        }
        if (!AtEnd()) {
            Fail(u"Text follows the last end");
        }
        return statements;
    }

private:
    FormStatement Statement() {
        FormStatement statement;
        const UnicodeString word = Word();
        // Taken before the value is read, so a property whose value spans several lines is
        // reported where its name stands.
        statement.line = line_;
        if (SameText(word, u"object")) {
            statement.kind = FormStatement::Kind::Object;
            statement.className = Word();
            if (Take(u':')) {
                // The first word is taken for the class until a colon shows that it was the name.
                // "object Button1: TButton" gives both, while "object TButton" leaves the name
                // empty.
                statement.name = std::exchange(statement.className, Word());
            }
        } else if (!SameText(word, u"end")) {
            Expect(u'=');
            statement.kind = FormStatement::Kind::Property;
            statement.name = word;
            statement.value = Value();
        }
        return statement;
    }

    FormValue Value() {
        if (Take(u'[')) {
            return {FormValue::Kind::Set, {}, Items(&Parser::Word, u']')};
        }
        if (Take(u'(')) {
            return {FormValue::Kind::Texts, {}, Items(&Parser::Text, u')')};
        }
        return At(kQuote) ? FormValue{FormValue::Kind::Text, Text(), {}} : FormValue{FormValue::Kind::Word, Word(), {}};
    }

    std::vector<UnicodeString> Items(UnicodeString (Parser::*item)(), char16_t closing) {
        std::vector<UnicodeString> items;
        while (!Take(closing)) {
            // A comma is needed between items and not allowed after the last: "[]" gives an empty
            // list, but in "[a,]" Word fails at the bracket.
            if (!items.empty()) {
                Expect(u',');
            }
            items.push_back((this->*item)());
        }
        return items;
    }

    UnicodeString Word() {
        if (AtEnd() || !IsWordCharacter(text_[position_])) {
            Fail(u"Name or number expected");
        }
        const int start = position_;
        while (position_ <= text_.Length() && IsWordCharacter(text_[position_])) {
            ++position_;
        }
        return text_.SubString(start, position_ - start);
    }

    /// A text that is never closed takes the rest, and so leaves its object without an end.
    UnicodeString Text() {
        if (!At(kQuote)) {
            Fail(u"Text expected");
        }
        UnicodeString text = AnsiExtractQuotedStr(text_, position_, kQuote);
        // A text is passed over without AtEnd, so the line breaks inside it have to be counted
        // here.
        line_ += static_cast<int>(std::ranges::count(text, u'\n'));
        return text;
    }

    /// Skips blanks.
    bool AtEnd() {
        for (; position_ <= text_.Length() && text_[position_] <= u' '; ++position_) {
            line_ += text_[position_] == u'\n';
        }
        return position_ > text_.Length();
    }

    // AtEnd comes first, both to skip blanks and to keep the index within the text.
    bool At(char16_t character) { return !AtEnd() && text_[position_] == character; }

    bool Take(char16_t character) {
        const bool found = At(character);
        position_ += found;
        return found;
    }

    void Expect(char16_t character) {
        if (!Take(character)) {
            Fail(character + UnicodeString(u" expected"));
        }
    }

    // The line is the one reached after skipping blanks. If a name has no equals sign and the next
    // word stands a line below, that lower line is named.
    [[noreturn]] void Fail(const UnicodeString& reason) const { throw EReadError(FormTextMessage(line_, reason)); }

    // Only a reference, so the text must outlive the parser.
    const UnicodeString& text_;
    // Strings are indexed from 1, so the last valid position is Length() itself.
    int position_ = 1;
    int line_ = 1;
};

}  // namespace

std::vector<FormStatement> ParseFormText(const UnicodeString& text) {
    return Parser(text).Statements();
}

UnicodeString FormTextMessage(int line, const UnicodeString& reason) {
    return u"Error in line " + IntToStr(line) + u" of a stored form: " + reason;
}

}  // namespace platform
