# The compiler warnings every target of the project is built with, generated
# moc, uic and rcc code included. A developer's build shows them and goes on;
# the scripted builds that CI runs (scripts/check, bench/run.sh, fuzz/run.sh)
# make them errors with -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  # GCC's -Wconversion leaves changes of sign out in C++; clang's takes them
  # in. The same set of warnings under both compilers.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Wno-sign-conversion)
  endif()
endif()
