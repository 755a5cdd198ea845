#include "BTL/forms/BTL_ActionThread.h"

#include "platform/vcl/Forms.h"

namespace BTL {

TActionThread::TActionThread(bool createSuspended, bool processMessages, bool synchronised)
    : TThread(createSuspended), synchronised_(synchronised), processMessages_(processMessages) {}

TActionThread::TActionThread(TThreadMethod action, bool createSuspended, bool processMessages, bool synchronised)
    : TActionThread(createSuspended, processMessages, synchronised) {
    OnAction = action;
}

TActionThread::TActionThread(TThreadAction action, bool createSuspended, bool processMessages, bool)
    : TActionThread(createSuspended, processMessages, false) {
    OnThreadAction = action;
}

TActionThread::~TActionThread() {
    running_ = false;
    processMessages_ = false;
    Shutdown();
}

void TActionThread::Start() {
    if (getSuspended()) {
        Start2();
    }
}

void TActionThread::Start2() {
    running_ = true;
    TThread::Start();
}

void TActionThread::Stop() {
    if (!getSuspended()) {
        running_ = false;
    }
}

void TActionThread::ForceResume() {
    while (getSuspended()) {
        Resume();
    }
}

void TActionThread::ForceSuspend() {
    if (!getSuspended()) {
        Suspend();
    }
}

void TActionThread::Kill() {
    running_ = false;
    processMessages_ = false;
    delete this;
}

void TActionThread::ExitThread(std::uint32_t) {
    Exit();
}

bool TActionThread::TerminateThread() {
    return Abort();
}

void TActionThread::DoAction() {
    if (OnAction) {
        OnAction();
    }
    if (OnThreadAction) {
        OnThreadAction(this);
    }
}

void TActionThread::DoProcessMessages() {
    Application->ProcessMessages();
}

void TActionThread::Execute() {
    while (!getTerminated()) {
        if (!running_) {
            Suspend();
            continue;
        }
        if (synchronised_) {
            Synchronize(Bind<&TActionThread::DoAction>(this));
        } else {
            DoAction();
        }
        if (processMessages_) {
            Synchronize(Bind<&TActionThread::DoProcessMessages>(this));
        }
    }
}

TActionThreadWithForm::TActionThreadWithForm(TCustomForm* form, bool createSuspended, bool processMessages,
                                             bool synchronised)
    : TActionThread(createSuspended, processMessages, synchronised), form_(form) {}

TActionThreadWithForm::TActionThreadWithForm(bool createSuspended, bool processMessages, bool synchronised)
    : TActionThreadWithForm(nullptr, createSuspended, processMessages, synchronised) {}

TActionThreadWithForm::~TActionThreadWithForm() {
    Shutdown();
}

void TActionThreadWithForm::CloseForm(int modalResult) {
    // Only the main thread may ask whether the form still lives.
    formToClose_ = form_;
    modalResult_ = modalResult;
    Synchronize(Bind<&TActionThreadWithForm::DoCloseCurrForm>(this));
}

void TActionThreadWithForm::CloseForm(TCustomForm* form, int modalResult) {
    formToClose_ = form;
    modalResult_ = modalResult;
    Synchronize(Bind<&TActionThreadWithForm::DoCloseCurrForm>(this));
}

void TActionThreadWithForm::DoCloseCurrForm() {
    if (formToClose_) {
        formToClose_->setModalResult(modalResult_);
    }
}

}  // namespace BTL
