# Build helpers shared by the engine modules, the game module, the programs and the tests.

# Warnings are errors in everything we write.
function(korvane_warnings Target)
	target_compile_options(${Target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
	# GCC 12 at -O3 reports overlapping copies inside libstdc++'s own string concatenation (a known false
	# positive, fixed in GCC 13); it would stop Release builds of any code that adds strings.
	if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
		target_compile_options(${Target} PRIVATE -Wno-restrict)
	endif()
endfunction()

# Runs the header tool over the reflected headers of a module and adds the generated units to it.
#   korvane_reflect(<Target> PACKAGE </Script/Name> MODULE_DIR <dir> HEADERS <h>... [DEPENDS <dir-or-header>...])
# Writes X.generated.h and X.gen.cpp for each header, plus <Target>.init.gen.cpp for the package,
# into the build tree; the generated folder joins the target's public include path.
# The tool also reads, for type knowledge only (which classes are components, enums, structs), the public
# headers of every engine module reflected before (they are added in dependency order) and DEPENDS.
function(korvane_reflect Target)
	cmake_parse_arguments(ARG "" "PACKAGE;MODULE_DIR" "HEADERS;DEPENDS" ${ARGN})
	get_property(KnownDirs GLOBAL PROPERTY KORVANE_REFLECTED_DIRS)
	get_property(KnownHeaders GLOBAL PROPERTY KORVANE_REFLECTED_HEADERS)
	set(DependsArgs)
	foreach(Known ${KnownDirs} ${ARG_DEPENDS})
		list(APPEND DependsArgs --depends ${Known})
	endforeach()
	set(OutDir ${CMAKE_BINARY_DIR}/Generated/${Target})
	set(Outputs ${OutDir}/${Target}.init.gen.cpp)
	set(GenSources ${OutDir}/${Target}.init.gen.cpp)
	foreach(Header ${ARG_HEADERS})
		get_filename_component(Base ${Header} NAME_WE)
		list(APPEND Outputs ${OutDir}/${Base}.generated.h ${OutDir}/${Base}.gen.cpp)
		list(APPEND GenSources ${OutDir}/${Base}.gen.cpp)
	endforeach()
	add_custom_command(
		OUTPUT ${Outputs}
		COMMAND HeaderTool --module ${Target} --package ${ARG_PACKAGE} --module-dir ${ARG_MODULE_DIR}
			--output ${OutDir} ${DependsArgs} ${ARG_HEADERS}
		DEPENDS HeaderTool ${ARG_HEADERS} ${KnownHeaders}
		WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
		COMMENT "Reflecting ${Target}"
		VERBATIM)
	target_sources(${Target} PRIVATE ${GenSources})
	target_include_directories(${Target} PUBLIC ${OutDir})
	# Generated records take member offsets of classes that are not standard-layout, as the engine's do.
	target_compile_options(${Target} PRIVATE -Wno-invalid-offsetof)
endfunction()

# Lists the headers below a folder that carry reflection markup: a reflected class (GENERATED_BODY) or only
# reflected enums (UENUM).
function(korvane_find_reflected_headers OutVar Dir)
	file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${Dir}/*.h)
	set(Reflected)
	foreach(Header ${Headers})
		file(READ ${Header} Text)
		string(FIND "${Text}" "GENERATED_BODY()" HasClass)
		string(FIND "${Text}" "UENUM(" HasEnum)
		if(NOT HasClass EQUAL -1 OR NOT HasEnum EQUAL -1)
			list(APPEND Reflected ${Header})
		endif()
	endforeach()
	set(${OutVar} ${Reflected} PARENT_SCOPE)
endfunction()

# An engine module of the stand-in: Public/ and Private/ below its folder, built as a shared library
# named after it, exporting through <API> (CORE_API, ENGINE_API ...).
#   korvane_engine_module(<Name> API <Macro> [DEPS <module>...] [PACKAGE </Script/Name>])
function(korvane_engine_module Name)
	cmake_parse_arguments(ARG "" "API;PACKAGE" "DEPS;LIBS" ${ARGN})
	set(Dir ${CMAKE_CURRENT_SOURCE_DIR})
	file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${Dir}/Private/*.cpp)
	file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${Dir}/Public/*.h ${Dir}/Private/*.h)
	add_library(${Name} SHARED ${Sources} ${Headers})
	target_include_directories(${Name} PUBLIC ${Dir}/Public PRIVATE ${Dir}/Private)
	target_compile_definitions(${Name} PUBLIC "${ARG_API}=__attribute__((visibility(\"default\")))")
	target_link_libraries(${Name} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
	korvane_warnings(${Name})
	if(ARG_PACKAGE)
		korvane_find_reflected_headers(Reflected ${Dir}/Public)
		if(Reflected)
			korvane_reflect(${Name} PACKAGE ${ARG_PACKAGE} MODULE_DIR ${Dir} HEADERS ${Reflected})
			set_property(GLOBAL APPEND PROPERTY KORVANE_REFLECTED_DIRS ${Dir}/Public)
			set_property(GLOBAL APPEND PROPERTY KORVANE_REFLECTED_HEADERS ${Reflected})
		endif()
	endif()
endfunction()

# A GoogleTest program registered with CTest, one test case per GoogleTest test.
#   korvane_test(<Name> SOURCES <cpp>... [DEPS <target>...])
function(korvane_test Name)
	cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
	find_package(GTest REQUIRED)
	add_executable(${Name} ${ARG_SOURCES})
	target_link_libraries(${Name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_DEPS})
	target_include_directories(${Name} PRIVATE ${CMAKE_SOURCE_DIR}/Tests)
	korvane_warnings(${Name})
	include(GoogleTest)
	gtest_discover_tests(${Name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
	set_property(GLOBAL APPEND PROPERTY KORVANE_TEST_PROGRAMS ${Name})
endfunction()

# Writes <build>/TestPrograms.txt, the path of every test program, one a line: CTest runs each test in a process
# of its own, and .ci/run-test-programs runs each program whole as well, so that no test passes only alone.
function(korvane_write_test_program_list)
	get_property(Programs GLOBAL PROPERTY KORVANE_TEST_PROGRAMS)
	set(Paths)
	foreach(Program ${Programs})
		list(APPEND Paths "$<TARGET_FILE:${Program}>")
	endforeach()
	list(JOIN Paths "\n" Lines)
	file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/TestPrograms.txt CONTENT "${Lines}\n")
endfunction()
