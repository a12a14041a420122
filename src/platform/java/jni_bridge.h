#pragma once

#include <jni.h>

#include "platform/java/java_bridge.h"

namespace vh {

/// The bridge to a real Java VM. It holds no Java object between calls.
class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    JavaVM* vm_;
};

/// Standard UTF-8 both ways. JNI's own "UTF" functions speak a dialect that mangles emoji and may
/// abort on malformed text, and players type both. A null string reads as "".
std::string fromJavaString(JNIEnv* env, jstring text);
jstring toJavaString(JNIEnv* env, const std::string& text);

}  // namespace vh
