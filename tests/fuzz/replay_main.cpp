// Replays inputs through a fuzz target without libFuzzer, so the seed and
// regression corpus run under any compiler: every argument is a file or a folder
// of files (read recursively, in name order; names starting with "." and README
// files are passed over; a missing folder is empty).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool IsInput(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return !name.starts_with(".") && !name.starts_with("README");
}

void Collect(const std::filesystem::path& where, std::vector<std::filesystem::path>& files) {
    std::error_code error;
    if (std::filesystem::is_regular_file(where, error)) {
        files.push_back(where);
        return;
    }
    if (!std::filesystem::is_directory(where, error))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(where)) {
        if (entry.is_regular_file() && IsInput(entry.path()))
            files.push_back(entry.path());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        Collect(argv[i], files);
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (!in.eof() && in.fail()) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        // Named before it runs, so a crash says which input it was.
        std::fprintf(stderr, "%s\n", file.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
