#pragma once

#include "platform/vcl/Forms.h"

class TRichEdit;

namespace AWU {

/// Shows an RTF document of the current add-in.
class TDLG_ReadMe : public TForm {
public:
    DECLARE_CLASS();
    explicit TDLG_ReadMe(TComponent* owner);

    /// A missing file is reported and gives false; one that is no RTF file is not shown and gives true. Otherwise it
    /// tells whether the form was closed with OK.
    bool Execute(const UnicodeString& fileName);

    TRichEdit* F_RichEdit;
};

}  // namespace AWU
