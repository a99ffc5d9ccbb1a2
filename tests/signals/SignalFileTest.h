#pragma once
// A small signal-defining file class for the tests of SignalConfigBase, and a fixture that
// registers it with a schema that includes the shipped signal definitions
// (etc/SignalDefinitions.xsd), so that the shared schema and the reading are tested together.
//
//   TEST_F(SignalFileTest, ...) {
//       write(group("CANSignals", signal(5, "<name>Speed</name>")));
//       auto file = read<TestSignalFile>();
//   }
//
// The texts of definitions (group(), signal(), ...) come from SignalXmlTest, the base of the
// fixtures of the library's own signal files too; useSignalFile() registers one of those with
// its shipped schema.

#include <functional>
#include <memory>
#include <string>

#include "signals/SignalConfigBase.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"

// A deriving class as the signal files are written: its own elements after the definition
// elements, a guarded read and, when allowed, the creation steps a test chooses.
class TestSignalFile : public SignalConfigBase {
public:
    static constexpr const char* TAG_ROOT = "SignalTestConfiguration";
    // The class number of the test's own index record (no test builds that class's object).
    static constexpr configClass_t CLASS = CC_CCPXCPSEQUENCE;

    using Steps = std::function<void(TestSignalFile&)>;

    std::string note;
    // Whether the creation steps ran to their end.
    bool created = false;

    explicit TestSignalFile(bool noSignalObjects = true, const char* prefix = "", const Steps& steps = nullptr)
        : SignalConfigBase(CLASS, TAG_ROOT, noSignalObjects, nullptr, prefix) {
        addParsers({{TAG_ROOT, nullptr}, {"note", new StringParser(&note)}, {"name", new StringParser(&note)}});
        readGuarded("TestSignalFile");
        if (steps) created = createGuarded("TestSignalFile", [this, &steps] { steps(*this); });
    }

    // Every kind, then the collection, as the web application file does.
    static void createAll(TestSignalFile& file) {
        file.createCANSignals(true);
        file.createLINSignals(true);
        file.createFlexRaySignals(true);
        file.createEthernetSignals(true);
        file.createInputSignals(true);
        file.createLoggerSignals(true);
        file.createGPSSignals(true);
        file.collectSignalInstances();
    }

    void print(std::ostream& out) const override {
        out << "[INFO] ==================== Signal test configuration ====================" << std::endl;
        for (const auto& entry : canSignals) out << "[INFO] " << entry.second << std::endl;
    }

    using ConfigFileBase::parserMap;
    using SignalConfigBase::runGuarded;
};

// Every definition section of a signal file's dump when the file defines no signals.
inline const std::string kNoDefinitionsDump =
    "[INFO] ==================== CAN signal configuration ============\n"
    "[INFO] no CAN signals configured\n"
    "[INFO] ==================== LIN signal configuration ============\n"
    "[INFO] no LIN signals configured\n"
    "[INFO] ==================== FlexRay signal configuration ============\n"
    "[INFO] no FlexRay signals configured\n"
    "[INFO] ==================== Ethernet signal configuration ============\n"
    "[INFO] no Ethernet signals configured\n"
    "[INFO] ==================== Digital input configuration ============\n"
    "[INFO] no digital inputs configured\n"
    "[INFO] ==================== Analog input configuration ============\n"
    "[INFO] no analog inputs configured\n"
    "[INFO] ==================== Logger signals configuration ============\n"
    "[INFO] no logger signals configured\n"
    "[INFO] ==================== GPS signals configuration ============\n"
    "[INFO] no gps signals configured\n";

inline const ClassFiles& signalTestClass() {
    static const ClassFiles files{"CCPXCPSEQUENCE", "SignalTest.xsd", "SignalTest.xml", TestSignalFile::TAG_ROOT};
    return files;
}

// The schema of TestSignalFile: the signal groups and "note" in any order.
inline std::string signalTestSchema() {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
           "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:qvzl=\"" + ConfigFileInfo::QV_XML_NAMESPACE +
           "\" targetNamespace=\"" + ConfigFileInfo::QV_XML_NAMESPACE +
           "\" elementFormDefault=\"qualified\">\n"
           "  <xs:include schemaLocation=\"Globals.xsd\"/>\n"
           "  <xs:include schemaLocation=\"CANTypes.xsd\"/>\n"
           "  <xs:include schemaLocation=\"SignalDefinitions.xsd\"/>\n"
           "  <xs:element name=\"" +
           TestSignalFile::TAG_ROOT +
           "\">\n"
           "    <xs:complexType>\n"
           "      <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n"
           "        <xs:group ref=\"qvzl:SignalGroups\"/>\n"
           "        <xs:element name=\"note\" type=\"xs:string\"/>\n"
           "      </xs:choice>\n"
           "      <xs:attribute ref=\"qvzl:backupArchive\" use=\"optional\"/>\n"
           "    </xs:complexType>\n"
           "  </xs:element>\n"
           "</xs:schema>\n";
}

// Texts of signal definitions for the tests of the signal files.
class SignalXmlTest : public ClassFileTest {
protected:
    // use() for a class whose shipped schema includes the signal definitions.
    std::string useSignalFile(const ClassFiles& cls) {
        config.copySample("SignalDefinitions.xsd");
        return use(cls);
    }
    // A group element around its definitions.
    static std::string group(const std::string& tag, const std::string& body) {
        return "<" + tag + ">" + body + "</" + tag + ">";
    }
    // A "signal" element with the id attribute.
    static std::string signal(unsigned id, const std::string& body) {
        return "<signal id=\"" + std::to_string(id) + "\">" + body + "</signal>";
    }
    static std::string positions(const std::string& body) { return "<positions>" + body + "</positions>"; }
    static std::string element(const std::string& tag, const std::string& text) {
        return "<" + tag + ">" + text + "</" + tag + ">";
    }
};

class SignalFileTest : public SignalXmlTest {
protected:
    void SetUp() override {
        config.copySample("SignalDefinitions.xsd");
        config.writeFile(signalTestClass().schema, signalTestSchema());
        ASSERT_EQ(useWritten({signalTestClass()}), "");
    }
};
