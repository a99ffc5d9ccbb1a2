#pragma once
// The shape shared by the Ethernet PHY files (100BASE-T1, 1000BASE-T1, RJ45, mini phy): a
// flat list of per-socket records under the root element, read whole (every record with its
// own number) or for one FPGA module's channel set (records of other numbers dropped, the
// first record of each offered number kept, numbers renumbered from 0, a default record for
// each offered number the file leaves out).
//
// File is the concrete class (CRTP). It declares the public `channels` (a vector of its
// record type `Record`) and `currentChannel`, and gives this base access to:
//   static Record recordDefaults();                        record-start values, number 0
//   void addRecordParsers();                              table entries after "channelID"
//   void logEndState(const std::string& element) const;   the end handler's debug line
//   static void printRecord(std::ostream&, const Record&); one record, no final line end
//   static constexpr const char* BANNER;                   banner line of the dump
// and may replace numberOffset() (added to every stored number).

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bus/ModuleChannelSet.h"
#include "framework/ConfigFileBase.h"
#include "platform/util/LogUtil.h"

template <class File>
class EthPhyConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_CHANNEL_ID = "channelID";

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override {
        if (debug != 0) LogLine(LogLevel::Debug, logName, "startElement") << "startElement";
        ConfigFileBase::startElement(uri, localName, qName, attributes);
        if (nameIs(currentElement, recordTag)) file().currentChannel = File::recordDefaults();
    }

    void endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) override {
        const std::string name = xmlToUtf8(localName);
        if (debug != 0) file().logEndState(name);
        if (!nameIs(name, recordTag)) return;
        auto& record = file().currentChannel;
        if (!module.claim(record.channelID)) return;
        record.channelID = storedNumber(record.channelID);
        file().channels.push_back(record);
    }

    void print(std::ostream& out) const override {
        printHeader(out, File::BANNER);
        printRecords(out, file().channels);
        printFooter(out);
    }

    // Empties the list only.
    void setDefaults() override { file().channels.clear(); }

    // Every record through File::printRecord, each followed by a line end.
    template <class Record>
    static std::ostream& printRecords(std::ostream& out, const std::vector<Record>& records) {
        for (const Record& record : records) {
            File::printRecord(out, record);
            out << "\n";
        }
        return out;
    }

protected:
    // Standalone form.
    EthPhyConfigFile(configClass_t cls, const char* rootTag, const char* recordTag, const char* logName)
        : ConfigFileBase(cls, rootTag, nullptr), recordTag(recordTag), logName(logName) {}
    // Module form over the numbers the module offers.
    EthPhyConfigFile(configClass_t cls, const char* rootTag, const char* recordTag, const char* logName,
                     const std::set<unsigned char>& channels)
        : ConfigFileBase(cls, rootTag, nullptr), module(channels), recordTag(recordTag), logName(logName) {}

    // Registers the table, reads the file and appends the default records. Called by the
    // concrete constructor once its members exist.
    void init() {
        addParsers({
            {rootTag, nullptr},
            {recordTag, nullptr},
            {TAG_CHANNEL_ID, new IntParser<unsigned char>(&file().currentChannel.channelID)},
        });
        file().addRecordParsers();
        readConfigFile();
        for (unsigned char number : module.withoutRecord(valid)) {
            auto record = File::recordDefaults();
            record.channelID = storedNumber(number);
            file().channels.push_back(record);
        }
    }

    unsigned char numberOffset() const { return 0; }

    // Stored number of a record with file number n (8-bit arithmetic).
    unsigned char storedNumber(unsigned char n) const {
        return static_cast<unsigned char>(file().numberOffset() + n - module.smallest());
    }

    ModuleChannelSet module;
    const char* recordTag;
    const char* logName;

private:
    File& file() { return static_cast<File&>(*this); }
    const File& file() const { return static_cast<const File&>(*this); }
};
