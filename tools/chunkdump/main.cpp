// chunkdump: prints the program's chunk files as trees, for people working
// on the file formats.
#include "ChunkDump.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: chunkdump FILE...\n"
                     "Prints each chunk file (or \"mov:\" message payload) as a tree of tags,\n"
                     "sizes, child counts and the hex of the fields.\n";
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << "chunkdump: cannot open " << argv[i] << '\n';
            status = 1;
            continue;
        }
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (argc > 2)
            std::cout << "== " << argv[i] << '\n';
        movarn::tools::dump_chunks(bytes, std::cout);
    }
    return status;
}
