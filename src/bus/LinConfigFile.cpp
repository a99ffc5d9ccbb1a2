#include "bus/LinConfigFile.h"

LinConfigFile::LinConfigFile() : BusConfigFile(CC_LIN, TAG_LIN_ROOT) {
    currentInterface.setDefaults();
    init();
}

LinConfigFile::LinConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake,
                             const WakeUpConfig& nmlGroups)
    : BusConfigFile(CC_LIN, TAG_LIN_ROOT, channels, wake, wake, nmlGroups) {
    currentInterface.setDefaults();
    init();
}

void LinConfigFile::init() {
    addParsers({
        {TAG_LIN_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentInterface.channelID)},
        {TAG_ACTIVE, new BoolParser(&currentInterface.active)},
        {TAG_NAME, new StringParser(&currentInterface.name)},
        {TAG_BAUD_RATE, new IntParser<unsigned int>(&currentInterface.baudRate)},
        {TAG_SAMPLE_POSITION, new IntParser<unsigned char>(&currentInterface.samplePosition)},
        {TAG_VERSION, new LinVersionParser(&currentInterface.version)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentInterface.containerID)},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char c) {
        linInterface_t record;
        record.setDefaults();
        record.channelID = c;
        linInterfaces.push_back(record);
    });
}

void LinConfigFile::setDefaults() {
    linInterfaces.clear();
}

void LinConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                 const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        currentInterface.setDefaults();
        resetRecordFlags();
    }
}

void LinConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (!nameIs(localName, TAG_CHANNEL)) return;
    if (!claimChannel(currentInterface.channelID)) return;
    linInterfaces.push_back(currentInterface);
    handleWakeForChannel(currentInterface.channelID, nullptr, nullptr, nullptr);
}

void LinConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== LIN configuration ==================");
    for (const linInterface_t& interface : linInterfaces) {
        out << "[INFO] " << interface << std::endl;
    }
    printWakeUpConfigs(out);
    printFooter(out);
}
