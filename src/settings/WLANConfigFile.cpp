#include "settings/WLANConfigFile.h"

#include <utility>

WLANConfigFile::WLANConfigFile() : ConfigFileBase(CC_WLAN, TAG_WLAN_ROOT, nullptr) {
    wlanConfig.setDefaults();
    // The first network keeps this name unless the file gives one; later networks start with
    // an empty name.
    currentNetwork.configName = "INVALID";

    WLANConfig::wlanNetworkConfig_t& net = currentNetwork;
    WPAConfig& wpa = currentNetwork.wpaPskConfig;
    addParsers({
        {TAG_WLAN_ROOT, nullptr},
        {"active", new BoolParser(&wlanConfig.active)},
        {TAG_WLAN_CONFIG, nullptr},
        {"operatingMode", new OperatingModeParser(&net.opMode)},
        {"ConfigName", new StringParser(&net.configName)},
        {"ESSID", new StringParser(&net.essid)},
        {"ip", new StringParser(&net.ip)},
        {"netmask", new StringParser(&net.netMask)},
        {"dhcp", new DhcpParser(&net.dhcp)},
        {"authenticationMode", new AuthModeParser(&net.authMode)},
        {"enabled", new BoolParser(&net.enabled)},
        {"channel", new IntParser<unsigned short>(&net.channel)},
        {"priority", new IntParser<unsigned short>(&net.priority)},
        {TAG_WLAN_WPAPSK, nullptr},
        {"wpaPSKKeyType", new WPAKeyTypeParser(&wpa.keyFormat)},
        {"wpaPSKHexKey", new StringParser(&wpa.pskHexKey)},
        {"wpaPSKPassphraseKey", new PasswordParser(&wpa.pskPassphrase)},
        {TAG_WLAN_WPAEAP, nullptr},
        {TAG_WLAN_WPA_EAP_MODE_TYPE, nullptr},
        {TAG_WLAN_WPA_EAP_AUTH_TUNNELD, nullptr},
        {TAG_WLAN_WPA_EAP_AUTH, nullptr},
        {"eapAuthType", new WPAAuthTypeParser(&wpa.eapAuth)},
        {TAG_WLAN_WPA_EAP_TTLS, nullptr},
        {TAG_WLAN_WPA_TTLS_AUTH_TYPE, nullptr},
        {TAG_WLAN_WPA_TTLS_CERT, nullptr},
        {TAG_WLAN_WPA_EAP_PEAP, nullptr},
        {TAG_WLAN_WPA_PEAP_AUTH_TYPE, nullptr},
        {TAG_WLAN_WPA_PEAP_CERT, nullptr},
        {"peapVersion", new IntParser<signed char>(&wpa.peapVersion)},
        {"peapLabel", new IntParser<signed char>(&wpa.peapLabel)},
        {TAG_WLAN_WPA_EAP_TLS, nullptr},
        {TAG_WLAN_WPA_TLS_CERT, nullptr},
        {"wpaCaCert", new StringParser(&certificate.caCert)},
        {TAG_WLAN_WPA_CLIENT_CERT, nullptr},
        {"clientCert", new StringParser(&certificate.clientCert)},
        {"privateKey", new StringParser(&certificate.privateKey)},
        {"privateKeyType", new WPAKeyTypeParser(&certificate.privateKeyType)},
        {"privateKeyPwd", new PasswordParser(&certificate.privateKeyPwd)},
        {"privateKeyHex", new StringParser(&certificate.privateKeyHex)},
        {TAG_WLAN_WPA_USER, nullptr},
        {"username", new StringParser(&wpa.eapUserName)},
        {"anonymUsername", new StringParser(&wpa.eapAnonymName)},
        {"keyType", new WPAKeyTypeParser(&wpa.keyFormat)},
        {"passphraseKey", new PasswordParser(&wpa.eapPassword)},
        {"hexKey", new StringParser(&wpa.eapPassword)},
        {TAG_WLAN_WPAEAP_RADIUS_SERVER, nullptr},
        {"serverIp", new StringParser(&wpa.radiusServerIp)},
        {"serverPort", new IntParser<unsigned int>(&wpa.radiusServerPort)},
        {"serverPwd", new PasswordParser(&wpa.radiusServerPwd)},
        {TAG_WLAN_WPA_SERVER_CERT, nullptr},
        {"radiusServerCert", new StringParser(&wpa.radiusServerCert)},
        {"radiusPrivateKey", new StringParser(&wpa.radiusPrivateKey)},
        {"radiusPrivateKeyType", new WPAKeyTypeParser(&wpa.radiusPrivateKeyType)},
        {"radiusPrivateKeyPwd", new PasswordParser(&wpa.radiusPrivateKeyPwd)},
        {"radiusPrivateKeyHex", new StringParser(&wpa.radiusPrivateKeyPwd)},
    });
    // Keys the file holds in the clear.
    for (const char* name : {"wpaPSKHexKey", "hexKey", "privateKeyHex", "radiusPrivateKeyHex"}) markSecret(name);
    readConfigFile();
}

void WLANConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                  const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    WPAConfig& wpa = currentNetwork.wpaPskConfig;
    if (nameIs(currentElement, TAG_WLAN_WPA_EAP_PEAP)) {
        wpa.eapMode = WPAConfig::WPA_EAP_MODE_PEAP;
    } else if (nameIs(currentElement, TAG_WLAN_WPA_EAP_TTLS)) {
        wpa.eapMode = WPAConfig::WPA_EAP_MODE_TTLS;
    } else if (nameIs(currentElement, TAG_WLAN_WPA_EAP_TLS)) {
        if (wpa.eapMode == WPAConfig::WPA_EAP_MODE_NONE || wpa.eapMode == WPAConfig::WPA_EAP_MODE_TUNNEL_UNKNOWN) {
            wpa.eapMode = WPAConfig::WPA_EAP_MODE_TLS;
        } else if (wpa.eapMode != WPAConfig::WPA_EAP_MODE_TLS) {
            // Inside a tunnel: TLS is the inner authentication, the tunnel stays the method.
            wpa.eapAuth = WPAConfig::WPA_AUTH_TLS;
        }
    }
}

void WLANConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_WLAN_CONFIG)) {
        // A client takes the access point's channel.
        if (currentNetwork.opMode == WLANConfig::WIFI_OP_MODE_MANAGED) currentNetwork.channel = 0;
        wlanConfig.networks.push_back(std::move(currentNetwork));
        // A fresh record, so nothing of this network (its secrets included) reaches the next;
        // the name is not set again.
        currentNetwork = WLANConfig::wlanNetworkConfig_t();
        firstCertificate = true;
    } else if (nameIs(localName, TAG_WLAN_WPA_CLIENT_CERT)) {
        WPAConfig& wpa = currentNetwork.wpaPskConfig;
        if (firstCertificate) {
            storeCertificate(wpa.eapCaCert, wpa.eapClientCert, wpa.eapPrivateKey, wpa.eapPrivateKeyType,
                             wpa.eapPrivateKeyPwd);
            firstCertificate = false;
        } else {
            storeCertificate(wpa.eapCaCert2, wpa.eapClientCert2, wpa.eapPrivateKey2, wpa.eapPrivateKeyType2,
                             wpa.eapPrivateKeyPwd2);
        }
    }
}

void WLANConfigFile::storeCertificate(std::string& caCert, std::string& clientCert, std::string& privateKey,
                                      WPAConfig::wpaKeyFormat_t& privateKeyType, std::string& privateKeyPwd) {
    // The texts are exchanged: the scratch takes the set's previous texts.
    caCert.swap(certificate.caCert);
    clientCert.swap(certificate.clientCert);
    privateKey.swap(certificate.privateKey);
    privateKeyType = certificate.privateKeyType;
    // The password follows the key type; any other type keeps the set's password.
    if (certificate.privateKeyType == WPAConfig::WPA_KF_PASSPHRASE) {
        privateKeyPwd.swap(certificate.privateKeyPwd);
    } else if (certificate.privateKeyType == WPAConfig::WPA_KF_HEX) {
        privateKeyPwd.swap(certificate.privateKeyHex);
    }
    // A certificate without a password of its own never gets an earlier one's.
    certificate.privateKeyPwd.clear();
    certificate.privateKeyHex.clear();
}

void WLANConfigFile::setDefaults() {
    wlanConfig.setDefaults();
}

void WLANConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== WLAN configuration ====================");
    out << "[INFO] " << wlanConfig << '\n';
    printFooter(out);
}
