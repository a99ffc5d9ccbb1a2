// The WLAN file: networks with their WPA-PSK and WPA-EAP settings and certificates, the keyword
// parsers, the records' comparisons and printers, the secrets (never logged or printed) and the
// dump.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/util/DES.h"
#include "settings/WLANConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/KeywordParserChecks.h"
#include "support/SampleClasses.h"

namespace {
// Stored passwords under the test key "testkey1" and their plain texts.
const char* const kTestKey = "testkey1";
// The plain texts have 9 to 11 characters. DES works on blocks of 8 bytes, so each needs two
// blocks, or 16 bytes, written as 32 hexadecimal digits. A new constant must be encrypted under
// the same test key.
const char* const kStoredWifiPass = "378448CF036445BD7CBC2520B08DA6B6";  // "wifi-pass-1"
const char* const kStoredEapPass = "44F3AF7F35251FDE796BCD163A9ECC3B";   // "eap-user-pw"
const char* const kStoredKeyPwOne = "3A019DB0F2804E16D4D1131F8AF7EDF8";  // "key-pw-one"
const char* const kStoredKeyPwTwo = "F42D8699DAFBDB7AD956F2A72F1EEF94";  // "key-pw-two"
const char* const kStoredRadiusPw = "D32661E6D9218E77F4940B3B8D4713C4";  // "radius-pw"

// The body is inserted as it is, without escaping, so calls can be nested to build whole subtrees.
// A text containing markup characters would become part of the structure.
std::string element(const std::string& name, const std::string& body) {
    return "<" + name + ">" + body + "</" + name + ">";
}
std::string network(const std::string& body) {
    return element("WLANConfig", body);
}
std::string psk(const std::string& body) {
    return element("WPAPSK", body);
}
// WPA-EAP settings with the given EAP method (the inside of "wpaEAPModeType") and further
// children of "WPAEAP".
std::string eap(const std::string& method, const std::string& rest = "") {
    // The method element comes first and is written even when the method is empty, so a test can
    // give a user or a RADIUS server without choosing an EAP method.
    return element("WPAEAP", element("wpaEAPModeType", method) + rest);
}
// One certificate entry. The same element is used inside tlsCert, ttlsCert and peapCert, and
// several may follow one another there.
std::string cert(const std::string& body) {
    return element("wpaClientCert", body);
}
// The inner authentication given as a keyword, for use inside ttlsAuthType or peapAuthType. TLS
// inside a tunnel has an element of its own instead, see tunnelledTls().
std::string innerAuth(const std::string& type) {
    return element("auth", element("eapAuthType", type));
}
// Without certificates eapTLS stays empty, and its mere presence selects TLS. With certificates
// they are wrapped in tlsCert, one level deeper than the tunnel's own certificates.
std::string tunnelledTls(const std::string& certs = "") {
    return element("authTunneld", element("eapTLS", certs.empty() ? "" : element("tlsCert", certs)));
}

using Network = WLANConfig::wlanNetworkConfig_t;
}  // namespace

// ---------------------------------------------------------------------------------------
// Records

TEST(WLANRecords, EnumerationNames) {
    // The enumerations have different types, so each value is printed while the table is built and
    // stored as text. Values without an enumerator are included on purpose, as they show which
    // fallback a printer uses: operating mode 3 gives "unknown", protocol 4 gives "WPA RSN".
    const struct {
        std::string printed;
        const char* expected;
    } cases[] = {
        {printed(WLANConfig::wifiOpMode_t(0)), "WIFI_AUTH_MODE_UNKNOWN"},
        {printed(WLANConfig::wifiOpMode_t(1)), "WIFI_OP_MODE_MANAGED"},
        {printed(WLANConfig::wifiOpMode_t(2)), "WIFI_OP_MODE_MASTER"},
        {printed(WLANConfig::wifiOpMode_t(3)), "unknown"},
        {printed(WLANConfig::wifiAuthMode_t(0)), "WIFI_AUTH_MODE_UNKNOWN"},
        {printed(WLANConfig::wifiAuthMode_t(1)), "WIFI_AUTH_MODE_WPA_PSK"},
        {printed(WLANConfig::wifiAuthMode_t(2)), "WIFI_AUTH_MODE_WPA_EAP"},
        {printed(WLANConfig::wifiAuthMode_t(3)), "unknown"},
        {printed(WPAConfig::wpaKeyFormat_t(0)), "WPA_KF_UNKNOWN"},
        {printed(WPAConfig::wpaKeyFormat_t(1)), "WPA_KF_PASSPHRASE"},
        {printed(WPAConfig::wpaKeyFormat_t(2)), "WPA_KF_HEX"},
        {printed(WPAConfig::wpaKeyFormat_t(3)), "unknown"},
        {printed(WPAConfig::wpaProtocol_t(0)), "WPA RSN"},
        {printed(WPAConfig::wpaProtocol_t(1)), "WPA RSN"},
        {printed(WPAConfig::wpaProtocol_t(2)), "WPA"},
        {printed(WPAConfig::wpaProtocol_t(3)), "RSN"},
        {printed(WPAConfig::wpaProtocol_t(4)), "WPA RSN"},
        {printed(WPAConfig::wpaAuthentication_t(0)), "UNKNOWN"},
        {printed(WPAConfig::wpaAuthentication_t(1)), "NONE"},
        {printed(WPAConfig::wpaAuthentication_t(2)), "TLS"},
        {printed(WPAConfig::wpaAuthentication_t(3)), "MSCHAPV2"},
        {printed(WPAConfig::wpaAuthentication_t(4)), "PAP"},
        {printed(WPAConfig::wpaAuthentication_t(5)), "NONE"},
        {printed(WPAConfig::wpaTunneldAuth_t(100)), "UNKNOWN"},
        {printed(WPAConfig::wpaTunneldAuth_t(101)), "NONE"},
        {printed(WPAConfig::wpaTunneldAuth_t(102)), "TTLS"},
        {printed(WPAConfig::wpaTunneldAuth_t(103)), "PEAP"},
        {printed(WPAConfig::wpaTunneldAuth_t(0)), "NONE"},
        // The EAP method: above 99 a tunnel, else an authentication.
        {printed(WPAConfig::wpaAuthMode_t(0)), "UNKNOWN"},
        {printed(WPAConfig::wpaAuthMode_t(2)), "TLS"},
        {printed(WPAConfig::wpaAuthMode_t(99)), "NONE"},
        {printed(WPAConfig::wpaAuthMode_t(100)), "UNKNOWN"},
        {printed(WPAConfig::wpaAuthMode_t(102)), "TTLS"},
        {printed(WPAConfig::wpaAuthMode_t(103)), "PEAP"},
        {printed(WPAConfig::wpaAuthMode_t(104)), "NONE"},
        {printed(WEPConfig::wepKeyFormat_t(0)), "WEP_KF_UNKNOWN"},
        {printed(WEPConfig::wepKeyFormat_t(1)), "WEP_KF_PASSPHRASE"},
        {printed(WEPConfig::wepKeyFormat_t(2)), "unknown"},
        {printed(WEPConfig::wepKeyFormat_t(3)), "WEP_KF_HEX"},
        {printed(WEPConfig::wepKeyFormat_t(0xFFFFFFFFu)), "unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
    // Checked at compile time. The table above casts 0xFFFFFFFF to an enumeration, which needs the
    // full 32 bits.
    static_assert(sizeof(WLANConfig::wifiOpMode_t) == 4 && sizeof(WPAConfig::wpaAuthMode_t) == 4 &&
                      sizeof(WEPConfig::wepKeyFormat_t) == 4,
                  "32-bit enumerations");
}

TEST(WLANRecords, PrintersWriteDecimalNumbersAndDigitFlagsWhateverTheStreamsFlags) {
    WEPConfig wep;
    wep.keyFormat = WEPConfig::WEP_KF_HEX;
    wep.keyLength = 26;
    WLANConfig config;
    config.active = true;
    Network net;
    net.channel = 11;
    net.priority = 12;
    // This number would be 0x714 and the channel 0xb under the flags set below, so a printer that
    // takes over the stream's flags cannot match.
    net.wpaPskConfig.radiusServerPort = 1812;
    config.networks.push_back(net);

    std::ostringstream out;
    // Both records go to the same stream with hexadecimal, base prefix and word booleans switched
    // on. The bar separates the two texts for the checks.
    out << std::hex << std::showbase << std::boolalpha << wep << '|' << config;
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, text.find('|')), "[keyFormat: 3][keyLength: 26]");
    // The position is compared, not just the presence: the configuration's text must start
    // directly after the bar, with the switch as 1 and not as "true".
    EXPECT_EQ(text.find("[active: 1]WLAN Setting 0: "), text.find('|') + 1);
    EXPECT_NE(text.find("[radiusServerPort: 1812]"), std::string::npos);
    EXPECT_NE(text.find("[channel: 11][priority: 12]\n"), std::string::npos);
    // The stream keeps its own flags.
    EXPECT_TRUE(out.flags() & std::ios::hex);
    EXPECT_TRUE(out.flags() & std::ios::boolalpha);
}

TEST(WLANRecords, WPASettingsAreEqualWhenEveryFieldIs) {
    using Change = std::function<void(WPAConfig&)>;
    // Each entry moves one field away from its default, and the value must differ from it:
    // peapVersion is set to 0 because its default is -1. A field added to the record and its
    // comparison needs an entry here, or the comparison could leave it out unnoticed.
    const std::vector<Change> changes = {
        [](WPAConfig& w) { w.keyFormat = WPAConfig::WPA_KF_HEX; },
        [](WPAConfig& w) { w.pskPassphrase = "p"; },
        [](WPAConfig& w) { w.pskHexKey = "00"; },
        [](WPAConfig& w) { w.pskLength = 8; },
        [](WPAConfig& w) { w.eapMode = WPAConfig::WPA_EAP_MODE_PEAP; },
        [](WPAConfig& w) { w.eapAuth = WPAConfig::WPA_AUTH_PAP; },
        [](WPAConfig& w) { w.eapAnonymName = "a"; },
        [](WPAConfig& w) { w.eapUserName = "u"; },
        [](WPAConfig& w) { w.eapPassword = "p"; },
        [](WPAConfig& w) { w.eapProto = WPAConfig::WPA_PROTO_RSN; },
        [](WPAConfig& w) { w.eapCaCert = "c"; },
        [](WPAConfig& w) { w.eapClientCert = "c"; },
        [](WPAConfig& w) { w.eapPrivateKeyType = WPAConfig::WPA_KF_PASSPHRASE; },
        [](WPAConfig& w) { w.eapPrivateKey = "k"; },
        [](WPAConfig& w) { w.eapPrivateKeyPwd = "p"; },
        [](WPAConfig& w) { w.eapCaCert2 = "c"; },
        [](WPAConfig& w) { w.eapClientCert2 = "c"; },
        [](WPAConfig& w) { w.eapPrivateKeyType2 = WPAConfig::WPA_KF_HEX; },
        [](WPAConfig& w) { w.eapPrivateKey2 = "k"; },
        [](WPAConfig& w) { w.eapPrivateKeyPwd2 = "p"; },
        [](WPAConfig& w) { w.peapVersion = 0; },
        [](WPAConfig& w) { w.peapLabel = 1; },
        [](WPAConfig& w) { w.radiusServerIp = "10.0.0.1"; },
        [](WPAConfig& w) { w.radiusServerPort = 1812; },
        [](WPAConfig& w) { w.radiusServerPwd = "p"; },
        [](WPAConfig& w) { w.radiusServerCert = "c"; },
        [](WPAConfig& w) { w.radiusPrivateKeyType = WPAConfig::WPA_KF_PASSPHRASE; },
        [](WPAConfig& w) { w.radiusPrivateKey = "k"; },
        [](WPAConfig& w) { w.radiusPrivateKeyPwd = "p"; },
    };
    EXPECT_TRUE(WPAConfig() == WPAConfig());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // The number is the position in the list above, counted from 0, so "field 4" is the entry
        // that sets eapMode.
        SCOPED_TRACE("field " + std::to_string(i));
        WPAConfig changed;
        changes[i](changed);
        // Both operand orders are tried, since a comparison could look at a field of one side
        // alone.
        EXPECT_FALSE(changed == WPAConfig());
        EXPECT_FALSE(WPAConfig() == changed);
        WPAConfig same;
        changes[i](same);
        // Making the same change in a second object must give equality again, which rules out a
        // comparison that fails for each changed object.
        EXPECT_TRUE(same == changed);
    }
}

TEST(WLANRecords, NetworksAreEqualWhateverTheirNames) {
    Network named;
    named.configName = "Office";
    Network other;
    other.configName = "Home";
    // Two networks that differ in configName alone are equal. Code that needs to tell them apart
    // by name has to compare the names itself.
    EXPECT_TRUE(named == other);

    using Change = std::function<void(Network&)>;
    // The entry for wpaPskConfig changes a field deep inside the nested record, which shows that
    // the comparison goes into it. Its own fields are covered one by one in the test above.
    const std::vector<Change> changes = {
        [](Network& n) { n.enabled = true; },
        [](Network& n) { n.opMode = WLANConfig::WIFI_OP_MODE_MASTER; },
        [](Network& n) { n.essid = "e"; },
        [](Network& n) { n.ip = "10.0.0.1"; },
        [](Network& n) { n.netMask = "255.0.0.0"; },
        [](Network& n) { n.dhcp = DHCP_OFF; },
        [](Network& n) { n.authMode = WLANConfig::WIFI_AUTH_MODE_WPA_EAP; },
        [](Network& n) { n.wpaPskConfig.radiusServerPwd = "p"; },
        [](Network& n) { n.country = "Germany"; },
        [](Network& n) { n.countryCode = "DE"; },
        [](Network& n) { n.channel = 1; },
        [](Network& n) { n.priority = 1; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i));
        // The copy keeps the name, so the changed field is the one difference between the two
        // objects.
        Network changed = named;
        changes[i](changed);
        EXPECT_FALSE(changed == named);
    }
}

TEST(WLANRecords, ConfigurationsCompareSwitchAndNetworksInOrder) {
    Network a;
    a.essid = "a";
    Network b;
    b.essid = "b";
    WLANConfig left;
    left.active = true;
    left.networks = {a, b};
    WLANConfig right = left;
    // The rename is ignored here as well, because the lists are compared through the networks' own
    // comparison.
    right.networks[0].configName = "renamed";
    EXPECT_TRUE(left == right);

    right.active = false;
    EXPECT_FALSE(left == right);
    right = left;
    // The same two networks in the other order are not equal: the position in the list counts.
    right.networks = {b, a};
    EXPECT_FALSE(left == right);
    // A shorter list and, below, a longer one that begins with the same networks. Both fail if the
    // comparison stops at the end of the shorter list.
    right.networks = {a};
    EXPECT_FALSE(left == right);
    right.networks = {a, b, b};
    EXPECT_FALSE(left == right);

    left.setDefaults();
    EXPECT_FALSE(left.active);
    EXPECT_TRUE(left.networks.empty());
    EXPECT_TRUE(left == WLANConfig());
}

TEST(WLANRecords, TopPriorityIsAlwaysTheFirst) {
    Network low;
    low.priority = 1;
    Network high;
    high.priority = 9;
    // An empty list gives 0 as well, so the result does not tell whether there is a network at
    // that index. A caller must check the list before using it.
    EXPECT_EQ(WLANConfig::findWlanWithTopPriority({}), 0u);
    // The second network has priority 9 against 1, yet the result is index 0: the priorities do
    // not influence it.
    EXPECT_EQ(WLANConfig::findWlanWithTopPriority({low, high}), 0u);
    // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(WLANConfig::DEF_IP, "192.168.2.1");
    EXPECT_STREQ(WLANConfig::DEF_SUBNET_MASK, "255.255.255.0");
    EXPECT_STREQ(WLANConfig::DEF_CONFIG_NAME, "default configuration");
}

// The structural element names are exported as character arrays.
TEST(WLANRecords, ElementNameConstants) {
// The macro turns one constant into a row: its name as label, its value, its size and the expected
// text. sizeof has to be applied here, where the constant still has its array type, because the
// row keeps a mere pointer. TAG_WLAN_ROOT, for example, gives 5 for the four letters of "WLAN".
#define WLAN_TAG(constant, text) \
    { #constant, WLANConfigFile::constant, sizeof(WLANConfigFile::constant), text }
    const struct {
        const char* label;
        const char* value;
        std::size_t size;
        const char* text;
    } cases[] = {
        WLAN_TAG(TAG_WLAN_ROOT, "WLAN"),
        WLAN_TAG(TAG_WLAN_CONFIG, "WLANConfig"),
        WLAN_TAG(TAG_WLAN_WPAPSK, "WPAPSK"),
        WLAN_TAG(TAG_WLAN_WPAEAP, "WPAEAP"),
        WLAN_TAG(TAG_WLAN_WPA_EAP_MODE_TYPE, "wpaEAPModeType"),
        WLAN_TAG(TAG_WLAN_WPA_EAP_AUTH_TUNNELD, "authTunneld"),
        WLAN_TAG(TAG_WLAN_WPA_EAP_AUTH, "auth"),
        WLAN_TAG(TAG_WLAN_WPA_EAP_TTLS, "eapTTLS"),
        WLAN_TAG(TAG_WLAN_WPA_TTLS_AUTH_TYPE, "ttlsAuthType"),
        WLAN_TAG(TAG_WLAN_WPA_TTLS_CERT, "ttlsCert"),
        WLAN_TAG(TAG_WLAN_WPA_EAP_PEAP, "eapPEAP"),
        WLAN_TAG(TAG_WLAN_WPA_PEAP_AUTH_TYPE, "peapAuthType"),
        WLAN_TAG(TAG_WLAN_WPA_PEAP_CERT, "peapCert"),
        WLAN_TAG(TAG_WLAN_WPA_EAP_TLS, "eapTLS"),
        WLAN_TAG(TAG_WLAN_WPA_TLS_CERT, "tlsCert"),
        WLAN_TAG(TAG_WLAN_WPA_CLIENT_CERT, "wpaClientCert"),
        WLAN_TAG(TAG_WLAN_WPA_USER, "wpaEAPUser"),
        WLAN_TAG(TAG_WLAN_WPAEAP_RADIUS_SERVER, "wpaRadiusServer"),
        WLAN_TAG(TAG_WLAN_WPA_SERVER_CERT, "serverCert"),
    };
#undef WLAN_TAG
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_STREQ(c.value, c.text);
        // An array holds its text and the terminating zero; a pointer would have its own size.
        EXPECT_EQ(c.size, std::strlen(c.text) + 1);
    }
}

// ---------------------------------------------------------------------------------------
// Keyword parsers: without regard to case; any other text writes a plain error line on the
// standard error and is rejected. Only the operating mode stores a fallback.

TEST(WLANKeywordParsers, OperatingMode) {
    using namespace keywordcheck;
    LogForm form{true, "read unknown operating mode: ", "", nullptr, "", 2, false};
    // MANAGED stands in the place of the fallback, where the other three parsers pass nullopt. The
    // last list holds the rejected texts; "managed mode" shows that a keyword followed by more
    // text does not count.
    checkParser<WLANConfigFile::OperatingModeParser, WLANConfig::wifiOpMode_t>(
        form, {{"Managed", WLANConfig::WIFI_OP_MODE_MANAGED}, {"Master", WLANConfig::WIFI_OP_MODE_MASTER}},
        WLANConfig::WIFI_OP_MODE_MANAGED, {"Ad-hoc", "1", "", "managed mode"});
}

TEST(WLANKeywordParsers, AuthMode) {
    using namespace keywordcheck;
    LogForm form{true, "read unknown AuthMode type: ", "", nullptr, "", 2, false};
    // The hyphen belongs to the keyword: "WPAPSK", which is the name of an XML element, is
    // refused, and so is the bare "WPA".
    checkParser<WLANConfigFile::AuthModeParser, WLANConfig::wifiAuthMode_t>(
        form, {{"WPA-PSK", WLANConfig::WIFI_AUTH_MODE_WPA_PSK}, {"WPA-EAP", WLANConfig::WIFI_AUTH_MODE_WPA_EAP}},
        std::nullopt, {"WEP", "WPAPSK", "WPA", ""});
}

TEST(WLANKeywordParsers, KeyType) {
    using namespace keywordcheck;
    LogForm form{true, "read unknown WPA PSK key type: ", "", nullptr, "", 2, false};
    // The full word is required, so "hex" is rejected. The message speaks of a PSK key type, but
    // the same text appears for a bad privateKeyType of a certificate.
    checkParser<WLANConfigFile::WPAKeyTypeParser, WPAConfig::wpaKeyFormat_t>(
        form, {{"passphrase", WPAConfig::WPA_KF_PASSPHRASE}, {"hexadecimal", WPAConfig::WPA_KF_HEX}}, std::nullopt,
        {"hex", "binary", ""});
}

TEST(WLANKeywordParsers, AuthenticationType) {
    using namespace keywordcheck;
    LogForm form{true, "read unknown WPA authentication type: ", "", nullptr, "", 2, false};
    // NONE is an accepted keyword with a value of its own, while an empty text is an error.
    // "MSCHAP" is refused although it is the beginning of a valid keyword.
    checkParser<WLANConfigFile::WPAAuthTypeParser, WPAConfig::wpaAuthentication_t>(
        form,
        {{"NONE", WPAConfig::WPA_AUTH_NONE},
         {"TLS", WPAConfig::WPA_AUTH_TLS},
         {"MSCHAPV2", WPAConfig::WPA_AUTH_MSCHAPV2},
         {"PAP", WPAConfig::WPA_AUTH_PAP}},
        std::nullopt, {"CHAP", "MSCHAP", ""});
}

// ---------------------------------------------------------------------------------------
// The file

class WLANFileTest : public ClassFileTest {
protected:
    // The key must be set before a test reads a file, because the stored passwords are decrypted
    // along the way. If setting it fails, the test body does not run.
    void SetUp() override {
        use(WLAN_CLASS);
        ASSERT_TRUE(DES::setKey(kTestKey));
    }
    // Runs after a failed test too, so the key, which is reached through static functions, does
    // not stay set for the next test.
    void TearDown() override { DES::clearKey(); }

    // Reads a valid file of the given networks; its list.
    std::vector<Network> networksOf(const std::string& body) {
        // For tests that expect a clean read. The checks are EXPECT, since ASSERT cannot be used
        // in a function that returns a value. front() in the messages is evaluated just on
        // failure, when the list has an entry. The networks are returned by value, so they outlive
        // the file object.
        write(body);
        auto file = readBoth<WLANConfigFile>();
        EXPECT_TRUE(file->valid);
        EXPECT_TRUE(errLog.empty()) << errLog.front();
        EXPECT_TRUE(errors().empty()) << errors().front();
        return file->wlanConfig.networks;
    }
};

TEST_F(WLANFileTest, ReadsEveryFieldOfANetwork) {
    // One network that sets nearly all elements at once, with values that mostly differ from the
    // defaults. The keywords are written in unusual case, such as "master" and "SERVER". The
    // operating mode is master because a client would lose its channel.
    write(
        "<active>true</active>" +
        network(
            "<ConfigName>Lab</ConfigName><enabled>1</enabled><operatingMode>master</operatingMode>"
            "<ESSID>lab-ap</ESSID><ip>10.1.0.1</ip><netmask>255.255.0.0</netmask><dhcp>SERVER</dhcp>"
            "<channel>13</channel><priority>4</priority><authenticationMode>wpa-eap</authenticationMode>" +
            psk("<wpaPSKKeyType>passphrase</wpaPSKKeyType><wpaPSKHexKey>abcdef</wpaPSKHexKey>"
                "<wpaPSKPassphraseKey>" +
                std::string(kStoredWifiPass) + "</wpaPSKPassphraseKey>") +
            eap(element("eapPEAP", element("peapAuthType", innerAuth("mschapv2")) +
                                       element("peapCert", cert("<wpaCaCert>/c/ca.pem</wpaCaCert>"
                                                                "<clientCert>/c/client.pem</clientCert>"
                                                                "<privateKey>/c/client.key</privateKey>"
                                                                "<privateKeyType>passphrase</privateKeyType>"
                                                                "<privateKeyPwd>" +
                                                                std::string(kStoredKeyPwOne) + "</privateKeyPwd>")) +
                                       "<peapVersion>1</peapVersion><peapLabel>255</peapLabel>"),
                element("wpaEAPUser",
                        "<username>user</username><anonymUsername>anon</anonymUsername>"
                        "<keyType>passphrase</keyType><passphraseKey>" +
                            std::string(kStoredEapPass) + "</passphraseKey>") +
                    element("wpaRadiusServer", "<serverIp>10.1.0.2</serverIp><serverPort>1812</serverPort><serverPwd>" +
                                                   std::string(kStoredRadiusPw) + "</serverPwd>" +
                                                   element("serverCert",
                                                           "<radiusServerCert>/c/radius.pem</radiusServerCert>"
                                                           "<radiusPrivateKey>/c/radius.key</radiusPrivateKey>"
                                                           "<radiusPrivateKeyType>hexadecimal</radiusPrivateKeyType>"
                                                           "<radiusPrivateKeyHex>0a0b</radiusPrivateKeyHex>")))));
    auto file = readBoth<WLANConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(errLog.empty());
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(file->wlanConfig.active);
    ASSERT_EQ(file->wlanConfig.networks.size(), 1u);
    const Network& n = file->wlanConfig.networks[0];
    EXPECT_EQ(n.configName, "Lab");
    EXPECT_TRUE(n.enabled);
    EXPECT_EQ(n.opMode, WLANConfig::WIFI_OP_MODE_MASTER);
    EXPECT_EQ(n.essid, "lab-ap");
    EXPECT_EQ(n.ip, "10.1.0.1");
    EXPECT_EQ(n.netMask, "255.255.0.0");
    EXPECT_EQ(n.dhcp, DHCP_SERVER);
    // The channel survives because the network is a master; for a managed one it would end as 0.
    EXPECT_EQ(n.channel, 13);
    EXPECT_EQ(n.priority, 4);
    EXPECT_EQ(n.authMode, WLANConfig::WIFI_AUTH_MODE_WPA_EAP);
    // The file above has no element for the country, so both fields keep their empty default.
    EXPECT_EQ(n.country, "");
    EXPECT_EQ(n.countryCode, "");
    const WPAConfig& w = n.wpaPskConfig;
    EXPECT_EQ(w.keyFormat, WPAConfig::WPA_KF_PASSPHRASE);
    EXPECT_EQ(w.pskPassphrase, "wifi-pass-1");
    // The hexadecimal key and the passphrase have separate fields and are both kept, whatever the
    // key type says. The EAP password below works differently: its two forms share one field.
    EXPECT_EQ(w.pskHexKey, "abcdef");
    // The length is not derived from the passphrase, which has 11 characters here.
    EXPECT_EQ(w.pskLength, 0);
    // The outer eapPEAP element sets the mode, and the keyword inside peapAuthType sets the
    // authentication.
    EXPECT_EQ(w.eapMode, WPAConfig::WPA_EAP_MODE_PEAP);
    EXPECT_EQ(w.eapAuth, WPAConfig::WPA_AUTH_MSCHAPV2);
    EXPECT_EQ(w.eapUserName, "user");
    EXPECT_EQ(w.eapAnonymName, "anon");
    EXPECT_EQ(w.eapPassword, "eap-user-pw");
    EXPECT_EQ(w.eapProto, WPAConfig::WPA_PROTO_WPA_RSN);
    EXPECT_EQ(w.eapCaCert, "/c/ca.pem");
    EXPECT_EQ(w.eapClientCert, "/c/client.pem");
    EXPECT_EQ(w.eapPrivateKey, "/c/client.key");
    EXPECT_EQ(w.eapPrivateKeyType, WPAConfig::WPA_KF_PASSPHRASE);
    EXPECT_EQ(w.eapPrivateKeyPwd, "key-pw-one");
    // A single certificate fills the first set; the second keeps its defaults, including the
    // unknown key type.
    EXPECT_EQ(w.eapCaCert2, "");
    EXPECT_EQ(w.eapPrivateKeyType2, WPAConfig::WPA_KF_UNKNOWN);
    EXPECT_EQ(w.peapVersion, 1);
    // The same value stands in a network without a peapLabel element, where it is the default.
    EXPECT_EQ(w.peapLabel, -1);  // one byte: 255 wraps
    EXPECT_EQ(w.radiusServerIp, "10.1.0.2");
    EXPECT_EQ(w.radiusServerPort, 1812u);
    EXPECT_EQ(w.radiusServerPwd, "radius-pw");
    EXPECT_EQ(w.radiusServerCert, "/c/radius.pem");
    EXPECT_EQ(w.radiusPrivateKey, "/c/radius.key");
    EXPECT_EQ(w.radiusPrivateKeyType, WPAConfig::WPA_KF_HEX);
    // The hexadecimal form ends up in the password field without decryption, as the file holds it
    // in clear.
    EXPECT_EQ(w.radiusPrivateKeyPwd, "0a0b");
}

TEST_F(WLANFileTest, ChannelsNamesAndTheStartOfEveryNetwork) {
    // Four networks: a client with its own channel and password, a master without further
    // settings, a named master with a channel, and an empty one. The first sets several values so
    // that the later ones would show anything carried over.
    std::vector<Network> nets = networksOf(
        network("<operatingMode>Managed</operatingMode><channel>11</channel>"
                "<dhcp>off</dhcp><enabled>true</enabled>" +
                psk("<wpaPSKPassphraseKey>" + std::string(kStoredWifiPass) + "</wpaPSKPassphraseKey>")) +
        network("<operatingMode>Master</operatingMode>") +
        network("<ConfigName>AP</ConfigName><operatingMode>Master</operatingMode><channel>1</channel>") + network(""));
    ASSERT_EQ(nets.size(), 4u);
    // A client always ends with channel 0; the first network without a name is "INVALID".
    EXPECT_EQ(nets[0].channel, 0);
    // The first network gives a channel of 11, but as a client it ends with 0. The placeholder
    // name applies to the first network alone; the second has an empty one.
    EXPECT_EQ(nets[0].configName, "INVALID");
    EXPECT_EQ(nets[0].wpaPskConfig.pskPassphrase, "wifi-pass-1");
    // Every later network starts from the defaults, with an empty name.
    Network expected;
    // A master with defaults otherwise. The operating mode is the one value the second network
    // sets, so it is the one difference from a newly built record.
    expected.opMode = WLANConfig::WIFI_OP_MODE_MASTER;
    EXPECT_TRUE(nets[1] == expected);
    // The name needs its own check, because the comparison above ignores it.
    EXPECT_EQ(nets[1].configName, "");
    // 6 is the default channel. It stays visible here because the network is a master.
    EXPECT_EQ(nets[1].channel, 6);
    EXPECT_EQ(nets[1].dhcp, DHCP_AUTOCONF);
    EXPECT_FALSE(nets[1].enabled);
    EXPECT_EQ(nets[1].wpaPskConfig.pskPassphrase, "");
    EXPECT_EQ(nets[1].wpaPskConfig.peapVersion, -1);
    EXPECT_EQ(nets[1].wpaPskConfig.peapLabel, -1);
    EXPECT_EQ(nets[2].configName, "AP");
    EXPECT_EQ(nets[2].channel, 1);
    // Without an operating mode a network is a client.
    EXPECT_EQ(nets[3].opMode, WLANConfig::WIFI_OP_MODE_MANAGED);
    // The default of 6 was replaced by 0, so the rule for clients also applies when the operating
    // mode is not written in the file.
    EXPECT_EQ(nets[3].channel, 0);
}

TEST_F(WLANFileTest, TheEapMethodComesFromItsElements) {
    // Each row gives the markup, the expected outer mode and the expected inner authentication.
    // TLS appears in both roles: eapTLS directly in the method sets the mode and leaves the
    // authentication unknown, while eapTLS inside a tunnel sets the authentication and leaves the
    // mode to TTLS or PEAP.
    const struct {
        const char* label;
        std::string method;
        WPAConfig::wpaAuthMode_t mode;
        WPAConfig::wpaAuthentication_t auth;
    } cases[] = {
        {"none", "", WPAConfig::WPA_EAP_MODE_NONE, WPAConfig::WPA_AUTH_UNKNOWN},
        {"EAP-TLS", element("eapTLS", ""), WPAConfig::WPA_EAP_MODE_TLS, WPAConfig::WPA_AUTH_UNKNOWN},
        {"TLS in TTLS", element("eapTTLS", element("ttlsAuthType", tunnelledTls())), WPAConfig::WPA_EAP_MODE_TTLS,
         WPAConfig::WPA_AUTH_TLS},
        {"TLS in PEAP", element("eapPEAP", element("peapAuthType", tunnelledTls())), WPAConfig::WPA_EAP_MODE_PEAP,
         WPAConfig::WPA_AUTH_TLS},
        {"MSCHAPV2 in PEAP", element("eapPEAP", element("peapAuthType", innerAuth("MSCHAPV2"))),
         WPAConfig::WPA_EAP_MODE_PEAP, WPAConfig::WPA_AUTH_MSCHAPV2},
        {"PAP in TTLS", element("eapTTLS", element("ttlsAuthType", innerAuth("pap"))), WPAConfig::WPA_EAP_MODE_TTLS,
         WPAConfig::WPA_AUTH_PAP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty network follows the one under test, to see whether the method is reset between
        // networks.
        std::vector<Network> nets =
            networksOf(network("<authenticationMode>WPA-EAP</authenticationMode>" + eap(c.method)) + network(""));
        ASSERT_EQ(nets.size(), 2u);
        EXPECT_EQ(nets[0].wpaPskConfig.eapMode, c.mode);
        EXPECT_EQ(nets[0].wpaPskConfig.eapAuth, c.auth);
        // The method does not outlive its network.
        EXPECT_EQ(nets[1].wpaPskConfig.eapMode, WPAConfig::WPA_EAP_MODE_NONE);
        EXPECT_EQ(nets[1].wpaPskConfig.eapAuth, WPAConfig::WPA_AUTH_UNKNOWN);
    }
}

TEST_F(WLANFileTest, CertificatesFillTheSetsOfTheirOwnNetworkInFileOrder) {
    // Builds a certificate whose three paths carry the same number, so a check shows from the path
    // which certificate landed in which set. There is no key type and no password.
    auto certificate = [](const std::string& n) {
        return cert("<wpaCaCert>/c/ca" + n + ".pem</wpaCaCert><clientCert>/c/client" + n +
                    ".pem</clientCert><privateKey>/c/key" + n + ".key</privateKey>");
    };
    // The third network has certificates at two levels. Number 4 is nested in the tunnelled TLS
    // and stands earlier in the text, number 3 belongs to the tunnel itself and comes after it.
    // The fourth network has three certificates in a row.
    std::vector<Network> nets = networksOf(
        network(eap(element("eapTLS", element("tlsCert", certificate("1"))))) +
        network(eap(element("eapTLS", element("tlsCert", certificate("2"))))) +
        network(eap(element("eapTTLS", element("ttlsAuthType", tunnelledTls(certificate("4"))) +
                                           element("ttlsCert", certificate("3"))))) +
        network(eap(element("eapPEAP", element("peapCert", certificate("5") + certificate("6") +
                                                               cert("<wpaCaCert>/c/ca7.pem</wpaCaCert>"))))));
    ASSERT_EQ(nets.size(), 4u);
    // Networks 0 and 1 have one certificate each, number 1 and number 2. Both must use the first
    // set, so the choice of the set starts again with each network. If it did not, number 2 would
    // land in the second set of its network.
    for (std::size_t i = 0; i < 2; ++i) {
        const WPAConfig& w = nets[i].wpaPskConfig;
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(w.eapCaCert, "/c/ca" + n + ".pem");
        EXPECT_EQ(w.eapClientCert, "/c/client" + n + ".pem");
        EXPECT_EQ(w.eapPrivateKey, "/c/key" + n + ".key");
        EXPECT_EQ(w.eapCaCert2, "");
        EXPECT_EQ(w.eapClientCert2, "");
        EXPECT_EQ(w.eapPrivateKey2, "");
    }
    const WPAConfig& two = nets[2].wpaPskConfig;
    // Number 4 fills the first set because it comes first in the file. The order of the text
    // decides, not whether a certificate belongs to the tunnel or to the method inside it.
    EXPECT_EQ(two.eapCaCert, "/c/ca4.pem");
    EXPECT_EQ(two.eapClientCert, "/c/client4.pem");
    EXPECT_EQ(two.eapPrivateKey, "/c/key4.key");
    EXPECT_EQ(two.eapCaCert2, "/c/ca3.pem");
    EXPECT_EQ(two.eapClientCert2, "/c/client3.pem");
    EXPECT_EQ(two.eapPrivateKey2, "/c/key3.key");
    // Every later certificate goes to the second set; the last one counts.
    const WPAConfig& three = nets[3].wpaPskConfig;
    EXPECT_EQ(three.eapCaCert, "/c/ca5.pem");
    // Number 6 went to the second set and number 7 replaced its CA path. Number 7 gives no other
    // path, so the CA is the field compared.
    EXPECT_EQ(three.eapCaCert2, "/c/ca7.pem");
}

TEST_F(WLANFileTest, ThePrivateKeyPasswordFollowsTheKeyType) {
    // Both forms of the password are present in each case: one encrypted, one in clear
    // hexadecimal. What varies is the key type, which therefore has to make the choice.
    const std::string passwords =
        "<privateKeyPwd>" + std::string(kStoredKeyPwOne) + "</privateKeyPwd><privateKeyHex>0badc0de</privateKeyHex>";
    const struct {
        const char* type;
        WPAConfig::wpaKeyFormat_t format;
        const char* password;
    } cases[] = {
        {"passphrase", WPAConfig::WPA_KF_PASSPHRASE, "key-pw-one"},
        {"hexadecimal", WPAConfig::WPA_KF_HEX, "0badc0de"},
        {nullptr, WPAConfig::WPA_KF_UNKNOWN, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type ? c.type : "no type");
        // The type is placed before the passwords, in the same order for each case.
        const std::string type = c.type ? element("privateKeyType", c.type) : "";
        std::vector<Network> nets =
            networksOf(network(eap(element("eapTLS", element("tlsCert", cert(type + passwords))))));
        ASSERT_EQ(nets.size(), 1u);
        EXPECT_EQ(nets[0].wpaPskConfig.eapPrivateKeyType, c.format);
        EXPECT_EQ(nets[0].wpaPskConfig.eapPrivateKeyPwd, c.password);
    }
}

TEST_F(WLANFileTest, ACertificateWithoutItsOwnPasswordNeverGetsAnEarlierOne) {
    // The first certificate uses its hexadecimal password; its encrypted one is left over.
    const std::string first = cert(
        "<privateKeyType>hexadecimal</privateKeyType><privateKeyHex>abcd</privateKeyHex>"
        "<privateKeyPwd>" +
        std::string(kStoredKeyPwOne) + "</privateKeyPwd>");
    // The second network has two certificates. The first names the type but has no password
    // element; the other has an empty password element and no type. The password left over from
    // the first network must reach neither.
    std::vector<Network> nets = networksOf(
        network(eap(element("eapTLS", element("tlsCert", first)))) +
        network(eap(element("eapTLS", element("tlsCert", cert("<privateKeyType>passphrase</privateKeyType>") +
                                                             cert("<privateKeyPwd></privateKeyPwd>"))))));
    ASSERT_EQ(nets.size(), 2u);
    // The key type is hexadecimal, so the clear form is taken and the encrypted one is read but
    // not used.
    EXPECT_EQ(nets[0].wpaPskConfig.eapPrivateKeyPwd, "abcd");
    const WPAConfig& w = nets[1].wpaPskConfig;
    EXPECT_EQ(w.eapPrivateKeyType, WPAConfig::WPA_KF_PASSPHRASE);
    EXPECT_EQ(w.eapPrivateKeyPwd, "");
    // A certificate without a key type takes the previous one's.
    EXPECT_EQ(w.eapPrivateKeyType2, WPAConfig::WPA_KF_PASSPHRASE);
    // The type was taken over from the certificate before, so the encrypted form would apply here,
    // but its element is empty. The type is carried on within the network, the password is not.
    EXPECT_EQ(w.eapPrivateKeyPwd2, "");
}

TEST_F(WLANFileTest, SharedPasswordFieldsKeepTheLaterElement) {
    const std::string stored = "<passphraseKey>" + std::string(kStoredEapPass) + "</passphraseKey>";
    const std::string hex = "<hexKey>c0ffee</hexKey>";
    const std::string radiusStored = "<radiusPrivateKeyPwd>" + std::string(kStoredKeyPwTwo) + "</radiusPrivateKeyPwd>";
    const std::string radiusHex = "<radiusPrivateKeyHex>beef</radiusPrivateKeyHex>";
    // Leaves out keyType on purpose, so the order of the two elements is all that can decide.
    auto user = [](const std::string& body) { return eap("", element("wpaEAPUser", body)); };
    auto radius = [](const std::string& body) {
        return eap("", element("wpaRadiusServer", element("serverCert", body)));
    };
    // Each pair of elements is written in both orders, once for the EAP user and once for the
    // RADIUS key. With a single order a fixed preference for one form could not be told from the
    // rule that the later one counts.
    std::vector<Network> nets =
        networksOf(network(user(stored + hex)) + network(user(hex + stored)) +
                   network(radius(radiusStored + radiusHex)) + network(radius(radiusHex + radiusStored)));
    ASSERT_EQ(nets.size(), 4u);
    // The hexadecimal text came last and is stored as it is; in the next network the encrypted one
    // came last and is stored decrypted. This differs from a client certificate, where the key
    // type chooses between the two forms.
    EXPECT_EQ(nets[0].wpaPskConfig.eapPassword, "c0ffee");
    EXPECT_EQ(nets[1].wpaPskConfig.eapPassword, "eap-user-pw");
    EXPECT_EQ(nets[2].wpaPskConfig.radiusPrivateKeyPwd, "beef");
    EXPECT_EQ(nets[3].wpaPskConfig.radiusPrivateKeyPwd, "key-pw-two");
}

TEST_F(WLANFileTest, ATextThatIsNoKeywordMakesTheFileInvalid) {
    // Each row holds the inside of one network and the full line its parser writes. Both places
    // that use key types are covered, the PSK settings and the certificate, and they share one
    // message.
    const struct {
        std::string network;
        const char* error;
    } cases[] = {
        {"<operatingMode>Ad-hoc</operatingMode>", "[ERROR] read unknown operating mode: Ad-hoc"},
        {"<authenticationMode>WEP</authenticationMode>", "[ERROR] read unknown AuthMode type: WEP"},
        {psk("<wpaPSKKeyType>binary</wpaPSKKeyType>"), "[ERROR] read unknown WPA PSK key type: binary"},
        {eap(element("eapTLS", element("tlsCert", cert("<privateKeyType>der</privateKeyType>")))),
         "[ERROR] read unknown WPA PSK key type: der"},
        {eap(element("eapPEAP", element("peapAuthType", innerAuth("CHAP")))),
         "[ERROR] read unknown WPA authentication type: CHAP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A good network and the active switch come before the bad one, so there is something to
        // discard. The checks below expect the switch off and the list empty, which means that no
        // part of the file is kept.
        write("<active>true</active>" + network("<ConfigName>first</ConfigName>") + network(c.network));
        auto file = readBoth<WLANConfigFile>();
        EXPECT_FALSE(file->valid);
        // Exactly one line on the standard error: the parser's own. The report that the file is
        // invalid arrives among errors(), where it must be the last entry.
        EXPECT_EQ(errLog, std::vector<std::string>{c.error});
        ASSERT_FALSE(errors().empty());
        EXPECT_EQ(errors().back(), invalidLine());
        EXPECT_FALSE(file->wlanConfig.active);
        EXPECT_TRUE(file->wlanConfig.networks.empty());
        EXPECT_EQ(*file->fileLines, invalidNotice());
    }
}

TEST_F(WLANFileTest, ANumberThatIsNoNumberMakesTheFileInvalid) {
    // Three number fields at different depths. The priority of -1 is a number but is refused as
    // well, so a negative value makes the file invalid just as a word does.
    for (const std::string& body : {network("<channel>six</channel>"), network("<priority>-1</priority>"),
                                    network(eap("", element("wpaRadiusServer", "<serverPort>radius</serverPort>")))}) {
        SCOPED_TRACE(body);
        write("<active>1</active>" + body);
        auto file = readBoth<WLANConfigFile>();
        // The switch was set to 1 before the bad value, so the following checks show again that it
        // was taken back.
        EXPECT_FALSE(file->valid);
        EXPECT_FALSE(file->wlanConfig.active);
        EXPECT_TRUE(file->wlanConfig.networks.empty());
    }
}

TEST_F(WLANFileTest, SecretsNeverReachTheLogOrTheDump) {
    // Stored (encrypted or clear) and decrypted texts.
    const std::vector<std::string> secrets = {
        kStoredWifiPass, "wifi-pass-1",   kStoredEapPass, "eap-user-pw", kStoredKeyPwOne, "key-pw-one", kStoredKeyPwTwo,
        "key-pw-two",    kStoredRadiusPw, "radius-pw",    "5ec2e7a1",    "5ec2e7b2",      "5ec2e7c3",   "5ec2e7d4"};
    // Places a secret in each element that can hold one: the two PSK keys, both forms of the
    // private key password, the EAP password and the RADIUS key password, and the server password.
    // The bad key type stands in the second network, behind all of them, so they have been parsed
    // when the error occurs.
    write("<active>true</active>" +
          network(psk("<wpaPSKKeyType>hexadecimal</wpaPSKKeyType><wpaPSKHexKey>5ec2e7a1</wpaPSKHexKey>"
                      "<wpaPSKPassphraseKey>" +
                      std::string(kStoredWifiPass) + "</wpaPSKPassphraseKey>") +
                  eap(element("eapTTLS", element("ttlsCert", cert("<privateKeyType>passphrase</privateKeyType>"
                                                                  "<privateKeyPwd>" +
                                                                  std::string(kStoredKeyPwOne) + "</privateKeyPwd>") +
                                                                 cert("<privateKeyType>hexadecimal</privateKeyType>"
                                                                      "<privateKeyHex>5ec2e7b2</privateKeyHex>"))),
                      element("wpaEAPUser", "<hexKey>5ec2e7c3</hexKey><passphraseKey>" + std::string(kStoredEapPass) +
                                                "</passphraseKey>") +
                          element("wpaRadiusServer",
                                  "<serverPwd>" + std::string(kStoredRadiusPw) + "</serverPwd>" +
                                      element("serverCert",
                                              "<radiusPrivateKeyHex>5ec2e7d4</radiusPrivateKeyHex>"
                                              "<radiusPrivateKeyPwd>" +
                                                  std::string(kStoredKeyPwTwo) + "</radiusPrivateKeyPwd>")))) +
          network(psk("<wpaPSKKeyType>bogus</wpaPSKKeyType>")) + network(""));
    std::unique_ptr<WLANConfigFile> file;
    {
        // The debug output is what the test examines, as the parser logs the texts of the elements
        // there. The block limits the raised level to the read.
        DebugLevel debug(3);
        file = readBoth<WLANConfigFile>();
    }
    // The file was read to the end (the bad key type makes it invalid, after every secret).
    EXPECT_FALSE(file->valid);
    // Collected in a separate list because the second read below brings new log lines, and the
    // search must cover both reads.
    std::vector<std::string> all = log;
    all.insert(all.end(), errLog.begin(), errLog.end());
    // One hidden line for each secret in the file: two in the PSK settings, two in the
    // certificates, two for the user, the server password and two for the RADIUS key make nine. A
    // secret element added to the parser and to this file raises the count.
    EXPECT_EQ(linesStartingWith(all, "[DEBUG] ConfigFileBase::characters() parsing chars: <hidden>").size(), 9u);

    // Read valid: the secrets were decrypted, and the dump shows none of them.
    write("<active>true</active>" +
          network(
              psk("<wpaPSKHexKey>5ec2e7a1</wpaPSKHexKey><wpaPSKPassphraseKey>" + std::string(kStoredWifiPass) +
                  "</wpaPSKPassphraseKey>") +
              eap("", element("wpaEAPUser", "<passphraseKey>" + std::string(kStoredEapPass) + "</passphraseKey>") +
                          element("wpaRadiusServer", "<serverPwd>" + std::string(kStoredRadiusPw) + "</serverPwd>"))));
    // The invalid file went back to its defaults, so its dump could not contain a secret anyway. A
    // valid file is needed to test the dump with passwords in memory, and the three checks below
    // make sure they are there.
    std::unique_ptr<WLANConfigFile> valid;
    {
        DebugLevel debug(3);
        valid = readBoth<WLANConfigFile>();
    }
    ASSERT_TRUE(valid->valid);
    const WPAConfig& w = valid->wlanConfig.networks.at(0).wpaPskConfig;
    EXPECT_EQ(w.pskPassphrase, "wifi-pass-1");
    EXPECT_EQ(w.eapPassword, "eap-user-pw");
    EXPECT_EQ(w.radiusServerPwd, "radius-pw");
    all.insert(all.end(), log.begin(), log.end());
    all.insert(all.end(), errLog.begin(), errLog.end());
    const std::string text = dump(*valid);
    // Each secret is searched in each line of both reads and in the dump. The trace names the
    // secret, the message shows the line.
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        for (const std::string& line : all) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(text.find(secret), std::string::npos);
    }
}

TEST_F(WLANFileTest, Dump) {
    // A client and a master that together fill most of the printed fields. The first sets channel
    // 3, which the dump shows as 0 because a client keeps no channel. The second sets enabled,
    // which has no place in the dump.
    write("<active>true</active>" +
              network("<ConfigName>Office</ConfigName><operatingMode>Managed</operatingMode><ESSID>office</ESSID>"
                      "<dhcp>client</dhcp><channel>3</channel><priority>5</priority>"
                      "<authenticationMode>WPA-PSK</authenticationMode>" +
                      psk("<wpaPSKKeyType>passphrase</wpaPSKKeyType>")) +
              network("<ConfigName>AP</ConfigName><enabled>true</enabled><operatingMode>Master</operatingMode>"
                      "<ESSID>ap</ESSID><ip>10.0.0.1</ip><netmask>255.0.0.0</netmask><dhcp>server</dhcp>"
                      "<channel>9</channel><authenticationMode>WPA-EAP</authenticationMode>" +
                      eap(element("eapTTLS", element("ttlsAuthType", innerAuth("PAP")) +
                                                 element("ttlsCert", cert("<wpaCaCert>/c/ca1.pem</wpaCaCert>"
                                                                          "<clientCert>/c/c1.pem</clientCert>"
                                                                          "<privateKey>/c/k1.key</privateKey>") +
                                                                         cert("<wpaCaCert>/c/ca2.pem</wpaCaCert>"))),
                          element("wpaEAPUser", "<username>u</username><anonymUsername>anon</anonymUsername>") +
                              element("wpaRadiusServer",
                                      "<serverIp>10.0.0.2</serverIp><serverPort>1812</serverPort>"
                                      "<serverCert><radiusServerCert>/c/r.pem</radiusServerCert>"
                                      "</serverCert>"))),
          "qvzl:backupArchive=\"wlan.tgz\"");
    auto file = readBoth<WLANConfigFile>();
    ASSERT_TRUE(file->valid);
    // The networks follow the switch without a prefix of their own: one [INFO] covers them all.
    // Each network ends with a line break and the dump adds another after the record, hence the
    // empty line before the closing one.
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== WLAN configuration ====================\n"
              "[INFO] backup archive: wlan.tgz\n"
              "[INFO] [active: 1]WLAN Setting 0: [configName: Office][dhcp: DHCP client]"
              "[opMode: WIFI_OP_MODE_MANAGED][essid: office][ip: ][netMask: ][authMode: WIFI_AUTH_MODE_WPA_PSK]"
              "[wpaPskConfig: [keyFormat: WPA_KF_PASSPHRASE][pskLength: 0][eapMode: UNKNOWN][eapAuth: UNKNOWN]"
              "[eapProto: WPA RSN][eapUserName: ][eapAnonymName: ][eapCaCert: ][eapClientCert: ][eapPrivateKey: ]"
              "[eapCaCert2: ][eapClientCert2: ][eapPrivateKey2: ][radiusServerIp: ][radiusServerPort: 0]]"
              "[country: ][countryCode: ][channel: 0][priority: 5]\n"
              "WLAN Setting 1: [configName: AP][dhcp: DHCP server][opMode: WIFI_OP_MODE_MASTER][essid: ap]"
              "[ip: 10.0.0.1][netMask: 255.0.0.0][authMode: WIFI_AUTH_MODE_WPA_EAP]"
              "[wpaPskConfig: [keyFormat: WPA_KF_UNKNOWN][pskLength: 0][eapMode: TTLS][eapAuth: PAP]"
              "[eapProto: WPA RSN][eapUserName: u][eapAnonymName: anon][eapCaCert: /c/ca1.pem]"
              "[eapClientCert: /c/c1.pem][eapPrivateKey: /c/k1.key][eapCaCert2: /c/ca2.pem][eapClientCert2: ]"
              "[eapPrivateKey2: ][radiusServerIp: 10.0.0.2][radiusServerPort: 1812]]"
              "[country: ][countryCode: ][channel: 9][priority: 0]\n"
              "\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(WLANFileTest, DumpWithoutNetworks) {
    // An empty body is a valid file: the switch is off and the list is empty. Without a network
    // there is no line break from the list, so the closing line follows without an empty one.
    write("");
    auto file = readBoth<WLANConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== WLAN configuration ====================\n"
              "[INFO] backup archive: \n"
              "[INFO] [active: 0]\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(WLANFileTest, TheSampleFileReadsWithItsDummySecrets) {
    // The sample has to be readable under the test key, so its passwords must be encrypted with
    // it. Changing the key or a password means changing the sample file too.
    writeSample();
    auto file = readBoth<WLANConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(errLog.empty());
    // The standard output must be empty as well, so reading the sample gives no message of any
    // kind at the normal debug level.
    EXPECT_TRUE(log.empty()) << log.front();
    const std::vector<Network>& nets = file->wlanConfig.networks;
    ASSERT_EQ(nets.size(), 4u);
    EXPECT_EQ(nets[0].wpaPskConfig.pskPassphrase, "wifi-pass-1");
    // 64 hexadecimal digits are 256 bits, the size of a WPA pre-shared key. The length is compared
    // instead of the text.
    EXPECT_EQ(nets[1].wpaPskConfig.pskHexKey.size(), 64u);
    EXPECT_EQ(nets[2].wpaPskConfig.eapPassword, "eap-user-pw");
    EXPECT_EQ(nets[3].wpaPskConfig.eapPrivateKeyPwd, "key-pw-one");
    EXPECT_EQ(nets[3].wpaPskConfig.radiusServerPwd, "radius-pw");
    // The checks from here up cover both kinds of secrets: passwords that had to be decrypted and
    // a RADIUS key password stored in hexadecimal form.
    EXPECT_EQ(nets[3].wpaPskConfig.radiusPrivateKeyPwd, "0f302ba7fce5c04c");
}
