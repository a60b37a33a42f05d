// Runs a fuzz target over every file in the given folders, for builds without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv) {
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        // Each folder is walked recursively; a folder that cannot be walked stops the run with its
        // message and exit code 1.
        for (std::filesystem::recursive_directory_iterator it(argv[i], error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file())
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
            // A failing target stops the process, so every input counted here returned normally.
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
            ++inputs;
        }
        if (error) {
            std::cerr << argv[i] << ": " << error.message() << '\n';
            return 1;
        }
    }
    std::cout << inputs << " passed, 0 failed\n";
    // Exit code 1 when no file was found, so an empty or mistyped corpus path does not pass
    // silently.
    return inputs > 0 ? 0 : 1;
}
