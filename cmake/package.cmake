# The sample resource package, generated into <build>/package.

set(VH_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

file(GLOB_RECURSE package_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/package/*.py ${PROJECT_SOURCE_DIR}/package/*.txt
     ${PROJECT_SOURCE_DIR}/src/assets/catalogue/*)

if(EXISTS ${PROJECT_SOURCE_DIR}/package/generate.py)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/package.stamp
    COMMAND ${VH_PYTHON} ${PROJECT_SOURCE_DIR}/package/generate.py --out ${VH_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/package.stamp
    DEPENDS ${package_sources}
    COMMENT "Generating the sample package")
  add_custom_target(sample_package ALL DEPENDS ${PROJECT_BINARY_DIR}/package.stamp)
else()
  add_custom_target(sample_package)
endif()
