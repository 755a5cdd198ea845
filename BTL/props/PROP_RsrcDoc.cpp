#include "BTL/props/PROP_RsrcDoc.h"

#include "BTL/props/PROP_Filter.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/vcl/Component.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace PROP {
namespace {

constexpr const char16_t* kVisible = u"Visible";

void SetTextFilter(CFilter& filter) {
    filter.Clear();
    filter.PropertyNames.AddCommaText(u"Caption,Text,Hint,Hints,Items,Lines,Filter");
}

}  // namespace

CRsrcDoc::CRsrcDoc(TComponent* component, ERsrcDocSetMode mode) : CComponentDoc(component) {
    SetByMode(mode);
}

void CRsrcDoc::SetByMode(ERsrcDocSetMode mode) {
    if (mode == rdsmCurrent) {
        SetCurrent();
    } else if (mode == rdsmOriginal) {
        SetOriginalObjects();
    }
}

void CRsrcDoc::GetFilter(CFilter& filter) const {
    SetTextFilter(filter);
    filter.PropertyNames.AddCommaText(
        u"Left,Top,Width,Height,Visible,TabVisible,ShortCut,Properties,ColumnsCaptions,ButtonHeight,ButtonWidth");
    filter.FormExcludedNames.Add(kVisible);
    filter.ItemPropertyNames.AddCommaText(u"Caption,Text");
}

void CRsrcDoc::Collect(CObjects& objects, const CFilter* filter) const {
    objects.clear();
    if (getComponent()) {
        objects.AddObjects(getComponent(), filter);
    }
}

void CRsrcDoc::SetOriginalObjects() {
    CFilter filter;
    GetFilter(filter);
    SetOriginalObjects(&filter);
}

void CRsrcDoc::SetOriginalObjects(const CFilter* filter) {
    Collect(original_, filter);
    if (CObject* root = getComponent() ? original_.Find(getComponent()) : nullptr) {
        root->DeleteProperty(kVisible);
    }
}

void CRsrcDoc::GetCurrentObjects(CObjects& objects) const {
    CFilter filter;
    GetFilter(filter);
    Collect(objects, &filter);
}

void CRsrcDoc::SetChanges() {
    getObjects().clear();
    if (!original_.empty()) {
        CObjects current;
        GetCurrentObjects(current);
        original_.GetDifferenceOf(current, getObjects());
    }
}

void CRsrcDoc::DoWrite(const UnicodeString& fileName) {
    if (!getObjects().empty()) {
        CComponentDoc::DoWrite(fileName);
    } else if (FileExists(fileName) && !DeleteFile(fileName)) {
        throw Exception(I18N_ValueEvalSect(BTL::kSectionBTL, u"kIDS_IniFileWriteError", platform::ShownPath(fileName)));
    }
}

void CRsrcDoc_OnlyText::GetFilter(CFilter& filter) const {
    SetTextFilter(filter);
}

}  // namespace PROP
