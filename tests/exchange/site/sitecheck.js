// Reads the site's pages in the harness's frames once all have loaded and
// writes what it found into <pre id="out">, one "page<TAB>key<TAB>value" line
// each, which the test finds in the dumped DOM:
// - errors: what the page's error hook caught (its scripts' errors and the
//   files it could not load), in the page and the frames inside it;
// - injected: handler attributes, scripts that set the title, script links
//   and a changed title, anywhere in the page or its frames;
// - board: after a click on the viewer's Last button (frames marked
//   data-last), the board as a FEN's first field;
// - vertical: the vertical header cells and how many of them got no
//   height (frames marked data-vertical).
(function () {
    "use strict";
    var FIGURINES = { "\u2654": "K", "\u2655": "Q", "\u2656": "R", "\u2657": "B", "\u2658": "N", "\u2659": "P",
        "\u265a": "k", "\u265b": "q", "\u265c": "r", "\u265d": "b", "\u265e": "n", "\u265f": "p" };
    var lines = [];

    function report(page, key, value) {
        lines.push(page + "\t" + key + "\t" + String(value).replace(/[\t\n\r]/g, " "));
    }

    // The documents of a frame and of every frame inside it.
    function documents(doc, into) {
        into.push(doc);
        var frames = doc.querySelectorAll("iframe, frame");
        for (var i = 0; i < frames.length; i++) {
            var inner = null;
            try {
                inner = frames[i].contentDocument;
            } catch (e) {
                inner = null;
            }
            if (inner && inner.documentElement)
                documents(inner, into);
        }
        return into;
    }

    function injected(doc) {
        var found = [];
        if (doc.title === "z")
            found.push("title changed");
        var all = doc.getElementsByTagName("*");
        for (var i = 0; i < all.length; i++) {
            var e = all[i];
            for (var a = 0; a < e.attributes.length; a++) {
                var name = e.attributes[a].name.toLowerCase(), value = e.attributes[a].value;
                // A handler of the page's own calls a function; the injected
                // one is the bare name.
                if (name.indexOf("on") === 0 && value.trim() === "z")
                    found.push(e.tagName + " " + name + "=" + value);
                if ((name === "href" || name === "src" || name === "action")
                    && /^\s*javascript:/i.test(value))
                    found.push(e.tagName + " " + name + "=" + value);
            }
            if (e.tagName === "SCRIPT" && /document\.title\s*=\s*'z'/.test(e.textContent))
                found.push("script " + e.textContent);
        }
        return found;
    }

    function board(doc) {
        var squares = {};
        var cells = doc.querySelectorAll("[data-sq]");
        for (var i = 0; i < cells.length; i++)
            squares[cells[i].getAttribute("data-sq")] = FIGURINES[cells[i].textContent] || "";
        var fen = "";
        for (var rank = 8; rank >= 1; rank--) {
            var empty = 0;
            for (var file = 0; file < 8; file++) {
                var piece = squares["abcdefgh".charAt(file) + rank] || "";
                if (piece === "") {
                    empty++;
                    continue;
                }
                fen += (empty > 0 ? empty : "") + piece;
                empty = 0;
            }
            fen += (empty > 0 ? empty : "") + (rank > 1 ? "/" : "");
        }
        return fen;
    }

    // The vertical header cells ("TDA<i>") as "<cells> <without height>".
    function vertical(doc) {
        var cells = doc.querySelectorAll("[id^='TDA']"), unsized = 0;
        for (var i = 0; i < cells.length; i++)
            if (cells[i].style.height === "" || cells[i].getBoundingClientRect().height === 0)
                unsized++;
        return cells.length + " " + unsized;
    }

    window.addEventListener("load", function () {
        setTimeout(function () {
            var frames = document.querySelectorAll("iframe[data-page]");
            for (var i = 0; i < frames.length; i++) {
                var frame = frames[i], page = frame.getAttribute("data-page");
                var doc = frame.contentDocument;
                if (!doc || !doc.documentElement) {
                    report(page, "errors", "frame not readable");
                    continue;
                }
                if (frame.hasAttribute("data-last")) {
                    var last = doc.querySelector(".gv-last");
                    if (last === null)
                        report(page, "errors", "no Last button");
                    else
                        last.click();
                    report(page, "board", board(doc));
                }
                var docs = documents(doc, []), errors = "", found = [];
                docs.forEach(function (d) {
                    errors += d.documentElement.getAttribute("data-errors") || "";
                    found = found.concat(injected(d));
                });
                report(page, "errors", errors);
                report(page, "injected", found.join(" | "));
                report(page, "frames", docs.length);
                if (frame.hasAttribute("data-vertical"))
                    report(page, "vertical", vertical(doc));
            }
            document.getElementById("out").textContent = lines.join("\n") + "\n";
        }, 200);
    });
})();
