#pragma once

#include <cstdint>
#include <string>

// The program's configuration, read directly through its fields by every
// subsystem. theSettings always points at a live object (the built-in
// defaults until start-up makes the run's own).
//
// NOTE: only the fields the file machinery needs stand here so far; the whole
// settings object with its file comes next.
class Settings
{
public:
    // log file
    int64_t logConfig = 51;  // GLOBAL, GENERAL, XML and TEXT
    bool logLineNumbers = false;
    int flushlim = 200;
    int64_t breaklogsize = 268435456;

    // XML files
    bool structuredXml = true;
    bool writeCompactTags = false;
    bool upperCaseElements = false;
    int taglim = 20;
    bool addAbsSchemaLoc = false;
    std::string isoEncoding;
    std::string programPath;  // folder of the running program

    // text files
    int fileImpClass = 0;  // 0 stream, 1 8-bit text file for ANSI and ASCII
    bool detectEncoding = true;
    int detectEncodingTestSize = 16384;
    int encTournament = 2;  // settings and competition files
    int encImpExp = 1;      // XML dump, import and export

    int flags = 0;  // bit 256: XML reading problems also in a message box
    bool showTruePerc = false;
    int dfltMonth = 1;
    int dfltDay = 1;
    std::string simpleCryptKey = "5t7\xC3\xABmQRW";
};

extern Settings* theSettings;
