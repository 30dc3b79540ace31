# How a folder under src/ becomes a library, and what all our targets have in common.

file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# What -fsanitize=fuzzer-no-link turns on. That flag itself would not go with the shared precompiled header.
set(VELMORA_FUZZ_COVERAGE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp,indirect-calls)

function(velmora_configure_target target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes a folder of the project appear in the build folder. The link is relative, so that both can move together.
function(velmora_link_folder folder name)
    file(RELATIVE_PATH target ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/${name} SYMBOLIC)
endfunction()

# Declares the folder as a module. USES names the modules below it, LIBS its outside libraries.
# FUZZED modules read outside input and carry coverage counters in the sanitizer build.
macro(velmora_module folder)
    list(APPEND VELMORA_MODULES ${folder})
    cmake_parse_arguments(MODULE_${folder} "FUZZED" "" "USES;LIBS" ${ARGN})
endmacro()

# The library targets of the given module folders: engine/ui is engine_ui.
function(velmora_targets_of result)
    string(REPLACE "/" "_" targets "${ARGN}")
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# A module owns the sources below its folder, except those of the modules nested in it.
function(velmora_sources_of result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} src/${folder}/*.cpp)
    foreach(other IN LISTS VELMORA_MODULES)
        if(other MATCHES "^${folder}/")
            list(FILTER sources EXCLUDE REGEX "^src/${other}/")
        endif()
    endforeach()
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(velmora_create_modules)
    foreach(folder IN LISTS VELMORA_MODULES)
        velmora_targets_of(target ${folder})
        velmora_targets_of(uses ${MODULE_${folder}_USES})
        velmora_sources_of(sources ${folder})
        list(TRANSFORM MODULE_${folder}_LIBS PREPEND lib:: OUTPUT_VARIABLE libs)
        if(NOT sources)
            add_library(${target} INTERFACE)
            target_link_libraries(${target} INTERFACE ${uses})
            continue()
        endif()
        add_library(${target} STATIC ${sources})
        velmora_configure_target(${target})
        target_link_libraries(${target} PUBLIC ${uses} PRIVATE ${libs})
        if(VELMORA_SANITIZE AND MODULE_${folder}_FUZZED)
            target_compile_options(${target} PRIVATE ${VELMORA_FUZZ_COVERAGE})
        endif()
    endforeach()
endfunction()

function(velmora_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;LIBS" ${ARGN})
    velmora_targets_of(uses ${ARG_USES})
    list(TRANSFORM ARG_LIBS PREPEND lib::)
    add_executable(${name} ${ARG_SOURCES})
    velmora_configure_target(${name})
    target_link_libraries(${name} PRIVATE ${uses} ${ARG_LIBS})
endfunction()
