/*
 * Drives the program from the main thread: Run loops over HandleMessage, which waits briefly for
 * Qt events, while ProcessMessages is the polled way in that long work can call often. Both also
 * run posted work, which is the synchronized calls followed by the deletions queued with
 * FreeLater. The time of the next pump and the note of a skipped one are shared, so that frequent
 * polling costs little and PaintBeforeSleep can catch up on painting.
 */
#include "platform/vcl/Application.h"

#include <chrono>
#include <ranges>

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Thread.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/Shell.h"

using namespace std::chrono_literals;

// Never destroyed, so that they outlast the static objects of every module.
TApplication* const Application = new TApplication;
TScreen* const Screen = new TScreen;

DEFINE_CLASS(TApplication, TComponent)

namespace {

// Both in real time: they are about what the user sees.
constexpr auto kPumpPause = 15ms;
constexpr auto kLongestWait = 50ms;

std::chrono::steady_clock::time_point nextPump;
bool pumpSkipped = false;
std::vector<platform::Weak<TComponent>> released;

// The flag is cleared before the events run, so a ProcessMessages call that a handler makes and
// that is put off can set it again. The pause is counted from the end of the handling, so a slow
// handler does not make the next pump due at once.
void Pump(QEventLoop::ProcessEventsFlags flags) {
    pumpSkipped = false;
    QCoreApplication::processEvents(flags);
    platform::DeleteRetired();
    nextPump = std::chrono::steady_clock::now() + kPumpPause;
}

const QScreen* PrimaryScreen() {
    platform::EnsureQt();
    return QApplication::primaryScreen();
}

}  // namespace

void platform::RunPostedWork() {
    RunSynchronizedCalls();
    // The list is emptied before the deletions, so a destructor that calls FreeLater adds to a
    // fresh list, not to the one being walked.
    for (const Weak<TComponent>& component : std::exchange(released, {})) {
        delete component.get();
    }
}

void platform::FreeLater(TComponent* component) {
    released.emplace_back(component);
    WakeMainThread();
}

void platform::HastenPump() {
    // The clock's epoch lies in the past, so the next ProcessMessages pumps.
    nextPump = {};
}

void platform::PaintBeforeSleep(std::int64_t realMilliseconds) {
    // The flag is exchanged last: a sleep of 10 ms, under the 15 ms limit, leaves it set for a
    // longer one.
    if (IsMainThread() && IsQtRunning() && realMilliseconds >= kPumpPause.count() &&
        std::exchange(pumpSkipped, false)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void TApplication::setLanguage(const UnicodeString& language) {
    language_ = language;
    if (platform::IsQtRunning()) {
        platform::InstallTranslations();
    }
}

void TApplication::Initialize(bool offScreen) {
    platform::StartQt(offScreen);
}

void TApplication::AdoptForm(TComponent* form) {
    if (!mainForm_ && dynamic_cast<TForm*>(form)) {
        mainForm_ = form;
    }
}

TForm* TApplication::getMainForm() const {
    // The plain cast holds because AdoptForm stores nothing but a TForm.
    return static_cast<TForm*>(mainForm_.get());
}

void TApplication::Run() {
    terminated_ = false;
    if (mainForm_) {
        getMainForm()->Show();
    }
    while (mainForm_ && !terminated_) {
        HandleMessage();
    }
}

void TApplication::ProcessMessages() {
    if (!platform::IsMainThread()) {
        return;
    }
    platform::RunPostedWork();
    if (platform::IsQtRunning() && std::chrono::steady_clock::now() >= nextPump) {
        Pump(QEventLoop::AllEvents);
    } else {
        pumpSkipped = true;
    }
}

void TApplication::HandleMessage() {
    platform::EnsureQt();
    // Without this timer the wait could last until the next input, and posted work or Terminate
    // from elsewhere would go unnoticed. Its event ends the wait after about 50 ms.
    static QTimer* const alarm = new QTimer(qApp);
    alarm->setSingleShot(true);
    alarm->start(kLongestWait);
    Pump(QEventLoop::WaitForMoreEvents);
    platform::RunPostedWork();
}

void TApplication::HandleException(TObject* sender) noexcept {
    try {
        const UnicodeString message = platform::CurrentExceptionMessage();
        onException_ ? onException_(sender, message) : ShowException(Exception(message));
    } catch (...) {
        // An exception from the handler or the error box ends here, since one that left a noexcept
        // method would end the process.
        std::fprintf(stderr, "%s\n", ToUtf8(platform::CurrentExceptionMessage()).c_str());
    }
}

void TApplication::ShowException(const Exception& exception) {
    MessageBox(exception.getMessage(), getTitle(), MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const UnicodeString& text, const UnicodeString& caption, std::uint32_t flags) {
    return MessageBoxW(text, caption, flags);
}

UnicodeString TApplication::getExeName() const {
    return GetModuleFileName(nullptr);
}

UnicodeString TApplication::getTitle() const {
    return title_.IsEmpty() ? ChangeFileExt(ExtractFileName(getExeName()), u"") : title_;
}

bool TApplication::HelpCommand(std::uint16_t command, std::int64_t data) {
    bool callHelp = true;
    const bool handled = onHelp_ && onHelp_(command, data, callHelp);
    if (!callHelp) {
        return handled;
    }
    const TForm* form = Screen->getActiveForm();
    const UnicodeString file = form && !form->getHelpFile().IsEmpty() ? form->getHelpFile() : helpFile_;
    return !file.IsEmpty() && ShellExecute(u"open", file) > kShellErrorLimit;
}

void TScreen::setCursor(TCursor cursor) {
    if (std::exchange(cursor_, cursor) == cursor || !platform::IsQtRunning()) {
        return;
    }
    // Qt stacks override cursors. Removing the former one first keeps one entry at most, and none
    // for crDefault.
    QApplication::restoreOverrideCursor();
    if (cursor != crDefault) {
        QApplication::setOverrideCursor(platform::ToQt(cursor));
    }
}

int TScreen::getWidth() const {
    return PrimaryScreen()->size().width();
}

int TScreen::getHeight() const {
    return PrimaryScreen()->size().height();
}

TRect TScreen::getDesktopRect() const {
    return platform::FromQt(PrimaryScreen()->virtualGeometry());
}

TForm* TScreen::getActiveForm() const {
    // The latest form stands last, hence the reverse walk. The first visible one decides: if it is
    // no TForm, the result is null.
    for (TCustomForm* form : forms_ | std::views::reverse) {
        if (form->getVisible()) {
            return dynamic_cast<TForm*>(form);
        }
    }
    return nullptr;
}
