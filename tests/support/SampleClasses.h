/*
 * Gives each configuration class one constant holding the strings, and for some classes the index
 * file, that a class file test needs, so that tests name a class instead of repeating literals.
 * SAMPLE_CLASSES at the end copies every constant defined here, so the constants must stay above
 * the list. A new constant reaches the tests that run over all classes only once it is added to
 * the list as well. Being inline, the constants can be included by several test sources and still
 * have one definition each.
 */
#pragma once
// The configuration classes as the sample configuration (etc/) registers them, for the class
// file fixture: index name, shipped schema, instance name and root element; and the list of
// every class of the sample that the library reads, for the tests that run over all of them.

#include <vector>

#include "support/ClassFileTest.h"

// CAN, LIN and serial.
inline const ClassFiles HS_CAN_CLASS{"HS_CAN", "HsCan.xsd", "HsCan.xml", "HsCanConfiguration"};
// The values go by position and the first four are all string literals, so two swapped ones still
// compile and the mistake shows only when a test runs.
inline const ClassFiles LS_CAN_CLASS{"LS_CAN", "LsCan.xsd", "LsCan.xml", "LsCanConfiguration"};
inline const ClassFiles MT_CAN_CLASS{"MT_CAN", "MtCan.xsd", "MtCan.xml", "MtCanConfiguration"};
inline const ClassFiles LIN_CLASS{"LIN", "Lin.xsd", "Lin.xml", "LinConfiguration"};
inline const ClassFiles SERIAL_CLASS{"SERIAL", "Serial.xsd", "Serial.xml", "SerialConfiguration"};

// Analog, digital input and output, ECL.
inline const ClassFiles ANALOG_CLASS{"ANALOG", "Analog.xsd", "Analog.xml", "AnalogConfiguration"};
// The index name separates its words with an underscore, while the file names and the root element
// run them together. The spellings follow no common rule across the classes, which is why each
// value is written out and not derived.
inline const ClassFiles DIGITAL_IN_CLASS{"DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml", "DigitalInConfiguration"};
inline const ClassFiles DIGITAL_OUT_CLASS{"DIGITAL_OUT", "DigitalOut.xsd", "DigitalOut.xml", "DigitalOutConfiguration"};
// ECL keeps its capitals in the file names but not in the root element, EclConfiguration. XML
// element names are case-sensitive, as file names are on the usual Linux file systems, so the two
// spellings must not be made alike.
inline const ClassFiles ECL_CLASS{"ECL", "ECL.xsd", "ECL.xml", "EclConfiguration"};

// FlexRay, MOST, TTY and wake-up line.
inline const ClassFiles FLEXRAY_CLASS{"FLEXRAY", "FlexRay.xsd", "FlexRay.xml", "FlexRayConfiguration"};
inline const ClassFiles MOST25_CLASS{"MOST25", "MOST25.xsd", "MOST25.xml", "MOST25Configuration"};
inline const ClassFiles MOST150_CLASS{"MOST150", "MOST150.xsd", "MOST150.xml", "MOST150Configuration"};
// Here the root element keeps the capitals too, as with the two MOST classes and unlike
// EclConfiguration.
inline const ClassFiles TTY_CLASS{"TTY", "TTY.xsd", "TTY.xml", "TTYConfiguration"};
inline const ClassFiles WAKEUPLINE_CLASS{"WAKEUPLINE", "WakeUpLine.xsd", "WakeUpLine.xml", "WakeUpLineConfiguration"};

// Ethernet: the interface file (firmware index), the PHY, socket and spy files.
inline const ClassFiles ETHERNET_CLASS{"ETHERNET", "Ethernet.xsd", "Ethernet.xml", "EthernetConfiguration",
                                       TempConfig::Firmware};
// Of the Ethernet entries only ETHERNET_CLASS names the firmware index; this one and those after
// it, down to the spy file, leave the fifth value out. The index name has a hyphen, 100BASE-T1,
// which the file names and the root element drop: Ethernet100BaseT1.
inline const ClassFiles ETH_100_CLASS{"ETHERNET_100BASE-T1", "Ethernet100BaseT1.xsd", "Ethernet100BaseT1.xml",
                                      "Ethernet100BaseT1Configuration"};
// Each value has 1000 where ETH_100_CLASS has 100, so one digit too few pairs this class with the
// schema or instance of the other.
inline const ClassFiles ETH_1000_CLASS{"ETHERNET_1000BASE-T1", "Ethernet1000BaseT1.xsd", "Ethernet1000BaseT1.xml",
                                       "Ethernet1000BaseT1Configuration"};
inline const ClassFiles ETH_RJ45_CLASS{"ETHERNET_RJ45", "EthernetRJ45.xsd", "EthernetRJ45.xml",
                                       "EthernetRJ45Configuration"};
inline const ClassFiles ETH_MINI_PHY_CLASS{"ETHERNET_MINI_PHY", "EthernetMiniPhy.xsd", "EthernetMiniPhy.xml",
                                           "EthernetMiniPhyConfiguration"};
inline const ClassFiles ETH_SOCKET_CLASS{"ETHERNET_SOCKET", "EthernetSocket.xsd", "EthernetSocket.xml",
                                         "EthernetSocketConfiguration"};
// In SAMPLE_CLASSES this entry stands with the 100, 1000 and RJ45 ones after
// ONLINE_STREAMING_CLASS, while the mini PHY and socket entries follow ETHERNET_CLASS. The list
// does not keep the grouping used here.
inline const ClassFiles ETH_SPY_CLASS{"ETHERNET_SPY", "EthernetSpy.xsd", "EthernetSpy.xml", "EthernetSpyConfiguration"};

// The CCP/XCP device and transport file (firmware index).
inline const ClassFiles CCPXCP_CLASS{"CCPXCP", "CCPXCP.xsd", "CCPXCP.xml", "CCPXCPConfiguration", TempConfig::Firmware};
// The CCP/XCP measurement and sequence files (firmware index).
inline const ClassFiles CCPXCP_MEASUREMENT_CLASS{"CCPXCPMEASUREMENT", "CCPXCPMeasurement.xsd", "CCPXCPMeasurement.xml",
                                                 "CCPXCPMeasurement", TempConfig::Firmware};
// The root element has no Configuration suffix, as with the measurement file above and unlike
// CCPXCPConfiguration.
inline const ClassFiles CCPXCP_SEQUENCE_CLASS{"CCPXCPSEQUENCE", "CCPXCPSequence.xsd", "CCPXCPSequence.xml",
                                              "CCPXCPSequence", TempConfig::Firmware};

// The FPGA modules.
inline const ClassFiles FPGAK_CLASS{"FPGAK", "FPGA.xsd", "FPGAK.xml", "FPGA"};
// The module entries share the schema FPGA.xsd and the root element FPGA; only the index name and
// the instance file tell them apart. A change to that schema therefore affects all four, OEM0
// included.
inline const ClassFiles FPGAL_CLASS{"FPGAL", "FPGA.xsd", "FPGAL.xml", "FPGA"};
inline const ClassFiles FPGAX1_CLASS{"FPGAX1", "FPGA.xsd", "FPGAX1.xml", "FPGA"};
inline const ClassFiles OEM0_CLASS{"OEM0", "FPGA.xsd", "OEM0.xml", "FPGA"};

// Logger settings (firmware index).
inline const ClassFiles CAMERA_CLASS{"CAMERA", "Camera.xsd", "Camera.xml", "CameraConfiguration", TempConfig::Firmware};
inline const ClassFiles QMD_CLASS{"QMD", "QMD.xsd", "QMD.xml", "QMDConfiguration", TempConfig::Firmware};
inline const ClassFiles QRN_CLASS{"QRN", "QRN.xsd", "QRN.xml", "QRNConfiguration", TempConfig::Firmware};
// The root element is the bare WLAN, not WLANConfiguration.
inline const ClassFiles WLAN_CLASS{"WLAN", "WLAN.xsd", "WLAN.xml", "WLAN", TempConfig::Firmware};
// Signal files.
inline const ClassFiles TRIGGER_CLASS{"TRIGGER", "Trigger.xsd", "Trigger.xml", "TriggerConfiguration"};
// From here to WEBAPP_CLASS every entry names the firmware index, unlike TRIGGER_CLASS just above.
inline const ClassFiles EXT_MEM_DEV_CLASS{"EXT_MEM_DEV", "ExtMemDevice.xsd", "ExtMemDevice.xml", "ExtMemDevice",
                                          TempConfig::Firmware};
inline const ClassFiles GPS_CLASS{"GPS", "GPS.xsd", "GPS.xml", "GPSConfiguration", TempConfig::Firmware};
inline const ClassFiles NAS_CLASS{"NAS", "NAS.xsd", "NAS.xml", "NasConfiguration", TempConfig::Firmware};
inline const ClassFiles NOTIFICATION_CLASS{"NOTIFICATION", "Notification.xsd", "Notification.xml",
                                           "NotificationConfiguration", TempConfig::Firmware};
inline const ClassFiles ONLINE_STREAMING_CLASS{"ONLINE_STREAMING", "OnlineStreaming.xsd", "OnlineStreaming.xml",
                                               "OnlineStreaming", TempConfig::Firmware};
// PBSIGNALS_CLASS below has the same root element, PowerBackupConfiguration, with a schema and
// instance of its own. The root element alone therefore does not identify a class.
inline const ClassFiles POWERBACKUP_CLASS{"POWERBACKUP", "PowerBackup.xsd", "PowerBackup.xml",
                                          "PowerBackupConfiguration", TempConfig::Firmware};
// The root element is RemoteControlConfiguration, although the files are named just Remote.
inline const ClassFiles REMOTE_CLASS{"REMOTE", "Remote.xsd", "Remote.xml", "RemoteControlConfiguration",
                                     TempConfig::Firmware};
inline const ClassFiles QFX_CLASS{"QFX", "QFX.xsd", "QFX.xml", "QFXConfiguration", TempConfig::Firmware};
inline const ClassFiles GENERAL_CLASS{"GENERAL", "General.xsd", "General.xml", "GeneralConfiguration",
                                      TempConfig::Firmware};
inline const ClassFiles CHANNEL_MAPPING_CLASS{"CHANNEL_MAPPING", "ChannelMapping.xsd", "ChannelMapping.xml",
                                              "ChannelMapping", TempConfig::Firmware};
inline const ClassFiles COMPLEXFILTER_CLASS{"COMPLEXFILTER", "ComplexFilter.xsd", "ComplexFilter.xml",
                                            "ComplexFilterConfiguration", TempConfig::Firmware};
inline const ClassFiles PBSIGNALS_CLASS{"PBSIGNALS", "PBSignals.xsd", "PBSignals.xml", "PowerBackupConfiguration",
                                        TempConfig::Firmware};
inline const ClassFiles WEBAPP_CLASS{"WEBAPP", "WebApp.xsd", "WebApp.xml", "WebAppConfiguration", TempConfig::Firmware};

// Every class the sample registers and the library reads, in class order, one a line.
// clang-format off
inline const std::vector<ClassFiles> SAMPLE_CLASSES = {
    ANALOG_CLASS,
    CAMERA_CLASS,
    CCPXCP_CLASS,
    CCPXCP_MEASUREMENT_CLASS,
    CCPXCP_SEQUENCE_CLASS,
    CHANNEL_MAPPING_CLASS,
    COMPLEXFILTER_CLASS,
    DIGITAL_IN_CLASS,
    DIGITAL_OUT_CLASS,
    ECL_CLASS,
    ETHERNET_CLASS,
    ETH_MINI_PHY_CLASS,
    ETH_SOCKET_CLASS,
    EXT_MEM_DEV_CLASS,
    FLEXRAY_CLASS,
    FPGAK_CLASS,
    FPGAL_CLASS,
    FPGAX1_CLASS,
    GENERAL_CLASS,
    GPS_CLASS,
    HS_CAN_CLASS,
    LIN_CLASS,
    LS_CAN_CLASS,
    MOST150_CLASS,
    MOST25_CLASS,
    MT_CAN_CLASS,
    NAS_CLASS,
    NOTIFICATION_CLASS,
    OEM0_CLASS,
    ONLINE_STREAMING_CLASS,
    ETH_100_CLASS,
    ETH_1000_CLASS,
    ETH_RJ45_CLASS,
    ETH_SPY_CLASS,
    PBSIGNALS_CLASS,
    POWERBACKUP_CLASS,
    REMOTE_CLASS,
    SERIAL_CLASS,
    QFX_CLASS,
    TRIGGER_CLASS,
    QMD_CLASS,
    QRN_CLASS,
    TTY_CLASS,
    WAKEUPLINE_CLASS,
    WEBAPP_CLASS,
    WLAN_CLASS,
};
// clang-format on
