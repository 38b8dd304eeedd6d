#pragma once

#include <jni.h>
#include <optional>
#include <string>

// JNI's own string functions speak a modified UTF-8, and abort on anything else. These take any bytes.

/// A new local reference; null, with an exception pending, when the VM is out of memory.
jstring toJava(JNIEnv& java, const std::string& utf8);

/// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv& java, jstring text);
