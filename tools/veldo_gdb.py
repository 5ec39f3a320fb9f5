# SPDX-License-Identifier: MIT
# GDB pretty-printers for veldo's containers: `p *set` on a handle shows
# what the container holds instead of an opaque pointer.
#
# GDB loads this file by itself for libveldo.so when it is installed under
# /usr (as <datadir>/gdb/auto-load/<libdir>/libveldo.so.N.N.N-gdb.py); from
# anywhere else, `source <prefix>/share/veldo/gdb/veldo_gdb.py`.
#
# The handles are opaque to programs and the installed libraries carry no
# debug information, so the printers read the records from memory by the
# layout below (64-bit builds). It is the only place where this file knows
# the library's internals: a change of layout is a change here.
import struct

import gdb
import gdb.printing

PUNTERO = 8  # bytes of a pointer

# A vecbase array: a kind tag, the count, the capacity, the elements.
ARRAY_TIPO = 0  # uint32 kind tag, one of TIPOS
ARRAY_NUM = 4  # uint32 element count
ARRAY_ELEMS = 16  # pointer to the first element
TIPOS = {
    "cadena": 0x56420001,  # elements: pointers to NUL-terminated 8-bit strings
    "cadena_u": 0x56420002,  # elements: pointers to NUL-terminated 16-bit strings
    "ulong": 0x56420003,  # elements: uint32
    "dbl": 0x56420004,  # elements: double
    "puntero": 0x56420005,  # elements: pointers
}

AULONORD_VALORES = 0  # vecbase ulong array, ascending
AULONORD_REFERENCIA = 8  # uint32 reference value
CADORDE_DISTINGUE = 0  # uint16: case told apart when not 0
CADORDE_CADENAS = 8  # vecbase string array, ascending
APUNORDE_ITEMS = 24  # vecbase pointer array, ascending under the caller's order
APUNORID_REGISTROS = 16  # vecbase pointer array of id records, ascending id
REGISTRO_ID = 0  # id record: uint32 id
REGISTRO_ELEMENTO = 8  # id record: pointer to the element
ORID_IDS = 0  # vecbase ulong array of ids, ascending
ORID_VALORES = 8  # vecbase ulong or double array, the value of ids[p] at p


def _lee(direccion, formato):
    tamanyo = struct.calcsize(formato)
    memoria = gdb.selected_inferior().read_memory(direccion, tamanyo)
    return struct.unpack("<" + formato, bytes(memoria))[0]


def _puntero(direccion):
    return _lee(direccion, "Q")


class Array:
    """A vecbase array of one kind, read at its address."""

    def __init__(self, direccion, tipo):
        self.direccion = direccion
        if direccion == 0 or _lee(direccion + ARRAY_TIPO, "I") != TIPOS[tipo]:
            raise gdb.MemoryError("not a veldo array of kind " + tipo)
        self.tipo = tipo
        self.num = _lee(direccion + ARRAY_NUM, "I")
        self.elems = _puntero(direccion + ARRAY_ELEMS)

    def ulong(self, i):
        return _lee(self.elems + 4 * i, "I")

    def double(self, i):
        return _lee(self.elems + 8 * i, "d")

    def puntero(self, i):
        return _puntero(self.elems + PUNTERO * i)

    def cadena(self, i):
        """The string at i, as a lazy string GDB prints (and cuts) itself."""
        if self.tipo == "cadena":
            unidad, codificacion = gdb.lookup_type("char"), "CP1252"
        else:
            unidad, codificacion = gdb.lookup_type("unsigned short"), "UTF-16"
        inicio = gdb.Value(self.puntero(i)).cast(unidad.pointer())
        return inicio.lazy_string(encoding=codificacion)


def _cuenta(n, cosa):
    return "%d %s%s" % (n, cosa, "" if n == 1 else "s")


def _void(direccion):
    return gdb.Value(direccion).cast(gdb.lookup_type("void").pointer())


class _Impresor:
    """Common to every handle's printer: reads the record once, and says
    so when it cannot be read (a dangling or corrupt handle)."""

    nombre = ""
    hint = "array"

    def __init__(self, valor):
        self.direccion = int(valor.address)
        try:
            self.lee()
            self.error = None
        except gdb.MemoryError as e:
            self.error = str(e)

    def to_string(self):
        if self.error is not None:
            return "%s at 0x%x: unreadable (%s)" % (self.nombre, self.direccion, self.error)
        return "%s: %s" % (self.nombre, self.resumen())

    def children(self):
        if self.error is None:
            yield from self.hijos()

    def display_hint(self):
        return self.hint


class Aulonord(_Impresor):
    nombre = "aulonord_t"

    def lee(self):
        self.valores = Array(_puntero(self.direccion + AULONORD_VALORES), "ulong")
        self.referencia = _lee(self.direccion + AULONORD_REFERENCIA, "I")

    def resumen(self):
        return "reference value %d, %s" % (self.referencia, _cuenta(self.valores.num, "number"))

    def hijos(self):
        for i in range(self.valores.num):
            yield "[%d]" % i, self.valores.ulong(i)


class _Cadorde(_Impresor):
    tipo = ""

    def lee(self):
        self.distingue = _lee(self.direccion + CADORDE_DISTINGUE, "H") != 0
        self.cadenas = Array(_puntero(self.direccion + CADORDE_CADENAS), self.tipo)

    def resumen(self):
        caso = "case told apart" if self.distingue else "case ignored"
        return "%s, %s" % (caso, _cuenta(self.cadenas.num, "string"))

    def hijos(self):
        for i in range(self.cadenas.num):
            yield "[%d]" % i, self.cadenas.cadena(i)


class Acadorde(_Cadorde):
    nombre, tipo = "acadorde_t", "cadena"


class Acadordeu(_Cadorde):
    nombre, tipo = "acadordeu_t", "cadena_u"


class Apunorde(_Impresor):
    nombre = "apunorde_t"

    def lee(self):
        self.items = Array(_puntero(self.direccion + APUNORDE_ITEMS), "puntero")

    def resumen(self):
        return _cuenta(self.items.num, "item")

    def hijos(self):
        for i in range(self.items.num):
            yield "[%d]" % i, _void(self.items.puntero(i))


class _Orid(_Impresor):
    """An id-keyed array: its id/value pairs, ascending id."""

    hint = "map"
    tipo = ""

    def lee(self):
        self.ids = Array(_puntero(self.direccion + ORID_IDS), "ulong")
        self.valores = Array(_puntero(self.direccion + ORID_VALORES), self.tipo)

    def resumen(self):
        return _cuenta(self.ids.num, "value")

    def hijos(self):
        lee_valor = self.valores.ulong if self.tipo == "ulong" else self.valores.double
        for i in range(min(self.ids.num, self.valores.num)):
            yield "[%d]" % i, self.ids.ulong(i)
            yield "[%d]" % i, lee_valor(i)


class Auloorid(_Orid):
    nombre, tipo = "auloorid_t", "ulong"


class Adouorid(_Orid):
    nombre, tipo = "adouorid_t", "dbl"


class Apunorid(_Impresor):
    """An id-keyed pointer array: each id with its element, ascending id."""

    nombre = "apunorid_t"
    hint = "map"

    def lee(self):
        self.registros = Array(_puntero(self.direccion + APUNORID_REGISTROS), "puntero")

    def resumen(self):
        return _cuenta(self.registros.num, "element")

    def hijos(self):
        for i in range(self.registros.num):
            registro = self.registros.puntero(i)
            yield "[%d]" % i, _lee(registro + REGISTRO_ID, "I")
            yield "[%d]" % i, _void(_puntero(registro + REGISTRO_ELEMENTO))


def impresores():
    coleccion = gdb.printing.RegexpCollectionPrettyPrinter("veldo")
    for clase in (Aulonord, Acadorde, Acadordeu, Apunorde, Auloorid, Adouorid, Apunorid):
        coleccion.add_printer(clase.nombre, "^%s$" % clase.nombre, clase)
    return coleccion


# Auto-loaded, for the library's objfile; sourced by hand, for all.
gdb.printing.register_pretty_printer(gdb.current_objfile(), impresores(), replace=True)
