#pragma once

namespace BTL {

/// Switches the decimal separator of the whole process for one scope. For the main thread only.
class CSetDecimalSeparator {
public:
    explicit CSetDecimalSeparator(char separator);
    ~CSetDecimalSeparator();

    CSetDecimalSeparator(const CSetDecimalSeparator&) = delete;
    CSetDecimalSeparator& operator=(const CSetDecimalSeparator&) = delete;

private:
    char16_t saved_;
};

}  // namespace BTL
