#pragma once

// Published properties by name, or by a path of names joined by dots, as text and as variants.
//
// Colours, cursors and enumerations read as their names, string lists as comma text in square brackets, and fractions
// in the locale's format. Sets, wide characters, 64-bit integers and variants have no text, and are not written.
// A property that is missing, or whose path cannot be followed, reads as empty and is not written.

#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Variant.h"

class TCollection;

namespace PROP {

bool HasProp(TObject* obj, const UnicodeString& name);
const TPropInfo* GetPropInfo(TObject* obj, const UnicodeString& name);
const TTypeInfo* GetPropType(TObject* obj, const UnicodeString& name);
TTypeKind GetPropTypeKind(TObject* obj, const UnicodeString& name);

/// With `names`, an object reads as the name of its declared class, and an event as its own name.
UnicodeString GetPropValueAsString(TObject* obj, const TPropInfo* info, bool names);
UnicodeString GetPropValueAsString(TObject* obj, const UnicodeString& name, bool names);
/// A text that is no value of the type raises, and leaves the property alone.
void SetPropValueFromString(TObject* obj, const TPropInfo* info, const UnicodeString& text);
void SetPropValueFromString(TObject* obj, const UnicodeString& name, const UnicodeString& text);

/// Enumerations, Boolean among them, give their ordinal. Null for what is no number, character, text or variant.
Variant GetPropValueAsVariant(TObject* obj, const TPropInfo* info);
Variant GetPropValueAsVariant(TObject* obj, const UnicodeString& name);

TObject* GetPropObject(TObject* obj, const UnicodeString& name);
TObject* GetPropPathObject(TObject* obj, const UnicodeString& path);
/// The object that holds the last property of the path, whose name goes to `name`.
TObject* GetPropPathOwner(TObject* obj, const UnicodeString& path, UnicodeString& name);
UnicodeString GetPropPathValueAsString(TObject* obj, const UnicodeString& path, bool names);
void SetPropPathValueFromString(TObject* obj, const UnicodeString& path, const UnicodeString& text);

/// One property of all items, in the form of a string list. False when the item class lacks it. Writing leaves surplus
/// items and values alone.
bool GetItemPropValuesAsString(TCollection* coll, const UnicodeString& name, UnicodeString& text);
bool SetItemPropValuesFromString(TCollection* coll, const UnicodeString& name, const UnicodeString& text);

}  // namespace PROP
