#!/usr/bin/env python3
"""Serves the built site on localhost compressed with gzip, as a web host
does, so that Lighthouse weighs the transfer a student's phone makes.
    bench/web/serve_compressed.py build/web/site PORT"""

import functools
import gzip
import http.server
import os
import sys


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        if "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        try:
            with open(path, "rb") as file:
                body = gzip.compress(file.read(), 9)
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        return None

    def log_message(self, format, *args):
        pass


if __name__ == "__main__":
    site, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(CompressingHandler, directory=site)
    http.server.ThreadingHTTPServer(("127.0.0.1", port), handler).serve_forever()
