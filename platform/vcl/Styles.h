#pragma once

#include "platform/rtl/Lists.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Types.h"

/// The named looks of the user interface, each light or dark. "Windows", the system style, is active at first;
/// "Windows10" and "Windows10 Dark" are known too. Names are compared without regard to case.
///
/// A style file is a profile whose section "Style" has the keys "Name" and "Dark" (0 or 1). Other formats are not
/// valid.
class TStyleManager {
public:
    static void RegisterStyle(const UnicodeString& name, bool dark);
    /// In the order of registration.
    static std::vector<UnicodeString> getStyleNames();
    static bool HasStyle(const UnicodeString& name);
    /// Gives the name that a valid file holds.
    static bool IsValidStyle(const UnicodeString& fileName, UnicodeString* name = nullptr);
    /// Registers the file's style and returns its name. Raises EInvalidOperation for a file that is not valid.
    static UnicodeString LoadFromFile(const UnicodeString& fileName);

    /// Recolours all controls, and calls their CreateWnd. False for an unknown name.
    static bool TrySetStyle(const UnicodeString& name, bool showErrorDialog = true);
    static UnicodeString getActiveStyleName();
    static bool IsCustomStyleActive();
    static TColor GetSystemColor(TColor color) { return ColorToRGB(color); }

    /// Whether popup menus follow the style, as they do at first, or keep the system's look.
    static void setStylesPopupMenus(bool styled);
};

class TcxLookAndFeel;

class IcxLookAndFeelNotificationListener {
public:
    virtual void MasterLookAndFeelChanged(TcxLookAndFeel* sender) = 0;
    virtual void MasterLookAndFeelDestroying(TcxLookAndFeel* sender) = 0;

protected:
    ~IcxLookAndFeelNotificationListener() = default;
};

/// The skins: named looks, each light or dark, for single controls. The skin "VCLStyle", like any unknown one, leaves a
/// control to the style.
class TcxLookAndFeelPaintersManager {
public:
    static constexpr const char16_t* kStyleAdapterSkin = u"VCLStyle";

    static void RegisterSkin(const UnicodeString& name, bool dark);
    /// In the order of registration, without the adapter skin.
    static std::vector<UnicodeString> getSkinNames();
    /// Also true for the adapter skin.
    static bool HasPainter(const UnicodeString& name);
};

/// A choice of skin whose changes are announced.
class TcxSkinChoice {
public:
    void setSkinName(const UnicodeString& name);
    /// The native style shows no skin.
    void setNativeStyle(bool native);
    /// Brackets, which nest, around changes that are to be announced as one.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

protected:
    ~TcxSkinChoice() = default;
    virtual void Announce() = 0;

    UnicodeString skinName_;
    bool nativeStyle_ = false;
    bool skinNameAssigned_ = false;
    bool nativeStyleAssigned_ = false;

private:
    int updateCount_ = 0;
};

/// The skin of every look-and-feel that has none of its own. The youngest controller counts.
class TdxSkinController : public TComponent, public TcxSkinChoice {
public:
    DECLARE_CLASS();
    explicit TdxSkinController(TComponent* owner);
    ~TdxSkinController() override;

    UnicodeString getSkinName() const { return skinName_; }
    bool getNativeStyle() const { return nativeStyle_; }

private:
    void Announce() override;
};

/// The skin of one control, its owner, which holds it. Each value follows the skin controller until it is set.
class TcxLookAndFeel : public TPersistent, public TcxSkinChoice {
public:
    DECLARE_CLASS();
    explicit TcxLookAndFeel(TComponent* owner);
    ~TcxLookAndFeel() override;

    TComponent* getOwner() const { return owner_; }
    UnicodeString getSkinName() const;
    bool getNativeStyle() const;

    /// A listener is not owned, and is added once.
    void AddChangeListener(IcxLookAndFeelNotificationListener* listener);
    void RemoveChangeListener(IcxLookAndFeelNotificationListener* listener);

private:
    friend class TdxSkinController;

    void Announce() override;

    platform::Weak<TComponent> owner_;
    std::vector<IcxLookAndFeelNotificationListener*> listeners_;
};
