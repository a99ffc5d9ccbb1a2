#include "platform/util/DES.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <nettle/des.h>

#include "platform/util/FileUtil.h"

#ifndef QVCONFIG_DES_KEY_FILE
#define QVCONFIG_DES_KEY_FILE "/etc/quorvel/des.key"
#endif

namespace {
// Guarded: files may be read on several threads at once, the first of them loading the key.
struct KeyStore {
    std::mutex mutex;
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

// The 8 key bytes of a key file; false when the file holds no key.
bool readKeyFile(const std::string& path, std::string& bytes) {
    std::string text;
    if (!readRegularFile(path, DES::MAX_KEY_FILE_SIZE, text).ok()) return false;
    std::string::size_type begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return false;
    std::string::size_type end = text.find_first_of(" \t\r\n", begin);
    return hexDecode(text.substr(begin, end == std::string::npos ? end : end - begin), bytes) &&
           bytes.size() == DES_KEY_SIZE;
}

// Stores an 8-byte key; the caller holds the store's mutex.
void storeKey(KeyStore& keys, const std::string& key) {
    for (size_t i = 0; i < DES_KEY_SIZE; ++i) keys.key[i] = static_cast<uint8_t>(key[i]);
    keys.set = true;
}

}  // namespace

bool DES::loadKeyFile(const std::string& path) {
    std::string bytes;
    return readKeyFile(path, bytes) && setKey(bytes);
}

bool DES::setKey(const std::string& key) {
    KeyStore& keys = store();
    std::lock_guard<std::mutex> lock(keys.mutex);
    if (key.size() != DES_KEY_SIZE) {
        keys.set = false;
        return false;
    }
    storeKey(keys, key);
    return true;
}

void DES::clearKey() {
    KeyStore& keys = store();
    std::lock_guard<std::mutex> lock(keys.mutex);
    keys.set = false;
    keys.fileTried = true;
}

const char* DES::keyFilePath() {
    return QVCONFIG_DES_KEY_FILE;
}

bool DES::decrypt(std::string encrypted, std::string& plain) {
    plain.clear();
    uint8_t key[DES_KEY_SIZE];
    {
        KeyStore& keys = store();
        std::lock_guard<std::mutex> lock(keys.mutex);
        if (!keys.set && !keys.fileTried) {
            keys.fileTried = true;
            std::string bytes;
            if (readKeyFile(QVCONFIG_DES_KEY_FILE, bytes)) storeKey(keys, bytes);
        }
        if (!keys.set) return false;
        std::copy(keys.key, keys.key + DES_KEY_SIZE, key);
    }

    std::string bytes;
    if (!hexDecode(encrypted, bytes) || bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) return false;

    des_ctx ctx;
    // Weak keys are accepted: stored files were written with the deployment's key.
    des_set_key(&ctx, key);
    std::string out(bytes.size(), '\0');
    des_decrypt(&ctx, bytes.size(), reinterpret_cast<uint8_t*>(&out[0]),
                reinterpret_cast<const uint8_t*>(bytes.data()));
    size_t end = out.find('\0');
    plain = out.substr(0, end);
    return true;
}
