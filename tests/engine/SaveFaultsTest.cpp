// A flush runs in a traced child process, which is killed at each of its system calls in turn, or sees that
// call fail.

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>

#include <csignal>
#include <set>

#include "engine/storage/UserStore.h"
#include "support/EngineTest.h"

// Changing the result of a system call takes the processor's registers.
#ifdef __x86_64__

namespace {

using engine::UserStore;

/// The first two are exit codes, which must not be taken for that of a sanitizer.
enum Outcome { Flushed = 10, Refused, Killed, NoSuchCall };
constexpr int kKill = 0;

/// Runs the child up to its next entry into or return from a system call. False when it has ended.
bool RunToNextStop(pid_t child, int& status) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    return WIFSTOPPED(status);
}

/// False for the calls that cannot fail, and for those of the allocator and the sanitizers.
bool ConcernsFiles(unsigned long long call) {
    return call != SYS_exit_group && call != SYS_getpid && call != SYS_brk && call != SYS_mmap &&
           call != SYS_munmap && call != SYS_sigaltstack;
}

/// Flushes, but the system call with this index gives `error` instead of running, or is the child's end.
Outcome FlushWithFault(UserStore& store, int faultyCall, int error) {
    const pid_t child = fork();
    if (child == 0) {
        close(STDERR_FILENO);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        kill(getpid(), SIGSTOP);
        _exit(store.flush() ? Flushed : Refused);
    }
    int status = 0, call = 0;
    waitpid(child, &status, 0);
    while (RunToNextStop(child, status)) {
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        const bool isFaulty = ConcernsFiles(registers.orig_rax) && call++ == faultyCall;
        if (isFaulty && error == kKill) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return Killed;
        }
        if (isFaulty) {
            registers.orig_rax = -1;  // No such call exists, so the kernel runs none.
            ptrace(PTRACE_SETREGS, child, nullptr, &registers);
        }
        if (!RunToNextStop(child, status)) break;
        if (isFaulty) {
            registers.rax = -error;
            ptrace(PTRACE_SETREGS, child, nullptr, &registers);
        }
    }
    EXPECT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == Flushed || code == Refused) << code;
    return call > faultyCall ? static_cast<Outcome>(code) : NoSuchCall;
}

TEST(SaveFaults, WhatLoadsAfterAnyKillOrFailedSystemCallIsTheOldOrTheNew) {
    const std::string oldText(20'000, 'o'), newText(30'000, 'n');
    for (const int error : {kKill, ENOSPC, EROFS, EINTR}) {
        std::set<std::string> seen;
        for (int call = 0;; ++call) {
            SCOPED_TRACE(testing::Message() << "error " << error << " at call " << call);
            const harness::TempFolder folder;
            UserStore store(folder.Path("userdata.plist"));
            store.setString("progress", oldText);
            ASSERT_TRUE(store.flush());
            store.setString("progress", newText);

            const Outcome outcome = FlushWithFault(store, call, error);
            if (outcome == NoSuchCall) break;
            const std::string loaded = UserStore(folder.Path("userdata.plist")).getString("progress", "");
            EXPECT_TRUE((loaded == oldText && outcome != Flushed) ||
                        (loaded == newText && outcome != Refused));
            seen.insert(loaded);
        }
        EXPECT_EQ(seen.size(), 2u) << "the faults should fall on both sides of the rename";
    }
}

}  // namespace

#endif
