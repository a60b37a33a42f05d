// Writes the seed corpora of the save-file fuzz targets with the test fixture builder:
//   make_fuzz_seeds fuzz/corpus
#include "SaveFixture.h"

#include <filesystem>

int main(int argc, char **argv) {
    const std::filesystem::path corpus = argc > 1 ? argv[1] : "fuzz/corpus";
    for (const char *target : {"archive", "document"}) {
        const auto folder = corpus / target;
        std::filesystem::create_directories(folder);
        SaveFixture().writeTo(folder / "plain.qel");
        SaveFixture().setHeaderSize(8).writeTo(folder / "misaligned.qel");
        SaveFixture().removeEntry("header.bin").writeTo(folder / "no-header.qel");
        SaveFixture().setPartyOffset(1000).writeTo(folder / "offset-1000.qel");
        SaveFixture().cutAt(SaveFixture().partyOffset() + 32767).writeTo(folder / "cut.qel");
        SaveFixture().removeEntry("party.bin").writeTo(folder / "no-party.qel");
    }
    return 0;
}
