#pragma once

// The program's identity as it stands in file headers and the log.
inline constexpr const char* kProgramName = "OVRANDO"; // "App" of file headers, log start line
inline constexpr const char* kProgramTitle = "Ovrando"; // what the user sees
inline constexpr const char* kProgramVersion = "18.3.1";
inline constexpr const char* kMakerName = "Talvik Software"; // the maker, as generated files name it
inline constexpr const char* kDataVersion = "7.1.0"; // version of the XML file formats
