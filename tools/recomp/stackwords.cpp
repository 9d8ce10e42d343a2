/*
 * Handles stack facts of the form ADDR:K:VALUE: it parses them, reports a malformed shape, gives
 * the ADDR-and-offset place used to spot repeats, and checks the fact against the value state that
 * value_checker finds before the instruction at ADDR. Checking needs the state's SP to be the
 * entry SP plus a constant.
 */
#include "tools/recomp/stackwords.h"

namespace recomp {

bool stack_key(const std::string& key) { return key == "stack"; }

bool stack_fact_parse(fact& f) {
    const size_t one = f.text.find(':');
    const size_t two = one == std::string::npos ? one : f.text.find(':', one + 1);
    // Both colons are required, and the VALUE after the second must not be empty.
    if (two == std::string::npos || two + 1 == f.text.size()) return false;
    // K: a byte offset from SP, negative for the words below it.
    std::string k = f.text.substr(one + 1, two - one - 1);
    const bool below = !k.empty() && k[0] == '-';
    if (below) k.erase(0, 1);
    // The magnitude is capped at 0x7fffffff, so the negation below yields a valid negative int32;
    // for example "-8" becomes 0xfffffff8.
    if (!parse_u32(f.text.substr(0, one), f.first) || !parse_u32(k, f.second) || f.second > 0x7fffffffu)
        return false;
    if (below) f.second = 0u - f.second;
    f.counted = f.text.substr(two + 1);
    return true;
}

const char* stack_fact_form() { return "ADDR:K:VALUE"; }

std::string stack_shape_fault(const fact& x) {
    std::string wrong;
    if (x.second % 4 != 0) wrong = std::to_string(static_cast<int32_t>(x.second)) + " is not a multiple of 4";
    guest_value v;
    uint32_t word;
    // VALUE is either an image word written [ADDR] or a guest value text.
    if (wrong.empty() && !image_word_form(x.counted, word)) wrong = guest_value_parse(x.counted, v);
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

std::string stack_fact_place(const fact& x) {
    const int32_t k = static_cast<int32_t>(x.second);
    return hex(x.first) + (k < 0 ? " sp" : " sp+") + std::to_string(k);
}

bool stack_check(value_checker& values, const analysis& a, const fact& x, size_t index, std::string& what,
                 std::string& expected, std::string& found) {
    what = x.key + " " + stack_fact_place(x);
    guest_value want;
    if (!stated_value(x.counted, a.img, want, expected, found)) return false;
    expected = guest_value_text(want);
    const value_state* at = values.before(index, x.first, found);
    if (!at) return false;
    // The word K bytes above SP there, by its offset from the entry SP.
    const guest_value& sp = at->r[13];
    if (sp.kind != guest_value::entry || sp.reg != 13) {
        found = "SP not known";
        return false;
    }
    // The stack map is keyed by offset from the entry SP; for example, SP = sp-16 with K = 4 looks
    // up offset -12.
    const auto w = at->stack.find(static_cast<int32_t>(sp.add + x.second));
    // A word missing from the map is unknown.
    const guest_value got = w == at->stack.end() ? guest_value{} : w->second;
    found = guest_value_text(got);
    return got == want;
}

}  // namespace recomp
