#include "platform/ccpxcp/Sequence.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::writeFormatted;

namespace {
// The sequence's first line and then one line per command or packet, each written by
// step(Fields&, const Step&).
template <class Map, class Write>
void printSequence(std::ostream& out, const char* label, const SequenceBase& s, const char* stepLabel, const Map& steps,
                   Write step) {
    writeFormatted(out, [&](std::ostream& text) {
        Fields(text, label)("sequenceID", s.sequenceID)("name", s.name)("deviceID", s.deviceID)
            .nested("startCondition", [&s](Fields& c) { detail::conditionFields(c, s.startCondition); })
            .nested("execution",
                    [&s](Fields& e) { e("mode", s.execution.mode)("timePeriod", s.execution.timePeriod); });
        text << '\n';
        for (const auto& entry : steps) {
            text << "[INFO]   ";
            Fields f(text, stepLabel);
            step(f, entry.second);
            text << '\n';
        }
    });
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const CCPSequence& sequence) {
    printSequence(out, "[INFO] CCP sequence", sequence, "cro", sequence.cros, [](Fields& f, const CRO& cro) {
        f("croNo", cro.croNo).hex("cmd", cro.cmd).hex("croData", cro.croData);
    });
    return out;
}

std::ostream& operator<<(std::ostream& out, const XCPSequence& sequence) {
    printSequence(out, "[INFO] XCP sequence", sequence, "cto", sequence.ctos, [](Fields& f, const CTO& cto) {
        f("ctoNo", cto.ctoNo).hex("header", cto.header).hex("pid", cto.pid).hex("ctoData", cto.ctoData);
        f.hex("tail", cto.tail);
    });
    return out;
}

}  // namespace ccp_xcp
