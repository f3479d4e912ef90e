#include "platform/resource_module.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/byte_view.h"
#include "platform/dib.h"

namespace platform {

// Where a module's bytes come from: a file read at offsets, or memory.
class ResourceModule::Source {
 public:
  virtual ~Source() = default;
  virtual std::uint64_t Size() const = 0;
  // Fills out from offset; false when the bytes are not all there.
  virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

namespace {

constexpr std::uint32_t kRtBitmap = 2;
constexpr std::uint32_t kHighBit = 0x80000000u;
// The loader of the platform refuses more sections than this.
constexpr std::uint32_t kMaxSections = 96;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint64_t kResourceDirectoryIndex = 2;

class MemorySource final : public ResourceModule::Source {
 public:
  explicit MemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    if (offset > bytes_.size() || out.size() > bytes_.size() - offset) return false;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

class FileSource final : public ResourceModule::Source {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t Size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    if (offset > size_ || out.size() > size_ - offset) return false;
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t got =
          ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;  // an error, or the file was cut since it was opened
      done += static_cast<std::size_t>(got);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t size_;
};

struct Section {
  std::uint64_t address;  // relative virtual address
  std::uint64_t extent;   // bytes of the section that the file holds
  std::uint64_t fileOffset;
};

struct DirectoryEntry {
  std::uint32_t name;
  std::uint32_t value;
};

// Reads the headers and the bitmap part of the resource tree.
class Parser {
 public:
  explicit Parser(const ResourceModule::Source& source) : source_(source) {}

  // False when the headers are not those of a 32-bit PE module.
  bool ReadHeaders() {
    std::vector<std::uint8_t> dos;
    if (!Read(0, 64, dos)) return false;
    ByteView dosView(dos);
    if (dos[0] != 'M' || dos[1] != 'Z') return false;
    const std::uint64_t peAt = dosView.U32(0x3C);

    std::vector<std::uint8_t> pe;
    if (!Read(peAt, 24, pe)) return false;
    ByteView peView(pe);
    if (pe[0] != 'P' || pe[1] != 'E' || pe[2] != 0 || pe[3] != 0) return false;
    const std::uint32_t sectionCount = peView.U16(6);
    const std::uint32_t optionalSize = peView.U16(20);
    if (sectionCount > kMaxSections) return false;

    std::vector<std::uint8_t> optional;
    if (!Read(peAt + 24, optionalSize, optional)) return false;
    ByteView opt(optional);
    if (opt.U16(0) != kPe32Magic) return false;
    const std::uint32_t directoryCount = opt.U32(92);
    if (!opt.Ok()) return false;
    if (directoryCount > kResourceDirectoryIndex) {
      resourceAddress_ = opt.U32(96 + 8 * kResourceDirectoryIndex);
      if (!opt.Ok()) return false;
    }

    std::vector<std::uint8_t> table;
    if (!Read(peAt + 24 + optionalSize, std::uint64_t{sectionCount} * 40, table)) return false;
    ByteView tableView(table);
    for (std::uint32_t i = 0; i < sectionCount; ++i) {
      const std::uint64_t at = i * 40;
      const std::uint32_t virtualSize = tableView.U32(at + 8);
      const std::uint32_t address = tableView.U32(at + 12);
      const std::uint32_t rawSize = tableView.U32(at + 16);
      const std::uint32_t rawAt = tableView.U32(at + 20);
      // Bytes past the virtual size are padding; bytes past the raw size are
      // not in the file.
      const std::uint32_t extent = virtualSize ? std::min(virtualSize, rawSize) : rawSize;
      sections_.push_back({address, extent, rawAt});
    }
    return true;
  }

  // The bitmap entries: the first language of each integer id under the
  // integer type RT_BITMAP. Broken entries are left out. The tree is walked
  // exactly three levels deep, so a directory that points back up cannot
  // make it loop.
  std::vector<ResourceModule::Entry> ReadBitmapEntries() {
    std::vector<ResourceModule::Entry> entries;
    if (resourceAddress_ == 0) return entries;
    const std::vector<DirectoryEntry> types = ReadDirectory(0);
    const auto type = std::find_if(types.begin(), types.end(), [](const DirectoryEntry& e) {
      return e.name == kRtBitmap && (e.value & kHighBit);
    });
    if (type == types.end()) return entries;
    for (const DirectoryEntry& name : ReadDirectory(type->value & ~kHighBit)) {
      if ((name.name & kHighBit) || name.name > 0xFFFF || !(name.value & kHighBit)) continue;
      const std::vector<DirectoryEntry> languages = ReadDirectory(name.value & ~kHighBit);
      if (languages.empty() || (languages.front().value & kHighBit)) continue;
      std::vector<std::uint8_t> data;
      if (!ReadResource(languages.front().value, 16, data)) continue;
      ByteView dataView(data);
      const std::uint32_t address = dataView.U32(0);
      const std::uint32_t size = dataView.U32(4);
      const std::optional<std::uint64_t> at = FileOffset(address, size);
      if (!at) continue;
      entries.push_back({static_cast<std::uint16_t>(name.name), *at, size});
    }
    // The directory should be sorted already; the first entry of an id wins.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.id < b.id; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const auto& a, const auto& b) { return a.id == b.id; }),
                  entries.end());
    return entries;
  }

 private:
  bool Read(std::uint64_t offset, std::uint64_t count, std::vector<std::uint8_t>& out) {
    if (offset > source_.Size() || count > source_.Size() - offset) return false;
    out.resize(static_cast<std::size_t>(count));
    return source_.ReadAt(offset, out);
  }

  // The file offset of count bytes at a relative virtual address, when one
  // section of the file holds them all.
  std::optional<std::uint64_t> FileOffset(std::uint64_t address, std::uint64_t count) const {
    for (const Section& s : sections_) {
      if (address < s.address || address - s.address > s.extent) continue;
      const std::uint64_t into = address - s.address;
      if (count > s.extent - into) continue;
      const std::uint64_t at = s.fileOffset + into;
      if (at > source_.Size() || count > source_.Size() - at) continue;
      return at;
    }
    return std::nullopt;
  }

  // count bytes at an offset from the start of the resource tree.
  bool ReadResource(std::uint64_t offset, std::uint64_t count, std::vector<std::uint8_t>& out) {
    const std::optional<std::uint64_t> at = FileOffset(resourceAddress_ + offset, count);
    return at && Read(*at, count, out);
  }

  std::vector<DirectoryEntry> ReadDirectory(std::uint64_t offset) {
    std::vector<std::uint8_t> header;
    if (!ReadResource(offset, 16, header)) return {};
    ByteView headerView(header);
    const std::uint64_t count = std::uint64_t{headerView.U16(12)} + headerView.U16(14);
    std::vector<std::uint8_t> raw;
    if (!ReadResource(offset + 16, count * 8, raw)) return {};
    ByteView rawView(raw);
    std::vector<DirectoryEntry> entries;
    entries.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
      entries.push_back({rawView.U32(8 * i), rawView.U32(8 * i + 4)});
    return entries;
  }

  const ResourceModule::Source& source_;
  std::vector<Section> sections_;
  std::uint64_t resourceAddress_ = 0;
};

}  // namespace

ResourceModule::ResourceModule(std::unique_ptr<Source> source) : source_(std::move(source)) {}

ResourceModule::~ResourceModule() = default;

std::unique_ptr<ResourceModule> ResourceModule::Open(std::unique_ptr<Source> source) {
  Parser parser(*source);
  if (!parser.ReadHeaders()) return nullptr;
  std::vector<Entry> bitmaps = parser.ReadBitmapEntries();
  std::unique_ptr<ResourceModule> module(new ResourceModule(std::move(source)));
  module->bitmaps_ = std::move(bitmaps);
  return module;
}

std::unique_ptr<ResourceModule> ResourceModule::Load(const std::filesystem::path& path) {
  // Non-blocking, so that a named pipe in place of a graphics file cannot
  // stall the caller; only regular files are taken.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return Open(std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(info.st_size)));
}

std::unique_ptr<ResourceModule> ResourceModule::FromBytes(std::vector<std::uint8_t> bytes) {
  return Open(std::make_unique<MemorySource>(std::move(bytes)));
}

std::optional<std::vector<std::uint8_t>> ResourceModule::BitmapBytes(std::int64_t id) const {
  if (id < 0 || id > 0xFFFF) return std::nullopt;
  const auto it = std::lower_bound(bitmaps_.begin(), bitmaps_.end(), id,
                                   [](const Entry& e, std::int64_t v) { return e.id < v; });
  if (it == bitmaps_.end() || it->id != id) return std::nullopt;
  std::vector<std::uint8_t> bytes(it->size);
  if (!source_->ReadAt(it->offset, bytes)) return std::nullopt;
  return bytes;
}

std::optional<Surface> ResourceModule::LoadBitmap(std::int64_t id) const {
  Surface out;
  if (!LoadBitmapInto(id, out)) return std::nullopt;
  return out;
}

bool ResourceModule::LoadBitmapInto(std::int64_t id, Surface& out) const {
  const std::optional<std::vector<std::uint8_t>> bytes = BitmapBytes(id);
  if (bytes) return DecodeDibInto(*bytes, out);
  out = Surface();
  return false;
}

}  // namespace platform
