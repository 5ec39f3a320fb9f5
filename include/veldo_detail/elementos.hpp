// SPDX-License-Identifier: MIT
// The C callbacks that copy and free the caller's elements, shared by
// sorted_items and id_list.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_ELEMENTOS_HPP
#define VELDO_DETAIL_ELEMENTOS_HPP

#include "informes.hpp"

#include <vtipos.h>

#include <exception>

namespace veldo {

/** @cond VELDO_DETAIL */
namespace detail {

// Where the copy callback puts what an element copy threw inside the C
// call of the copy() in progress on this thread, for copy() to throw again
// once the call has returned; null outside a copy(). A plain pointer to
// copy()'s own exception_ptr, never an exception_ptr itself: a thread_local
// with a destructor is unsafe under the emulated TLS of mingw-w64's GCC,
// which frees its storage before running that destructor at thread exit.
inline thread_local std::exception_ptr *error_de_copia = nullptr;

// copy()'s hold on error_de_copia for the length of its C call; a copy()
// nested inside an element's copy constructor has its own and gives the
// enclosing one back.
class recoge_error_de_copia {
public:
    explicit recoge_error_de_copia(std::exception_ptr &e) noexcept : anterior_(error_de_copia) {
        error_de_copia = &e;
    }
    ~recoge_error_de_copia() { error_de_copia = anterior_; }
    recoge_error_de_copia(const recoge_error_de_copia &) = delete;
    recoge_error_de_copia &operator=(const recoge_error_de_copia &) = delete;

private:
    std::exception_ptr *anterior_;
};

template <class T>
void *copia_elemento(const void *e) noexcept {
    std::exception_ptr *error = error_de_copia;
    if (error != nullptr && *error) return nullptr;  // after a failure, no more copies
    try {
        return new T(*static_cast<const T *>(e));
    } catch (...) {
        // Outside a copy() (a C caller copying through a released handle)
        // the failed copy is only the null that the C call reports.
        if (error != nullptr) *error = std::current_exception();
        return nullptr;
    }
}

template <class T>
void libera_elemento(void **e) noexcept {
    delete static_cast<T *>(*e);
    *e = nullptr;
}

// A copy through the family's copy call `copia_c`, whose callbacks make
// each element with T's copy constructor: what that threw is thrown again
// once the call has returned, after the new handle, adopted by Clase, has
// freed the copies made. On its own valid handle the call reports only the
// null that a failed element copy hands it: the layer's own doing, which
// the capture keeps from the caller's scopes.
template <class Clase, class F>
Clase copia_con_elementos(F copia_c) {
    std::exception_ptr error;
    const recoge_error_de_copia recoge(error);
    Clase c = [&] {
        const report_capture propios;
        return Clase(copia_c());
    }();
    if (error) std::rethrow_exception(error);
    return c;
}

inline comparac_t a_comparac(bool menor, bool mayor) {
    return menor ? comparac_PRIMERO_MENOR : (mayor ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

}  // namespace detail
/** @endcond */

}  // namespace veldo

#endif  // VELDO_DETAIL_ELEMENTOS_HPP
