#pragma once

// The progress bar and the page control. The rich edit is in Edits.h.

#include "platform/vcl/Controls.h"

class QTabBar;
class TTabSheet;

/// It runs from 0 to its maximum, at first 100. A step paints nothing until the next message pump, and nothing at all
/// while the bar looks the same.
class TProgressBar : public TCustomControl {
public:
    DECLARE_CLASS();
    explicit TProgressBar(TComponent* owner);

    int getMax() const { return max_; }
    void setMax(int max);
    /// It stays inside the range.
    int getPosition() const { return position_; }
    void setPosition(int position);
    /// At first 10.
    int getStep() const { return step_; }
    void setStep(int step) { step_ = step; }
    void StepIt() { StepBy(step_); }
    void StepBy(int delta);

protected:
    void Paint() override;

private:
    /// What the bar shows of a position: the width of its fill in pixels, and whether it is empty or full.
    struct Look {
        long long fill;
        bool empty;
        bool full;
        bool operator==(const Look&) const = default;
    };
    Look LookAt(int position) const;

    /// The width of the fill at the maximum, as the style gave it for the bar's width.
    struct ContentsWidth {
        const void* style = nullptr;
        int barWidth = -1;
        long long width = 0;
    };
    mutable ContentsWidth contents_;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};

class TPageControl : public TCustomControl {
public:
    DECLARE_CLASS();
    explicit TPageControl(TComponent* owner);

    /// Appends a new page that the page control's owner owns. The first page becomes the active one.
    TTabSheet* AddPage(const UnicodeString& name, const UnicodeString& caption);
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// Raises EListError outside the list.
    TTabSheet* getPage(int index) const;
    TTabSheet* getActivePage() const { return activePage_; }
    void setActivePage(TTabSheet* page);
    /// -1 for none.
    int getActivePageIndex() const;
    void setActivePageIndex(int index);

    void ShowControl(TControl* control) override;
    /// Chooses the page with this caption.
    void SimulateInput(const UnicodeString& text) override;

    /// Fired when the user has chosen another page.
    TNotifyEvent getOnChange() const { return onChange_; }
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

protected:
    void Paint() override;
    void Resized() override;
    void AdjustClientRect(TRect& rect) const override;

private:
    friend class TTabSheet;

    void Choose(TTabSheet* page);
    void UpdateTabs();
    void RemovePage(TTabSheet* page);

    QTabBar* tabs_;
    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
    TNotifyEvent onChange_;
};

/// Only the active page is visible.
class TTabSheet : public TCustomControl {
public:
    DECLARE_CLASS();
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* getPageControl() const { return pageControl_; }
    void setPageControl(TPageControl* pageControl);
    bool getTabVisible() const { return tabVisible_; }
    void setTabVisible(bool visible);

protected:
    void TextChanged() override;

private:
    platform::Weak<TPageControl> pageControl_;
    bool tabVisible_ = true;
};
