/*
 * Checks that a combo box keeps a 64-bit id or another value with its items while they are chosen,
 * deleted, inserted or replaced. The fixture fills the box with three pairs, and the tests read
 * back by index or by selection.
 */
#include "BTL/collections/BTL_STR_I64StrMap.h"
#include "BTL/collections/BTL_STR_StringIdPairList.h"
#include "BTL/controls/CTL_ComboBox.h"
#include "tests/BTL/controls/Fixtures.h"
#include "tests/support/Assertions.h"

namespace {

constexpr std::int64_t kLargeId = 5'000'000'000;

class ComboBox : public test::FormTest {
protected:
    ComboBox() {
        // The list dies with this constructor, so the box has to hold the ids itself.
        BTL::TStringIdPairList pairs;
        pairs.AddStringIdPair(u"None", 0);
        pairs.AddStringIdPair(u"Drill", 7);
        pairs.AddStringIdPair(u"Kettle", kLargeId);
        combo->SetStringIdPairs(&pairs);
    }

    TCTL_ComboBox* combo = Add<TCTL_ComboBox>(u"Combo");
};

TEST_F(ComboBox, GivesTheIdOfWhatTheUserChose) {
    EXPECT_EQ(combo->getItemId(), 0);
    form->Show();
    platform::EnterText(combo, u"Kettle");
    EXPECT_EQ(combo->getItemId(), kLargeId);
    platform::EnterText(combo, u"None");
    // None has the id 0, which reads back as an empty variant and not as 0.
    EXPECT_TRUE(VarIsEmpty(combo->getItemValue()));
}

TEST_F(ComboBox, ValuesStayWithTheirItems) {
    combo->setItemIndex(1);
    combo->DeleteSelected();
    combo->getItems()->Insert(0, u"Lamp");
    combo->setValue(0, u"text");
    combo->setItemIndex(1);
    combo->setItemId(3);
    combo->setItemId(4);

    EXPECT_EQ(combo->getItems()->getCommaText(), u"Lamp,None,Kettle");
    EXPECT_EQ(combo->getValue(0).toString(), u"text");
    // The value "text" is no number, so its id reads as 0. At index 1 the later 4 has replaced the
    // 3.
    EXPECT_EQ(combo->getId(0), 0);
    EXPECT_EQ(combo->getId(1), 4);
    EXPECT_EQ(combo->getId(2), kLargeId);
}

TEST_F(ComboBox, AMapReplacesTheItems) {
    BTL::CI64StrMap map;
    map.Add(-1, u"Unknown");
    combo->SetStringIdPairs(&map);
    EXPECT_EQ(combo->getItems()->getCommaText(), u"Unknown");
    EXPECT_EQ(combo->getId(0), -1);

    // A null list empties the box; the cast tells which kind of list is meant.
    combo->SetStringIdPairs(static_cast<BTL::CI64StrMap*>(nullptr));
    EXPECT_EQ(combo->getItems()->Add(u"Plain"), 0);
    EXPECT_TRUE(VarIsEmpty(combo->getValue(0)));
}

TEST_F(ComboBox, AMissingItemRaises) {
    EXPECT_THROW(combo->getId(3), EStringListError);
    // With nothing selected the call both fails a check and throws, so the throw is caught inside.
    EXPECT_EQ(test::FailedChecks([&] { EXPECT_THROW(combo->setItemId(1), EStringListError); }), "CTL_ComboBox:96");
}

}  // namespace
