/*
 * Checks failure reporting and the counted pointer built on it. A scripted user answers the
 * message boxes and records them, so a test can read what was shown. Object lifetimes are observed
 * through the use count of a shared token that each node under test carries.
 */
#include "BTL/core/UTL_Assert.h"
#include "BTL/core/UTL_AutoPtr.h"
#include "BTL/system/BTL_Ci18n.h"
#include "tests/support/Assertions.h"

namespace {

TEST(Assert, NoGoesOnAndYesThrows) {
    // The answers are used in order: No lets the failed Verify return false, and Yes belongs to
    // the later throw.
    test::ScriptedUser user({IDNO, IDYES});
    const UnicodeString text = Ci18nRep::GetString(u"ids_XQ", u"kXS_Assert") + u"too late\nUnit\nLine 92";

    EXPECT_TRUE(UTL::Verify(true, "Unit", 1));
    EXPECT_FALSE(UTL::Verify(false, "Unit", 92, "too late"));
    // One message after two calls: the Verify that succeeded has asked nobody.
    ASSERT_EQ(user.messages.size(), 1U);
    EXPECT_EQ(user.messages[0].text, text + u"\n\n Throw Assertion ?");
    EXPECT_EQ(user.messages[0].caption, u"Internal error");
    try {
        UTL::THROW_XAssert("too late", "Unit", 92);
        FAIL();
    } catch (const UTL::XAssert& failure) {
        EXPECT_EQ(failure.getMessage(), text);
        EXPECT_EQ(failure.Line, 92);
    }
}

TEST(Assert, WarningOnlyInformsAndKeepsToTheAnsiCodePage) {
    test::ScriptedUser user;
    UTL::Warn(u"5 Ω für", "Unit", 3);
    ASSERT_EQ(user.messages.size(), 1U);
    // Ω does not exist in the ANSI code page and becomes "?", while ü survives.
    EXPECT_TRUE(user.messages[0].text.EndsWith(u"5 ? für\nUnit\nLine 3"));
    EXPECT_THAT(user.messages[0].buttons, testing::ElementsAre(IDOK));
}

struct Node : UTL::AAutoObj {
    // Released when the node is destroyed, so its use count tells whether the node still exists.
    std::shared_ptr<int> token;
    UTL::GAutoPtr<Node> next;
};

TEST(AutoPtr, TheLastHolderDeletes) {
    const auto token = std::make_shared<int>();
    UTL::GAutoPtr<Node> first = new Node;
    first->token = token;
    UTL::GAutoPtr<Node> second = first;
    // Assigns the object already held, this time as a raw pointer; the count must neither drop to
    // zero on the way nor end up higher.
    second = second.get();
    EXPECT_EQ(first->getRefCount(), 2);
    // A copied object has no holders yet, so it starts at 0 instead of taking over the 2.
    EXPECT_EQ(Node(*first.get()).getRefCount(), 0);

    first = nullptr;
    EXPECT_EQ(token.use_count(), 2);
    second = nullptr;
    EXPECT_EQ(token.use_count(), 1);
}

TEST(AutoPtr, TakesAnObjectThatOnlyTheFormerOneHolds) {
    const auto token = std::make_shared<int>();
    UTL::GAutoPtr<Node> node = new Node;
    node->next = new Node;
    node->next->token = token;
    // The right-hand side lives inside the node that this assignment deletes. The new node has to
    // be retained before the old one is released. A count of 2, the local token and the surviving
    // node, proves it.
    node = node->next;
    EXPECT_EQ(token.use_count(), 2);
}

TEST(AutoPtr, ReportsMisuse) {
    EXPECT_EQ(test::FailedChecks([] { EXPECT_THROW(UTL::GAutoPtr<Node>()->Retain(), UTL::XAssert); }),
              "UTL_AutoPtr:92");
    EXPECT_EQ(test::FailedChecks([] {
                  // No pointer holds this node, so each Release is one too many, and each is
                  // caught by a check of its own.
                  const auto node = std::make_unique<Node>();
                  node->Release();
                  node->Release();
              }),
              "UTL_AutoPtr:35 UTL_AutoPtr:30");

    const test::ScriptedUser user({IDYES});
    // The temporary dies while its count is 1, which its destructor reports in a message box.
    Node().Retain();
    EXPECT_TRUE(user.Saw(u"Unexpected AutoObj delete"));
}

}  // namespace
