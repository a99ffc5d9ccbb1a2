#pragma once
// Serial-line configuration file (class 65, root "SerialConfiguration"): one
// serialInterface_t per "Channel". A bit rate outside the allowed list becomes 115200;
// where the module's transceiver cannot run TTL the transceiver choice becomes 0. Channel
// numbers are used as the file gives them.

#include <set>
#include <vector>

#include "bus/BusConfigFile.h"
#include "platform/bus/SerialInterface.h"

class SerialConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_SERIAL_ROOT = "SerialConfiguration";
    static constexpr const char* TAG_CHANNEL = "Channel";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_BAUD_RATE = "baudRate";
    static constexpr const char* TAG_DATA_BITS = "dataBits";
    static constexpr const char* TAG_STOP_BITS = "stopBits";
    static constexpr const char* TAG_PARITY = "parity";
    static constexpr const char* TAG_PROTOCOL = "protocol";
    static constexpr const char* TAG_TRANSCEIVER = "transceiver";
    static constexpr const char* TAG_ECUID = "ECUID";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";
    // Bit rate of a line whose rate is not allowed.
    static constexpr unsigned int FALLBACK_BAUD_RATE = 115200;

    // Standalone form: every record kept, the transceiver as read (ttlCompatible true), the
    // default bit rates (serialInterface_t::SERIAL_DEFAULT_BAUDRATES) allowed.
    SerialConfigFile();
    // Module form, for the FPGA module reader:
    //   channels          the module's serial channels;
    //   keepAwake, wakeUp, nml  its keep-awake, wake-up and network-management groups;
    //   ttlCompatible     its transceiver can run TTL ("ttlCompatible");
    //   allowedBaudRates  bit rates a line may use ("baudRates", also when empty).
    // A record is kept for an offered channel not taken yet; offered channels without a
    // record get the serial default record.
    SerialConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& keepAwake, const WakeUpConfig& wakeUp,
                     const WakeUpConfig& nml, bool ttlCompatible, const std::vector<unsigned int>& allowedBaudRates);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the list.
    void setDefaults() override;

    // Registers the file's elements, reads the file and adds the default records.
    void init();

    // Committed records in the order their records end, then the default records.
    std::vector<serialInterface_t> serialInterfaces;
    // The record being read; the serial default record at each "Channel" start.
    serialInterface_t currentInterface;
    // The transceiver can run TTL; when false every record's transceiver becomes 0.
    bool ttlCompatible = true;
    std::vector<unsigned int> allowedBaudRates;
};
