// SPDX-License-Identifier: MIT
// The C++ layer against the standard containers: one generic body of
// random operations, written for std::set / std::map, runs over the
// standard container and over the veldo class, and both must give the same
// results, with no report at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "veldo.hpp"

namespace {

// --- Keys and values, extremes included ------------------------------------

uint32_t clave_u32(std::mt19937 &azar) {
    // Zero, the top of the range and both sides of the sign bit: a key handled as a signed number
    // would sort 0x80000000 before 0x7FFFFFFF and show up as a different position.
    static const uint32_t extremos[] = {0u, 1u, 2u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    // A quarter of the draws are extremes, a quarter come from the whole range and half fall in 0
    // to 199. Without that dense half, erase, find and count would almost always miss, and insert
    // would hardly meet a duplicate.
    switch (azar() % 4) {
        case 0: return extremos[azar() % std::size(extremos)];
        case 1: return static_cast<uint32_t>(azar());
        default: return azar() % 200;  // dense: repeats and neighbours
    }
}

double valor_double(std::mt19937 &azar) {
    static const double extremos[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                      -std::numeric_limits<double>::lowest(), 1e-300};
    // The number of draws taken from azar depends on the branch, but it follows from the seed
    // alone, so two runs with the same seed receive the same values.
    if (azar() % 3 == 0) return extremos[azar() % std::size(extremos)];
    return std::uniform_real_distribution<double>(-1e6, 1e6)(azar);
}

// Strings from a small alphabet, so that prefixes, case variants and
// repeats are frequent, with the lowest and highest units and strings long
// enough for the heap path of the layer's key buffer.
template <class Unidad>
std::basic_string<Unidad> cadena(std::mt19937 &azar) {
    // Neither alphabet holds the unit 0. The model's comparators pass c_str() with no length, so a
    // zero unit inside a string would cut the comparison short.
    static const char16_t alfabeto_estrecho[] = {u'a', u'A', u'b', u'B', u'z', u'Z', 0x01, 0x7F, 0xE1, 0xC1, 0xFF, 0xDF};
    static const char16_t alfabeto_ancho[] = {u'a', u'A', u'b', u'B', 0x01,   0xE1,   0xC1,   0x3A3,
                                              0x3C3, 0x3C2, 0xD800, 0xDFFF, 0xFFFF, 0x130, 0x69,  0x17F};
    const bool ancho = sizeof(Unidad) == 2;
    // The length must come from the same table that the loop reads. With the narrow table's 12
    // entries against the wide table's 16, a mismatch would either miss units or index past the
    // end.
    const std::size_t n_alfabeto = ancho ? std::size(alfabeto_ancho) : std::size(alfabeto_estrecho);
    // Lengths run from 0 to 4, so about one string in five is empty, and strings this short repeat
    // often.
    std::size_t largo = azar() % 5;
    // One string in forty gets 250 to 269 units, which puts lengths on both sides of 256 and
    // exactly on it.
    if (azar() % 40 == 0) largo = 250 + azar() % 20;  // about the buffer's 256 units
    std::basic_string<Unidad> s;
    for (std::size_t i = 0; i < largo; ++i) {
        const char16_t u = ancho ? alfabeto_ancho[azar() % n_alfabeto] : alfabeto_estrecho[azar() % n_alfabeto];
        s += static_cast<Unidad>(u);
    }
    return s;
}

// The library's own orders, for the standard sets of the same case mode.
struct OrdenEstrecho {
    bool distingue;
    bool operator()(const std::string &a, const std::string &b) const {
        // Only a strict "first is smaller" counts as true. Equal strings then give false in both
        // directions, which is how std::set recognises a duplicate; with distingue false, strings
        // the library holds equal collapse into one element.
        return (distingue ? cad_cadenas_compara_distinguiendo_may_y_min(a.c_str(), b.c_str())
                          : cad_cadenas_compara(a.c_str(), b.c_str())) == comparac_PRIMERO_MENOR;
    }
};
struct OrdenAncho {
    bool distingue;
    bool operator()(const std::u16string &a, const std::u16string &b) const {
        // The cast changes the pointer's type and converts no unit, so wchar16_t has to be a
        // 16-bit unit like char16_t. No length travels with the pointer, and the terminator from
        // c_str() marks the end.
        const auto *x = reinterpret_cast<const wchar16_t *>(a.c_str());
        const auto *y = reinterpret_cast<const wchar16_t *>(b.c_str());
        return (distingue ? widestr_fun_compara_distinguiendo_may_y_min(x, y) : widestr_fun_compara(x, y)) ==
               comparac_PRIMERO_MENOR;
    }
};

// What a result is written as in the log.
std::string texto(uint32_t v) { return std::to_string(v); }
// Without this overload a call with an int would be ambiguous, since int converts equally well to
// uint32_t and to double. It also keeps negative values readable, -1 as "-1".
std::string texto(int v) { return std::to_string(v); }
// The log holds the bit pattern, not the decimal value. 0.0 becomes "d0" and -0.0 becomes
// "d9223372036854775808", although the two compare equal, and 1e-300 is not rounded to zero as
// std::to_string would do.
std::string texto(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return "d" + std::to_string(b);
}
// Each unit is written as a number followed by a comma, so "aA" gives "97,65," between quotes.
// Unprintable units and lone surrogates stay visible, and the text is the same whichever container
// the string came from.
template <class U>
std::string texto(std::basic_string_view<U> s) {
    std::string t = "\"";
    for (U u : s) t += std::to_string(static_cast<uint32_t>(u)) + ",";
    return t + "\"";
}
// Template deduction does not look through the conversion from string to view, so strings need
// their own overload. It forwards to the view's, which lets a model of std::string be compared
// with a container whose elements are views.
template <class U>
std::string texto(const std::basic_string<U> &s) {
    return texto(std::basic_string_view<U>(s));
}
// Map elements are pairs, and this overload lets the set helpers serve maps too: id 5 with value 7
// is written "(5 7)".
template <class A, class B>
std::string texto(const std::pair<A, B> &p) {
    return "(" + texto(p.first) + " " + texto(p.second) + ")";
}

// --- The generic bodies: std::set / std::map members only ------------------

template <class S, class It>
std::string posicion_y_valor(const S &s, It it) {
    // Iterators of two containers cannot be compared with each other, so a position is turned into
    // text: in {1, 3, 5} an iterator at 3 gives "1:3". The end test has to come first, because the
    // end iterator must not be dereferenced.
    if (it == s.end()) return "end";
    // s is const here, so begin() gives a const_iterator, while find() on a non-const std::map
    // gives an iterator. The conversion brings both to the one type that std::distance requires.
    return std::to_string(std::distance(s.begin(), decltype(s.begin())(it))) + ":" + texto(*it);
}

// One line checks size(), empty() and the iteration together: {1, 3} gives "2 [1 3 ]" and an empty
// set gives "0 empty []". A size that disagrees with the elements therefore shows as a difference.
template <class S>
std::string contenido(const S &s) {
    std::string t = std::to_string(s.size()) + (s.empty() ? " empty" : "") + " [";
    for (const auto &e : s) t += texto(e) + " ";
    return t + "]";
}

// Random set operations on s, keys from `genera`; the log of every result.
template <class S, class G>
std::vector<std::string> juega_set(S &s, G genera, uint32_t semilla, int pasos) {
    // Each run builds its own generator from semilla, so the model and the veldo container get the
    // same operations in the same order, and entry i of one log answers entry i of the other.
    std::mt19937 azar(semilla);
    std::vector<std::string> log;
    for (int i = 0; i < pasos; ++i) {
        const auto k = genera(azar);
        // Three cases in ten insert and two erase, so the set tends to grow until one of the rare
        // clear() calls empties it.
        switch (azar() % 10) {
            case 0:
            case 1:
            case 2: {
                const auto r = s.insert(k);
                // On a duplicate r.second is 0 and r.first points at the element already present.
                // Where case is ignored, that shows which spelling was kept.
                log.push_back("insert " + std::to_string(r.second) + " " + posicion_y_valor(s, r.first));
                break;
            }
            case 3: log.push_back("erase " + std::to_string(s.erase(k))); break;
            case 4: log.push_back("count " + std::to_string(s.count(k))); break;
            case 5: log.push_back("find " + posicion_y_valor(s, s.find(k))); break;
            case 6: log.push_back("lower " + posicion_y_valor(s, s.lower_bound(k))); break;
            case 7: log.push_back("upper " + posicion_y_valor(s, s.upper_bound(k))); break;
            case 8: {
                const auto r = s.equal_range(k);
                // Keys are unique, so the distance is 0 or 1. On 0 the first part still tells
                // where the key would go.
                log.push_back("range " + posicion_y_valor(s, r.first) + " " +
                              std::to_string(std::distance(r.first, r.second)));
                break;
            }
            default: {
                const auto it = s.lower_bound(k);
                // The iterator returned by erase is logged, and it must stand at the element after
                // the erased one. The old iterator is not used again.
                if (it != s.end()) log.push_back("erase_it " + posicion_y_valor(s, s.erase(it)));
                // This draw happens whether or not anything was erased. If it depended on the
                // container's state, one wrong answer would shift all later keys and hide where
                // the two logs first parted.
                if (azar() % 50 == 0) s.clear();
                break;
            }
        }
#if __cplusplus >= 202002L
        // std::set has contains() only from C++20 on. Both runs are compiled under the same
        // condition, so their logs keep the same length.
        log.push_back("contains " + std::to_string(s.contains(k)));
#endif
        // A snapshot every 64 steps catches damage that no single result has shown yet and narrows
        // down where it began. A run of 1500 steps takes 24 of them, from i = 0 to i = 1472, and a
        // last one after the loop.
        if (i % 64 == 0) log.push_back(contenido(s));
    }
    log.push_back(contenido(s));
    return log;
}

// Random map operations on m, ids from clave_u32 and values from `valor`.
template <class M, class G>
std::vector<std::string> juega_map(M &m, G valor, uint32_t semilla, int pasos) {
    std::mt19937 azar(semilla);
    std::vector<std::string> log;
    for (int i = 0; i < pasos; ++i) {
        const uint32_t id = clave_u32(azar);
        switch (azar() % 9) {
            case 0:
            case 1:
            case 2: {
                // The value is drawn even when the id is already present, so the generator stays
                // in step. Insert must then leave the stored value alone, and the text after it
                // shows the stored value, not the offered one.
                const auto r = m.insert({id, valor(azar)});
                log.push_back("insert " + std::to_string(r.second) + " " + posicion_y_valor(m, r.first) + " " +
                              texto(r.first->second));
                break;
            }
            case 3: log.push_back("erase " + std::to_string(m.erase(id))); break;
            case 4: {
                // A missing id is an expected result, so the exception becomes a log entry. An
                // exception of another type is not caught here and fails the test.
                try {
                    log.push_back("at " + texto(m.at(id)));
                } catch (const std::out_of_range &) {
                    log.push_back("at out_of_range");
                }
                break;
            }
            case 5: log.push_back("find " + posicion_y_valor(m, m.find(id)) + " " + std::to_string(m.count(id))); break;
            case 6: log.push_back("lower " + posicion_y_valor(m, m.lower_bound(id))); break;
            case 7: log.push_back("upper " + posicion_y_valor(m, m.upper_bound(id))); break;
            default: {
                const auto it = m.lower_bound(id);
                if (it != m.end()) log.push_back("erase_it " + posicion_y_valor(m, m.erase(it)));
                if (azar() % 50 == 0) m.clear();
                break;
            }
        }
        if (i % 64 == 0) {
            std::string t;
            // The reference to const binds to real elements and to pairs made on the fly alike, so
            // the loop does not depend on what the map's iterator returns.
            for (const auto &[k, v] : m) t += texto(k) + "=" + texto(v) + " ";
            log.push_back(t);
        }
    }
    log.push_back(contenido(m));
    return log;
}

// --- The cases: the standard container, the veldo one, their keys ----------

struct U32Set {
    // Every case offers the same four members: a name for the test report, an empty model, an
    // empty veldo container and a key generator. The typed tests use nothing else of it, so a new
    // container joins by adding such a struct to CasosSet.
    static constexpr const char *kNombre = "u32_set";
    static std::set<uint32_t> modelo() { return {}; }
    static veldo::u32_set propio() { return {}; }
    static uint32_t genera(std::mt19937 &a) { return clave_u32(a); }
};
template <bool Distingue>
struct StringSet {
    static constexpr const char *kNombre = Distingue ? "string_set_case_sensitive" : "string_set_case_insensitive";
    // The comparator is passed explicitly because a default-built one would have distingue false,
    // and the case-sensitive model would then ignore case.
    static std::set<std::string, OrdenEstrecho> modelo() { return std::set<std::string, OrdenEstrecho>(OrdenEstrecho{Distingue}); }
    static veldo::string_set propio() { return veldo::string_set(Distingue ? veldo::case_sensitive : veldo::case_insensitive); }
    static std::string genera(std::mt19937 &a) { return cadena<char>(a); }
};
template <bool Distingue>
struct U16StringSet {
    static constexpr const char *kNombre = Distingue ? "u16string_set_case_sensitive" : "u16string_set_case_insensitive";
    static std::set<std::u16string, OrdenAncho> modelo() { return std::set<std::u16string, OrdenAncho>(OrdenAncho{Distingue}); }
    static veldo::u16string_set propio() {
        return veldo::u16string_set(Distingue ? veldo::case_sensitive : veldo::case_insensitive);
    }
    static std::u16string genera(std::mt19937 &a) { return cadena<char16_t>(a); }
};
// Keys given as views (the layer's stack-buffer path), kept alive in a pool.
struct OrdenVista {
    bool distingue;
    bool operator()(std::string_view a, std::string_view b) const {  // views of NUL-terminated strings
        // A view carries no guarantee of a terminator, so both sides are copied into strings
        // before the C comparison. Each comparison pays for two copies, which only the model
        // bears.
        return OrdenEstrecho{distingue}(std::string(a), std::string(b));
    }
};
template <bool Distingue>
struct StringSetVistas {
    static constexpr const char *kNombre = Distingue ? "string_set_views_case_sensitive" : "string_set_views_case_insensitive";
    static std::set<std::string_view, OrdenVista> modelo() { return std::set<std::string_view, OrdenVista>(OrdenVista{Distingue}); }
    static veldo::string_set propio() { return veldo::string_set(Distingue ? veldo::case_sensitive : veldo::case_insensitive); }
    static std::string_view genera(std::mt19937 &a) {
        // The model keeps views, so the strings must outlive it and must not move. A deque leaves
        // existing elements in place on emplace_back; a vector would relocate them and leave
        // dangling views, even for short strings stored inside the object.
        static std::deque<std::string> vivas;
        return vivas.emplace_back(cadena<char>(a));
    }
};
struct SortedInts {
    static constexpr const char *kNombre = "sorted_items_int";
    static std::set<int> modelo() { return {}; }
    static veldo::sorted_items<int> propio() { return {}; }
    static int genera(std::mt19937 &a) {
        static const int extremos[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
        // A third of the draws are extremes, the rest lie from -150 to 149. The cast comes before
        // the subtraction because a() is unsigned: 10 - 150 would otherwise wrap to a huge number
        // instead of giving -140.
        return a() % 3 == 0 ? extremos[a() % 4] : static_cast<int>(a() % 300) - 150;
    }
};
// Same keys as SortedInts under the opposite order, so code that compared with < instead of the
// container's own comparator would give other positions.
struct SortedDescendente {
    static constexpr const char *kNombre = "sorted_items_int_greater";
    static std::set<int, std::greater<>> modelo() { return {}; }
    static veldo::sorted_items<int, std::greater<>> propio() { return {}; }
    static int genera(std::mt19937 &a) { return SortedInts::genera(a); }
};

template <class Caso>
class DiferencialSet : public ::testing::Test {};
using CasosSet = ::testing::Types<U32Set, StringSet<true>, StringSet<false>, StringSetVistas<true>,
                                  StringSetVistas<false>, U16StringSet<true>, U16StringSet<false>, SortedInts,
                                  SortedDescendente>;
// GoogleTest calls GetName for each type in the list and appends the result to the suite's name,
// in place of a bare index. Names must be unique and made of letters, digits and underscores.
struct NombreCaso {
    template <class Caso>
    static std::string GetName(int) {
        return Caso::kNombre;
    }
};
TYPED_TEST_SUITE(DiferencialSet, CasosSet, NombreCaso);

TYPED_TEST(DiferencialSet, LasMismasRespuestasQueStdSetSinReportes) {
    for (uint32_t semilla : {1u, 2u, 3u}) {
        auto modelo = TypeParam::modelo();
        auto propio = TypeParam::propio();
        // The capture has to exist before the runs, since the last check asks it whether anything
        // was reported while they went on.
        const veldo::report_capture reportes;
        const auto esperado = juega_set(modelo, &TypeParam::genera, semilla, 1500);
        const auto visto = juega_set(propio, &TypeParam::genera, semilla, 1500);
        // This must stop the test, not just record a failure: the loop below indexes both logs up
        // to the model's length and would read past the end of a shorter one.
        ASSERT_EQ(visto.size(), esperado.size());
        for (std::size_t i = 0; i < esperado.size(); ++i) ASSERT_EQ(visto[i], esperado[i]) << "step " << i;
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(reportes.reports().empty()) << reportes.reports().front().expression;
    }
}

template <class V>
struct CasoMap {
    static constexpr const char *kNombre = std::is_same_v<V, double> ? "id_map_double" : "id_map_uint32";
    static std::map<uint32_t, V> modelo() { return {}; }
    static veldo::id_map<V> propio() { return {}; }
    static V valor(std::mt19937 &a) {
        // With if constexpr only the branch that matches V is compiled. The name above is chosen
        // by the same test, so a third value type would need a change in both places.
        if constexpr (std::is_same_v<V, double>)
            return valor_double(a);
        else
            return clave_u32(a);
    }
};

template <class Caso>
class DiferencialMap : public ::testing::Test {};
using CasosMap = ::testing::Types<CasoMap<uint32_t>, CasoMap<double>>;
TYPED_TEST_SUITE(DiferencialMap, CasosMap, NombreCaso);

TYPED_TEST(DiferencialMap, LasMismasRespuestasQueStdMapSinReportes) {
    for (uint32_t semilla : {1u, 2u, 3u}) {
        auto modelo = TypeParam::modelo();
        auto propio = TypeParam::propio();
        const veldo::report_capture reportes;
        const auto esperado = juega_map(modelo, &TypeParam::valor, semilla, 1500);
        const auto visto = juega_map(propio, &TypeParam::valor, semilla, 1500);
        ASSERT_EQ(visto.size(), esperado.size());
        for (std::size_t i = 0; i < esperado.size(); ++i) ASSERT_EQ(visto[i], esperado[i]) << "step " << i;
        EXPECT_TRUE(reportes.reports().empty()) << reportes.reports().front().expression;
    }
}

// Construction from a list and from a range, ==, copy() and moves, in the
// standard's terms.
TYPED_TEST(DiferencialSet, ConstruccionIgualdadCopiaYMovimiento) {
    std::mt19937 azar(7);
    // decltype does not run the call, so no draw is spent here. The key type differs by case: a
    // number, a string or a view.
    std::vector<decltype(TypeParam::genera(azar))> claves;
    for (int i = 0; i < 300; ++i) claves.push_back(TypeParam::genera(azar));
    auto modelo = TypeParam::modelo();
    modelo.insert(claves.begin(), claves.end());
    auto propio = TypeParam::propio();
    propio.insert(claves.begin(), claves.end());
    const veldo::report_capture reportes;
    EXPECT_EQ(contenido(propio), contenido(modelo));

    auto copia = propio.copy();
    EXPECT_TRUE(copia == propio);
    // Equal contents are not enough for a copy: the handles must differ too. Erasing from the copy
    // next and finding the two unequal confirms that they share no storage.
    EXPECT_NE(copia.c_handle(), propio.c_handle());
    copia.erase(*copia.begin());
    EXPECT_TRUE(copia != propio);

    auto movido = std::move(propio);
    EXPECT_EQ(contenido(movido), contenido(modelo));
    // A moved-from container reads as empty and works again when changed.
    EXPECT_EQ(propio.size(), 0u);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(propio.find(claves[0]) == propio.end());
    // The key was in the set before the move, so a true here shows that nothing of the old
    // contents was left behind.
    EXPECT_TRUE(propio.insert(claves[0]).second);
    EXPECT_EQ(propio.size(), 1u);
    EXPECT_TRUE(reportes.reports().empty());
}

// --- Bulk operations, copies and the standard members ---------------------

// Input of n keys in one of four shapes: at random, sorted in the model's
// order, sorted backwards, or mostly repeats of earlier keys.
template <class Caso, class Modelo>
auto entrada(std::mt19937 &azar, std::size_t n, int forma, const Modelo &modelo) {
    std::vector<decltype(Caso::genera(azar))> v;
    v.reserve(n);
    // In shape 3, three keys in four repeat an earlier one. The test i > 0 comes before the draw,
    // because azar() % i would divide by zero for the first key.
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(forma == 3 && i > 0 && azar() % 4 != 0 ? v[azar() % i] : Caso::genera(azar));
    // Stable, so that keys the order holds equivalent, such as "a" and "A" without case, keep
    // their input order. A set keeps the first it meets; the reversal below then puts the other
    // one first.
    if (forma == 1 || forma == 2) std::stable_sort(v.begin(), v.end(), modelo.key_comp());
    if (forma == 2) std::reverse(v.begin(), v.end());
    return v;
}

// A predicate on what the model and the veldo class hold alike.
struct CadaTercero {
    template <class X>
    bool operator()(const X &x) const {
        // The choice hashes the element's text, not the element, so std::string in the model and a
        // view in the veldo class are judged alike. About a third of the elements satisfy it.
        return std::hash<std::string>()(texto(x)) % 3 == 0;
    }
};

template <class S, class Pred>
std::size_t quita_si(S &s, Pred pred) {
    std::size_t n = 0;
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns and steps
    // forward only when the element stays. The count matches what erase_if returns.
    for (auto it = s.begin(); it != s.end();)
        if (pred(*it)) {
            it = s.erase(it);
            ++n;
        } else {
            ++it;
        }
    return n;
}

// A function written for std::set, taking the set by value.
template <class S>
std::string por_valor(S s) {
    // Inserting an element already present changes nothing in the contents but goes through a
    // modifying call on the copy. The set must not be empty, since begin() is dereferenced.
    s.insert(*s.begin());
    return contenido(s);
}

TYPED_TEST(DiferencialSet, LasOperacionesEnBloqueYLasCopiasComoStdSet) {
    std::mt19937 azar(11);
    const veldo::report_capture reportes;
    for (int ronda = 0; ronda < 14; ++ronda) {
        // Rounds 0 to 3 use exactly 0, 1, 2 and 3 keys, where boundary errors show; the last uses
        // 100000 and the others fewer than 20000. The shape cycles with ronda % 4, so the largest
        // input arrives sorted.
        const std::size_t n = ronda < 4 ? static_cast<std::size_t>(ronda) : (ronda == 13 ? 100000 : azar() % 20000);
        auto modelo = TypeParam::modelo();
        auto propio = TypeParam::propio();
        const auto v = entrada<TypeParam>(azar, n, ronda % 4, modelo);
        modelo.insert(v.begin(), v.end());
        propio.insert(v.begin(), v.end());
        ASSERT_EQ(contenido(propio), contenido(modelo)) << "n " << n << " shape " << ronda % 4;

        // A second range merged into the non-empty set.
        const auto w = entrada<TypeParam>(azar, n / 2 + 1, (ronda + 1) % 4, modelo);
        auto modelo_w = TypeParam::modelo();
        modelo_w.insert(w.begin(), w.end());
        auto propio_w = TypeParam::propio();
        propio_w.insert(w.begin(), w.end());
        auto modelo_union = modelo;
        modelo_union.insert(w.begin(), w.end());
        auto propio_union = propio;  // a copy, which must stay apart
        propio_union.insert(w.begin(), w.end());
        ASSERT_EQ(contenido(propio_union), contenido(modelo_union));
        ASSERT_EQ(contenido(propio), contenido(modelo));

        // merge moves what is absent and leaves the rest in the source.
        auto modelo_fuente = modelo_w;
        auto propio_fuente = propio_w;
        auto modelo_destino = modelo;
        auto propio_destino = propio;
        modelo_destino.merge(modelo_fuente);
        propio_destino.merge(propio_fuente);
        ASSERT_EQ(contenido(propio_destino), contenido(modelo_destino));
        ASSERT_EQ(contenido(propio_fuente), contenido(modelo_fuente));

        // erase_if, and erase of a range of positions.
        auto modelo_e = modelo_union;
        auto propio_e = propio_union;
        // The call is unqualified so that argument-dependent lookup finds the one for the veldo
        // class. The model uses the hand-written loop, because std::erase_if needs C++20.
        EXPECT_EQ(erase_if(propio_e, CadaTercero{}), quita_si(modelo_e, CadaTercero{}));
        ASSERT_EQ(contenido(propio_e), contenido(modelo_e));
        // An empty set would make the modulo below divide by zero.
        if (!modelo_e.empty()) {
            const auto a = static_cast<std::ptrdiff_t>(azar() % modelo_e.size());
            // b runs from a to the size, both included: with 10 elements and a = 7 the draw is 0
            // to 3, so b is 7 to 10. Empty ranges and ranges that reach the end are both covered.
            const auto b = a + static_cast<std::ptrdiff_t>(azar() % (modelo_e.size() - static_cast<std::size_t>(a) + 1));
            const auto sigue = propio_e.erase(propio_e.begin() + a, propio_e.begin() + b);
            modelo_e.erase(std::next(modelo_e.begin(), a), std::next(modelo_e.begin(), b));
            // The returned iterator stands where the erased range began, so its index is a. When b
            // was the size, that is the new end.
            EXPECT_EQ(sigue - propio_e.begin(), a);
            ASSERT_EQ(contenido(propio_e), contenido(modelo_e));
        }

        // Input known sorted and unique, and extract / replace.
        auto ordenado = TypeParam::propio();
        // The promise of sorted, unique input holds because the model iterates in strictly
        // ascending order under the same comparison.
        ordenado.insert(veldo::sorted_unique, modelo_union.begin(), modelo_union.end());
        EXPECT_TRUE(ordenado == propio_union);
        auto claves = ordenado.extract();
        EXPECT_TRUE(ordenado.empty());
        EXPECT_EQ(claves.size(), modelo_union.size());
        // The extracted keys go back unchanged, so they still meet the order and uniqueness the
        // set had, and the result must equal the original.
        ordenado.replace(std::move(claves));
        EXPECT_TRUE(ordenado == propio_union);

        // Copy assignment over a set that held something else.
        propio_w = propio_union;
        EXPECT_TRUE(propio_w == propio_union);
        EXPECT_NE(propio_w.c_handle(), propio_union.c_handle());
    }
    EXPECT_TRUE(reportes.reports().empty()) << reportes.reports().front().expression;
}

TYPED_TEST(DiferencialSet, LosAlgoritmosGenericosYLosMiembrosEstandar) {
    using S = decltype(TypeParam::propio());
    std::mt19937 azar(5);
    auto modelo = TypeParam::modelo();
    auto propio = TypeParam::propio();
    const auto v = entrada<TypeParam>(azar, 200, 0, modelo);
    const veldo::report_capture reportes;
    std::copy(v.begin(), v.end(), std::inserter(modelo, modelo.end()));
    std::copy(v.begin(), v.end(), std::inserter(propio, propio.end()));
    EXPECT_EQ(contenido(propio), contenido(modelo));
    EXPECT_EQ(por_valor(propio), por_valor(modelo));
    EXPECT_EQ(contenido(propio), contenido(modelo));  // by value: the original stays
    for (int i = 0; i < 50; ++i) {
        const auto k = TypeParam::genera(azar);
        // The hint is end() for every key, which is wrong for most of them. It may only affect
        // speed: the key must land at its sorted place, and a duplicate must return the existing
        // element.
        EXPECT_EQ(posicion_y_valor(propio, propio.emplace_hint(propio.end(), k)),
                  posicion_y_valor(modelo, modelo.emplace_hint(modelo.end(), k)));
    }
    // The form with four iterators also compares lengths, so a container that stopped early would
    // not pass.
    EXPECT_TRUE(std::equal(propio.rbegin(), propio.rend(), modelo.rbegin(), modelo.rend()));
    EXPECT_TRUE(std::is_sorted(propio.begin(), propio.end(), propio.value_comp()));
    EXPECT_GE(propio.max_size(), propio.size());

    // Iterators of two containers never compare equal.
    const S otro = propio;
    EXPECT_FALSE(otro.begin() == propio.begin());
    EXPECT_TRUE(otro.end() != propio.end());

    // A copy orders as the standard's: a smaller element first decides.
    S menos = propio;
    // Dropping the last element leaves a proper prefix, and a prefix orders first: {1, 3} < {1, 3,
    // 5}.
    menos.erase(std::prev(menos.end()));
    EXPECT_TRUE(menos < propio);
    EXPECT_TRUE(propio > menos && menos <= propio && propio >= menos && propio <= otro);

    // A moved-from set still answers size(), begin() and clear().
    S movido = std::move(menos);
    EXPECT_EQ(menos.size(), 0u);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(menos.begin() == menos.end());
    menos.clear();
    EXPECT_TRUE(menos.empty());
    EXPECT_FALSE(movido.empty());
    EXPECT_TRUE(reportes.reports().empty());
}

// The member types and the constraints that generic code relies on.
template <class C>
constexpr bool miembros_estandar() {
    using It = typename C::iterator;
    // The checks run when the template is instantiated, which the static_asserts after it force
    // for each class. The function returns true only so that it can be called there.
    static_assert(std::is_same_v<typename C::reference, typename std::iterator_traits<It>::reference>);
    static_assert(std::is_same_v<typename C::const_reverse_iterator, std::reverse_iterator<It>>);
    static_assert(std::is_copy_constructible_v<C> && std::is_copy_assignable_v<C>);
    // A move that might throw would make std::vector copy its elements when it grows, provided
    // they can be copied.
    static_assert(std::is_nothrow_move_constructible_v<C> && std::is_nothrow_move_assignable_v<C>);
    static_assert(std::is_nothrow_swappable_v<C>);
    static_assert(noexcept(std::declval<const C &>().size()) && noexcept(std::declval<const C &>().begin()) &&
                  noexcept(std::declval<const C &>().end()) && noexcept(std::declval<const C &>().empty()) &&
                  noexcept(std::declval<C &>().clear()));
    // Two ints must not be taken for a pair of iterators. The trait looks only at signatures, so
    // the range constructor has to be constrained in its declaration; an error inside its body
    // would come too late.
    static_assert(!std::is_constructible_v<C, int, int>);
    // The handle of a const container must point to const, so that constness is not lost on the
    // way to the C functions.
    static_assert(std::is_same_v<decltype(std::declval<const C &>().c_handle()),
                                 const std::remove_pointer_t<decltype(std::declval<C &>().c_handle())> *>);
    return true;
}
static_assert(miembros_estandar<veldo::u32_set>());
static_assert(miembros_estandar<veldo::string_set>());
static_assert(miembros_estandar<veldo::u16string_set>());
static_assert(miembros_estandar<veldo::sorted_items<int>>());
static_assert(miembros_estandar<veldo::id_list<std::string>>());
static_assert(miembros_estandar<veldo::id_map<uint32_t>>());
static_assert(miembros_estandar<veldo::id_map<double>>());
// Reading an element gives a plain value, not a reference into the set, so a key cannot be changed
// in place and break the order.
static_assert(std::is_same_v<veldo::u32_set::reference, uint32_t>);

TEST(DiferencialSetU32, ListasDeEnterosYContenedoresDeClaves) {
    const veldo::report_capture reportes;
    const veldo::u32_set de_int{5, 1, 5, 3};
    const veldo::u32_set de_u8{uint8_t{3}, uint8_t{1}, uint8_t{5}};
    EXPECT_TRUE(de_int == de_u8);
    EXPECT_THROW(veldo::u32_set({1, -1}), std::out_of_range);
    EXPECT_THROW(veldo::u32_set({uint64_t{1} << 32}), std::out_of_range);
#ifndef NDEBUG
    // A broken sorted_unique promise is caught where assertions are on.
    EXPECT_THROW(veldo::u32_set(veldo::sorted_unique, {3u, 1u}), std::invalid_argument);
    EXPECT_THROW(veldo::u32_set(veldo::sorted_unique, {1u, 1u}), std::invalid_argument);
#endif
    // A string with a NUL inside stops a bulk insert before anything changes.
    veldo::string_set cadenas{"b"};
    // The length 3 is needed: built from the literal alone, the string would end at the NUL and
    // hold just "x". The valid "a" comes first, so a size of 1 afterwards shows that it was not
    // inserted either.
    const std::vector<std::string> con_nul{"a", std::string("x\0y", 3)};
    EXPECT_THROW(cadenas.insert(con_nul.begin(), con_nul.end()), std::invalid_argument);
    EXPECT_EQ(cadenas.size(), 1u);
    const veldo::u32_set de_vector(std::vector<uint32_t>{9, 2, 2, 7});
    EXPECT_EQ(std::vector<uint32_t>(de_vector.begin(), de_vector.end()), (std::vector<uint32_t>{2, 7, 9}));
    const std::vector<uint32_t> fuente{4, 8};
    const veldo::u32_set de_rango(veldo::from_range, fuente);
    EXPECT_EQ(de_rango.size(), 2u);
    veldo::u32_set s{1};
    s.set_reference_value(7);
    const veldo::u32_set copia = s;
    EXPECT_EQ(copia.reference_value(), 7u);
    s.insert({2, 3});
    EXPECT_EQ(s.reference_value(), 7u);  // a bulk rebuild keeps it
    EXPECT_TRUE(reportes.reports().empty());
}

TEST(DiferencialSortedItems, LaBusquedaTransparenteNoConstruyeElElemento) {
    const veldo::report_capture reportes;
    const veldo::sorted_items<std::string> s{"beta", "alfa", "gama"};
    // std::less<> is transparent, which lets the model look up a string_view directly. With the
    // default comparator these lookups would not compile.
    const std::set<std::string, std::less<>> modelo(s.begin(), s.end());
    // The probes cover keys that are present, one that falls between elements ("b" has its lower
    // bound at "1:beta"), one past the end and one before everything.
    for (std::string_view k : {"alfa", "b", "beta", "zeta", ""}) {
        EXPECT_EQ(s.contains(k), modelo.count(k) == 1) << k;
        EXPECT_EQ(s.count(k), modelo.count(k)) << k;
        EXPECT_EQ(posicion_y_valor(s, s.find(k)), posicion_y_valor(modelo, modelo.find(k))) << k;
        EXPECT_EQ(posicion_y_valor(s, s.lower_bound(k)), posicion_y_valor(modelo, modelo.lower_bound(k))) << k;
        EXPECT_EQ(posicion_y_valor(s, s.upper_bound(k)), posicion_y_valor(modelo, modelo.upper_bound(k))) << k;
    }
    EXPECT_TRUE(reportes.reports().empty());
}

template <class M>
std::string contenido_map(const M &m) {
    std::string t;
    for (const auto &[k, v] : m) t += texto(k) + "=" + texto(v) + " ";
    return t;
}

TYPED_TEST(DiferencialMap, LasOperacionesEnBloqueYLosMiembrosComoStdMap) {
    std::mt19937 azar(13);
    const veldo::report_capture reportes;
    for (int ronda = 0; ronda < 10; ++ronda) {
        const std::size_t n = ronda == 9 ? 100000 : azar() % 5000;
        std::vector<std::pair<uint32_t, typename decltype(TypeParam::propio())::mapped_type>> v;
        // The order in which the two arguments are evaluated is unspecified, which does no harm
        // here: the pairs are stored once and both maps read the same vector.
        for (std::size_t i = 0; i < n; ++i) v.emplace_back(clave_u32(azar), TypeParam::valor(azar));
        // Rounds 1, 4 and 7 sort by id alone. The stable sort keeps repeated ids in their input
        // order, so the value met first, the one insert keeps, is still the same.
        if (ronda % 3 == 1) std::stable_sort(v.begin(), v.end(), [](auto &a, auto &b) { return a.first < b.first; });
        auto modelo = TypeParam::modelo();
        auto propio = TypeParam::propio();
        modelo.insert(v.begin(), v.end());
        propio.insert(v.begin(), v.end());
        ASSERT_EQ(contenido_map(propio), contenido_map(modelo));

        auto modelo_f = TypeParam::modelo();
        auto propio_f = TypeParam::propio();
        for (int i = 0; i < 300; ++i) {
            const uint32_t id = clave_u32(azar);
            const auto x = TypeParam::valor(azar);
            // try_emplace leaves a stored value alone while insert_or_assign replaces it. Given a
            // new id with 1 and later with 2, the first map holds 1 and the second holds 2; both
            // return true only for the first call.
            const auto a = modelo.try_emplace(id, x);
            const auto b = propio.try_emplace(id, x);
            EXPECT_EQ(a.second, b.second);
            const auto c = modelo_f.insert_or_assign(id, x);
            const auto d = propio_f.insert_or_assign(id, x);
            EXPECT_EQ(c.second, d.second);
            EXPECT_EQ(posicion_y_valor(modelo_f, c.first), posicion_y_valor(propio_f, d.first));
        }
        ASSERT_EQ(contenido_map(propio), contenido_map(modelo));
        ASSERT_EQ(contenido_map(propio_f), contenido_map(modelo_f));

        auto modelo_d = modelo;
        auto propio_d = propio;
        // Ids present on both sides stay in the source, and the destination keeps its own value
        // for them. The three checks below cover the destination, what is left in the source, and
        // the map the copy was made from.
        modelo_d.merge(modelo_f);
        propio_d.merge(propio_f);
        ASSERT_EQ(contenido_map(propio_d), contenido_map(modelo_d));
        ASSERT_EQ(contenido_map(propio_f), contenido_map(modelo_f));
        ASSERT_EQ(contenido_map(propio), contenido_map(modelo));

        EXPECT_EQ(erase_if(propio_d, CadaTercero{}), quita_si(modelo_d, CadaTercero{}));
        ASSERT_EQ(contenido_map(propio_d), contenido_map(modelo_d));
        auto partes = propio_d.extract();
        EXPECT_TRUE(propio_d.empty());
        // Keys and values come out as two separate members, and handing both back must rebuild the
        // same pairs.
        propio_d.replace(partes.keys, partes.values);
        ASSERT_EQ(contenido_map(propio_d), contenido_map(modelo_d));
    }
    EXPECT_TRUE(reportes.reports().empty()) << reportes.reports().front().expression;
}

#if __cplusplus >= 202002L
static_assert(std::ranges::random_access_range<veldo::u32_set>);
static_assert(std::ranges::random_access_range<veldo::string_set>);
static_assert(std::ranges::random_access_range<veldo::u16string_set>);
static_assert(std::ranges::random_access_range<veldo::sorted_items<int>>);
static_assert(std::ranges::random_access_range<veldo::id_list<std::string>>);
static_assert(std::ranges::random_access_range<veldo::id_map<uint32_t>>);
static_assert(std::ranges::random_access_range<veldo::id_map<double>>);
static_assert(std::ranges::sized_range<veldo::string_set>);

TEST(DiferencialRanges, LosAlgoritmosDeRangosLeenLaBiblioteca) {
    const veldo::u32_set s{5, 1, 9, 3};
    const std::set<uint32_t> modelo{5, 1, 9, 3};
    EXPECT_TRUE(std::ranges::equal(s, modelo));
    EXPECT_EQ(*std::ranges::lower_bound(s, 4u), 5u);
    // The set reads 1, 3, 5, 9, so the first element not below 4 is 5, at index 2.
    EXPECT_EQ(std::ranges::lower_bound(s, 4u) - s.begin(), 2);
    const veldo::id_map<double> m{{3, 0.5}, {1, -2.0}};
    EXPECT_EQ(std::ranges::distance(m), 2);
    EXPECT_EQ((*std::ranges::rbegin(m)).first, 3u);

    veldo::u32_set destino{2};
    // The position is only a hint, and the keys still end up in order: {2} with 1, 3, 5 and 9
    // makes five elements. Of the 7 and 1 added next only 7 is new, which makes six.
    std::ranges::copy(modelo, std::inserter(destino, destino.begin()));
    EXPECT_EQ(destino.size(), 5u);
    destino.insert_range(std::vector<uint32_t>{7, 1});
    EXPECT_EQ(destino.size(), 6u);
    EXPECT_TRUE((destino <=> s) == std::strong_ordering::less);  // 1 2 ... against 1 3 ...
}
#endif

}  // namespace
