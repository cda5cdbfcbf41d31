# Libraries and test executables are made from the files of their folder, so adding a source file
# needs no edit here.

function(fova_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${FOVA_WARNINGS})
endfunction()

# One GoogleTest executable per test folder; every test is its own ctest entry.
function(fova_test_folder name dir)
  _fova_test_folder(${name} ${dir} fova_test_main ${ARGN})
endfunction()

# The same for widget tests: a QApplication main with the Fusion style and a fixed font.
function(fova_widget_test_folder name dir)
  _fova_test_folder(${name} ${dir} fova_widget_test_main ${ARGN})
endfunction()

# A folder's files named *_shots.cpp become an executable of their own, <name>_shots, whose tests
# carry the label "shots": scripts/shots runs them under a virtual X server, every other run skips
# them (ctest -LE shots). The other tests carry the labels in _fova_labels when the caller set it.
function(_fova_test_folder name dir main)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(_shots ${_srcs})
  list(FILTER _shots INCLUDE REGEX "_shots\\.cpp$")
  list(FILTER _srcs EXCLUDE REGEX "_shots\\.cpp$")
  if(_srcs)
    _fova_test_executable(${name} "${_srcs}" ${main} ${ARGN})
    # FOVA_SOURCE_DIR and FOVA_BINARY_DIR reach the tests through the test main (a list-valued
    # ENVIRONMENT property does not survive test discovery).
    set(_labels)
    if(_fova_labels)
      set(_labels LABELS ${_fova_labels})
    endif()
    # Tests that own a well-known name on the shared session bus take turns: ctest -j runs them all
    # under one dbus-run-session, and a second fake would take the first one's calls.
    if(_fova_bus_lock)
      list(APPEND _labels RESOURCE_LOCK ${_fova_bus_lock})
    endif()
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${_labels} TIMEOUT 300)
  endif()
  if(_shots)
    _fova_test_executable(${name}_shots "${_shots}" ${main} ${ARGN})
    # The platform is the caller's: scripts/shots sets xcb.
    gtest_discover_tests(${name}_shots
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS shots TIMEOUT 300)
  endif()
endfunction()

function(_fova_test_executable name srcs main)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${FOVA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${main} fova_test_support ${ARGN} GTest::gtest GTest::gmock)
endfunction()

# An executable that hosts the registered section views and sheets links fova_ui whole: a view's
# registration is an object file nothing refers to, which the linker would otherwise drop. Such a
# target must not also link fova_ui plainly.
function(fova_link_ui_whole target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,fova_ui>")
endfunction()

# End-to-end tests: a folder's tests drive the built program (the e2e main runs each one on a
# session bus of its own) and carry the label "e2e"; its *_shots.cpp files, as above, the label
# "shots". Building them builds the program.
function(fova_e2e_test_folder name dir main)
  set(_fova_labels e2e)
  _fova_test_folder(${name} ${dir} ${main} ${ARGN})
  foreach(t ${name} ${name}_shots)
    if(TARGET ${t})
      add_dependencies(${t} fova)
    endif()
  endforeach()
endfunction()
