/*
 * Runs the tests inside one real Java VM, started by the first SetUp and kept in static variables
 * for the rest of the process. Warnings printed by the VM are gathered through an output hook, and
 * local references are counted through the tool interface. SetUp notes the count and TearDown
 * compares it, so a leak is blamed on the test that caused it. Answers and recorded calls live in
 * the Java double and are reached through kScript.
 */
#include "java/JavaTest.h"

#include <jvmti.h>

#include <cstdio>
#include <mutex>

#include "engine/java/Jni.h"
#include "util/Split.h"

using namespace engine;

/// The VM handles faults of its own, and frees nothing at exit.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// Belongs to the thread that created the VM, and a JNIEnv may be used on its own thread only.
JNIEnv* env = nullptr;
jvmtiEnv* inspector = nullptr;

// Any of the VM's threads may print.
std::mutex outputLock;
std::string vmOutput;

jint JNICALL KeepOutput(FILE*, const char* pattern, va_list arguments) {
    // Longer messages are cut but still terminated. The returned length is the uncut one, as
    // vfprintf callers expect.
    char text[2000];
    const int length = std::vsnprintf(text, sizeof text, pattern, arguments);
    // A fatal error ends the process before any test could show it.
    std::fputs(text, stderr);
    const std::lock_guard lock(outputLock);
    vmOutput += text;
    return length;
}

std::string TakeVmOutput() {
    const std::lock_guard lock(outputLock);
    return std::exchange(vmOutput, {});
}

/// A process can start only one VM, so this one stays.
void StartVm() {
    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    // The JNI check produces the warnings, and the vfprintf hook, passed as the option's extra
    // pointer, catches them for ExpectCleanJni.
    JavaVMOption options[] = {
        option("vfprintf", reinterpret_cast<void*>(KeepOutput)),
        option("-Xcheck:jni"),
        option("-Djava.class.path=" SHELL_JAR),
        option("-Djava.library.path=" LIBRARY_DIR),
        // A small and quiet VM starts sooner.
        option("-Xint"),
        option("-Xmx64m"),
        option("-XX:+UseSerialGC"),
        option("-XX:-UsePerfData"),
    };
    // JNI_FALSE makes the start fail on an unknown option instead of skipping it.
    JavaVMInitArgs settings{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &settings), JNI_OK);
    TakeVmOutput();  // Notes about the machine are no test's fault.

    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&inspector), JVMTI_VERSION_1_2), JNI_OK);
    jvmtiCapabilities capabilities{};
    // FollowReferences, which counts the references, requires this capability.
    capabilities.can_tag_objects = 1;
    ASSERT_EQ(inspector->AddCapabilities(&capabilities), JVMTI_ERROR_NONE);

    // This class loads the library.
    ASSERT_TRUE(ownLocalRef<jclass>(env, env->FindClass("com/quillmarsh/android/Script")));
}

// A native method is a plain function pointer and cannot capture, so the action travels through
// this variable. It is valid only while WithoutShellClasses runs.
const std::function<void()>* isolatedAction = nullptr;

}  // namespace

void JavaTest::SetUp() {
    if (!env) StartVm();
    // An ASSERT inside StartVm leaves only StartVm, so this one is needed to end SetUp.
    ASSERT_TRUE(getJavaEnv());
    // Counted before Launch, so that references left over by starting the app are caught too.
    referencesAtStart = CountLocalReferences();
    // Must precede Launch, whose answer for the package name would otherwise be forgotten.
    kScript.Call("forgetAnswers");
    Launch("com.quillmarsh.kestrova");
}

void JavaTest::TearDown() {
    if (getJavaEnv()) ExpectCleanJni();
}

void JavaTest::ExpectCleanJni() const {
    const bool exceptionPending = env->ExceptionCheck();
    EXPECT_FALSE(exceptionPending);
    // Few JNI calls are allowed with an exception pending, and the next test must not inherit it.
    env->ExceptionClear();
    EXPECT_EQ(CountLocalReferences(), referencesAtStart);
    EXPECT_EQ(TakeVmOutput(), "");
}

void JavaTest::Launch(const std::string& packageName) {
    // Set before the app exists, so that whatever asks for the name during the start gets this
    // one.
    Answer("getAppPackageName", packageName);
    CreateApp();
    hub = new RecordingHub;
    LaunchApp();
    TakeCalls();
}

void JavaTest::Answer(const std::string& methodOrCall, const std::string& value) {
    EXPECT_TRUE(kScript.Call("answer", methodOrCall, value));
}

Texts JavaTest::TakeCalls() {
    // A failed call yields an entry that no test expects, rather than a list that looks empty.
    return Split(kScript.Call<std::string>("takeCalls").value_or("no script"), '\n');
}

// FindClass searches with the loader of the class whose native method is running. The action is
// therefore run as a native method of a copied class, from which the shell cannot be found.
void JavaTest::WithoutShellClasses(const std::function<void()>& action) {
    const auto original = ownLocalRef<jclass>(env, env->FindClass("com/quillmarsh/android/Isolation"));
    const jmethodID makeCopy = env->GetStaticMethodID(original.get(), "copy", "()Ljava/lang/Class;");
    const auto copy = ownLocalRef<jclass>(env, env->CallStaticObjectMethod(original.get(), makeCopy));
    ASSERT_FALSE(env->ExceptionCheck());

    isolatedAction = &action;
    const auto body = +[](JNIEnv*, jclass) { (*isolatedAction)(); };
    const JNINativeMethod run{const_cast<char*>("run"), const_cast<char*>("()V"),
                              reinterpret_cast<void*>(body)};
    ASSERT_EQ(env->RegisterNatives(copy.get(), &run, 1), JNI_OK);
    env->CallStaticVoidMethod(copy.get(), env->GetStaticMethodID(copy.get(), run.name, run.signature));
    ASSERT_FALSE(env->ExceptionCheck());
}

// The VM's own check warns only of dozens of references, if at all; its list of roots shows a single one.
int JavaTest::CountLocalReferences() {
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
        // Zero tells the VM not to go on from this object, so only the roots are visited and not
        // the whole heap.
        return 0;
    };
    int count = 0;
    EXPECT_EQ(inspector->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
    return count;
}
