#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"

// Judges of the text of an input field. They take the locale's separators when they are made.

namespace BTL {

class ATextVerifier {
public:
    virtual ~ATextVerifier() = default;

    /// Whether the text, which may be incomplete, is acceptable while the user types.
    virtual bool operator()(const UnicodeString& /*text*/) const { return true; }
    /// Completes or corrects the text when the field is left. True when it changed the text.
    virtual bool ExitText(UnicodeString& /*text*/) const { return false; }
};

class ATextVerifierWithSeperator : public ATextVerifier {
public:
    ATextVerifierWithSeperator() = default;
    explicit ATextVerifierWithSeperator(const UnicodeString& separator) : separator_(separator) {}

protected:
    UnicodeString separator_;
};

/// Integers. The bounds apply when the field is left, and only if they differ.
class CNumberTextVerifier : public ATextVerifier {
public:
    CNumberTextVerifier(double min, double max) : min_(min), max_(max) {}

    bool operator()(const UnicodeString& text) const override;
    bool ExitText(UnicodeString& text) const override;

    /// Whether the text is a lone sign.
    static bool PlusMinusCheck(const UnicodeString& text) { return text == u"-" || text == u"+"; }

protected:
    /// The bound that the value oversteps, or null.
    const double* BrokenBound(double value) const;

private:
    double min_;
    double max_;
};

class CFloatTextVerifier : public CNumberTextVerifier {
public:
    CFloatTextVerifier(double min, double max);
    explicit CFloatTextVerifier(char decimalSeparator);

    bool operator()(const UnicodeString& text) const override;
    bool ExitText(UnicodeString& text) const override;

    /// Turns the first '.', or else the first ',', into the verifier's decimal separator.
    void ClearDecimalSeparator(UnicodeString& text) const;
    /// The same for a '.' only.
    void SetDecimalSeparator(UnicodeString& text) const;

private:
    char16_t decimalSeparator_;
};

/// Numbers that may carry a unit. A text with its unit is not corrected.
class CUnitTextVerifier : public CFloatTextVerifier {
public:
    explicit CUnitTextVerifier(const UnicodeString& unit) : CFloatTextVerifier(0, 0), unit_(unit) {}
    CUnitTextVerifier(const UnicodeString& unit, char decimalSeparator)
        : CFloatTextVerifier(decimalSeparator), unit_(unit) {}

    bool operator()(const UnicodeString& text) const override;

    void ClearUnit(UnicodeString& text) const;
    void SetUnit(UnicodeString& text) const;

private:
    UnicodeString unit_;
};

/// Its unit is the currency of the string table.
class CCurrencyTextVerifier : public CUnitTextVerifier {
public:
    CCurrencyTextVerifier();
};

/// Times and dates may hold the wildcards '%' and '_' of a search.
class CTimeTextVerifier : public ATextVerifierWithSeperator {
public:
    CTimeTextVerifier();
    explicit CTimeTextVerifier(const UnicodeString& separator) : ATextVerifierWithSeperator(separator) {}

    bool operator()(const UnicodeString& text) const override;
    /// Whether the value fits the part with this index, 0 to 2.
    virtual bool IsValueOk(int value, int index) const;
};

class CDateTextVerifier : public CTimeTextVerifier {
public:
    CDateTextVerifier();

    bool operator()(const UnicodeString& text) const override;
    bool ExitText(UnicodeString& text) const override;
    /// The parts are day, month and year.
    bool IsValueOk(int value, int index) const override;

    /// Takes the missing parts from `today`, and then the nearest real date.
    static UnicodeString CompleteDate(const UnicodeString& text, TDateTime today);
};

}  // namespace BTL
