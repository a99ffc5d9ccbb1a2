/*
 * Turns the elements of a sequence file into CCP and XCP sequences and serves them by id or by
 * position. Parsers registered in the constructor write element texts into shared work objects,
 * which the start tags reset. The end tag of a command or packet adds it to the work sequence of
 * its protocol, and the end tag of a sequence joins the common fields to that object and copies it
 * into the protocol's map. The getters hand out pointers into these maps.
 */
#include "ccpxcp/CCPXCPSequenceFile.h"

#include <iterator>

#include "ccpxcp/CCPXCPMeasurement.h"
#include "ccpxcp/CcpXcpDevices.h"

using namespace ccp_xcp;

namespace {
template <class Sequence>
const Sequence* byId(const std::map<uint16_t, Sequence>& sequences, unsigned short id) {
    auto it = sequences.find(id);
    return it == sequences.end() ? nullptr : &it->second;
}

// Positions follow the map's key order: with ids 5, 9 and 20 stored, n = 1 gives the sequence 9
// and n = 3 gives null.
template <class Sequence>
const Sequence* byNumber(const std::map<uint16_t, Sequence>& sequences, unsigned short n) {
    // Must come before std::next, as stepping past the end of the map is undefined; it also covers
    // the empty map.
    if (n >= sequences.size()) return nullptr;
    return &std::next(sequences.begin(), n)->second;
}

template <class Sequence>
void printSequences(std::ostream& out, const char* heading, const std::map<uint16_t, Sequence>& sequences) {
    out << heading << std::endl;
    for (const auto& entry : sequences) {
        // The sequence's text ends with its own line end.
        out << entry.second << std::flush;
        printItemEnd(out);
    }
}
}  // namespace

CCPXCPSequenceFile::CCPXCPSequenceFile(ConfigFileInfo* info)
    : ConfigFileBase(CC_CCPXCPSEQUENCE, TAG_CCPXCP_SEQUENCE_ROOT, info) {
    // The parsers hold the addresses of work fields, and both protocols share workSequence, so a
    // finished record has to be copied out before the next one overwrites it.
    addParsers({
        {TAG_CCPXCP_SEQUENCE_ROOT, nullptr},
        {TAG_CCP_SEQUENCE, nullptr},
        {TAG_XCP_SEQUENCE, nullptr},
        {"name", new StringParser(&workSequence.name)},
        {"sequenceID", new IntParser<unsigned short>(&workSequence.sequenceID)},
        {"deviceID", new IntParser<unsigned char>(&workSequence.deviceID)},
        {TAG_SEQUENCE_START_CONDITION, nullptr},
        {"condition", new CCPXCPMeasurement::ConditionEventParser(&workSequence.startCondition.condition)},
        {"complexTriggerID", new IntParser<unsigned short>(&workSequence.startCondition.complexTriggerID)},
        {TAG_SEQUENCE_EXE_TYPE, nullptr},
        {"mode", new SequenceExecutionModeParser(&workSequence.execution.mode)},
        {"timePeriod", new IntParser<unsigned short>(&workSequence.execution.timePeriod)},
        {TAG_CRO, nullptr},
        {"croNo", new IntParser<unsigned short>(&workCro.croNo)},
        {"cmd", new HexParser<CCP_CRO_Message::cmdCode_t>(&workCro.cmd)},
        {"croData", new IntVectorHexParser<unsigned char>(&workCro.croData)},
        {TAG_CTO, nullptr},
        {"ctoNo", new IntParser<unsigned short>(&workCto.ctoNo)},
        {"header", new IntVectorHexParser<unsigned char>(&workCto.header)},
        {"pid", new HexParser<XCP_Message::cmdCode_t>(&workCto.pid)},
        {"ctoData", new IntVectorHexParser<unsigned char>(&workCto.ctoData)},
        {"tail", new IntVectorHexParser<unsigned char>(&workCto.tail)},
    });
    // Reading starts here and not in the base constructor, because the parsers must be registered
    // and virtual calls reach this class's handlers only from now on.
    readConfigFile();
}

// Work objects are reset only at the start tags of their records (and by setDefaults()).
void CCPXCPSequenceFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                      const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    const std::string& name = currentElement;
    if (nameIs(name, TAG_CRO)) {
        workCro.setDefaults();
    } else if (nameIs(name, TAG_CCP_SEQUENCE)) {
        // Both resets are needed: one clears the common fields, the other the collected commands.
        // A command left from the previous sequence would otherwise keep its number and shut out
        // the new one.
        workSequence.setDefaults();
        workCcpSequence.setDefaults();
    } else if (nameIs(name, TAG_XCP_SEQUENCE)) {
        workSequence.setDefaults();
        workXcpSequence.setDefaults();
    } else if (nameIs(name, TAG_CTO)) {
        workCto.setDefaults();
    }
}

void CCPXCPSequenceFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = toString(localName);
    if (nameIs(name, TAG_CRO)) {
        // The first command of a number stays.
        workCcpSequence.cros.emplace(workCro.croNo, workCro);
    } else if (nameIs(name, TAG_CCP_SEQUENCE)) {
        commitSequence(workCcpSequence, ccpSequences);
    } else if (nameIs(name, TAG_XCP_SEQUENCE)) {
        commitSequence(workXcpSequence, xcpSequences);
    } else if (nameIs(name, TAG_CTO)) {
        // emplace leaves an existing ctoNo untouched, so a second packet with the same number is
        // dropped without a message.
        workXcpSequence.ctos.emplace(workCto.ctoNo, workCto);
    }
}

template <class Sequence>
void CCPXCPSequenceFile::commitSequence(Sequence& work, std::map<uint16_t, Sequence>& sequences) {
    // Has to run before the store below, since the sequenceID used as key is parsed into
    // workSequence and reaches work only here.
    work.cpyData(workSequence);
    // Assignment replaces a stored sequence as a whole: if id 7 occurs twice, the commands of the
    // first are not merged into the second.
    sequences[work.sequenceID] = work;
}

void CCPXCPSequenceFile::print(std::ostream& out) const {
    printHeader(out, "==================== CCP XCP sequence ===================");
    printSequences(out, "[INFO] CCPSequence items:", ccpSequences);
    printSequences(out, "[INFO] XCPSequence items:", xcpSequences);
    printBanner(out, "==================== End of CCP XCP sequence ====================");
}

void CCPXCPSequenceFile::setDefaults() {
    workCro.setDefaults();
    workCto.setDefaults();
    workCcpSequence.setDefaults();
    ccpSequences.clear();
    workXcpSequence.setDefaults();
    xcpSequences.clear();
}

const CCPSequence* CCPXCPSequenceFile::getCCPSequenceById(unsigned short id) const {
    return byId(ccpSequences, id);
}

const CCPSequence* CCPXCPSequenceFile::getCCPSequenceByNr(unsigned short n) const {
    return byNumber(ccpSequences, n);
}

const XCPSequence* CCPXCPSequenceFile::getXCPSequenceById(unsigned short id) const {
    return byId(xcpSequences, id);
}

// Each call walks the map from its beginning, so the cost grows with n.
const XCPSequence* CCPXCPSequenceFile::getXCPSequenceByNr(unsigned short n) const {
    return byNumber(xcpSequences, n);
}
