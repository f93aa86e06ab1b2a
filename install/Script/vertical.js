// Upright column headers of the cross table and the colour chart.
//
// sizeHeader(count, tableId, style): the header cells "TDA<i>" of the table
// tableId (the id of the table, or the class of its header row) hold a div "HDA<i>" (the text) and may hold a div "HDB<i>" (a
// second line). Style 1 turns the text a quarter to the left, read from
// bottom to top; style 2 stacks the letters one above the other. Every
// header cell gets the height of the longest text, so the row stays level.
// Cells are numbered from 0; missing numbers are skipped, so a caller may
// also count from 1.
function sizeHeader(count, tableId, style) {
    var table = document.getElementById(tableId) || document.getElementsByClassName(tableId)[0];
    if (!table || (style !== 1 && style !== 2))
        return;
    var cells = [];
    var tallest = 0;
    for (var i = 0; i <= count; i++) {
        var cell = document.getElementById("TDA" + i);
        if (!cell)
            continue;
        var parts = [document.getElementById("HDA" + i), document.getElementById("HDB" + i)];
        for (var k = 0; k < parts.length; k++) {
            var div = parts[k];
            if (!div)
                continue;
            div.style.whiteSpace = "nowrap";
            div.style.writingMode = "vertical-rl";
            if (style === 1) {
                div.style.transform = "rotate(180deg)";
            } else {
                div.style.textOrientation = "upright";
                div.style.letterSpacing = "-0.15em";
            }
            div.style.display = "inline-block";
            tallest = Math.max(tallest, div.offsetHeight);
        }
        cells.push(cell);
    }
    for (var j = 0; j < cells.length; j++) {
        cells[j].style.verticalAlign = "bottom";
        cells[j].style.textAlign = "center";
        if (tallest > 0)
            cells[j].style.height = tallest + "px";
    }
}
