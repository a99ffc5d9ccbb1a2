#pragma once
// WLAN network settings as client programs compare and print them: the master switch and the
// networks the logger knows (WLANConfig), the WPA settings of a network (WPAConfig) and the
// WEP key description (WEPConfig), with their enumerations and printers. Every enumeration is
// stored as a 32-bit value.
//
// Fields marked secret hold passwords or keys (decrypted, or stored in the clear by the file);
// no printer writes them.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/SharedTypes.h"

// The WPA settings of one network: a pre-shared key (WPA-PSK), or WPA-EAP with its method,
// identity, up to two client certificate sets and the RADIUS server.
struct WPAConfig {
    // Whether a key or password is a passphrase or hexadecimal.
    enum wpaKeyFormat_t : uint32_t { WPA_KF_UNKNOWN = 0, WPA_KF_PASSPHRASE = 1, WPA_KF_HEX = 2 };
    // WPA, RSN, or (0 and any other value) both.
    enum wpaProtocol_t : uint32_t { WPA_PROTO_WPA_RSN = 0, WPA_PROTO_WPA = 2, WPA_PROTO_RSN = 3 };
    // Inner authentication of an EAP method.
    enum wpaAuthentication_t : uint32_t {
        WPA_AUTH_UNKNOWN = 0,
        WPA_AUTH_NONE = 1,
        WPA_AUTH_TLS = 2,
        WPA_AUTH_MSCHAPV2 = 3,
        WPA_AUTH_PAP = 4
    };
    // Tunnelled EAP methods; their values start at 100.
    enum wpaTunneldAuth_t : uint32_t { WPA_TUNNELD_UNKNOWN = 100, WPA_TUNNELD_TTLS = 102, WPA_TUNNELD_PEAP = 103 };
    // The EAP method of a network: a wpaAuthentication_t below 100 (2 is plain EAP-TLS) or a
    // wpaTunneldAuth_t from 100 on.
    enum wpaAuthMode_t : uint32_t {
        WPA_EAP_MODE_NONE = 0,
        WPA_EAP_MODE_TLS = WPA_AUTH_TLS,
        WPA_EAP_MODE_TUNNEL_UNKNOWN = WPA_TUNNELD_UNKNOWN,
        WPA_EAP_MODE_TTLS = WPA_TUNNELD_TTLS,
        WPA_EAP_MODE_PEAP = WPA_TUNNELD_PEAP
    };

    // True when every field is equal.
    bool operator==(const WPAConfig& other) const;

    // Format of the pre-shared key, or of the EAP user password.
    wpaKeyFormat_t keyFormat = WPA_KF_UNKNOWN;
    std::string pskPassphrase;  // secret
    std::string pskHexKey;      // secret
    uint16_t pskLength = 0;
    wpaAuthMode_t eapMode = WPA_EAP_MODE_NONE;
    // Inner authentication inside a tunnel.
    wpaAuthentication_t eapAuth = WPA_AUTH_UNKNOWN;
    std::string eapAnonymName;
    std::string eapUserName;
    std::string eapPassword;  // secret
    wpaProtocol_t eapProto = WPA_PROTO_WPA_RSN;
    // First client certificate set: paths of the CA certificate, the client certificate and
    // its private key, the format of the key's password and the password.
    std::string eapCaCert;
    std::string eapClientCert;
    wpaKeyFormat_t eapPrivateKeyType = WPA_KF_UNKNOWN;
    std::string eapPrivateKey;
    std::string eapPrivateKeyPwd;  // secret
    // Second client certificate set.
    std::string eapCaCert2;
    std::string eapClientCert2;
    wpaKeyFormat_t eapPrivateKeyType2 = WPA_KF_UNKNOWN;
    std::string eapPrivateKey2;
    std::string eapPrivateKeyPwd2;  // secret
    // -1 when not given.
    int8_t peapVersion = -1;
    int8_t peapLabel = -1;
    std::string radiusServerIp;
    uint32_t radiusServerPort = 0;
    std::string radiusServerPwd;  // secret
    // Paths of the RADIUS server's certificate and private key.
    std::string radiusServerCert;
    wpaKeyFormat_t radiusPrivateKeyType = WPA_KF_UNKNOWN;
    std::string radiusPrivateKey;
    std::string radiusPrivateKeyPwd;  // secret

private:
    auto fields() const {
        return std::tie(keyFormat, pskPassphrase, pskHexKey, pskLength, eapMode, eapAuth, eapAnonymName, eapUserName,
                        eapPassword, eapProto, eapCaCert, eapClientCert, eapPrivateKeyType, eapPrivateKey,
                        eapPrivateKeyPwd, eapCaCert2, eapClientCert2, eapPrivateKeyType2, eapPrivateKey2,
                        eapPrivateKeyPwd2, peapVersion, peapLabel, radiusServerIp, radiusServerPort, radiusServerPwd,
                        radiusServerCert, radiusPrivateKeyType, radiusPrivateKey, radiusPrivateKeyPwd);
    }
};

// A WEP key description; nothing in the library fills one.
struct WEPConfig {
    enum wepKeyFormat_t : uint32_t { WEP_KF_UNKNOWN = 0, WEP_KF_PASSPHRASE = 1, WEP_KF_HEX = 3 };

    wepKeyFormat_t keyFormat = WEP_KF_UNKNOWN;
    unsigned int keyLength = 0;
};

// The master switch and the WLAN networks, in file order.
struct WLANConfig {
    // A client of an access point (managed) or an access point of its own (master).
    enum wifiOpMode_t : uint32_t { WIFI_OP_MODE_UNKNOWN = 0, WIFI_OP_MODE_MANAGED = 1, WIFI_OP_MODE_MASTER = 2 };
    enum wifiAuthMode_t : uint32_t {
        WIFI_AUTH_MODE_UNKNOWN = 0,
        WIFI_AUTH_MODE_WPA_PSK = 1,
        WIFI_AUTH_MODE_WPA_EAP = 2
    };

    // Defaults a client may offer for a new network; the library reads none of them.
    static constexpr const char* DEF_IP = "192.168.2.1";
    static constexpr const char* DEF_SUBNET_MASK = "255.255.255.0";
    static constexpr const char* DEF_CONFIG_NAME = "default configuration";

    // One network. A default record is the state the file reader starts every network from.
    struct wlanNetworkConfig_t {
        // True when every field but configName is equal: two settings that differ only in
        // their names are the same network.
        bool operator==(const wlanNetworkConfig_t& other) const;

        std::string configName;
        // Whether the setting is in use.
        bool enabled = false;
        wifiOpMode_t opMode = WIFI_OP_MODE_MANAGED;
        std::string essid;
        std::string ip;
        std::string netMask;
        dhcpMode_t dhcp = DHCP_AUTOCONF;
        wifiAuthMode_t authMode = WIFI_AUTH_MODE_UNKNOWN;
        // WPA settings, PSK and EAP alike.
        WPAConfig wpaPskConfig;
        std::string country;
        std::string countryCode;
        // Radio channel; 0 for a managed network, which takes the access point's.
        uint16_t channel = 6;
        uint16_t priority = 0;
    };

    // The switch off, no network.
    void setDefaults();
    // Same switch and pairwise equal networks, in list order.
    bool operator==(const WLANConfig& other) const;
    // Index of the network to use first: 0 for every list (nothing chooses by priority yet;
    // the library does not call it).
    static std::size_t findWlanWithTopPriority(const std::vector<wlanNetworkConfig_t>& networks);

    bool active = false;
    std::vector<wlanNetworkConfig_t> networks;
};

// Printers, one line piece each without a line end; numbers in decimal and flags as 1 or 0,
// whatever the stream's format flags. No printer writes a secret, a private key type, the PEAP
// settings, the RADIUS server's certificate or key, or whether a network is enabled.
//
// "[active: 1]" followed by the network list.
std::ostream& operator<<(std::ostream& out, const WLANConfig& config);
// Per network, numbered from 0: "WLAN Setting <n>: " + the network + a line end.
std::ostream& operator<<(std::ostream& out, const std::vector<WLANConfig::wlanNetworkConfig_t>& networks);
// "[configName: ...][dhcp: ...][opMode: ...]..." up to "[priority: ...]".
std::ostream& operator<<(std::ostream& out, const WLANConfig::wlanNetworkConfig_t& network);
// "[keyFormat: ...][pskLength: ...]..." up to "[radiusServerPort: ...]".
std::ostream& operator<<(std::ostream& out, const WPAConfig& config);
// "[keyFormat: <number>][keyLength: <number>]".
std::ostream& operator<<(std::ostream& out, const WEPConfig& config);

// Enumeration names; "unknown" (or "NONE", "WPA RSN") for values without one.
std::ostream& operator<<(std::ostream& out, WLANConfig::wifiOpMode_t mode);
std::ostream& operator<<(std::ostream& out, WLANConfig::wifiAuthMode_t mode);
std::ostream& operator<<(std::ostream& out, WPAConfig::wpaKeyFormat_t format);
std::ostream& operator<<(std::ostream& out, WPAConfig::wpaProtocol_t protocol);
std::ostream& operator<<(std::ostream& out, WPAConfig::wpaAuthentication_t authentication);
std::ostream& operator<<(std::ostream& out, WPAConfig::wpaTunneldAuth_t authentication);
// Above 99 the tunnel's name, else the authentication's.
std::ostream& operator<<(std::ostream& out, WPAConfig::wpaAuthMode_t mode);
std::ostream& operator<<(std::ostream& out, WEPConfig::wepKeyFormat_t format);
