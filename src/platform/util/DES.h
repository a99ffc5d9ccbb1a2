#pragma once
// Decryption of the stored passwords of the configuration files.
//
// A stored password is the hexadecimal text of single-DES ECB blocks; the plain text is
// padded with zero bytes to a whole block. The key is not part of the library: the
// deployment supplies it through setKey(), or in the key file named by keyFilePath()
// (16 hexadecimal digits), read on the first decryption without a key set.

#include <string>

class DES {
public:
    // Sets the 8-byte key; false (and no key) when key is not 8 bytes long.
    static bool setKey(const std::string& key);
    // Forgets the key.
    static void clearKey();
    // The key file read when no key is set.
    static const char* keyFilePath();
    // A key file holds 16 hexadecimal digits and perhaps blanks and a line end; anything
    // larger is not a key file and is not read.
    static constexpr unsigned MAX_KEY_FILE_SIZE = 256;
    // Sets the key from a key file; false, with the key unchanged, when the file is not a
    // regular file of at most MAX_KEY_FILE_SIZE bytes holding a key. The file is opened without
    // blocking, so a FIFO or a device in its place never holds the caller up.
    static bool loadKeyFile(const std::string& path);
    // Decrypts encrypted into plain. Without a key, or for a text that is not whole
    // hexadecimal blocks, plain is emptied and the result is false.
    static bool decrypt(std::string encrypted, std::string& plain);
};
