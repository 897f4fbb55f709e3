// The zarvolun-server program, running on a fresh database for as long as this object lives.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/temp_dir.h"

class ServerProcess {
public:
    ServerProcess() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        spawn(ends[1]);
        ::close(ends[1]);
        // Its first line names its address, once it listens.
        for (char letter = 0; ::read(ends[0], &letter, 1) == 1 && letter != '\n';) greeting_ += letter;
        ::close(ends[0]);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { stop(); }

    std::string url() const {
        const auto start = greeting_.find("http://");
        if (start == std::string::npos) throw std::runtime_error("the server program did not start");
        return greeting_.substr(start);
    }

    /// Whether it was still running, and then ended with status 0.
    bool stop() {
        const pid_t process = std::exchange(process_, 0);
        int status = 0;
        return process > 0 && ::kill(process, SIGTERM) == 0 && ::waitpid(process, &status, 0) == process && status == 0;
    }

private:
    void spawn(int output) {
        std::string program = ZARVOLUN_SERVER_PROGRAM, option = "--db", database = folder_ / "server.db";
        char* const arguments[] = {program.data(), option.data(), database.data(), nullptr};
        posix_spawn_file_actions_t files;
        ::posix_spawn_file_actions_init(&files);
        ::posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
        if (::posix_spawn(&process_, program.c_str(), &files, nullptr, arguments, environ) != 0) process_ = 0;
        ::posix_spawn_file_actions_destroy(&files);
    }

    TempDir folder_;
    pid_t process_ = 0;
    std::string greeting_;
};
