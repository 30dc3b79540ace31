# Each folder under tests/ is one program, tests_<folder>. CTest runs every test in a process of its own.
enable_testing()
include(GoogleTest)

velmora_link_folder(tests/data test-data)

file(GLOB_RECURSE support CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER support EXCLUDE REGEX "Main\\.cpp$")
add_library(test_support STATIC ${support})
velmora_configure_target(test_support)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC app server lib::gtest lib::zlib)

# The tests themselves are not optimised, and have a precompiled header of their own: both halve their build time.
add_library(test_main OBJECT tests/support/TestMain.cpp)
target_compile_options(test_main PUBLIC -O0)
target_precompile_headers(test_main PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h <gmock/gmock.h>)
target_link_libraries(test_main PUBLIC test_support)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM entries support data)
foreach(folder IN LISTS entries)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(sources)
        add_executable(tests_${folder} ${sources})
        target_link_libraries(tests_${folder} PRIVATE test_main)
        target_precompile_headers(tests_${folder} REUSE_FROM test_main)
        gtest_discover_tests(tests_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endforeach()
