# add_tool(name [library...]): one executable from tools/<name>/main.cc,
# linked with the frame and the named libraries, landing in <build>/bin.
# A <name>_test.cc beside it is the tool's table of end-to-end cases: it
# becomes the test executable e2e_<name> (see tests/CMakeLists.txt).
function(add_tool name)
  add_executable(${name} main.cc)
  target_link_libraries(${name} PRIVATE frame ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOL_BIN_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY ALL_TOOLS ${name})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}_test.cc)
    set_property(GLOBAL APPEND PROPERTY E2E_TOOLS ${name})
  endif()
endfunction()

# add_unit_tests(library): every *_test.cc beside the library's sources
# becomes part of <library>_test.
function(add_unit_tests lib)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
  if(tests)
    add_executable(${lib}_test ${tests})
    target_link_libraries(${lib}_test PRIVATE ${lib} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${lib}_test DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
