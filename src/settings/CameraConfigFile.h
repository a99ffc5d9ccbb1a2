#pragma once
// The camera file (class 2, root "CameraConfiguration"): the video settings common to all
// cameras and one record per camera, keyed by its channel. Both stored passwords are
// decrypted on reading and never printed or logged.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "framework/ConfigFileBase.h"

class CameraConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_CAMERA_ROOT = "CameraConfiguration";
    static constexpr const char* TAG_COMMON = "Common";
    static constexpr const char* TAG_VIDEO_MARKER_ONLY = "videoMarkerOnly";
    static constexpr const char* TAG_VIDEO_LENGTH = "videoLength";
    static constexpr const char* TAG_TIME_REFRESH = "timeRefresh";
    static constexpr const char* TAG_VIDEO_FILE_PASSWORD = "videoFilePassword";
    static constexpr const char* TAG_CAMERA = "Camera";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_DEVICE = "device";
    static constexpr const char* TAG_IP = "ip";
    static constexpr const char* TAG_VIDEO_CHANNEL = "videoChannel";
    static constexpr const char* TAG_HOST_IP = "hostIp";
    static constexpr const char* TAG_HOST_MASK = "hostMask";
    static constexpr const char* TAG_ADMIN_PASSWORD = "adminPassword";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";

    struct CameraCommonConfiguration {
        uint32_t videoLength = 0;
        uint32_t timeRefresh = 0;
        bool videoMarkerOnly = false;
        // Plain after reading; a secret.
        std::string videoFilePassword;
    };

    // One camera; the initial values are those of a "Camera" element that leaves its
    // elements out.
    struct CameraConfiguration {
        static constexpr const char* DEF_VIDEO_CHANNEL = "1";
        // No container.
        static constexpr uint32_t DEF_CONTAINER_ID = 0xFFFFFFFF;

        uint16_t channelID = 0;
        bool active = false;
        std::string name;
        std::string device;
        std::string ip;
        std::string videoChannel = DEF_VIDEO_CHANNEL;
        std::string hostIp;
        std::string hostMask;
        // No element fills it: it stays empty.
        std::string gatewayIp;
        // Plain after reading; a secret.
        std::string adminPassword;
        uint32_t containerID = DEF_CONTAINER_ID;
    };

    CameraConfigFile();

    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    // The common settings and every camera in ascending channel order; never a password.
    void print(std::ostream& out) const override;
    // videoLength 60, timeRefresh 200, videoMarkerOnly true, no video file password, no
    // cameras; the record being read stays as it is.
    void setDefaults() override;

    CameraCommonConfiguration common;
    // By channel; of several records of one channel the first one read.
    std::map<uint16_t, CameraConfiguration> cameras;

private:
    // The "Camera" element being read.
    CameraConfiguration work;
};

// "videoLength=60, timeRefresh=200, videoMarkerOnly=true"; never the password.
std::ostream& operator<<(std::ostream& out, const CameraConfigFile::CameraCommonConfiguration& common);
// "name=..., active=..., device=..., ip=..., videoChannel=..., hostIp/Mask=.../..., gatewayIp=...,
// containerId=..."; never the password.
std::ostream& operator<<(std::ostream& out, const CameraConfigFile::CameraConfiguration& camera);
