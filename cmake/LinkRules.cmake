# Keeps each part to what it may link: rosmer_forbid_links(TARGET PATTERN...) makes the configure step
# fail when anything TARGET links, directly or through other targets, names one of the patterns (a
# prefix such as "Qt6::" or a whole name such as "Qt6::Widgets"). A boundary nothing checks decays.
#
# A link can hide: inside a generator expression ($<$<CONFIG:Debug>:Qt6::Widgets>), as a plain flag
# (-lQt6Widgets), as a library file (/usr/lib/libQt6Widgets.so) or among the link options. All of them
# count, and a generator expression counts whatever its condition: a link allowed in one configuration
# only is still a link the part may not have.

# The names a generator expression mentions, each one a candidate link: its text split at the
# expression's own punctuation. Words that are operators or conditions (CONFIG, BOOL, 1) name no
# target and match no pattern, so they do no harm.
function(_rosmer_generator_expression_names expression out)
    # A target's own "::" is no punctuation of the expression's.
    string(REPLACE "::" "__SCOPE__" names "${expression}")
    string(REGEX REPLACE "[$<>:,;]+" ";" names "${names}")
    string(REPLACE "__SCOPE__" "::" names "${names}")
    list(FILTER names EXCLUDE REGEX "^$")
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# A link as the rules name it: a Qt library in any of its spellings becomes its target's name
# (-lQt6Widgets, libQt6Widgets.so.6, /usr/lib/x86_64-linux-gnu/libQt6Widgets.so, Qt6Widgets.lib and
# Qt6Widgets all become Qt6::Widgets); any other flag or file becomes the library's bare name.
function(_rosmer_link_name link out)
    set(name "${link}")
    if(name MATCHES "^-l(.+)$")
        set(name "${CMAKE_MATCH_1}")
    elseif(name MATCHES "^-")
        set(${out} "" PARENT_SCOPE)
        return()
    elseif(name MATCHES "[/\\\\]" OR name MATCHES "\\.(so|a|lib|dll|dylib)(\\.[0-9]+)*$")
        get_filename_component(name "${name}" NAME)
        string(REGEX REPLACE "^lib" "" name "${name}")
        string(REGEX REPLACE "\\.(so|a|lib|dll|dylib)(\\.[0-9]+)*$" "" name "${name}")
        string(REGEX REPLACE "\\.dll$" "" name "${name}")
    endif()
    if(NOT TARGET "${name}" AND name MATCHES "^Qt([0-9]+)([A-Za-z]+)$")
        set(name "Qt${CMAKE_MATCH_1}::${CMAKE_MATCH_2}")
    endif()
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Every library the target links, through the targets it links, transitively.
function(_rosmer_link_closure target out)
    set(seen "")
    set(seen_links "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(properties INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND properties LINK_LIBRARIES LINK_OPTIONS)
        endif()
        set(links "")
        foreach(property IN LISTS properties)
            get_target_property(values ${current} ${property})
            if(values)
                list(APPEND links ${values})
            endif()
        endforeach()
        foreach(link IN LISTS links)
            if(link MATCHES "\\$<")
                _rosmer_generator_expression_names("${link}" names)
            else()
                set(names "${link}")
            endif()
            foreach(candidate IN LISTS names)
                _rosmer_link_name("${candidate}" name)
                if(name STREQUAL "")
                    continue()
                endif()
                list(APPEND queue ${name})
                list(APPEND seen_links ${name})
            endforeach()
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES seen_links)
    set(${out} ${seen_links} PARENT_SCOPE)
endfunction()

function(rosmer_forbid_links target)
    # A rule for a part that is not there checks nothing: a renamed part must take its rule along.
    if(NOT TARGET ${target})
        message(FATAL_ERROR "rosmer_forbid_links: there is no target ${target}")
    endif()
    _rosmer_link_closure(${target} closure)
    foreach(link IN LISTS closure)
        foreach(pattern IN LISTS ARGN)
            string(FIND "${link}" "${pattern}" at)
            if(at EQUAL 0)
                message(FATAL_ERROR "${target} links ${link}, which it may not (forbidden: ${ARGN})")
            endif()
        endforeach()
    endforeach()
endfunction()
