// Writes the English language file (englishLanguageFile) to the file named by
// its one argument; run by the build to lay english.lang beside the program.

#include "texts/englishlanguage.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <english.lang to write>\n", argv[0]);
        return 2;
    }
    const std::string text = englishLanguageFile();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
