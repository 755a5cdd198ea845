#include "addin/parser/F6500_labels.h"

#include <algorithm>

#include "addin/parser/F6500_text.h"

namespace F6500 {

CLabels::CLabels(const std::function<UnicodeString(EIDS)>& lookUp) {
    const auto load = [&](const auto& labels) {
        for (const EIDS label : labels) {
            texts_[label] = lookUp(label);
        }
    };
    load(kPrintedLabels);
    load(kTypedLabels);
    load(kTestLabels);
}

bool CLabels::BeginsTypedLine(std::u16string_view line) const {
    return std::ranges::any_of(kTypedLabels, [&](EIDS label) {
        const UnicodeString& text = (*this)[label];
        return !text.IsEmpty() && line.starts_with(text.view());
    });
}

std::size_t CLabels::Find(std::u16string_view text, const UnicodeString& word) const {
    std::size_t found = word.IsEmpty() ? text.npos : text.find(word.view());
    while (found != text.npos) {
        const std::size_t lineStart = text.find_last_of(kLineEnd, found) + 1;
        if (!BeginsTypedLine(text.substr(lineStart, found - lineStart))) {
            break;
        }
        found = text.find(word.view(), text.find_first_of(kLineEnd, found));
    }
    return found;
}

std::optional<UnicodeString> CLabels::TakeLine(UnicodeString& text, EIDS label, const UnicodeString& suffix) const {
    return Take(text, label, suffix, ExtractBetweenLabels);
}

std::optional<UnicodeString> CLabels::TakeLineAndLimit(UnicodeString& text, EIDS label,
                                                       const UnicodeString& suffix) const {
    return Take(text, label, suffix, ExtractBetweenLabelsSkipLimit);
}

std::optional<UnicodeString> CLabels::Take(UnicodeString& text, EIDS label, const UnicodeString& suffix,
                                           Extractor extract) const {
    const UnicodeString word = (*this)[label] + suffix;
    const std::size_t found = (*this)[label].IsEmpty() ? std::u16string_view::npos : Find(text.view(), word);
    if (found == std::u16string_view::npos) {
        return std::nullopt;
    }
    UnicodeString rest(text.view().substr(found));
    UnicodeString span = extract(rest, word, kLineEnd);
    text.SetLength(static_cast<int>(found)) += rest;
    return span;
}

}  // namespace F6500
