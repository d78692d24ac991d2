/*
 * Checks the bridge between C++ and Java: texts in both directions, calls that cannot succeed,
 * calls from a foreign thread, and the check for clean JNI use itself. Most tests call static Java
 * methods through JavaClass and then look at the result and at the calls that Java recorded.
 */
#include <gtest/gtest-spi.h>

#include <thread>

#include "app/JavaUtilities.h"
#include "engine/java/Jni.h"
#include "java/JavaTest.h"

using namespace engine;
using namespace std::string_literals;
using testing::IsEmpty;

namespace {

using Bridge = JavaTest;

TEST_F(Bridge, TextsCrossIntactInBothDirections) {
    // The units are UTF-16 in hexadecimal. U+1F977 lies above U+FFFF and so needs the pair d83e
    // dd77; the s suffix keeps the zero inside the last text.
    const std::pair<std::string, const char*> cases[] = {
        {"a\u00E9\u5FCD", "61 e9 5fcd"},
        {"\U0001F977!\U00010000\U0010FFFF", "d83e dd77 21 d800 dc00 dbff dfff"},
        {"a\0b"s, "61 0 62"},
    };
    for (const auto& [text, units] : cases) {
        EXPECT_EQ(kScript.Call<std::string>("unitsOf", text), units);
        EXPECT_EQ(kScript.Call<std::string>("textOf", units), text);
    }
    EXPECT_EQ(kScript.Call<std::string>("unitsOf", ""), "");
}

TEST_F(Bridge, BrokenTextsAreMendedOnTheWay) {
    EXPECT_EQ(kScript.Call<std::string>("unitsOf", "a\xFF!"), "61 fffd 21");
    // Each half of a surrogate pair that stands alone becomes U+FFFD.
    EXPECT_EQ(kScript.Call<std::string>("textOf", "dd77 61 d83e"), "\uFFFDa\uFFFD");
}

TEST_F(Bridge, WhatIsMissingOrThrowsGivesNothingAndLeavesTheBridgeUsable) {
    EXPECT_FALSE(JavaClass("com/quillmarsh/android/Nobody").Call("quitApp"));
    EXPECT_FALSE(kJavaUtilities.Call("nothing", "text"));
    EXPECT_FALSE(kJavaUtilities.Call("quitApp", 1));
    // The return type is part of a JNI signature, so asking a text method for an int finds
    // nothing.
    EXPECT_FALSE(kJavaUtilities.Call<int>("generateUUID"));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    for (const char* method : {"quitApp", "timeToDate", "getGetTimeIntervalBetweenDates"})
        Answer(method, "throw");
    EXPECT_FALSE(kJavaUtilities.Call("quitApp"));
    EXPECT_FALSE(kJavaUtilities.Call<std::string>("timeToDate", 1.0));
    EXPECT_FALSE(kJavaUtilities.Call<double>("getGetTimeIntervalBetweenDates", "a", "b"));
    // The throwing methods were reached. Their exceptions must be cleared, or the next call would
    // not work.
    EXPECT_EQ(TakeCalls().size(), 3);
    EXPECT_EQ(kJavaUtilities.Call<std::string>("generateUUID"), "");
}

TEST_F(Bridge, AThreadOutsideTheVmGetsNothing) {
    std::thread([] { EXPECT_FALSE(kJavaUtilities.Call("quitApp")); }).join();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Bridge, AWarningOrOneLeakedReferenceFailsATest) {
    JNIEnv* env = getJavaEnv();
    {
        const auto leaked = toJavaString(env, "leaked");
        // Runs while the reference is still held, and passes only if the check fails with this
        // text.
        EXPECT_NONFATAL_FAILURE(ExpectCleanJni(), "CountLocalReferences");
    }
    {
        // A second call, without asking whether the first one threw.
        const auto script = ownLocalRef<jclass>(env, env->FindClass("com/quillmarsh/android/Script"));
        const jmethodID method = env->GetStaticMethodID(script.get(), "forgetAnswers", "()V");
        env->CallStaticVoidMethod(script.get(), method);
        env->CallStaticVoidMethod(script.get(), method);
    }
    EXPECT_NONFATAL_FAILURE(ExpectCleanJni(), "WARNING");
}

}  // namespace
