#include "BTL/core/UTL_i18n.h"

namespace UTL {

XMsg::XMsg() {
    Add(EXStrings::InternalError, "Ein interner Fehler ist aufgetreten.\nBitte wenden Sie sich an den Hersteller.\n");
    Add(EXStrings::IniFileWriteProtected,
        "Die Ini-Datei \n'%s'\nist schreibgesch\xFCtzt.\n"
        "Entfernen Sie bitte den Schreibschutz, damit die Daten gespeichert werden k\xF6nnen.");
}

const char* Ci18n::GetString(EXStrings key) {
    static const XMsg texts;
    return texts.Find(key);
}

}  // namespace UTL
