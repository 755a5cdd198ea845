#pragma once

namespace UTL {

/// Inverts a flag for as long as it lives.
class CToggle {
public:
    explicit CToggle(bool& flag) : flag_(flag) { flag_ = !flag_; }
    CToggle(const CToggle&) = delete;
    CToggle& operator=(const CToggle&) = delete;
    ~CToggle() { flag_ = !flag_; }

private:
    bool& flag_;
};

}  // namespace UTL
