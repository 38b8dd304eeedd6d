/*
 * Runs shell commands in a forked child, with the standard streams redirected to files in a
 * temporary directory, and returns the exit code with what was written. A hook runs in the child
 * between fork and exec, which is how a command can be made to die at its first removal.
 * `playInNewProcess` builds on this and parses the last line of output as JSON.
 */
#include "Processes.h"

#include "TempDirectory.h"

#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// From here on, this process and those that it starts die at once, leaving no core, when they ask to remove
/// a file.
void dieAtRemoval() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The jumps count steps to skip: a match on `unlink` skips two and one on `unlinkat` skips
    // one, so both land on the kill, while other calls fall through to the allowance.
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_unlink, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_unlinkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    const sock_fprog program{std::size(steps), steps};
    // The kernel lets an unprivileged process install a filter only after it has given up new
    // privileges. Both settings outlast `execl` and pass on to children.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(EXIT_FAILURE);
}

/// The exit code of the shell `line`, run in a child that calls `prepare` first.
int runShell(const std::string& line, void (*prepare)()) {
    const pid_t child = fork();
    if (child == 0) {
        prepare();
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        // Reached only when `execl` fails; `_exit` keeps the child from flushing output buffers
        // copied from the parent.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    // A shell that a signal ended has no exit code and yields -1, as a failed fork does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProcessResult run(const std::string& command, const std::string& input, void (*prepare)()) {
    const TempDirectory streams;
    streams.write("in", input);
    // The parentheses make the redirections hold for the whole command, even one of several parts
    // such as "a; b".
    const int exitCode =
        runShell("(" + command + ") <" + streams / "in" + " >" + streams / "out" + " 2>" + streams / "errors",
                 prepare);
    return {exitCode, streams.read("out"), streams.read("errors")};
}

} // namespace

std::string builtFile(const std::string& name) {
    return FENWISP_BUILD "/" + name;
}

ProcessResult runProcess(const std::string& command, const std::string& input) {
    return run(command, input, [] {});
}

ProcessResult runKilledAtFirstRemoval(const std::string& command, const std::string& input) {
    return run(command, input, dieAtRemoval);
}

nlohmann::json playInNewProcess(const std::string& options, const std::string& commands) {
    const ProcessResult result = runProcess("'" + builtFile("playtest") + "' " + options, commands);
    if (result.exitCode != 0)
        throw std::runtime_error("playtest failed: " + result.errors);
    // The search starts before the closing line break: in "a\nb\n" it finds the break at 1 and
    // takes "b\n". With a single line nothing is found, and `npos` + 1 wraps to 0, the start.
    const size_t lastLine = result.output.rfind('\n', result.output.size() - 2) + 1;
    return nlohmann::json::parse(result.output.substr(lastLine));
}
