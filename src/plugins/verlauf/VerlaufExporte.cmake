# Lists what the history plugin takes from the program: the symbols the plugin leaves undefined
# that the program's libraries define. Writes them twice: as the linker's dynamic list (the
# program exports these) and as a linker script of EXTERN lines (the program links them in, also
# those it does not use itself).
# cmake -DNM=<nm> -DMODUL=<plugin> -DBIBLIOTHEKEN=<a.a>|<b.a> -DEXPORTE=<list> -DEINBINDEN=<ld> -P VerlaufExporte.cmake

function(nm_namen ausgabe)
    execute_process(COMMAND ${NM} ${ARGN} --format=posix OUTPUT_VARIABLE text RESULT_VARIABLE ergebnis)
    if(NOT ergebnis EQUAL 0)
        message(FATAL_ERROR "${NM} ${ARGN} failed")
    endif()
    set(${ausgabe} "${text}" PARENT_SCOPE)
endfunction()

# Undefined dynamic symbols of the plugin: "name U" (names from Qt carry a version, "@Qt_6").
nm_namen(offen -D --undefined-only ${MODUL})
string(REGEX MATCHALL "[^\n ]+ U" offen "${offen}")

# Symbols the libraries define globally, as one text with a line per name.
string(REPLACE "|" ";" BIBLIOTHEKEN "${BIBLIOTHEKEN}")
set(definiert "\n")
foreach(bibliothek IN LISTS BIBLIOTHEKEN)
    nm_namen(text --defined-only --extern-only ${bibliothek})
    string(REGEX MATCHALL "[^\n ]+ [A-Zu] " namen "${text}")
    foreach(eintrag IN LISTS namen)
        string(REGEX REPLACE " .*" "" name "${eintrag}")
        string(APPEND definiert "${name}\n")
    endforeach()
endforeach()

set(liste "")
foreach(eintrag IN LISTS offen)
    string(REGEX REPLACE " U$" "" name "${eintrag}")
    string(FIND "${definiert}" "\n${name}\n" stelle)
    if(NOT stelle EQUAL -1)
        list(APPEND liste "${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES liste)
list(SORT liste)
list(LENGTH liste anzahl)
if(anzahl EQUAL 0)
    message(FATAL_ERROR "The history plugin takes nothing from the program: ${MODUL} not read")
endif()

set(exporte "{\n")
set(einbinden "EXTERN(\n")
foreach(name IN LISTS liste)
    string(APPEND exporte "    ${name};\n")
    string(APPEND einbinden "    ${name}\n")
endforeach()
string(APPEND exporte "};\n")
string(APPEND einbinden ")\n")
file(WRITE ${EXPORTE} "${exporte}")
file(WRITE ${EINBINDEN} "${einbinden}")
