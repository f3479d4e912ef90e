#include "sampledata/module_builder.h"

#include "sampledata/byte_writer.h"

namespace sampledata {

namespace {

constexpr std::uint32_t kHeadersSize = 0x200;  // one file-alignment unit
constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kResourceRva = 0x1000;
constexpr std::uint32_t kPeHeaderOffset = 0x40;
constexpr std::uint32_t kBitmapType = 2;     // RT_BITMAP
constexpr std::uint32_t kLanguage = 0x0409;  // English (United States)
constexpr std::uint32_t kSubdirectory = 0x80000000u;

std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// A resource directory table with its count of id entries (names: none).
void DirectoryHeader(ByteWriter& out, std::uint32_t idEntries) {
  out.U32(0);  // characteristics
  out.U32(0);  // time stamp
  out.U16(0);  // major version
  out.U16(0);  // minor version
  out.U16(0);  // named entries
  out.U16(idEntries);
}

// The resource section: type directory, one id directory, one language
// directory per bitmap, the data entries, then the bitmaps themselves.
std::string ResourceSection(const std::map<std::uint32_t, std::string>& bitmaps) {
  const auto count = static_cast<std::uint32_t>(bitmaps.size());
  const std::uint32_t rootSize = 16 + 8;
  const std::uint32_t idsSize = 16 + 8 * count;
  const std::uint32_t languageSize = 16 + 8;
  const std::uint32_t languagesStart = rootSize + idsSize;
  const std::uint32_t entriesStart = languagesStart + languageSize * count;
  const std::uint32_t dataStart = AlignUp(entriesStart + 16 * count, 8);

  ByteWriter out;
  DirectoryHeader(out, 1);
  out.U32(kBitmapType);
  out.U32(kSubdirectory | rootSize);

  DirectoryHeader(out, count);
  std::uint32_t index = 0;
  for (const auto& [id, dib] : bitmaps) {
    out.U32(id);
    out.U32(kSubdirectory | (languagesStart + languageSize * index++));
  }
  for (index = 0; index < count; ++index) {
    DirectoryHeader(out, 1);
    out.U32(kLanguage);
    out.U32(entriesStart + 16 * index);  // a data entry, not a directory
  }
  std::uint32_t dataOffset = dataStart;
  for (const auto& [id, dib] : bitmaps) {
    out.U32(kResourceRva + dataOffset);
    out.U32(static_cast<std::uint32_t>(dib.size()));
    out.U32(0);  // code page
    out.U32(0);  // reserved
    dataOffset = AlignUp(dataOffset + static_cast<std::uint32_t>(dib.size()), 8);
  }
  out.PadTo(8);
  for (const auto& [id, dib] : bitmaps) {
    out.Append(dib);
    out.PadTo(8);
  }
  return out.Bytes();
}

}  // namespace

std::string ModuleBuilder::Build() const {
  const std::string resources = ResourceSection(bitmaps_);
  const auto resourceSize = static_cast<std::uint32_t>(resources.size());
  const std::uint32_t rawSize = AlignUp(resourceSize, kFileAlignment);
  const std::uint32_t imageSize = kResourceRva + AlignUp(resourceSize, kSectionAlignment);

  ByteWriter out;
  // DOS header: the signature and where the module header starts.
  out.Append("MZ");
  out.Zeros(0x3C - out.Size());
  out.U32(kPeHeaderOffset);
  out.Zeros(kPeHeaderOffset - out.Size());

  out.Append(std::string_view("PE\0\0", 4));
  out.U16(0x014C);  // i386
  out.U16(1);       // sections
  out.U32(0);       // time stamp
  out.U32(0);       // symbol table
  out.U32(0);       // symbols
  out.U16(224);     // optional header size
  out.U16(0x2102);  // executable image, 32-bit machine, DLL

  out.U16(0x010B);  // PE32
  out.U8(2);        // linker version
  out.U8(0);
  out.U32(0);             // code size
  out.U32(rawSize);       // initialised data size
  out.U32(0);             // uninitialised data size
  out.U32(0);             // entry point: none, no code runs
  out.U32(0);             // code base
  out.U32(kResourceRva);  // data base
  out.U32(0x10000000);    // image base
  out.U32(kSectionAlignment);
  out.U32(kFileAlignment);
  out.U16(4);  // operating system version
  out.U16(0);
  out.U16(0);  // image version
  out.U16(0);
  out.U16(4);  // subsystem version
  out.U16(0);
  out.U32(0);  // reserved
  out.U32(imageSize);
  out.U32(kHeadersSize);
  out.U32(0);         // checksum
  out.U16(2);         // graphical subsystem
  out.U16(0);         // DLL characteristics
  out.U32(0x100000);  // stack reserve
  out.U32(0x1000);    // stack commit
  out.U32(0x100000);  // heap reserve
  out.U32(0x1000);    // heap commit
  out.U32(0);         // loader flags
  out.U32(16);        // data directories
  for (std::uint32_t directory = 0; directory < 16; ++directory) {
    const bool isResource = directory == 2;
    out.U32(isResource ? kResourceRva : 0);
    out.U32(isResource ? resourceSize : 0);
  }

  out.Append(std::string_view(".rsrc\0\0\0", 8));
  out.U32(resourceSize);  // virtual size
  out.U32(kResourceRva);
  out.U32(rawSize);
  out.U32(kHeadersSize);  // file offset
  out.U32(0);             // relocations
  out.U32(0);             // line numbers
  out.U16(0);
  out.U16(0);
  out.U32(0x40000040);  // initialised data, readable

  out.Zeros(kHeadersSize - out.Size());
  out.Append(resources);
  out.PadTo(kFileAlignment);
  return out.Bytes();
}

}  // namespace sampledata
