// Serves the page's folder on 127.0.0.1, for `make serve`, the page's tests and its benchmark.
// usage: node web/serve.mjs FOLDER [PORT]
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      const { size, mtime } = statSync(file);
      // Always asked again, so a new build shows at once, and answered "not modified" when it is not.
      const modified = new Date(Math.floor(mtime.getTime() / 1000) * 1000);
      const headers = { "Cache-Control": "no-cache", "Last-Modified": modified.toUTCString() };
      const since = Date.parse(request.headers["if-modified-since"] ?? "");
      if (since >= modified.getTime()) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, {
        ...headers,
        "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
        "Content-Length": size,
      });
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
  });
  // Stopping drops every connection at once, as a network that goes away does; waiting for the
  // browser's kept-alive connections to end could take as long as the browser likes.
  const stop = () =>
    new Promise((done) => {
      server.close(() => done());
      server.closeAllConnections();
    });
  return new Promise((done) => {
    server.listen(port, "127.0.0.1", () => done({ stop, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = "build/web", port = "8000"] = process.argv.slice(2);
  const { url } = await serve(folder, Number(port));
  console.log(`The page: ${url}  (Ctrl+C stops the server)`);
}
