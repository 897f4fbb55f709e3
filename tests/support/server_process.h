// The zarvolun-server program, running on a fresh database for as long as this object lives.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

class ServerProcess {
public:
    struct Options {
        /// The program's own path; by default the one that the test was built with.
        std::string program = ZARVOLUN_SERVER_PROGRAM;
        /// A clock held at this Unix time, in place of the system's.
        std::optional<std::int64_t> clock = {};
    };

    ServerProcess() : ServerProcess(Options()) {}
    explicit ServerProcess(Options options) : options_(std::move(options)) { start(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { stop(); }

    /// The address that it first served; a start again serves on the same port.
    std::string url() const {
        if (url_.empty()) throw std::runtime_error("the server program did not start");
        return url_;
    }

    const std::filesystem::path& database() const { return database_; }

    /// Whether it was still running, and then ended with status 0.
    bool stop() { return end(SIGTERM) == 0; }

    /// Ends it as a crash would, with nothing flushed or closed on the way.
    void kill() { end(SIGKILL); }

    /// Starts it again on the same database and port, once it has ended.
    void start() {
        if (process_ > 0) throw std::runtime_error("the server program is already running");
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        spawn(ends[1]);
        ::close(ends[1]);
        // Its first line names its address, once it listens.
        std::string greeting;
        for (char letter = 0; ::read(ends[0], &letter, 1) == 1 && letter != '\n';) greeting += letter;
        ::close(ends[0]);
        const auto at = greeting.find("http://");
        if (at == std::string::npos) return;
        if (url_.empty()) {
            url_ = greeting.substr(at);
            port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
        }
        if (greeting.substr(at) != url_) throw std::runtime_error("the server program came back on another port");
    }

private:
    /// The exit status, or -1 when it was not running or ended by a signal.
    int end(int signal) {
        const pid_t process = std::exchange(process_, 0);
        int status = 0;
        if (process <= 0 || ::kill(process, signal) != 0 || ::waitpid(process, &status, 0) != process) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void spawn(int output) {
        std::vector<std::string> words{options_.program, "--db", database_.string()};
        if (port_) words.insert(words.end(), {"--port", std::to_string(port_)});
        if (options_.clock) words.insert(words.end(), {"--clock", std::to_string(*options_.clock)});
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const pid_t parent = ::getpid();
        process_ = ::fork();
        if (process_ != 0) {
            if (process_ < 0) process_ = 0;
            return;
        }
        // Only calls that are safe between a fork and an exec. A test that crashes takes its server with it, or the
        // server would hold the test's output open and its runner would wait for it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        ::dup2(output, STDOUT_FILENO);
        ::execv(arguments[0], arguments.data());
        ::_exit(1);
    }

    Options options_;
    TempDir folder_;
    std::filesystem::path database_ = folder_ / "server.db";
    pid_t process_ = 0;
    std::string url_;
    int port_ = 0;
};
