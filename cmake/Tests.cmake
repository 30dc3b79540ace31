# Each folder under tests/ is one program, tests_<folder>. CTest runs every test in a process of its own.
enable_testing()
include(GoogleTest)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/data ${PROJECT_BINARY_DIR}/test-data SYMBOLIC)

file(GLOB_RECURSE support CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER support EXCLUDE REGEX "Main\\.cpp$")
add_library(test_support STATIC ${support})
velmora_configure_target(test_support)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC app server lib::gtest)

add_library(test_main OBJECT tests/support/TestMain.cpp)
velmora_configure_target(test_main)
target_link_libraries(test_main PUBLIC test_support)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM entries support data)
foreach(folder IN LISTS entries)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(sources)
        velmora_program(tests_${folder} SOURCES ${sources} USES test_main)
        gtest_discover_tests(tests_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endforeach()
