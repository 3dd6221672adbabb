# Run after a test program is linked (cmake -P): lists its tests and writes the CTest
# file that registers them, one CTest test per suite of the program, a long suite split
# into runs of at most CHUNK tests ("Suite" or "Suite/1", "Suite/2"...).
#
# A process then runs many tests one after the other, so what each program does once (the
# start of the sanitizers' runtimes, the seeded dynasties a suite shares, the wait for the
# first process that plays a dynasty) is paid once per run of tests, not once per test.
# Every test still gets its own data directory and seed (support/TestMain.cpp), and a
# failing test names itself in its run's output ("[  FAILED  ] Suite.Test").
#
# Inputs (-D): EXE, OUT, LABEL, CHUNK, COST (per test, the scheduling weight),
#              WORKDIR, FIXTURES (the CTest fixtures every run requires, may be empty),
#              LONG (suites weighed as if each run held a hundred tests, may be empty).

cmake_minimum_required(VERSION 3.25)

foreach(input EXE OUT LABEL CHUNK COST WORKDIR)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "AddSuites.cmake: ${input} is not set")
  endif()
endforeach()

execute_process(
  COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listed
  TIMEOUT 120)
if(NOT listed EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${listed}):\n${listing}${listing_errors}")
endif()

# The listing: "Suite." lines, then each test of it indented by two spaces; a comment
# ("  # GetParam() = ...") may follow either.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  +([^ ]+)$")
    if(suite STREQUAL "")
      message(FATAL_ERROR "${EXE}: a test before any suite in the listing")
    endif()
    list(APPEND "tests_of_${suite_id}" "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    # A variable-safe id for the suite's list ("/" may appear in parameterised suites).
    string(MAKE_C_IDENTIFIER "${suite}" suite_id)
    list(APPEND suites "${suite}")
    set("tests_of_${suite_id}" "")
  else()
    message(FATAL_ERROR "${EXE}: unexpected line in the test listing: '${line}'")
  endif()
endforeach()

set(script "# Written by tests/AddSuites.cmake from ${EXE} --gtest_list_tests.\n")
foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" suite_id)
  set(tests ${tests_of_${suite_id}})
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  # Runs of nearly equal length.
  math(EXPR runs "(${count} + ${CHUNK} - 1) / ${CHUNK}")
  math(EXPR per_run "(${count} + ${runs} - 1) / ${runs}")
  set(index 0)
  set(run 1)
  while(index LESS count)
    if(runs EQUAL 1)
      set(name "${suite}")
      set(filter "${suite}.*")
      set(taken ${count})
    else()
      set(name "${suite}/${run}")
      set(filter "")
      set(taken 0)
      while(index LESS count AND taken LESS per_run)
        list(GET tests ${index} test)
        if(filter STREQUAL "")
          set(filter "${suite}.${test}")
        else()
          string(APPEND filter ":${suite}.${test}")
        endif()
        math(EXPR index "${index} + 1")
        math(EXPR taken "${taken} + 1")
      endwhile()
    endif()
    if(runs EQUAL 1)
      set(index ${count})
    endif()
    math(EXPR cost "${taken} * ${COST}")
    if(suite IN_LIST LONG)
      math(EXPR cost "100 * ${COST}")
    endif()
    string(APPEND script
      "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${LABEL}]==]"
      " WORKING_DIRECTORY [==[${WORKDIR}]==] COST ${cost}")
    if(FIXTURES)
      string(APPEND script " FIXTURES_REQUIRED [==[${FIXTURES}]==]")
    endif()
    string(APPEND script ")\n")
    math(EXPR run "${run} + 1")
  endwhile()
endforeach()

# Written whole, then moved into place, so CTest never reads half a file.
file(WRITE "${OUT}.new" "${script}")
file(RENAME "${OUT}.new" "${OUT}")
