# Makes the id of this build of the program's private library: the version, the compiler and the
# build's settings, and a hash of every header of the core and the screens (what the history plugin is compiled
# against). The plugin carries it in its metadata (plugins/verlauf/VerlaufModul.json), the program
# compares it before loading the plugin (ui/kit/VerlaufBau.h). Each file is written only when its
# text changes, so an unchanged id rebuilds nothing.
# cmake -DVERSION=<v> -DEINSTELLUNGEN=<text> -DQUELLE=<src> -DLISTE=<file of headers> -DZIEL=<dir> -P VerlaufBau.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${LISTE} dateien)
set(text "${EINSTELLUNGEN}\n")
foreach(datei IN LISTS dateien)
    file(SHA256 ${datei} pruefsumme)
    # The path within the sources, so that the id does not depend on where they are checked out.
    file(RELATIVE_PATH name ${QUELLE} ${datei})
    string(APPEND text "${name} ${pruefsumme}\n")
endforeach()
string(SHA256 summe "${text}")
string(SUBSTRING ${summe} 0 16 kurz)
set(bau "${VERSION}+${kurz}")

# Writes the file only when its text changes.
function(schreiben datei text)
    if(EXISTS ${datei})
        file(READ ${datei} alt)
        if(alt STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE ${datei} "${text}")
endfunction()

schreiben(${ZIEL}/ui/kit/VerlaufBau.h "#pragma once

// Made by the build (src/ui/kit/VerlaufBau.cmake): the id of this build of the program's private
// libraries, which the history plugin's metadata must carry.
#define VerlaufModul_bau \"${bau}\"
")
schreiben(${ZIEL}/plugins/verlauf/VerlaufModul.json "{ \"Bau\": \"${bau}\" }\n")
