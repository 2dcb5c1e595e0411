# Writes service_worker.js from its template: the list of the site's files and a
# cache name that changes whenever any of them does.
set(digests "")
set(listed "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests ${digest})
    string(APPEND listed "    './${file}',\n")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING ${site_digest} 0 16 SITE_VERSION)
set(SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE_DIR}/service_worker.js @ONLY)
