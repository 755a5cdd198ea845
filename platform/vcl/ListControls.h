#pragma once

#include "platform/vcl/Controls.h"

class QButtonGroup;
class QComboBox;
class QListWidget;

/// A control with a list of entries, at most one of which is chosen.
class TCustomListControl : public TWinControl {
public:
    DECLARE_CLASS();

    TStrings* getItems() const { return items_.get(); }
    /// -1 for none, which any index outside the list also sets. It follows its entry when others come and go.
    int getItemIndex() const { return itemIndex_; }
    virtual void setItemIndex(int index);
    virtual void Clear();
    virtual void DeleteSelected();

    /// Chooses the entry with this text.
    void SimulateInput(const UnicodeString& text) override;

protected:
    TCustomListControl(TComponent* owner, QWidget* widget, Surface surface);

    // These keep the widget in step with the list, which has already changed. Its signals are blocked meanwhile.
    virtual void ItemInserted(int index) = 0;
    virtual void ItemChanged(int index) = 0;
    virtual void ItemDeleted(int index) = 0;
    virtual void ShowItemIndex() = 0;

    /// The user has chosen this entry: sets the index and fires the events.
    virtual void Choose(int index);
    bool ClicksByMouse() const override { return false; }

private:
    class Items;

    std::unique_ptr<TStrings> items_;
    int itemIndex_ = -1;
};

PUBLISHED_ENUM(TComboBoxStyle, csDropDown, csDropDownList);

/// Only the user's choosing and typing fire the change event.
class TComboBox : public TCustomListControl {
public:
    DECLARE_CLASS();
    explicit TComboBox(TComponent* owner);

    /// At first csDropDown, which takes any text; csDropDownList takes only its entries.
    TComboBoxStyle getStyle() const { return style_; }
    void setStyle(TComboBoxStyle style);
    UnicodeString getText() const override;
    void setText(const UnicodeString& text) override;
    void setItemIndex(int index) override;
    void Clear() override;

    void SimulateInput(const UnicodeString& text) override;

    TNotifyEvent getOnChange() const { return onChange_; }
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

protected:
    QComboBox* getComboBox() const;
    virtual void Change() { Fire(onChange_); }

    void ItemInserted(int index) override;
    void ItemChanged(int index) override;
    void ItemDeleted(int index) override;
    void ShowItemIndex() override;
    void Choose(int index) override;

private:
    TComboBoxStyle style_ = csDropDownList;
    TNotifyEvent onChange_;
};

/// The user's choosing fires the click event.
class TListBox : public TCustomListControl {
public:
    DECLARE_CLASS();
    explicit TListBox(TComponent* owner);

protected:
    QListWidget* getListWidget() const;

    void ItemInserted(int index) override;
    void ItemChanged(int index) override;
    void ItemDeleted(int index) override;
    void ShowItemIndex() override;
};

/// A frame with a caption and a radio button for each entry. Every new choice fires the click event, whoever makes it.
class TRadioGroup : public TCustomListControl {
public:
    DECLARE_CLASS();
    explicit TRadioGroup(TComponent* owner);

    void setItemIndex(int index) override;
    int getColumns() const { return columns_; }
    void setColumns(int columns);

protected:
    void TextChanged() override;
    void Resized() override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void ItemInserted(int index) override;
    void ItemChanged(int index) override;
    void ItemDeleted(int index) override;
    void ShowItemIndex() override;
    void Choose(int index) override { setItemIndex(index); }

private:
    void ArrangeButtons();

    QButtonGroup* buttons_;
    int columns_ = 1;
};
