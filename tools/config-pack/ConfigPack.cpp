/*
 * Run picks one of three modes from the argument count and first argument, and turns exceptions
 * into an error line and exit code 1. All modes look codecs up by table name: the single-table
 * modes through CodecOf, which throws on an unknown name, and PackDirectory directly, so it can
 * collect failures instead of stopping at the first. PackDirectory works in stages (match names,
 * pack in memory, write), and each stage starts only if the previous one reported nothing.
 */
#include "tools/config-pack/ConfigPack.h"

#include "game/config/json/ConfigJson.h"

#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace configpack {

namespace fs = std::filesystem;
using config::json::Json;
using config::json::TableCodec;

namespace {

constexpr const char* Usage = "usage: config-pack SRC_DIR OUT_DIR\n"
                              "       config-pack --table NAME IN.json OUT\n"
                              "       config-pack --dump NAME FILE\n";

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Json ReadSource(const fs::path& path) {
    const auto bytes = ReadFile(path);
    try {
        return config::json::ParseSource({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } catch (const config::json::ConfigSourceError& error) {
        // The path is added here because the caller's handler prints only the exception's text.
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

const TableCodec& CodecOf(const std::string& name) {
    const TableCodec* codec = config::json::FindTableCodec(name);
    if (!codec) throw std::runtime_error("not a table's file name: " + name);
    return *codec;
}

} // namespace

std::vector<std::string> PackDirectory(const fs::path& sourceDir, const fs::path& outputDir) {
    std::vector<std::string> failures;
    // The set gives failures a sorted order, whatever order the directory lists its files in.
    std::set<std::string, std::less<>> sources;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(sourceDir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            sources.insert(entry.path().stem().string());
    }
    // When the directory cannot be opened, the loop above runs zero times; without this check
    // every table would be reported as missing.
    if (error) return {"cannot list " + sourceDir.string() + ": " + error.message()};

    for (const auto& name : sources) {
        if (!config::json::FindTableCodec(name)) failures.push_back("not a table's file name: " + name + ".json");
    }
    for (const auto& codec : config::json::AllTableCodecs()) {
        if (!sources.contains(codec.fileName))
            failures.push_back("missing source: " + std::string(codec.fileName) + ".json");
    }
    // Both name checks finish first, so one run reports unknown and missing sources together.
    if (!failures.empty()) return failures;

    std::map<std::string, std::vector<std::uint8_t>> packed;
    for (const auto& codec : config::json::AllTableCodecs()) {
        const std::string name(codec.fileName);
        try {
            packed.emplace(name, codec.pack(ReadSource(sourceDir / (name + ".json"))));
        } catch (const std::exception& e) {
            // Keep going after a bad source, so that one run names every table that fails to pack.
            failures.emplace_back(e.what());
        }
    }
    if (!failures.empty()) return failures;

    fs::create_directories(outputDir, error);
    if (error) return {"cannot create " + outputDir.string() + ": " + error.message()};
    for (const auto& [name, bytes] : packed) {
        try {
            WriteFile(outputDir / (name + ".bytes"), bytes);
        } catch (const std::exception& e) {
            // A failed write does not stop the loop, so the other tables' files may still be
            // written.
            failures.emplace_back(e.what());
        }
    }
    return failures;
}

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 4 && args[0] == "--table") {
            // The source is read and packed before WriteFile truncates OUT, so a bad input leaves
            // an existing output as it was.
            WriteFile(args[3], CodecOf(args[1]).pack(ReadSource(args[2])));
            return 0;
        }
        if (args.size() == 3 && args[0] == "--dump") {
            out << CodecOf(args[1]).dump(ReadFile(args[2])).dump(2) << '\n';
            return 0;
        }
        // An incomplete option such as "--dump NAME" also has two arguments; the prefix test sends
        // it to the usage text and exit code 2 instead of treating "--dump" as a directory.
        if (args.size() == 2 && !args[0].starts_with("--")) {
            const auto failures = PackDirectory(args[0], args[1]);
            for (const auto& failure : failures)
                err << "config-pack: " << failure << '\n';
            if (!failures.empty()) return 1;
            out << "config-pack: packed " << config::json::AllTableCodecs().size() << " tables into " << args[1]
                << '\n';
            return 0;
        }
        err << Usage;
        return 2;
    } catch (const std::exception& e) {
        err << "config-pack: " << e.what() << '\n';
        return 1;
    }
}

} // namespace configpack
