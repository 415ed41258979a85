# The Windows builds from the Linux build (included from the top level when
# MinGW-w64 is installed): morvat.exe for 64-bit and 32-bit Windows, each a
# CMake build of this source tree for its toolchain, its resource script
# written by this build's morvat-resource-script. They land in
# windows/win64/ and windows/win32/ of this build folder with morvat-export.exe,
# the ZIP and the installer, and the Windows test tools in tools/.
include(ExternalProject)

foreach(build IN ITEMS "x86_64;win64" "i686;win32")
  list(GET build 0 arch)
  list(GET build 1 name)
  set(out ${CMAKE_BINARY_DIR}/windows/${name})
  ExternalProject_Add(morvat_${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/windows/build-${name}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/windows/toolchain-${arch}.cmake
      -DCMAKE_BUILD_TYPE=Release
      -DMORVAT_RESOURCE_SCRIPT=$<TARGET_FILE:morvat_resource_script>
      -DMORVAT_WINDOWS_OUTPUT=${out}
      -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
      -DCMAKE_UNITY_BUILD=${CMAKE_UNITY_BUILD}
    BUILD_ALWAYS ON
    # The ZIP and the installer, remade only when what they hold changed.
    INSTALL_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target windows_packages
    DEPENDS morvat_resource_script
    BUILD_BYPRODUCTS ${out}/morvat.exe ${out}/morvat-export.exe)
endforeach()
