#pragma once

#include "version.h"

#include <cstdint>
#include <string>

class XmlReader;
class XmlWriter;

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

    // Versions and file type of the common file header.
    Version progVersion { "18.3.1" };
    Version DataVersion { "7.1.0" };  // version of the XML file formats
    std::string filetype = "Configfile";

    // Writes the Contents header of an XML file of kind tp; the caller has
    // opened the root element.
    void writefileinfo(XmlWriter& x, const std::string& tp);
    // Checks the Contents header, the reader standing on its start tag: true
    // when the file is this program's and of kind tp (the reader then stands
    // on the element after the header). A different data or newer program
    // version only warns. With silent nothing is shown; the result is the same.
    bool checkfileinfo(XmlReader& x, const std::string& tp, bool silent);
};

extern Settings* theSettings;
