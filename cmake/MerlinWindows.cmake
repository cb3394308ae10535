# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build (cmake/MinGW-w64.cmake) takes from Debian's packaged sources instead of
# the Linux libraries: GoogleTest built from /usr/src/googletest (package googletest), and the
# headers alone of CLI11 (libcli11-dev) and of the JSON library (nlohmann-json3-dev), copied so
# that no other Linux header is on the include path.

if(MERLIN_TESTS)
    set(MERLIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory(${MERLIN_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

set(MERLIN_CLI11_INCLUDE /usr/include/CLI CACHE PATH "CLI11's headers (libcli11-dev)")
if(NOT EXISTS ${MERLIN_CLI11_INCLUDE}/CLI.hpp)
    message(FATAL_ERROR "CLI11's headers are not at ${MERLIN_CLI11_INCLUDE} (Debian: libcli11-dev)")
endif()
file(COPY ${MERLIN_CLI11_INCLUDE} DESTINATION ${PROJECT_BINARY_DIR}/third_party/include)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/third_party/include)

# find_package(nlohmann_json) finds a configuration of ours that gives the copied headers; the
# package's own would put /usr/include on the path.
set(MERLIN_JSON_INCLUDE /usr/include/nlohmann CACHE PATH "The JSON library's headers")
if(NOT EXISTS ${MERLIN_JSON_INCLUDE}/json.hpp)
    message(FATAL_ERROR "the JSON library's headers are not at ${MERLIN_JSON_INCLUDE} "
                        "(Debian: nlohmann-json3-dev)")
endif()
file(COPY ${MERLIN_JSON_INCLUDE} DESTINATION ${PROJECT_BINARY_DIR}/third_party/include)
file(WRITE ${PROJECT_BINARY_DIR}/third_party/cmake/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
                               ${PROJECT_BINARY_DIR}/third_party/include)
endif()
")
file(WRITE ${PROJECT_BINARY_DIR}/third_party/cmake/nlohmann_jsonConfigVersion.cmake
     "set(PACKAGE_VERSION 3)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
")
set(nlohmann_json_DIR ${PROJECT_BINARY_DIR}/third_party/cmake CACHE PATH "" FORCE)

# GCC 12 warns of overlapping copies inside std::string's operator+ where there are none (a known
# false positive that this cross compiler's inlining brings out); it is no warning of our code.
add_compile_options(-Wno-restrict)

# The C99 printf family of the MinGW runtime, which knows %zu as the traces use it. The compiler's
# format checks know only Microsoft's printf here; the Linux build checks the formats.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
add_compile_options(-Wno-format)
