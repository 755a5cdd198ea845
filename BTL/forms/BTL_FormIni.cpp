/*
 * Keeps a form's window state, bounds and grid column widths in one INI file per form. Load and
 * Save handle the form's own section first and then walk the named controls, where each grid has a
 * section under its own name. Init chooses the section and file that the following reads and
 * writes use, so each stage calls it before touching a key. Values read are checked one by one,
 * and an unusable one leaves the present setting.
 */
#include "BTL/forms/BTL_FormIni.h"

#include "BTL/forms/BTL_ComponentUtilities.h"
#include "BTL/forms/BTL_Utilities.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Grids.h"

namespace BTL {
namespace {

constexpr char16_t kFormSection[] = u"Form";
constexpr char16_t kWidthsKey[] = u"ColWidths";
constexpr int kVersion = 0;
/// No window system places or sizes a window beyond this.
constexpr int kPixelLimit = 32767;

}  // namespace

// The parts are joined without adding a separator after the path. With prefix "A", no given name
// and a form named MainForm, the file is the path followed by "A_MainForm.ini".
UnicodeString CFormIni::GetFormFile() const {
    return GetUserFormIniPath() + (prefix_.IsEmpty() ? prefix_ : prefix_ + u'_') +
           (name_.IsEmpty() ? form_->getName() : name_) + u".ini";
}

void CFormIni::Load() {
    Init(kFormSection, GetFormFile());
    // Without a file the form is not touched at all, not even moved into view.
    if (FileExists()) {
        LoadPlacement();
    }
    LoadGrids();
}

void CFormIni::LoadPlacement() {
    // The state comes first because it decides whether bounds are applied: a form that is not in
    // the normal state keeps its present ones.
    const int state = ReadInRange(u"WindowState", form_->getWindowState(), wsNormal, wsMaximized);
    form_->setWindowState(static_cast<TWindowState>(state));
    if (form_->getWindowState() == wsNormal) {
        const bool sizeable = form_->getBorderStyle() == bsSizeable || form_->getBorderStyle() == bsSizeToolWin;
        // A form whose border the user cannot drag keeps its present size, whatever the file says.
        const auto size = [&](const char16_t* key, int present) {
            return sizeable ? ReadInRange(key, present, 1, kPixelLimit) : present;
        };
        // Any other position setting could make the form place itself anew when it is shown, and
        // so lose the stored Left and Top.
        form_->setPosition(poDesigned);
        form_->SetBounds(ReadInRange(u"Left", form_->getLeft(), -kPixelLimit, kPixelLimit),
                         ReadInRange(u"Top", form_->getTop(), -kPixelLimit, kPixelLimit),
                         size(u"Width", form_->getWidth()), size(u"Height", form_->getHeight()));
    }
    // Stored coordinates were checked only against kPixelLimit, not against the present screen, so
    // this has to follow SetBounds.
    MakeFullyVisible(form_);
}

// A value out of range is replaced by the default, not clamped: a stored Width of 0 or 40000 gives
// the present width, as does a missing or non-numeric one.
int CFormIni::ReadInRange(const UnicodeString& key, int def, int lowest, int highest) const {
    const int value = StrToIntDef(GetVclString(key), def);
    return value >= lowest && value <= highest ? value : def;
}

void CFormIni::Save() {
    Init(kFormSection, GetFormFile());
    WriteInt(u"Version", kVersion);
    WriteInt(u"WindowState", form_->getWindowState());
    WriteInt(u"Left", form_->getLeft());
    WriteInt(u"Top", form_->getTop());
    WriteInt(u"Height", form_->getHeight());
    WriteInt(u"Width", form_->getWidth());
    // Must stay last, since each grid's Init leaves the form's section.
    SaveGrids();
}

void CFormIni::LoadGrids() {
    withGrids_ = true;
    LoadComponents();
}

void CFormIni::SaveGrids() {
    withGrids_ = true;
    SaveComponents();
}

void CFormIni::LoadComponents() {
    ForNamedControls(&CFormIni::LoadComponent);
}

void CFormIni::SaveComponents() {
    ForNamedControls(&CFormIni::SaveComponent);
}

// The name serves as the section, so unnamed controls are skipped. A call through the pointer is
// still virtual and reaches a derived class's override; its result is ignored.
void CFormIni::ForNamedControls(bool (CFormIni::*step)(TComponent*)) {
    for (TComponent* control : CComponentList(form_, TWinControl::Class())) {
        if (!control->getName().IsEmpty()) {
            (this->*step)(control);
        }
    }
}

bool CFormIni::LoadComponent(TComponent* component) {
    auto* grid = dynamic_cast<TDrawGrid*>(component);
    return grid && DoLoadGrid(grid);
}

bool CFormIni::SaveComponent(TComponent* component) {
    auto* grid = dynamic_cast<TDrawGrid*>(component);
    return grid && DoSaveGrid(grid);
}

bool CFormIni::DoLoadGrid(TDrawGrid* grid) {
    if (!withGrids_) {
        return false;
    }
    Init(grid->getName(), GetFormFile());
    TStringList widths;
    widths.setCommaText(GetCommaText(kWidthsKey, {}));
    // Widths go by column index, so a list of another length is dropped whole: "64,80,120" changes
    // nothing in a grid of four columns.
    if (widths.getCount() == 0 || widths.getCount() != grid->getColCount()) {
        return false;
    }
    for (int col = 0; col < widths.getCount(); ++col) {
        // An entry that is not a number keeps the width of that column only.
        grid->setColWidths(col, StrToIntDef(widths.getString(col), grid->getColWidths(col)));
    }
    return true;
}

bool CFormIni::DoSaveGrid(TDrawGrid* grid) {
    if (!withGrids_) {
        return false;
    }
    Init(grid->getName(), GetFormFile());
    TStringList widths;
    for (int col = 0; col < grid->getColCount(); ++col) {
        widths.Add(IntToStr(grid->getColWidths(col)));
    }
    WriteCommaText(kWidthsKey, widths.getCommaText());
    return widths.getCount() > 0;
}

}  // namespace BTL
