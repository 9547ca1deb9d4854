#include "common/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace velmor {
namespace {

// One iconv descriptor per call keeps the conversions safe from any thread.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as possible. On an invalid or incomplete sequence, stops
  // and reports how many input bytes were consumed (via *consumed).
  bool Run(std::string_view in, std::string& out, std::size_t* consumed) {
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[1024];
    bool ok = true;
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (rc == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        ok = false;
        break;
      }
    }
    // Flush any shift state.
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    *consumed = in.size() - inLeft;
    return ok;
  }

 private:
  iconv_t cd_;
};

std::optional<std::string> ConvertExact(const char* to, const char* from, std::string_view in) {
  Converter converter(to, from);
  if (!converter.valid()) return std::nullopt;
  std::string out;
  std::size_t consumed = 0;
  if (!converter.Run(in, out, &consumed)) return std::nullopt;
  return out;
}

// Converts, replacing each undecodable sequence start byte by `replacement`.
// For UTF-8 input the whole undecodable character is skipped.
std::string ConvertLossy(const char* to, const char* from, std::string_view in,
                         std::string_view replacement, bool utf8Input) {
  Converter converter(to, from);
  std::string out;
  if (!converter.valid()) return out;
  while (!in.empty()) {
    std::size_t consumed = 0;
    if (converter.Run(in, out, &consumed)) break;
    out.append(replacement);
    std::size_t skip = 1;
    if (utf8Input) {
      while (consumed + skip < in.size() &&
             (static_cast<unsigned char>(in[consumed + skip]) & 0xC0) == 0x80) {
        ++skip;
      }
    }
    in.remove_prefix(std::min(in.size(), consumed + skip));
  }
  return out;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
  return ConvertExact("UTF-8", "CP932", cp932);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  return ConvertExact("CP932", "UTF-8", utf8);
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
  return ConvertLossy("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", false);
}

std::string Utf8ToCp932Lossy(std::string_view utf8) {
  return ConvertLossy("CP932", "UTF-8", utf8, "?", true);
}

}  // namespace velmor
