# What the game reads at run time, gathered beside the programs as it will be once installed:
# data/ as it is in the repository, the font, and the sounds rendered from our scores.
set(CONTENT_DIR ${PROJECT_BINARY_DIR}/share/verdan-blocks)
file(MAKE_DIRECTORY ${CONTENT_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${CONTENT_DIR}/data SYMBOLIC)

find_file(FONT_FILE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
file(COPY_FILE ${FONT_FILE} ${CONTENT_DIR}/font.ttf ONLY_IF_DIFFERENT)

include(cmake/sound.cmake)
