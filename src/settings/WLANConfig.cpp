#include "settings/WLANConfig.h"

#include "framework/ConfigFileBase.h"

namespace {
// Numbers and flags go through std::to_string, so the stream's format flags never change them.
std::string number(unsigned long long value) {
    return std::to_string(value);
}
const char* flag(bool value) {
    return value ? "1" : "0";
}
}  // namespace

bool WPAConfig::operator==(const WPAConfig& other) const {
    return fields() == other.fields();
}

bool WLANConfig::wlanNetworkConfig_t::operator==(const wlanNetworkConfig_t& other) const {
    auto tied = [](const wlanNetworkConfig_t& n) {
        return std::tie(n.enabled, n.opMode, n.essid, n.ip, n.netMask, n.dhcp, n.authMode, n.wpaPskConfig, n.country,
                        n.countryCode, n.channel, n.priority);
    };
    return tied(*this) == tied(other);
}

void WLANConfig::setDefaults() {
    active = false;
    networks.clear();
}

bool WLANConfig::operator==(const WLANConfig& other) const {
    return active == other.active && networks == other.networks;
}

std::size_t WLANConfig::findWlanWithTopPriority(const std::vector<wlanNetworkConfig_t>&) {
    return 0;
}

// ---------------------------------------------------------------------------------------
// Printers

std::ostream& operator<<(std::ostream& out, const WLANConfig& config) {
    return out << "[active: " << flag(config.active) << "]" << config.networks;
}

std::ostream& operator<<(std::ostream& out, const std::vector<WLANConfig::wlanNetworkConfig_t>& networks) {
    for (std::size_t i = 0; i < networks.size(); ++i) {
        out << "WLAN Setting " << number(i) << ": " << networks[i] << '\n';
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const WLANConfig::wlanNetworkConfig_t& network) {
    return out << "[configName: " << network.configName << "]"
               << "[dhcp: " << network.dhcp << "]"
               << "[opMode: " << network.opMode << "]"
               << "[essid: " << network.essid << "]"
               << "[ip: " << network.ip << "]"
               << "[netMask: " << network.netMask << "]"
               << "[authMode: " << network.authMode << "]"
               << "[wpaPskConfig: " << network.wpaPskConfig << "]"
               << "[country: " << network.country << "]"
               << "[countryCode: " << network.countryCode << "]"
               << "[channel: " << number(network.channel) << "]"
               << "[priority: " << number(network.priority) << "]";
}

std::ostream& operator<<(std::ostream& out, const WPAConfig& config) {
    return out << "[keyFormat: " << config.keyFormat << "]"
               << "[pskLength: " << number(config.pskLength) << "]"
               << "[eapMode: " << config.eapMode << "]"
               << "[eapAuth: " << config.eapAuth << "]"
               << "[eapProto: " << config.eapProto << "]"
               << "[eapUserName: " << config.eapUserName << "]"
               << "[eapAnonymName: " << config.eapAnonymName << "]"
               << "[eapCaCert: " << config.eapCaCert << "]"
               << "[eapClientCert: " << config.eapClientCert << "]"
               << "[eapPrivateKey: " << config.eapPrivateKey << "]"
               << "[eapCaCert2: " << config.eapCaCert2 << "]"
               << "[eapClientCert2: " << config.eapClientCert2 << "]"
               << "[eapPrivateKey2: " << config.eapPrivateKey2 << "]"
               << "[radiusServerIp: " << config.radiusServerIp << "]"
               << "[radiusServerPort: " << number(config.radiusServerPort) << "]";
}

std::ostream& operator<<(std::ostream& out, const WEPConfig& config) {
    return out << "[keyFormat: " << number(config.keyFormat) << "][keyLength: " << number(config.keyLength) << "]";
}

std::ostream& operator<<(std::ostream& out, WLANConfig::wifiOpMode_t mode) {
    switch (mode) {
    // The system's own name for it: the unknown authentication mode's.
    case WLANConfig::WIFI_OP_MODE_UNKNOWN: return out << "WIFI_AUTH_MODE_UNKNOWN";
    case WLANConfig::WIFI_OP_MODE_MANAGED: return out << "WIFI_OP_MODE_MANAGED";
    case WLANConfig::WIFI_OP_MODE_MASTER: return out << "WIFI_OP_MODE_MASTER";
    }
    return out << "unknown";
}

std::ostream& operator<<(std::ostream& out, WLANConfig::wifiAuthMode_t mode) {
    switch (mode) {
    case WLANConfig::WIFI_AUTH_MODE_UNKNOWN: return out << "WIFI_AUTH_MODE_UNKNOWN";
    case WLANConfig::WIFI_AUTH_MODE_WPA_PSK: return out << "WIFI_AUTH_MODE_WPA_PSK";
    case WLANConfig::WIFI_AUTH_MODE_WPA_EAP: return out << "WIFI_AUTH_MODE_WPA_EAP";
    }
    return out << "unknown";
}

std::ostream& operator<<(std::ostream& out, WPAConfig::wpaKeyFormat_t format) {
    switch (format) {
    case WPAConfig::WPA_KF_UNKNOWN: return out << "WPA_KF_UNKNOWN";
    case WPAConfig::WPA_KF_PASSPHRASE: return out << "WPA_KF_PASSPHRASE";
    case WPAConfig::WPA_KF_HEX: return out << "WPA_KF_HEX";
    }
    return out << "unknown";
}

std::ostream& operator<<(std::ostream& out, WPAConfig::wpaProtocol_t protocol) {
    switch (protocol) {
    case WPAConfig::WPA_PROTO_WPA: return out << "WPA";
    case WPAConfig::WPA_PROTO_RSN: return out << "RSN";
    case WPAConfig::WPA_PROTO_WPA_RSN: break;
    }
    return out << "WPA RSN";
}

std::ostream& operator<<(std::ostream& out, WPAConfig::wpaAuthentication_t authentication) {
    switch (authentication) {
    case WPAConfig::WPA_AUTH_UNKNOWN: return out << "UNKNOWN";
    case WPAConfig::WPA_AUTH_TLS: return out << "TLS";
    case WPAConfig::WPA_AUTH_MSCHAPV2: return out << "MSCHAPV2";
    case WPAConfig::WPA_AUTH_PAP: return out << "PAP";
    case WPAConfig::WPA_AUTH_NONE: break;
    }
    return out << "NONE";
}

std::ostream& operator<<(std::ostream& out, WPAConfig::wpaTunneldAuth_t authentication) {
    switch (authentication) {
    case WPAConfig::WPA_TUNNELD_UNKNOWN: return out << "UNKNOWN";
    case WPAConfig::WPA_TUNNELD_TTLS: return out << "TTLS";
    case WPAConfig::WPA_TUNNELD_PEAP: return out << "PEAP";
    }
    return out << "NONE";
}

std::ostream& operator<<(std::ostream& out, WPAConfig::wpaAuthMode_t mode) {
    const uint32_t value = mode;
    if (value > 99) return out << static_cast<WPAConfig::wpaTunneldAuth_t>(value);
    return out << static_cast<WPAConfig::wpaAuthentication_t>(value);
}

std::ostream& operator<<(std::ostream& out, WEPConfig::wepKeyFormat_t format) {
    switch (format) {
    case WEPConfig::WEP_KF_UNKNOWN: return out << "WEP_KF_UNKNOWN";
    case WEPConfig::WEP_KF_PASSPHRASE: return out << "WEP_KF_PASSPHRASE";
    case WEPConfig::WEP_KF_HEX: return out << "WEP_KF_HEX";
    }
    return out << "unknown";
}
