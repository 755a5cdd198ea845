#pragma once

#include "BTL/dialogs/BTL_AProgressInfo.h"
#include "BTL/dialogs/BTL_Progress64DLG.h"

namespace BTL {

/// Shows progress in a dialog, which has no place for the message. Main thread only.
class CProgressInfoDialog : public AProgressInfo {
public:
    /// The owner frees the dialog, and the sink is not to be used after that. Without an owner the sink frees it.
    explicit CProgressInfoDialog(TComponent* owner)
        : dialog_(platform::Create<TProgress64DLG>(owner)), ownDialog_(owner ? nullptr : dialog_.get()) {}

    /// Null once the owner has freed it.
    TProgress64DLG* getDialog() const { return dialog_; }
    void ResetUserCancel() { dialog_->UserCancel = false; }

    std::int64_t getMax() const override { return dialog_->Max; }
    void setMax(std::int64_t max) override { dialog_->setMax(max); }
    std::int64_t getPosition() const override { return dialog_->Position; }
    void setPosition(std::int64_t position) override { dialog_->setPosition(position); }
    UnicodeString getCaption() const override { return dialog_->getCaption(); }
    void setCaption(const UnicodeString& text) override { dialog_->setCaption(text); }
    UnicodeString getText1() const override { return dialog_->getText1(); }
    void setText1(const UnicodeString& text) override { dialog_->setText1(text); }
    UnicodeString getText2() const override { return dialog_->getText2(); }
    void setText2(const UnicodeString& text) override { dialog_->setText2(text); }
    UnicodeString getTextLines() const override { return dialog_->fMemo->getText(); }
    void setTextLines(const UnicodeString& text) override { dialog_->fMemo->setText(text); }
    bool getUserCancel() const override { return dialog_->UserCancel; }

    void Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines,
                 int width) override {
        dialog_->Prepare(max, cancelRaises, showCancel, caption, text1, text2, lines, width);
    }
    void Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width) override {
        dialog_->Prepare(max, cancelRaises, showCancel, caption, text1, text2, lines, width);
    }
    void Start(std::int64_t max) override { dialog_->Start(max); }
    void Stop() override { dialog_->Stop(); }
    void IncPosition() override { dialog_->IncPosition(1); }

private:
    platform::Weak<TProgress64DLG> dialog_;
    std::unique_ptr<TProgress64DLG> ownDialog_;
};

}  // namespace BTL
