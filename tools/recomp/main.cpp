// nurv-recomp: the build-time translator.
//
//   nurv-recomp [--facts=strict|warn] IMAGE DESCRIPTION OUTDIR
//                                           translate: verify the description's facts,
//                                           write the generated module into OUTDIR
//   nurv-recomp --report IMAGE [DESCRIPTION]
//                                           one line per function and a total; the
//                                           facts that do not hold go to stderr
//   nurv-recomp --describe ELF IMAGE OUTPUT  the description of one of our own
//                                           cartridges, from its ELF file
//
// A fact that does not hold stops the translation (--facts=strict, the
// default). With --facts=warn every one is reported as a warning, a function
// whose first PC holds nothing translatable is left out (it runs in the
// interpreter), and the sources are written as usual: every translated
// instruction still comes from the image itself.
//
// Files are rewritten only when their contents change, so that the build
// recompiles only the sets whose code changed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"
#include "tools/recomp/elf.h"
#include "tools/recomp/emit.h"
#include "tools/recomp/facts.h"
#include "tools/recomp/image.h"

#ifndef NURV_SUPPORTED_DESCRIPTION
#define NURV_SUPPORTED_DESCRIPTION "generated/supported.txt"
#endif

namespace {

const char usage[] =
    "usage: nurv-recomp [--facts=strict|warn] IMAGE DESCRIPTION OUTDIR\n"
    "       nurv-recomp --report IMAGE [DESCRIPTION]\n"
    "       nurv-recomp --describe ELF IMAGE OUTPUT\n";

bool write_if_changed(const std::string& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            if (ss.str() == text) return true;
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(path.c_str());
        return false;
    }
    return true;
}

// What reading the inputs came to: usable, an input that cannot be read
// (image, description syntax), or an image whose code the description does
// not fit (a first PC that holds nothing translatable).
enum class loaded { ok, bad_input, differs };

// With left_out, a first PC that holds nothing translatable leaves its
// function out (named there) instead of stopping.
loaded load(const std::string& image_path, const std::string& description_path, recomp::image& img,
            recomp::description& desc, recomp::analysis& a, std::vector<std::string>* left_out = nullptr) {
    std::string error;
    if (!recomp::image_load(image_path, img, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return loaded::bad_input;
    }
    std::vector<std::string> errors;
    const bool parsed = recomp::description_parse_file(description_path, desc, errors);
    if (parsed && recomp::analyse(img, desc, a, errors, left_out)) return loaded::ok;
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return parsed ? loaded::differs : loaded::bad_input;
}

// The last line of a translation that the image stops: what it means and the
// two ways on.
void print_hint(const std::string& description_path) {
    std::error_code ec;
    const bool supported = std::filesystem::equivalent(description_path, NURV_SUPPORTED_DESCRIPTION, ec);
    const std::string which =
        supported ? "the supported cartridge's description" : "its description " + description_path;
    std::fprintf(stderr,
                 "This image differs from %s: to build it anyway, configure with -DNURV_FACTS=warn; or %s "
                 "(README.md, \"Building for your ROM\").\n",
                 which.c_str(), supported ? "write a description of your own" : "correct the description");
}

int translate(const std::string& image_path, const std::string& description_path, const std::string& outdir,
              bool warn) {
    recomp::image img;
    recomp::description desc;
    recomp::analysis a;
    std::vector<std::string> left_out;
    switch (load(image_path, description_path, img, desc, a, warn ? &left_out : nullptr)) {
    case loaded::ok: break;
    case loaded::bad_input: return 1;
    case loaded::differs:
        print_hint(description_path);
        return 1;
    }
    const std::vector<std::string> mismatches = recomp::verify(desc, a);
    if (!warn && !mismatches.empty()) {
        // The first fact that does not hold stops the build.
        std::fprintf(stderr, "%s\n", mismatches.front().c_str());
        print_hint(description_path);
        return 1;
    }
    for (const std::string& l : left_out)
        std::fprintf(stderr, "warning: %s; left out, it runs in the interpreter\n", l.c_str());
    for (const std::string& m : mismatches) std::fprintf(stderr, "warning: %s\n", m.c_str());
    if (!left_out.empty() || !mismatches.empty())
        std::fprintf(stderr, "warning: %s: facts that do not hold %zu, functions left out %zu; translated anyway\n",
                     description_path.c_str(), mismatches.size(), left_out.size());
    for (const recomp::output_file& f : recomp::emit(img, desc, a))
        if (!write_if_changed(outdir + "/" + f.name, f.text)) return 1;
    return 0;
}

int report(const std::string& image_path, const std::string& description_path) {
    recomp::image img;
    recomp::description desc;
    recomp::analysis a;
    if (load(image_path, description_path, img, desc, a) != loaded::ok) return 1;
    std::fputs(recomp::report(desc, a).c_str(), stdout);
    for (const std::string& m : recomp::verify(desc, a)) std::fprintf(stderr, "%s\n", m.c_str());
    return 0;
}

int describe(const std::string& elf_path, const std::string& image_path, const std::string& output) {
    recomp::image img;
    std::string error, text;
    if (!recomp::image_load(image_path, img, error) || !recomp::describe_elf(elf_path, img, text, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return write_if_changed(output, text) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--report" && (args.size() == 2 || args.size() == 3))
        return report(args[1], args.size() == 3 ? args[2] : NURV_SUPPORTED_DESCRIPTION);
    if (!args.empty() && args[0] == "--describe" && args.size() == 4)
        return describe(args[1], args[2], args[3]);
    bool warn = false;
    if (!args.empty() && args[0].compare(0, 8, "--facts=") == 0) {
        const std::string mode = args[0].substr(8);
        if (mode != "strict" && mode != "warn") {
            std::fprintf(stderr, "nurv-recomp: --facts=%s: expected strict or warn\n", mode.c_str());
            return 2;
        }
        warn = mode == "warn";
        args.erase(args.begin());
    }
    if (args.size() == 3 && args[0].compare(0, 2, "--") != 0) return translate(args[0], args[1], args[2], warn);
    std::fputs(usage, stderr);
    return 2;
}
