/*
 * Keeps the master styles by name, filled from a built-in table, from a folder of style files and
 * by single calls of Add. A file named like a registered style only adds its path to that record,
 * while any other file gets a new record whose design is taken from its name. The table therefore
 * has to be registered before the folder: the other way round, Add would replace the records and
 * drop their paths. Lookups hand out pointers into the map, and the master style manager holds on
 * to one of them.
 */
#include "BTL/styles/Vs_cstyleinfomap.h"

#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace VclStyles {
namespace {

constexpr char16_t kSystemStyle[] = u"Windows";

// The name serves twice, as the name of the master style and as that of the platform's style.
struct DefaultStyle {
    const char16_t* name;
    const char16_t* primarySkin;
    EStyleDesign design;
};

/// The order gives the IDs.
constexpr DefaultStyle kDefaultStyles[] = {
    {u"Amakrits", u"Darkroom", Dark},
    {u"Amethyst Kamri", u"VisualStudio2013Light", Light},
    {u"Aqua Graphite", u"Darkroom", Dark},
    {u"Aqua Light Slate", u"Black", Light},
    {u"Auric", u"Darkroom", Dark},
    {u"Carbon", u"Darkroom", Dark},
    {u"Charcoal Dark Slate", u"Darkroom", Dark},
    {u"Cobalt XEMedia", u"Darkroom", Dark},
    {u"Copper", u"Office2013LightGray", Light},
    {u"CopperDark", u"MetropolisDark", Dark},
    {u"Coral", u"Office2013DarkGray", Light},
    {u"Cyan Dusk", u"VisualStudio2013Light", Light},
    {u"Cyan Night", u"Foggy", Light},
    {u"Diamond", u"Office2013DarkGray", Light},
    {u"Emerald", u"Office2013DarkGray", Light},
    {u"Emerald Light Slate", u"Office2013DarkGray", Light},
    {u"Glossy", u"Darkroom", Dark},
    {u"Glow", u"VisualStudio2013Dark", Dark},
    {u"Golden Graphite", u"VisualStudio2013Dark", Dark},
    {u"Iceberg Classico", u"VisualStudio2013Blue", Light},
    {u"Jet", u"VisualStudio2013Dark", Dark},
    {u"Lavender Classico", u"Sharp", Light},
    {u"Light", kAdapterSkin, Light},
    {u"Luna", u"Seven", Light},
    {u"Metropolis UI Black", u"VisualStudio2013Dark", Dark},
    {u"Metropolis UI Blue", u"Blueprint", Light},
    {u"Metropolis UI Dark", u"VisualStudio2013Dark", Dark},
    {u"Metropolis UI Green", u"Springtime", Light},
    {u"Obsidian", u"Darkroom", Light},
    {u"Onyx Blue", u"VisualStudio2013Dark", Light},
    {u"Radiant", kAdapterSkin, Light},
    {u"Ruby Graphite", u"VisualStudio2013Dark", Dark},
    {u"Sapphire Kamri", u"VisualStudio2013Blue", Light},
    {u"Silver", u"Foggy", Light},
    {u"Sky", u"TheBezier", Light},
    {u"Slate Classico", u"Office2013DarkGray", Light},
    {u"Smokey Quartz Kamri", u"Caramel", Light},
    {u"Sterling", u"Office2013LightGray", Light},
    {u"Tablet Light", u"Silver", Light},
    {u"TabletDark", u"VisualStudio2013Dark", Dark},
    {u"Turquoise Gray", u"Office2016Colorful", Light},
    {u"Vapor", u"HighContrast", Dark},
    {u"Zircon", kAdapterSkin, Light},
    {u"Zircon SE", kAdapterSkin, Light},
    {u"Windows", kAdapterSkin, Light},
    {u"Windows10", kAdapterSkin, Light},
    {u"Windows10 Blue", u"Blueprint", Dark},
    {u"Windows10 Dark", u"HighContrast", Dark},
    {u"Windows10 Green", u"Springtime", Dark},
    {u"Windows10 Purple", u"Lilian", Dark},
    {u"Windows10 SlateGray", u"Darkroom", Dark},
};

// Used where a file name is all there is to go by. "TabletDark" gives Dark in whatever case it is
// written. "Carbon" holds neither word and gives Light, although the table has it as Dark, which
// is one reason to keep a record that is already registered.
EStyleDesign DesignByName(const UnicodeString& name) {
    const UnicodeString upper = UpperCase(name);
    return upper.Contains(u"DARK") || upper.Contains(u"BLACK") ? Dark : Light;
}

}  // namespace

void CStyleInfoMap::Add(const UnicodeString& name, const CStyleInfo& info) {
    CStyleInfo record = info;
    // Counted before the insertion, so the first record of an empty map gets 1. An ID or Name that
    // `info` brings along is overwritten.
    record.ID = static_cast<std::int32_t>(styles_.size()) + 1;
    record.Name = name;
    // A record of the same name is replaced as a whole, its StyleFile included.
    styles_[name] = record;
}

void CStyleInfoMap::RegisterDefaultStyles() {
    for (const DefaultStyle& style : kDefaultStyles) {
        Add(style.name, CStyleInfo(style.name, style.primarySkin, style.design));
    }
}

void CStyleInfoMap::RegisterFromDirectory(const UnicodeString& folder) {
    // A missing folder adds nothing, not even the system style below.
    if (!DirectoryExists(folder)) {
        return;
    }
    const UnicodeString path = IncludeTrailingPathDelimiter(folder);
    for (const TSearchRec& file : FindAll(path + u"*.vsf", faArchive)) {
        const UnicodeString name = ChangeFileExt(file.Name, {});
        // With the table registered, "Carbon.vsf" finds its record and keeps the skin "Darkroom"
        // and the design Dark. An unknown name gets the adapter skin for both skins.
        if (!Find(name)) {
            Add(name, CStyleInfo(name, DesignByName(name)));
        }
        // Done for old and new records alike. The path makes SetStyle load the style from the file
        // instead of asking the platform for it by name.
        styles_[name].StyleFile = path + file.Name;
    }
    // The user must be able to return to the system's look.
    if (!styles_.empty() && !Find(kSystemStyle)) {
        Add(kSystemStyle, CStyleInfo(kSystemStyle, Light));
    }
}

const CStyleInfo* CStyleInfoMap::Find(const UnicodeString& name) const {
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

const CStyleInfo* CStyleInfoMap::FindVcl(const UnicodeString& vclStyle) const {
    // Several master styles may share one platform style, and the one that also bears its name
    // goes first. If "Night" and "Carbon" both use "Carbon", the answer is "Carbon". Without such
    // a namesake, the first match in the map's order is taken.
    if (const CStyleInfo* namesake = Find(vclStyle); namesake && namesake->VclStyle == vclStyle) {
        return namesake;
    }
    for (const auto& [name, info] : styles_) {
        if (info.VclStyle == vclStyle) {
            return &info;
        }
    }
    return nullptr;
}

void CStyleInfoMap::GetNames(TStrings* list) const {
    list->Clear();
    for (const auto& [name, info] : styles_) {
        // Asked anew at each call, so a style drops out of the list when it cannot be shown, while
        // Find still returns it.
        if (info.Exists()) {
            list->Add(name);
        }
    }
}

}  // namespace VclStyles
