/*
 * Puts the text controls on Qt's editors. TEdit keeps its own copy of the text beside its
 * QLineEdit: typing is stored through textEdited, and a text set by the program reaches the widget
 * in TextChanged. TMemo has no copy; its text is the QTextEdit's document, which Lines changes
 * through Rewrite. Both ways end in Change, but typing sets the modified flag and a change by the
 * program clears it. The setters of the options store a value and let ApplyOptions bring the
 * widget up to date.
 */
#include "platform/vcl/Edits.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/private/Rtf.h"
#include "platform/vcl/private/Runtime.h"

using platform::FromQt;
using platform::ToQt;

DEFINE_CLASS(TCustomEdit, TWinControl, PROPERTY(Alignment), PROPERTY(BorderStyle), PROPERTY(MaxLength),
             PROPERTY(ReadOnly), PROPERTY(OnChange))
DEFINE_CLASS(TEdit, TCustomEdit, PROPERTY(Text))
DEFINE_CLASS(TMaskEdit, TEdit)
DEFINE_CLASS(TMemo, TCustomEdit, READONLY_PROPERTY(Lines))
DEFINE_CLASS(TRichEdit, TMemo, PROPERTY(PlainText))

namespace {

// Also the limit that a QLineEdit has by default.
constexpr int kLongestLine = 32767;
constexpr int kEditBorder = 2;
constexpr int kMemoMargin = 2;
constexpr int kTabWidth = 36;

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner, QWidget* widget) : TWinControl(owner, widget, Surface::Field) {
    setTabStop(true);
}

void TCustomEdit::setMaxLength(int length) {
    maxLength_ = length;
    ApplyOptions();
}

void TCustomEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    ApplyOptions();
}

void TCustomEdit::setBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    ApplyOptions();
}

void TCustomEdit::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    ApplyOptions();
}

// Stands in for typing, so it respects the read-only flag and the length limit, which setText does
// not.
void TCustomEdit::SimulateInput(const UnicodeString& text) {
    if (readOnly_) {
        throw EInvalidOperation(getName() + u" is read-only");
    }
    // setText runs the change handler, which may destroy this control; the weak reference tells
    // whether it is still there. The flag is set afterwards because setting the text clears it.
    const platform::Weak<TCustomEdit> self = this;
    setText(maxLength_ > 0 ? text.SubString(1, maxLength_) : text);
    if (self) {
        modified_ = true;
    }
}

class TEdit::Widget : public QLineEdit {
public:
    platform::Weak<TEdit> edit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!edit) {
            return;
        }
        const int border = hasFrame() ? kEditBorder : 0;
        // Relative to the inside of the border: a framed edit of 121 by 21 gives an area of 117 by
        // 17, whose origin the translation below moves to (2, 2).
        const TRect area{0, 0, width() - 2 * border, height() - 2 * border};
        QPainter painter(this);
        painter.translate(border, border);
        painter.setClipRect(ToQt(area));
        TCanvas canvas;
        const platform::PaintScope scope(&canvas, painter);
        canvas.getFont()->Assign(edit->getFont());
        canvas.getBrush()->setColor(edit->getColor());
        platform::Guarded([&] { edit->PaintOver(&canvas, area); });
    }
};

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner, platform::NewWidget<Widget>()) {
    platform::WidgetOf<Widget>(this)->edit = this;
    SetBounds(0, 0, 121, 21);
    // Qt emits textEdited for the user's edits but not for setText, so TextChanged does not come
    // back through here. The text is stored before Change, so that handlers read the new one.
    platform::Connect(this, getLineEdit(), &QLineEdit::textEdited, [this] {
        StoreText(FromQt(getLineEdit()->text()));
        setModified(true);
        Change();
    });
}

QLineEdit* TEdit::getLineEdit() const {
    return platform::WidgetOf<QLineEdit>(this);
}

void TEdit::TextChanged() {
    // Must come before setText: it raises the widget's limit to the length of the new text, which
    // Qt would otherwise cut. With a maximum of 10 and a text of 25 characters, the limit becomes
    // 25.
    ApplyOptions();
    getLineEdit()->setText(ToQt(getText()));
    setModified(false);
    Change();
}

int TEdit::getSelStart() const {
    // Without a selection, selectionStart() is -1, so the cursor's position is taken.
    return getLineEdit()->hasSelectedText() ? getLineEdit()->selectionStart() : getLineEdit()->cursorPosition();
}

int TEdit::getSelLength() const {
    return getLineEdit()->selectionLength();
}

void TEdit::Select(int start, int length) {
    // Qt ignores a start outside the text and takes a negative length as a selection to the left,
    // hence the two limits.
    getLineEdit()->setSelection(std::clamp<int>(start, 0, getLineEdit()->text().size()), std::max(length, 0));
}

void TEdit::ApplyOptions() {
    QLineEdit* edit = getLineEdit();
    // The limit is for typing; Qt would also cut a longer text that was set.
    edit->setMaxLength(std::max(getMaxLength() > 0 ? getMaxLength() : kLongestLine, getText().Length()));
    edit->setReadOnly(getReadOnly());
    edit->setFrame(getBorderStyle() != bsNone);
    edit->setAlignment(ToQt(getAlignment()) | Qt::AlignVCenter);
}

template <class Edit>
void TMemo::Rewrite(Edit edit) {
    {
        // QTextEdit emits textChanged for changes by the program too, perhaps several times for
        // one edit, and the handler would mark the text as modified. The blocker silences the
        // widget, not its document, and is gone before Change, so handlers run with signals on.
        const QSignalBlocker blocker(getTextEdit());
        edit();
    }
    setModified(false);
    Change();
}

/// The paragraphs of the document.
class TMemo::Lines : public TStrings {
public:
    explicit Lines(TMemo* memo) : memo_(memo) {}

    // Qt's document has at least one paragraph, so hasLine_ decides whether an empty one counts as
    // 0 lines or as 1.
    int getCount() const override { return Document()->isEmpty() && !hasLine_ ? 0 : Document()->blockCount(); }

    UnicodeString getString(int index) const override {
        CheckIndex(index, getCount());
        return FromQt(Document()->findBlockByNumber(index).text());
    }

    void Insert(int index, const UnicodeString& text) override {
        const int count = getCount();
        CheckIndex(index, count + 1);
        // Set after the count is taken: the first line then goes in without a break before it,
        // even if it is empty.
        hasLine_ = true;
        memo_->Rewrite([&] {
            if (index < count) {
                // The new text and its break go in front of the paragraph now at the index, which
                // moves down by one. At the end, the break has to come first instead.
                QTextCursor(Document()->findBlockByNumber(index)).insertText(ToQt(text + u'\n'));
            } else {
                QTextCursor end(Document());
                end.movePosition(QTextCursor::End);
                end.insertText(ToQt(count > 0 ? u'\n' + text : text));
            }
        });
    }

    void Delete(int index) override {
        const int count = getCount();
        CheckIndex(index, count);
        // Deleting one of two lines may leave a single empty one, which still counts; deleting the
        // last one leaves none.
        hasLine_ = count > 1;
        memo_->Rewrite([&] {
            QTextCursor cursor(Document()->findBlockByNumber(index));
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            // The line is empty by now, and one break has to go with it: the one before it, or for
            // the first line the one after it. For a sole line, deleteChar finds nothing to
            // delete.
            index > 0 ? cursor.deletePreviousChar() : cursor.deleteChar();
        });
    }

    void Clear() override { setText({}); }

    void setText(const UnicodeString& text) override {
        // The last line break ends a line, and begins none.
        const int ending = text.EndsWith(u"\r\n") ? 2 : text.EndsWith(u"\n") ? 1 : 0;
        hasLine_ = !text.IsEmpty();
        memo_->Rewrite([&] { memo_->LoadText(text.SubString(1, text.Length() - ending)); });
    }

private:
    QTextDocument* Document() const { return memo_->getTextEdit()->document(); }

    TMemo* memo_;
    bool hasLine_ = false;  // An empty document has one empty paragraph, which may or may not be a line.
};

TMemo::TMemo(TComponent* owner)
    : TCustomEdit(owner, platform::NewWidget<QTextEdit>()), lines_(std::make_unique<Lines>(this)) {
    SetBounds(0, 0, 185, 89);
    getTextEdit()->setAcceptRichText(false);
    getTextEdit()->setTabStopDistance(kTabWidth);
    getTextEdit()->document()->setDocumentMargin(kMemoMargin);
    platform::Connect(this, getTextEdit(), &QTextEdit::textChanged, [this] {
        setModified(true);
        Change();
    });
}

QTextEdit* TMemo::getTextEdit() const {
    return platform::WidgetOf<QTextEdit>(this);
}

UnicodeString TMemo::getText() const {
    return FromQt(getTextEdit()->toPlainText().replace('\n', "\r\n"));
}

void TMemo::setText(const UnicodeString& text) {
    // Adds the one break that Lines::setText takes off again, so a break at the end of the text
    // survives as an empty last line: "a\r\n" becomes two paragraphs, and getText returns "a\r\n".
    lines_->setText(text.IsEmpty() ? text : text + u"\r\n");
}

void TMemo::LoadText(const UnicodeString& text) {
    // setPlainText keeps the current format when the cursor is at the start, so without this the
    // format of an earlier rich text could carry over.
    getTextEdit()->setCurrentCharFormat({});
    getTextEdit()->setPlainText(ToQt(text));
}

int TMemo::getSelStart() const {
    return getTextEdit()->textCursor().selectionStart();
}

int TMemo::getSelLength() const {
    return getTextEdit()->textCursor().selectionEnd() - getSelStart();
}

void TMemo::Select(int start, int length) {
    // characterCount() includes the final paragraph mark, so "abc" counts 4 and its last position
    // is 3; Select(2, 5) then selects from 2 to 3.
    const int end = getTextEdit()->document()->characterCount() - 1;
    start = std::clamp(start, 0, end);
    QTextCursor cursor = getTextEdit()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + std::clamp(length, 0, end - start), QTextCursor::KeepAnchor);
    getTextEdit()->setTextCursor(cursor);
}

void TMemo::ApplyOptions() {
    QTextEdit* edit = getTextEdit();
    // Keeps a change of options from being taken for an edit by the user.
    const QSignalBlocker blocker(edit);
    edit->setReadOnly(getReadOnly());
    edit->setFrameShape(getBorderStyle() == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(ToQt(getAlignment()));
    edit->document()->setDefaultTextOption(option);
}

void TRichEdit::LoadText(const UnicodeString& text) {
    if (plainText_ || !platform::IsRtf(text)) {
        TMemo::LoadText(text);
        return;
    }
    // Empties the document and resets the format before the RTF is read into it. When
    // Lines::setText calls this, it all happens inside Rewrite, so one Change follows.
    TMemo::LoadText({});
    platform::ReadRtf(text, getTextEdit()->document());
    Select(0, 0);
}
