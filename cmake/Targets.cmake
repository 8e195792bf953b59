# zar_add_shared_library(<name>): a versioned library under lib/ that exports C names only.
function(zar_add_shared_library name)
  set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  add_library(${name} SHARED)
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN"
    LINK_DEPENDS ${exports})
  install(TARGETS ${name} EXPORT zar LIBRARY DESTINATION lib INCLUDES DESTINATION include)
  set_property(GLOBAL APPEND PROPERTY ZAR_INSTALLED_TARGETS ${name})
endfunction()

# zar_add_module(<folder> SOURCES <file>... [USES <folder>...]): one folder of libzar.
# A folder may include the folders it names and those below them, and no others.
function(zar_add_module folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  list(TRANSFORM arg_USES PREPEND zar_)
  add_library(zar_${folder} STATIC ${arg_SOURCES})
  target_include_directories(zar_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zar_${folder} PUBLIC ${arg_USES} qxplatform qx_support)
  target_sources(zar PRIVATE $<TARGET_OBJECTS:zar_${folder}>)
endfunction()

# zar_install_program(<target> <directory>): the program finds lib/ from wherever the root lies.
function(zar_install_program target directory)
  file(RELATIVE_PATH to_lib /${directory} /lib)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_lib}")
  install(TARGETS ${target} RUNTIME DESTINATION ${directory})
  set_property(GLOBAL APPEND PROPERTY ZAR_INSTALLED_TARGETS ${target})
endfunction()
