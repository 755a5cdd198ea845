#pragma once

#include "BTL/dialogs/BTL_FindQuery.h"

class TStrings;

namespace BTL {

/// Lets the user search lines that outlive it, and may change between searches. A search runs to the end of the list;
/// only one that starts there begins at the other end. The result is a line index, or -1, of which the user is told.
class CStringSearchInStrings {
public:
    explicit CStringSearchInStrings(const TStrings* strings) : strings_(strings) {}

    /// Asks, and searches from the last found line on. A cancelled dialog gives -1 without a message.
    int Execute();
    /// Goes on past the last found line. Without a search text so far, it is Execute.
    int Repeat();

private:
    void Prepare();
    int DoFind(bool next);
    int DoFindDown(bool next) const { return Scan(next, 1); }
    int DoFindUp(bool next) const { return Scan(next, -1); }
    int Scan(bool next, int step) const;
    bool StringTest(const UnicodeString& line) const { return query_.Matches(line); }

    const TStrings* strings_;
    CFindQuery query_;
    int current_ = -1;
    int lastFound_ = -1;
};

}  // namespace BTL
