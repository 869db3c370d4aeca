#pragma once
// One text serialised in the .NET Remoting Binary Format (the form the purchases file has always
// had on the phone), written and read back:
//
//   offset  size  field
//   0       1     record type 0 (serialisation header)
//   1       4     root id 1            (little-endian Int32, as every integer here)
//   5       4     header id -1
//   9       4     major version 1
//   13      4     minor version 0
//   17      1     record type 6 (object string)
//   18      4     object id 1
//   22      1-5   byte length of the text, 7 bits per byte, low bits first, high bit = more
//   ...     n     the text's bytes
//   ...     1     record type 11 (message end)
//
// Read() is strict: every field above must hold exactly that value, the length prefix must be
// 1 to 5 bytes, fit an Int32 and fit the bytes that follow, and the message-end record must come
// right after the text. Bytes after the message end are ignored. Any other input throws
// NrbfFormatError with what was wrong and where; nothing is read past the end of the input.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantora::Qarvel {

class NrbfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct NrbfString {
    static std::string Write(std::string_view text);
    static std::string Read(std::string_view bytes);
};

}  // namespace Vantora::Qarvel
