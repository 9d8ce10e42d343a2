#include "tools/recomp/loops.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <set>
#include <tuple>

#include "tools/recomp/regs.h"

namespace recomp {

namespace {

// The successors of each translated instruction that the function
// translates, as indices.
std::vector<std::vector<size_t>> successors(const function_result& r) {
    std::vector<std::vector<size_t>> g(r.code.size());
    for (size_t i = 0; i < r.code.size(); ++i)
        for (uint32_t pc : r.code[i].next) {
            const long j = instruction_index(r, pc);
            if (j >= 0 && std::find(g[i].begin(), g[i].end(), static_cast<size_t>(j)) == g[i].end())
                g[i].push_back(static_cast<size_t>(j));
        }
    return g;
}

std::vector<std::vector<size_t>> predecessors(const std::vector<std::vector<size_t>>& g) {
    std::vector<std::vector<size_t>> p(g.size());
    for (size_t i = 0; i < g.size(); ++i)
        for (size_t j : g[i]) p[j].push_back(i);
    return p;
}

// The instructions reached from `start`, in reverse postorder.
std::vector<size_t> reverse_postorder(const std::vector<std::vector<size_t>>& g, size_t start) {
    std::vector<size_t> order;
    std::vector<bool> seen(g.size(), false);
    std::vector<std::pair<size_t, size_t>> stack{{start, 0}};
    seen[start] = true;
    while (!stack.empty()) {
        auto& [i, k] = stack.back();
        if (k < g[i].size()) {
            const size_t j = g[i][k++];
            if (!seen[j]) {
                seen[j] = true;
                stack.push_back({j, 0});
            }
            continue;
        }
        order.push_back(i);
        stack.pop_back();
    }
    std::reverse(order.begin(), order.end());
    return order;
}

// The immediate dominator of each instruction reached from `start` (start
// its own), others -1.
std::vector<long> dominators(const std::vector<std::vector<size_t>>& g, const std::vector<std::vector<size_t>>& p,
                             size_t start) {
    const std::vector<size_t> order = reverse_postorder(g, start);
    std::vector<long> rank(g.size(), -1), idom(g.size(), -1);
    for (size_t k = 0; k < order.size(); ++k) rank[order[k]] = static_cast<long>(k);
    idom[start] = static_cast<long>(start);
    auto meet = [&](long a, long b) {
        while (a != b) {
            while (rank[a] > rank[b]) a = idom[a];
            while (rank[b] > rank[a]) b = idom[b];
        }
        return a;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i : order) {
            if (i == start) continue;
            long d = -1;
            for (size_t q : p[i])
                if (idom[q] >= 0) d = d < 0 ? static_cast<long>(q) : meet(d, static_cast<long>(q));
            if (d != idom[i]) {
                idom[i] = d;
                changed = true;
            }
        }
    }
    return idom;
}

bool dominates(const std::vector<long>& idom, size_t a, size_t b) {
    for (long i = static_cast<long>(b);; i = idom[i]) {
        if (i < 0) return false;
        if (static_cast<size_t>(i) == a) return true;
        if (idom[i] == i) return false;
    }
}

// The condition of a conditional branch (B with a condition, Thumb 0-13), or
// -1 for any other instruction.
int branch_condition(const instruction& ins) {
    if (ins.thumb) {
        if ((ins.code & 0xF000u) != 0xD000u) return -1;
        const int c = (ins.code >> 8) & 0xF;
        return c < 14 ? c : -1;
    }
    if (ins.arm.form != arm_form::b || (ins.code & 0x01000000u)) return -1;
    const int c = static_cast<int>(ins.code >> 28);
    return c < 14 ? c : -1;
}

// An instruction that moves, adds, subtracts or compares an immediate:
// Thumb `movs/cmp/adds/subs rd, #imm8`, `adds/subs rd, rd, #imm3`; ARM
// MOV, ADD, SUB (rd = rn) and CMP with an immediate operand, unconditional.
struct immediate_op {
    enum kind { none, mov, cmp, add, sub } op = none;
    uint32_t reg = 0, value = 0;
    bool flags = false;  // sets the flags
};

immediate_op immediate_of(const instruction& ins) {
    immediate_op o;
    if (ins.thumb) {
        const uint32_t h = ins.code;
        if ((h & 0xE000u) == 0x2000u) {
            static const immediate_op::kind ops[4] = {immediate_op::mov, immediate_op::cmp, immediate_op::add,
                                                      immediate_op::sub};
            o.op = ops[(h >> 11) & 3];
            o.reg = (h >> 8) & 7;
            o.value = h & 0xff;
            o.flags = true;
        } else if ((h & 0xFC00u) == 0x1C00u && (h & 7) == ((h >> 3) & 7)) {
            o.op = h & 0x0200u ? immediate_op::sub : immediate_op::add;
            o.reg = h & 7;
            o.value = (h >> 6) & 7;
            o.flags = true;
        }
        return o;
    }
    const uint32_t w = ins.code;
    if ((w >> 28) != 14 || (w & 0x0E000000u) != 0x02000000u) return o;
    const uint32_t opcode = (w >> 21) & 0xF, rn = (w >> 16) & 0xF, rd = (w >> 12) & 0xF;
    const uint32_t rot = 2 * ((w >> 8) & 0xF), imm = w & 0xff;
    o.value = rot ? (imm >> rot | imm << (32 - rot)) : imm;
    o.flags = (w >> 20) & 1;
    if (opcode == 13) {
        o.op = immediate_op::mov;
        o.reg = rd;
    } else if (opcode == 10 && o.flags) {
        o.op = immediate_op::cmp;
        o.reg = rn;
    } else if ((opcode == 4 || opcode == 2) && rn == rd && rd != 15) {
        o.op = opcode == 4 ? immediate_op::add : immediate_op::sub;
        o.reg = rd;
    }
    return o;
}

// N, Z, C and V after v + k (add) or v - k (sub, cmp).
struct flags {
    bool n, z, c, v;
};

flags flags_of(uint32_t v, uint32_t k, bool add) {
    const uint32_t r = add ? v + k : v - k;
    flags f{};
    f.n = r >> 31;
    f.z = r == 0;
    f.c = add ? r < v : v >= k;
    f.v = add ? ((~(v ^ k) & (v ^ r)) >> 31) != 0 : (((v ^ k) & (v ^ r)) >> 31) != 0;
    return f;
}

bool holds(int cond, const flags& f) {
    switch (cond) {
    case 0: return f.z;
    case 1: return !f.z;
    case 2: return f.c;
    case 3: return !f.c;
    case 4: return f.n;
    case 5: return !f.n;
    case 6: return f.v;
    case 7: return !f.v;
    case 8: return f.c && !f.z;
    case 9: return !f.c || f.z;
    case 10: return f.n == f.v;
    case 11: return f.n != f.v;
    case 12: return !f.z && f.n == f.v;
    case 13: return f.z || f.n != f.v;
    }
    return true;
}

// Reads "N/M" or "N" into a and b (b 0 when not given).
bool number_over(const std::string& s, uint32_t& a, uint32_t& b) {
    b = 0;
    if (s.find('/') == std::string::npos) return parse_u32(s, a);
    return parse_pair(s, '/', a, b);
}

// Reads A-B with B an address or `ret`.
bool from_to(const std::string& s, fact& f) {
    const size_t dash = s.find('-');
    if (dash == std::string::npos || !parse_u32(s.substr(0, dash), f.first)) return false;
    if (s.substr(dash + 1) == "ret") {
        f.immediates = 1;
        return true;
    }
    return parse_u32(s.substr(dash + 1), f.second);
}

std::string ends(const fact& x) { return hex(x.first) + "-" + (x.immediates ? "ret" : hex(x.second)); }

std::string count_text(uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lowest-addressed instruction among `allowed` that lies on a cycle over
// `allowed` (edges `skip` refuses left out), or -1.
long lowest_on_cycle(const std::vector<std::vector<size_t>>& g, const std::vector<bool>& allowed,
                     const std::function<bool(size_t, size_t)>& skip) {
    for (size_t s = 0; s < g.size(); ++s) {
        if (!allowed[s]) continue;
        std::vector<bool> seen(g.size(), false);
        std::vector<size_t> work{s};
        while (!work.empty()) {
            const size_t i = work.back();
            work.pop_back();
            for (size_t j : g[i]) {
                if (!allowed[j] || skip(i, j)) continue;
                if (j == s) return static_cast<long>(s);
                if (!seen[j]) {
                    seen[j] = true;
                    work.push_back(j);
                }
            }
        }
    }
    return -1;
}

// The instructions on some way from `start` to an instruction `end` accepts:
// reached from it and leading to such an end (the end itself included).
std::vector<bool> on_the_way(const std::vector<std::vector<size_t>>& g, const std::vector<std::vector<size_t>>& p,
                             size_t start, const std::function<bool(size_t)>& end) {
    std::vector<bool> reached(g.size(), false), way(g.size(), false);
    std::vector<size_t> work{start};
    reached[start] = true;
    while (!work.empty()) {
        const size_t i = work.back();
        work.pop_back();
        for (size_t j : g[i])
            if (!reached[j]) {
                reached[j] = true;
                work.push_back(j);
            }
    }
    for (size_t i = 0; i < g.size(); ++i)
        if (reached[i] && end(i)) {
            way[i] = true;
            work.push_back(i);
        }
    while (!work.empty()) {
        const size_t i = work.back();
        work.pop_back();
        for (size_t q : p[i])
            if (reached[q] && !way[q]) {
                way[q] = true;
                work.push_back(q);
            }
    }
    return way;
}

}  // namespace

loops_found loops_of(const function_result& r) {
    loops_found out;
    const long entry = instruction_index(r, r.first);
    if (entry < 0) return out;
    const auto g = successors(r);
    const auto p = predecessors(g);
    const std::vector<long> idom = dominators(g, p, static_cast<size_t>(entry));
    // Back edges: to an instruction that dominates the one they leave.
    std::vector<std::vector<size_t>> latches(g.size());
    for (size_t i = 0; i < g.size(); ++i) {
        if (idom[i] < 0) continue;
        for (size_t j : g[i])
            if (dominates(idom, j, i)) latches[j].push_back(i);
    }
    for (size_t h = 0; h < g.size(); ++h) {
        if (latches[h].empty()) continue;
        loop_found l;
        l.head = h;
        l.latches = latches[h];
        std::vector<bool> in(g.size(), false);
        in[h] = true;
        std::vector<size_t> work;
        for (size_t t : latches[h])
            if (!in[t]) {
                in[t] = true;
                work.push_back(t);
            }
        while (!work.empty()) {
            const size_t i = work.back();
            work.pop_back();
            for (size_t q : p[i])
                if (!in[q] && idom[q] >= 0) {
                    in[q] = true;
                    work.push_back(q);
                }
        }
        for (size_t i = 0; i < g.size(); ++i)
            if (in[i]) l.body.push_back(i);
        out.loops.push_back(std::move(l));
    }
    // Nesting: the innermost other loop whose body holds the head.
    for (size_t k = 0; k < out.loops.size(); ++k) {
        for (size_t m = 0; m < out.loops.size(); ++m) {
            if (m == k) continue;
            const auto& b = out.loops[m].body;
            if (!std::binary_search(b.begin(), b.end(), out.loops[k].head)) continue;
            const int o = out.loops[k].outer;
            if (o < 0 || b.size() < out.loops[static_cast<size_t>(o)].body.size()) out.loops[k].outer = static_cast<int>(m);
        }
    }
    for (loop_found& l : out.loops)
        for (int o = l.outer; o >= 0; o = out.loops[static_cast<size_t>(o)].outer) ++l.depth;
    // Without its back edges the rest must hold no cycle.
    std::vector<int> state(g.size(), 0);  // 0 new, 1 on the stack, 2 done
    std::vector<std::pair<size_t, size_t>> stack{{static_cast<size_t>(entry), 0}};
    state[entry] = 1;
    while (!stack.empty() && !out.headless) {
        auto& [i, k] = stack.back();
        if (k == g[i].size()) {
            state[i] = 2;
            stack.pop_back();
            continue;
        }
        const size_t j = g[i][k++];
        if (dominates(idom, j, i)) continue;  // a back edge
        if (state[j] == 1) {
            // Name the lowest instruction of such cycles, whatever the order
            // of the walk.
            std::vector<bool> reached(g.size());
            for (size_t n = 0; n < g.size(); ++n) reached[n] = idom[n] >= 0;
            const long at = lowest_on_cycle(g, reached, [&](size_t a, size_t b) { return dominates(idom, b, a); });
            out.headless = true;
            out.headless_at = r.code[static_cast<size_t>(at)].pc;
        } else if (state[j] == 0) {
            state[j] = 1;
            stack.push_back({j, 0});
        }
    }
    return out;
}

namespace {

// The registers an instruction writes, a call's as well: those the calling
// convention lets a callee change (r0 to r3, r12) besides lr.
uint16_t writes_of(const instruction& ins) {
    uint16_t w = register_effect_of(ins).writes;
    if ((ins.bl && !ins.bl_local) || ins.register_call) w |= 0x500fu;
    return w;
}

// Which registers hold a value the code fixes, before each translated
// instruction: every way from the first PC (over the successors of
// `successors`) gives the register that one value, made by a move of an
// immediate, a copy, a negation, a shift by an immediate, or an addition or
// subtraction of an immediate or of another such register. Anything else
// that writes a register (a load, a conditional ARM instruction, a call,
// which writes what `writes_of` gives) leaves it unknown.
struct known_values {
    std::array<uint32_t, 16> value{};
    uint16_t known = 0;
    bool reached = false;
};

// What the instruction leaves in the registers, from what it finds there.
known_values after(const instruction& ins, known_values s) {
    const register_effect e = register_effect_of(ins);
    auto get = [&](uint32_t reg, uint32_t& v) {
        if (!(s.known >> reg & 1)) return false;
        v = s.value[reg];
        return true;
    };
    bool made = false;
    uint32_t d = 0, v = 0, a = 0, b = 0;
    if (e.always) {
        if (ins.thumb) {
            const uint32_t h = ins.code;
            if ((h & 0xE000u) == 0x2000u && ((h >> 11) & 3) != 1) {  // movs/adds/subs rd, #imm8
                d = (h >> 8) & 7;
                const uint32_t op = (h >> 11) & 3, imm = h & 0xff;
                if (op == 0) {
                    v = imm;
                    made = true;
                } else if (get(d, a)) {
                    v = op == 2 ? a + imm : a - imm;
                    made = true;
                }
            } else if ((h & 0xFC00u) == 0x1C00u) {  // adds/subs rd, rs, #imm3
                d = h & 7;
                if (get((h >> 3) & 7, a)) {
                    v = h & 0x0200u ? a - ((h >> 6) & 7) : a + ((h >> 6) & 7);
                    made = true;
                }
            } else if ((h & 0xFC00u) == 0x1800u) {  // adds/subs rd, rs, rn
                d = h & 7;
                if (get((h >> 3) & 7, a) && get((h >> 6) & 7, b)) {
                    v = h & 0x0200u ? a - b : a + b;
                    made = true;
                }
            } else if ((h & 0xF800u) == 0x0000u) {  // lsls rd, rs, #n
                d = h & 7;
                if (get((h >> 3) & 7, a)) {
                    v = a << ((h >> 6) & 31);
                    made = true;
                }
            } else if ((h & 0xFFC0u) == 0x4240u) {  // negs rd, rs
                d = h & 7;
                if (get((h >> 3) & 7, a)) {
                    v = 0u - a;
                    made = true;
                }
            } else if ((h & 0xFC00u) == 0x4400u && ((h >> 8) & 3) != 1 && ((h >> 8) & 3) != 3) {
                d = (h & 7) | (h >> 4 & 8);  // add rd, rs / mov rd, rs (high registers)
                const uint32_t rs = (h >> 3) & 15;
                if (((h >> 8) & 3) == 2 && get(rs, a)) {
                    v = a;
                    made = true;
                } else if (((h >> 8) & 3) == 0 && get(d, a) && get(rs, b)) {
                    v = a + b;
                    made = true;
                }
            }
        } else {
            const uint32_t w = ins.code;
            if ((w >> 28) == 14 && (w & 0x0E000000u) == 0x02000000u) {  // data processing with an immediate
                const uint32_t opcode = (w >> 21) & 0xF, rot = 2 * ((w >> 8) & 0xF), imm8 = w & 0xff;
                const uint32_t imm = rot ? (imm8 >> rot | imm8 << (32 - rot)) : imm8;
                d = (w >> 12) & 0xF;
                if (opcode == 13) {
                    v = imm;
                    made = true;
                } else if ((opcode == 4 || opcode == 2) && get((w >> 16) & 0xF, a)) {
                    v = opcode == 4 ? a + imm : a - imm;
                    made = true;
                }
            } else if ((w & 0xFFEF0FF0u) == 0xE1A00000u) {  // mov rd, rm
                d = (w >> 12) & 0xF;
                made = get(w & 0xF, v);
            }
        }
    }
    s.known &= static_cast<uint16_t>(~writes_of(ins));
    if (made && d < 15 && (e.writes >> d & 1)) {
        s.value[d] = v;
        s.known |= static_cast<uint16_t>(1u << d);
    }
    return s;
}

std::vector<known_values> values_before(const function_result& r, const std::vector<std::vector<size_t>>& g,
                                        const std::vector<std::vector<size_t>>& p) {
    std::vector<known_values> in(g.size());
    const long entry = instruction_index(r, r.first);
    if (entry < 0) return in;
    const std::vector<size_t> order = reverse_postorder(g, static_cast<size_t>(entry));
    in[entry].reached = true;  // nothing is known on entry
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i : order) {
            known_values m;
            if (static_cast<long>(i) == entry) m.reached = true;
            for (size_t q : p[i]) {
                if (!in[q].reached) continue;
                const known_values o = after(r.code[q], in[q]);
                if (!m.reached) {
                    m = o;
                    m.reached = true;
                    continue;
                }
                for (uint32_t reg = 0; reg < 16; ++reg)
                    if ((m.known >> reg & 1) && (!(o.known >> reg & 1) || o.value[reg] != m.value[reg]))
                        m.known &= static_cast<uint16_t>(~(1u << reg));
            }
            if (static_cast<long>(i) == entry) m.known = 0;
            if (m.reached != in[i].reached || m.known != in[i].known) {
                in[i] = m;
                changed = true;
            } else {
                for (uint32_t reg = 0; reg < 16; ++reg)
                    if ((m.known >> reg & 1) && m.value[reg] != in[i].value[reg]) {
                        in[i] = m;
                        changed = true;
                        break;
                    }
            }
        }
    }
    return in;
}

}  // namespace

uint64_t loop_passes(const function_result& r, const loops_found& lf, size_t k, bool ways_out, std::string& why,
                     value_checker* values, size_t index) {
    const loop_found& l = lf.loops[k];
    const auto g = successors(r);
    const auto p = predecessors(g);
    const std::vector<known_values> known = values_before(r, g, p);
    auto in = [&](size_t i) { return std::binary_search(l.body.begin(), l.body.end(), i); };
    auto fail = [&](const std::string& reason) {
        why = "no count (" + reason + ")";
        return uint64_t{0};
    };
    // A known value of a register before instruction i: by the moves above,
    // or a constant that `value` finds there.
    auto known_before = [&](size_t i, uint32_t reg, uint32_t& v) {
        if (known[i].known >> reg & 1) {
            v = known[i].value[reg];
            return true;
        }
        std::string found;
        const value_state* s = values && reg < 15 ? values->before(index, r.code[i].pc, found) : nullptr;
        if (!s || s->r[reg].kind != guest_value::constant) return false;
        v = s->r[reg].add;
        return true;
    };
    if (l.latches.size() != 1)
        return fail(std::to_string(l.latches.size()) + " instructions lead back to the head");
    // The test: the latch itself, a conditional branch back (the loop goes
    // on while its condition holds; while it fails when the branch leaves
    // the loop and the next instruction is the head), or a conditional
    // branch out of the loop right before an unconditional latch (the loop
    // goes on while it fails).
    const size_t t = l.latches[0];
    auto inside = [&](uint32_t pc) {
        const long j = instruction_index(r, pc);
        return j >= 0 && in(static_cast<size_t>(j));
    };
    // Where a conditional branch goes when taken, and the next instruction.
    auto taken = [&](size_t i) {
        const instruction& ins = r.code[i];
        if (ins.thumb) return ins.pc + 4 + static_cast<uint32_t>(static_cast<int8_t>(ins.code & 0xff) * 2);
        return ins.pc + 8 + (static_cast<uint32_t>(static_cast<int32_t>(ins.code << 8) >> 6));
    };
    auto next_of = [&](size_t i) { return r.code[i].pc + (r.code[i].thumb ? 2u : 4u); };
    size_t test = t;
    bool on_hold = true;
    int cond = branch_condition(r.code[t]);
    if (cond >= 0) {
        // Back to the head when taken and out when not, or the other way round.
        const uint32_t head = r.code[l.head].pc;
        if (taken(t) == head && !inside(next_of(t)))
            on_hold = true;
        else if (next_of(t) == head && !inside(taken(t)))
            on_hold = false;
        else
            return fail("the test at " + hex(r.code[t].pc) + " does not leave the loop");
    } else {
        const bool plain_b = r.code[t].thumb ? (r.code[t].code & 0xF800u) == 0xE000u
                                             : (r.code[t].code & 0xFF000000u) == 0xEA000000u;
        const bool exit_before = plain_b && t > 0 && p[t].size() == 1 && p[t][0] == t - 1 &&
                                 branch_condition(r.code[t - 1]) >= 0 && next_of(t - 1) == r.code[t].pc &&
                                 !inside(taken(t - 1));
        if (!exit_before) return fail("the latch at " + hex(r.code[t].pc) + " is no conditional branch");
        test = t - 1;
        on_hold = false;
        cond = branch_condition(r.code[test]);
    }
    // No other instruction leaves the loop: a branch out, also out of the
    // function, or a return.
    for (size_t i : l.body) {
        if (ways_out) break;
        bool out = r.code[i].computed;
        for (uint32_t pc : r.code[i].next) out = out || (!inside(pc) && i != test);
        if (out) return fail(hex(r.code[i].pc) + " leaves the loop");
    }
    // The flags come from the last instruction that sets them on the
    // straight way to the test.
    size_t setter = test;
    for (int n = 0;; ++n) {
        if (p[setter].size() != 1 || !in(p[setter][0]) || setter == l.head || n == 1000)
            return fail("nothing sets the flags on the straight way to the test at " + hex(r.code[test].pc));
        setter = p[setter][0];
        // A call may leave any flags.
        const instruction& ins = r.code[setter];
        const bool swi = ins.thumb ? (ins.code & 0xFF00u) == 0xDF00u : ins.arm.form == arm_form::swi;
        if (ins.bl || ins.register_call || swi)
            return fail("the call at " + hex(ins.pc) + " comes between the flags and the test at " +
                        hex(r.code[test].pc));
        if (sets_flags(ins)) break;
    }
    immediate_op flag = immediate_of(r.code[setter]);
    bool swapped = false;  // the counter is the second operand: the flags of bound - counter
    if (flag.op == immediate_op::none) {
        // cmp rA, rB with one of them a known value, the bound.
        const instruction& ins = r.code[setter];
        const uint32_t h = ins.code;
        long a = -1, b = -1;
        if (ins.thumb && (h & 0xFFC0u) == 0x4280u) {
            a = h & 7;
            b = (h >> 3) & 7;
        } else if (ins.thumb && (h & 0xFF00u) == 0x4500u) {
            a = (h & 7) | (h >> 4 & 8);
            b = (h >> 3) & 15;
        } else if (!ins.thumb && (h & 0xFFF0FFF0u) == 0xE1500000u) {
            a = (h >> 16) & 15;
            b = h & 15;
        }
        uint32_t bound = 0;
        if (b >= 0 && known_before(setter, static_cast<uint32_t>(b), bound)) {
            flag = {immediate_op::cmp, static_cast<uint32_t>(a), bound, true};
        } else if (a >= 0 && known_before(setter, static_cast<uint32_t>(a), bound)) {
            flag = {immediate_op::cmp, static_cast<uint32_t>(b), bound, true};
            swapped = true;
        }
    }
    if (flag.op != immediate_op::cmp && !((flag.op == immediate_op::add || flag.op == immediate_op::sub) && flag.flags))
        return fail(hex(r.code[setter].pc) + " is no compare with a known value or step of an immediate");
    // The counter: the register compared, or the one it was copied from
    // last on the way to the compare; immediates added to the copy after it
    // add to what the compare sees.
    uint32_t c = flag.reg, plus = 0;
    long copy = -1;
    if (flag.op == immediate_op::cmp) {
        uint32_t added = 0;
        for (size_t x = setter, n = 0; n < 1000 && x != l.head && p[x].size() == 1; ++n) {
            x = p[x][0];
            const instruction& ins = r.code[x];
            if (!(writes_of(ins) >> flag.reg & 1)) continue;
            const uint32_t h = ins.code;
            const immediate_op s = immediate_of(ins);
            if (ins.thumb && (h & 0xFF00u) == 0x4600u && (h & 7) == flag.reg && ((h >> 3) & 15) != flag.reg) {
                c = (h >> 3) & 15;  // mov rX, rC
                copy = static_cast<long>(x);
                plus = added;
            } else if (ins.thumb && (h & 0xFE00u) == 0x1C00u && (h & 7) == flag.reg && ((h >> 3) & 7) != flag.reg) {
                c = (h >> 3) & 7;  // adds rX, rC, #n
                copy = static_cast<long>(x);
                plus = added + ((h >> 6) & 7);
            } else if ((s.op == immediate_op::add || s.op == immediate_op::sub) && s.reg == flag.reg) {
                added += s.op == immediate_op::add ? s.value : 0u - s.value;
                continue;
            }
            break;
        }
    }
    // The step: the one write of the counter in the loop.
    long step = -1;
    uint32_t by = 0;
    std::string no_step;
    for (size_t i : l.body) {
        if (!(writes_of(r.code[i]) >> c & 1)) continue;
        if (step >= 0) {
            no_step = "r" + std::to_string(c) + " is written at " + hex(r.code[static_cast<size_t>(step)].pc) +
                      " and " + hex(r.code[i].pc);
            break;
        }
        step = static_cast<long>(i);
    }
    if (no_step.empty() && step < 0) no_step = "r" + std::to_string(c) + " takes no step in the loop";
    if (no_step.empty()) {
        const size_t st = static_cast<size_t>(step);
        const immediate_op s = immediate_of(r.code[st]);
        const uint32_t h = r.code[st].code;
        const bool hi_add = r.code[st].thumb && (h & 0xFF00u) == 0x4400u && ((h & 7) | (h >> 4 & 8)) == c;
        if ((s.op == immediate_op::add || s.op == immediate_op::sub) && s.reg == c)
            by = s.op == immediate_op::add ? s.value : 0u - s.value;
        else if (!(hi_add && known_before(st, (h >> 3) & 15, by)))
            no_step = "r" + std::to_string(c) + " takes no step of a constant in the loop";
    }
    // Else a stack word may be the counter: on the straight way to the test
    // a word load of the compared register from a word at a fixed offset
    // from the entry SP, its step and a word store of it back to that word,
    // in that order, and no other instruction of the loop may write the word.
    long word_load = -1, word_store = -1;
    int32_t word = 0;
    if (!no_step.empty() && values && copy < 0) {
        // The straight way, in order, ending at the test.
        std::vector<size_t> way{test};
        for (size_t x = test; x != l.head && p[x].size() == 1 && in(p[x][0]) && way.size() < 1000;) {
            x = p[x][0];
            way.push_back(x);
        }
        std::reverse(way.begin(), way.end());
        // The stack word a word load or store (Thumb `ldr/str rd, [rb, #n]`
        // or `[sp, #n]`, ARM with an immediate offset) of register `reg`
        // reaches; false for anything else.
        auto word_access = [&](size_t i, bool load, uint32_t reg, int32_t& at) {
            const instruction& ins = r.code[i];
            const uint32_t w = ins.code;
            uint32_t base = 0, rd = 0, offset = 0;
            bool up = true;
            if (ins.thumb && (w & 0xF800u) == (load ? 0x6800u : 0x6000u)) {
                base = (w >> 3) & 7;
                rd = w & 7;
                offset = ((w >> 6) & 31) * 4;
            } else if (ins.thumb && (w & 0xF800u) == (load ? 0x9800u : 0x9000u)) {
                base = 13;
                rd = (w >> 8) & 7;
                offset = (w & 0xff) * 4;
            } else if (!ins.thumb && (w & 0xFF700000u) == (load ? 0xE5100000u : 0xE5000000u)) {
                base = (w >> 16) & 15;
                rd = (w >> 12) & 15;
                offset = w & 0xfff;
                up = (w >> 23) & 1;
            } else {
                return false;
            }
            std::string found;
            const value_state* st = values->before(index, ins.pc, found);
            if (rd != reg || base == 15 || !st || st->r[base].kind != guest_value::entry || st->r[base].reg != 13)
                return false;
            at = static_cast<int32_t>(st->r[base].add + (up ? offset : 0u - offset));
            return (at & 3) == 0;
        };
        const size_t set_at = static_cast<size_t>(std::find(way.begin(), way.end(), setter) - way.begin());
        const uint32_t n = flag.reg;
        auto writes_n = [&](size_t i) { return (writes_of(r.code[i]) >> n & 1) != 0; };
        // The step: the last write of the register up to the flags.
        long ps = -1, pl = -1, pw = -1;
        for (long x = set_at < way.size() ? static_cast<long>(set_at) : -1; x >= 0 && ps < 0; --x)
            if (writes_n(way[static_cast<size_t>(x)])) ps = x;
        for (long x = ps - 1; x >= 0 && pl < 0; --x)
            if (writes_n(way[static_cast<size_t>(x)])) pl = x;
        const immediate_op s = ps >= 0 ? immediate_of(r.code[way[static_cast<size_t>(ps)]]) : immediate_op{};
        int32_t from = 0, to = 0;
        if (pl >= 0 && (s.op == immediate_op::add || s.op == immediate_op::sub) && s.reg == n &&
            word_access(way[static_cast<size_t>(pl)], true, n, from)) {
            for (size_t x = static_cast<size_t>(ps) + 1; x < way.size() && pw < 0; ++x) {
                if (word_access(way[x], false, n, to) && to == from) pw = static_cast<long>(x);
                if (writes_n(way[x])) break;
            }
        }
        bool alone = pw >= 0;
        for (size_t i : l.body)
            if (alone && i != way[static_cast<size_t>(pw)] && values->may_write_stack(index, r.code[i].pc, from))
                alone = false;
        if (alone) {
            step = static_cast<long>(way[static_cast<size_t>(ps)]);
            by = s.op == immediate_op::add ? s.value : 0u - s.value;
            word_load = static_cast<long>(way[static_cast<size_t>(pl)]);
            word_store = static_cast<long>(way[static_cast<size_t>(pw)]);
            word = from;
            c = n;
            no_step.clear();
        }
    }
    if (!no_step.empty()) return fail(no_step);
    const size_t st = static_cast<size_t>(step);
    if (flag.op != immediate_op::cmp && st != setter)
        return fail(hex(r.code[setter].pc) + " is no compare or step of the counter");
    // Once per pass: it dominates the latch within the loop and no inner
    // loop holds it (nor the load and store of a stack word).
    for (size_t m = 0; m < lf.loops.size(); ++m) {
        if (m == k || lf.loops[m].outer != static_cast<int>(k)) continue;
        const auto& b = lf.loops[m].body;
        if (std::binary_search(b.begin(), b.end(), st))
            return fail("the step at " + hex(r.code[st].pc) + " lies in an inner loop");
        for (long x : {word_load, word_store})
            if (x >= 0 && std::binary_search(b.begin(), b.end(), static_cast<size_t>(x)))
                return fail(hex(r.code[static_cast<size_t>(x)].pc) + " lies in an inner loop");
    }
    {
        // Every way from the head to the latch passes the step.
        std::vector<bool> seen(g.size(), false);
        std::vector<size_t> work{l.head};
        seen[l.head] = true;
        bool around = false;
        while (!work.empty() && !around) {
            const size_t i = work.back();
            work.pop_back();
            if (i == st) continue;
            if (i == t) around = true;
            for (size_t j : g[i])
                if (in(j) && j != l.head && !seen[j]) {
                    seen[j] = true;
                    work.push_back(j);
                }
        }
        if (around) return fail("a pass can miss the step at " + hex(r.code[st].pc));
    }
    // The compare sees the value the pass began with when the step comes
    // after the place its value is taken (the copy, or the compare itself)
    // on the straight way to the test.
    bool before_step = false;
    for (long x = static_cast<long>(test); x != (copy >= 0 ? copy : static_cast<long>(setter));
         x = static_cast<long>(p[x][0]))
        before_step = before_step || x == step;
    // The start value.
    std::vector<size_t> outside;
    for (size_t q : p[l.head])
        if (!in(q)) outside.push_back(q);
    if (outside.size() != 1) return fail("the loop is entered from " + std::to_string(outside.size()) + " places");
    const known_values entering = after(r.code[outside[0]], known[outside[0]]);
    uint32_t value = entering.value[c];
    value_state way_in;
    const bool by_values = values && values->after(index, r.code[outside[0]].pc, r.code[l.head].pc, way_in);
    if (word_load >= 0) {
        const auto w = by_values ? way_in.stack.find(word) : way_in.stack.end();
        if (w == way_in.stack.end() || w->second.kind != guest_value::constant)
            return fail("no constant reaches the stack word at sp" + std::string(word < 0 ? "-" : "+") +
                        std::to_string(word < 0 ? -static_cast<int64_t>(word) : word) + " on the way into the loop");
        value = w->second.add;
    } else if (!(entering.known >> c & 1)) {
        if (!by_values || c > 14 || way_in.r[c].kind != guest_value::constant)
            return fail("no constant reaches r" + std::to_string(c) + " on the way into the loop");
        value = way_in.r[c].add;
    }
    for (uint64_t passes = 1; passes <= 1000000; ++passes) {
        const uint32_t start = value;
        value += by;
        const uint32_t compared = (before_step ? start : value) + plus;
        const flags f = flag.op != immediate_op::cmp ? flags_of(start, flag.value, flag.op == immediate_op::add)
                        : swapped                    ? flags_of(flag.value, compared, false)
                                                     : flags_of(compared, flag.value, false);
        if (holds(cond, f) != on_hold) return passes;
    }
    return fail("more than 1000000 passes");
}

bool flow_key(const std::string& key) {
    return key == "loops" || key == "nest" || key == "loop" || key == "passes" || key == "passes.max" ||
           key == "longest" ||
           key == "path.calls";
}

bool flow_value_parse(fact& f) {
    const std::string& v = f.text;
    if (f.key == "loops" || f.key == "nest") {
        uint32_t n;
        if (!parse_u32(v, n) || v.empty()) return false;
        f.number = n;
        return true;
    }
    const size_t colon = v.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string head = v.substr(0, colon), tail = v.substr(colon + 1);
    uint32_t a, b;
    if (f.key == "loop") {
        if (!parse_u32(head, f.first) || !number_over(tail, a, b) || (tail.find('/') != std::string::npos && !b))
            return false;
        f.number = a;
        f.second = b;
        return true;
    }
    if (f.key == "passes" || f.key == "passes.max") {
        if (!parse_u32(head, f.first) || !parse_u32(tail, a)) return false;
        f.number = a;
        return true;
    }
    if (!from_to(head, f)) return false;
    if (f.key == "longest") {
        if (!parse_u32(tail, a)) return false;
        f.number = a;
        return true;
    }
    // path.calls: N/C
    if (tail.find('/') == std::string::npos || !parse_pair(tail, '/', a, b)) return false;
    f.number = a;
    f.addresses = {b};
    return true;
}

const char* flow_value_form(const std::string& key) {
    if (key == "loops" || key == "nest") return "a number";
    if (key == "loop") return "H:N or H:N/D";
    if (key == "passes" || key == "passes.max") return "H:P";
    if (key == "longest") return "A-B:N or A-ret:N";
    return "A-B:N/C or A-ret:N/C";
}

std::string flow_shape_fault(const fact& x) {
    std::string wrong;
    if ((x.key == "loop" || x.key == "longest" || x.key == "path.calls") && x.number == 0)
        wrong = x.key == "loop" ? "a loop holds at least one instruction" : "a path runs at least one instruction";
    else if ((x.key == "passes" || x.key == "passes.max") && x.number == 0)
        wrong = "a loop makes at least one pass";
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

std::string flow_fact_place(const fact& x) {
    if (x.key == "loop" || x.key == "passes" || x.key == "passes.max") return hex(x.first);
    if (x.key == "longest" || x.key == "path.calls") return ends(x);
    return "";
}

flow_checker::flow_checker(const description& desc, const analysis& a)
    : desc_(desc), a_(a), values_(desc, a), loops_(desc.functions.size()), made_(desc.functions.size(), false),
      run_(desc.functions.size(), -1), run_why_(desc.functions.size()) {}

const loops_found& flow_checker::loops(size_t i) {
    if (!made_[i]) {
        loops_[i] = loops_of(a_.functions[i]);
        made_[i] = true;
    }
    return loops_[i];
}

int64_t flow_checker::run(size_t i) {
    if (run_[i] == -2) {
        run_why_[i] = "unbounded (" + desc_.functions[i].name + " is called while its own run is counted)";
        return -3;
    }
    if (run_[i] != -1) return run_[i];
    run_[i] = -2;
    const function_result& r = a_.functions[i];
    uint64_t steps = 0, calls = 0;
    std::string why;
    if (r.left_out) {
        why = "unknown (" + desc_.functions[i].name + " is left out)";
    } else if (shortest_run(i, r.first, 0, true, steps, calls, why)) {
        run_[i] = static_cast<int64_t>(steps);
        return run_[i];
    }
    if (why == "no path") why = "no run (" + desc_.functions[i].name + " never returns)";
    // A reason set while this run was being counted stays.
    if (run_why_[i].empty()) run_why_[i] = why;
    run_[i] = -3;
    return -3;
}

bool flow_checker::shortest_run(size_t fi, uint32_t from, uint32_t to, bool to_return, uint64_t& steps,
                                uint64_t& calls, std::string& why) {
    const function_result& r = a_.functions[fi];
    const long start = instruction_index(r, from);
    const auto g = successors(r);
    // What entering an instruction costs: 1, and a direct call its callee's run.
    auto cost = [&](size_t i, uint64_t& n, uint64_t& c) {
        const instruction& ins = r.code[i];
        n = 1;
        c = 0;
        if (ins.callee >= 0) {
            const int64_t below = run(static_cast<size_t>(ins.callee));
            if (below < 0) {
                why = run_why_[static_cast<size_t>(ins.callee)];
                return false;
            }
            n += static_cast<uint64_t>(below);
            c = 1;
            return true;
        }
        if (!ins.named_callee.empty()) {
            why = "unknown (" + ins.named_callee + " is not described)";
            return false;
        }
        if ((ins.bl && !ins.bl_local) || ins.register_call) {
            why = "unknown (" + hex(ins.pc) + " calls code that is not described)";
            return false;
        }
        return true;
    };
    auto is_end = [&](size_t i) { return to_return ? r.code[i].computed : r.code[i].pc == to; };
    const std::vector<bool> way = on_the_way(g, predecessors(g), static_cast<size_t>(start), is_end);
    if (!way[static_cast<size_t>(start)]) {
        why = "no path";
        return false;
    }
    // Every call on the way needs a known run, whether the shortest run
    // makes it or not (the first in address order names the reason).
    std::vector<uint64_t> cost_steps(g.size(), 0), cost_calls(g.size(), 0);
    for (size_t i = 0; i < g.size(); ++i)
        if (way[i] && !cost(i, cost_steps[i], cost_calls[i])) return false;
    using state = std::tuple<uint64_t, uint64_t, size_t>;  // steps, calls, instruction
    std::priority_queue<state, std::vector<state>, std::greater<state>> work;
    std::vector<bool> done(g.size(), false);
    work.push({cost_steps[start], cost_calls[start], static_cast<size_t>(start)});
    while (!work.empty()) {
        const auto [s, k, i] = work.top();
        work.pop();
        if (done[i]) continue;
        done[i] = true;
        if (is_end(i)) {
            steps = s;
            calls = k;
            return true;
        }
        for (size_t j : g[i])
            if (way[j] && !done[j]) work.push({s + cost_steps[j], k + cost_calls[j], j});
    }
    why = "no path";
    return false;
}

bool flow_checker::check(const fact& x, size_t index, std::string& what, std::string& expected,
                         std::string& found) {
    const function_result& r = a_.functions[index];
    what = x.key;
    if (x.key == "loops" || x.key == "nest") {
        const loops_found& l = loops(index);
        uint64_t n = l.loops.size();
        if (x.key == "nest") {
            n = 0;
            for (const loop_found& k : l.loops) n = std::max<uint64_t>(n, k.depth);
        }
        if (!l.headless && n == x.number) return true;
        expected = std::to_string(x.number);
        found = l.headless ? "a cycle with no single head through " + hex(l.headless_at) : std::to_string(n);
        return false;
    }
    if (x.key == "loop" || x.key == "passes" || x.key == "passes.max") {
        what = x.key + " " + hex(x.first);
        const loops_found& l = loops(index);
        const long h = instruction_index(r, x.first);
        size_t k = 0;
        while (k < l.loops.size() && static_cast<long>(l.loops[k].head) != h) ++k;
        if (h < 0 || k == l.loops.size()) {
            expected = "a loop head";
            found = h < 0 ? "no translated instruction" : "none";
            return false;
        }
        const loop_found& lp = l.loops[k];
        if (x.key == "loop") {
            const bool depth = x.second != 0;
            if (lp.body.size() == x.number && (!depth || lp.depth == x.second)) return true;
            expected = count_text(x.number, "instruction", "instructions") +
                       (depth ? ", depth " + std::to_string(x.second) : "");
            found = count_text(lp.body.size(), "instruction", "instructions") +
                    (depth ? ", depth " + std::to_string(lp.depth) : "");
            return false;
        }
        std::string why;
        const bool most = x.key == "passes.max";
        const uint64_t n = loop_passes(r, l, k, most, why, &values_, index);
        if (n == x.number) return true;
        expected = (most ? "at most " : "") + count_text(x.number, "pass", "passes");
        found = n ? (most ? "at most " : "") + count_text(n, "pass", "passes") : why;
        return false;
    }
    what = x.key + " " + ends(x);
    for (uint32_t pc : {x.first, x.second}) {
        if (x.immediates && pc == x.second) break;
        if (instruction_index(r, pc) >= 0) continue;
        expected = "a translated instruction at " + hex(pc);
        found = "none";
        return false;
    }
    if (x.key == "path.calls") {
        uint64_t steps = 0, calls = 0;
        std::string why;
        const bool ok = shortest_run(index, x.first, x.second, x.immediates != 0, steps, calls, why);
        if (ok && steps == x.number && calls == x.addresses[0]) return true;
        expected = count_text(x.number, "instruction", "instructions") + ", " +
                   count_text(x.addresses[0], "call", "calls");
        found = ok ? count_text(steps, "instruction", "instructions") + ", " + count_text(calls, "call", "calls") : why;
        return false;
    }
    // longest: over the instructions that lie on some path from A to the
    // end, which must hold no cycle.
    const auto g = successors(r);
    const auto p = predecessors(g);
    const size_t start = static_cast<size_t>(instruction_index(r, x.first));
    const std::vector<bool> to_b = on_the_way(g, p, start, [&](size_t i) {
        return x.immediates ? r.code[i].computed : r.code[i].pc == x.second;
    });
    if (!to_b[start]) {
        expected = count_text(x.number, "instruction", "instructions");
        found = "no path";
        return false;
    }
    // Longest by depth-first order over the instructions on such paths; a
    // way back to one on the stack is a cycle.
    std::vector<int> state(g.size(), 0);
    std::vector<uint64_t> longest(g.size(), 0);  // from the instruction to the end, both counted
    std::vector<std::pair<size_t, size_t>> stack{{start, 0}};
    state[start] = 1;
    while (!stack.empty()) {
        auto& [i, k] = stack.back();
        if (k < g[i].size()) {
            const size_t j = g[i][k++];
            if (!to_b[j]) continue;
            if (state[j] == 1) {
                const long at = lowest_on_cycle(g, to_b, [](size_t, size_t) { return false; });
                expected = count_text(x.number, "instruction", "instructions");
                found = "unbounded (a loop through " + hex(r.code[static_cast<size_t>(at)].pc) + ")";
                return false;
            }
            if (state[j] == 0) {
                state[j] = 1;
                stack.push_back({j, 0});
            }
            continue;
        }
        const bool end = x.immediates ? r.code[i].computed : r.code[i].pc == x.second;
        uint64_t best = end ? 1 : 0;
        for (size_t j : g[i])
            if (to_b[j] && longest[j]) best = std::max(best, longest[j] + 1);
        longest[i] = best;
        state[i] = 2;
        stack.pop_back();
    }
    if (longest[start] == x.number) return true;
    expected = count_text(x.number, "instruction", "instructions");
    found = count_text(longest[start], "instruction", "instructions");
    return false;
}

}  // namespace recomp
