// Opens a game of a round or player page in the page's game frame: the
// <iframe> whose name the page hands to openGame (id "gframe", classes
// "HideBoard GameFrame"). The frame is hidden while it carries the class
// "HideBoard"; the game page's Close button calls closeGame through its
// parent.

(function () {
    "use strict";
    // Defaults first in <head>, so that a site style sheet may override them.
    var style = document.createElement("style");
    style.textContent = ".HideBoard { display: none; }\n"
        + ".GameFrame { position: fixed; top: 5%; left: 5%; width: 90%; height: 90%; z-index: 10;"
        + " background: #fff; border: 1px solid #888; box-shadow: 0 4px 18px rgba(0, 0, 0, 0.35); }\n";
    var head = document.head || document.getElementsByTagName("head")[0];
    if (head)
        head.insertBefore(style, head.firstChild);
})();

var gameFrameName = "";

// The frame by its name, else by its id; null when the page has none.
function findGameFrame(frameName) {
    var named = document.getElementsByName(frameName);
    for (var i = 0; i < named.length; i++)
        if (named[i].tagName === "IFRAME")
            return named[i];
    return document.getElementById(frameName);
}

// Loads the game page fileName (relative to this page) into the frame and
// shows it. false, so that a link's href need not be followed.
function openGame(frameName, fileName) {
    var frame = findGameFrame(frameName);
    if (frame === null) {
        window.location.href = fileName;
        return false;
    }
    gameFrameName = frameName;
    frame.src = fileName;
    frame.classList.remove("HideBoard");
    frame.classList.add("ShowBoard");
    return false;
}

// Hides the frame openGame showed (the game page's Close button).
// A game page that may not call us (one read from disk) posts "closeGame".
function closeGame() {
    var frame = gameFrameName !== "" ? findGameFrame(gameFrameName) : document.getElementById("gframe");
    if (frame === null)
        return;
    frame.classList.remove("ShowBoard");
    frame.classList.add("HideBoard");
}

window.addEventListener("message", function (e) {
    var frame = gameFrameName !== "" ? findGameFrame(gameFrameName) : null;
    if (e.data === "closeGame" && frame !== null && e.source === frame.contentWindow)
        closeGame();
});
