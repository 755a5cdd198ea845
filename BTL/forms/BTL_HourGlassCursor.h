#pragma once

#include <cstdint>

enum TCursor : std::int16_t;

namespace BTL {

/// Shows a busy cursor for a scope. It does nothing off the main thread, or while busy cursors are disabled.
class AHourGlassCursor {
public:
    /// A token that holds no count.
    static constexpr int kNoToken = -1;

    AHourGlassCursor(TCursor cursor, bool enabled);
    ~AHourGlassCursor();
    AHourGlassCursor(const AHourGlassCursor&) = delete;
    AHourGlassCursor& operator=(const AHourGlassCursor&) = delete;

    /// The calls nest, and affect only guards made in between.
    static void Disable();
    static void Enable();
    /// Each may be repeated. Enable also undoes every unbalanced Disable since the token was taken.
    static void Disable(int& token);
    static void Enable(int& token);

    static std::int32_t smDisabled;

private:
    bool active_;
    TCursor savedCursor_{};
};

class CHourGlassCursor : public AHourGlassCursor {
public:
    explicit CHourGlassCursor(bool enabled = true);
};

class CHourGlassCursorAppStart : public AHourGlassCursor {
public:
    explicit CHourGlassCursorAppStart(bool enabled = true);
};

class CHourGlassCursorSQLWait : public AHourGlassCursor {
public:
    explicit CHourGlassCursorSQLWait(bool enabled = true);
};

}  // namespace BTL
