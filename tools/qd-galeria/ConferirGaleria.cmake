# Runs the gallery from an empty folder and fails when it leaves anything but
# its pictures behind (the search dialogs keep their columns in a file of the
# current folder when they close).
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
execute_process(COMMAND ${GALERIA} fotos WORKING_DIRECTORY ${PASTA} RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "qd-galeria terminou com ${resultado}")
endif()
file(GLOB_RECURSE tudo LIST_DIRECTORIES false RELATIVE ${PASTA} ${PASTA}/*)
list(FILTER tudo EXCLUDE REGEX "^fotos/[^/]+\\.png$")
if(tudo)
  message(FATAL_ERROR "qd-galeria deixou arquivos que não são fotos: ${tudo}")
endif()
file(GLOB fotos ${PASTA}/fotos/*.png)
if(NOT fotos)
  message(FATAL_ERROR "qd-galeria não gravou nenhuma foto")
endif()
