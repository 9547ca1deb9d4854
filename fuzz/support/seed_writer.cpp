// velmor_fuzz_seed OUT CONTROL FILE[#FIRST[-LAST]][:BYTES]...
// Writes one seed input: the control bytes (decimal values separated by
// commas, or "-" for none), then the files joined by the part separator of
// the fuzz targets, each cut to its lines FIRST to LAST (counted from 0,
// line feeds kept) and then to its first BYTES bytes when asked.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "fuzz/support/fuzz_files.h"

namespace {

// Lines first to last of `bytes` (counted from 0), their line feeds kept.
std::string Lines(const std::string& bytes, std::size_t first, std::size_t last) {
  std::size_t begin = 0;
  for (std::size_t line = 0; line < first && begin < bytes.size(); ++line) {
    begin = std::min(bytes.find('\n', begin), bytes.size() - 1) + 1;
  }
  std::size_t end = begin;
  for (std::size_t line = first; line <= last && end < bytes.size(); ++line) {
    end = std::min(bytes.find('\n', end), bytes.size() - 1) + 1;
  }
  return bytes.substr(begin, end - begin);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: velmor_fuzz_seed OUT CONTROL FILE[#FIRST[-LAST]][:BYTES]...\n";
    return 2;
  }
  std::string seed;
  if (std::string(argv[2]) != "-") {
    std::istringstream controls(argv[2]);
    for (std::string value; std::getline(controls, value, ',');) {
      seed.push_back(static_cast<char>(std::stoi(value)));
    }
  }
  for (int i = 3; i < argc; ++i) {
    std::string file = argv[i];
    std::size_t limit = std::string::npos;
    std::size_t firstLine = 0, lastLine = std::string::npos;
    if (const std::size_t colon = file.rfind(':'); colon != std::string::npos) {
      limit = std::stoul(file.substr(colon + 1));
      file.resize(colon);
    }
    if (const std::size_t hash = file.rfind('#'); hash != std::string::npos) {
      const std::string range = file.substr(hash + 1);
      const std::size_t dash = range.find('-');
      firstLine = std::stoul(range.substr(0, dash));
      lastLine = dash == std::string::npos ? firstLine : std::stoul(range.substr(dash + 1));
      file.resize(hash);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "velmor_fuzz_seed: cannot read " << file << '\n';
      return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (i > 3) seed += velmor::fuzzing::kPartSeparator;
    seed += Lines(bytes, firstLine, lastLine).substr(0, limit);
  }
  std::ofstream(argv[1], std::ios::binary | std::ios::trunc) << seed;
  return 0;
}
