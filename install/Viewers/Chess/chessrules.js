// The rules of chess as the game viewer needs them: a position, its legal
// moves, and the reading and writing of moves in short algebraic notation
// (SAN) and long notation.
//
// Squares are numbers 0..63, a1 = 0, b1 = 1, ..., h8 = 63 (file = sq % 8,
// rank = sq >> 3). Pieces are the letters "PNBRQK", upper case for white and
// lower case for black; an empty square holds "". Piece letters inside this
// file are always these English ones: the viewer translates the move text's
// and the display's letters at its edges.
//
// A move is a plain object { from, to, piece, captured, promo, castle, ep }:
// piece and captured as on the board (captured "" when none), promo the
// upper-case letter of the new piece or "", castle "K" or "Q" or "", ep true
// for an en passant capture. Nothing here throws on bad input: readers
// return null.

var ChessRules = (function () {
    "use strict";

    var START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    var FILES = "abcdefgh";
    var KNIGHT_STEPS = [[1, 2], [2, 1], [2, -1], [1, -2], [-1, -2], [-2, -1], [-2, 1], [-1, 2]];
    var KING_STEPS = [[1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1], [0, -1], [1, -1]];
    var ROOK_DIRS = [[1, 0], [-1, 0], [0, 1], [0, -1]];
    var BISHOP_DIRS = [[1, 1], [1, -1], [-1, 1], [-1, -1]];

    function squareName(sq) {
        return FILES.charAt(sq % 8) + String((sq >> 3) + 1);
    }

    // -1 when the text is not a square name.
    function squareIndex(name) {
        if (!/^[a-h][1-8]$/.test(name))
            return -1;
        return (name.charCodeAt(1) - 49) * 8 + FILES.indexOf(name.charAt(0));
    }

    function isWhite(piece) {
        return piece !== "" && piece === piece.toUpperCase();
    }

    function colourOf(piece) {
        return piece === "" ? "" : (isWhite(piece) ? "w" : "b");
    }

    // The square dx files and dy ranks away from sq; -1 off the board.
    function offset(sq, dx, dy) {
        var f = sq % 8 + dx, r = (sq >> 3) + dy;
        return f < 0 || f > 7 || r < 0 || r > 7 ? -1 : r * 8 + f;
    }

    function Position() {
        this.board = [];
        for (var i = 0; i < 64; i++)
            this.board.push("");
        this.turn = "w";
        this.castling = ""; // subset of "KQkq"
        this.ep = -1; // the square a pawn may capture en passant on, -1 for none
        this.halfmove = 0;
        this.fullmove = 1;
    }

    Position.prototype.clone = function () {
        var p = new Position();
        p.board = this.board.slice();
        p.turn = this.turn;
        p.castling = this.castling;
        p.ep = this.ep;
        p.halfmove = this.halfmove;
        p.fullmove = this.fullmove;
        return p;
    };

    // A position from a FEN; null when the FEN is malformed or a side lacks
    // its one king. Missing counters default to "0 1".
    function fromFen(fen) {
        var parts = String(fen).trim().split(/\s+/);
        if (parts.length < 2)
            return null;
        var rows = parts[0].split("/");
        if (rows.length !== 8)
            return null;
        var p = new Position();
        for (var r = 0; r < 8; r++) {
            var file = 0;
            for (var k = 0; k < rows[r].length; k++) {
                var c = rows[r].charAt(k);
                if (/[1-8]/.test(c)) {
                    file += Number(c);
                } else if (/[pnbrqkPNBRQK]/.test(c) && file < 8) {
                    p.board[(7 - r) * 8 + file] = c;
                    file++;
                } else {
                    return null;
                }
            }
            if (file !== 8)
                return null;
        }
        if (parts[1] !== "w" && parts[1] !== "b")
            return null;
        p.turn = parts[1];
        p.castling = parts.length > 2 && parts[2] !== "-" ? parts[2].replace(/[^KQkq]/g, "") : "";
        p.ep = parts.length > 3 ? squareIndex(parts[3]) : -1;
        p.halfmove = parts.length > 4 ? (parseInt(parts[4], 10) || 0) : 0;
        p.fullmove = parts.length > 5 ? (parseInt(parts[5], 10) || 1) : 1;
        if (p.kingSquare("w") < 0 || p.kingSquare("b") < 0)
            return null;
        return p;
    }

    Position.prototype.toFen = function () {
        var rows = [];
        for (var r = 7; r >= 0; r--) {
            var row = "", empty = 0;
            for (var f = 0; f < 8; f++) {
                var piece = this.board[r * 8 + f];
                if (piece === "") {
                    empty++;
                    continue;
                }
                if (empty > 0)
                    row += String(empty);
                empty = 0;
                row += piece;
            }
            rows.push(empty > 0 ? row + String(empty) : row);
        }
        return rows.join("/") + " " + this.turn + " " + (this.castling || "-") + " "
            + (this.ep < 0 ? "-" : squareName(this.ep)) + " " + this.halfmove + " " + this.fullmove;
    };

    // -1 when the side has no king.
    Position.prototype.kingSquare = function (colour) {
        var king = colour === "w" ? "K" : "k";
        return this.board.indexOf(king);
    };

    // Whether a piece of colour by attacks sq.
    Position.prototype.attacked = function (sq, by) {
        var b = this.board, i, t;
        var own = function (letter) {
            return by === "w" ? letter.toUpperCase() : letter;
        };
        var pawnDy = by === "w" ? -1 : 1; // from sq back to the attacking pawn
        for (i = -1; i <= 1; i += 2) {
            t = offset(sq, i, pawnDy);
            if (t >= 0 && b[t] === own("p"))
                return true;
        }
        for (i = 0; i < 8; i++) {
            t = offset(sq, KNIGHT_STEPS[i][0], KNIGHT_STEPS[i][1]);
            if (t >= 0 && b[t] === own("n"))
                return true;
            t = offset(sq, KING_STEPS[i][0], KING_STEPS[i][1]);
            if (t >= 0 && b[t] === own("k"))
                return true;
        }
        var slides = [[ROOK_DIRS, "r"], [BISHOP_DIRS, "b"]];
        for (var s = 0; s < 2; s++) {
            var dirs = slides[s][0];
            for (i = 0; i < 4; i++) {
                t = offset(sq, dirs[i][0], dirs[i][1]);
                while (t >= 0 && b[t] === "")
                    t = offset(t, dirs[i][0], dirs[i][1]);
                if (t >= 0 && (b[t] === own(slides[s][1]) || b[t] === own("q")))
                    return true;
            }
        }
        return false;
    };

    Position.prototype.inCheck = function () {
        var k = this.kingSquare(this.turn);
        return k >= 0 && this.attacked(k, this.turn === "w" ? "b" : "w");
    };

    function addPawnMoves(p, from, moves) {
        var b = p.board, piece = b[from], dy = p.turn === "w" ? 1 : -1;
        var startRank = p.turn === "w" ? 1 : 6, lastRank = p.turn === "w" ? 7 : 0;
        var push = function (to, captured, ep) {
            if ((to >> 3) !== lastRank) {
                moves.push({ from: from, to: to, piece: piece, captured: captured, promo: "", castle: "", ep: ep });
                return;
            }
            for (var k = 0; k < 4; k++)
                moves.push({ from: from, to: to, piece: piece, captured: captured, promo: "QRBN".charAt(k), castle: "", ep: false });
        };
        var one = offset(from, 0, dy);
        if (one >= 0 && b[one] === "") {
            push(one, "", false);
            var two = offset(one, 0, dy);
            if ((from >> 3) === startRank && b[two] === "")
                push(two, "", false);
        }
        for (var dx = -1; dx <= 1; dx += 2) {
            var t = offset(from, dx, dy);
            if (t < 0)
                continue;
            if (b[t] !== "" && colourOf(b[t]) !== p.turn)
                push(t, b[t], false);
            else if (t === p.ep && b[t] === "")
                push(t, p.turn === "w" ? "p" : "P", true);
        }
    }

    function addStepMoves(p, from, steps, slide, moves) {
        var b = p.board;
        for (var i = 0; i < steps.length; i++) {
            var t = offset(from, steps[i][0], steps[i][1]);
            while (t >= 0) {
                if (b[t] !== "" && colourOf(b[t]) === p.turn)
                    break;
                moves.push({ from: from, to: t, piece: b[from], captured: b[t], promo: "", castle: "", ep: false });
                if (b[t] !== "" || !slide)
                    break;
                t = offset(t, steps[i][0], steps[i][1]);
            }
        }
    }

    // Castling with the king and rook on their home squares, the squares
    // between empty and the king's path not attacked.
    function addCastlings(p, moves) {
        var white = p.turn === "w", home = white ? 4 : 60, enemy = white ? "b" : "w";
        var king = white ? "K" : "k", rook = white ? "R" : "r";
        if (p.board[home] !== king || p.attacked(home, enemy))
            return;
        var sides = [["K", 3, [1, 2], [1, 2]], ["Q", -4, [-1, -2, -3], [-1, -2]]];
        for (var s = 0; s < 2; s++) {
            var right = white ? sides[s][0] : sides[s][0].toLowerCase();
            if (p.castling.indexOf(right) < 0 || p.board[home + sides[s][1]] !== rook)
                continue;
            var ok = true, k;
            for (k = 0; k < sides[s][2].length; k++)
                ok = ok && p.board[home + sides[s][2][k]] === "";
            for (k = 0; k < sides[s][3].length; k++)
                ok = ok && !p.attacked(home + sides[s][3][k], enemy);
            if (ok)
                moves.push({ from: home, to: home + 2 * sides[s][2][0], piece: king, captured: "", promo: "", castle: sides[s][0], ep: false });
        }
    }

    Position.prototype.pseudoMoves = function () {
        var moves = [];
        for (var sq = 0; sq < 64; sq++) {
            var piece = this.board[sq];
            if (piece === "" || colourOf(piece) !== this.turn)
                continue;
            switch (piece.toUpperCase()) {
            case "P": addPawnMoves(this, sq, moves); break;
            case "N": addStepMoves(this, sq, KNIGHT_STEPS, false, moves); break;
            case "B": addStepMoves(this, sq, BISHOP_DIRS, true, moves); break;
            case "R": addStepMoves(this, sq, ROOK_DIRS, true, moves); break;
            case "Q": addStepMoves(this, sq, ROOK_DIRS.concat(BISHOP_DIRS), true, moves); break;
            case "K": addStepMoves(this, sq, KING_STEPS, false, moves); break;
            }
        }
        addCastlings(this, moves);
        return moves;
    };

    Position.prototype.legalMoves = function () {
        var self = this;
        return this.pseudoMoves().filter(function (m) {
            var after = self.after(m);
            var k = after.kingSquare(self.turn);
            return k >= 0 && !after.attacked(k, after.turn);
        });
    };

    // The position after the move (the move is not checked for legality).
    Position.prototype.after = function (m) {
        var p = this.clone(), b = p.board, white = this.turn === "w";
        b[m.to] = m.promo !== "" ? (white ? m.promo : m.promo.toLowerCase()) : m.piece;
        b[m.from] = "";
        if (m.ep)
            b[offset(m.to, 0, white ? -1 : 1)] = "";
        if (m.castle !== "") {
            var rookFrom = m.castle === "K" ? m.from + 3 : m.from - 4;
            var rookTo = m.castle === "K" ? m.from + 1 : m.from - 1;
            b[rookTo] = b[rookFrom];
            b[rookFrom] = "";
        }
        // A right goes when its king or rook moves or the rook is taken.
        var corners = { 0: "Q", 7: "K", 56: "q", 63: "k", 4: "KQ", 60: "kq" };
        [m.from, m.to].forEach(function (sq) {
            if (corners[sq] !== undefined)
                p.castling = p.castling.replace(new RegExp("[" + corners[sq] + "]", "g"), "");
        });
        var pawn = m.piece.toUpperCase() === "P";
        p.ep = pawn && Math.abs(m.to - m.from) === 16 ? (m.to + m.from) / 2 : -1;
        p.halfmove = pawn || m.captured !== "" ? 0 : this.halfmove + 1;
        if (!white)
            p.fullmove = this.fullmove + 1;
        p.turn = white ? "b" : "w";
        return p;
    };

    // "+" or "#" or "" for the position after a move.
    function checkSuffix(after) {
        if (!after.inCheck())
            return "";
        return after.legalMoves().length === 0 ? "#" : "+";
    }

    // The move in SAN with English letters, e.g. "Nbd2", "exd5", "e8=Q+".
    Position.prototype.toSan = function (m) {
        if (m.castle !== "")
            return (m.castle === "K" ? "O-O" : "O-O-O") + checkSuffix(this.after(m));
        var type = m.piece.toUpperCase(), text = "";
        if (type === "P") {
            if (m.captured !== "")
                text = FILES.charAt(m.from % 8) + "x";
        } else {
            text = type;
            var rivals = this.legalMoves().filter(function (o) {
                return o.to === m.to && o.from !== m.from && o.piece === m.piece;
            });
            if (rivals.length > 0) {
                var sameFile = rivals.some(function (o) { return o.from % 8 === m.from % 8; });
                var sameRank = rivals.some(function (o) { return (o.from >> 3) === (m.from >> 3); });
                if (!sameFile)
                    text += FILES.charAt(m.from % 8);
                else if (!sameRank)
                    text += String((m.from >> 3) + 1);
                else
                    text += squareName(m.from);
            }
            if (m.captured !== "")
                text += "x";
        }
        text += squareName(m.to);
        if (m.promo !== "")
            text += "=" + m.promo;
        return text + checkSuffix(this.after(m));
    };

    // The move in long notation with English letters, e.g. "Ng1-f3", "e4xd5".
    Position.prototype.toLong = function (m) {
        if (m.castle !== "")
            return (m.castle === "K" ? "O-O" : "O-O-O") + checkSuffix(this.after(m));
        var type = m.piece.toUpperCase();
        var text = (type === "P" ? "" : type) + squareName(m.from) + (m.captured !== "" ? "x" : "-") + squareName(m.to);
        if (m.promo !== "")
            text += "=" + m.promo;
        return text + checkSuffix(this.after(m));
    };

    // The legal move a token names, in SAN or long notation with English
    // piece letters: "e4", "Nbd2", "R1e1", "exd5", "e4xd5", "e2-e4", "Ng1-f3",
    // "e8=Q", "e8Q", "O-O", "0-0-0", with or without "+", "#", "!", "?" and
    // "e.p.". null when the token names no legal move or more than one.
    Position.prototype.parseMove = function (token) {
        var t = String(token).replace(/[+#!?]+$/, "").replace(/e\.?p\.?$/, "");
        var legal = this.legalMoves(), hits;
        if (/^[O0]-[O0](-[O0])?$/.test(t)) {
            var side = t.length > 3 ? "Q" : "K";
            hits = legal.filter(function (m) { return m.castle === side; });
            return hits.length === 1 ? hits[0] : null;
        }
        var parts = /^([PNBRQK])?([a-h])?([1-8])?[-x:]?([a-h][1-8])(?:=?\(?([NBRQ])\)?)?$/.exec(t);
        if (parts === null)
            return null;
        var type = parts[1] || "P", fromFile = parts[2], fromRank = parts[3];
        var to = squareIndex(parts[4]), promo = parts[5] || "";
        hits = legal.filter(function (m) {
            return m.to === to && m.piece.toUpperCase() === type
                && (fromFile === undefined || FILES.charAt(m.from % 8) === fromFile)
                && (fromRank === undefined || String((m.from >> 3) + 1) === fromRank);
        });
        if (hits.length > 0 && hits[0].promo !== "") {
            // A promotion without its piece becomes a queen.
            var wanted = promo || "Q";
            hits = hits.filter(function (m) { return m.promo === wanted; });
        } else if (promo !== "") {
            return null;
        }
        return hits.length === 1 ? hits[0] : null;
    };

    return {
        START_FEN: START_FEN,
        Position: Position,
        fromFen: fromFen,
        squareName: squareName,
        squareIndex: squareIndex,
    };
})();
