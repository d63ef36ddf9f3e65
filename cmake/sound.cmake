# Renders the scores of data/sound/ into ${CONTENT_DIR}/sound/.
add_custom_target(sounds ALL)
