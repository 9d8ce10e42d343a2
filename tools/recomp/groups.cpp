// Facts about a group of a set's functions.
#include "tools/recomp/groups.h"

namespace recomp {

// Splits at the first colon, A-B before it and KEY=VALUE after, and fails unless counted holds an
// '=' that is not its first character.
bool group_value_parse(fact& f) {
    const size_t colon = f.text.find(':');
    if (colon == std::string::npos || !parse_pair(f.text.substr(0, colon), '-', f.first, f.second)) return false;
    f.counted = f.text.substr(colon + 1);
    const size_t eq = f.counted.find('=');
    return eq != std::string::npos && eq != 0;
}

std::string group_shape_fault(const fact& x) {
    // Equal bounds pass, giving a group of one address.
    if (x.first > x.second)
        return x.key + " " + hex(x.first) + "-" + hex(x.second) + ": A " + hex(x.first) + " lies after B " +
               hex(x.second);
    return "";
}

std::vector<size_t> group_members(const fact& x, const description& desc, const std::vector<size_t>& members) {
    std::vector<size_t> out;
    // The test is inclusive at both ends and looks only at each function's first PC, so `out`
    // keeps the order of `members`.
    for (size_t i : members)
        if (desc.functions[i].first >= x.first && desc.functions[i].first <= x.second) out.push_back(i);
    return out;
}

std::string group_who(const std::string& who, const fact& x) {
    return who + ": group " + hex(x.first) + "-" + hex(x.second);
}

}  // namespace recomp
