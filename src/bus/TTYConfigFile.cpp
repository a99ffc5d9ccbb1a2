#include "bus/TTYConfigFile.h"

#include <utility>

TTYConfigFile::TTYConfigFile() : ConfigFileBase(CC_TTY, TAG_TTY_ROOT, nullptr) {
    addParsers({
        {TAG_TTY_ROOT, nullptr},
        {TAG_TTY_INTERFACE, nullptr},
        {TAG_ACTIVE, new BoolParser(&currentInterface.active)},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentInterface.channelID)},
        {TAG_NAME, new StringParser(&currentInterface.name)},
        {TAG_CONFIGURATION_FILE, new StringParser(&currentInterface.configurationFile)},
        {TAG_PROTOCOL, new TTYProtocolParser(&currentInterface.protocol)},
        {TAG_TTY_KEY, new PasswordParser(&currentInterface.ttyKey)},
    });
    readConfigFile();
}

void TTYConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                 const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_TTY_INTERFACE)) currentInterface = ttyConfig_t();
}

void TTYConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_TTY_INTERFACE)) {
        ttyInterfaces.push_back(std::move(currentInterface));
        currentInterface = ttyConfig_t();
    }
}

void TTYConfigFile::setDefaults() {
    currentInterface = ttyConfig_t();
    // Interfaces read before the file proved invalid are not served as configuration.
    ttyInterfaces.clear();
}

void TTYConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== TTY configuration ====================");
    std::ios::fmtflags saved = out.flags();
    for (const ttyConfig_t& tty : ttyInterfaces) {
        out << std::dec << "[INFO] name = " << tty.name << ", cfgFile = " << tty.configurationFile
            << ", active = " << (tty.active ? "true" : "false")
            << ", channel = " << static_cast<unsigned>(tty.channelID) << ", protocol = ";
        // A protocol without a name prints nothing; the stream stays usable.
        if (const char* protocol = TTYTraceMessage::getTTYprotoname(tty.protocol)) out << protocol;
        out << '\n';
    }
    out.flags(saved);
    printFooter(out);
}
