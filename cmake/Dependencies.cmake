# All of these are Debian's packages. scripts/packages-run.txt lists what the staged tree needs,
# scripts/packages-test.txt what the tests add.
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Network SerialPort)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)

# Without them the staged tree is built all the same, as ./run does on a machine that has only what running needs.
find_package(GTest QUIET)
find_package(benchmark QUIET)
if(GTest_FOUND AND benchmark_FOUND)
    set(TESMARO_TESTS ON)
else()
    set(TESMARO_TESTS OFF)
    message(STATUS "Without GoogleTest and Google Benchmark the tests are left out; ./test installs them")
endif()
