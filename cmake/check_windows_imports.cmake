# Fails unless the Windows executable EXE imports only libraries that come with Windows itself:
# no C++ runtime, libgcc or winpthread DLL must travel beside it.
#   cmake -DOBJDUMP=... -DEXE=... -P check_windows_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(system kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll msvcrt.dll advapi32.dll shell32.dll ole32.dll
           ucrtbase.dll version.dll)
foreach(import IN LISTS imports)
  string(REGEX REPLACE "DLL Name: " "" dll "${import}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" lower)
  if(lower MATCHES "^api-ms-win-")
    continue()
  endif()
  list(FIND system "${lower}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${EXE} imports ${dll}, which is not a Windows system library")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
