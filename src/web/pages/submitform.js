// Puts the search form into the blank page, fills in the query and sends it.
// Each step runs on its own: a step that fails is skipped.
(function (args) {
    try { document.body.innerHTML = args[0]; } catch (e) {}
    try { document.getElementsByName('q')[0].value = args[1]; } catch (e) {}
    try { document.getElementsByName('sa')[0].click(); } catch (e) {}
})({{ARGS}});
