#!/usr/bin/env node
// Draws the land of a sea into the picture of its map source (data/maps/*.map) from Natural Earth's
// land polygons. A source names its sea with `bounds WEST SOUTH EAST NORTH` (degrees; WEST greater
// than EAST for a sea across the date line) and its size with `size W H`; every cell whose area is
// at least half land becomes land, and an island too small for that still keeps the one cell it
// covers most. `sea` and `land` lines in the source then change cells for play, each with a comment
// saying why. Ports and objects are the map maker's and stay as they are; the tool names every one
// that the new picture puts on land or leaves without a coast.
//
//   node coastlines.js FILE.map...          rewrite the picture of each source
//   node coastlines.js --check FILE.map...  only report, change nothing
//   node coastlines.js --where FILE.map LON LAT   the cell of a place on that source's map
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const require = createRequire(import.meta.url);

// Seas whose cells are finer than this many degrees of longitude are drawn from the 1:10m data,
// coarser ones from 1:50m, which shows the same coast at that cell size with less to read.
const kFineCellDegrees = 0.3;
// Sub-rows per cell for the area of land in each cell.
const kSubRows = 8;
// Islands smaller than this many cells of land in all are drawn from a lower share of land per
// cell; one that is nowhere that much keeps its best cell when it covers at least kIslandCover.
const kSmallIsland = 20;
const kThinIsland = 0.3;
const kIslandCover = 0.1;

class SourceError extends Error {}

function mercator(lat) {
    const r = (lat * Math.PI) / 180;
    return Math.log(Math.tan(Math.PI / 4 + r / 2));
}

// The lines of a map source that the picture depends on.
export function readSource(file, text = fs.readFileSync(file, "utf8")) {
    const lines = text.split("\n");
    const src = { file, lines, edits: [], ports: [], objects: [], pictureAt: -1, pictureEnd: -1 };
    const fail = (i, what) => {
        throw new SourceError(`${path.basename(file)}:${i + 1}: ${what}`);
    };
    for (let i = 0; i < lines.length; ++i) {
        const words = lines[i].replace(/#.*/, "").trim().split(/\s+/).filter(Boolean);
        if (words.length === 0) continue;
        const nums = (n, what) => {
            const v = words.slice(1, 1 + n).map(Number);
            if (v.length !== n || v.some((x) => !Number.isFinite(x))) fail(i, `expected ${what}`);
            return v;
        };
        switch (words[0]) {
            case "size":
                [src.width, src.height] = nums(2, "the map width and height");
                break;
            case "bounds": {
                const [w, s, e, n] = nums(4, "the bounds WEST SOUTH EAST NORTH in degrees");
                if (Math.abs(w) > 180 || Math.abs(e) > 180 || w === e) fail(i, "WEST and EAST are two longitudes -180..180");
                if (s < -85 || n > 85 || s >= n) fail(i, "SOUTH lies below NORTH, both within -85..85");
                src.bounds = { west: w, south: s, east: e < w ? e + 360 : e, north: n };
                break;
            }
            case "sea":
            case "land": {
                const v = words.length >= 5 ? nums(4, "a cell X Y or a block X1 Y1 X2 Y2") : nums(2, "a cell X Y");
                const [x1, y1, x2 = x1, y2 = y1] = v;
                src.edits.push({ land: words[0] === "land", x1, y1, x2, y2, line: i + 1 });
                break;
            }
            case "port":
                src.ports.push({ x: Number(words[2]), y: Number(words[3]), line: i + 1 });
                break;
            case "object":
                src.objects.push({ x: Number(words[2]), y: Number(words[3]), line: i + 1 });
                break;
            case "picture":
                src.pictureAt = i;
                src.pictureEnd = i + 1 + src.height;
                if (lines[src.pictureEnd] !== "end") fail(i, `expected 'end' after ${src.height} picture rows`);
                i = src.pictureEnd;
                break;
            case "picture-from":
                src.pictureFrom = words[1];
                break;
            default:
                break;
        }
    }
    if (!src.width) fail(0, "the source has no size line");
    return src;
}

// The cell of a place: column and row counted from 1, fractional.
export function project(b, width, height, lon, lat) {
    let l = lon;
    while (l < b.west) l += 360;
    while (l > b.west + 360) l -= 360;
    const x = ((l - b.west) / (b.east - b.west)) * width;
    const y = ((mercator(b.north) - mercator(lat)) / (mercator(b.north) - mercator(b.south))) * height;
    return [x, y];
}

function landRings(scale) {
    const topojson = require("topojson-client");
    const topo = require(`world-atlas/land-${scale}.json`);
    const land = topojson.feature(topo, topo.objects.land);
    const rings = [];
    for (const f of land.features) {
        const g = f.geometry;
        const polys = g.type === "Polygon" ? [g.coordinates] : g.coordinates;
        for (const poly of polys) for (const ring of poly) rings.push(ring);
    }
    return rings.map(unwrapRing);
}

// A coast that crosses the date line jumps from +180 to -180 in the data; drawn on the plane, that
// step would run round the globe. The ring is made continuous instead (Chukotka lies at 190), and a
// ring that goes once round a pole is closed over that pole.
export function unwrapRing(ring) {
    const out = [ring[0].slice()];
    for (let i = 1; i < ring.length; ++i) {
        let lon = ring[i][0];
        const last = out[i - 1][0];
        while (lon - last > 180) lon -= 360;
        while (last - lon > 180) lon += 360;
        out.push([lon, ring[i][1]]);
    }
    const turn = out[out.length - 1][0] - out[0][0];
    if (Math.abs(turn) > 180) {
        const pole = out.reduce((s, p) => s + p[1], 0) > 0 ? 90 : -90;
        out.push([out[out.length - 1][0], pole], [out[0][0], pole], out[0].slice());
    }
    return out;
}

// The share of each cell's area that is land, and which island each cell belongs to most.
function coverage(src, rings) {
    const { width: w, height: h, bounds: b } = src;
    const yN = mercator(b.north), yS = mercator(b.south);
    const cover = new Float64Array(w * h);
    // Rings in cell coordinates, shifted by whole turns so that every copy that meets the map is drawn.
    const projected = [];
    for (const ring of rings) {
        let minLon = Infinity, maxLon = -Infinity, minLat = Infinity, maxLat = -Infinity;
        for (const [lon, lat] of ring) {
            minLon = Math.min(minLon, lon), maxLon = Math.max(maxLon, lon);
            minLat = Math.min(minLat, lat), maxLat = Math.max(maxLat, lat);
        }
        if (maxLat < b.south || minLat > b.north) continue;
        for (const turn of [-360, 0, 360]) {
            if (maxLon + turn < b.west || minLon + turn > b.east) continue;
            const pts = ring.map(([lon, lat]) => [
                ((lon + turn - b.west) / (b.east - b.west)) * w,
                ((yN - mercator(Math.max(-85, Math.min(85, lat)))) / (yN - yS)) * h,
            ]);
            projected.push(pts);
        }
    }
    // Every edge once, by the sub-rows it crosses.
    const edges = [];
    for (const pts of projected)
        for (let i = 0; i < pts.length - 1; ++i) {
            const [x0, y0] = pts[i], [x1, y1] = pts[i + 1];
            if (y0 === y1) continue;
            edges.push(y0 < y1 ? [y0, y1, x0, (x1 - x0) / (y1 - y0)] : [y1, y0, x1, (x0 - x1) / (y0 - y1)]);
        }
    const rows = kSubRows * h;
    const byRow = Array.from({ length: rows }, () => []);
    for (const e of edges) {
        const first = Math.max(0, Math.ceil(e[0] * kSubRows - 0.5));
        const last = Math.min(rows - 1, Math.floor(e[1] * kSubRows - 0.5));
        for (let r = first; r <= last; ++r) byRow[r].push(e);
    }
    for (let r = 0; r < rows; ++r) {
        const y = (r + 0.5) / kSubRows;
        const xs = [];
        for (const [y0, y1, x0, slope] of byRow[r]) if (y >= y0 && y < y1) xs.push(x0 + (y - y0) * slope);
        xs.sort((a, c) => a - c);
        const row = Math.floor(r / kSubRows);
        for (let k = 0; k + 1 < xs.length; k += 2) {
            const a = Math.max(0, xs[k]), c = Math.min(w, xs[k + 1]);
            for (let col = Math.floor(a); col < w && col < c; ++col) {
                const part = Math.min(c, col + 1) - Math.max(a, col);
                if (part > 0) cover[row * w + col] += part / kSubRows;
            }
        }
    }
    return cover;
}

// Land where a cell is mostly land. An island of less than kSmallIsland cells in all keeps every
// cell it covers by kThinIsland, so that a long thin island stays one piece instead of a row of
// dots, and an island that is nowhere even that keeps its best cell.
function landFromCover(src, cover) {
    const { width: w, height: h } = src;
    const land = Array.from(cover, (c) => c >= 0.5);
    const seen = new Uint8Array(w * h);
    for (let start = 0; start < w * h; ++start) {
        if (seen[start] || cover[start] <= 0) continue;
        let best = start, area = 0;
        const cells = [start];
        seen[start] = 1;
        for (let k = 0; k < cells.length; ++k) {
            const i = cells[k];
            area += cover[i];
            if (cover[i] > cover[best]) best = i;
            const x = i % w, y = Math.floor(i / w);
            for (let dy = -1; dy <= 1; ++dy)
                for (let dx = -1; dx <= 1; ++dx) {
                    const nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const j = ny * w + nx;
                    if (!seen[j] && cover[j] > 0) (seen[j] = 1), cells.push(j);
                }
        }
        if (area >= kSmallIsland) continue;
        for (const i of cells) if (cover[i] >= kThinIsland) land[i] = true;
        if (cover[best] >= kIslandCover) land[best] = true;
    }
    return land;
}

function applyEdits(src, land) {
    for (const e of src.edits) {
        if (e.x1 < 1 || e.y1 < 1 || e.x2 > src.width || e.y2 > src.height || e.x1 > e.x2 || e.y1 > e.y2)
            throw new SourceError(`${path.basename(src.file)}:${e.line}: the cells lie outside the map`);
        for (let y = e.y1; y <= e.y2; ++y) for (let x = e.x1; x <= e.x2; ++x) land[(y - 1) * src.width + x - 1] = e.land;
    }
}

// What the picture does to the hand-placed ports and objects.
export function problems(src, land) {
    const at = (x, y) => x >= 1 && y >= 1 && x <= src.width && y <= src.height && land[(y - 1) * src.width + x - 1];
    const out = [];
    const name = path.basename(src.file);
    for (const p of src.ports) {
        if (at(p.x, p.y)) out.push(`${name}:${p.line}: the port at ${p.x},${p.y} lies on land`);
        let coast = false;
        for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) coast ||= at(p.x + dx, p.y + dy);
        if (!coast) out.push(`${name}:${p.line}: the port at ${p.x},${p.y} has no land beside it`);
    }
    for (const o of src.objects)
        if (at(o.x, o.y)) out.push(`${name}:${o.line}: the object at ${o.x},${o.y} lies on land`);
    return out;
}

// The picture's land, from the given rings of [longitude, latitude] or from the data.
export function drawLand(src, rings) {
    if (!src.bounds) throw new SourceError(`${path.basename(src.file)}: the source names no bounds of its sea`);
    const degrees = (src.bounds.east - src.bounds.west) / src.width;
    const scale = degrees < kFineCellDegrees ? "10m" : "50m";
    const land = landFromCover(src, coverage(src, rings ?? landRings(scale)));
    applyEdits(src, land);
    return { land, scale };
}

function pictureRows(src, land) {
    const rows = [];
    for (let y = 0; y < src.height; ++y) {
        let row = "";
        for (let x = 0; x < src.width; ++x) row += land[y * src.width + x] ? "#" : ".";
        rows.push(row);
    }
    return rows;
}

function rewrite(src, land) {
    const picture = ["picture", ...pictureRows(src, land), "end"];
    const lines = src.lines.slice();
    if (src.pictureAt >= 0) lines.splice(src.pictureAt, src.pictureEnd - src.pictureAt + 1, ...picture);
    else {
        while (lines.length && lines[lines.length - 1] === "") lines.pop();
        lines.push("", ...picture, "");
    }
    fs.writeFileSync(src.file, lines.join("\n"));
}

function readPicture(src) {
    const rows = src.lines.slice(src.pictureAt + 1, src.pictureEnd);
    return rows.join("").split("").map((c) => c === "#");
}

function main(args) {
    if (args[0] === "--where") {
        const [, file, lon, lat] = args;
        const src = readSource(file);
        if (!src.bounds) throw new SourceError(`${file}: the source names no bounds of its sea`);
        const [x, y] = project(src.bounds, src.width, src.height, Number(lon), Number(lat));
        console.log(`${Math.floor(x) + 1} ${Math.floor(y) + 1}`);
        return 0;
    }
    const check = args[0] === "--check";
    const files = check ? args.slice(1) : args;
    if (files.length === 0) {
        console.error("usage: coastlines.js [--check] FILE.map... | --where FILE.map LON LAT");
        return 2;
    }
    const sources = files.map((f) => readSource(f));
    const drawn = new Map();
    let found = [];
    for (const src of sources) {
        if (src.pictureFrom) continue;
        const { land, scale } = drawLand(src);
        drawn.set(path.resolve(src.file), land);
        if (!check) rewrite(src, land);
        else if (src.pictureAt < 0 || readPicture(src).some((l, i) => l !== land[i]))
            found.push(`${path.basename(src.file)}: the picture differs from the coast drawn from the data`);
        console.log(`${path.basename(src.file)}: ${src.width} x ${src.height} cells from the 1:${scale} land`);
        found = found.concat(problems(src, land));
    }
    for (const src of sources) {
        if (!src.pictureFrom) continue;
        const owner = path.resolve(path.dirname(src.file), src.pictureFrom);
        const land = drawn.get(owner) ?? readPicture(readSource(owner));
        found = found.concat(problems(src, land));
    }
    for (const f of found) console.error(f);
    return found.length ? 1 : 0;
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
    try {
        process.exitCode = main(process.argv.slice(2));
    } catch (e) {
        if (!(e instanceof SourceError) && e.code !== "ENOENT") throw e;
        console.error(`coastlines: ${e.message}`);
        process.exitCode = 1;
    }
}
