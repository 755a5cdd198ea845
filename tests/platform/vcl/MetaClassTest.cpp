/*
 * Exercises run-time class information: creating objects by class name, listing properties and
 * reaching fields, methods and events by name. Two small classes, the second derived from the
 * first, publish their members through macros, and the tests use them through that information
 * alone or compare it with direct access.
 */
#include "platform/rtl/MetaClass.h"
#include "tests/platform/vcl/SampleForm.h"

namespace outer {

class TCounter : public TComponent {
public:
    DECLARE_CLASS();
    using TComponent::TComponent;

    // Runs after the constructors, so a counter created through its class starts at 10, and one
    // Step makes it 11.
    void AfterConstruction() override { Count = 10; }
    void Step(TObject*) { ++Count; }

    int Count = 0;
    TButton* fButton = nullptr;
};

class TDerived : public TCounter {
public:
    DECLARE_CLASS();
    using TCounter::TCounter;

    // Hides the inherited getter, which is not overridden but published again, so reading by name
    // must pick this one.
    UnicodeString getName() const { return u"hidden"; }
};

DEFINE_CLASS(TCounter, TComponent, MEMBER_PROPERTY(Count), METHOD(Step), FIELD(fButton))

}  // namespace outer

DEFINE_CLASS(outer::TDerived, outer::TCounter, READONLY_PROPERTY(Name))

TEST(MetaClass, CreatesAndWiresAnObjectByNames) {
    TComponent owner(nullptr);
    RegisterClass(outer::TDerived::Class());
    // The lookup ignores case. The owner gets the object and frees it at the end of the test.
    auto* counter = dynamic_cast<outer::TDerived*>(GetClass(u"tderived")->Create(&owner));
    UnRegisterClass(outer::TDerived::Class());
    EXPECT_EQ(GetClass(u"TDerived"), nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getOwner(), &owner);

    const TFieldInfo* field = counter->ClassType()->FindField(u"fButton");
    TObject* button = field->FieldClass()->Create(&owner);
    field->Assign(counter, button);
    // The event is put together from a method address and an object; it must equal the handler
    // that Bind makes for the same pair.
    SetMethodProp(button, GetPropInfo(TButton::Class(), u"OnClick"),
                  {counter->ClassType()->MethodAddress(u"Step"), counter});
    counter->fButton->Click();
    EXPECT_EQ(counter->Count, 11);
    EXPECT_EQ(counter->fButton->getOnClick(), Bind<&outer::TCounter::Step>(counter));
}

TEST(MetaClass, ListsEachPropertyOnceWithTheAncestorsFirst) {
    std::vector<UnicodeString> names;
    for (const TPropInfo* property : GetPropList(outer::TDerived::Class())) {
        names.emplace_back(property->Name);
    }
    // Name is published again by the derived class, yet it appears once, keeps the place of its
    // ancestor and reads through the newer getter.
    EXPECT_THAT(names, testing::ElementsAre(u"Name", u"Tag", u"Count"));
    outer::TDerived derived(nullptr);
    EXPECT_EQ(GetStrProp(&derived, GetPropList(derived.ClassType()).front()), u"hidden");
}

// Covers an object without the property, a getter of the wrong type, a read-only property, a
// component of the wrong class for a field, and a class that cannot be created by itself.
TEST(MetaClass, RefusesWhatWouldTouchTheWrongMemory) {
    outer::TDerived derived(nullptr);
    TComponent plain(nullptr);
    const TPropInfo* count = GetPropInfo(derived.ClassType(), u"Count");
    EXPECT_THROW(SetOrdProp(&plain, count, 1), EPropertyError);
    EXPECT_THROW(GetStrProp(&derived, count), EPropertyError);
    EXPECT_THROW(SetStrProp(&derived, GetPropInfo(derived.ClassType(), u"Name"), u"x"), EPropertyError);
    EXPECT_THROW(derived.ClassType()->FindField(u"fButton")->Assign(&derived, &plain), EPropertyError);
    EXPECT_THROW(TControl::Class()->Create(nullptr), EInvalidOperation);
}
