#pragma once

#include "platform/rtl/Lists.h"
#include "platform/vcl/Component.h"

namespace PROP {

/// Appends the name of each component of the class, with the component as its object: the owner's own, and those of
/// the windowed controls among them at every depth.
void GetChildNames(TComponent* owner, TClass cls, TStrings* list);

/// The name under which the property documents store a component: its name path if its owner and that one's owner both
/// have a name, as inside a frame on a form, and otherwise its own name.
UnicodeString GetComponentName(TComponent* component);

}  // namespace PROP
