#include "addin_base/AWU_Driver.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "BTL/collections/BTL_STR_StringList.h"
#include "addin_base/AWU_IniFile.h"
#include "hostlink/AW_DetectionHandler.h"
#include "platform/win/Sound.h"

namespace AWU {
namespace {

constexpr int kToneMilliseconds = 100;
/// In hertz, indexed by `ETones`.
constexpr std::initializer_list<int> kMelodies[] = {{440, 660, 880}, {880, 660, 440}, {660, 440, 660, 440}};

void ListAllPorts(const CIniFile& settings, std::uint8_t lastPort, WIN::CComNoList& ports) {
    if (!settings.IsUseInvalidPorts()) {
        WIN::GetExistingComPorts(lastPort, ports);
        return;
    }
    ports.clear();
    for (int port = WIN::kCom1; port <= lastPort; ++port) {
        ports.push_back(static_cast<WIN::ECom>(port));
    }
}

}  // namespace

bool ADriver::DetectPort(const UnicodeString& deviceName, AW::ADetectionHandler& handler, CIniFile& settings) {
    if (!settings.IsDetectionActive()) {
        return false;
    }
    PlayTones(kTonesStart);
    WIN::CComNoList ports;
    BuildDetectionPortList(settings, true, ports);
    settings.WriteFile();
    const bool found = std::ranges::any_of(ports, [&](WIN::ECom port) {
        handler.ReportText(PortCaption(port), deviceName);
        return TryPort(port);
    });
    PlayTones(found ? kTonesFound : kTonesNotFound);
    return found;
}

void ADriver::PlayTones(int code) {
    if (code < 0 || code >= std::ssize(kMelodies)) {
        return;
    }
    try {
        for (const int frequency : kMelodies[code]) {
            PlayTone(frequency, kToneMilliseconds);
        }
    } catch (...) {
        // Detection goes on without sound.
    }
}

void BuildDetectionPortList(CIniFile& settings, bool useSelection, WIN::CComNoList& ports) {
    const auto lastPort = static_cast<std::uint8_t>(settings.GetMaxPortsNumber() - 1);
    ListAllPorts(settings, lastPort, ports);
    const auto usedPort = static_cast<WIN::ECom>(settings.GetUsedPort());
    if (!useSelection) {
        return;
    }
    WIN::CComNoList selected;
    if (ports.ContainsUnsorted(usedPort)) {
        selected.push_back(usedPort);
    } else if (usedPort == CIniFile::kAutomaticPort && !settings.GetUsedPortType().IsEmpty()) {
        WIN::GetExistingPortsOfTypes(BTL::CStringList(settings.GetUsedPortType()), lastPort, selected);
    }
    if (selected.size() > 0) {
        ports = selected;
    } else {
        settings.SetUsedPortType({});
        settings.SetUsedPort(CIniFile::kAutomaticPort);
    }
}

void PlayTone(int frequency, int milliseconds) {
    Beep(static_cast<std::uint32_t>(std::abs(frequency)), static_cast<std::uint32_t>(std::abs(milliseconds)));
}

}  // namespace AWU
