/*
 * Keeps entries and the chosen index apart from Qt and mirrors them in a combo box, list or group
 * of radio buttons. A change to the entries goes to the string list first, then corrects the
 * index, then lets the widget follow through ItemInserted, ItemChanged or ItemDeleted, and ends
 * with ShowItemIndex. The widget's signals are blocked meanwhile, so that a mirrored change is not
 * taken for the user's choice. What the user picks arrives through Choose, which sets the index
 * and calls Click. Entry n of the list must stay entry n of the widget.
 */
#include "platform/vcl/ListControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/Runtime.h"

using platform::Connect;
using platform::NewWidget;
using platform::ToQt;
using platform::WidgetOf;

DEFINE_CLASS(TCustomListControl, TWinControl, READONLY_PROPERTY(Items), PROPERTY(ItemIndex))
DEFINE_CLASS(TComboBox, TCustomListControl, PROPERTY(Style), PROPERTY(Text), PROPERTY(OnChange))
DEFINE_CLASS(TListBox, TCustomListControl)
DEFINE_CLASS(TRadioGroup, TCustomListControl, PROPERTY(Caption), PROPERTY(Columns))

namespace {

constexpr int kGroupMargin = 6;
constexpr int kRadioIndicator = 20;

}  // namespace

// The entries as callers see them. Each change of a text or of the count is passed on to the
// owning control; objects are not displayed, so setObject needs no such step.
class TCustomListControl::Items : public TStrings {
public:
    explicit Items(TCustomListControl* control) : control_(control) {}

    int getCount() const override { return list_.getCount(); }
    UnicodeString getString(int index) const override { return list_.getString(index); }
    TObject* getObject(int index) const override { return list_.getObject(index); }
    void setObject(int index, TObject* object) override { list_.setObject(index, object); }

    void setString(int index, const UnicodeString& text) override {
        list_.setString(index, text);
        Show(&TCustomListControl::ItemChanged, index);
    }

    void Insert(int index, const UnicodeString& text) override {
        list_.Insert(index, text);
        // The choice stays with its entry: with 2 chosen, inserting at 1 or 2 makes it 3, and
        // inserting at 3 leaves it. No choice, -1, is below any valid index and stays.
        control_->itemIndex_ += control_->itemIndex_ >= index ? 1 : 0;
        Show(&TCustomListControl::ItemInserted, index);
    }

    void Delete(int index) override {
        list_.Delete(index);
        int& chosen = control_->itemIndex_;
        // With 3 chosen, deleting 3 leaves no choice, deleting 1 makes it 2, and deleting 4
        // changes nothing.
        chosen = chosen == index ? -1 : chosen > index ? chosen - 1 : chosen;
        Show(&TCustomListControl::ItemDeleted, index);
    }

    void Clear() override {
        // One by one through Delete, so that the widget and the index follow; from the end, so
        // that no remaining entry has to move.
        while (getCount() > 0) {
            Delete(getCount() - 1);
        }
    }

private:
    // Called when the list and the index are already up to date, so the change functions see the
    // new count. The index is shown last, because the widget may have moved its own mark while its
    // entries changed.
    void Show(void (TCustomListControl::*change)(int), int index) {
        const QSignalBlocker blocker(control_->getWidget());
        (control_->*change)(index);
        control_->ShowItemIndex();
    }

    TCustomListControl* control_;
    TStringList list_;
};

TCustomListControl::TCustomListControl(TComponent* owner, QWidget* widget, Surface surface)
    : TWinControl(owner, widget, surface), items_(std::make_unique<Items>(this)) {
    setTabStop(true);
}

void TCustomListControl::setItemIndex(int index) {
    // Any index outside the list means no choice and is stored as -1.
    itemIndex_ = index >= 0 && index < items_->getCount() ? index : -1;
    const QSignalBlocker blocker(getWidget());
    ShowItemIndex();
}

void TCustomListControl::Clear() {
    items_->Clear();
}

void TCustomListControl::DeleteSelected() {
    if (itemIndex_ >= 0) {
        items_->Delete(itemIndex_);
    }
}

// Acts as if the user had picked the entry. The exact text is tried first, then each entry without
// its accelerator mark, so "Yes" finds "&Yes". An unknown text raises EInvalidOperation.
void TCustomListControl::SimulateInput(const UnicodeString& text) {
    int index = items_->IndexOf(text);
    for (int i = 0; index < 0 && i < items_->getCount(); ++i) {
        index = StripHotkey(items_->getString(i)) == text ? i : -1;
    }
    if (index < 0) {
        throw EInvalidOperation(getName() + u" has no entry \"" + text + u'"');
    }
    Choose(index);
}

void TCustomListControl::Choose(int index) {
    setItemIndex(index);
    Click();
}

TComboBox::TComboBox(TComponent* owner) : TCustomListControl(owner, NewWidget<QComboBox>(), Surface::Field) {
    SetBounds(0, 0, 145, 21);
    // Otherwise Qt would add typed texts to the widget on Enter, and its entries would no longer
    // match the list.
    getComboBox()->setInsertPolicy(QComboBox::NoInsert);
    setStyle(csDropDown);
    Connect(this, getComboBox(), &QComboBox::activated, [this](int index) { Choose(index); });
}

QComboBox* TComboBox::getComboBox() const {
    return WidgetOf<QComboBox>(this);
}

void TComboBox::setStyle(TComboBoxStyle style) {
    if (std::exchange(style_, style) == style) {
        return;
    }
    getComboBox()->setEditable(style == csDropDown);
    // Making the box editable creates a new line edit, so the completer and the connection have to
    // be set up anew each time. A box that is not editable has none.
    if (QLineEdit* edit = getComboBox()->lineEdit()) {
        getComboBox()->setCompleter(nullptr);
        Connect(this, edit, &QLineEdit::textEdited, [this, edit] {
            // setText writes the text back into the line edit, which moves the caret to the end.
            // Without putting it back, typing in the middle of a word would go on at its end.
            const int caret = edit->cursorPosition();
            setText(platform::FromQt(edit->text()));
            edit->setCursorPosition(caret);
            Change();
        });
    }
    setItemIndex(getItemIndex());
}

// A chosen entry supplies the text; the stored text counts only while the index is -1.
UnicodeString TComboBox::getText() const {
    return getItemIndex() >= 0 ? getItems()->getString(getItemIndex()) : TControl::getText();
}

// In an editable box only an exact match becomes the chosen entry, so that a text which IndexOf
// matches more loosely keeps the user's spelling. A drop-down list takes whatever IndexOf finds
// and stores no free text: an unknown text leaves it without a choice.
void TComboBox::setText(const UnicodeString& text) {
    const int index = getItems()->IndexOf(text);
    const bool isEntry = index >= 0 && (style_ == csDropDownList || getItems()->getString(index) == text);
    StoreText(isEntry || style_ == csDropDownList ? UnicodeString() : text);
    // The base version, as this class's own would wipe the text just stored. It comes second
    // because it shows getText, which reads that text.
    TCustomListControl::setItemIndex(isEntry ? index : -1);
}

void TComboBox::setItemIndex(int index) {
    StoreText({});
    TCustomListControl::setItemIndex(index);
}

void TComboBox::Clear() {
    TCustomListControl::Clear();
    // Removing the entries leaves a freely typed text in place; this drops it too.
    setItemIndex(-1);
}

// A text that is not among the entries is typed into an editable box; otherwise an entry is
// picked.
void TComboBox::SimulateInput(const UnicodeString& text) {
    if (style_ == csDropDown && getItems()->IndexOf(text) < 0) {
        setText(text);
        Change();
    } else {
        TCustomListControl::SimulateInput(text);
    }
}

void TComboBox::ItemInserted(int index) {
    getComboBox()->insertItem(index, ToQt(getItems()->getString(index)));
}

void TComboBox::ItemChanged(int index) {
    getComboBox()->setItemText(index, ToQt(getItems()->getString(index)));
}

void TComboBox::ItemDeleted(int index) {
    getComboBox()->removeItem(index);
}

void TComboBox::ShowItemIndex() {
    getComboBox()->setCurrentIndex(getItemIndex());
    // After the index, since setting that changes the edit field as well. At -1 this brings the
    // free text back.
    getComboBox()->setEditText(ToQt(getText()));
}

void TComboBox::Choose(int index) {
    // The Click handler may destroy the box, and then Change must not be called.
    const platform::Weak<TComboBox> self = this;
    TCustomListControl::Choose(index);
    if (self) {
        Change();
    }
}

TListBox::TListBox(TComponent* owner) : TCustomListControl(owner, NewWidget<QListWidget>(), Surface::Field) {
    SetBounds(0, 0, 121, 97);
    getListWidget()->setUniformItemSizes(true);
    // Not the current row: Qt makes the first one current when the list takes the focus.
    Connect(this, getListWidget(), &QListWidget::itemSelectionChanged, [this] {
        const QList<QListWidgetItem*> selected = getListWidget()->selectedItems();
        Choose(selected.isEmpty() ? -1 : getListWidget()->row(selected.front()));
    });
}

QListWidget* TListBox::getListWidget() const {
    return WidgetOf<QListWidget>(this);
}

void TListBox::ItemInserted(int index) {
    getListWidget()->insertItem(index, ToQt(getItems()->getString(index)));
}

void TListBox::ItemChanged(int index) {
    getListWidget()->item(index)->setText(ToQt(getItems()->getString(index)));
}

void TListBox::ItemDeleted(int index) {
    // takeItem hands the item over to the caller, who has to delete it.
    delete getListWidget()->takeItem(index);
}

void TListBox::ShowItemIndex() {
    getListWidget()->setCurrentRow(getItemIndex(), QItemSelectionModel::ClearAndSelect);
}

TRadioGroup::TRadioGroup(TComponent* owner)
    : TCustomListControl(owner, NewWidget<QGroupBox>(), Surface::Background), buttons_(new QButtonGroup(getWidget())) {
    SetBounds(0, 0, 185, 105);
    Connect(this, buttons_, &QButtonGroup::idClicked, [this](int index) { Choose(index); });
}

void TRadioGroup::setItemIndex(int index) {
    const int former = getItemIndex();
    TCustomListControl::setItemIndex(index);
    if (getItemIndex() != former && getItemIndex() >= 0) {
        Click();
    }
}

void TRadioGroup::setColumns(int columns) {
    // At least one, because ArrangeButtons divides by it.
    columns_ = std::max(columns, 1);
    ArrangeButtons();
}

void TRadioGroup::TextChanged() {
    WidgetOf<QGroupBox>(this)->setTitle(ToQt(getCaption()));
    ArrangeButtons();
}

void TRadioGroup::Resized() {
    ArrangeButtons();
    TCustomListControl::Resized();
}

// The handlers get the key first and may set it to 0 or destroy the group. An arrow key that is
// left moves the choice and is set to 0, so that nothing handles it again.
void TRadioGroup::KeyDown(std::uint16_t& key, TShiftState shift) {
    const platform::Weak<TRadioGroup> self = this;
    TCustomListControl::KeyDown(key, shift);
    // Left to Qt, the arrow keys would move the mark without a word.
    if (self && key >= VK_LEFT && key <= VK_DOWN && getItems()->getCount() > 0) {
        const int count = getItems()->getCount();
        // Left and Up have the lower codes and go back, written as count - 1 to stay positive:
        // with 4 entries, Left from 0 gives (0 + 3) % 4 = 3, and Right from 3 gives 0.
        const int step = std::exchange(key, 0) <= VK_UP ? count - 1 : 1;
        const int next = getItemIndex() < 0 ? 0 : (getItemIndex() + step) % count;
        // Before Choose, whose Click handler may destroy the group and its buttons.
        buttons_->button(next)->setFocus(Qt::TabFocusReason);
        Choose(next);
    }
}

// Button n always shows entry n, so buttons come and go at the end.

void TRadioGroup::ItemInserted(int) {
    auto* button = new QRadioButton(getWidget());
    buttons_->addButton(button, getItems()->getCount() - 1);
    button->show();
    ArrangeButtons();
}

void TRadioGroup::ItemChanged(int) {
    ArrangeButtons();
}

void TRadioGroup::ItemDeleted(int) {
    // The list is already shorter, so its count is the id of the last button: when 3 entries
    // become 2, button 2 goes, whichever entry was deleted.
    QAbstractButton* button = buttons_->button(getItems()->getCount());
    buttons_->removeButton(button);
    // The proxy may be the button that is leaving; ShowItemIndex sets a new one afterwards.
    getWidget()->setFocusProxy(nullptr);
    button->setParent(nullptr);
    platform::Retire(button);
    ArrangeButtons();
}

void TRadioGroup::ShowItemIndex() {
    // An exclusive group would not let the last check mark go.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) {
        button->setChecked(buttons_->id(button) == getItemIndex());
    }
    buttons_->setExclusive(true);
    // Focus given to the group goes to the chosen button, or to the first one without a choice.
    getWidget()->setFocusProxy(buttons_->button(std::max(getItemIndex(), 0)));
}

// Fills the columns from top to bottom. 5 entries in 2 columns need (5 + 2 - 1) / 2 = 3 rows, so
// button 4 stands in column 4 / 3 = 1, row 4 % 3 = 1. At 185 x 105 without a caption the cells are
// 86 x 33, and that button is at (92, 36). An empty group counts as one row, as the height is
// divided by the rows.
void TRadioGroup::ArrangeButtons() {
    const int count = getItems()->getCount();
    const int rows = std::max((count + columns_ - 1) / columns_, 1);
    const int top = getCaption().IsEmpty() ? kGroupMargin / 2 : getWidget()->fontMetrics().height() + kGroupMargin / 2;
    const QSize cell((getWidth() - 2 * kGroupMargin) / columns_, (getHeight() - top - kGroupMargin / 2) / rows);
    for (int i = 0; i < count; ++i) {
        QAbstractButton* button = buttons_->button(i);
        button->setText(ToQt(getItems()->getString(i)));
        button->setFont(platform::FittingFont(ToQt(getFont()), button->text(), cell - QSize(kRadioIndicator, 0),
                                              Qt::TextShowMnemonic));
        button->setGeometry({{kGroupMargin + i / rows * cell.width(), top + i % rows * cell.height()}, cell});
    }
}
