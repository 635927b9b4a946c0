/*
 * Reads the text of a map source into a MapSource, checks it, and turns the result into the text
 * of a land file. ReadMapSource runs a Parser, which gathers the lines in a loop, takes the
 * picture from the same file or from another source through a nested Parser, and checks everything
 * at the end. LandCodes and CompileLandFile index cells and ports without further checks, so they
 * rely on a MapSource that has passed those checks. Columns and rows count from 1 throughout,
 * while the cell vectors are row-major from 0. Bad input ends in a MapSourceError.
 */
#include "map_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "screens/map/object_pictures.h"
#include "state/shore_catalogue.h"

namespace {

// One Parser reads one file once. Parse and ReadPicture move line_ along with the stream, and each
// message from Fail takes its line number from there, so code that reads a line must also count
// it.
class Parser {
  public:
    // `chain` holds the sources whose picture is being read through this one, outermost first.
    explicit Parser(std::filesystem::path file, std::vector<std::filesystem::path> chain = {})
        : file_(std::move(file)), chain_(std::move(chain)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw MapSourceError(file_.string() + ":" + std::to_string(line_) + ": " + what);
    }

    MapSource Parse() {
        std::ifstream in(file_);
        if (!in) throw MapSourceError(file_.string() + ": cannot open the map source");
        MapSource s;
        s.file = file_;
        std::string text;
        bool havePicture = false;
        while (GetLine(in, text)) {
            ++line_;
            // Here '#' starts a comment, but in a picture it means land. That is why ReadPicture
            // takes its rows straight from the stream and not through this loop.
            const std::string stripped = StripComment(text);
            std::istringstream words(stripped);
            std::string word;
            if (!(words >> word)) continue;
            if (word == "land-file") {
                s.landFile = Int(words, "the land-file number", 1, 65535);
            } else if (word == "size") {
                // Width 0 means no size has been given, which works because a size line accepts
                // nothing below 18. A later change of width would break the indexing of a picture
                // already read.
                if (s.width != 0)
                    Fail("a second size line, but the map's size is given once, before its picture");
                s.width = Int(words, "the map width", 18, 100);
                s.height = Int(words, "the map height", 18, 100);
            } else if (word == "port") {
                // Ports, objects, zones and edits may stand before the size line, so their cells
                // are only held to 1..100 here. Check compares them with the real size once the
                // whole file is read.
                SourcePort p;
                p.line = line_;
                p.kind = Int(words, "the port kind 1..4", 1, 4);
                p.x = Int(words, "the port column", 1, 100);
                p.y = Int(words, "the port row", 1, 100);
                s.ports.push_back(p);
            } else if (word == "object") {
                SourceObject o;
                o.line = line_;
                o.code = Int(words, "the object code 1..20", 1, 20);
                o.x = Int(words, "the object column", 1, 100);
                o.y = Int(words, "the object row", 1, 100);
                s.objects.push_back(o);
            } else if (word == "edge" || word == "zone") {
                s.zones.push_back(ZoneLine(words, word == "edge"));
            } else if (word == "bounds") {
                s.bounds.west = Degrees(words, "the west longitude", 180);
                s.bounds.south = Degrees(words, "the south latitude", 85);
                s.bounds.east = Degrees(words, "the east longitude", 180);
                s.bounds.north = Degrees(words, "the north latitude", 85);
                if (s.bounds.south >= s.bounds.north) Fail("the south latitude lies north of the north one");
                // West may be greater than east, as for a sea from 170 to -170 across the date
                // line, so only equal values are refused.
                if (s.bounds.west == s.bounds.east) Fail("the west and east longitudes are the same");
                s.hasBounds = true;
            } else if (word == "sea" || word == "land") {
                s.edits.push_back(EditLine(words, word == "land"));
            } else if (word == "picture") {
                NeedSize(s);
                ReadPicture(in, s);
                havePicture = true;
            } else if (word == "picture-from") {
                NeedSize(s);
                std::string other;
                if (!(words >> other)) Fail("expected the name of the source whose picture this map uses");
                // The other source is parsed and checked in full, so it must be a valid map of its
                // own. Only its land is taken over; its ports, objects and zones are dropped.
                const MapSource o = PictureSource(file_.parent_path() / other);
                if (o.width != s.width || o.height != s.height)
                    Fail("the picture of " + other + " is " + std::to_string(o.width) + " x " +
                         std::to_string(o.height) + ", not the size of this map");
                s.land = o.land;
                havePicture = true;
            } else {
                Fail("unknown line '" + word + "'");
            }
        }
        if (s.landFile == 0) Fail("the source names no land-file number");
        // Both ways to a picture call NeedSize first, so past this point the size is known and
        // land holds width * height cells, as Check needs.
        if (!havePicture) Fail("the source has no picture");
        Check(s);
        return s;
    }

  private:
    // A line without its line end, LF or CRLF alike.
    static bool GetLine(std::istream& in, std::string& text) {
        if (!std::getline(in, text)) return false;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return true;
    }

    // The source another one takes its picture from; sources that take their pictures from each
    // other in a circle are refused before the circle is followed.
    MapSource PictureSource(const std::filesystem::path& other) const {
        std::vector<std::filesystem::path> chain = chain_;
        chain.push_back(file_);
        // The equivalent call finds the same file under two spellings or through a link. With an
        // error code it returns false instead of throwing when a file is missing, and then the
        // comparison of the normalised paths decides.
        const auto same = [&](const std::filesystem::path& p) {
            std::error_code ec;
            return std::filesystem::equivalent(p, other, ec) ||
                   p.lexically_normal() == other.lexically_normal();
        };
        const auto first = std::find_if(chain.begin(), chain.end(), same);
        if (first != chain.end()) {
            std::string circle;
            // The message starts at the repeated file, not at the outermost one. If x.map uses
            // a.map, a.map uses b.map and b.map uses a.map, it reads "a.map -> b.map -> a.map".
            for (auto it = first; it != chain.end(); ++it)
                circle += it->filename().string() + " -> ";
            Fail("the sources take their pictures from each other in a circle: " + circle +
                 other.filename().string());
        }
        // The nested Parser has its own file and line count, so a fault in the other source is
        // reported under that source's name.
        return Parser(other, std::move(chain)).Parse();
    }

    static std::string StripComment(const std::string& text) { return text.substr(0, text.find('#')); }

    // Takes the next word and accepts it only if all of it is a number within lo..hi, so "12x" is
    // refused. A number too long for strtol comes back as the largest or smallest long, which the
    // range test then turns away.
    int Int(std::istringstream& words, const char* what, int lo, int hi) const {
        std::string w;
        if (!(words >> w)) Fail(std::string("expected ") + what);
        char* end = nullptr;
        const long v = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || *end != '\0') Fail(std::string("expected ") + what + ", found '" + w + "'");
        if (v < lo || v > hi)
            Fail(std::string(what) + " " + w + " is outside " + std::to_string(lo) + ".." +
                 std::to_string(hi));
        return static_cast<int>(v);
    }

    double Degrees(std::istringstream& words, const char* what, double limit) const {
        std::string w;
        if (!(words >> w)) Fail(std::string("expected ") + what);
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end != '\0') Fail(std::string("expected ") + what + ", found '" + w + "'");
        // Written as a negated range so that "nan", which strtod accepts, fails too: every
        // comparison with it is false.
        if (!(v >= -limit && v <= limit)) Fail(std::string(what) + " " + w + " is outside the globe");
        return v;
    }

    // Reads one cell or a block with both corners included: "sea 10 5" is a single cell, "sea 10 5
    // 12 6" covers columns 10..12 and rows 5..6, six cells.
    SourceEdit EditLine(std::istringstream& words, bool land) const {
        SourceEdit e;
        e.line = line_;
        e.land = land;
        e.x1 = Int(words, "the column", 1, 100);
        e.y1 = Int(words, "the row", 1, 100);
        std::string w;
        if (words >> w) {
            // Testing for a second corner has already used up its first word, so that word goes to
            // Int through a stream of its own. The lower limits x1 and y1 keep the corners in
            // order, which Check relies on.
            std::istringstream one(w);
            e.x2 = Int(one, "the last column", e.x1, 100);
            e.y2 = Int(words, "the last row", e.y1, 100);
        } else {
            e.x2 = e.x1;
            e.y2 = e.y1;
        }
        return e;
    }

    // Reads the rest of an edge or zone line. "zone 5 6 20 14 port 1 links 1 2" is zone 5 of size
    // 6 at column 20, row 14, with port 1 and links to zones 1 and 2. The word 'port' is required
    // even for a zone without one, written "port 0"; the links may be left out.
    SourceZone ZoneLine(std::istringstream& words, bool edge) const {
        SourceZone z;
        z.line = line_;
        z.edge = edge;
        z.number = Int(words, edge ? "the edge zone number 1..4" : "the zone number 5..26", edge ? 1 : 5,
                       edge ? 4 : 26);
        if (edge) {
            z.size = Int(words, "the edge code 0 or 4", 0, 4);
            if (z.size != 0 && z.size != 4) Fail("an edge zone lies on the west (0) or the east (4) edge");
        } else {
            z.size = Int(words, "the zone size", 1, 95);
        }
        z.x = Int(words, "the zone column", 1, 100);
        z.y = Int(words, "the zone row", 1, 100);
        std::string w;
        if (edge) {
            // Only edge lines carry a side group; other zones keep the default 1, and edge zones
            // keep port 0.
            z.sideGroup = Int(words, "the side group 1..4", 1, 4);
        } else {
            if (!(words >> w) || w != "port") Fail("expected 'port' and the zone's port (0 none)");
            z.port = Int(words, "the zone's port", 0, 25);
        }
        if (words >> w) {
            if (w != "links") Fail("expected 'links' and the zones this one leads to");
            while (words >> w) {
                std::istringstream one(w);
                z.links.push_back(Int(one, "a linked zone 1..26", 1, 26));
            }
        }
        // CompileLandFile writes exactly five link columns, so a sixth link would be lost.
        if (z.links.size() > 5) Fail("a zone leads to at most five zones");
        return z;
    }

    void NeedSize(const MapSource& s) const {
        if (s.width == 0) Fail("the size line must come before the picture");
    }

    void ReadPicture(std::ifstream& in, MapSource& s) {
        s.land.assign(static_cast<size_t>(s.width) * s.height, false);
        std::string row;
        for (int y = 1; y <= s.height; ++y) {
            if (!GetLine(in, row)) Fail("the picture ends after " + std::to_string(y - 1) + " rows");
            ++line_;
            if (static_cast<int>(row.size()) != s.width)
                Fail("a picture row has " + std::to_string(row.size()) + " cells, expected " +
                     std::to_string(s.width));
            for (int x = 1; x <= s.width; ++x) {
                const char c = row[x - 1];
                if (c != '#' && c != '.')
                    Fail(std::string("a picture cell is '") + c + "', expected '#' or '.'");
                // With a width of 20, column 3 of row 2 lands at index 1 * 20 + 2 = 22, the same
                // formula as LandAt.
                s.land[static_cast<size_t>(y - 1) * s.width + (x - 1)] = c == '#';
            }
        }
        if (!GetLine(in, row) || row != "end") {
            // The count moves on before failing so that the message names the line where 'end'
            // should stand.
            ++line_;
            Fail("expected 'end' after the " + std::to_string(s.height) + " picture rows");
        }
        ++line_;
    }

    // Checks what can only be judged with the whole source at hand, and sorts the zones by number.
    // It sets line_ back to the line of the item being checked, so that Fail points there, and to
    // the last line for faults of the source as a whole.
    void Check(MapSource& s) {
        const int end = line_;
        auto inside = [&](int x, int y) { return x >= 1 && y >= 1 && x <= s.width && y <= s.height; };
        std::vector<int> used(static_cast<size_t>(s.width) * s.height, 0);
        auto claim = [&](int line, int x, int y, const std::string& what) {
            line_ = line;
            // This test must come before LandAt, which does no range check of its own.
            if (!inside(x, y)) Fail(what + " lies outside the map");
            if (s.LandAt(x, y)) Fail(what + " lies on land; ports and objects lie on sea cells");
            int& u = used[static_cast<size_t>(y - 1) * s.width + (x - 1)];
            if (u) Fail(what + " shares its cell with another port or object");
            u = 1;
        };
        // An edit does not alter the picture; it is only compared with it. Testing the far corner
        // is enough, since EditLine keeps the near one at 1 or more and not beyond the far one.
        for (const auto& e : s.edits) {
            line_ = e.line;
            if (!inside(e.x2, e.y2)) Fail("the changed cells reach past the map");
            for (int y = e.y1; y <= e.y2; ++y)
                for (int x = e.x1; x <= e.x2; ++x)
                    if (s.LandAt(x, y) != e.land)
                        Fail("the picture shows " + std::string(e.land ? "sea" : "land") + " at " +
                             std::to_string(x) + "," + std::to_string(y) +
                             ", which this line changes; draw the picture again with tools/coastlines");
        }
        line_ = end;
        if (s.ports.size() > 25) Fail("a map holds at most 25 ports");
        for (size_t i = 0; i < s.ports.size(); ++i) {
            const auto& p = s.ports[i];
            claim(p.line, p.x, p.y,
                  "port " + std::to_string(i + 1) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        }
        for (const auto& o : s.objects)
            claim(o.line, o.x, o.y, "the object at " + std::to_string(o.x) + "," + std::to_string(o.y));
        std::sort(s.zones.begin(), s.zones.end(), [](auto& a, auto& b) { return a.number < b.number; });
        for (size_t i = 0; i < s.zones.size(); ++i) {
            const auto& z = s.zones[i];
            line_ = z.line;
            const std::string name = "zone " + std::to_string(z.number);
            // After sorting, zone n must sit at index n - 1, which catches duplicates as well as
            // gaps: with 1, 2, 2 the third entry should be 3. CompileLandFile and the link test
            // below build on this.
            if (z.number != static_cast<int>(i) + 1)
                Fail("the zones are numbered 1, 2, 3 ... without gaps; " + std::to_string(i + 1) +
                     " is missing");
            // For an edge zone, size holds the edge code 0 or 4 and not a length, so its reach is
            // fixed at 6 cells. A zone of size 11 at column 90 ends at 90 + 11 - 1 = 100 and just
            // fits a map 100 wide.
            const int reach = z.edge ? 6 : z.size;
            if (!inside(z.x, z.y) || !inside(z.x + reach - 1, z.y + reach - 1))
                Fail(name + " reaches past the map");
            if (!z.edge && z.port > static_cast<int>(s.ports.size()))
                Fail(name + " names a port the map lacks");
            if (!z.edge && z.size == 6 && z.port == 0)
                Fail(name + " has size 6, the size of port zones, but no port");
            for (int l : z.links)
                if (l > static_cast<int>(s.zones.size()))
                    Fail(name + " leads to zone " + std::to_string(l) + ", which the map lacks");
        }
        line_ = end;
        // Must precede the loop below, which reads the first four zones by index.
        if (s.zones.size() < 4) Fail("a map has the four edge zones 1..4");
        for (int i = 0; i < 4; ++i)
            if (!s.zones[i].edge) Fail("zones 1..4 are the edge zones");
        for (size_t i = 4; i < s.zones.size(); ++i)
            if (s.zones[i].edge) Fail("only zones 1..4 are edge zones");
    }

    std::filesystem::path file_;
    std::vector<std::filesystem::path> chain_;
    // Number of the last line read, counted from 1; Check moves it for its messages.
    int line_ = 0;
};

}  // namespace

MapSource ReadMapSource(const std::filesystem::path& file) {
    return Parser(file).Parse();
}

std::vector<uint8_t> LandCodes(const MapSource& s) {
    // A breakwater, fuel jetty or pier counts as land for the shore beside it, so that the land runs
    // out to the cell's edge where the work's root meets it; the work's own cell stays sea.
    std::vector<bool> shaped = s.land;
    std::vector<size_t> works;
    auto landAt = [&s](int x, int y) {
        return x >= 1 && y >= 1 && x <= s.width && y <= s.height && s.LandAt(x, y);
    };
    for (const auto& o : s.objects) {
        if (screens::ShoreWorkOfPicture(o.code - 1) == screens::ShoreWork::None) continue;
        // Only land in the picture directly above, below, left or right counts, not diagonals or
        // other works, so the order of the objects makes no difference. A work in open water is
        // skipped, as it would otherwise be shaped as an island of one cell.
        if (!landAt(o.x, o.y - 1) && !landAt(o.x + 1, o.y) && !landAt(o.x, o.y + 1) && !landAt(o.x - 1, o.y))
            continue;
        works.push_back(static_cast<size_t>(o.y - 1) * s.width + (o.x - 1));
        shaped[works.back()] = true;
    }
    std::vector<uint8_t> codes = ChooseLandCodes(s.width, s.height, shaped);
    // The work's cell was land only for choosing its neighbours' codes. With 0 here
    // CompileLandFile writes no land line for it, just the object's own line.
    for (size_t cell : works)
        codes[cell] = 0;
    return codes;
}

std::string CompileLandFile(const MapSource& s) {
    std::ostringstream out;
    out << s.width << ' ' << s.height << '\n';
    // Ports first: their order in the file is their index in the game's port list.
    for (const auto& p : s.ports)
        out << "1 " << p.kind << ' ' << p.x << ' ' << p.y << '\n';
    const std::vector<uint8_t> codes = LandCodes(s);
    for (int y = 1; y <= s.height; ++y)
        for (int x = 1; x <= s.width; ++x) {
            const uint8_t code = codes[static_cast<size_t>(y - 1) * s.width + (x - 1)];
            // Sea cells are not written at all; a cell without a line is sea.
            if (code != 0) out << "1 " << int(code) << ' ' << x << ' ' << y << '\n';
        }
    for (const auto& o : s.objects)
        out << "1 " << (100 + o.code) << ' ' << o.x << ' ' << o.y << '\n';
    out << "0 0 0 0\n0\n0\n0\n";
    // Each zone line has eleven numbers, with unused links filled by 0. Zone 5 of size 6 at 20,14
    // with links 1 and 2 and port 1 becomes "5 6 20 14 1 2 0 0 0 1 1".
    for (const auto& z : s.zones) {
        out << z.number << ' ' << z.size << ' ' << z.x << ' ' << z.y;
        for (int k = 0; k < 5; ++k)
            out << ' ' << (k < static_cast<int>(z.links.size()) ? z.links[k] : 0);
        out << ' ' << z.sideGroup << ' ' << z.port << '\n';
    }
    // As wide as a zone line, but with number 0, which no real zone has.
    out << "0 0 0 0 0 0 0 0 0 0 0\n";
    return out.str();
}
