#pragma once
// The CCP/XCP sequence file: CCP sequences of commands ("cro") and XCP sequences of packets
// ("cto"), each with its device, a start condition and a one-time or periodic execution,
// kept by value in two maps by sequenceID. It announces no trace stream.
//
// A sequence's or command's work object is reset at its start tag; values are attributed by
// the order of the elements. Within a sequence the commands or packets are keyed and ordered
// by their number, and the first of a number wins; among the sequences of one protocol the
// last of a sequenceID wins. CCP and XCP sequences of the same sequenceID are kept apart.
//
// Dump:
//   [INFO] ==================== CCP XCP sequence ===================
//   [INFO] backup archive: <name>
//   [INFO] CCPSequence items:
//   <sequence lines>                                per CCP sequence, in ascending id,
//   [INFO] *********************                    then an empty line
//
//   [INFO] XCPSequence items:
//   <sequence lines>                                per XCP sequence, likewise
//   [INFO] ==================== End of CCP XCP sequence ====================

#include <cstdint>
#include <map>
#include <ostream>

#include "framework/ConfigFileBase.h"
#include "platform/ccpxcp/Sequence.h"

class CCPXCPSequenceFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_CCPXCP_SEQUENCE_ROOT = "CCPXCPSequence";
    static constexpr const char* TAG_CCP_SEQUENCE = "CCPSequence";
    static constexpr const char* TAG_XCP_SEQUENCE = "XCPSequence";
    static constexpr const char* TAG_SEQUENCE_START_CONDITION = "startCondition";
    static constexpr const char* TAG_SEQUENCE_EXE_TYPE = "sequenceExecution";
    static constexpr const char* TAG_CRO = "cro";
    static constexpr const char* TAG_CTO = "cto";

    // Names of the sequences that open and close a session, for client programs; the file
    // itself never compares names with them. Constant-initialised, so they can be read at any
    // time, also while other libraries are loaded.
    static constexpr char CCP_SEQ_CONNECT_NAME[] = "Session_Connect";
    static constexpr char CCP_SEQ_DISCONNECT_NAME[] = "Session_Disconnect";
    static constexpr char XCP_SEQ_CONNECT_NAME[] = "Session_Connect";
    static constexpr char XCP_SEQ_DISCONNECT_NAME[] = "Session_Disconnect";

    // "oneTime" 0, "periodic" 1 (defined below the class).
    class SequenceExecutionModeParser;

    // Reads the file; an invalid file leaves no sequence. The registry's factory passes a
    // null info.
    explicit CCPXCPSequenceFile(ConfigFileInfo* info);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Resets the work objects and empties both maps.
    void setDefaults() override;

    // Sequences stay owned by this object; the pointers are valid until setDefaults() or
    // destruction. By sequenceID, or the n-th in ascending sequenceID (0 the lowest); null
    // when there is none.
    const ccp_xcp::CCPSequence* getCCPSequenceById(unsigned short id) const;
    const ccp_xcp::CCPSequence* getCCPSequenceByNr(unsigned short n) const;
    const ccp_xcp::XCPSequence* getXCPSequenceById(unsigned short id) const;
    const ccp_xcp::XCPSequence* getXCPSequenceByNr(unsigned short n) const;

private:
    // The work sequence's part and the commands or packets of work, stored under its id.
    template <class Sequence>
    void commitSequence(Sequence& work, std::map<uint16_t, Sequence>& sequences);

    ccp_xcp::CRO workCro;
    ccp_xcp::CTO workCto;
    ccp_xcp::SequenceBase workSequence;
    ccp_xcp::CCPSequence workCcpSequence;
    ccp_xcp::XCPSequence workXcpSequence;
    std::map<uint16_t, ccp_xcp::CCPSequence> ccpSequences;
    std::map<uint16_t, ccp_xcp::XCPSequence> xcpSequences;
};

// Any other text stores SEQUENCE_UNKNOWN and logs
// "[ERROR] CCPXCPSequenceFile::parse() Read unknown sequence execution mode: " + the text.
class CCPXCPSequenceFile::SequenceExecutionModeParser : public KeywordParser<ccp_xcp::sequenceExecutionMode_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::sequenceExecutionMode_t> KEYWORDS[] = {
        {"oneTime", ccp_xcp::SEQUENCE_ONE_TIME}, {"periodic", ccp_xcp::SEQUENCE_PERIODIC}};
    static constexpr KeywordRules<ccp_xcp::sequenceExecutionMode_t> RULES =
        KeywordRules<ccp_xcp::sequenceExecutionMode_t>(KEYWORDS)
            .fallback(ccp_xcp::SEQUENCE_UNKNOWN)
            .prefixed("Read unknown sequence execution mode: ", nullptr)
            .logAs("CCPXCPSequenceFile", "parse");
    explicit SequenceExecutionModeParser(ccp_xcp::sequenceExecutionMode_t* target) : KeywordParser(target, RULES) {}
};
