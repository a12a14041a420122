/*
 * Carries out static Java calls through JNI and converts values both ways. `callStatic` obtains
 * the thread's environment, opens a frame for local references, finds the class and method,
 * converts the arguments and invokes. Each step that may throw is followed by a check that clears
 * the exception, and a failure ends in an empty result.
 */
#include "platform/java/jni_bridge.h"

#include "util/log.h"

namespace vh {
namespace {

/// Releases every local reference made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }

private:
    static constexpr jint kCapacity = 32;

    JNIEnv* env_;
};

/// A thread that we attached to the VM must be detached before it ends.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

// Gives null if the thread cannot be attached. The `thread_local` is initialised only on threads
// attached here, so a thread that Java itself started is never detached by it.
JNIEnv* environmentOfThisThread(JavaVM* vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED &&
        vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

/// No other JNI call is allowed while an exception is pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;

    env->ExceptionClear();
    return true;
}

// `jvalue` is a union, so just the member that matches the held type is set. A string becomes a
// local reference that lives in the caller's frame.
jvalue toJni(JNIEnv* env, const JavaValue& value) {
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value)) converted.z = *flag;
    if (const auto* number = std::get_if<int32_t>(&value)) converted.i = *number;
    if (const auto* real = std::get_if<float>(&value)) converted.f = *real;
    if (const auto* text = std::get_if<std::string>(&value)) converted.l = toJavaString(env, *text);
    return converted;
}

// `resultCode` is the last character of the signature: "(I)F" gives 'F', while a String result
// ends in ';' and takes the default branch.
JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, char resultCode, const jvalue* args) {
    switch (resultCode) {
        case 'V': env->CallStaticVoidMethodA(owner, method, args); return {};
        case 'Z': return env->CallStaticBooleanMethodA(owner, method, args) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(owner, method, args);
        case 'F': return env->CallStaticFloatMethodA(owner, method, args);
        default: {
            const auto text =
                static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, args));
            // Reading the text needs further JNI calls, so a pending exception is left for
            // `callStatic` to clear.
            return env->ExceptionCheck() ? "" : fromJavaString(env, text);
        }
    }
}

}  // namespace

std::optional<JavaValue> JniBridge::callStatic(const JavaCall& call) {
    JNIEnv* env = environmentOfThisThread(vm_);
    if (!env) return std::nullopt;

    const LocalFrame frame(env);
    const jclass owner = env->FindClass(call.className.c_str());
    if (clearException(env)) return std::nullopt;

    const jmethodID method =
        env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> arguments;
    arguments.reserve(call.arguments.size());
    for (const JavaValue& argument : call.arguments) arguments.push_back(toJni(env, argument));

    JavaValue result = invoke(env, owner, method, call.signature.back(), arguments.data());
    // A method that throws looks to the caller like a missing one; only the log tells them apart.
    if (clearException(env)) {
        logInfo("%s.%s threw an exception", call.className.c_str(), call.method.c_str());
        return std::nullopt;
    }
    return result;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return "";

    const LocalFrame frame(env);
    const jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return "";

    // Sized in bytes, not characters: "é" takes two.
    std::string utf8(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()),
                            reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    constexpr jint kLocalReferences = 4;
    // `LocalFrame` would release the result too. `PopLocalFrame(decoded)` instead hands it over as
    // a reference in the outer frame. The four references are the bytes, the class, the charset
    // name and the string.
    env->PushLocalFrame(kLocalReferences);

    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    const jclass stringClass = env->FindClass("java/lang/String");
    const jmethodID decode = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    const jobject decoded = env->NewObject(stringClass, decode, bytes, env->NewStringUTF("UTF-8"));
    return static_cast<jstring>(env->PopLocalFrame(decoded));
}

}  // namespace vh
