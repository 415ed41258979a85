// The page's side of the web backend: the program's waits (suspended with
// Asyncify until the page's next event), the message box, and the page's
// address and message lines.

mergeInto(LibraryManager.library, {
  // The program waits here, suspended, until morvat_page_wake.
  morvat_page_wait__deps: ['$MorvatPage'],
  morvat_page_wait: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      MorvatPage.wakeUp = wakeUp;
      MorvatPage.setIdle(true);
    });
  },

  // Called from inside the program (a handler of the page's events reporting
  // to it): it may go on only once that handler has returned.
  morvat_page_wake__deps: ['$MorvatPage'],
  morvat_page_wake: function() {
    MorvatPage.setIdle(false);
    var wakeUp = MorvatPage.wakeUp;
    if (!wakeUp) return;
    MorvatPage.wakeUp = null;
    Promise.resolve().then(function() { wakeUp(); });
  },

  morvat_page_message_box__deps: ['$MorvatPage'],
  morvat_page_message_box: function(text, caption) {
    var message = UTF8ToString(text), title = UTF8ToString(caption);
    return Asyncify.handleSleep(function(wakeUp) {
      var shade = MorvatPage.element('div', 'mv-modal');
      var box = MorvatPage.element('div', 'mv-window mv-messagebox');
      box.setAttribute('data-kind', 'messagebox');
      var bar = MorvatPage.element('div', 'mv-caption');
      var t = MorvatPage.element('span', 'mv-caption-text');
      t.textContent = title;
      bar.appendChild(t);
      var body = MorvatPage.element('div', 'mv-message-text');
      body.textContent = message;
      var ok = MorvatPage.element('button', 'mv-control');
      ok.type = 'button';
      ok.textContent = 'OK';
      ok.setAttribute('data-kind', 'default');
      ok.setAttribute('data-focus', '1');
      box.appendChild(bar);
      box.appendChild(body);
      box.appendChild(ok);
      shade.appendChild(box);
      document.body.appendChild(shade);
      var done = false;
      function dismiss() {
        if (done) return;
        done = true;
        document.removeEventListener('keydown', onKey, true);
        shade.remove();
        setTimeout(function() { wakeUp(0); }, 0);
      }
      function onKey(event) {
        if (event.key === 'Enter' || event.key === 'Escape' || event.key === ' ') {
          event.preventDefault();
          event.stopImmediatePropagation();
          dismiss();
        }
      }
      ok.addEventListener('click', dismiss);
      document.addEventListener('keydown', onKey, true);
    });
  },

  morvat_page_read_address: function(buffer, size) {
    var fragment = location.hash.length > 1 ? location.hash.substring(1) : '';
    stringToUTF8(fragment, buffer, size);
    return lengthBytesUTF8(fragment);
  },

  morvat_page_replace_address: function(fragment) {
    var text = UTF8ToString(fragment);
    var url = location.pathname + location.search + (text ? '#' + text : '');
    if (location.pathname + location.search + location.hash !== url) history.replaceState(history.state, '', url);
  },

  morvat_page_show_message: function(text) {
    var e = document.getElementById('morvat-message');
    e.textContent = UTF8ToString(text);
    e.hidden = !e.textContent;
  },

  morvat_page_program_ended: function(exitCode) {
    var e = document.getElementById('morvat-ended');
    e.hidden = false;
    document.body.setAttribute('data-ended', String(exitCode));
  }
});
