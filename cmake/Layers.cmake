# Every folder of the source is one layer. A library publishes only its own folder as an include
# root, so a file reaches the headers of exactly the layers its library links: an include that runs
# up a layer, or sideways to another tool, does not compile.

# zelmora_warnings(<target>): the project's warnings for one target.
function(zelmora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# zelmora_publish_folder(<target> <folder>): lets <target> and whoever links it include "<folder>/X.h".
function(zelmora_publish_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
    if(NOT EXISTS ${root}/${folder})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# zelmora_core_library(<name> <folder> LINKS <libraries>... SOURCES <sources>...): the part of a
# folder computed without a widget, on Qt Core at most.
function(zelmora_core_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS;SOURCES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_LINKS})
    zelmora_publish_folder(${name} ${folder})
    zelmora_warnings(${name})
    if(ZELMORA_FUZZ)
        # Coverage that guides the fuzzers through the core.
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# zelmora_ui_library(<name> <folder> LINKS <libraries>... SOURCES <sources>...): the controls, panels
# and windows of a folder.
function(zelmora_ui_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS;SOURCES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${arg_LINKS})
    zelmora_publish_folder(${name} ${folder})
    zelmora_warnings(${name})
endfunction()
