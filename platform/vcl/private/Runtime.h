#pragma once

// What the units of this folder share.

#include <functional>

#include <QEvent>
#include <QPainter>
#include <QPalette>

#include "platform/vcl/private/Qt.h"
#include "platform/win/MessageBox.h"

class QKeyEvent;
class QMouseEvent;

namespace platform {

/// Starts Qt, unless that has happened.
void StartQt(bool offScreen);
bool IsQtRunning();
/// Replaces Qt's own translations by those of the application's language.
void InstallTranslations();
/// True once the process is ending: from then on Qt is left alone.
bool IsQtFinished();
/// Deletes the retired objects, unless a call from Qt is under way.
void DeleteRetired();

/// From any thread: has the main thread's pump call RunPostedWork.
void WakeMainThread();
/// Runs the waiting synchronised calls, and frees the released components.
void RunPostedWork();
void RunSynchronizedCalls();
/// Runs the function on the main thread, and waits for it.
void CallOnMainThread(const std::function<void()>& function);
void FreeLater(TComponent* component);
/// Lets the next ProcessMessages handle messages, however recent the last one was.
void HastenPump();
/// Paints what ProcessMessages has put off, so that the user sees it during the pause.
void PaintBeforeSleep(std::int64_t realMilliseconds);

int PresentMessageBox(const Message& message);

/// Shows the normal cursors for as long as it lives, as a window that waits for the user must.
class NormalCursor {
public:
    NormalCursor() : former_(Screen->getCursor()) { Screen->setCursor(crDefault); }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;
    ~NormalCursor() { Screen->setCursor(former_); }

private:
    TCursor former_;
};

/// Keeps a window that is about to be shown above the innermost modal form, or else the main form.
void StackAboveCurrentForm(QWidget* window);

QColor ToQt(TColor color, bool dark);
QPalette MakePalette(bool dark);
/// By the widget's skin, or else by the style.
bool IsDark(const QWidget* widget);
/// For a popup menu that is about to be shown.
QPalette PopupMenuPalette();

/// The font, or the largest slightly smaller one in which the text fits the space.
QFont FittingFont(QFont font, const QString& text, QSize space, int flags);

/// A widget that a function paints.
class PaintedWidget : public QWidget {
public:
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        if (paint) {
            QPainter painter(this);
            Guarded([&] { paint(painter); });
        }
    }
};

/// 0 for a modifier.
std::uint16_t VirtualKey(int qtKey);
int QtKey(std::uint16_t virtualKey);

/// Turns the input that widgets get into the events of their controls.
class Input {
public:
    static void Attach(QWidget* widget, TControl* control);
    /// Sees each event before the widget does. True when the widget is not to get it.
    static bool Filter(QWidget* widget, QEvent* event);
    /// Sees each release of a mouse button while it is still the window's: Qt passes none on to a hidden widget.
    static void ReleaseHiddenControl(const QMouseEvent& event);

private:
    static TControl* ControlOf(QWidget* widget);
    static bool FilterWindow(TCustomForm* form, QEvent* event);
    static bool FilterKey(QWidget* widget, TCustomForm* form, const QKeyEvent& event);
    static bool ChooseShortCut(TWinControl* target, TShortCut shortCut);
    static bool DialogKey(TWinControl* target, std::uint16_t key, TShiftState shift);
    static bool Accelerate(TControl* control, char16_t character);
    static void MousePressed(TControl* control, const QMouseEvent& event);
    static void MouseReleased(const QMouseEvent& event);
    static bool FilterDrop(TWinControl* control, QEvent* event);
};

}  // namespace platform
