// The rasteriser on made-up land, so that it runs without the data packages:
//   node --test tools/coastlines/
import assert from "node:assert/strict";
import test from "node:test";

import { drawLand, problems, project, readSource, unwrapRing } from "./coastlines.js";

// A source of W x H cells over the given bounds, with extra lines.
function source(w, h, bounds, extra = "") {
    return readSource("test.map", `land-file 1\nsize ${w} ${h}\nbounds ${bounds}\n${extra}\n`);
}

function square(west, south, east, north) {
    return [[west, south], [east, south], [east, north], [west, north], [west, south]];
}

function picture(src, land) {
    const rows = [];
    for (let y = 0; y < src.height; ++y)
        rows.push(land.slice(y * src.width, (y + 1) * src.width).map((l) => (l ? "#" : ".")).join(""));
    return rows;
}

test("a cell is land when at least half of it is land", () => {
    // Cells of one degree near the equator; a coast of many cells that covers 0.6 of its first
    // cell and 0.4 of its last.
    const src = source(30, 1, "0 -0.5 30 0.5");
    const { land } = drawLand(src, [square(0.4, -1, 24.4, 1)]);
    assert.deepEqual(picture(src, land), ["#".repeat(24) + "......"]);
});

test("an island too small for half a cell keeps the cell it covers most, a speck does not", () => {
    const src = source(6, 1, "0 -0.5 6 0.5");
    const { land } = drawLand(src, [square(1.1, -0.1, 1.4, 0.2), square(1.6, -0.1, 1.7, 0.2), square(4.5, 0, 4.52, 0.02)]);
    assert.deepEqual(picture(src, land), [".#...."]);
});

test("holes in the land are sea, and a ring's direction does not matter", () => {
    const src = source(3, 3, "0 -1.5 3 1.5");
    const outer = square(0, -1.5, 3, 1.5).reverse();
    const { land } = drawLand(src, [outer, square(1, -0.5, 2, 0.5)]);
    assert.deepEqual(picture(src, land), ["###", "#.#", "###"]);
});

test("a sea across the date line finds land on both sides of it", () => {
    const src = source(4, 1, "178 -0.5 -178 0.5");
    const { land } = drawLand(src, [square(178, -1, 179, 1), square(-179, -1, -178, 1)]);
    assert.deepEqual(picture(src, land), ["#..#"]);
    assert.deepEqual(project(src.bounds, 4, 1, -178.5, 0).map(Math.floor), [3, 0]);
});

test("rows follow the latitudes of a map whose cells keep their shape", () => {
    // At 60 degrees north a degree of latitude is about twice as long on the map as at the equator.
    const src = source(1, 2, "0 0 1 70");
    const [, y] = project(src.bounds, 1, 2, 0.5, 60);
    assert.ok(y < 1, `60 degrees north lies in the top half, at row ${y}`);
});

test("sea and land lines change cells after the coast is drawn", () => {
    const src = source(3, 1, "0 -0.5 3 0.5", "sea 2 1  # a strait kept open\nland 3 1");
    const { land } = drawLand(src, [square(0, -1, 2, 1)]);
    assert.deepEqual(picture(src, land), ["#.#"]);
});

test("ports on land or without a coast are named with their line", () => {
    const src = source(4, 1, "0 -0.5 4 0.5", "port 1 1 1\nport 2 2 1\nport 3 4 1\nobject 1 1 1");
    const { land } = drawLand(src, [square(0, -1, 1, 1)]);
    assert.deepEqual(problems(src, land), [
        "test.map:4: the port at 1,1 lies on land",
        "test.map:6: the port at 4,1 has no land beside it",
        "test.map:7: the object at 1,1 lies on land",
    ]);
});

test("bad bounds are refused with the line", () => {
    assert.throws(() => source(4, 1, "0 1 4 0"), /test.map:3: SOUTH lies below NORTH/);
    assert.throws(() => source(4, 1, "0 0 4"), /test.map:3: expected the bounds/);
    assert.throws(() => drawLand(readSource("x.map", "size 4 1\n")), /names no bounds/);
});

test("a coast that crosses the date line in the data stays one piece of land", () => {
    // A peninsula from 170 east to 170 west, stored as the data does with a jump from 180 to -180.
    const ring = [[170, -1], [180, -1], [-180, -1], [-170, -1], [-170, 1], [-180, 1], [180, 1], [170, 1], [170, -1]];
    const src = source(6, 1, "150 -0.5 -150 0.5");
    const { land } = drawLand(src, [unwrapRing(ring)]);
    assert.deepEqual(picture(src, land), ["..##.."]);
    // Seen from the other side of the globe it does not smear across the map.
    const far = source(4, 1, "-20 -0.5 20 0.5");
    assert.deepEqual(picture(far, drawLand(far, [unwrapRing(ring)]).land), ["...."]);
});

test("a ring round a pole is closed over the pole", () => {
    const ring = [[-180, -70], [-60, -72], [60, -71], [180, -70]];
    const closed = unwrapRing(ring);
    assert.deepEqual(closed.slice(-3), [[180, -90], [-180, -90], [-180, -70]]);
});

test("a long thin island stays one piece, while a large coast keeps to half a cell", () => {
    // An island 0.4 cells high across the map, and a mainland coast covering 0.4 of its shore cells.
    const src = source(30, 5, "0 -2.5 30 2.5");
    const island = square(0, 1.9, 30, 2.3);
    const mainland = square(0, -40, 30, -1.1);
    const { land } = drawLand(src, [island, mainland]);
    const sea = ".".repeat(30), all = "#".repeat(30);
    assert.deepEqual(picture(src, land), [all, sea, sea, sea, all]);
});
