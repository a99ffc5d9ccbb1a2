#include "platform/util/DES.h"

#include <cctype>
#include <cstdint>
#include <nettle/des.h>

#include "platform/util/FileUtil.h"

#ifndef QVCONFIG_DES_KEY_FILE
#define QVCONFIG_DES_KEY_FILE "/etc/quorvel/des.key"
#endif

namespace {
struct KeyStore {
    bool set = false;
    bool fileTried = false;
    uint8_t key[DES_KEY_SIZE] = {};
};

KeyStore& store() {
    static KeyStore keys;
    return keys;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool hexDecode(const std::string& text, std::string& bytes) {
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hexValue(text[i]);
        int lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

}  // namespace

bool DES::loadKeyFile(const std::string& path) {
    std::string text;
    if (!readRegularFile(path, MAX_KEY_FILE_SIZE, text).ok()) return false;
    std::string::size_type begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return false;
    std::string::size_type end = text.find_first_of(" \t\r\n", begin);
    std::string bytes;
    return hexDecode(text.substr(begin, end == std::string::npos ? end : end - begin), bytes) &&
           bytes.size() == DES_KEY_SIZE && setKey(bytes);
}

bool DES::setKey(const std::string& key) {
    KeyStore& keys = store();
    if (key.size() != DES_KEY_SIZE) {
        keys.set = false;
        return false;
    }
    for (size_t i = 0; i < DES_KEY_SIZE; ++i) keys.key[i] = static_cast<uint8_t>(key[i]);
    keys.set = true;
    return true;
}

void DES::clearKey() {
    KeyStore& keys = store();
    keys.set = false;
    keys.fileTried = true;
}

const char* DES::keyFilePath() {
    return QVCONFIG_DES_KEY_FILE;
}

bool DES::decrypt(std::string encrypted, std::string& plain) {
    plain.clear();
    KeyStore& keys = store();
    if (!keys.set && !keys.fileTried) {
        keys.fileTried = true;
        loadKeyFile(QVCONFIG_DES_KEY_FILE);
    }
    if (!keys.set) return false;

    std::string bytes;
    if (!hexDecode(encrypted, bytes) || bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) return false;

    des_ctx ctx;
    // Weak keys are accepted: stored files were written with the deployment's key.
    des_set_key(&ctx, keys.key);
    std::string out(bytes.size(), '\0');
    des_decrypt(&ctx, bytes.size(), reinterpret_cast<uint8_t*>(&out[0]),
                reinterpret_cast<const uint8_t*>(bytes.data()));
    size_t end = out.find('\0');
    plain = out.substr(0, end);
    return true;
}
