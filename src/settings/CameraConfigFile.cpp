#include "settings/CameraConfigFile.h"

#include <utility>

CameraConfigFile::CameraConfigFile() : ConfigFileBase(CC_CAMERA, TAG_CAMERA_ROOT, nullptr) {
    addParsers({
        {TAG_CAMERA_ROOT, nullptr},
        {TAG_COMMON, nullptr},
        {TAG_VIDEO_MARKER_ONLY, new BoolParser(&common.videoMarkerOnly)},
        {TAG_VIDEO_LENGTH, new IntParser<unsigned int>(&common.videoLength)},
        {TAG_TIME_REFRESH, new IntParser<unsigned int>(&common.timeRefresh)},
        {TAG_VIDEO_FILE_PASSWORD, new PasswordParser(&common.videoFilePassword)},
        {TAG_CAMERA, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned short>(&work.channelID)},
        {TAG_ACTIVE, new BoolParser(&work.active)},
        {TAG_NAME, new StringParser(&work.name)},
        {TAG_DEVICE, new StringParser(&work.device)},
        {TAG_IP, new StringParser(&work.ip)},
        {TAG_VIDEO_CHANNEL, new StringParser(&work.videoChannel)},
        {TAG_HOST_IP, new StringParser(&work.hostIp)},
        {TAG_HOST_MASK, new StringParser(&work.hostMask)},
        {TAG_ADMIN_PASSWORD, new PasswordParser(&work.adminPassword)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&work.containerID)},
    });
    readConfigFile();
}

void CameraConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    // The password is reset with the rest, so a camera without one never gets an earlier
    // camera's.
    if (nameIs(currentElement, TAG_CAMERA)) work = CameraConfiguration();
}

void CameraConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (!nameIs(localName, TAG_CAMERA)) return;
    // A later record of a channel already read is dropped.
    cameras.try_emplace(work.channelID, std::move(work));
    work = CameraConfiguration();
}

void CameraConfigFile::setDefaults() {
    common.videoLength = 60;
    common.timeRefresh = 200;
    common.videoMarkerOnly = true;
    common.videoFilePassword.clear();
    cameras.clear();
}

void CameraConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Camera configuration ====================");
    std::ios::fmtflags saved = out.flags();
    out << std::dec << "[INFO] " << common << std::endl;
    for (const auto& entry : cameras) {
        out << "[INFO] Cam" << entry.first << ": " << entry.second << '\n';
    }
    out.flags(saved);
    printFooter(out);
}

std::ostream& operator<<(std::ostream& out, const CameraConfigFile::CameraCommonConfiguration& common) {
    return out << "videoLength=" << common.videoLength << ", timeRefresh=" << common.timeRefresh
               << ", videoMarkerOnly=" << (common.videoMarkerOnly ? "true" : "false");
}

std::ostream& operator<<(std::ostream& out, const CameraConfigFile::CameraConfiguration& camera) {
    return out << "name=" << camera.name << ", active=" << (camera.active ? "true" : "false")
               << ", device=" << camera.device << ", ip=" << camera.ip << ", videoChannel=" << camera.videoChannel
               << ", hostIp/Mask=" << camera.hostIp << "/" << camera.hostMask << ", gatewayIp=" << camera.gatewayIp
               << ", containerId=" << camera.containerID;
}
