/*
 * Builds the components described by a form text into an existing root component. The text is
 * parsed into statements, which a Loader carries out in order while a stack tracks the component
 * whose text is being read. Plain values are set at once, whereas references to components wait
 * until all statements are done, and event handlers until the references are resolved. Then each
 * new component, and last the root, is told that it is loaded. If reading or resolving fails, Undo
 * takes back the references, fields and components that were added, and the exception goes on to
 * the caller.
 */
#include "platform/vcl/Reader.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/FormText.h"

using platform::FormStatement;
using platform::FormValue;

namespace {

AnsiString ResourceBytes(HINSTANCE module, const UnicodeString& name, TResourceType type) {
    if (const auto bytes = FindResource(module, name, type)) {
        return AnsiString(*bytes);
    }
    throw EResNotFound(u"Resource " + name + u" not found");
}

[[noreturn]] void FailInValue() {
    throw EPropertyError(u"Invalid property value");
}

// Returns the value it was given, so that a check can stand inside an expression.
const FormValue& OfKind(const FormValue& value, FormValue::Kind kind) {
    if (value.kind != kind) {
        FailInValue();
    }
    return value;
}

const UnicodeString& WordOf(const FormValue& value) {
    return OfKind(value, FormValue::Kind::Word).text;
}

const UnicodeString& TextOf(const FormValue& value) {
    return OfKind(value, FormValue::Kind::Text).text;
}

// Strings are indexed from 1, so the single character is at 1.
char16_t CharacterOf(const FormValue& value) {
    if (TextOf(value).Length() != 1) {
        FailInValue();
    }
    return value.text[1];
}

// Colours and cursors are plain integers to the type system and are told apart by type name. Their
// named constants are tried first; any other word has to be a number.
std::int64_t IntegerOf(const TTypeInfo& type, const UnicodeString& word) {
    if (TColor color{}; type.TypeName() == u"TColor" && IdentToColor(word, color)) {
        return color;
    }
    if (TCursor cursor{}; type.TypeName() == u"TCursor" && IdentToCursor(word, cursor)) {
        return cursor;
    }
    return StrToInt(word);
}

// std::from_chars ignores the locale, so the decimal sign is '.' everywhere. The whole word must
// be used up: "1.5" is read, while "1.5x" and a number too large for a double are refused.
double FloatOf(const UnicodeString& word) {
    const std::string digits = ToUtf8(word);
    const char* end = digits.data() + digits.size();
    double number = 0;
    if (const auto result = std::from_chars(digits.data(), end, number);
        result.ec != std::errc() || result.ptr != end) {
        FailInValue();
    }
    return number;
}

int ElementOf(const TTypeInfo& type, const UnicodeString& word) {
    const int element = GetEnumValue(type, word);
    if (element < 0) {
        FailInValue();
    }
    return element;
}

// Each word sets the bit of its element: elements 0 and 2 give 1 + 4 = 5. A repeated word changes
// nothing and an empty set gives 0. Elements have to lie below 64 to fit the result.
std::int64_t SetOf(const TTypeInfo& type, const FormValue& value) {
    std::int64_t bits = 0;
    for (const UnicodeString& word : OfKind(value, FormValue::Kind::Set).items) {
        bits |= std::int64_t{1} << ElementOf(type, word);
    }
    return bits;
}

// Fills the list that the object already holds instead of replacing it. A null object fails the
// cast and is reported as an invalid value.
void SetLines(TObject* held, const FormValue& value) {
    auto* list = dynamic_cast<TStrings*>(held);
    if (!list) {
        FailInValue();
    }
    list->Clear();
    for (const UnicodeString& line : OfKind(value, FormValue::Kind::Texts).items) {
        list->Add(line);
    }
}

// The property at the end of a dotted path, with the object that directly holds it.
struct Target {
    TObject* object;
    const TPropInfo* property;
};

// Follows a path one name at a time: for "Font.Height" it finds Font, takes the object stored
// there and looks for Height in that. When an object on the way is null, the next name is reported
// as not existing.
Target FindTarget(TObject* object, const UnicodeString& path) {
    const int dot = path.Pos(u'.');
    const UnicodeString name = dot == 0 ? path : path.SubString(1, dot - 1);
    const TPropInfo* property = object ? GetPropInfo(object->ClassType(), name) : nullptr;
    if (!property) {
        throw EPropertyError(u"Property " + name + u" does not exist");
    }
    return dot == 0 ? Target{object, property} : FindTarget(GetObjectProp(object, property), path.SubString(dot + 1));
}

void SetValue(const Target& target, const FormValue& value) {
    const auto [object, property] = target;
    const TTypeInfo& type = property->PropType;
    switch (type.Kind) {
        case tkInteger: return SetOrdProp(object, property, IntegerOf(type, WordOf(value)));
        case tkInt64: return SetOrdProp(object, property, StrToInt64(WordOf(value)));
        // The character is converted to the ANSI string type first, and its first byte is stored.
        case tkChar: return SetOrdProp(object, property, AnsiString(UnicodeString(CharacterOf(value)))[1]);
        case tkWChar: return SetOrdProp(object, property, CharacterOf(value));
        case tkEnumeration: return SetOrdProp(object, property, ElementOf(type, WordOf(value)));
        case tkSet: return SetOrdProp(object, property, SetOf(type, value));
        case tkFloat: return SetFloatProp(object, property, FloatOf(WordOf(value)));
        case tkLString:
        case tkUString: return SetStrProp(object, property, TextOf(value));
        // ReadProperty keeps single words for object properties to itself as references, so what
        // arrives here can only be the lines of a string list.
        case tkClass: return SetLines(GetObjectProp(object, property), value);
        default: FailInValue();
    }
}

/// Gives a new component its place in the one within whose text it stands.
void Place(TComponent* component, TComponent* container) {
    // A tab sheet inside a page control is attached as a page, so this is tested before the
    // general case for controls. Components that are neither controls nor menu items need no place
    // and are left as they are.
    auto* page = dynamic_cast<TTabSheet*>(component);
    auto* pages = dynamic_cast<TPageControl*>(container);
    if (page && pages) {
        page->setPageControl(pages);
    } else if (auto* control = dynamic_cast<TControl*>(component)) {
        control->setParent(platform::CheckedCast<TWinControl>(container));
    } else if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        // An item directly in a menu joins its top level; inside another item it becomes part of a
        // submenu.
        auto* menu = dynamic_cast<TMenu*>(container);
        (menu ? menu->getItems() : platform::CheckedCast<TMenuItem>(container))->Add(item);
    }
}

/// One reading into one root.
class Loader {
public:
    // The list of components is copied before anything is made. IsNew relies on it to tell what
    // this reading added.
    explicit Loader(TReader& reader) : reader_(reader), root_(reader.getRoot()), former_(root_->getComponents()) {}

    void Load(const std::vector<FormStatement>& statements) {
        // Matched by a call of Loaded on the root, either at the end of this method or in Undo.
        root_->BeginLoading();
        try {
            for (const FormStatement& statement : statements) {
                InLineOf(statement, [&] { Execute(statement); });
            }
            // A reference may name a component that stands further down in the text, so none is
            // looked up before all have been made.
            for (const Reference& reference : references_) {
                InLineOf(*reference.statement, [&] { Resolve(reference); });
            }
        } catch (...) {
            Undo();
            throw;
        }

        // Handlers are connected after all values are set, so that setting a property cannot call
        // into a form that is half read.
        for (const auto& [target, handler] : handlers_) {
            SetMethodProp(target.object, target.property, handler);
        }
        // Goes in the order of creation, so a container comes before its contents. The test passes
        // over a component that no longer exists by now.
        for (TComponent* component : made_) {
            if (component) {
                component->Loaded();
            }
        }
        root_->Loaded();
    }

private:
    struct Reference {
        Target target;
        const FormStatement* statement;
    };

    // Adds the line number to errors about a value, a conversion or a component by way of Report.
    // Other exceptions pass through unchanged; FindClass puts the line into its own message.
    template <class Step>
    void InLineOf(const FormStatement& statement, Step step) {
        try {
            step();
        } catch (const EPropertyError& error) {
            Report(statement, error);
        } catch (const EConvertError& error) {
            Report(statement, error);
        } catch (const EComponentError& error) {
            Report(statement, error);
        }
    }

    void Report(const FormStatement& statement, const Exception& error) {
        const UnicodeString message = platform::FormTextMessage(statement.line, error.getMessage());
        bool handled = false;
        // Only a property can be skipped by the handler. If a failed object were passed over, its
        // properties and its End would be applied to its container.
        if (statement.kind == FormStatement::Kind::Property && reader_.OnError) {
            reader_.OnError(&reader_, message, handled);
        }
        if (!handled) {
            throw EReadError(message);
        }
    }

    void Execute(const FormStatement& statement) {
        switch (statement.kind) {
            case FormStatement::Kind::Object:
                // With nothing open the statement describes the root, which exists already and is
                // only named. Later objects are created and become the target of the properties up
                // to their End.
                open_.push_back(open_.empty() ? NameRoot(statement.name) : Make(statement));
                break;
            case FormStatement::Kind::Property: ReadProperty(statement); break;
            case FormStatement::Kind::End: open_.pop_back(); break;
        }
    }

    TComponent* NameRoot(const UnicodeString& name) {
        // The root keeps its name when its owner already has a component with the new one, as
        // happens with a second instance of the same form.
        if (!name.IsEmpty() && !(root_->getOwner() && root_->getOwner()->FindComponent(name))) {
            root_->setName(name);
        }
        return root_;
    }

    TClass FindClass(const FormStatement& statement) {
        TClass cls = GetClass(statement.className);
        // The handler sees the registered class, or null, and may put another in its place. The
        // check below applies to its choice too.
        if (reader_.OnFindComponentClass) {
            reader_.OnFindComponentClass(&reader_, statement.className, cls);
        }
        if (!cls || !cls->InheritsFrom(TComponent::Class())) {
            throw EClassNotFound(
                platform::FormTextMessage(statement.line, u"Class " + statement.className + u" not found"));
        }
        return cls;
    }

    TComponent* Make(const FormStatement& statement) {
        const TClass cls = FindClass(statement);
        TComponent* component = nullptr;
        if (reader_.OnCreateComponent) {
            reader_.OnCreateComponent(&reader_, cls, component);
        }
        // The handler may supply the component itself. If it leaves null, the class creates one
        // that the root owns.
        if (!component) {
            component = static_cast<TComponent*>(cls->Create(root_));
        }
        // Recorded before it is named and placed, so that Undo also reaches a component for which
        // one of those steps fails.
        made_.emplace_back(component);
        component->BeginLoading();
        component->setName(statement.name);
        Place(component, open_.back());

        // A field of the root's class with the same name as the component is made to point to it.
        if (const TFieldInfo* field = root_->ClassType()->FindField(statement.name)) {
            field->Assign(root_, component);
            fields_.emplace_back(field, component);
        }
        return component;
    }

    void ReadProperty(const FormStatement& statement) {
        const Target target = FindTarget(open_.back(), statement.name);
        const TTypeInfo& type = target.property->PropType;
        if (type.Kind == tkMethod) {
            // The handler is looked up now, so that a missing one is reported with its line, but
            // it is connected only at the end of Load.
            handlers_.emplace_back(target, FindHandler(WordOf(statement.value), type));
        } else if (type.Kind == tkClass && statement.value.kind == FormValue::Kind::Word) {
            // The pointer stays valid because the statements outlive the Loader's work on them.
            references_.push_back({target, &statement});
        } else {
            SetValue(target, statement.value);
        }
    }

    TMethod FindHandler(const UnicodeString& name, const TTypeInfo& event) {
        void* address = root_->ClassType()->MethodAddress(name);
        bool error = !address;
        if (reader_.OnFindMethod) {
            reader_.OnFindMethod(&reader_, name, address, error);
        }
        // OnFindMethod can clear the error without giving an address. The event is then left
        // without a handler.
        if (error) {
            throw EPropertyError(u"Method " + name + u" not found");
        }
        return address ? platform::BindPublished(root_, address, *event.EventType) : TMethod();
    }

    void Resolve(const Reference& reference) {
        const UnicodeString& name = reference.statement->value.text;
        TComponent* component = root_->FindComponent(name);
        if (!component) {
            throw EPropertyError(u"Component " + name + u" not found");
        }
        SetObjectProp(reference.target.object, reference.target.property, component);
        // Kept so that Undo can clear the property before the component it points to is deleted.
        resolved_.emplace_back(reference.target, component);
    }

    /// A handler may have supplied a component that the root had before.
    bool IsNew(const TComponent* component) const { return std::ranges::count(former_, component) == 0; }

    // References and fields are cleared first, while the objects that hold them still exist; only
    // then are the components deleted. Handlers need no such step, since they are connected after
    // the last point from which Undo is called. Plain values already set on the root remain.
    void Undo() {
        for (const auto& [target, component] : resolved_) {
            if (IsNew(component)) {
                SetObjectProp(target.object, target.property, nullptr);
            }
        }
        for (const auto& [field, component] : fields_) {
            if (IsNew(component)) {
                field->Assign(root_, nullptr);
            }
        }
        // In reverse, so that contents go before their container. An entry that has become null
        // counts as new, and deleting null does nothing.
        for (TComponent* component : made_ | std::views::reverse) {
            if (IsNew(component)) {
                delete component;
            } else {
                // Make put this component into the loading state, and it lives on, so that state
                // has to end here.
                component->TComponent::Loaded();
            }
        }
        // Ends the loading state without telling a derived class that it is complete.
        root_->TComponent::Loaded();
    }

    TReader& reader_;
    TComponent* root_;
    const std::vector<TComponent*> former_;
    std::vector<TComponent*> open_;
    // Weak entries, because a component can be destroyed while the reading is still going on.
    std::vector<platform::Weak<TComponent>> made_;
    std::vector<std::pair<const TFieldInfo*, TComponent*>> fields_;
    std::vector<Reference> references_;
    std::vector<std::pair<Target, TComponent*>> resolved_;
    std::vector<std::pair<Target, TMethod>> handlers_;
};

}  // namespace

// The bytes are fetched before the base class is built, so a missing resource raises EResNotFound
// out of the constructor.
TResourceStream::TResourceStream(HINSTANCE module, const UnicodeString& name, TResourceType type)
    : TMemoryStream(ResourceBytes(module, name, type)) {}

TComponent* TReader::ReadRootComponent(TComponent* root) {
    if (!root) {
        throw EReadError(u"A stored form needs a component to be read into");
    }
    // Has to be set first: the Loader takes its root from the reader.
    root_ = root;
    // The whole text is parsed before Load starts, so an exception from the parser leaves the root
    // as it was.
    Loader(*this).Load(platform::ParseFormText(TEncoding::getUTF8()->GetString(stream_->ReadRest())));
    return root;
}
