// The game viewer of a game page: the board, the buttons, the game's header
// and its moves, built into the page's body. Needs chessrules.js and
// movetext.js.
//
//   new GameViewer(name, options, moveText)
//
// name: the id of the viewer's outer element (several viewers on a page
// need different names). options: the page's settings object (texts of the
// header and buttons, format "table"/"text"/"cont", moveformat
// "long"/"longmain"/"short", mvlstpos "right"/"bottom", brackets, pgn and
// pgnurl, inpcodes and dispcodes as six comma-separated piece codes from
// pawn to king, haveClose, setup: a FEN or "" for the normal start).
// moveText: the game's PGN movetext in the inpcodes letters.
//
// A page whose address ends in "#last" opens at the end of the game. The
// viewer never throws on what the page hands it: a move it cannot read ends
// its line, the rest is shown as text; a setup it cannot read leaves the
// normal start and the whole move text as text.

function GameViewer(name, options, moveText) {
    "use strict";
    this.name = String(name || "gameviewer");
    this.options = options || {};
    this.flipped = false;
    this.current = null; // the node shown, null for the start position
    this.inCodes = GameViewer.codes(this.options.inpcodes);
    this.dispCodes = GameViewer.codes(this.options.dispcodes);

    var start = this.options.setup ? ChessRules.fromFen(this.options.setup) : null;
    this.start = start || ChessRules.fromFen(ChessRules.START_FEN);
    if (this.options.setup && start === null)
        this.game = { line: { items: [{ kind: "rest", text: String(moveText || "") }] }, nodes: [], result: "" };
    else
        this.game = MoveText.parse(moveText, this.start, this.inCodes);

    var self = this;
    var build = function () {
        self.build(document.body);
        if (window.location.hash === "#last")
            self.last();
        else
            self.show();
    };
    if (document.body)
        build();
    else
        document.addEventListener("DOMContentLoaded", build);
}

GameViewer.ENGLISH = "PNBRQK";
GameViewer.FIGURINES = { K: "\u2654", Q: "\u2655", R: "\u2656", B: "\u2657", N: "\u2658", P: "\u2659",
    k: "\u265a", q: "\u265b", r: "\u265c", b: "\u265d", n: "\u265e", p: "\u265f" };

// Six codes from "P,N,B,R,Q,K"-like text; the English letters for a
// missing or short list.
GameViewer.codes = function (text) {
    var list = String(text || "").split(",").map(function (c) { return c.trim(); });
    return list.length === 6 ? list : GameViewer.ENGLISH.split("");
};

GameViewer.element = function (tag, className, text) {
    var e = document.createElement(tag);
    if (className)
        e.className = className;
    if (text !== undefined && text !== null)
        e.textContent = String(text);
    return e;
};

GameViewer.prototype.build = function (parent) {
    var o = this.options, el = GameViewer.element;
    var root = el("div", "gv-viewer " + (o.mvlstpos === "bottom" ? "gv-bottom" : "gv-right"));
    root.id = this.name;
    root.tabIndex = 0;
    root.appendChild(this.buildHeader());
    var main = el("div", "gv-main");
    var side = el("div", "gv-boardside");
    this.boardBox = el("div", "gv-boardbox");
    side.appendChild(this.boardBox);
    side.appendChild(this.buildButtons());
    if (o.pgnurl) {
        var link = el("a", "gv-pgn", o.pgn || "PGN");
        link.href = o.pgnurl;
        link.target = "_blank";
        side.appendChild(link);
    }
    main.appendChild(side);
    this.moveBox = el("div", "gv-moves gv-format-" + (o.format === "text" || o.format === "cont" ? o.format : "table"));
    main.appendChild(this.moveBox);
    root.appendChild(main);
    parent.appendChild(root);
    this.root = root;
    this.renderMoves();

    var self = this;
    document.addEventListener("keydown", function (e) {
        var keys = { ArrowLeft: "previous", ArrowRight: "next", Home: "first", End: "last" };
        if (keys[e.key] && !e.altKey && !e.ctrlKey && !e.metaKey) {
            self[keys[e.key]]();
            e.preventDefault();
        }
    });
};

GameViewer.prototype.buildHeader = function () {
    var o = this.options, el = GameViewer.element;
    var header = el("div", "gv-header");
    var players = el("div", "gv-players");
    players.appendChild(el("span", "gv-white", o.white));
    players.appendChild(document.createTextNode(" \u2013 "));
    players.appendChild(el("span", "gv-black", o.black));
    if (o.result) {
        players.appendChild(document.createTextNode(" "));
        players.appendChild(el("span", "gv-result", o.result));
    }
    header.appendChild(players);
    var parts = [];
    if (o.event)
        parts.push(o.round ? o.event + " (" + o.round + ")" : o.event);
    else if (o.round)
        parts.push(o.round);
    if (o.site)
        parts.push(o.site);
    if (o.date)
        parts.push(o.date);
    header.appendChild(el("div", "gv-event", parts.join(", ")));
    return header;
};

GameViewer.prototype.buildButtons = function () {
    var o = this.options, self = this;
    var box = GameViewer.element("div", "gv-buttons");
    var buttons = [["first", o.first || "First"], ["previous", o.previous || "Previous"], ["next", o.next || "Next"],
        ["last", o.last || "Last"], ["flip", o.flip || "Flip"]];
    if (o.haveClose)
        buttons.push(["close", o.close || "Close"]);
    buttons.forEach(function (b) {
        var button = GameViewer.element("button", "gv-button gv-" + b[0], b[1]);
        button.type = "button";
        button.addEventListener("click", function () { self[b[0]](); });
        box.appendChild(button);
    });
    return box;
};

GameViewer.prototype.first = function () {
    this.current = null;
    this.show();
};

GameViewer.prototype.previous = function () {
    if (this.current !== null)
        this.current = this.current.prev;
    this.show();
};

GameViewer.prototype.next = function () {
    var after = this.current === null ? MoveText.firstNode(this.game.line) : this.current.next;
    if (after !== null)
        this.current = after;
    this.show();
};

// The end of the line shown (the main line from the start).
GameViewer.prototype.last = function () {
    var node = this.current === null ? MoveText.firstNode(this.game.line) : this.current;
    while (node !== null && node.next !== null)
        node = node.next;
    this.current = node;
    this.show();
};

GameViewer.prototype.flip = function () {
    this.flipped = !this.flipped;
    this.show();
};

GameViewer.prototype.close = function () {
    // The round or player page that opened us in its frame hides it
    // (display.js); a page read on its own has no one to ask.
    if (!window.parent || window.parent === window)
        return;
    try {
        if (typeof window.parent.closeGame === "function") {
            window.parent.closeGame();
            return;
        }
    } catch (e) {
        // Browsers keep pages read from disk apart as if of other origins:
        // ask by message, which display.js also answers.
    }
    window.parent.postMessage("closeGame", "*");
};

GameViewer.prototype.goTo = function (index) {
    this.current = this.game.nodes[index] || null;
    this.show();
};

GameViewer.prototype.show = function () {
    this.renderBoard();
    var marked = this.moveBox.querySelectorAll(".gv-current");
    for (var i = 0; i < marked.length; i++)
        marked[i].classList.remove("gv-current");
    if (this.current === null)
        return;
    var span = this.moveBox.querySelector('[data-node="' + this.current.index + '"]');
    if (span === null)
        return;
    span.classList.add("gv-current");
    // Keep the move in sight inside the list only, never scroll the page.
    var box = this.moveBox;
    var top = span.offsetTop - box.offsetTop;
    if (top < box.scrollTop || top + span.offsetHeight > box.scrollTop + box.clientHeight)
        box.scrollTop = Math.max(0, top - box.clientHeight / 2);
};

GameViewer.prototype.renderBoard = function () {
    var el = GameViewer.element, pos = this.current === null ? this.start : this.current.after;
    var move = this.current === null ? null : this.current.move;
    var table = el("table", "gv-board");
    for (var row = 0; row < 8; row++) {
        var rank = this.flipped ? row : 7 - row;
        var tr = el("tr");
        tr.appendChild(el("th", "gv-rank", rank + 1));
        for (var col = 0; col < 8; col++) {
            var file = this.flipped ? 7 - col : col, sq = rank * 8 + file;
            var td = el("td", "gv-sq " + ((rank + file) % 2 === 0 ? "gv-dark" : "gv-light"));
            td.setAttribute("data-sq", ChessRules.squareName(sq));
            if (move !== null && (sq === move.from || sq === move.to))
                td.classList.add("gv-lastmove");
            var piece = pos.board[sq];
            if (piece !== "") {
                td.textContent = GameViewer.FIGURINES[piece];
                td.classList.add(piece === piece.toUpperCase() ? "gv-wpiece" : "gv-bpiece");
            }
            tr.appendChild(td);
        }
        table.appendChild(tr);
    }
    var files = el("tr");
    files.appendChild(el("th"));
    for (var c = 0; c < 8; c++)
        files.appendChild(el("th", "gv-file", "abcdefgh".charAt(this.flipped ? 7 - c : c)));
    table.appendChild(files);
    this.boardBox.textContent = "";
    this.boardBox.appendChild(table);
};

// The move list: "table" puts the main line's moves in numbered rows of two
// with each comment and variation in a row of its own, "text" runs the main
// line as text with its comments and variations as paragraphs, "cont" runs
// everything as one text.
GameViewer.NAGS = { $1: "!", $2: "?", $3: "!!", $4: "??", $5: "!?", $6: "?!" };

GameViewer.prototype.renderMoves = function () {
    var items = this.game.line.items.slice();
    var hasResult = items.some(function (it) { return it.kind === "result" || it.kind === "rest"; });
    if (!hasResult && this.options.result)
        items.push({ kind: "result", text: this.options.result });
    var line = { items: items };
    var format = this.options.format;
    if (format === "text" || format === "cont")
        this.renderInline(line, this.moveBox, true, format === "text");
    else
        this.renderTable(line, this.moveBox);
    var self = this;
    this.moveBox.addEventListener("click", function (e) {
        var target = e.target.closest ? e.target.closest("[data-node]") : null;
        if (target !== null)
            self.goTo(Number(target.getAttribute("data-node")));
    });
};

// The move's text in the page's notation and display letters.
GameViewer.prototype.notation = function (node, inMain) {
    var format = this.options.moveformat;
    var text = format === "long" || (format === "longmain" && inMain) ? node.long : node.san;
    var codes = this.dispCodes;
    if (!/^O-O/.test(text))
        text = text.replace(/[PNBRQK]/g, function (c) { return codes[GameViewer.ENGLISH.indexOf(c)]; });
    return text + node.annotation;
};

GameViewer.prototype.moveSpan = function (node, inMain) {
    var span = GameViewer.element("span", "gv-move" + (inMain ? " gv-mainmove" : ""), this.notation(node, inMain));
    span.setAttribute("data-node", String(node.index));
    return span;
};

GameViewer.moveNumber = function (node, always) {
    if (node.before.turn === "w")
        return node.before.fullmove + ".";
    return always ? node.before.fullmove + "..." : "";
};

// Appends a line's items as text to box. blocks: the line's comments and
// variations become paragraphs of their own.
GameViewer.prototype.renderInline = function (line, box, inMain, blocks) {
    var el = GameViewer.element, self = this, needNumber = true, run = null;
    var out = function (node, block) {
        if (blocks && block) {
            box.appendChild(node);
            run = null;
            return;
        }
        if (run === null) {
            run = blocks ? el("div", "gv-line") : box;
            if (blocks)
                box.appendChild(run);
        }
        if (run.childNodes.length > 0)
            run.appendChild(document.createTextNode(" "));
        run.appendChild(node);
    };
    line.items.forEach(function (item) {
        switch (item.kind) {
        case "move":
            var number = GameViewer.moveNumber(item.node, needNumber);
            if (number !== "")
                out(el("span", "gv-num", number), false);
            out(self.moveSpan(item.node, inMain), false);
            needNumber = false;
            return;
        case "variation":
            out(self.variation(item.line, blocks ? "div" : "span"), true);
            break;
        case "nag":
            out(el("span", "gv-nag", GameViewer.NAGS[item.text] || item.text), false);
            return;
        default: // comment, result, rest
            out(el(blocks && item.kind === "comment" ? "div" : "span", "gv-" + item.kind, item.text), item.kind === "comment");
            break;
        }
        needNumber = true;
    });
};

GameViewer.prototype.variation = function (line, tag) {
    var box = GameViewer.element(tag, "gv-variation");
    var brackets = this.options.brackets !== false && this.options.brackets !== "false";
    if (brackets)
        box.appendChild(document.createTextNode("("));
    var inner = GameViewer.element("span", "gv-varmoves");
    this.renderInline(line, inner, false, false);
    box.appendChild(inner);
    if (brackets)
        box.appendChild(document.createTextNode(")"));
    return box;
};

GameViewer.prototype.renderTable = function (line, box) {
    var el = GameViewer.element, self = this;
    var table = el("table", "gv-movetable"), row = null, lastCell = null;
    var newRow = function (number) {
        row = el("tr");
        row.appendChild(el("td", "gv-num", number));
        row.appendChild(el("td", "gv-wmove"));
        row.appendChild(el("td", "gv-bmove"));
        table.appendChild(row);
        return row;
    };
    line.items.forEach(function (item) {
        if (item.kind === "move") {
            var node = item.node, white = node.before.turn === "w";
            if (white || row === null || row.childNodes[2].childNodes.length > 0)
                newRow(node.before.fullmove + ".");
            if (!white && row.childNodes[1].childNodes.length === 0)
                row.childNodes[1].textContent = "\u2026";
            lastCell = row.childNodes[white ? 1 : 2];
            lastCell.appendChild(self.moveSpan(node, true));
            if (!white)
                row = null;
            return;
        }
        var nag = GameViewer.NAGS[item.text] || item.text;
        if (item.kind === "nag" && lastCell !== null) {
            lastCell.appendChild(el("span", "gv-nag", nag));
            return;
        }
        var tr = el("tr"), td = el("td", "gv-note");
        td.colSpan = 3;
        if (item.kind === "variation")
            td.appendChild(self.variation(item.line, "span"));
        else
            td.appendChild(el("span", "gv-" + item.kind, item.kind === "nag" ? nag : item.text));
        tr.appendChild(td);
        table.appendChild(tr);
        row = null;
        lastCell = null;
    });
    box.appendChild(table);
};
