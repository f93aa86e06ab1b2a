// The chess viewer of the web site's game pages, first delivery: it shows a
// game's PGN text as it stands; the board with its play-through follows.
//
// ovViewer.openGame(url, target): loads the PGN file at url (relative to the
// page) and shows its text in the element target (an id or an element;
// default the element "gframe"). ovViewer.gameType names the kind of game it
// shows ("chess", as viewer.ini's GameType); ovViewer.texts holds the
// button texts a page may replace (first, last, previous, next, flip, pgn,
// close).
var ovViewer = {
    gameType: "chess",
    texts: { first: "First", last: "Last", previous: "Previous", next: "Next", flip: "Flip", pgn: "Show PGN",
        close: "Close" },
    pgn: "",

    show: function (target, text, failed) {
        var el = typeof target === "string" ? document.getElementById(target) : target;
        if (!el)
            return;
        el.className = "ovViewer";
        el.textContent = "";
        var body = document.createElement("div");
        if (failed)
            body.className = "ovViewerError";
        body.textContent = text;
        el.appendChild(body);
    },

    openGame: function (url, target) {
        var where = target || "gframe";
        var self = this;
        var req = new XMLHttpRequest();
        req.onreadystatechange = function () {
            if (req.readyState !== 4)
                return;
            if (req.status === 200 || (req.status === 0 && req.responseText)) {
                self.pgn = req.responseText;
                self.show(where, self.pgn, false);
            } else {
                self.show(where, url, true);
            }
        };
        try {
            req.open("GET", url, true);
            req.send(null);
        } catch (e) {
            self.show(where, url, true);
        }
    }
};
