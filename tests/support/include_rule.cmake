# Which folders a folder of src may include. Run as
#   cmake -DSOURCE_DIR=<src> -DFOLDER=<folder> -DFORBIDDEN=<regex> -DRULE=<text> -P include_rule.cmake
# FORBIDDEN matches the start of an include path; the script fails naming every include of a file
# under FOLDER that it matches, with RULE as the reason.
file(GLOB_RECURSE sources "${SOURCE_DIR}/${FOLDER}/*.h" "${SOURCE_DIR}/${FOLDER}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}/${FOLDER}")
endif()
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${FORBIDDEN})")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    list(APPEND offenders "${name}: ${line}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "src/${FOLDER} ${RULE}:\n  ${text}")
endif()
