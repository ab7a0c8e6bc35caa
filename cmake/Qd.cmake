# Build helpers shared by every library: one static library per folder, one
# GoogleTest executable per library, one shared precompiled header per kind.

set(QD_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
# The official XML schemas the program validates against: one folder in the
# tree, copied beside the program (qd_esquemas_ao_lado); tests read it in place.
get_filename_component(QD_ESQUEMAS ${QD_SOURCE_ROOT}/esquemas ABSOLUTE)

if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QD_CCACHE ccache)
  find_program(QD_ENV env)
  if(QD_CCACHE AND QD_ENV)
    # Users of the shared precompiled header hash the checksum written beside it
    # (cmake/pch-soma.sh) in place of its bytes, which hold the folder's paths.
    # Set here rather than in each caller's environment, so that every build
    # files its objects under the same keys.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${QD_ENV} CCACHE_PCH_EXTSUM=true ${QD_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${QD_ENV} CCACHE_PCH_EXTSUM=true ${QD_CCACHE})
  else()
    unset(QD_CCACHE CACHE)
  endif()
endif()

find_program(QD_MOLD mold)
if(QD_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Rows of a test table and option structs leave their trailing members to
# their defaults on purpose ({"10", "E", 40}); -Wextra would flag each one.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# __FILE__ (every GoogleTest assertion, Q_ASSERT) names a unity batch's source by
# its absolute path; relative to the tree, the text the compiler cache hashes is
# the same in any clone, and so are the debug paths.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
# The CI preset builds the tree without a warning, and keeps it so.
option(QD_WERROR "Warnings are errors" OFF)
if(QD_WERROR)
  add_compile_options(-Werror)
endif()
if(QD_CCACHE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A precompiled header stamped with its build time makes every user of it a
    # cache miss in the next folder: the stamp is left out.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  else()
    # ccache can only cache PCH users when the preprocessed output names the PCH.
    add_compile_options(-fpch-preprocess)
  endif()
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # CMake's default also hands each user "-Xclang -include -Xclang <absolute
  # header path>", which ccache hashes as it is: the folder's name in every key.
  # The precompiled header alone already includes that header first.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# Two PCH object libraries; every target reuses one so that flags and
# definitions are identical and the header is compiled once per build.
function(qd_add_pch_targets)
  add_library(qd_pch_core STATIC ${QD_SOURCE_ROOT}/pch/qd_pch_dummy.cpp)
  target_link_libraries(qd_pch_core PUBLIC Qt6::Core)
  target_include_directories(qd_pch_core PUBLIC ${QD_SOURCE_ROOT}/lib/platform/rtl)
  target_precompile_headers(qd_pch_core PRIVATE ${QD_SOURCE_ROOT}/pch/qd_pch_core.h)
  set_target_properties(qd_pch_core PROPERTIES UNITY_BUILD OFF)
  if(QD_CCACHE)
    set_target_properties(qd_pch_core PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch-soma.sh;${CMAKE_SOURCE_DIR};${CMAKE_BINARY_DIR};${CMAKE_CXX_COMPILER_LAUNCHER}")
    # The header's own compile is never served from another folder: CMake hands
    # it its wrapper by absolute path after -Xclang, which ccache hashes as it
    # is, so the paths held in a header from the cache are this folder's.
  endif()
endfunction()

# qd_add_library(<name> [PCH qd_pch_core] [DEPS ...] [TEST_DEPS ...] [TEST_ENV ...] [TEST_SHARDS n])
# Globs the folder's sources; tests/*.cpp become tst_<name>, one ctest entry,
# or n entries (tst_<name>_0 ... _n-1) when TEST_SHARDS is given.
function(qd_add_library name)
  cmake_parse_arguments(A "" "PCH;TEST_SHARDS" "DEPS;TEST_DEPS;TEST_ENV" ${ARGN})
  if(NOT A_PCH)
    set(A_PCH qd_pch_core)
  endif()
  # A large library keeps its units in subfolders by topic; each folder with
  # headers is on the include path, so an include names the file alone.
  file(GLOB_RECURSE src RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER src EXCLUDE REGEX "^tests(_sem_tela|_fluxos)?/")
  set(pastas ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(f IN LISTS src)
    get_filename_component(d ${f} DIRECTORY)
    if(d AND f MATCHES "\\.h$")
      list(APPEND pastas ${CMAKE_CURRENT_SOURCE_DIR}/${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES pastas)
  list(TRANSFORM src PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${name} STATIC ${src})
  target_include_directories(${name} PUBLIC ${pastas})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM ${A_PCH})
  qd_add_tests(${name} PCH ${A_PCH} DEPS ${name} ${A_TEST_DEPS} ENV ${A_TEST_ENV} SHARDS ${A_TEST_SHARDS})
endfunction()

# A long test executable runs as SHARDS ctest entries, each given a share of
# its cases through GoogleTest's own sharding, so that "ctest -j" runs them
# side by side instead of leaving one core on them to the end.
function(qd_add_tests name)
  cmake_parse_arguments(A "" "PCH;SHARDS" "DEPS;ENV" ${ARGN})
  # tests_sem_tela/: cases that must pass with no application of the screen at
  # all (a QCoreApplication, no platform plug-in), as a batch or a service runs.
  file(GLOB nsrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests_sem_tela/*.cpp)
  if(nsrc)
    add_executable(tst_${name}_sem_tela ${nsrc})
    target_link_libraries(tst_${name}_sem_tela PRIVATE qdtesting_nucleo ${A_DEPS} qdtesting_base)
    target_precompile_headers(tst_${name}_sem_tela REUSE_FROM ${A_PCH})
    add_test(NAME tst_${name}_sem_tela COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM
             $<TARGET_FILE:tst_${name}_sem_tela>)
    set_tests_properties(tst_${name}_sem_tela PROPERTIES LABELS ${name} TIMEOUT 900 ENVIRONMENT
                         "QD_SOURCE_DIR=${QD_SOURCE_ROOT};QD_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests_sem_tela;QD_TEMPLATE_DB=${QD_TEMPLATE_DB};${A_ENV}")
    # Unless its tests link a screen library themselves, the program must load
    # no Qt Widgets: the root CMakeLists.txt checks it with ldd.
    if(NOT "${A_DEPS}" MATCHES "_telas|qd_telas_base|qd_principal")
      set_property(GLOBAL APPEND PROPERTY QD_PROGRAMAS_SEM_TELA tst_${name}_sem_tela)
    endif()
  endif()
  file(GLOB tsrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT tsrc)
    return()
  endif()
  add_executable(tst_${name} ${tsrc})
  target_link_libraries(tst_${name} PRIVATE ${A_DEPS} qdtesting)
  target_precompile_headers(tst_${name} REUSE_FROM ${A_PCH})
  set(env "QT_QPA_PLATFORM=offscreen"
          "QD_SOURCE_DIR=${QD_SOURCE_ROOT}"
          "QD_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests"
          "QD_TEMPLATE_DB=${QD_TEMPLATE_DB}"
          ${A_ENV})
  if(NOT A_SHARDS OR A_SHARDS LESS 2)
    add_test(NAME tst_${name} COMMAND tst_${name})
    set_tests_properties(tst_${name} PROPERTIES LABELS ${name} ENVIRONMENT "${env}" TIMEOUT 900)
    return()
  endif()
  math(EXPR ultimo "${A_SHARDS} - 1")
  foreach(i RANGE ${ultimo})
    add_test(NAME tst_${name}_${i} COMMAND tst_${name})
    set_tests_properties(tst_${name}_${i} PROPERTIES LABELS ${name} TIMEOUT 900
                         ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# Copies the schema folder beside a program, where the settings look for it
# when the station names no other; made again whenever a schema changes.
function(qd_esquemas_ao_lado target)
  file(GLOB_RECURSE arquivos CONFIGURE_DEPENDS ${QD_ESQUEMAS}/*.xsd)
  get_target_property(pasta ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT pasta)
    get_target_property(pasta ${target} BINARY_DIR)
  endif()
  add_custom_command(OUTPUT ${pasta}/esquemas/.copiados
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${pasta}/esquemas
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${QD_ESQUEMAS} ${pasta}/esquemas
    COMMAND ${CMAKE_COMMAND} -E touch ${pasta}/esquemas/.copiados
    DEPENDS ${arquivos}
    COMMENT "Esquemas XML ao lado de ${target}")
  add_custom_target(${target}_esquemas DEPENDS ${pasta}/esquemas/.copiados)
  add_dependencies(${target} ${target}_esquemas)
endfunction()

# Set once every target exists (the end of the root CMakeLists.txt), for every
# target that runs moc:
#  - moc through cmake/moc-enxuto.sh.in, which hands it the tree's own include
#    folders only: the same code at a tenth of the CPU time (see there);
#  - a target with no class to moc (most tests, tools and fuzz targets) still
#    gets an empty mocs_compilation.cpp from AUTOMOC; it compiles without the
#    shared precompiled header, whose mere loading costs seconds. A Q_OBJECT
#    added later only makes that file slower to build until CMake runs again.
function(qd_ajustar_moc)
  get_target_property(moc Qt6::moc IMPORTED_LOCATION)
  set(QD_MOC ${moc})
  set(QD_FONTES ${CMAKE_SOURCE_DIR})
  set(QD_BINARIOS ${CMAKE_BINARY_DIR})
  set(enxuto ${CMAKE_BINARY_DIR}/moc-enxuto.sh)
  configure_file(${QD_SOURCE_ROOT}/cmake/moc-enxuto.sh.in ${enxuto} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)

  set(pastas ${CMAKE_SOURCE_DIR})
  set(alvos "")
  while(pastas)
    list(POP_FRONT pastas pasta)
    get_property(sub DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
    get_property(daqui DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND pastas ${sub})
    list(APPEND alvos ${daqui})
  endwhile()

  foreach(alvo IN LISTS alvos)
    get_target_property(automoc ${alvo} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    set_target_properties(${alvo} PROPERTIES AUTOMOC_EXECUTABLE ${enxuto})
    get_target_property(fontes ${alvo} SOURCES)
    get_target_property(pasta ${alvo} SOURCE_DIR)
    set(ha_moc FALSE)
    foreach(f IN LISTS fontes)
      if(f MATCHES "\\$<" OR NOT f MATCHES "\\.(cpp|cc|cxx|h|hpp|hxx)$")
        continue()
      endif()
      get_filename_component(f ${f} ABSOLUTE BASE_DIR ${pasta})
      get_filename_component(dir ${f} DIRECTORY)
      get_filename_component(base ${f} NAME_WLE)
      # AUTOMOC also reads the header beside each source.
      foreach(g ${f} ${dir}/${base}.h ${dir}/${base}.hpp ${dir}/${base}_p.h)
        if(EXISTS ${g})
          file(STRINGS ${g} achados REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA")
          if(achados)
            set(ha_moc TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(ha_moc)
        break()
      endif()
    endforeach()
    if(NOT ha_moc)
      get_target_property(autogen ${alvo} AUTOGEN_BUILD_DIR)
      if(NOT autogen)
        get_target_property(bin ${alvo} BINARY_DIR)
        set(autogen ${bin}/${alvo}_autogen)
      endif()
      set_source_files_properties(${autogen}/mocs_compilation.cpp TARGET_DIRECTORY ${alvo}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
