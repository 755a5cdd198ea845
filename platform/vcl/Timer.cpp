/*
 * Drives a QTimer from three properties: the setters store the new value, then Restart stops the
 * timer and starts it again if all conditions hold.
 */
#include "platform/vcl/Timer.h"

#include <QTimer>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/Clock.h"

DEFINE_CLASS(TTimer, TComponent, PROPERTY(Enabled), PROPERTY(Interval), PROPERTY(OnTimer))

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(platform::NewWidget<QTimer>()) {
    platform::Connect(this, timer_, &QTimer::timeout, [this] { Fire(onTimer_); });
}

TTimer::~TTimer() {
    // Retire may put off the deletion, so the ticking is stopped here.
    if (!platform::IsQtFinished()) {
        timer_->stop();
    }
    platform::Retire(timer_);
}

void TTimer::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) {
        Restart();
    }
}

void TTimer::setInterval(std::uint32_t interval) {
    if (std::exchange(interval_, interval) != interval) {
        Restart();
    }
}

void TTimer::setOnTimer(TNotifyEvent handler) {
    // Even an unchanged handler begins a new interval.
    onTimer_ = handler;
    Restart();
}

void TTimer::Restart() {
    timer_->stop();
    if (enabled_ && onTimer_ && interval_ > 0) {
        // QTimer::start takes an int, whereas an interval may be as large as 4294967295.
        timer_->start(static_cast<int>(std::min<std::int64_t>(platform::ToRealMilliseconds(interval_), INT32_MAX)));
    }
}
