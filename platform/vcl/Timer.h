#pragma once

#include "platform/vcl/Component.h"

class QTimer;

/// Ticks in the message pump, by the platform's clock, while it is enabled and has a handler and an interval.
class TTimer : public TComponent {
public:
    DECLARE_CLASS();
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    /// On at first.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// In milliseconds; at first 1000.
    std::uint32_t getInterval() const { return interval_; }
    void setInterval(std::uint32_t interval);
    TNotifyEvent getOnTimer() const { return onTimer_; }
    void setOnTimer(TNotifyEvent handler);

private:
    void Restart();

    QTimer* timer_;
    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    TNotifyEvent onTimer_;
};
