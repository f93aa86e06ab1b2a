// Reads a game's move text (PGN movetext in the site's piece letters) into
// a tree of moves the viewer walks. Needs chessrules.js.
//
// MoveText.parse(text, start, codes) never throws. start is the position
// before the first move (a ChessRules.Position); codes the six piece
// letters of the text, pawn to king (an array of strings).
//
// The result: { line, nodes, result }.
//   line: the main line, { items: [...] } in text order, each item one of
//     { kind: "move", node }, { kind: "comment", text }, { kind: "nag", text },
//     { kind: "variation", line }, { kind: "result", text } and
//     { kind: "rest", text }: the text from the first move that could not be
//     read to the end of its line (the main line ends there; a variation
//     ends at its closing bracket).
//   nodes: every move in text order. A node is { move, before, after, prev,
//     next, variations, san, long, annotation, index }: before and after
//     the positions around the move; prev the move before it (null at the
//     start of the game); next the move after it on the same line (null at
//     the line's end); variations the first nodes of the lines that replace
//     it; san and long its notation with English letters; annotation a
//     "!"/"?" suffix of the text or ""; index its place in nodes.
//   result: the text's result token, "" when none.

var MoveText = (function () {
    "use strict";

    var ENGLISH = "PNBRQK";

    // The text's tokens: { type, text, start, end } with type one of
    // "comment", "open", "close", "nag", "number", "result", "move".
    function tokenize(text) {
        var tokens = [], i = 0, n = text.length, m;
        var rules = [
            ["number", /^\d+(\.+|(?=\s|$))/],
            ["result", /^(1-0|0-1|1\/2-1\/2|\u00bd-\u00bd|\*)(?=[\s)]|$)/],
            ["nag", /^(\$\d+|[!?]+)/],
            ["nag", /^e\.p\.?(?=[\s)]|$)/], // "exd6 e.p."
            ["move", /^[^\s{}();$]+/],
        ];
        while (i < n) {
            var c = text.charAt(i);
            if (/\s/.test(c)) {
                i++;
                continue;
            }
            var start = i;
            if (c === "{" || c === ";") {
                var close = text.indexOf(c === "{" ? "}" : "\n", i + 1);
                i = close < 0 ? n : close + 1;
                var body = text.slice(start + 1, close < 0 ? n : close);
                tokens.push({ type: "comment", text: body.trim(), start: start, end: i });
                continue;
            }
            if (c === "(" || c === ")") {
                tokens.push({ type: c === "(" ? "open" : "close", text: c, start: start, end: ++i });
                continue;
            }
            var rest = text.slice(i);
            for (var r = 0; r < rules.length; r++) {
                m = rules[r][1].exec(rest);
                if (m !== null && m[0].length > 0) {
                    i += m[0].length;
                    tokens.push({ type: rules[r][0], text: m[0], start: start, end: i });
                    break;
                }
            }
            if (i === start) // a lone "$": read it as text rather than loop
                tokens.push({ type: "move", text: text.charAt(i), start: start, end: ++i });
        }
        return tokens;
    }

    // The token with the site's piece letters in English letters: the piece
    // in front and the promotion piece. Castling keeps its letters.
    function translate(token, codes) {
        if (/^[O0]-[O0]/.test(token))
            return token;
        var out = "", i = 0;
        while (i < token.length) {
            var matched = false;
            var atPiece = i === 0 || /[=(1-8]/.test(token.charAt(i - 1));
            for (var k = 0; atPiece && k < codes.length; k++) {
                var code = codes[k];
                if (code !== "" && token.substr(i, code.length) === code) {
                    out += ENGLISH.charAt(k);
                    i += code.length;
                    matched = true;
                    break;
                }
            }
            if (!matched)
                out += token.charAt(i++);
        }
        return out;
    }

    function Parser(text, codes) {
        this.text = text;
        this.codes = codes;
        this.tokens = tokenize(text);
        this.pos = 0;
        this.nodes = [];
        this.result = "";
    }

    // The text from token i to the end of its line: the end of the text at
    // depth 0, else the token before the line's closing bracket. Moves the
    // parser to that bracket (or the end).
    Parser.prototype.skipRest = function (i, depth) {
        var level = 0, j = i;
        for (; j < this.tokens.length; j++) {
            var type = this.tokens[j].type;
            if (type === "open")
                level++;
            else if (type === "close" && --level < 0 && depth > 0)
                break;
        }
        this.pos = j;
        var end = j > i ? this.tokens[j - 1].end : this.tokens[i].end;
        return this.text.slice(this.tokens[i].start, end).trim();
    };

    // One line from position start; prev is the move before its first move.
    Parser.prototype.line = function (start, prev, depth) {
        var line = { items: [] }, cur = start, last = null;
        while (this.pos < this.tokens.length) {
            var tok = this.tokens[this.pos];
            if (tok.type === "close") {
                this.pos++;
                if (depth > 0)
                    return line;
                continue;
            }
            if (tok.type === "open") {
                this.pos++;
                // A variation replaces the move before it; one before any
                // move replaces the line's first move.
                var base = last !== null ? last.before : start;
                var inner = this.line(base, last !== null ? last.prev : prev, depth + 1);
                line.items.push({ kind: "variation", line: inner });
                var first = firstNode(inner);
                if (first !== null && last !== null)
                    last.variations.push(first);
                continue;
            }
            this.pos++;
            if (tok.type === "comment") {
                line.items.push({ kind: "comment", text: tok.text });
            } else if (tok.type === "nag") {
                line.items.push({ kind: "nag", text: tok.text });
            } else if (tok.type === "result") {
                line.items.push({ kind: "result", text: tok.text });
                if (depth === 0)
                    this.result = tok.text;
            } else if (tok.type === "move") {
                var node = this.move(tok.text, cur, last !== null ? last : prev);
                if (node === null) {
                    line.items.push({ kind: "rest", text: this.skipRest(this.pos - 1, depth) });
                    continue;
                }
                if (last !== null)
                    last.next = node;
                line.items.push({ kind: "move", node: node });
                last = node;
                cur = node.after;
            }
        }
        return line;
    };

    Parser.prototype.move = function (text, before, prev) {
        var annotation = /[!?]+$/.exec(text);
        var english = translate(text.replace(/[!?]+$/, ""), this.codes);
        var m = before.parseMove(english);
        if (m === null)
            return null;
        var node = {
            move: m, before: before, after: before.after(m), prev: prev, next: null, variations: [],
            san: before.toSan(m), long: before.toLong(m), annotation: annotation ? annotation[0] : "",
            index: this.nodes.length,
        };
        this.nodes.push(node);
        return node;
    };

    function firstNode(line) {
        for (var i = 0; i < line.items.length; i++)
            if (line.items[i].kind === "move")
                return line.items[i].node;
        return null;
    }

    function parse(text, start, codes) {
        var p = new Parser(String(text || ""), codes);
        var line = p.line(start, null, 0);
        return { line: line, nodes: p.nodes, result: p.result };
    }

    return { parse: parse, tokenize: tokenize, translate: translate, firstNode: firstNode };
})();
