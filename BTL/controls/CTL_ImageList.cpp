#include "BTL/controls/CTL_ImageList.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/controls/BTL_Icons.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/Resources.h"

using VclStyles::CStyleInfo;

namespace {

/// A length that is no multiple of the cell's counts as one cell.
int CellsIn(int length, int cellLength) {
    return cellLength > 0 && length > cellLength && length % cellLength == 0 ? length / cellLength : 1;
}

}  // namespace

DEFINE_CLASS(TCTL_ImageList, TImageList, PROPERTY(ResourceName))

TCTL_ImageList::TCTL_ImageList(TComponent* owner) : TImageList(owner) {
    ListenToStyles();
}

TCTL_ImageList::TCTL_ImageList(TComponent* owner, const UnicodeString& resourceName) : TCTL_ImageList(owner) {
    setResourceName(resourceName);
}

TCTL_ImageList::TCTL_ImageList(int width, int height) : TImageList(width, height) {
    ListenToStyles();
}

TCTL_ImageList::~TCTL_ImageList() {
    CStyleInfo::UnRegisterNotification(this);
}

void TCTL_ImageList::ListenToStyles() {
    if (!getComponentState().Contains(csDesigning)) {
        CStyleInfo::RegisterNotification(this, Bind<&TCTL_ImageList::DoStyleChanged>(this));
    }
}

void TCTL_ImageList::Loaded() {
    TImageList::Loaded();
    DoStyleChanged(CStyleInfo::Get());
}

void TCTL_ImageList::setResourceName(const UnicodeString& name) {
    if (getComponentState().Contains(csLoading)) {
        resourceName_ = name;
    } else if (getComponentState().Contains(csDesigning)) {
        if (name != resourceName_) {
            resourceName_ = FLoadedName = name;
            if (!name.IsEmpty()) {
                LoadImagesFromResourceName(name);
            }
        }
    } else if (name.IsEmpty() && !resourceName_.IsEmpty()) {
        StopFollowingStyles();
    } else if (name != resourceName_ || !FStyleInfo) {
        resourceName_ = name;
        DoStyleChanged(CStyleInfo::Get());
    }
}

void TCTL_ImageList::StopFollowingStyles() {
    if (FStyleInfo && FStyleInfo->Design != VclStyles::Light) {
        LoadImagesFromResourceName(resourceName_);
    }
    resourceName_ = FLoadedName = {};
    FStyleInfo = nullptr;
}

void TCTL_ImageList::DoStyleChanged(const CStyleInfo& info) {
    FStyleInfo = &info;
    DoLoadImages();
}

void TCTL_ImageList::DoLoadImages() {
    const UnicodeString wanted = CStyleInfo::BuildStyleResourceName(resourceName_, FStyleInfo->Design);
    if (!resourceName_.IsEmpty() && wanted != FLoadedName) {
        LoadImagesFromResourceName(wanted);
        FLoadedName = wanted;
    }
}

int TCTL_ImageList::DoLoadBtlIcons() {
    Clear();
    SetSize(BTL::kIconSize, BTL::kIconSize);
    for (int i = 0; i < BTL::kIconCount; ++i) {
        TBitmap glyph;
        BTL::LoadIconFromResource(&glyph, i == BTL::EIcon::None ? BTL::EIcon::EM : static_cast<BTL::EIcon>(i));
        glyph.setWidth(BTL::kIconSize);
        glyph.setTransparent(true);
        Add(&glyph, nullptr);
    }
    return getCount();
}

int TCTL_ImageList::AssignImages(TPicture* picture) {
    Clear();
    const int width = getWidth();
    const int height = getHeight();
    for (int row = 0; row < CellsIn(picture->getHeight(), height); ++row) {
        for (int column = 0; column < CellsIn(picture->getWidth(), width); ++column) {
            TBitmap cell;
            cell.SetSize(width, height);
            cell.getCanvas()->Draw(-column * width, -row * height, picture->getGraphic());
            TBitmap mask;
            mask.Assign(&cell);
            mask.Mask(cell.getCanvas()->getPixel(0, height - 1));
            Add(&cell, &mask);
        }
    }
    return getCount();
}

int TCTL_ImageList::LoadImagesFromResourceName(const UnicodeString& name) {
    return LoadImagesFromResourceName(platform::ThisModule(), name);
}

int TCTL_ImageList::LoadImagesFromResourceName(HINSTANCE instance, const UnicodeString& name) {
    if (name == BTL::kBtlIconsName || name == CStyleInfo::BuildStyleResourceName(BTL::kBtlIconsName, VclStyles::Dark)) {
        return DoLoadBtlIcons();
    }
    TPicture picture;
    picture.getBitmap()->LoadFromResourceName(instance, name);
    return AssignImages(&picture);
}

int TCTL_ImageList::LoadImagesFromFile(const UnicodeString& fileName) {
    TPicture picture;
    picture.LoadFromFile(fileName);
    return AssignImages(&picture);
}

int TCTL_ImageList::LoadImagesFromDirectory(const UnicodeString& folder, const UnicodeString& mask,
                                            TStrings* fileNames) {
    const BTL::CHourGlassCursor busy;
    Clear();
    if (!DirectoryExists(folder)) {
        return 0;
    }
    const UnicodeString path = IncludeTrailingPathDelimiter(folder);
    BTL::CSortedStringList files;
    for (const TSearchRec& entry : FindAll(path + mask, faArchive)) {
        files.Add(path + entry.Name);
    }
    for (const UnicodeString& file : files->ToStringArray()) {
        AddImageFromFile(file);
    }
    if (fileNames) {
        fileNames->Assign(files.get());
    }
    return files.getCount();
}

int TCTL_ImageList::AddImageFromFile(const UnicodeString& fileName) {
    TPicture picture;
    picture.LoadFromFile(fileName);
    return Add(picture.getBitmap(), nullptr);
}
