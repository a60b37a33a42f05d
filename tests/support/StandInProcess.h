#pragma once

// A real process standing in for the game in tests, ended when the test is done. POSIX only; the
// Windows tests start a small program of their own.
#ifndef _WIN32

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

class StandInProcess {
public:
    // Runs program with the given arguments (the first is its argv[0]) in workingFolder, with our
    // environment and the given variables ("NAME=value") before it, and waits until /proc shows it
    // running that program.
    StandInProcess(const std::vector<std::string> &arguments, const std::filesystem::path &program,
                   const std::filesystem::path &workingFolder,
                   const std::vector<std::string> &variables = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        std::vector<char *> argv;
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        // The first of a name's values is the one a program reads.
        std::vector<char *> environment;
        for (const std::string &variable : variables)
            environment.push_back(const_cast<char *>(variable.c_str()));
        for (char **variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        environment.push_back(nullptr);
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environment.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The kernel names the new program a moment before it shows the new command line, so both
        // are awaited.
        const std::string proc = "/proc/" + std::to_string(m_pid);
        for (int tries = 0; m_pid > 0 && tries < 5000; ++tries) {
            std::error_code error;
            if (std::filesystem::read_symlink(proc + "/exe", error) == program &&
                firstArgumentOf(proc) == arguments.front())
                break;
            ::usleep(1000);
        }
    }
    ~StandInProcess() { end(); }
    StandInProcess(const StandInProcess &) = delete;
    StandInProcess &operator=(const StandInProcess &) = delete;

    void end() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    bool started() const { return m_pid > 0; }

    // A program that waits and does nothing else, to copy where a stand-in's program should lie.
    static std::filesystem::path sleeper() {
        return std::filesystem::exists("/usr/bin/sleep") ? "/usr/bin/sleep" : "/bin/sleep";
    }

    // The system's dynamic loader, which run as a program maps the program it is given and runs it.
    static std::filesystem::path systemLoader() {
        for (const char *loader : {"/lib64/ld-linux-x86-64.so.2", "/lib/ld-linux-aarch64.so.1"})
            if (std::filesystem::exists(loader))
                return loader;
        return {};
    }

    // A stand-in for the game: a copy of sleeper that is the game folder's Windows program.
    static std::filesystem::path copySleeperInto(const std::filesystem::path &folder) {
        std::filesystem::create_directories(folder);
        const std::filesystem::path copy = folder / "Thornreach.exe";
        std::filesystem::copy_file(sleeper(), copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

private:
    static std::string firstArgumentOf(const std::string &proc) {
        std::ifstream commandLine(proc + "/cmdline", std::ios::binary);
        std::string first;
        std::getline(commandLine, first, '\0');
        return first;
    }

    pid_t m_pid = -1;
};

#endif
