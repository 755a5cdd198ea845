#pragma once

#include <vector>

#include "platform/vcl/Component.h"

class TDataSource;
class TForm;

namespace BTL {

/// Hides a form for a scope and parks its data sources. It does nothing for a null or invisible form.
class CHideForm {
public:
    /// Takes the active form. `enable` is the form's Enabled while it is hidden.
    explicit CHideForm(bool enable);
    CHideForm(TForm* form, bool enable);
    ~CHideForm();
    CHideForm(const CHideForm&) = delete;
    CHideForm& operator=(const CHideForm&) = delete;

    void DisableDataSources();
    void EnableDataSources();

private:
    platform::Weak<TForm> form_;
    bool wasEnabled_ = false;
    std::vector<platform::Weak<TDataSource>> dataSources_;
};

}  // namespace BTL
