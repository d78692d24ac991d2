#pragma once

#include <functional>

#include "engine/java/JavaClass.h"
#include "support/AppTest.h"
#include "support/RecordingHub.h"

inline constexpr engine::JavaClass kScript{"com/quillmarsh/android/Script"};

/// The whole app beside a real Java VM, which checks every JNI call and holds the doubles in shell/.
/// A test fails if the VM warns, an exception stays pending or a local reference is left over.
class JavaTest : public testing::Test, public harness::HeadlessApp {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the app anew under this package name, and forgets the calls that this made.
    void Launch(const std::string& packageName);

    /// Sets what a double answers to a method, or to one call such as "canShowAmazonAd(BannerAd)".
    /// "throw" makes it throw. Without an answer it gives false, 0 or null.
    static void Answer(const std::string& methodOrCall, const std::string& value);
    /// The calls that the doubles got since the last time: "method(first|second)".
    static Texts TakeCalls();
    /// Runs `action` where no class of the shell can be found.
    static void WithoutShellClasses(const std::function<void()>& action);

    static int CountLocalReferences();
    /// The checks that end every test.
    void ExpectCleanJni() const;

    RecordingHub* hub = nullptr;

private:
    int referencesAtStart = 0;
};

/// Has the VM call a native method of a double, which must be found under its Java name.
template <class... Args>
void CallNative(const engine::JavaClass& owner, const char* method, const Args&... args) {
    EXPECT_TRUE(owner.Call(method, args...)) << method;
}
