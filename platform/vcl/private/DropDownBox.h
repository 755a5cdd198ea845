#pragma once

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

namespace platform {

/// A combo box that shows a caption of its owner's choosing, and whose entries are picked only in the open list:
/// neither the wheel nor a key changes the closed box.
class DropDownBox : public QComboBox {
public:
    /// A list that brings its own model names it.
    explicit DropDownBox(QAbstractItemView* list, QAbstractItemModel* model = nullptr) {
        auto* style = new ListBelowStyle(QApplication::style()->name());
        style->setParent(this);
        setStyle(style);
        if (model) {
            setModel(model);
        }
        setView(list);
        setMaxVisibleItems(kVisibleRows);
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    }

    void setCaption(const QString& caption) {
        caption_ = caption;
        update();
    }

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override {
        QComboBox::initStyleOption(option);
        option->currentText = caption_;
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text().trimmed();
        const bool searches = !typed.isEmpty() && typed[0].isPrint();
        const int key = event->key();
        if (searches || key == Qt::Key_Space || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_F4) {
            showPopup();
        }
        if (searches) {
            view()->keyboardSearch(typed);
        }
    }

private:
    static constexpr int kVisibleRows = 12;

    /// Some styles lay the list over the box, as a menu that has room for neither titles nor check boxes.
    class ListBelowStyle : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;

        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* result) const override {
            return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
        }
    };

    QString caption_;
};

}  // namespace platform
