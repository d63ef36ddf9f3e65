# The program looks for its content in ../share/verdan-blocks, so an installation can be moved as a whole.
install(TARGETS verdan-blocks RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${CONTENT_DIR}/sound DESTINATION share/verdan-blocks)
install(FILES ${CONTENT_DIR}/font.ttf DESTINATION share/verdan-blocks)
install(FILES ${PROJECT_SOURCE_DIR}/data/art/icons/app.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME verdan-blocks.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/verdan-blocks.desktop DESTINATION share/applications)
