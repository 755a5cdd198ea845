#pragma once

#include "BTL/styles/Vs_cstyleinfo.h"
#include "platform/vcl/ImageList.h"

class TStrings;

/// An image list that fills itself from a bitmap resource, and reloads when the master style turns light or dark.
///
/// The loading functions return the number of images. They raise for a missing resource and an unreadable file.
class TCTL_ImageList : public TImageList {
public:
    DECLARE_CLASS();

    explicit TCTL_ImageList(TComponent* owner);
    TCTL_ImageList(TComponent* owner, const UnicodeString& resourceName);
    TCTL_ImageList(int width, int height);
    ~TCTL_ImageList() override;

    void Loaded() override;

    /// The name of the light resource, or BTL::kBtlIconsName. Clearing it leaves the light images for good.
    UnicodeString getResourceName() const { return resourceName_; }
    void setResourceName(const UnicodeString& name);

    /// Cuts the picture into cells, row by row. In each cell the colour of the bottom left pixel is transparent.
    int AssignImages(TPicture* picture);
    int LoadImagesFromResourceName(const UnicodeString& name);
    int LoadImagesFromResourceName(HINSTANCE instance, const UnicodeString& name);
    int LoadImagesFromFile(const UnicodeString& fileName);
    /// One image of each file, in the order of their names. `fileNames` gets their paths.
    int LoadImagesFromDirectory(const UnicodeString& folder, const UnicodeString& mask = u"*.bmp",
                                TStrings* fileNames = nullptr);
    /// Returns the index of the new image.
    int AddImageFromFile(const UnicodeString& fileName);

private:
    void ListenToStyles();
    void DoStyleChanged(const VclStyles::CStyleInfo& info);
    void DoLoadImages();
    int DoLoadBtlIcons();
    void StopFollowingStyles();

    UnicodeString resourceName_;
    const VclStyles::CStyleInfo* FStyleInfo = nullptr;
    UnicodeString FLoadedName;
};
