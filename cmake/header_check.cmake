# Every header compiles on its own: one generated source per header includes only it, and the normal build compiles them.
# check_headers(TARGET ROOT FOLDER USES...): the headers under FOLDER, included by their path from ROOT, see what the
# targets after USES give to their users.
function(check_headers target root folder)
  cmake_parse_arguments(CHECK "" "" "USES" ${ARGN})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
  set(sources)
  foreach(header ${headers})
    file(RELATIVE_PATH included ${root} ${header})
    set(source ${CMAKE_BINARY_DIR}/headers_alone/${included}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${included}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  if(sources)
    add_library(${target}_headers OBJECT ${sources})
    target_link_libraries(${target}_headers PRIVATE ${CHECK_USES})
    target_include_directories(${target}_headers PRIVATE ${root})
    # Only the compiler's verdict matters, so it spends no time optimising.
    target_compile_options(${target}_headers PRIVATE -O0)
  endif()
endfunction()
