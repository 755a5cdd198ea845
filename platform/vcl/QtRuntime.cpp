// The life of Qt in the process.

#include <atomic>
#include <clocale>
#include <memory>
#include <utility>

#include <QApplication>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QTranslator>

#include "platform/vcl/Thread.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/Clock.h"

namespace platform {
namespace {

constexpr int kMenuFontHeight = -12;

class QtApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!IsMainThread()) {
            return QApplication::notify(receiver, event);
        }
        const CallFromQt call;
        bool swallowed = false;
        if (receiver->isWidgetType()) {
            swallowed = true;
            Guarded([&] { swallowed = Input::Filter(static_cast<QWidget*>(receiver), event); });
        } else if (receiver->isWindowType() && event->type() == QEvent::MouseButtonRelease) {
            Guarded([&] { Input::ReleaseHiddenControl(*static_cast<QMouseEvent*>(event)); });
        } else if (receiver == this && event->type() == QEvent::User) {
            Guarded(RunPostedWork);
        }
        return swallowed || QApplication::notify(receiver, event);
    }
};

// Qt and what was retired are never destroyed: at the end of the process Qt's own statics may already be gone.
std::atomic<QtApplication*> qt = nullptr;
std::atomic<bool> finished = false;
int callDepth = 0;

std::vector<QObject*>& Retired() {
    static auto* retired = new std::vector<QObject*>;
    return *retired;
}

/// The main thread's thread-local objects are destroyed before any static one, so Qt is still whole here.
struct Finisher {
    ~Finisher() {
        Application->DestroyComponents();
        SetMessageBoxPresenter(nullptr);
        finished = true;
    }
};

bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Off the screen Qt complains about each window that it cannot raise or limit. Without a desktop login it also
/// announces the private runtime folder that it makes for itself.
void PrintQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR not set")) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
}

}  // namespace

void StartQt(bool offScreen) {
    if (qt) {
        return;
    }
    if (!IsMainThread()) {
        throw EInvalidOperation(u"The user interface can be started only on the main thread");
    }
    static QByteArray name = ToUtf8(Application->getTitle()).c_str();
    static char platformOption[] = "-platform";
    static char offScreenPlatform[] = "offscreen";
    static char* arguments[] = {name.data(), platformOption, offScreenPlatform, nullptr};
    static int count = offScreen || !HasDisplay() ? 3 : 1;

    qInstallMessageHandler(PrintQtMessage);
    qt = new QtApplication(count, arguments);
    // Qt has just taken over the environment's locale, and the C library must go on writing numbers with '.'.
    std::setlocale(LC_NUMERIC, "C");

    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(MakePalette(IsDark(nullptr)));
    TFont font;
    font.setHeight(kMenuFontHeight);
    QApplication::setFont(ToQt(&font));
    InstallTranslations();
    SetMessageBoxPresenter(PresentMessageBox);
    SetSleepHandler(PaintBeforeSleep);
    thread_local const Finisher finisher;
}

void InstallTranslations() {
    static QTranslator* installed = nullptr;
    if (installed) {
        QApplication::removeTranslator(installed);
        delete std::exchange(installed, nullptr);
    }
    const UnicodeString language = Application->getLanguage();
    // Qt names its files by locale ("qtbase_de.qm"), and its own texts are English where no file matches.
    const QLocale locale = language.IsEmpty() ? QLocale::system() : QLocale(ToQt(language));
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed = translator.release();
        QApplication::installTranslator(installed);
    }
}

void EnsureQt() {
    StartQt(false);
}

bool IsQtRunning() {
    return qt && !finished;
}

bool IsQtFinished() {
    return finished;
}

void WakeMainThread() {
    if (IsQtRunning()) {
        QCoreApplication::postEvent(qt, new QEvent(QEvent::User));
    }
}

CallFromQt::CallFromQt() {
    ++callDepth;
}

CallFromQt::~CallFromQt() {
    --callDepth;
}

void Retire(QObject* object) {
    Retired().push_back(object);
    if (!finished) {
        object->blockSignals(true);
        DeleteRetired();
    }
}

void DeleteRetired() {
    if (callDepth == 0 && !finished) {
        qDeleteAll(std::exchange(Retired(), {}));
    }
}

}  // namespace platform
