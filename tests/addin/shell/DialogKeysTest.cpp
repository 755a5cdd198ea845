#include <memory>
#include <vector>

#include "addin/dialogs/F6500_dlg_com.h"
#include "addin/dialogs/F6500_dlg_hint.h"
#include "addin/dialogs/F6500_dlg_msg.h"
#include "addin/dialogs/F6500_dlg_pruefer.h"
#include "addin/dialogs/F6500_dlg_serialno.h"
#include "addin/dialogs/F6500_dlg_taskkind.h"
#include "addin/review/F6500_column.h"
#include "addin/review/F6500_dlg_lookup.h"
#include "addin/review/F6500_filter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Script.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

/// Escape leaves each of the add-in's dialogs, as Cancel does: also the ones that show no Cancel button, whose
/// users would otherwise be held until they find the mouse. The notice shown while values are read is no dialog.
TEST(DialogKeys, EscapeLeavesEveryDialogAsCancelDoes) {
    test::LinkedHost linked;
    linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
    test::ScriptedUser user;
    std::vector<std::pair<std::string, TModalResult>> results;
    user.onForm = [&](TCustomForm& form) {
        platform::PressKey(form, VK_ESCAPE);
        results.emplace_back(ToUtf8(form.getName()), form.getModalResult());
    };
    const auto show = [](auto* created) { std::unique_ptr<TForm>(created)->ShowModal(); };
    show(platform::Create<TDLG_Hint>(nullptr));
    show(platform::Create<TDLG_COM>(nullptr));
    show(platform::Create<TDLG_MSG>(nullptr));
    show(platform::Create<TDLG_Pruefer>(nullptr));
    show(platform::Create<TDLG_SerialNo>(nullptr));
    show(platform::Create<TDLG_TaskKind>(nullptr));
    show(platform::Create<TDLG_Column>(nullptr));
    show(platform::Create<TDLG_Filter>(nullptr));
    show(platform::Create<TDLG_HazardClass>(nullptr));
    show(platform::Create<TDLG_TestKind>(nullptr));
    ASSERT_EQ(results.size(), 10U);
    for (const auto& [name, result] : results) {
        EXPECT_EQ(result, mrCancel) << name;
    }
}

}  // namespace
}  // namespace F6500
