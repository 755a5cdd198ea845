#include "addin/tester/F6500_com_protocol.h"

#include <algorithm>

#include "addin/shell/F6500_ini_file.h"
#include "platform/win/Clock.h"

namespace F6500 {

bool CProtocolDoCommand::Execute(AWU::CComPort& port) {
    return CPCSetMsg(command_).Send(port);
}

bool CStartTransferProtocol::Execute(AWU::CComPort& port) {
    const int pause = std::max(CINIFile().Pause, 0);
    bool sent = CPCSetMsg(kCommandWakeUp).Send(port);
    for (const int command : {kCommandTransfer, kCommandEnter, kCommandEnter, kCommandEnter}) {
        Sleep(pause);
        sent &= CPCSetMsg(command).Send(port);
    }
    return sent;
}

}  // namespace F6500
