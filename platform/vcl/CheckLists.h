#pragma once

// Lists whose entries can be ticked. An index outside the list raises EListError.

#include "platform/vcl/ListControls.h"

/// A list box with a check box at each entry.
class TCheckListBox : public TListBox {
public:
    DECLARE_CLASS();
    explicit TCheckListBox(TComponent* owner) : TListBox(owner) {}

    bool getChecked(int index) const;
    void setChecked(int index, bool checked);
    void CheckAll(bool checked);

    /// Chooses the entry with this text, and ticks or clears it.
    void SimulateInput(const UnicodeString& text) override;

protected:
    void ItemInserted(int index) override;
};

/// A drop-down list that stays open while entries are ticked. Its text names the ticked ones.
class TcxCheckComboBox : public TWinControl {
public:
    DECLARE_CLASS();
    explicit TcxCheckComboBox(TComponent* owner);

    void AddItem(const UnicodeString& text);
    void ClearItems();
    int getCount() const;
    bool getChecked(int index) const;
    int getCheckedCount() const;
    /// What it shows while nothing is ticked.
    void setEmptySelectionText(const UnicodeString& text);

    /// Ticks or clears the entry with this text.
    void SimulateInput(const UnicodeString& text) override;

    /// Fired when an entry is ticked or cleared, and when the list is emptied.
    TNotifyEvent getOnChange() const { return onChange_; }
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

protected:
    bool ClicksByMouse() const override { return false; }

private:
    void ShowTicked();
    void Change();

    QListWidget* list_;
    UnicodeString emptySelectionText_;
    TNotifyEvent onChange_;
};
