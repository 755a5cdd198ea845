/*
 * Follows data pointers from a subject to the OnChanged handlers of its links, and checks that
 * changing the subject or destroying either side cuts the connection.
 */
#include "BTL/core/BTL_ObjectLink.h"
#include "tests/support/Assertions.h"

namespace {

struct Observer : BTL::AObjectLink {
    Observer() { OnChanged = Bind<&Observer::Record>(this); }
    void Record(void* data) { changes.push_back(data); }
    std::vector<void*> changes;
};

TEST(ObjectLinks, ALinkHearsOnlyItsCurrentSubject) {
    BTL::CObjectLinks first, second;
    Observer observer;
    // Subscribing replaces the former subject and null ends listening, so the three rounds record
    // &first, &second and nothing.
    for (BTL::CObjectLinks* subject : {&first, &second, static_cast<BTL::CObjectLinks*>(nullptr)}) {
        observer.Subscribe(subject);
        first.Notify(nullptr);
        first.Changed(&first);
        second.Changed(&second);
    }
    EXPECT_THAT(observer.changes, testing::ElementsAre(&first, &second));
    EXPECT_EQ(test::FailedChecks([&] { first.Add(nullptr); }), "BTL_ObjectLink:62");
}

TEST(ObjectLinks, EitherSideMayEndFirst) {
    Observer survivor;
    {
        BTL::CObjectLinks subject;
        subject.Add(&survivor);
        // This observer dies at the end of the statement, so Changed must reach the survivor
        // alone.
        std::make_unique<Observer>()->Subscribe(&subject);
        subject.Changed(nullptr);
    }
    EXPECT_EQ(survivor.changes.size(), 1U);
    EXPECT_EQ(survivor.getLinks(), nullptr);
}

}  // namespace
