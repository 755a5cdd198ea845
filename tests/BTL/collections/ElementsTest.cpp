/*
 * Checks the owning element containers: a vector that answers bad indexes with null, and maps that
 * fall back to an outer map. The shared token shows when a Holder is really destroyed.
 */
#include "BTL/collections/BTL_Element.h"
#include "tests/support/Assertions.h"

namespace {

struct Holder : BTL::AElement {
    explicit Holder(std::shared_ptr<int> held = {}) : token(std::move(held)) {}
    std::shared_ptr<int> token;
};

TEST(Elements, ABadIndexGivesNull) {
    BTL::CElementVector elements;
    elements.AddElement(std::make_unique<Holder>());
    EXPECT_NE(elements[0], nullptr);
    EXPECT_EQ(test::FailedChecks([&] { EXPECT_TRUE(!elements[1] && !elements[-1]); }),
              "BTL_Element:104 BTL_Element:104");
}

TEST(Elements, MapsNestLikeScopesAndOwnEvenWhatWasReplaced) {
    const auto token = std::make_shared<int>();
    BTL::CElementMap outer;
    outer.AddElement(u"a", std::make_unique<Holder>());
    {
        BTL::CElementMap inner(&outer);
        EXPECT_EQ(inner[u"a"], outer[u"a"]);
        // Keys are case-sensitive, and the miss in both maps gives null.
        EXPECT_EQ(inner[u"A"], nullptr);
        inner.AddElement(u"a", std::make_unique<Holder>(token));
        EXPECT_NE(inner[u"a"], outer[u"a"]);
        EXPECT_EQ(test::FailedChecks([&] { inner.AddElement(u"a", nullptr); }), "BTL_Element:144 BTL_Element:145");
        // One count is the local token, the other the Holder that null has just replaced: it lives
        // until the map goes.
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
