#include "signals/SignalItems.h"

#include "framework/XmlText.h"
#include "platform/util/LogUtil.h"

namespace {
const std::basic_string<XMLCh>& busAttribute() {
    static const std::basic_string<XMLCh> name = utf8ToXml("bus");
    return name;
}

const std::basic_string<XMLCh>& signalAttribute() {
    static const std::basic_string<XMLCh> name = utf8ToXml("signal");
    return name;
}
}  // namespace

itemReference_t readItemReference(ConfigFileBase& file, const xercesc::Attributes& attributes, const char* cls,
                                  bool signalUnsigned) {
    itemReference_t item;
    const XMLCh* bus = attributes.getValue(busAttribute().c_str());
    if (!bus) file.throwParseException("missing required attribute 'bus'");
    if (!ConfigFileBase::BusIdParser(&item.bus).parse(bus)) {
        file.throwParseException("invalid attribute value for attribute 'bus'");
    }
    if (ConfigFileBase::debug > 1) {
        LogLine(LogLevel::Debug, cls, "startElement") << "current item's signal bus reference: " << item.bus;
    }
    const XMLCh* signal = attributes.getValue(signalAttribute().c_str());
    if (!signal) file.throwParseException("missing required attribute 'signal'");
    // Refused alike on every ABI: a text that is no decimal number of 32 bits throws.
    item.signal = parseInt32(xmlToUtf8(signal));
    if (ConfigFileBase::debug > 1) {
        LogLine line(LogLevel::Debug, cls, "startElement");
        line << "current item's signal reference: ";
        if (signalUnsigned) {
            line << static_cast<uint32_t>(item.signal);
        } else {
            line << item.signal;
        }
    }
    return item;
}

inputSignalDef_t eventSignalDefinition(const std::string& name, unsigned int channel) {
    inputSignalDef_t def;
    def.name = name;
    def.displayName = name;
    def.channel = static_cast<uint8_t>(channel & 0xFF);
    def.bits = 64;
    def.scale = 1.0;
    def.offset = 0.0;
    return def;
}
