/*
 * Checks the collections that gather components from an ownership tree, and the name paths that
 * tell them apart. All tests share one small tree in which two components are called "item", one
 * inside a data module and one being a data module itself.
 */
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "tests/support/Testing.h"

namespace BTL {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Components : public testing::Test {
protected:
    TComponent application{nullptr};
    TComponent* root = application.AddComponent<TComponent>(u"root");
    TComponent* module = root->AddComponent<TDataModule>(u"module");
    TComponent* inModule = module->AddComponent<TComponent>(u"item");
    TComponent* plain = root->AddComponent<TComponent>(u"plain");
    TComponent* inPlain = plain->AddComponent<TDataModule>(u"item");
    TClass modules = TDataModule::Class();
};

TEST_F(Components, EachCollectionUsesTheClassInItsOwnWay) {
    EXPECT_THAT(CComponents(root, true), ElementsAre(root, module, inModule, plain, inPlain));
    // Here the class says where to descend: module is opened, plain is listed but not opened, so
    // inPlain is missing.
    EXPECT_THAT(CComponents(root, modules), ElementsAre(module, inModule, plain));
    // Here the class is a filter over the whole tree, so inPlain is found below plain.
    EXPECT_THAT(CComponents(CComponents(root), modules), ElementsAre(module, inPlain));
    EXPECT_THAT(CComponentList(root), ElementsAre(module, plain));
    EXPECT_THAT(CComponentList(root, modules), ElementsAre(module, inPlain));
    EXPECT_THAT(CComponentSet(root), UnorderedElementsAre(module, plain));
    // The set filters too, but only among the direct children.
    EXPECT_THAT(CComponentSet(root, modules), ElementsAre(module));
}

TEST_F(Components, NamePathsTellNamesakesApart) {
    // Without paths both items have the same key, and the one added later wins.
    EXPECT_EQ(CComponentMap(root, false).Find(inModule), inPlain);
    const CComponentMap map(root, true);
    EXPECT_EQ(map.Find(u"root.module.item"), inModule);
    EXPECT_EQ(map.Find(u"root"), root);
    EXPECT_EQ(map.Find(u"item"), nullptr);

    // A null component fails a check, which asks the user; the answer is No and the path is empty.
    test::ScriptedUser user({IDNO});
    EXPECT_EQ(GetNamePath(nullptr), u"");
    EXPECT_TRUE(user.Saw(u"BTL_ComponentUtilities"));
}

TEST_F(Components, DeletingFreesEachOnce) {
    // The list holds owners together with what they own, and a null as well. Deleting an owner
    // already frees its components, so their own entries must not free them again.
    CComponentList list(root, TComponent::Class());
    list.AddComponents(root);
    list.Add(nullptr);
    list.DeleteComponents();
    EXPECT_EQ(root->getComponentCount(), 0);
    EXPECT_EQ(list.getComponentCount(), 0);
}

}  // namespace
}  // namespace BTL
