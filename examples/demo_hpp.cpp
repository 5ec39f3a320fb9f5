// SPDX-License-Identifier: MIT
// A tour of the library from C++, through veldo.hpp: the containers with
// the members of std::set and std::map, caller types with their own
// callbacks made by the layer, and reports as exceptions. The demo fails
// when a result is not the one expected.
#include <veldo.hpp>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Tally of failed checks for the whole run: comprueba raises it and carries on, so one failure
// does not hide later ones, and main turns the total into the exit status.
int fallos = 0;

// A failed check does not stop the caller, so a condition that dereferences a search result must
// test that result first within the same expression.
void comprueba(bool bien, const char *que) {
    std::printf("  %s %s\n", bien ? "ok  " : "FAIL", que);
    if (!bien) ++fallos;
}

struct Tarea {
    std::string titulo;
    int prioridad;
    // Compares the same two fields as PorPrioridad, so two tasks are equal exactly when neither
    // orders before the other.
    bool operator==(const Tarea &o) const { return titulo == o.titulo && prioridad == o.prioridad; }
};

// Orders by priority and breaks ties by title. Tasks of one priority therefore stay distinct yet
// stand side by side, which a search by priority alone relies on.
struct PorPrioridad {
    bool operator()(const Tarea &a, const Tarea &b) const {
        return a.prioridad < b.prioridad || (a.prioridad == b.prioridad && a.titulo < b.titulo);
    }
};

}  // namespace

int main() {
    std::printf("u32_set\n");
    veldo::u32_set numeros{30, 10, 20};
    numeros.set_reference_value(7);
    comprueba(!numeros.insert(20).second, "a present number is refused, without a report");
    // The order is 10, 20, 30, and the first element not below 15 is 20, at position 1.
    comprueba(numeros.lower_bound(15) - numeros.begin() == 1, "lower_bound(15) is at position 1");
    comprueba(numeros.reference_value() == 7, "the reference value travels with the set");

    std::printf("string_set\n");
    veldo::string_set palabras({"alfa", "Alto", "beta"}, veldo::case_insensitive);
    comprueba(!palabras.insert("ALFA").second, "\"ALFA\" is \"alfa\" when case is ignored");
    std::string con_al;
    // The prefix test follows the set's case mode, so "al" also matches "Alto". Each match adds a
    // trailing blank, which the expected text below includes.
    for (std::string_view p : palabras.starting_with("al")) con_al += std::string(p) + " ";
    std::printf("  starting with \"al\": %s\n", con_al.c_str());
    comprueba(con_al == "alfa Alto ", "starting_with gives the run of the prefix");
    std::printf("%s", palabras.to_c_source("crea_palabras").c_str());

    std::printf("u16string_set\n");
    veldo::u16string_set griegas({u"\u03A3\u03B9", u"\u03B1"}, veldo::case_insensitive);
    // Both letters are stored in the opposite case to the ones looked up, so the match depends on
    // folding each unit.
    comprueba(griegas.contains(u"\u03C3\u0399"), "wide strings fold case unit by unit");

    std::printf("sorted_items\n");
    veldo::sorted_items<Tarea, PorPrioridad> tareas{{"compilar", 2}, {"probar", 3}, {"leer", 1}};
    // The callback's sign steers the search and must not fall along the order: priorities 1, 2, 3
    // against 2 give -1, 0, 1.
    const auto primera_de_2 = tareas.find_first(2, [](const Tarea &t, int p) { return t.prioridad - p; });
    comprueba(primera_de_2 != tareas.end() && primera_de_2->titulo == "compilar", "find_first by priority alone");

    std::printf("id_list\n");
    veldo::id_list<std::string> lista;
    const uint32_t id_a = lista.push_back("a");
    lista.push_back("b");
    lista.insert_with_id(100, "c");
    // The order a, b, c becomes c, a, b.
    lista.move(2, 0);  // "c" to the front
    comprueba(lista[0] == "c" && lista.id_at(0) == 100, "move() drags \"c\" to the front, its id unchanged");
    std::stringstream flujo;
    // Each string ends with a line break because the loader below reads one back with getline; a
    // string containing a line break would not survive the round trip.
    lista.save(flujo, [](std::ostream &o, const std::string &s) { o << s << '\n'; });
    const auto leida = veldo::id_list<std::string>::load(flujo, [](std::istream &i) {
        std::string s;
        std::getline(i, s);
        return s;
    });
    comprueba(leida == lista && *leida.find_id(id_a) == "a", "saved and loaded with the same ids and order");

    std::printf("id_map\n");
    veldo::id_map<double> medidas{{3, 0.5}, {1, -2.25}};
    comprueba(medidas.at(3) == 0.5, "at(3)");
    try {
        (void)medidas.at(4);
        // Reached only if at(4) returns instead of throwing.
        comprueba(false, "at(4) throws");
    } catch (const std::out_of_range &) {
        comprueba(true, "at(4) throws std::out_of_range, with no report");
    }
    for (const auto &[id, valor] : medidas) std::printf("  %u -> %g\n", id, valor);

    std::printf("reports\n");
    {
        // The inner block ends the capture's lifetime before throw_on_reports is set up below.
        veldo::report_capture captura;
        (void)numeros[9];  // beyond the end: the C call reports it
        comprueba(captura.reports().size() == 1, "a position beyond the end is reported, and captured");
        for (const veldo::report &r : captura.reports())
            std::printf("  report: \"%s\" from %s, line %u\n", r.expression.c_str(), r.source.c_str(), r.line);
    }
    try {
        // Lives only inside the try block, so it is already destroyed when the handler runs.
        veldo::throw_on_reports lanza;
        palabras.erase(palabras.end());
        comprueba(false, "erase(end()) throws");
    } catch (const veldo::precondition_error &e) {
        comprueba(e.reports().size() == 1, "erase(end()) throws veldo::precondition_error after the C call");
    }
    // Neither the refused "ALFA" nor the failed erase changed the count of three.
    comprueba(palabras.size() == 3, "the set is as it was");

    if (fallos != 0) std::printf("%d unexpected results\n", fallos);
    return fallos == 0 ? 0 : 1;
}
