/*
 * Builds a minimal 32-bit PE image whose single section holds a resource tree of bitmaps.
 * AddBitmap collects id and bitmap-byte pairs, replacing an existing id. Build sorts a copy by id,
 * lays out the resource section, writes the DOS and PE headers and the section table into the
 * first 0x200 bytes, and copies the section after them. Build can also report file offsets through
 * Layout, and Write saves the built bytes with WriteFileAtomically.
 */
#include "modulekit/resource_module_writer.h"

#include <algorithm>
#include <string_view>

#include "platform/atomic_file.h"

namespace modulekit {

namespace {

// Raw section data starts and ends on 0x200-byte file boundaries; in memory, sections sit on
// 0x1000-byte boundaries.
constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kResourceAddress = 0x1000;  // the one section's virtual address
// The PE signature follows the 64-byte DOS header directly.
constexpr std::uint32_t kPeOffset = 0x40;
constexpr std::uint32_t kOptionalHeaderSize = 224;
constexpr std::uint32_t kRtBitmap = 2;
constexpr std::uint32_t kLanguage = 0x0409;
// The high bit of an entry's offset marks it as pointing to another directory rather than a data
// entry.
constexpr std::uint32_t kSubdirectory = 0x80000000u;

// Rounds up to a multiple of to: Align(0x201, 0x200) is 0x400.
std::uint32_t Align(std::uint64_t value, std::uint32_t to) {
  return static_cast<std::uint32_t>((value + to - 1) / to * to);
}

// Writes little-endian into bytes that already exist, so the vector must already reach at + bytes.
void Set(std::vector<std::uint8_t>& out, std::uint64_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A directory of the resource tree with no named entries.
void SetDirectory(std::vector<std::uint8_t>& rsrc, std::uint64_t at, std::uint32_t idEntries) {
  // A directory header is 16 bytes with the id-entry count at offset 14; the other fields stay
  // zero.
  Set(rsrc, at + 14, idEntries, 2);
}

}  // namespace

void ResourceModuleWriter::AddBitmap(std::uint32_t id, std::vector<std::uint8_t> dib) {
  const auto same =
      std::find_if(bitmaps_.begin(), bitmaps_.end(), [id](const auto& b) { return b.first == id; });
  if (same != bitmaps_.end())
    same->second = std::move(dib);
  else
    bitmaps_.emplace_back(id, std::move(dib));
}

std::vector<std::uint8_t> ResourceModuleWriter::Build(Layout* layout) const {
  // Build is const, so it sorts a copy; the directory must list ids in ascending order.
  auto bitmaps = bitmaps_;
  std::sort(bitmaps.begin(), bitmaps.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::uint32_t n = static_cast<std::uint32_t>(bitmaps.size());

  // The resource section: root (type) directory, name directory, one
  // language directory per bitmap, the data entries, then the bitmaps.
  const std::uint32_t nameDir = 24;
  // Each id entry is 8 bytes after the 16-byte directory header; with two bitmaps, languageDirs is
  // 56, dataEntries is 104 and the first bitmap sits at Align(136, 8) = 136.
  const std::uint32_t languageDirs = nameDir + 16 + 8 * n;
  const std::uint32_t dataEntries = languageDirs + 24 * n;
  std::uint32_t dataAt = Align(dataEntries + 16 * n, 8);
  std::vector<std::uint32_t> bitmapAt;
  for (const auto& b : bitmaps) {
    bitmapAt.push_back(dataAt);
    dataAt = Align(dataAt + b.second.size(), 8);
  }
  // Zero-filled, so code page and reserved fields need no writes.
  std::vector<std::uint8_t> rsrc(dataAt, 0);
  SetDirectory(rsrc, 0, 1);
  Set(rsrc, 16, kRtBitmap, 4);
  Set(rsrc, 20, kSubdirectory | nameDir, 4);
  SetDirectory(rsrc, nameDir, n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t entry = nameDir + 16 + 8 * i;
    const std::uint32_t languageDir = languageDirs + 24 * i;
    const std::uint32_t dataEntry = dataEntries + 16 * i;
    Set(rsrc, entry, bitmaps[i].first, 4);
    Set(rsrc, entry + 4, kSubdirectory | languageDir, 4);
    SetDirectory(rsrc, languageDir, 1);
    Set(rsrc, languageDir + 16, kLanguage, 4);
    Set(rsrc, languageDir + 20, dataEntry, 4);
    // Data entries hold virtual addresses, meaning the section's address plus the offset within
    // the section.
    Set(rsrc, dataEntry, kResourceAddress + bitmapAt[i], 4);
    Set(rsrc, dataEntry + 4, static_cast<std::uint32_t>(bitmaps[i].second.size()), 4);
    std::copy(bitmaps[i].second.begin(), bitmaps[i].second.end(), rsrc.begin() + bitmapAt[i]);
  }

  // The raw size is rounded to the file alignment, and the headers take exactly one 0x200 block
  // before the section.
  const std::uint32_t rawSize = Align(rsrc.size(), kFileAlignment);
  std::vector<std::uint8_t> out(kFileAlignment + rawSize, 0);
  out[0] = 'M';
  out[1] = 'Z';
  // Offset 0x3C of the DOS header tells loaders where the PE signature is.
  Set(out, 0x3C, kPeOffset, 4);
  const std::uint32_t pe = kPeOffset;
  out[pe] = 'P';
  out[pe + 1] = 'E';
  Set(out, pe + 4, 0x14C, 2);  // i386
  Set(out, pe + 6, 1, 2);      // one section
  Set(out, pe + 20, kOptionalHeaderSize, 2);
  Set(out, pe + 22, 0x2102, 2);  // executable image, 32-bit, library
  const std::uint32_t opt = pe + 24;
  Set(out, opt, 0x10B, 2);            // PE32
  Set(out, opt + 8, rawSize, 4);      // initialised data
  Set(out, opt + 28, 0x10000000, 4);  // image base
  Set(out, opt + 32, kSectionAlignment, 4);
  Set(out, opt + 36, kFileAlignment, 4);
  Set(out, opt + 40, 4, 2);  // operating system version 4.0
  Set(out, opt + 48, 4, 2);  // subsystem version 4.0
  // Image size covers the headers' page plus the section rounded up to the section alignment.
  Set(out, opt + 56, kResourceAddress + Align(rsrc.size(), kSectionAlignment), 4);  // image size
  Set(out, opt + 60, kFileAlignment, 4);                                            // header size
  Set(out, opt + 68, 2, 2);         // windows subsystem
  Set(out, opt + 72, 0x100000, 4);  // stack and heap reserve and commit
  Set(out, opt + 76, 0x1000, 4);
  Set(out, opt + 80, 0x100000, 4);
  Set(out, opt + 84, 0x1000, 4);
  Set(out, opt + 92, 16, 4);  // data directories
  // Data directory index 2 is the resource table, giving its address and exact size.
  Set(out, opt + 96 + 8 * 2, kResourceAddress, 4);
  Set(out, opt + 96 + 8 * 2 + 4, static_cast<std::uint32_t>(rsrc.size()), 4);
  const std::uint32_t section = opt + kOptionalHeaderSize;
  std::copy_n(".rsrc", 5, out.begin() + section);
  // Virtual size is the exact tree size; raw size at section + 16 is the aligned size.
  Set(out, section + 8, static_cast<std::uint32_t>(rsrc.size()), 4);
  Set(out, section + 12, kResourceAddress, 4);
  Set(out, section + 16, rawSize, 4);
  Set(out, section + 20, kFileAlignment, 4);
  Set(out, section + 36, 0x40000040, 4);  // initialised data, readable
  std::copy(rsrc.begin(), rsrc.end(), out.begin() + kFileAlignment);

  // The reported offsets are file offsets, so each in-section offset is moved by the section's
  // start at 0x200.
  if (layout) {
    *layout = {};
    layout->headersEnd = section + 40;
    layout->sectionHeader = section;
    layout->resourceSection = kFileAlignment;
    for (std::uint32_t i = 0; i < n; ++i) {
      layout->nameEntries.push_back(kFileAlignment + nameDir + 16 + 8 * i);
      layout->dataEntries.push_back(kFileAlignment + dataEntries + 16 * i);
      layout->bitmaps.push_back(kFileAlignment + bitmapAt[i]);
    }
  }
  return out;
}

bool ResourceModuleWriter::Write(const std::filesystem::path& path) const {
  const std::vector<std::uint8_t> bytes = Build();
  return platform::WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace modulekit
