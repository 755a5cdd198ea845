#include "platform/vcl/Dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/Paths.h"
#include "platform/win/UiScript.h"

using platform::FromQt;
using platform::MessageKind;
using platform::ToQt;

DEFINE_CLASS(TOpenDialog, TComponent, PROPERTY(FileName), PROPERTY(Filter), PROPERTY(FilterIndex), PROPERTY(InitialDir),
             PROPERTY(Title))

namespace {

struct Button {
    TMsgDlgButtons flag;
    int id;
    QMessageBox::StandardButton qt;
};

constexpr Button kButtons[] = {
    {mbYes, IDYES, QMessageBox::Yes},
    {mbNo, IDNO, QMessageBox::No},
    {mbOK, IDOK, QMessageBox::Ok},
    {mbCancel, IDCANCEL, QMessageBox::Cancel},
    {mbAbort, IDABORT, QMessageBox::Abort},
    {mbRetry, IDRETRY, QMessageBox::Retry},
    {mbIgnore, IDIGNORE, QMessageBox::Ignore},
};

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Error: return QMessageBox::Critical;
        case MessageKind::Confirmation: return QMessageBox::Question;
        default: return QMessageBox::Information;
    }
}

/// Shows one of Qt's dialogs in our own modal loop.
void RunDialog(QDialog& dialog) {
    const platform::NormalCursor cursor;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(QPixmap::fromImage(Application->getIcon()->getImage()));
    platform::StackAboveCurrentForm(&dialog);
    dialog.show();
    dialog.activateWindow();
    while (dialog.isVisible()) {
        Application->HandleMessage();
    }
    if (const TForm* form = Screen->getActiveForm()) {
        form->getWidget()->activateWindow();
    }
}

int RunMessageBox(const platform::Message& message) {
    QMessageBox box(IconOf(message.kind), ToQt(message.caption), ToQt(message.text));
    box.setTextFormat(Qt::PlainText);
    QMap<QAbstractButton*, int> ids;
    for (const Button& button : kButtons) {
        if (std::ranges::count(message.buttons, button.id) > 0) {
            ids[box.addButton(button.qt)] = button.id;
            if (button.id == message.defaultButton) {
                box.setDefaultButton(button.qt);
            }
        }
    }
    const QAbstractButton* help = message.helpContext ? box.addButton(QMessageBox::Help) : nullptr;
    // Qt closes the box at any button.
    for (RunDialog(box); help && box.clickedButton() == help; RunDialog(box)) {
        Application->HelpContext(*message.helpContext);
    }
    return ids.value(box.clickedButton(), message.buttons.size() == 1 ? message.buttons.front() : IDCANCEL);
}

QString NativePath(const UnicodeString& path) {
    return path.IsEmpty() ? QString() : QString::fromStdString(platform::ToNativePath(path));
}

std::optional<UnicodeString> RunFileDialog(QFileDialog& dialog) {
    // The desktop's own dialog would not stay in our modal loop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    RunDialog(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return platform::FromNativePath(dialog.selectedFiles().front().toStdString());
}

QStringList NameFilters(const UnicodeString& filter) {
    const QStringList parts = ToQt(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Descriptions often repeat the masks in brackets, where Qt looks for them.
        const QString description = parts[i].section('(', 0, 0).trimmed();
        filters << description + " (" + QString(parts[i + 1]).replace(';', ' ').replace("*.*", "*") + ')';
    }
    return filters;
}

UnicodeString ButtonCaption(const char* text) {
    return FromQt(QCoreApplication::translate("QPlatformTheme", text));
}

}  // namespace

int platform::PresentMessageBox(const Message& message) {
    int answer = message.defaultButton;
    CallOnMainThread([&] { answer = RunMessageBox(message); });
    return answer;
}

int MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    constexpr MessageKind kKinds[] = {MessageKind::Warning, MessageKind::Error, MessageKind::Information,
                                      MessageKind::Confirmation};
    platform::Message message{.kind = kKinds[type], .text = text, .caption = Application->getTitle(), .buttons = {}};
    for (const Button& button : kButtons) {
        if (buttons & button.flag) {
            message.buttons.push_back(button.id);
        }
    }
    if (message.buttons.empty()) {
        message.buttons = {IDOK};
    }
    message.defaultButton = message.buttons.front();
    if (buttons & mbHelp) {
        message.helpContext = helpContext;
    }
    return platform::ShowMessageBox(message);
}

bool InputQuery(const UnicodeString& caption, const UnicodeString& prompt, UnicodeString& value) {
    TForm form(nullptr);
    form.setName(u"InputForm");
    form.setCaption(caption);
    form.setBorderStyle(bsDialog);
    form.setPosition(poScreenCenter);
    form.SetClientSize(320, 96);

    auto* label = form.AddControl<TLabel>(u"Prompt", &form, Bounds(8, 10, 304, 14), prompt);
    label->setWordWrap(true);
    const int top = label->getBoundsRect().Bottom + 6;
    form.setClientHeight(top + 64);
    auto* edit = form.AddControl<TEdit>(u"Value", &form, Bounds(8, top, 304, 21), value);
    auto* ok = form.AddControl<TButton>(u"Ok", &form, Bounds(156, top + 31, 75, 25), ButtonCaption("OK"));
    ok->setModalResult(mrOk);
    ok->setDefault(true);
    auto* cancel = form.AddControl<TButton>(u"Cancel", &form, Bounds(237, top + 31, 75, 25), ButtonCaption("Cancel"));
    cancel->setModalResult(mrCancel);
    cancel->setCancel(true);

    if (form.ShowModal() != mrOk) {
        return false;
    }
    value = edit->getText();
    return true;
}

UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt, const UnicodeString& def) {
    UnicodeString value = def;
    InputQuery(caption, prompt, value);
    return value;
}

bool TOpenDialog::Execute() {
    std::optional<UnicodeString> chosen;
    if (platform::UiScript* script = platform::GetUiScript()) {
        chosen = script->ChooseFile();
    } else {
        platform::EnsureQt();
        QFileDialog dialog(nullptr, ToQt(title_), NativePath(initialDir_));
        const QStringList filters = NameFilters(filter_);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(filterIndex_ - 1));
        dialog.selectFile(NativePath(fileName_));
        chosen = RunFileDialog(dialog);
    }
    fileName_ = chosen.value_or(fileName_);
    return chosen.has_value();
}

bool SelectDirectory(const UnicodeString& title, UnicodeString& folder) {
    std::optional<UnicodeString> chosen;
    if (platform::UiScript* script = platform::GetUiScript()) {
        chosen = script->ChooseFolder();
    } else {
        platform::EnsureQt();
        QFileDialog dialog(nullptr, ToQt(title), NativePath(folder));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        chosen = RunFileDialog(dialog);
    }
    folder = chosen.value_or(folder);
    return chosen.has_value();
}
