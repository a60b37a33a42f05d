// Times the save-file core against the least the operating system must do for the same job,
// side by side in one run, and prints each figure with its floor and their ratio.
#include "BlockComparison.h"
#include "SaveArchive.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveSnapshot.h"

#include "BareWrite.h"
#include "Figures.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
void readWhole(const fs::path &path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(1 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
}

} // namespace

int main(int argc, char **argv) {
    const fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "rosmer-bench";
    fs::create_directories(work);

    std::printf(
        "| figure                             | ours          | floor         | ratio   | goal       |\n");
    std::printf(
        "|------------------------------------|---------------|---------------|---------|------------|\n");

    // Entry scan over a 256 MiB file holding no entry, against plain large reads of it.
    {
        const auto big = work / "big.qel";
        const std::size_t mebibytes = inputSize(256, 4);
        if (!fs::exists(big) || fs::file_size(big) != (mebibytes << 20)) {
            std::FILE *out = std::fopen(big.c_str(), "wb");
            const auto chunk = SaveFixture::pattern(1 << 20, 7);
            for (std::size_t i = 0; i < mebibytes; ++i)
                std::fwrite(chunk.data(), 1, chunk.size(), out);
            std::fclose(out);
        }
        readWhole(big);
        // Runs alternate, so that a busy moment of the machine weighs on both sides alike.
        std::vector<double> runs, floorRuns;
        for (int i = 0; i < runsOf(15); ++i) {
            floorRuns.push_back(seconds([&] { readWhole(big); }));
            runs.push_back(seconds([&] {
                auto file = FileSystem::native().openExisting(big, FileSharing::Shared);
                if (findEntry(*file, "party.bin"))
                    std::abort();
            }));
        }
        report("entry scan, 256 MiB file", median(runs), median(floorRuns), "time ≤1.3×");
    }

    // Open and one write back with its checks, against the bare system calls.
    {
        const auto save = work / "save000.qel";
        SaveFixture fixture;
        fixture.writeTo(save);
        const auto bytes = fixture.bytes();
        const std::string_view all(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        const auto nameAt = all.find(std::string_view("party.bin\0", 10));
        // The backup copy is a one-time cost per open save and is not counted: each run times
        // the open, takes the first write (with its backup) untimed, then times a write back. Runs
        // alternate with the floor's, so that a busy moment of the machine (or of its disk, which
        // both sides sync to) weighs on both sides alike.
        std::vector<double> runs, floorRuns;
        for (int i = 0; i < runsOf(201); ++i) {
            SaveDocument doc(FileSystem::native(), BackupStore(work / "backups"));
            const auto start = Clock::now();
            doc.open(save);
            const auto opened = Clock::now();
            doc.writeBack([](const Sentence &) { return true; });
            doc.setFood(doc.food() + 1);
            const auto writeStart = Clock::now();
            doc.writeBack();
            const auto end = Clock::now();
            runs.push_back(std::chrono::duration<double>(opened - start + (end - writeStart)).count());
            floorRuns.push_back(seconds([&] { bareOpenAndWrite(save, nameAt, work / "floor.lock"); }));
        }
        const double ours = median(runs);
        const double floor = median(floorRuns);
        report("open + write back", ours, floor, "time ≤2×");
        fs::remove_all(work / "backups");
    }

    // Comparing two saves of a few megabytes that differ in a handful of fields, against
    // reading both files whole.
    {
        const auto first = work / "compare-a.qel";
        const auto second = work / "compare-b.qel";
        SaveFixture fixture;
        fixture.addEntry("world.bin", SaveFixture::pattern(3 << 20, 11));
        fixture.writeTo(first);
        fixture.writeTo(second);
        {
            SaveDocument doc(FileSystem::native(), BackupStore(work / "backups"));
            doc.open(second);
            doc.setGold(doc.gold() + 1000);
            const MemberNumber member = *MemberNumber::fromNumber(2);
            doc.setCharacterField(member, CharacterField::Might, 99);
            doc.setSkill(member, Skill::Fire, SkillValue::compose(9, SkillValue::kMaster));
            doc.removeItemAtCell(member, 0);
            doc.writeBack([](const Sentence &) { return true; });
        }
        std::size_t found = 0;
        const double ours = medianSeconds(51, [&] {
            const SaveSnapshot a = SaveSnapshot::read(FileSystem::native(), first);
            const SaveSnapshot b = SaveSnapshot::read(FileSystem::native(), second);
            found = compareBlocks(a.block(), b.block()).size();
        });
        if (found == 0)
            std::abort();
        const double floor = medianSeconds(51, [&] {
            readWhole(first);
            readWhole(second);
        });
        report("compare two 3 MiB saves", ours, floor, "time ≤2×");
        fs::remove_all(work / "backups");
    }
    return 0;
}
