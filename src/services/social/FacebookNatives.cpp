// The native methods of the shell's social-network class. The shell calls them on the main thread.

#include <optional>

#include "app/GameManagerBase.h"
#include "engine/java/Jni.h"
#include "services/social/FacebookManager.h"
#include "util/Split.h"

using engine::fromJavaString;

namespace {

// A code outside these three gives no result, which lets the caller drop it without running a
// callback.
std::optional<FacebookManager::EGameRequestResult> ResultOf(int shellCode) {
    switch (shellCode) {
        case 1: return FacebookManager::GameRequestSent;
        case -1: return FacebookManager::GameRequestFailed;
        case 0: return FacebookManager::GameRequestCancelled;
        default: return std::nullopt;
    }
}

}  // namespace

// The Java runtime finds these functions by their exported names, built from package, class and
// method. Renaming any of those on one side alone breaks the link.
#define NATIVE(name) extern "C" JNIEXPORT void JNICALL Java_com_quillmarsh_android_FacebookManager_##name

NATIVE(nativeOnLogin)(JNIEnv*, jclass, jboolean ok) {
    FacebookManager::Get().NativeOnLogin(ok);
}

NATIVE(nativeOnFetchMeDetails)(JNIEnv*, jclass, jboolean ok) {
    FacebookManager::Get().NativeOnFetchMeDetails(ok);
}

NATIVE(nativeOnFetchFriendsDetails)(JNIEnv*, jclass, jboolean ok) {
    FacebookManager::Get().NativeOnFetchFriendsDetails(ok);
}

NATIVE(nativeOnGameRequestResult)(JNIEnv* env, jclass, jint code, jstring recipientIds) {
    // Cleared before the code is looked at, so the ids of an earlier request never outlast a new
    // report. Code 1 with "12,34" leaves two ids, code 0 reports a cancelled request with none,
    // and code 5 only clears the list.
    g_GameRequestResultUsersList.clear();
    const auto result = ResultOf(code);
    if (!result) return;
    if (result == FacebookManager::GameRequestSent) {
        g_GameRequestResultUsersList = Split(fromJavaString(env, recipientIds), ',');
    }
    FacebookManager::Get().OnGameRequestCompletionResult(*result, g_GameRequestResultUsersList);
}

NATIVE(nativeOnShareResult)(JNIEnv* env, jclass, jboolean ok, jstring text) {
    // FacebookManager has no callback for sharing, so this result goes to the hub instead.
    Hub().OnNativeFacebookShareResult(ok, fromJavaString(env, text));
}

NATIVE(nativeOnFetchPendingGameRequests)(JNIEnv*, jclass, jboolean ok) {
    FacebookManager::Get().NativeOnFetchPendingGameRequests(ok);
}

NATIVE(nativeOnFetchPendingGameRequest)
(JNIEnv* env, jclass, jstring requestId, jstring second, jstring third, jstring fourth) {
    // The names here only count positions. Texts "a", "b" and "c" end up as fourthText "a",
    // secondText "b" and thirdText "c".
    FacebookManager::Get().NativeOnFetchPendingGameRequest(
        fromJavaString(env, requestId), fromJavaString(env, second), fromJavaString(env, third),
        fromJavaString(env, fourth));
}

NATIVE(nativeOnDeletePendingGameRequest)(JNIEnv* env, jclass, jboolean ok, jstring requestId) {
    FacebookManager::Get().NativeOnDeletePendingGameRequest(ok, fromJavaString(env, requestId));
}
