#include "platform/vcl/private/Rtf.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QTextCursor>
#include <QTextDocument>

namespace platform {
namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kHalfPointsPerPixel = 1.5;
constexpr int kLargestParameter = 1'000'000;
constexpr int kLargestFont = 400;

constexpr std::pair<const char*, char16_t> kCharacterWords[] = {
    {"line", QChar::LineSeparator},
    {"tab", u'\t'},
    {"bullet", u'•'},
    {"endash", u'–'},
    {"emdash", u'—'},
    {"lquote", u'‘'},
    {"rquote", u'’'},
    {"ldblquote", u'“'},
    {"rdblquote", u'”'},
};

constexpr std::pair<const char*, Qt::AlignmentFlag> kAlignmentWords[] = {
    {"ql", Qt::AlignLeft},
    {"qr", Qt::AlignRight},
    {"qc", Qt::AlignHCenter},
    {"qj", Qt::AlignJustify},
};

/// Groups whose text is not part of the document.
constexpr const char* kHiddenGroups[] = {"fonttbl", "stylesheet", "info", "pict", "header", "footer"};

template <class Table>
auto Lookup(const Table& table, const QByteArray& word) -> std::optional<decltype(table[0].second)> {
    for (const auto& [name, value] : table) {
        if (word == name) {
            return value;
        }
    }
    return std::nullopt;
}

class RtfReader {
public:
    RtfReader(const UnicodeString& text, QTextDocument* document) : rest_(text.view()), cursor_(document) {}

    void Read() {
        while (!rest_.empty()) {
            switch (const char16_t character = Take()) {
                case u'{': outer_.push_back(group_); break;
                case u'}': EndGroup(); break;
                case u'\\': ReadControl(); break;
                case u'\r':
                case u'\n':
                case u'\0': break;
                default: Put(character);
            }
        }
        Flush();
    }

private:
    enum class Destination { Document, Colors, Nowhere };

    struct Group {
        QTextCharFormat characters;
        QTextBlockFormat paragraph;
        Destination destination = Destination::Document;
        int fallbackLength = 1;  // How many characters follow each \u for readers that do not know it.
    };

    char16_t Peek() const { return rest_.empty() ? u'\0' : rest_.front(); }

    char16_t Take() {
        const char16_t character = Peek();
        rest_.remove_prefix(rest_.empty() ? 0 : 1);
        return character;
    }

    bool TakeIf(char16_t character) { return Peek() == character && Take(); }
    bool AtLetter() const { return (Peek() >= u'a' && Peek() <= u'z') || (Peek() >= u'A' && Peek() <= u'Z'); }
    bool AtDigit() const { return Peek() >= u'0' && Peek() <= u'9'; }

    void EndGroup() {
        Flush();
        if (!outer_.empty()) {
            group_ = outer_.back();
            outer_.pop_back();
        }
    }

    void ReadControl() {
        if (!AtLetter()) {
            ReadSymbol(Take());
            return;
        }
        QByteArray word;
        while (AtLetter()) {
            word += static_cast<char>(Take());
        }
        const bool negative = TakeIf(u'-');
        std::optional<int> parameter;
        while (AtDigit()) {
            parameter = std::min(parameter.value_or(0) * 10 + (Take() - u'0'), kLargestParameter);
        }
        TakeIf(u' ');
        Obey(word, negative ? -parameter.value_or(0) : parameter.value_or(1));
    }

    void ReadSymbol(char16_t symbol) {
        switch (symbol) {
            case u'\'': {
                const QChar digits[] = {Take(), Take()};
                const AnsiString byte(static_cast<char>(QStringView(digits, 2).toInt(nullptr, 16)));
                Put(UnicodeString(byte)[1]);
                break;
            }
            case u'*': group_.destination = Destination::Nowhere; break;
            case u'~': Put(QChar::Nbsp); break;
            case u'\r':
            case u'\n': EndParagraph(); break;
            case u'\\':
            case u'{':
            case u'}': Put(symbol); break;
            default: break;
        }
    }

    void Obey(const QByteArray& word, int value) {
        if (const auto character = Lookup(kCharacterWords, word)) {
            Put(*character);
        } else if (word == "u") {
            fallbackLeft_ = 0;
            Put(static_cast<char16_t>(value));
            fallbackLeft_ = group_.fallbackLength;
        } else if (word == "uc") {
            group_.fallbackLength = value;
        } else if (word == "par") {
            EndParagraph();
        } else if (word == "colortbl") {
            group_.destination = Destination::Colors;
        } else if (std::ranges::any_of(kHiddenGroups, [&](const char* name) { return word == name; })) {
            group_.destination = Destination::Nowhere;
        } else if (group_.destination == Destination::Colors) {
            DefineColor(word, std::clamp(value, 0, 255));
        } else {
            Flush();
            FormatCharacters(word, value);
            FormatParagraph(word, value);
        }
    }

    void DefineColor(const QByteArray& word, int value) {
        if (!color_.isValid()) {
            color_ = Qt::black;
        }
        if (word == "red") {
            color_.setRed(value);
        } else if (word == "green") {
            color_.setGreen(value);
        } else if (word == "blue") {
            color_.setBlue(value);
        }
    }

    void FormatCharacters(const QByteArray& word, int value) {
        QTextCharFormat& format = group_.characters;
        if (word == "plain") {
            format = {};
        } else if (word == "b") {
            format.setFontWeight(value != 0 ? QFont::Bold : QFont::Normal);
        } else if (word == "i") {
            format.setFontItalic(value != 0);
        } else if (word == "ul" || word == "ulnone") {
            format.setFontUnderline(word == "ul" && value != 0);
        } else if (word == "fs") {
            format.setProperty(QTextFormat::FontPixelSize,
                               std::clamp(qRound(value / kHalfPointsPerPixel), 1, kLargestFont));
        } else if (word == "cf") {
            const bool known = value >= 0 && value < std::ssize(colors_) && colors_[value].isValid();
            known ? format.setForeground(colors_[value]) : format.clearForeground();
        }
    }

    void FormatParagraph(const QByteArray& word, int value) {
        QTextBlockFormat& format = group_.paragraph;
        if (const auto alignment = Lookup(kAlignmentWords, word)) {
            format.setAlignment(*alignment);
        } else if (word == "pard") {
            format = {};
        } else if (word == "li") {
            format.setLeftMargin(value / kTwipsPerPixel);
        } else if (word == "fi") {
            format.setTextIndent(value / kTwipsPerPixel);
        } else if (word == "sb") {
            format.setTopMargin(value / kTwipsPerPixel);
        } else if (word == "sa") {
            format.setBottomMargin(value / kTwipsPerPixel);
        }
    }

    void Put(char16_t character) {
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
        } else if (group_.destination == Destination::Document) {
            run_ += QChar(character);
        } else if (group_.destination == Destination::Colors && character == u';') {
            colors_.push_back(std::exchange(color_, {}));
        }
    }

    void Flush() {
        if (!run_.isEmpty()) {
            BeginParagraph();
            cursor_.insertText(std::exchange(run_, {}), group_.characters);
        }
    }

    /// A paragraph mark makes a new block only when something follows it.
    void BeginParagraph() {
        if (std::exchange(paragraphEnded_, false)) {
            cursor_.insertBlock();
        }
        cursor_.setBlockFormat(group_.paragraph);
    }

    void EndParagraph() {
        if (group_.destination == Destination::Document) {
            Flush();
            BeginParagraph();
            paragraphEnded_ = true;
        }
    }

    std::u16string_view rest_;
    QTextCursor cursor_;
    Group group_;
    std::vector<Group> outer_;
    std::vector<QColor> colors_;
    QColor color_;
    QString run_;
    int fallbackLeft_ = 0;
    bool paragraphEnded_ = false;
};

}  // namespace

bool IsRtf(const UnicodeString& text) {
    return text.StartsWith(u"{\\rtf");
}

void ReadRtf(const UnicodeString& text, QTextDocument* document) {
    RtfReader(text, document).Read();
}

}  // namespace platform
