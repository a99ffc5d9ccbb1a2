// The records of the service file and their printers, and the fault-code printer. Reading the
// file needs "Service.xml" in the fixed instance directory: service_file_private.cpp.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/util/FaultCode.h"
#include "settings/ServiceConfigFile.h"
#include "support/ClassFileTest.h"

TEST(ServiceRecords, FaultManagementPrinter) {
    FaultManagementConfig config;
    // Decimal from here on, also after an empty list.
    std::ostringstream empty;
    empty << std::hex << config << ' ' << 12;
    EXPECT_EQ(empty.str(), "[INFO] all fault codes are active 12");
    config.ignoredFaultCodes = {FC_CONFIGURATION, FC_TEMPERATURE, static_cast<faultCode_t>(1234)};
    std::ostringstream out;
    out << std::hex << config;
    EXPECT_EQ(out.str(),
              "[INFO] ignored fault codes: \n"
              "[INFO]    3: temperature out of range\n"
              "[INFO]   12: configuration invalid\n"
              "[INFO] 1234: unknown value 1234");
    config.setDefaults();
    EXPECT_TRUE(config.ignoredFaultCodes.empty());
}

TEST(ServiceRecords, PowerManagementPrinter) {
    PowerManagementConfig config;
    EXPECT_FALSE(config.disablePowerManagement);
    EXPECT_EQ(printed(config), "[INFO] power management is enabled");
    config.disablePowerManagement = true;
    EXPECT_EQ(printed(config), "[INFO] power management is disabled");
    config.setDefaults();
    EXPECT_FALSE(config.disablePowerManagement);
}

TEST(FaultCodes, Printer) {
    EXPECT_EQ(printed(FC_TEMPERATURE), "temperature out of range");
    EXPECT_EQ(printed(FC_CONFIGURATION), "configuration invalid");
    EXPECT_EQ(printed(static_cast<faultCode_t>(-2)), "unknown value -2");
}
