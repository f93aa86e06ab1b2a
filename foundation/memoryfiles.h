#pragma once

#include <istream>
#include <memory>
#include <string>

// Files held in memory under a name. While a name is registered, the file
// layer reads it (FileReader, TextReader, XmlReader, UnpackingReader) and a
// whole-file save writes it (FileWriter) in place of the disk, so a reader can
// be driven over bytes that never touch the disk and what a writer made can be
// read back the same way. Names are taken exactly as given; nothing on disk
// is looked at for a registered name. The fuzz targets work so; the program
// itself registers none.
namespace memoryfiles {

// Registers name with these bytes, replacing what it held.
void put(const std::string& name, std::string bytes);
// Forgets name (nothing when it is not registered).
void remove(const std::string& name);
// Forgets every name.
void clear();
bool has(const std::string& name);
// The bytes of name; empty when it is not registered.
std::string bytes(const std::string& name);

// A stream over the bytes of a registered name, read from the start; null
// when the name is not registered.
std::unique_ptr<std::istream> open(const std::string& name);

} // namespace memoryfiles
