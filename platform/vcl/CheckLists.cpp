/*
 * Adds tick marks to a list box and to a drop-down list, and keeps them in the check state of the
 * Qt items, with no second copy. In the combo box, an event filter turns clicks and Space into
 * ticks; each change of an item then raises itemChanged, which leads to Change, where the caption
 * is rebuilt before the event fires.
 */
#include "platform/vcl/CheckLists.h"

#include <QListWidget>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/private/DropDownBox.h"
#include "platform/vcl/private/Qt.h"

using platform::DropDownBox;
using platform::WidgetOf;

namespace {

QListWidgetItem& ItemAt(const QListWidget* list, int index) {
    // Qt returns null for an index outside the list, such as -1, so callers get an exception
    // instead of a null item.
    if (QListWidgetItem* item = list->item(index)) {
        return *item;
    }
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

bool IsTicked(const QListWidgetItem& item) {
    return item.checkState() == Qt::Checked;
}

void Tick(QListWidgetItem& item, bool ticked) {
    // An item shows a box only once it has a check state, so new entries must pass through here
    // even when they start without a tick.
    item.setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

/// A click or Space anywhere on an entry ticks it, and does not close the list as it would in a plain combo box.
class TickingFilter : public QObject {
public:
    /// Make it after the list has gone into its combo box: the filter installed last is asked first.
    explicit TickingFilter(QListWidget* list) : QObject(list), list_(list) {
        // Keys arrive at the list itself, but mouse events at its viewport, so both need the
        // filter.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        QListWidgetItem* item = nullptr;
        if (event->type() == QEvent::MouseButtonRelease && target != list_) {
            // The position is relative to the viewport, as itemAt expects. A release below the
            // last entry finds no item and is passed on.
            item = list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            item = list_->currentItem();
        }
        if (item) {
            Tick(*item, !IsTicked(*item));
        }
        // True swallows the event, so the combo box does not see the click that would close it.
        return item != nullptr;
    }

private:
    QListWidget* list_;
};

DropDownBox* NewCheckBoxList() {
    auto* list = platform::NewWidget<QListWidget>();
    auto* box = platform::NewWidget<DropDownBox>(list, list->model());
    // The list is the filter's parent and deletes it.
    new TickingFilter(list);
    return box;
}

}  // namespace

DEFINE_CLASS(TCheckListBox, TListBox)

bool TCheckListBox::getChecked(int index) const {
    return IsTicked(ItemAt(getListWidget(), index));
}

void TCheckListBox::setChecked(int index, bool checked) {
    Tick(ItemAt(getListWidget(), index), checked);
}

void TCheckListBox::CheckAll(bool checked) {
    for (int index = 0; index < getItems()->getCount(); ++index) {
        setChecked(index, checked);
    }
}

void TCheckListBox::SimulateInput(const UnicodeString& text) {
    TListBox::SimulateInput(text);
    // The base call comes first, because the entry to toggle is read from the item index after it.
    setChecked(getItemIndex(), !getChecked(getItemIndex()));
}

void TCheckListBox::ItemInserted(int index) {
    TListBox::ItemInserted(index);
    setChecked(index, false);
}

DEFINE_CLASS(TcxCheckComboBox, TWinControl, PROPERTY(OnChange))

TcxCheckComboBox::TcxCheckComboBox(TComponent* owner)
    : TWinControl(owner, NewCheckBoxList(), Surface::Field),
      list_(static_cast<QListWidget*>(WidgetOf<DropDownBox>(this)->view())) {
    setTabStop(true);
    SetBounds(0, 0, 145, 21);
    // Ticks from the filter and from SimulateInput alike reach Change through this signal.
    platform::Connect(this, list_, &QListWidget::itemChanged, [this] { Change(); });
}

void TcxCheckComboBox::AddItem(const UnicodeString& text) {
    auto* item = new QListWidgetItem(platform::ToQt(text));
    // The item is not in the list yet, so this raises no signal and adding an entry fires no
    // change event.
    Tick(*item, false);
    list_->addItem(item);
}

void TcxCheckComboBox::ClearItems() {
    list_->clear();
    // Clearing raises no itemChanged, so the caption and the event need this call.
    Change();
}

int TcxCheckComboBox::getCount() const {
    return list_->count();
}

bool TcxCheckComboBox::getChecked(int index) const {
    return IsTicked(ItemAt(list_, index));
}

int TcxCheckComboBox::getCheckedCount() const {
    int count = 0;
    for (int index = 0; index < getCount(); ++index) {
        count += getChecked(index);
    }
    return count;
}

void TcxCheckComboBox::setEmptySelectionText(const UnicodeString& text) {
    emptySelectionText_ = text;
    // Only the caption may differ now, not the ticks, so no event fires.
    ShowTicked();
}

void TcxCheckComboBox::SimulateInput(const UnicodeString& text) {
    const auto found = list_->findItems(platform::ToQt(text), Qt::MatchExactly);
    if (found.isEmpty()) {
        throw EInvalidOperation(getName() + u" has no entry \"" + text + u"\"");
    }
    // This toggles: the same text given twice restores the first state. Of equal entries, the
    // first found is taken.
    Tick(*found.first(), !IsTicked(*found.first()));
}

void TcxCheckComboBox::ShowTicked() {
    QStringList ticked;
    for (int index = 0; index < getCount(); ++index) {
        if (getChecked(index)) {
            ticked << list_->item(index)->text();
        }
    }
    // With A and C ticked the caption is "A, C", in the order of the list, not of the clicks. The
    // text is stored first, as the next line reads it back.
    StoreText(ticked.isEmpty() ? emptySelectionText_ : platform::FromQt(ticked.join(u", ")));
    WidgetOf<DropDownBox>(this)->setCaption(platform::ToQt(getText()));
}

void TcxCheckComboBox::Change() {
    // The caption comes first, so that a handler reads the new text.
    ShowTicked();
    Fire(onChange_);
}
