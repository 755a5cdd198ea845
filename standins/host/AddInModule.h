#pragma once

#include "standins/host/Host.h"

namespace host {

/// The add-in's module, loaded and initialised for as long as this lives.
class AddInModule {
public:
    /// Raises an Exception with a text for the user when that fails.
    explicit AddInModule(Host& host);
    AddInModule(const AddInModule&) = delete;
    AddInModule& operator=(const AddInModule&) = delete;
    ~AddInModule() { Unload(); }

private:
    void Start();
    void Unload() noexcept;

    Host& host_;
    void* library_;
    bool attached_ = false;
};

}  // namespace host
