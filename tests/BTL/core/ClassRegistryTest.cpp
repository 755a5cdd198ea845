/*
 * Checks the registry that files form, frame and component classes by module and name, along with
 * searches through a class's ancestors and fields. Small hand-made metaclasses stand in for real
 * forms, and their parent links and one field entry are what the searches follow. The
 * registrations persist beyond a single call, so later expectations in a test build on earlier
 * ones.
 */
#include "BTL/core/BTL_MC_ClassModules.h"
#include "BTL/core/BTL_MC_ClassUtilities.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "tests/support/Testing.h"

namespace {

// The field sits in the base form only, so finding it from kEditForm proves that ancestors are
// searched.
const TMetaClass::Member kFrameField{.field = {u"fFrame", &TFrame::Class, nullptr}};
const TMetaClass kBaseForm(u"TBaseForm", TForm::Class(), nullptr, {kFrameField});
const TMetaClass kEditForm(u"TEditForm", &kBaseForm, nullptr, {});
const TMetaClass kListFrame(u"TListFrame", TFrame::Class(), nullptr, {});

TEST(ClassRegistry, FilesEachClassUnderTheModuleThatHoldsIt) {
    TStringList lines;
    // Null, TForm itself and a frame class leave no entry among the forms. kEditForm brings its
    // ancestor TBaseForm along, which is listed first.
    for (const TClass metaClass : {TClass(), TForm::Class(), &kListFrame, &kEditForm}) {
        BTL::RegisterFormClass(metaClass);
    }
    BTL::GetClasses(&lines);
    EXPECT_EQ(lines.getCommaText(), u"TBaseForm,TEditForm");
    EXPECT_EQ(lines.getObject(1), &kEditForm);

    BTL::RegisterFrameClass(&kListFrame);
    BTL::GetClassModules(&lines);
    ASSERT_EQ(lines.getCount(), 2);
    const UnicodeString library = lines.getString(0), program = lines.getString(1);
    // Module names are compared without regard to case, class names exactly. TFrame is not found
    // under the program, because classes are filed by the module they live in.
    EXPECT_EQ(BTL::FindClass(program.UpperCase(), u"TListFrame"), &kListFrame);
    EXPECT_EQ(BTL::FindClass(program, u"tlistframe"), nullptr);
    EXPECT_EQ(BTL::FindClass(program, u"TFrame"), nullptr);
    EXPECT_EQ(BTL::FindClass(library, u"TObject"), TObject::Class());
    // An unknown module empties the list, which still held two lines.
    BTL::GetClasses(u"unknown", &lines);
    EXPECT_EQ(lines.getCount(), 0);
}

TEST(ClassRegistry, ANameHoldsOneClass) {
    const TMetaClass namesake(u"TBaseForm", TForm::Class(), nullptr, {});
    BTL::CClasses classes;
    // With true the ancestor is added as well, hence a size of 2.
    classes.Add(&kEditForm, true);
    EXPECT_EQ(classes.size(), 2U);
    EXPECT_TRUE(classes.CheckClass(&kBaseForm) && classes.CheckClass(&kListFrame));
    // Same name but another metaclass object, so the name is already taken; kListFrame passes
    // because its name is still free.
    EXPECT_FALSE(classes.CheckClass(&namesake));

    BTL::RegisterComponentClass(&kEditForm);
    EXPECT_EQ(BTL::GetComponentClass(u"TEditForm"), &kEditForm);
    // Registering a component class does not bring its ancestor along.
    EXPECT_EQ(BTL::GetComponentClass(u"TBaseForm"), nullptr);
}

TEST(ClassRegistry, SearchesTheAncestry) {
    EXPECT_TRUE(BTL::InheritsFrom(&kEditForm, u"TComponent"));
    EXPECT_FALSE(BTL::InheritsFrom(&kEditForm, u"tcomponent"));

    EXPECT_EQ(FindFieldClassByName(&kEditForm, u"tframe"), TFrame::Class());
    EXPECT_EQ(FindFieldClassByName(&kEditForm, u"TListFrame"), nullptr);
    // A class that no field mentions is found through the global registration, which is undone
    // here so that other tests do not see it.
    RegisterClass(&kListFrame);
    EXPECT_EQ(FindFieldClassByName(&kEditForm, u"TListFrame"), &kListFrame);
    UnRegisterClass(&kListFrame);
}

}  // namespace
