#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Rewrites the performance tables of README.md from the output of one run.

A run is what tools/bench.sh prints: its machine lines, then veldo_bench's
tables, which end with the same figures as tab-separated "ratio" and
"median" lines. Each table block of the README lies between two markers,

    <!-- tablas_rendimiento:NAME -->
    ...
    <!-- /tablas_rendimiento:NAME -->

and everything between them is replaced; the text around them is left as it
is. The blocks:

  general  the paired ratios of the default run (throughput, then latency
           mode) and the heap bytes per element of the memory benchmarks;
  hpp      the C++ layer's rows (operations hpp_*), and its rows paired
           within each round (hpp_paired, hpp_target, hpp_bound: the layer,
           or the bulk path, over the bare C calls or its standard peer);
  grande   the large tier (operations large.*), from the run given with
           --grande, with each implementation's time and bytes per element;
  barrido  the sweep of the halving's fetch-ahead depth (operations
           existe_profundidad*), from the run given with --barrido.

A block whose run is not given is left alone. Every figure comes from the run:
nothing here is typed in.

Usage: tablas_rendimiento.py RUN [--grande RUN] [--barrido RUN] [--readme README.md]
"""

import argparse
import collections
import re
import sys


# A row that pairs its two sides within each round prints the median ratio
# of its pairs as the counter ratio_med, then ratio_p10 and ratio_p90, on
# Google Benchmark's own line: "hpp_paired/NAME/N/0/iterations:I ... MED P10 P90".
EMPAREJADA = re.compile(r"^(hpp_(?:paired|target|bound))/(.+?)/(\d+)/\d+/\S*\s.*\s(\S+)\s+\S+\s+\S+$")


def lee(ruta):
    """The run's machine lines, its ratio and median lines, and the ratios
    of the rows paired within a round (one per round)."""
    cabecera = {}
    ratios = []
    medianas = {}
    emparejadas = collections.OrderedDict()
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            linea = linea.rstrip("\n")
            par = EMPAREJADA.match(linea)
            if par:
                emparejadas.setdefault((par.group(1), par.group(2)), {}).setdefault(int(par.group(3)), []).append(
                    float(par.group(4)))
            for clave in ("Machine", "Load", "Caches", "Compiler", "Run time"):
                if linea.startswith(clave + ": ") and clave not in cabecera:
                    cabecera[clave] = linea[len(clave) + 2:]
            campos = linea.split("\t")
            if campos[0] == "ratio" and len(campos) == 9:
                op, n, propia, par = campos[1], int(campos[2]), campos[3], campos[4]
                med, menor, mayor = (float(x) for x in campos[5:8])
                ratios.append((op, n, propia, par, med, menor, mayor, int(campos[8])))
            elif campos[0] == "median" and len(campos) in (7, 10):
                op, n, impl = campos[1], int(campos[2]), campos[3]
                tiempo = tuple(float(x) for x in campos[4:7])
                bytes_ = tuple(float(x) for x in campos[7:10]) if len(campos) == 10 else None
                medianas[(op, n, impl)] = (tiempo, bytes_)
    if not ratios:
        sys.exit(f"{ruta}: no tab-separated ratio lines: not the output of a finished tools/bench.sh run")
    return cabecera, ratios, medianas, emparejadas


def cifra(x):
    return f"{x:.2f}" if x < 100 else f"{x:.0f}"


def celda(med, menor, mayor):
    return f"{cifra(med)} ({cifra(menor)}–{cifra(mayor)})"


def tamanyo(n):
    return f"{n:,}"


def tabla(titulo, filas):
    """filas: {row label: {n: text}}, in order; one column per size."""
    if not filas:
        return []
    ns = sorted({n for celdas in filas.values() for n in celdas})
    lineas = [f"| {titulo} | " + " | ".join("n = " + tamanyo(n) for n in ns) + " |",
              "|---|" + "---|" * len(ns)]
    for etiqueta, celdas in filas.items():
        lineas.append(f"| {etiqueta} | " + " | ".join(celdas.get(n, "") for n in ns) + " |")
    return lineas


def rondas(ratios):
    return max(r[7] for r in ratios)


def pie(cabecera, ratios):
    fecha = re.search(r"\d{4}-\d{2}-\d{2}", cabecera.get("Compiler", ""))
    partes = [f"From one `tools/bench.sh` run of {fecha.group(0) if fecha else 'an unknown date'}",
              cabecera.get("Machine", "machine not given")]
    if "Load" in cabecera:
        partes.append(cabecera["Load"])
    compilador = cabecera.get("Compiler", "").split(";")[0]
    if compilador:
        partes.append(compilador)
    partes.append(f"{rondas(ratios)} rounds")
    if "Run time" in cabecera:
        partes.append(f"the run took {cabecera['Run time']}")
    return ("; ".join(partes) + ". Each cell is the median over the rounds of veldo's time (or heap bytes) "
            "over the peer's in the same round, with the lowest and highest round in brackets: below 1 "
            "is better. Written by `tools/tablas_rendimiento.py`.")


def filas_de_ratios(ratios, elige):
    filas = collections.OrderedDict()
    for op, n, propia, par, med, menor, mayor, _ in ratios:
        if elige(op):
            filas.setdefault(f"`{op}` {propia} / {par}", {})[n] = celda(med, menor, mayor)
    return filas


def de_memoria(medianas):
    return {op for (op, _, _), (_, b) in medianas.items() if b is not None}


def mediana(valores):
    v = sorted(valores)
    m = len(v) // 2
    return v[m] if len(v) % 2 else (v[m - 1] + v[m]) / 2


def por_modo(titulo, ratios, elige):
    """The table of the lookups that elige takes, in throughput mode, then
    the one of the same in latency mode (operations ending in .latencia)."""
    latencia = lambda op: op.endswith(".latencia")
    return (tabla(f"{titulo} (throughput)", filas_de_ratios(ratios, lambda op: elige(op) and not latencia(op)))
            + ["", "Latency mode: each lookup waits for the previous one's result.", ""]
            + tabla(f"{titulo} (latency)", filas_de_ratios(ratios, lambda op: elige(op) and latencia(op))))


def bloque_general(cabecera, ratios, medianas, _emparejadas):
    memoria = de_memoria(medianas)
    propio = lambda op: not op.startswith(("hpp_", "large."))
    lineas = [pie(cabecera, ratios), ""]
    lineas += por_modo("time, veldo over peer", ratios, lambda op: propio(op) and op not in memoria)
    lineas += [""]
    lineas += tabla("heap bytes per element, veldo over peer",
                    filas_de_ratios(ratios, lambda op: propio(op) and op in memoria))
    bytes_ = collections.OrderedDict()
    for (op, n, impl), (_, b) in sorted(medianas.items()):
        if b is not None and propio(op):
            bytes_.setdefault(f"`{op}` {impl}", {})[n] = cifra(b[0])
    lineas += ["", "Heap bytes per element, median over the rounds:", ""]
    lineas += tabla("heap bytes per element", bytes_)
    return lineas


def bloque_hpp(cabecera, ratios, medianas, emparejadas):
    lineas = [pie(cabecera, ratios), ""]
    lineas += tabla("time, the C++ layer over the peer", filas_de_ratios(ratios, lambda op: op.startswith("hpp_")))
    filas = collections.OrderedDict()
    for (grupo, nombre), por_n in emparejadas.items():
        filas[f"`{grupo}` {nombre}"] = {n: celda(mediana(v), min(v), max(v)) for n, v in por_n.items()}
    if filas:
        lineas += ["", "Paired within each round (each round's median ratio of its pairs; the median over the "
                   "rounds, with the lowest and highest round):", ""]
        lineas += tabla("time, the layer (or the bulk path) over the C calls (or its peer)", filas)
    return lineas


def bloque_grande(cabecera, ratios, medianas, _emparejadas):
    memoria = de_memoria(medianas)
    grande = lambda op: op.startswith("large.")
    lineas = [pie(cabecera, ratios), ""]
    lineas += tabla("veldo over peer (time; heap bytes for builds)", filas_de_ratios(ratios, grande))
    tiempos = collections.OrderedDict()
    for (op, n, impl), (t, b) in sorted(medianas.items()):
        if not grande(op):
            continue
        if op in memoria:
            texto = f"{celda(*(x / n for x in t))} ns/elem, {cifra(b[0])} B/elem"
        else:
            texto = f"{celda(*t)} ns"
        tiempos.setdefault(f"`{op}` {impl}", {})[n] = texto
    lineas += ["", "Each implementation's median time (a build's divided by n) and heap bytes per element:", ""]
    lineas += tabla("median (lowest–highest)", tiempos)
    return lineas


def bloque_barrido(cabecera, ratios, _medianas, _emparejadas):
    return [pie(cabecera, ratios), ""] + por_modo(
        "depth over std::lower_bound", ratios, lambda op: op.removesuffix(".latencia") == "existe_profundidad")


def reemplaza(texto, nombre, lineas):
    patron = re.compile(r"(<!-- tablas_rendimiento:%s -->\n).*?(<!-- /tablas_rendimiento:%s -->)" % (nombre, nombre),
                        re.S)
    if not patron.search(texto):
        sys.exit(f"README: no block tablas_rendimiento:{nombre}")
    return patron.sub(lambda m: m.group(1) + "\n".join(lineas) + "\n" + m.group(2), texto)


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumentos.add_argument("ejecucion", help="the output of a default tools/bench.sh run")
    argumentos.add_argument("--grande", help="the output of a tools/bench.sh --large run")
    argumentos.add_argument("--barrido", help="the output of a tools/bench.sh --sweep run")
    argumentos.add_argument("--readme", default="README.md")
    a = argumentos.parse_args()
    with open(a.readme, encoding="utf-8") as f:
        texto = f.read()
    ejecucion = lee(a.ejecucion)
    texto = reemplaza(texto, "general", bloque_general(*ejecucion))
    texto = reemplaza(texto, "hpp", bloque_hpp(*ejecucion))
    if a.grande:
        texto = reemplaza(texto, "grande", bloque_grande(*lee(a.grande)))
    if a.barrido:
        texto = reemplaza(texto, "barrido", bloque_barrido(*lee(a.barrido)))
    with open(a.readme, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    main()
