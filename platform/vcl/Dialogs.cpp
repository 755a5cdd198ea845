/*
 * Shows message boxes, a one-line input form and the file and folder pickers, and returns once
 * there is an answer. MessageDlg turns its flags into a platform::Message; PresentMessageBox takes
 * such a message to the main thread, where RunMessageBox chooses Qt's own box or, for a long text,
 * the scrolling one. These boxes and the file dialogs run in RunDialog, which handles the
 * application's messages until the dialog is hidden. InputQuery builds a TForm instead and relies
 * on its ShowModal. The pickers ask the UI script first and start Qt just when there is none.
 */
#include "platform/vcl/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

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

// The order matters: MessageDlg collects its buttons in this order and makes the first one the
// default, so mbNo | mbYes defaults to Yes. mbHelp has no row, because it gives no answer and
// travels as the message's helpContext.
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

// The scrolling box draws its icon from the style, while Qt's box takes an Icon, so a new kind
// needs a case both here and in IconOf.
QStyle::StandardPixmap StandardIconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning: return QStyle::SP_MessageBoxWarning;
        case MessageKind::Error: return QStyle::SP_MessageBoxCritical;
        case MessageKind::Confirmation: return QStyle::SP_MessageBoxQuestion;
        default: return QStyle::SP_MessageBoxInformation;
    }
}

/// Shows one of Qt's dialogs in our own modal loop.
void RunDialog(QDialog& dialog) {
    const platform::NormalCursor cursor;
    // Qt applies a change of modality when a window is shown, so this has to precede show().
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(QPixmap::fromImage(Application->getIcon()->getImage()));
    platform::StackAboveCurrentForm(&dialog);
    dialog.show();
    dialog.activateWindow();
    // Hiding the dialog is what ends the loop, whether by a button, Escape or the window's close
    // button. The dialog belongs to the caller and can still be asked for its result afterwards.
    while (dialog.isVisible()) {
        Application->HandleMessage();
    }
    if (const TForm* form = Screen->getActiveForm()) {
        form->getWidget()->activateWindow();
    }
}

/// The width at which Qt's box starts to wrap its text.
constexpr int kWrapWidth = 500;
/// Where no screen is known, as on a display that has none attached yet.
constexpr QRect kScreenOfNoDisplay(0, 0, 800, 600);

// Prefers the screen of the active window, then the primary one, then the fixed rectangle, so
// callers get a usable size even without a display.
QRect AvailableScreen() {
    const QWidget* front = QApplication::activeWindow();
    const QScreen* screen = front && front->screen() ? front->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : kScreenOfNoDisplay;
}

/// Qt's box grows with its text, past the screen's edge, and then the end of the text and the buttons are out of reach:
/// a long list of names would hide the very question that follows it.
bool IsTooTallForScreen(const QString& text) {
    const QRect screen = AvailableScreen();
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    // The zero height is no limit, since boundingRect grows downwards as the text wraps. On a
    // screen with 1920 by 1040 available pixels, the text wraps at min(960, 500) = 500 and may be
    // 520 high; at 16 pixels a line, 32 lines (512) still fit Qt's box and 33 (528) go to the
    // scrolling one.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, std::min(screen.width() / 2, kWrapWidth), 0), Qt::TextWordWrap, text);
    return bounds.height() > screen.height() / 2;
}

/// A box like Qt's in all but its text, which scrolls within the screen.
class ScrollingMessageBox : public QDialog {
public:
    explicit ScrollingMessageBox(const platform::Message& message) {
        setWindowTitle(ToQt(message.caption));
        auto* grid = new QGridLayout(this);
        auto* icon = new QLabel;
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(StandardIconOf(message.kind), nullptr, this).pixmap(iconSize));
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
        auto* text = new QLabel(ToQt(message.text));
        // Plain text keeps a "<" in a message literal; by default a label would render text that
        // looks like HTML as markup.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(text);
        grid->addWidget(scroll, 0, 1);
        auto* buttons = new QDialogButtonBox;
        grid->addWidget(buttons, 1, 0, 1, 2);

        for (const Button& button : kButtons) {
            if (std::ranges::count(message.buttons, button.id) == 0) {
                continue;
            }
            // The cast holds because Qt gives both StandardButton enums the same values.
            QPushButton* control = buttons->addButton(static_cast<QDialogButtonBox::StandardButton>(button.qt));
            // Takes a copy of the id, as the handler outlives the loop variable.
            connect(control, &QPushButton::clicked, this, [this, id = button.id] { Finish(id); });
            if (button.id == message.defaultButton) {
                control->setDefault(true);
                control->setFocus();
            }
        }
        if (message.helpContext) {
            // Help is not connected to Finish, so the box stays open behind it.
            connect(buttons->addButton(QDialogButtonBox::Help), &QPushButton::clicked, this,
                    [context = *message.helpContext] { Application->HelpContext(context); });
        }
        // As in Qt's box: the only button, else Cancel, else No; without one, Escape does nothing.
        if (message.buttons.size() == 1) {
            escape_ = message.buttons.front();
        } else if (std::ranges::count(message.buttons, IDCANCEL) > 0) {
            escape_ = IDCANCEL;
        } else if (std::ranges::count(message.buttons, IDNO) > 0) {
            escape_ = IDNO;
        }
        // A question stands at the end of its text, so the box opens there, once the text has its height.
        if (message.buttons.size() > 1) {
            QScrollBar* bar = scroll->verticalScrollBar();
            // The range is still empty here and gets a maximum above 0 once the label is laid out.
            // The handler then jumps to the end and removes itself; otherwise each later resize
            // would pull the user back down. It needs the connection as a member, because the
            // handle does not exist yet when the lambda is made.
            toEnd_ = connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
                if (maximum > 0) {
                    bar->setValue(maximum);
                    disconnect(toEnd_);
                }
            });
        }

        const QRect screen = AvailableScreen();
        const int textWidth = std::min(screen.width() / 2, kWrapWidth);
        text->setFixedWidth(textWidth);
        // The extra width of a scroll bar keeps the vertical bar from covering the text, which
        // could not be scrolled sideways, as the horizontal bar is off.
        scroll->setMinimumWidth(textWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
        resize(sizeHint().width(), screen.height() * 2 / 3);
    }

    int Answer() const { return answer_; }

protected:
    // Qt calls this for Escape and for the window's close button. Without an escape answer it does
    // nothing, so the box stays open until a button is clicked.
    void reject() override {
        if (escape_) {
            Finish(*escape_);
        }
    }

private:
    // Stores the answer before done() hides the box and so ends the loop in RunDialog.
    void Finish(int id) {
        answer_ = id;
        QDialog::done(id);
    }

    // The id that Escape stands for; empty when the buttons offer no harmless way out.
    std::optional<int> escape_;
    QMetaObject::Connection toEnd_;
    int answer_ = IDCANCEL;
};

int RunMessageBox(const platform::Message& message) {
    if (IsTooTallForScreen(ToQt(message.text))) {
        ScrollingMessageBox box(message);
        RunDialog(box);
        return box.Answer();
    }
    QMessageBox box(IconOf(message.kind), ToQt(message.caption), ToQt(message.text));
    box.setTextFormat(Qt::PlainText);
    // Maps the buttons that Qt creates back to the ids of the message, since clickedButton()
    // returns a pointer.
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
    // A box closed by none of the mapped buttons answers with its single button if it has just
    // one, else with IDCANCEL.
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

// Turns "Exports (*.flk)|*.flk;*.escap|All files|*.*" into "Exports (*.flk *.escap)" and "All
// files (*)". Qt wants spaces between masks, and its "*.*" would miss names without a dot. A last
// part without a partner is dropped, so an empty filter gives an empty list.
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

// Looks the caption up in the context of Qt's own standard buttons, so it matches theirs in the
// user's language. Without a translation, the English text comes back.
UnicodeString ButtonCaption(const char* text) {
    return FromQt(QCoreApplication::translate("QPlatformTheme", text));
}

}  // namespace

int platform::PresentMessageBox(const Message& message) {
    // The default button is the answer if the box does not get to set one. The lambda writes into
    // this frame, so CallOnMainThread must not return before the box is closed.
    int answer = message.defaultButton;
    CallOnMainThread([&] { answer = RunMessageBox(message); });
    return answer;
}

int MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    // Indexed by TMsgDlgType, so the order has to follow that enum: mtConfirmation is 3 and picks
    // the fourth entry.
    constexpr MessageKind kKinds[] = {MessageKind::Warning, MessageKind::Error, MessageKind::Information,
                                      MessageKind::Confirmation};
    platform::Message message{.kind = kKinds[type], .text = text, .caption = Application->getTitle(), .buttons = {}};
    for (const Button& button : kButtons) {
        if (buttons & button.flag) {
            message.buttons.push_back(button.id);
        }
    }
    // No flags, or mbHelp alone, would leave nothing to close the box with, and front() below
    // needs an element.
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
    // Read after the wrapping is set, so a longer prompt pushes down what follows. If the label
    // keeps its height of 14, top is 10 + 14 + 6 = 30, the buttons end at 30 + 31 + 25 = 86, and
    // the client height of 94 leaves 8 below them.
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
    // The edit goes away with the form at the end of this function, so its text is copied out now.
    value = edit->getText();
    return true;
}

UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt, const UnicodeString& def) {
    UnicodeString value = def;
    // The result can be ignored, because a cancelled query leaves the default in `value`.
    InputQuery(caption, prompt, value);
    return value;
}

bool TOpenDialog::Execute() {
    std::optional<UnicodeString> chosen;
    if (platform::UiScript* script = platform::GetUiScript()) {
        chosen = script->ChooseFile();
    } else {
        // Qt's widgets need the application object, so this comes before the dialog is
        // constructed.
        platform::EnsureQt();
        QFileDialog dialog(nullptr, ToQt(title_), NativePath(initialDir_));
        const QStringList filters = NameFilters(filter_);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        // The index counts from 1. One outside the list, such as 0, yields an empty string from
        // value() instead of failing. The filters must already be set for one to be selected.
        dialog.selectNameFilter(filters.value(filterIndex_ - 1));
        dialog.selectFile(NativePath(fileName_));
        chosen = RunFileDialog(dialog);
    }
    // Cancelling keeps the earlier name, which the next Execute preselects again.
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
