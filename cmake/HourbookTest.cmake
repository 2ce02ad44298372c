# hourbook_add_test(<name> LABEL <core|gui|dbus> SOURCES <files...> LIBS <targets...>
#                   [ENVIRONMENT <VAR=value...>])
# Builds one GoogleTest executable and registers each of its tests with ctest
# under the given label, so that one layer can be run alone (ctest -L core).
include(GoogleTest)
function(hourbook_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} hourbook_private_data_home GTest::gtest GTest::gtest_main)
  set(env ${T_ENVIRONMENT})
  if(T_LABEL STREQUAL "gui")
    list(APPEND env QT_QPA_PLATFORM=offscreen)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/DesktopLeakSuppressions.cpp)
  endif()
  # The variables are set by running each test through "cmake -E env": the
  # ENVIRONMENT property would keep only the first of several, as the test
  # discovery splits the list into separate property arguments.
  if(env)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${env})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL}
    TEST_PREFIX "${T_LABEL}.")
endfunction()
