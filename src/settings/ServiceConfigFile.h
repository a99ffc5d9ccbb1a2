#pragma once
// Service file "Service.xml" (class 67, root "ServiceConfiguration"): fault codes the logger is
// to ignore and a switch that turns its power management off. The registry knows the class
// only while "Service.xml" lies in the fixed instance directory, and its factory builds no
// object of it: programs that need the file construct ServiceConfigFile themselves. Without
// the registration the object keeps its defaults and is not valid.

#include <cstdint>
#include <ostream>
#include <set>

#include "framework/ConfigFileBase.h"
#include "platform/util/FaultCode.h"

class FaultManagementConfig {
public:
    virtual ~FaultManagementConfig() = default;
    // No fault code ignored.
    void setDefaults() { ignoredFaultCodes.clear(); }

    std::set<faultCode_t> ignoredFaultCodes;
};

class PowerManagementConfig {
public:
    virtual ~PowerManagementConfig() = default;
    // Power management enabled.
    void setDefaults() { disablePowerManagement = false; }

    bool disablePowerManagement = false;
};

// "[INFO] all fault codes are active", or "[INFO] ignored fault codes: " and for each code in
// ascending order a line end, "[INFO] ", the code right-aligned in four places, ": " and its
// text. Switches the stream to decimal numbers. No line end after the last code.
std::ostream& operator<<(std::ostream& out, const FaultManagementConfig& config);
// "[INFO] power management is " and "disabled" or "enabled". No line end.
std::ostream& operator<<(std::ostream& out, const PowerManagementConfig& config);

class ServiceConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_SERVICE_ROOT = "ServiceConfiguration";
    static constexpr const char* TAG_FM_FAULT_CODE = "faultCode";

    // No fault code ignored, power management enabled; then the table and the file.
    ServiceConfigFile();

    // Each "faultCode" end tag adds the code read to the ignored codes (once).
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // No fault code ignored, power management enabled.
    void setDefaults() override;
    // Has no backup archive line: the root is never looked for.
    void print(std::ostream& out) const override;

    FaultManagementConfig faultManagement;
    PowerManagementConfig powerManagement;
    // The code of the last "faultCode" element read.
    int32_t faultCode = 0;
};
