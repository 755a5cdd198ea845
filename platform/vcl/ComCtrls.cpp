/*
 * Draws a progress bar that repaints only when its picture would change, and keeps a page
 * control's tabs and sheets in step. The list pages_ leads: UpdateTabs copies captions, visibility
 * and the active index into the Qt tab bar, so tab i stands for pages_[i]. A click on a tab
 * arrives through currentChanged and passes through Choose, which fires OnChange; setActivePage on
 * its own does not fire it. A sheet joins through setPageControl, and leaves through that or its
 * destructor, both by way of RemovePage.
 */
#include "platform/vcl/ComCtrls.h"

#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/ListAccess.h"
#include "platform/vcl/private/Runtime.h"

using platform::PaintScope;
using platform::ToQt;

DEFINE_CLASS(TProgressBar, TCustomControl, PROPERTY(Max), PROPERTY(Position), PROPERTY(Step))
DEFINE_CLASS(TPageControl, TCustomControl, PROPERTY(ActivePageIndex), PROPERTY(OnChange))
DEFINE_CLASS(TTabSheet, TCustomControl, PROPERTY(Caption), PROPERTY(TabVisible))

namespace {

constexpr int kTabHeight = 22;
constexpr int kPageMargin = 4;

/// Past the end when every tab is hidden.
int FirstWithTab(const std::vector<TTabSheet*>& pages) {
    // With no match the result equals the size of the list, which setActivePageIndex turns into no
    // active page.
    return static_cast<int>(std::ranges::find_if(pages, &TTabSheet::getTabVisible) - pages.begin());
}

}  // namespace

TProgressBar::TProgressBar(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 150, 17);
}

void TProgressBar::setMax(int max) {
    // A negative maximum counts as 0, which keeps the range that setPosition clamps to valid.
    max_ = std::max(max, 0);
    position_ = std::min(position_, max_);
    Invalidate();
}

void TProgressBar::setPosition(int position) {
    position = std::clamp(position, 0, max_);
    // A long run steps many times for each pixel of the fill; the picture that the bar has, or is about to get, is
    // that of its former position.
    if (position != position_ && LookAt(position) != LookAt(position_)) {
        Invalidate();
    }
    position_ = position;
}

void TProgressBar::StepBy(int delta) {
    // The step is cut to the room that is left before it is added, so a huge one cannot overflow.
    // At position 95 of 100, a step of 10 becomes 5.
    setPosition(position_ + std::clamp(delta, -position_, max_ - position_));
}

namespace {

QStyleOptionProgressBar OptionOf(const QWidget* widget, int max, int position) {
    QStyleOptionProgressBar option;
    option.initFrom(widget);
    option.state |= QStyle::State_Horizontal;
    // Qt takes a range from 0 to 0 as a busy indicator; a maximum of 1 draws an empty bar instead.
    option.maximum = std::max(max, 1);
    option.progress = position;
    return option;
}

}  // namespace

// Qt's own progress bar paints at every step.
void TProgressBar::Paint() {
    // Reads the position at the time of painting, so all steps since the last paint show as one.
    const QStyleOptionProgressBar option = OptionOf(getWidget(), max_, position_);
    getWidget()->style()->drawControl(QStyle::CE_ProgressBar, &option, PaintScope::PainterOf(getCanvas()));
}

TProgressBar::Look TProgressBar::LookAt(int position) const {
    // A step comes far more often than a new width or style, and asking the style takes longer than the step.
    const QWidget* widget = getWidget();
    const QStyle* style = widget->style();
    // The cached width holds for one style and one bar width; a change of either measures it
    // again.
    if (contents_.style != style || contents_.barWidth != widget->width()) {
        const QStyleOptionProgressBar option = OptionOf(widget, max_, position);
        contents_ = {style, widget->width(),
                     style->subElementRect(QStyle::SE_ProgressBarContents, &option, widget).width()};
    }
    // With contents 146 pixels wide and a maximum of 1000, positions 500 and 503 both fill 73
    // pixels and look the same, while 507 fills 74. The width is a long long, so the product does
    // not overflow an int.
    return {position * contents_.width / std::max(max_, 1), position == 0, position == max_};
}

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner), tabs_(new QTabBar(getWidget())) {
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    getWidget()->setFocusProxy(tabs_);
    setTabStop(true);
    SetBounds(0, 0, 289, 193);
    // UpdateTabs blocks the tab bar's signals, so its own changes do not arrive here. That also
    // keeps out the index -1 of an emptied bar, for which getPage would raise.
    platform::Connect(this, tabs_, &QTabBar::currentChanged, [this](int index) { Choose(getPage(index)); });
}

TTabSheet* TPageControl::AddPage(const UnicodeString& name, const UnicodeString& caption) {
    auto* page = (getOwner() ? getOwner() : this)->AddComponent<TTabSheet>(name);
    page->setCaption(caption);
    page->setPageControl(this);
    return page;
}

TTabSheet* TPageControl::getPage(int index) const {
    return platform::ItemAt(pages_, index);
}

int TPageControl::getActivePageIndex() const {
    return platform::IndexIn(pages_, activePage_);
}

void TPageControl::setActivePageIndex(int index) {
    // Unlike getPage, this accepts an index outside the list and leaves no page active.
    setActivePage(index >= 0 && index < getPageCount() ? pages_[index] : nullptr);
}

void TPageControl::setActivePage(TTabSheet* page) {
    if (page == activePage_ || (page && page->getPageControl() != this)) {
        return;
    }
    // Held weakly, since showing the new page or moving the focus may run handlers that free the
    // former one.
    const platform::Weak<TTabSheet> former = std::exchange(activePage_, page);
    UpdateTabs();
    if (page) {
        page->Show();
    }
    // The focus does not stay behind on a hidden page.
    TCustomForm* form = getParentForm();
    if (former && form && former->ContainsControl(form->getActiveControl()) && CanFocus()) {
        SetFocus();
    }
    // Hidden last, when the new page is already up and the focus has had its chance to move.
    if (former) {
        former->Hide();
    }
}

void TPageControl::Choose(TTabSheet* page) {
    if (page != activePage_) {
        // Changing the page may free this control, and then onChange_ must not be read.
        const platform::Weak<TPageControl> self = this;
        setActivePage(page);
        if (self) {
            Fire(onChange_);
        }
    }
}

void TPageControl::ShowControl(TControl* control) {
    if (auto* page = dynamic_cast<TTabSheet*>(control)) {
        setActivePage(page);
    }
    TCustomControl::ShowControl(control);
}

void TPageControl::SimulateInput(const UnicodeString& text) {
    // Pages with hidden tabs cannot be chosen, and of several equal captions the first wins.
    const auto found = std::ranges::find_if(
        pages_, [&](TTabSheet* page) { return page->getTabVisible() && StripHotkey(page->getCaption()) == text; });
    if (found == pages_.end()) {
        throw EInvalidOperation(getName() + u" has no page \"" + text + u'"');
    }
    Choose(*found);
}

void TPageControl::UpdateTabs() {
    // Without the blocker, these changes would reach Choose and fire OnChange as if the user had
    // clicked.
    const QSignalBlocker blocker(tabs_);
    // It does not matter which tab goes, since the loop below rewrites them all. When B leaves A,
    // B, C, the first tab is dropped and the other two are relabelled A and C.
    while (tabs_->count() > getPageCount()) {
        tabs_->removeTab(0);
    }
    for (int i = 0; i < getPageCount(); ++i) {
        if (i == tabs_->count()) {
            tabs_->addTab({});
        }
        tabs_->setTabText(i, ToQt(pages_[i]->getCaption()));
        tabs_->setTabVisible(i, pages_[i]->getTabVisible());
    }
    tabs_->setCurrentIndex(getActivePageIndex());
}

void TPageControl::RemovePage(TTabSheet* page) {
    std::erase(pages_, page);
    if (page == activePage_) {
        // Cleared before a successor is chosen, so that setActivePage does not treat the leaving
        // page as the former one and touch it.
        activePage_ = nullptr;
    }
    if (!isDestroying()) {
        if (!activePage_) {
            setActivePageIndex(FirstWithTab(pages_));
        }
        // Still needed after the choice above: when no page is left to activate, setActivePage
        // returns early and the old tab would remain.
        UpdateTabs();
    }
}

void TPageControl::Paint() {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(getWidget());
    // The frame starts at 21, one pixel up into the tab strip, so that the tabs join its upper
    // edge.
    option.rect.setTop(kTabHeight - 1);
    getWidget()->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, PaintScope::PainterOf(getCanvas()));
}

void TPageControl::Resized() {
    tabs_->setGeometry(0, 0, getWidth(), kTabHeight);
    TCustomControl::Resized();
}

void TPageControl::AdjustClientRect(TRect& rect) const {
    // A rectangle of 0, 0, 289, 193 becomes 4, 24, 285, 189.
    rect = {rect.Left + kPageMargin, rect.Top + kTabHeight + kPageMargin / 2, rect.Right - kPageMargin,
            rect.Bottom - kPageMargin};
}

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner) {
    Hide();
    setAlign(alClient);
}

TTabSheet::~TTabSheet() {
    // The pointer is weak and reads null once the page control's own destruction has begun, so a
    // sheet freed along with it does not call back.
    if (pageControl_) {
        pageControl_->RemovePage(this);
    }
}

void TTabSheet::setPageControl(TPageControl* pageControl) {
    if (pageControl_) {
        pageControl_->RemovePage(this);
    }
    // Hidden before it gets its parent, because setParent shows the widget of a visible control.
    // Setting the same page control again moves the sheet to the end of the list.
    Hide();
    pageControl_ = pageControl;
    setParent(pageControl);
    if (pageControl) {
        pageControl->pages_.push_back(this);
        pageControl->UpdateTabs();
        if (!pageControl->getActivePage()) {
            pageControl->setActivePage(this);
        }
    }
}

void TTabSheet::setTabVisible(bool visible) {
    tabVisible_ = visible;
    if (!pageControl_) {
        return;
    }
    pageControl_->UpdateTabs();
    // The flag is already cleared, so the search cannot find this page again. If no other tab is
    // visible, no page stays active.
    if (!visible && pageControl_->getActivePage() == this) {
        pageControl_->setActivePageIndex(FirstWithTab(pageControl_->pages_));
    }
}

void TTabSheet::TextChanged() {
    if (pageControl_) {
        pageControl_->UpdateTabs();
    }
}
