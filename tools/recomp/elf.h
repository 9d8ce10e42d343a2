// Descriptions of our own cartridges, made from their ELF files.
//
// Every symbol that names code becomes a function line: function symbols
// and the plain labels of assembly sources, wherever a $a or $t mapping
// symbol says the bytes are ARM or Thumb code. Code linked to run from work
// RAM gets from= its load address in the image. Every byte of the image that
// no mapping symbol calls code (literal pools, tables, constants, padding)
// becomes data, which is never translated. A symbol whose first instruction
// cannot be translated is left out with a comment saying so.
#pragma once

#include <string>

#include "tools/recomp/image.h"

namespace recomp {

bool describe_elf(const std::string& elf_path, const image& img, std::string& text,
                  std::string& error);

}  // namespace recomp
