// ktr640-cli ports: the serial devices present, as the port list of the window shows them.
#include "cli/CliCommands.h"
#include "cli/CodeplugTable.h"
#include "core/files/ConfigFile.h"
#include "core/i18n/UiTexts.h"
#include "core/util/TextFormat.h"
#include "serial/SerialDevices.h"

#include <algorithm>
#include <ostream>

namespace ktr::cli {

// The port mapping is loaded first; if it cannot be read, the command fails with status 1 before
// any device is listed.
int listPorts(const CliCommand&, const CliEnvironment& env) {
    AppConfig config;
    try {
        config = loadConfig(env.configPath);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    const UiTexts& t = env.texts;
    // Entry i of portDevices is COM(i + 1), so a device mapped at entries 0 and 2 shows "COM1
    // COM3", and an unmapped one shows an empty cell.
    const auto comFor = [&](const std::string& device) {
        std::string ports;
        for (std::size_t i = 0; i < config.portDevices.size(); ++i)
            if (config.portDevices[i] == device)
                ports += (ports.empty() ? "COM" : " COM") + std::to_string(i + 1);
        return ports;
    };

    const std::vector<SerialDevice> devices = serialDevices();
    std::vector<std::vector<std::string>> rows{
        {t.text(TextId::portsDevice), t.text(TextId::portsDescription), t.text(TextId::portsMaker),
         t.text(TextId::portsUsbId), "COM"}};
    for (const SerialDevice& d : devices)
        rows.push_back({d.device, d.description, d.maker, d.usbId, comFor(d.device)});
    // With no devices, the header is followed by a single one-cell row saying so.
    if (devices.empty())
        rows.push_back({t.text(TextId::portsNoDevices)});
    printAligned(env.out, rows);

    // The ports whose device is not there now.
    for (std::size_t i = 0; i < config.portDevices.size(); ++i) {
        const std::string& device = config.portDevices[i];
        const bool present = std::any_of(devices.begin(), devices.end(),
                                         [&](const SerialDevice& d) { return d.device == device; });
        if (!present)
            env.out << "COM" << i + 1 << ": "
                    << formatText(t.text(TextId::portNoSuchDevice), {device}) << '\n';
    }
    return kExitOk;
}

} // namespace ktr::cli
