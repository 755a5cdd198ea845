#pragma once

#include "platform/vcl/Controls.h"

class QLineEdit;
class QTextEdit;

/// Every change of its text fires the change event, whoever makes it.
class TCustomEdit : public TWinControl {
public:
    DECLARE_CLASS();

    void Clear() { setText({}); }
    void SelectAll() { Select(0, getText().Length()); }
    /// Counted from 0. Setting the start ends the selection.
    virtual int getSelStart() const = 0;
    void setSelStart(int start) { Select(start, 0); }
    virtual int getSelLength() const = 0;
    void setSelLength(int length) { Select(getSelStart(), length); }

    /// Whether the user has changed the text since it was last set.
    bool getModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    /// How much the user may type into a single line; 0 for no limit.
    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool getReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    TBorderStyle getBorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    TAlignment getAlignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);

    void SimulateInput(const UnicodeString& text) override;

    TNotifyEvent getOnChange() const { return onChange_; }
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

protected:
    TCustomEdit(TComponent* owner, QWidget* widget);

    virtual void Change() { Fire(onChange_); }
    virtual void Select(int start, int length) = 0;
    /// Brings the widget in line with the properties above.
    virtual void ApplyOptions() = 0;

private:
    int maxLength_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    TAlignment alignment_ = taLeftJustify;
    bool modified_ = false;
    bool readOnly_ = false;
    TNotifyEvent onChange_;
};

class TEdit : public TCustomEdit {
public:
    DECLARE_CLASS();
    explicit TEdit(TComponent* owner);

    int getSelStart() const override;
    int getSelLength() const override;

protected:
    /// Called after the edit has painted itself, with a canvas in its font and colour whose origin lies inside the
    /// border. `area` is the space there.
    virtual void PaintOver(TCanvas* /*canvas*/, const TRect& /*area*/) {}

    void TextChanged() override;
    void Select(int start, int length) override;
    void ApplyOptions() override;

private:
    class Widget;

    QLineEdit* getLineEdit() const;
};

/// No form sets a mask, so it is a plain edit.
class TMaskEdit : public TEdit {
public:
    DECLARE_CLASS();
    using TEdit::TEdit;
};

/// Lines of plain text. They wrap at the right edge, and a scroll bar appears when it is needed.
class TMemo : public TCustomEdit {
public:
    DECLARE_CLASS();
    explicit TMemo(TComponent* owner);

    TStrings* getLines() const { return lines_.get(); }
    /// The lines, parted by CR LF.
    UnicodeString getText() const override;
    void setText(const UnicodeString& text) override;
    int getSelStart() const override;
    int getSelLength() const override;

protected:
    QTextEdit* getTextEdit() const;
    /// Replaces the document.
    virtual void LoadText(const UnicodeString& text);
    bool WantsKey(std::uint16_t key) const override { return key == VK_RETURN && !getReadOnly(); }
    void Select(int start, int length) override;
    void ApplyOptions() override;

private:
    class Lines;

    /// Runs a change of the document and announces it once.
    template <class Edit>
    void Rewrite(Edit edit);

    std::unique_ptr<TStrings> lines_;
};

/// A memo that shows formatted text when it is given RTF, as by `getLines()->LoadFromFile`. It knows paragraphs with
/// their alignment and indents, tabs, sizes, colours, bold, italic and underlined text; the rest is passed over.
class TRichEdit : public TMemo {
public:
    DECLARE_CLASS();
    using TMemo::TMemo;

    /// Whether RTF is shown as the text that it is.
    bool getPlainText() const { return plainText_; }
    void setPlainText(bool plain) { plainText_ = plain; }

protected:
    void LoadText(const UnicodeString& text) override;

private:
    bool plainText_ = false;
};
