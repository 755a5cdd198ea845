#pragma once

#include "BTL/controls/BTL_TextVerifier.h"
#include "platform/vcl/Edits.h"

namespace BTL {

/// Keeps the text of an edit acceptable: KeyDown records it, Change takes back a keystroke that spoilt it, and Exit
/// completes it. One validator can serve many edits, an event at a time. Senders that are no edits are left alone.
class ATextValidator {
public:
    virtual ~ATextValidator() = default;

    void KeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);
    /// A refused text that no key went before, such as one set by code, empties the edit.
    void Change(TObject* sender);
    virtual void Exit(TObject* /*sender*/) {}

    virtual bool Validate(const UnicodeString& /*text*/) const { return true; }
    /// Repairs a refused text, and says whether it could.
    virtual bool GetValidText(UnicodeString& /*text*/) const { return false; }

protected:
    /// Another object than before drops what was recorded.
    void SetObject(TObject* object);
    void SetOldText();
    UnicodeString GetObjectText() const;
    void SetObjectText(const UnicodeString& text);
    void DoObjectUndo();
    void DoExit(TObject* sender, const ATextVerifier& verifier);

private:
    platform::Weak<TCustomEdit> edit_;  // Each new text runs its change event, which may free it.
    bool oldTextValid_ = true;
    int oldSelStart_ = 0;
    int oldSelLength_ = 0;
    UnicodeString oldText_;
    bool enabled_ = true;
};

/// Without a verifier it refuses every text.
class CTextValidator : public ATextValidator {
public:
    explicit CTextValidator(std::unique_ptr<ATextVerifier> verifier) : verifier_(std::move(verifier)) {}
    bool Validate(const UnicodeString& text) const override { return verifier_ && (*verifier_)(text); }

private:
    std::unique_ptr<ATextVerifier> verifier_;
};

class CNumberTextValidator : public ATextValidator {
public:
    CNumberTextValidator() = default;
    CNumberTextValidator(double min, double max) : Min(min), Max(max) {}

    bool Validate(const UnicodeString& text) const override;
    void Exit(TObject* sender) override { DoExit(sender, CNumberTextVerifier(Min, Max)); }

    /// Whether an empty text is refused.
    bool Required = true;
    double Min = 0;
    double Max = 0;

    /// For any integer.
    static CNumberTextValidator StdValidator;

protected:
    bool MayStayEmpty(const UnicodeString& text) const { return text.IsEmpty() && !Required; }
};

class CFloatTextValidator : public CNumberTextValidator {
public:
    using CNumberTextValidator::CNumberTextValidator;

    bool Validate(const UnicodeString& text) const override;
    void Exit(TObject* sender) override { DoExit(sender, CFloatTextVerifier(Min, Max)); }
};

class CUnitTextValidator : public CFloatTextValidator {
public:
    explicit CUnitTextValidator(const UnicodeString& unit) : unit_(unit) {}
    bool Validate(const UnicodeString& text) const override;

private:
    UnicodeString unit_;
};

class CCurrencyTextValidator : public ATextValidator {
public:
    bool Validate(const UnicodeString& text) const override { return CCurrencyTextVerifier()(text); }
};

class CTimeTextValidator : public ATextValidator {
public:
    bool Validate(const UnicodeString& text) const override { return CTimeTextVerifier()(text); }
};

class CDateTextValidator : public ATextValidator {
public:
    bool Validate(const UnicodeString& text) const override { return CDateTextVerifier()(text); }
    void Exit(TObject* sender) override { DoExit(sender, CDateTextVerifier()); }
};

}  // namespace BTL
