// Apart from the rest, which every user of the folders links, because only this needs the application object.

#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/vcl/Application.h"
#include "platform/win/Files.h"

namespace BTL {

void CApplicationIni::AssignToCurrApplication() const {
    Application->setTitle(getTitle());
    Application->setHelpFile(getHelpFileEx());
    if (const UnicodeString icon = GetProductPath() + IconFile; FileExists(icon)) {
        Application->getIcon()->LoadFromFile(icon);
    }
}

}  // namespace BTL
