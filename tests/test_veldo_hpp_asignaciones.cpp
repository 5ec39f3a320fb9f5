// SPDX-License-Identifier: MIT
// The C++ layer's keys and allocations, counted by replacing operator new
// for the whole program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "veldo.hpp"

// Counts the allocations made through operator new while counting is on.
namespace {
std::atomic<bool> contando{false};
std::atomic<long> asignaciones{0};
}  // namespace

// The replacements pair malloc with free, which g++ cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void *operator new(std::size_t n) {
    if (contando.load(std::memory_order_relaxed)) asignaciones.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) { return operator new(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
// The nothrow forms too (std::stable_sort's buffer takes them), so that no
// block of the sanitizer's own operator new reaches the free above.
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
    try {
        return operator new(n);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t n, const std::nothrow_t &t) noexcept { return operator new(n, t); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

// Keys below 256 units go through the stack; from 256 up, through the heap.
TEST(CadenasHpp, LasClavesCortasNoPidenMemoria) {
    const std::string larga(300, 'z');
    veldo::string_set s{"", "a", "z", "q", larga};
    veldo::u16string_set w{u"a"};
    const std::string estrecha(255, 'q');
    const std::u16string ancha(255, u'q');
    const std::string_view vistas[] = {"", "a", "zz", estrecha};
    long contadas = 0;
    {
        contando = true;
        for (std::string_view v : vistas) {
            (void)s.contains(v);
            (void)s.find(v);
            (void)s.count(v);
            (void)s.lower_bound(v);
            (void)s.insert(v.substr(0, 1));
            (void)s.erase(std::string_view("absent"));
            (void)s.starting_with(v);
            (void)w.contains(ancha);
            (void)w.find(std::u16string_view(u"a"));
        }
        contando = false;
        contadas = asignaciones.exchange(0);
    }
    EXPECT_EQ(contadas, 0);
    // The hook counts: a key of 256 units takes the heap.
    contando = true;
    (void)s.contains(std::string_view(larga).substr(0, 256));
    contando = false;
    EXPECT_GT(asignaciones.exchange(0), 0);
}

}  // namespace
