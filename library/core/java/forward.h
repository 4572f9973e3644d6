#pragma once

// The stream and collection classes of the Java-style library by name only, for headers that
// hold them in a handle or take them as parameters.

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
