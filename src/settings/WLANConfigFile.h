#pragma once
// The WLAN file: the master switch and one "WLANConfig" element per network the logger knows,
// read into the public WLANConfig. Element texts go straight into the network being read,
// which is appended at its end tag. Stored passwords are decrypted while reading; they and
// the keys the file holds in the clear never reach the log or the dump.

#include <ostream>
#include <string>

#include "framework/ConfigFileBase.h"
#include "settings/WLANConfig.h"

class WLANConfigFile : public ConfigFileBase {
public:
    // Structural elements.
    static constexpr const char TAG_WLAN_ROOT[] = "WLAN";
    static constexpr const char TAG_WLAN_CONFIG[] = "WLANConfig";
    static constexpr const char TAG_WLAN_WPAPSK[] = "WPAPSK";
    static constexpr const char TAG_WLAN_WPAEAP[] = "WPAEAP";
    static constexpr const char TAG_WLAN_WPA_EAP_MODE_TYPE[] = "wpaEAPModeType";
    static constexpr const char TAG_WLAN_WPA_EAP_AUTH_TUNNELD[] = "authTunneld";
    static constexpr const char TAG_WLAN_WPA_EAP_AUTH[] = "auth";
    static constexpr const char TAG_WLAN_WPA_EAP_TTLS[] = "eapTTLS";
    static constexpr const char TAG_WLAN_WPA_TTLS_AUTH_TYPE[] = "ttlsAuthType";
    static constexpr const char TAG_WLAN_WPA_TTLS_CERT[] = "ttlsCert";
    static constexpr const char TAG_WLAN_WPA_EAP_PEAP[] = "eapPEAP";
    static constexpr const char TAG_WLAN_WPA_PEAP_AUTH_TYPE[] = "peapAuthType";
    static constexpr const char TAG_WLAN_WPA_PEAP_CERT[] = "peapCert";
    static constexpr const char TAG_WLAN_WPA_EAP_TLS[] = "eapTLS";
    static constexpr const char TAG_WLAN_WPA_TLS_CERT[] = "tlsCert";
    static constexpr const char TAG_WLAN_WPA_CLIENT_CERT[] = "wpaClientCert";
    static constexpr const char TAG_WLAN_WPA_USER[] = "wpaEAPUser";
    static constexpr const char TAG_WLAN_WPAEAP_RADIUS_SERVER[] = "wpaRadiusServer";
    static constexpr const char TAG_WLAN_WPA_SERVER_CERT[] = "serverCert";

    // The keyword parsers compare without regard to case. A text that is no keyword writes
    // "[ERROR] " + the message + the text on the standard error and makes the file invalid.

    // "Managed" 1, "Master" 2; any other text stores 1 (managed).
    class OperatingModeParser : public KeywordParser<WLANConfig::wifiOpMode_t> {
    public:
        static constexpr KeywordEntry<WLANConfig::wifiOpMode_t> KEYWORDS[] = {
            {"Managed", WLANConfig::WIFI_OP_MODE_MANAGED}, {"Master", WLANConfig::WIFI_OP_MODE_MASTER}};
        static constexpr KeywordRules<WLANConfig::wifiOpMode_t> RULES =
            KeywordRules<WLANConfig::wifiOpMode_t>(KEYWORDS)
                .fallback(WLANConfig::WIFI_OP_MODE_MANAGED)
                .plain("read unknown operating mode: ", nullptr);
        explicit OperatingModeParser(WLANConfig::wifiOpMode_t* target) : KeywordParser(target, RULES) {}
    };

    // "WPA-PSK" 1, "WPA-EAP" 2; any other text leaves the target alone.
    class AuthModeParser : public KeywordParser<WLANConfig::wifiAuthMode_t> {
    public:
        static constexpr KeywordEntry<WLANConfig::wifiAuthMode_t> KEYWORDS[] = {
            {"WPA-PSK", WLANConfig::WIFI_AUTH_MODE_WPA_PSK}, {"WPA-EAP", WLANConfig::WIFI_AUTH_MODE_WPA_EAP}};
        static constexpr KeywordRules<WLANConfig::wifiAuthMode_t> RULES =
            KeywordRules<WLANConfig::wifiAuthMode_t>(KEYWORDS).plain("read unknown AuthMode type: ", nullptr);
        explicit AuthModeParser(WLANConfig::wifiAuthMode_t* target) : KeywordParser(target, RULES) {}
    };

    // "passphrase" 1, "hexadecimal" 2, for key and private key types alike; any other text
    // leaves the target alone.
    class WPAKeyTypeParser : public KeywordParser<WPAConfig::wpaKeyFormat_t> {
    public:
        static constexpr KeywordEntry<WPAConfig::wpaKeyFormat_t> KEYWORDS[] = {
            {"passphrase", WPAConfig::WPA_KF_PASSPHRASE}, {"hexadecimal", WPAConfig::WPA_KF_HEX}};
        static constexpr KeywordRules<WPAConfig::wpaKeyFormat_t> RULES =
            KeywordRules<WPAConfig::wpaKeyFormat_t>(KEYWORDS).plain("read unknown WPA PSK key type: ", nullptr);
        explicit WPAKeyTypeParser(WPAConfig::wpaKeyFormat_t* target) : KeywordParser(target, RULES) {}
    };

    // "NONE" 1, "TLS" 2, "MSCHAPV2" 3, "PAP" 4; any other text leaves the target alone.
    class WPAAuthTypeParser : public KeywordParser<WPAConfig::wpaAuthentication_t> {
    public:
        static constexpr KeywordEntry<WPAConfig::wpaAuthentication_t> KEYWORDS[] = {
            {"NONE", WPAConfig::WPA_AUTH_NONE},
            {"TLS", WPAConfig::WPA_AUTH_TLS},
            {"MSCHAPV2", WPAConfig::WPA_AUTH_MSCHAPV2},
            {"PAP", WPAConfig::WPA_AUTH_PAP}};
        static constexpr KeywordRules<WPAConfig::wpaAuthentication_t> RULES =
            KeywordRules<WPAConfig::wpaAuthentication_t>(KEYWORDS).plain("read unknown WPA authentication type: ",
                                                                         nullptr);
        explicit WPAAuthTypeParser(WPAConfig::wpaAuthentication_t* target) : KeywordParser(target, RULES) {}
    };

    // Reads the file (class 74).
    WLANConfigFile();

    // "eapPEAP" and "eapTTLS" set the EAP method; "eapTLS" sets it to plain EAP-TLS, or inside
    // an open tunnel makes TLS the tunnel's inner authentication.
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    // "WLANConfig" appends the network (a managed one with channel 0) and starts the next one
    // from the defaults; "wpaClientCert" moves the certificate read into the network's first
    // set, or for every later certificate of the network into the second set.
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // The banner, the backup archive line, "[INFO] " + the WLANConfig printer, the end banner.
    void print(std::ostream& out) const override;
    // The switch off and no network; the network being read is left as it is.
    void setDefaults() override;

    WLANConfig wlanConfig;

private:
    // One client certificate as read, until its end tag moves it into a certificate set.
    struct CertificateScratch {
        std::string caCert;
        std::string clientCert;
        std::string privateKey;
        // Not reset between certificates: a certificate without a type takes the previous one's.
        WPAConfig::wpaKeyFormat_t privateKeyType = WPAConfig::WPA_KF_UNKNOWN;
        std::string privateKeyPwd;  // decrypted; secret
        std::string privateKeyHex;  // secret
    };

    // Moves the scratch into one certificate set of the current network.
    void storeCertificate(std::string& caCert, std::string& clientCert, std::string& privateKey,
                          WPAConfig::wpaKeyFormat_t& privateKeyType, std::string& privateKeyPwd);

    WLANConfig::wlanNetworkConfig_t currentNetwork;
    // The next client certificate fills the first set.
    bool firstCertificate = true;
    CertificateScratch certificate;
};
