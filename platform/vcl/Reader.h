#pragma once

// Components from their stored form, which is UTF-8 text:
//
//     object Options: TOptionsForm
//       Caption = 'The tester''s options'
//       Font.Style = [fsBold, fsItalic]
//       object fPorts: TComboBox
//         Items = ('COM1', 'COM2')
//         OnChange = PortChange
//       end
//     end
//
// A value is a number with '.' for a decimal point; a quoted text; the name of an enumeration's value, colour, cursor,
// published method or component of the root; a set; or a list of texts. Pictures and collections have no stored form.
// Properties are set in the order of the text, but references and events last, so no handler meets half a form.

#include "platform/rtl/Streams.h"
#include "platform/vcl/Component.h"
#include "platform/win/Resources.h"

class EClassNotFound : public EReadError {
public:
    using EReadError::EReadError;
};

/// The bytes of a resource.
class TResourceStream : public TMemoryStream {
public:
    /// Raises EResNotFound when the module has no such resource.
    TResourceStream(HINSTANCE module, const UnicodeString& name, TResourceType type);
};

class TReader;

/// A handler may make the component, with the reader's root as its owner.
using TCreateComponentEvent = TEvent<void(TReader* reader, TClass cls, TComponent*& component)>;

class TReader : public TObject {
public:
    /// The stream must outlive the reader.
    explicit TReader(TStream* stream) : stream_(stream) {}

    /// Reads the rest of the stream into the root, and returns that. The root owns the new components, and has them in
    /// its published fields of the same names. It takes the stored name unless its owner has given that away.
    ///
    /// Raises EReadError, which names the line, or what a handler or a component raises. The new components are then
    /// gone and their fields null. Bad syntax changes nothing; other faults leave the root's properties as far as read.
    TComponent* ReadRootComponent(TComponent* root);
    TComponent* getRoot() const { return root_; }

    TCreateComponentEvent OnCreateComponent;
    /// These two are given what the reader has found, among the registered classes and the root's published methods.
    TEvent<void(TReader* reader, const UnicodeString& className, TClass& cls)> OnFindComponentClass;
    TEvent<void(TReader* reader, const UnicodeString& name, void*& address, bool& error)> OnFindMethod;
    /// Offered each property that cannot be read. Once it is handled, reading goes on without it.
    TEvent<void(TReader* reader, const UnicodeString& message, bool& handled)> OnError;

private:
    TStream* stream_;
    TComponent* root_ = nullptr;
};
