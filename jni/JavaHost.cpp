/*
 * Answers a host call by looking up a static Java method, calling it with string arguments and
 * turning its result into a reply. All of this runs in a local reference frame of its own, and a
 * step that fails yields no reply.
 */
#include "JavaHost.h"

#include "JavaString.h"
#include "core/Log.h"

using namespace engine;

namespace {

/// Stops at the first step that raises an exception, and leaves that to the caller.
std::optional<HostReply> invoke(JNIEnv& java, const HostCall& call) {
    const jclass owner = java.FindClass(call.className.c_str());
    const jmethodID method =
        owner ? java.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method)
        return std::nullopt;

    std::vector<jvalue> arguments;
    for (const std::string& text : call.arguments) {
        if (!(arguments.emplace_back().l = toJava(java, text)))
            return std::nullopt;
    }

    HostReply reply;
    jobject returned = nullptr;
    // The end of the signature picks the call. Anything but void and boolean is taken to return a
    // String, as the cast below needs.
    if (call.signature.ends_with(")V"))
        java.CallStaticVoidMethodA(owner, method, arguments.data());
    else if (call.signature.ends_with(")Z"))
        reply.flag = java.CallStaticBooleanMethodA(owner, method, arguments.data());
    else
        returned = java.CallStaticObjectMethodA(owner, method, arguments.data());

    // Checked before the result is read, because JNI allows few calls while an exception is
    // pending.
    if (java.ExceptionCheck()) {
        logLine("the host's %s threw an exception", call.method.c_str());
        return std::nullopt;
    }
    reply.text = fromJava(java, static_cast<jstring>(returned));
    return reply;
}

} // namespace

std::optional<HostReply> JavaHost::answer(const HostCall& call) {
    JNIEnv* java = nullptr;
    // Fails on a thread that is not attached to the VM.
    if (m_machine.GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_4) != JNI_OK)
        return std::nullopt;

    // The class, the result, and one for each argument.
    const bool hasFrame = java->PushLocalFrame(static_cast<jint>(2 + call.arguments.size())) == JNI_OK;
    auto reply = hasFrame ? invoke(*java, call) : std::nullopt;
    // Also clears the error that a failed PushLocalFrame leaves.
    java->ExceptionClear();
    if (hasFrame)
        java->PopLocalFrame(nullptr);
    return reply;
}
