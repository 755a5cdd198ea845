#include <QCoreApplication>

#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Testing.h"

namespace {

/// The caption of the Cancel button in an input box, as the user would see it.
UnicodeString CancelCaption() {
    UnicodeString caption;
    test::ScriptedUser user;
    user.onForm = [&](TCustomForm& form) {
        caption = dynamic_cast<TButton&>(*form.FindComponent(u"Cancel")).getCaption();
        form.Close();
    };
    UnicodeString value;
    InputQuery(u"Caption", u"Prompt", value);
    return caption;
}

UnicodeString QtText(const char* context, const char* text) {
    return FromUtf8(QCoreApplication::translate(context, text).toStdString());
}

// The tests run in the C locale, so German texts can come only from the language that the application was given.
TEST(Language, QtsOwnTextsFollowTheApplicationsLanguageAndElseAreEnglish) {
    struct Case {
        const char16_t* language;
        const char16_t* cancel;
        const char16_t* lookIn;
        const char16_t* undo;
    };
    constexpr Case kCases[] = {
        {u"de", u"Abbrechen", u"Suchen in:", u"&Rückgängig"},
        {u"en_GB", u"Cancel", u"Look in:", u"&Undo"},
        {u"xx", u"Cancel", u"Look in:", u"&Undo"},
        {u"de", u"Abbrechen", u"Suchen in:", u"&Rückgängig"},
    };
    // The first language is set before Qt starts, the others while it runs.
    for (const Case& expected : kCases) {
        Application->setLanguage(expected.language);
        EXPECT_EQ(CancelCaption(), expected.cancel) << ToUtf8(expected.language);
        EXPECT_EQ(QtText("QFileDialog", "Look in:"), expected.lookIn) << ToUtf8(expected.language);
        EXPECT_EQ(QtText("QLineEdit", "&Undo"), expected.undo) << ToUtf8(expected.language);
    }
}

}  // namespace
