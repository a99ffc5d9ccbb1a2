#include "fpga/FPGAConfigFile.h"

namespace {
constexpr FPGAConfigFile::fpgaCharacteristics_t NONE{0, ""};
}

const FPGAConfigFile::fpgaCharacteristics_t FPGAConfigFile::fpgaCharacteristicsForConfigClass[CC_COUNT] = {
    NONE,           NONE,           NONE,           NONE,           NONE,           NONE,           NONE,
    NONE,           NONE,           NONE,           NONE,           NONE,           NONE,           NONE,
    NONE,           NONE,           NONE,           NONE,           NONE,           NONE,           // 0-19
    {11301, "fpgak"},                                                                               // 20
    {11302, "fpgal"},                                                                               // 21
    {11303, "fpgan"},                                                                               // 22
    {11307, "fpgaw"},                                                                               // 23
    {11301, "fpgax"}, {11301, "fpgax"}, {11301, "fpgax"}, {11301, "fpgax"}, {11301, "fpgax"},
    {11301, "fpgax"}, {11301, "fpgax"},                                                             // 24-30
    {11302, "fpgaxcfd"},                                                                            // 31
    {11303, "fpgaxfr"},                                                                             // 32
    {11302, "fpgaxm150"},                                                                           // 33
    {11301, "fpgax"}, {11301, "fpgax"},                                                             // 34, 35
    {0, "fpgax"},                                                                                   // 36
    {11301, "fpgax"}, {11301, "fpgax"},                                                             // 37, 38
    {11301, "fpgax"},                                                                               // 39
    {0, "fpgax"},                                                                                   // 40
    {11307, "fpgaxe"}, {11307, "fpgaxe"}, {11307, "fpgaxe"},                                        // 41-43
    NONE,           NONE,           NONE,           NONE,           NONE,           NONE,           NONE,
    NONE,           NONE,           NONE,           NONE,                                           // 44-54
    {11304, "oem0"},                                                                                // 55
    // The OEM1 module's stream is named "oem2" on the process bus; peers rely on that name.
    {11305, "oem2"},                                                                                // 56
    NONE,           NONE,           NONE,           NONE,           NONE,           NONE,           NONE,
    NONE,           NONE,           NONE,           NONE,           NONE,           NONE,           NONE,
    NONE,           NONE,           NONE,           NONE,                                           // 57-74
};

const FPGAConfigFile::fpgaCharacteristics_t& FPGAConfigFile::characteristicsOf(unsigned cls) {
    return fpgaCharacteristicsForConfigClass[cls < CC_COUNT ? cls : 0];
}

FPGAConfigFile::FPGAConfigFile(configClass_t cls)
    : ConfigFileBase(cls, TAG_FPGA_ROOT, nullptr),
      ITraceStreamConfigFile(characteristicsOf(cls).deviceName, characteristicsOf(cls).id) {}

FPGAConfigFile::~FPGAConfigFile() = default;

bool FPGAConfigFile::ProtocolListParser::parse(const XMLCh*) { return true; }
bool FPGAConfigFile::PolarityListParser::parse(const XMLCh*) { return true; }

void FPGAConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                  const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
}

void FPGAConfigFile::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) {}

void FPGAConfigFile::print(std::ostream&) const {}

void FPGAConfigFile::setDefaults() {}

bool FPGAConfigFile::hasBusType(busid_t, bussubtype_t) const { return false; }

bool FPGAConfigFile::hasSocketType(ConfigFileBase::socketType_t) const { return false; }

void FPGAConfigFile::init() {}

bool FPGAConfigFile::hasRcConnection() const { return false; }

void FPGAConfigFile::registerParsers() {}
void FPGAConfigFile::endSection(const std::string&) {}
void FPGAConfigFile::endSocketRange() {}
void FPGAConfigFile::announceStreams() {}
