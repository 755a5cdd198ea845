/*
 * Translates colours, cursors, keys, shortcuts and shift states between their numbers, their names
 * and the values of Qt. Most of it rests on constant tables that are searched from the top in
 * either direction, so one entry serves both ways and the first match wins. A shortcut holds a
 * virtual key in its low byte and the modifiers in its top three bits. Its text form is left to
 * QKeySequence, with the key table converting before or after.
 */
#include "platform/vcl/Types.h"

#include <QKeySequence>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/private/Runtime.h"

namespace {

template <class Value>
struct Ident {
    Value value;
    const char16_t* name;
};

// Takes the value and its text from one spelling, so the two cannot differ; the empty u"" makes
// the joined literal UTF-16.
#define IDENT(name) \
    { name, u"" #name }

// A colour added to TColor needs an entry here as well, or the look-ups fail for it in both
// directions.
constexpr Ident<TColor> kColors[] = {
    IDENT(clBlack),      IDENT(clMaroon),    IDENT(clGreen),         IDENT(clOlive),           IDENT(clNavy),
    IDENT(clPurple),     IDENT(clTeal),      IDENT(clGray),          IDENT(clSilver),          IDENT(clRed),
    IDENT(clLime),       IDENT(clYellow),    IDENT(clBlue),          IDENT(clFuchsia),         IDENT(clAqua),
    IDENT(clWhite),      IDENT(clSkyBlue),   IDENT(clNone),          IDENT(clInactiveCaption), IDENT(clWindow),
    IDENT(clWindowText), IDENT(clHighlight), IDENT(clHighlightText), IDENT(clBtnFace),         IDENT(clBtnShadow),
    IDENT(clGrayText),   IDENT(clBtnText),   IDENT(clBtnHighlight),  IDENT(cl3DLight),
};

constexpr Ident<TCursor> kCursors[] = {
    IDENT(crDefault), IDENT(crNone), IDENT(crArrow),    IDENT(crCross), IDENT(crIBeam),     IDENT(crHourGlass),
    IDENT(crSQLWait), IDENT(crNo),   IDENT(crAppStart), IDENT(crHelp),  IDENT(crHandPoint),
};

template <class Table, class Value>
bool FindName(const Table& table, Value value, UnicodeString& name) {
    for (const auto& ident : table) {
        if (ident.value == value) {
            name = ident.name;
            return true;
        }
    }
    return false;
}

template <class Table, class Value>
bool FindValue(const Table& table, const UnicodeString& name, Value& value) {
    for (const auto& ident : table) {
        if (SameText(ident.name, name)) {
            value = ident.value;
            return true;
        }
    }
    return false;
}

/// Keys whose codes run in step in both systems.
struct KeyRange {
    std::uint16_t virtualKey;
    int qtKey;
    int count = 1;
};

// The order matters where a virtual key appears twice: Key_Tab and Key_Backtab both become VK_TAB,
// but VK_TAB turns back into Key_Tab, the earlier entry. A count covers neighbours, so VK_LEFT
// with 4 stands for left, up, right and down, 37 to 40.
constexpr KeyRange kKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},         {VK_TAB, Qt::Key_Backtab},
    {VK_RETURN, Qt::Key_Return},  {VK_RETURN, Qt::Key_Enter},    {VK_ESCAPE, Qt::Key_Escape},
    {VK_SPACE, Qt::Key_Space},    {VK_PRIOR, Qt::Key_PageUp, 2}, {VK_END, Qt::Key_End},
    {VK_HOME, Qt::Key_Home},      {VK_LEFT, Qt::Key_Left, 4},    {VK_INSERT, Qt::Key_Insert, 2},
    {u'0', Qt::Key_0, 10},        {u'A', Qt::Key_A, 26},         {VK_F1, Qt::Key_F1, 12},
};

constexpr TShortCut kKeyBits = 0x00FF;

// One modifier in its three forms. Mouse buttons and ssDouble have no entry, so they drop out of
// shortcuts and of Qt's modifiers.
struct Modifier {
    TShiftStateItem state;
    TShortCut bit;
    Qt::KeyboardModifier qt;
};

constexpr Modifier kModifiers[] = {
    {ssShift, 0x2000, Qt::ShiftModifier},
    {ssCtrl, 0x4000, Qt::ControlModifier},
    {ssAlt, 0x8000, Qt::AltModifier},
};

}  // namespace

bool ColorToIdent(TColor color, UnicodeString& ident) {
    return FindName(kColors, color, ident);
}

bool IdentToColor(const UnicodeString& ident, TColor& color) {
    return FindValue(kColors, ident, color);
}

bool CursorToIdent(TCursor cursor, UnicodeString& ident) {
    return FindName(kCursors, cursor, ident);
}

bool IdentToCursor(const UnicodeString& ident, TCursor& cursor) {
    return FindValue(kCursors, ident, cursor);
}

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
    // Ctrl with 'S' gives 0x53 | 0x4000 = 0x4053. The mask keeps a larger key code from spilling
    // into the modifier bits.
    TShortCut shortCut = key & kKeyBits;
    for (const Modifier& modifier : kModifiers) {
        shortCut |= shift.Contains(modifier.state) ? modifier.bit : 0;
    }
    return shortCut;
}

UnicodeString ShortCutToText(TShortCut shortCut) {
    const int key = platform::QtKey(shortCut & kKeyBits);
    // Reached for 0 and for VK_OTHER, since no range in the table holds them.
    if (key == Qt::Key_unknown) {
        return {};
    }
    Qt::KeyboardModifiers modifiers;
    for (const Modifier& modifier : kModifiers) {
        modifiers.setFlag(modifier.qt, (shortCut & modifier.bit) != 0);
    }
    // toString uses the portable format by default, as fromString does, so the text does not
    // depend on the user's language.
    return platform::FromQt(QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))).toString());
}

TShortCut TextToShortCut(const UnicodeString& text) {
    const QKeySequence keys = QKeySequence::fromString(platform::ToQt(text));
    // A sequence of several strokes, such as "Ctrl+K, Ctrl+C", has a count of 2 and yields 0.
    const std::uint16_t key = keys.count() == 1 ? platform::VirtualKey(keys[0].key()) : 0;
    // VK_OTHER stands for many keys at once, so a shortcut made from it could not be turned back
    // into text.
    return key == 0 || key == VK_OTHER ? 0 : ShortCut(key, platform::FromQt(keys[0].keyboardModifiers()));
}

namespace platform {

std::uint16_t VirtualKey(int qtKey) {
    for (const KeyRange& range : kKeys) {
        if (qtKey >= range.qtKey && qtKey < range.qtKey + range.count) {
            // Key_F5 lies 4 past Key_F1, which gives 112 + 4 = 116, or VK_F5.
            return range.virtualKey + (qtKey - range.qtKey);
        }
    }
    // Modifier and lock keys give 0, meaning no key of their own; AltGr is tested apart because
    // its code lies outside that run.
    return (qtKey >= Qt::Key_Shift && qtKey <= Qt::Key_ScrollLock) || qtKey == Qt::Key_AltGr ? 0 : VK_OTHER;
}

int QtKey(std::uint16_t virtualKey) {
    for (const KeyRange& range : kKeys) {
        if (virtualKey >= range.virtualKey && virtualKey < range.virtualKey + range.count) {
            return range.qtKey + (virtualKey - range.virtualKey);
        }
    }
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers ToQt(TShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    for (const Modifier& modifier : kModifiers) {
        modifiers.setFlag(modifier.qt, shift.Contains(modifier.state));
    }
    return modifiers;
}

// Never sets ssDouble, as neither argument tells of a double click.
TShiftState FromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    for (const Modifier& modifier : kModifiers) {
        if (modifiers.testFlag(modifier.qt)) {
            shift.Include(modifier.state);
        }
    }
    for (const auto& [button, state] :
         {std::pair{Qt::LeftButton, ssLeft}, {Qt::RightButton, ssRight}, {Qt::MiddleButton, ssMiddle}}) {
        if (buttons.testFlag(button)) {
            shift.Include(state);
        }
    }
    return shift;
}

Qt::CursorShape ToQt(TCursor cursor) {
    switch (cursor) {
        case crNone: return Qt::BlankCursor;
        case crCross: return Qt::CrossCursor;
        case crIBeam: return Qt::IBeamCursor;
        case crHourGlass:
        case crSQLWait: return Qt::WaitCursor;
        case crNo: return Qt::ForbiddenCursor;
        case crAppStart: return Qt::BusyCursor;
        case crHelp: return Qt::WhatsThisCursor;
        case crHandPoint: return Qt::PointingHandCursor;
        // Takes in crDefault and crArrow, and also numbers that have no name in TCursor.
        default: return Qt::ArrowCursor;
    }
}

Qt::Alignment ToQt(TAlignment alignment) {
    // Gives the horizontal flag alone, so a caller that wants a vertical alignment has to add it.
    return alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace platform
