#pragma once
// A listening socket on 127.0.0.1 (a free port chosen by the system) that tells how many
// connections were made to it; each is closed at once and nothing is ever served. Tests use it to show that reading a
// file fetches nothing from the network.

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class LoopbackListener {
public:
    LoopbackListener() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1: " << std::strerror(errno);
            return;
        }
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Accepts and at once closes every connection, so a client that does connect fails
        // quickly instead of waiting for an answer.
        worker = std::thread([this] {
            while (!stopping) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 20) > 0) acceptAll();
            }
        });
    }
    ~LoopbackListener() {
        stopping = true;
        if (worker.joinable()) worker.join();
        if (fd >= 0) ::close(fd);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Connections made so far.
    int connections() {
        acceptAll();
        return count;
    }

private:
    void acceptAll() {
        std::lock_guard<std::mutex> lock(mutex);
        for (;;) {
            int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) break;
            ::close(client);
            ++count;
        }
    }

    int fd = -1;
    unsigned short port = 0;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    int count = 0;
    std::thread worker;
};
