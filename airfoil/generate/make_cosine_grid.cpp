// Writes the table of the cosine grid (kCosineGrid) as a C++ source file, each
// number in hexadecimal floating point so that it reads back exactly.
//   kalmora_make_cosine_grid OUT.cpp
#include "airfoil/cosine_grid.h"

#include <cstdio>
#include <memory>

namespace {

bool writeArray(std::FILE* f, const double* values, std::size_t count) {
    std::fputs("    {{", f);
    for (std::size_t i = 0; i < count; ++i)
        std::fprintf(f, "%s%a,", i % 4 == 0 ? "\n        " : " ", values[i]);
    return std::fputs("\n    }},\n", f) >= 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    auto grid = std::make_unique<kalmora::airfoil::CosineGrid>();
    kalmora::airfoil::ComputeCosineGrid(*grid);
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Made by kalmora_make_cosine_grid when the program is built; do not edit.\n"
               "#include \"airfoil/cosine_grid.h\"\n\n"
               "namespace kalmora::airfoil {\n\nconst CosineGrid kCosineGrid = {\n",
               f);
    bool ok = writeArray(f, grid->x.data(), grid->x.size()) &&
              writeArray(f, grid->u.data(), grid->u.size()) &&
              writeArray(f, grid->a0Half.data(), grid->a0Half.size()) &&
              writeArray(f, grid->cmHalf.data(), grid->cmHalf.size()) &&
              writeArray(f, grid->a0Quarter.data(), grid->a0Quarter.size()) &&
              writeArray(f, grid->cmQuarter.data(), grid->cmQuarter.size());
    ok = std::fputs("};\n\n} // namespace kalmora::airfoil\n", f) >= 0 && ok;
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
