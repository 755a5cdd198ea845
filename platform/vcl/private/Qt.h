#pragma once

// For the authors of controls:
//
//     TMyList::TMyList(TComponent* owner) : TWinControl(owner, platform::NewWidget<QListView>(), Surface::Field) {
//         setTabStop(true);
//         platform::Connect(this, platform::WidgetOf<QListView>(this), &QListView::clicked, [this] { Click(); });
//     }
//
// The base classes see to bounds, font, colours, focus, keys, mouse events, hints and popup menus, also for the
// widget's inner widgets. A widget may outlive its control for a while, hidden: hold a platform::Weak to the control in
// it, and run each virtual function of Qt that calls into the control inside platform::Guarded.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/rtl/private/QtText.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"

namespace platform {

/// Starts Qt if that has not happened yet.
void EnsureQt();

template <class Widget, class... Arguments>
Widget* NewWidget(Arguments&&... arguments) {
    EnsureQt();
    return new Widget(std::forward<Arguments>(arguments)...);
}

template <class Widget>
Widget* WidgetOf(const TControl* control) {
    return static_cast<Widget*>(control->getWidget());
}

/// Deletes the object as soon as no call from Qt is under way, which may be now.
void Retire(QObject* object);

/// Marks a call from Qt as under way.
class CallFromQt {
public:
    CallFromQt();
    CallFromQt(const CallFromQt&) = delete;
    CallFromQt& operator=(const CallFromQt&) = delete;
    ~CallFromQt();
};

/// Runs code that Qt has called, and reports its exception. False after an exception.
template <class Function>
bool Guarded(Function&& function) noexcept {
    const CallFromQt call;
    try {
        function();
        return true;
    } catch (...) {
        Application->HandleException(nullptr);
        return false;
    }
}

/// Calls the function, guarded, at each signal for as long as the component lives. It takes the signal's first
/// argument, or none.
template <class Sender, class Class, class... Arguments, class Function>
void Connect(TComponent* component, Sender* sender, void (Class::*signal)(Arguments...), Function function) {
    const Weak<TComponent> alive = component;
    if constexpr (std::is_invocable_v<Function>) {
        QObject::connect(sender, signal, sender, [=] { alive&& Guarded(function); });
    } else {
        using First = std::tuple_element_t<0, std::tuple<Arguments...>>;
        QObject::connect(sender, signal, sender, [=](First first) { alive&& Guarded([&] { function(first); }); });
    }
}

/// Lets a canvas draw through the painter for as long as it lives.
class PaintScope {
public:
    PaintScope(TCanvas* canvas, QPainter& painter) : canvas_(canvas), former_(canvas->painter_) {
        canvas->painter_ = &painter;
    }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { canvas_->painter_ = former_; }

    /// Null while the canvas is not being painted.
    static QPainter* PainterOf(const TCanvas* canvas) { return canvas->painter_; }

private:
    TCanvas* canvas_;
    QPainter* former_;
};

QColor ToQt(TColor color);
QFont ToQt(const TFont* font);
Qt::CursorShape ToQt(TCursor cursor);
Qt::Alignment ToQt(TAlignment alignment);
Qt::KeyboardModifiers ToQt(TShiftState shift);
TShiftState FromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

inline QRect ToQt(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

inline TRect FromQt(const QRect& rect) {
    return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

/// The pixels to draw; `transparent` leaves out the colour of the bottom left one even if the graphic does not.
QImage DrawnImage(const TGraphic* graphic, bool transparent = false);

}  // namespace platform
