// Reads the viewer pages of the index's frames once all have loaded: each
// frame's errors, occupied squares, highlighted move and unread rest go into
// a <div class="result"> of the index, which the test finds in the dumped
// DOM. A frame's data-clicks ("|"-separated) are done first: a selector is
// clicked, "key:<name>" pressed on the frame's document. The frame's Close
// button calls closeGame here, as a round page's display.js.
var closeCalls = 0;

function closeGame() {
    closeCalls++;
}

window.addEventListener("load", function () {
    "use strict";
    var frames = document.getElementsByTagName("iframe");
    for (var i = 0; i < frames.length; i++) {
        var frame = frames[i], out = document.createElement("div");
        out.className = "result";
        out.setAttribute("data-case", frame.getAttribute("data-case"));
        var doc = frame.contentDocument, errors = "";
        if (!doc || !doc.documentElement) {
            out.setAttribute("data-errors", "frame not readable");
            document.body.appendChild(out);
            continue;
        }
        closeCalls = 0;
        var clicks = (frame.getAttribute("data-clicks") || "").split("|").filter(function (s) { return s !== ""; });
        clicks.forEach(function (selector) {
            if (selector.indexOf("key:") === 0) {
                doc.dispatchEvent(new frame.contentWindow.KeyboardEvent("keydown", { key: selector.slice(4), bubbles: true }));
                return;
            }
            var target = doc.querySelector(selector);
            if (target === null)
                errors += "nothing to click at " + selector + "; ";
            else
                target.click();
        });
        var squares = Array.prototype.filter.call(doc.querySelectorAll("[data-sq]"), function (td) {
            return td.textContent !== "";
        }).map(function (td) {
            return td.getAttribute("data-sq") + "=" + td.textContent;
        });
        var text = function (selector) {
            var e = doc.querySelector(selector);
            return e === null ? "" : e.textContent;
        };
        out.setAttribute("data-errors", (doc.documentElement.getAttribute("data-errors") || "") + errors);
        out.setAttribute("data-squares", squares.join(" "));
        out.setAttribute("data-closed", String(closeCalls));
        out.setAttribute("data-current", text(".gv-current"));
        out.setAttribute("data-rest", text(".gv-rest"));
        out.setAttribute("data-header", text(".gv-header"));
        var corner = doc.querySelector("[data-sq]");
        out.setAttribute("data-corner", corner === null ? "" : corner.getAttribute("data-sq"));
        out.setAttribute("data-pgn", doc.querySelector("a.gv-pgn") ? doc.querySelector("a.gv-pgn").getAttribute("href") : "");
        document.body.appendChild(out);
    }
});
