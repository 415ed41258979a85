// The page's side of the web backend (linked with --js-library, with
// web_page_menus.js and web_page_wait.js): the elements that show the
// layer's windows, dialogs and controls, and the font measures. The core
// decides everything; these functions only show it, and the mouse on these
// elements is reported back through the backend's web_* functions. The
// page's elements and their data attributes are what a test of the page
// reads (see the README's Browser section).

mergeInto(LibraryManager.library, {
  $MorvatPage: {
    windows: {},      // number -> record of one top-level window
    frames: 0,        // frames shown so far
    wakeUp: null,     // resumes the program's wait
    stack: 0,         // z-order: each window shown comes to the front
    systemBuild: null,
    idleWaiters: [],

    // window.morvatIdle is true while the program waits for the page with
    // nothing left to do (its queue empty, nothing to paint), false from the
    // moment an event is reported to it; window.morvatWhenIdle() resolves
    // at the next such wait.
    setIdle: function(idle) {
      window.morvatIdle = idle;
      if (!idle) return;
      var waiters = MorvatPage.idleWaiters;
      MorvatPage.idleWaiters = [];
      waiters.forEach(function(resolve) { resolve(); });
    },

    desktop: function() { return document.getElementById('morvat-desktop'); },
    css: function(record, pixels) { return (pixels / record.ratio) + 'px'; },
    report: function(name) {
      var args = Array.prototype.slice.call(arguments, 1);
      var fn = Module['_' + name];
      if (fn) fn.apply(null, args);
    },
    element: function(tag, className) {
      var e = document.createElement(tag);
      if (className) e.className = className;
      return e;
    },
    // Presses on the layer's elements never move the browser's focus: the
    // keys stay with the page, and the core decides where they go.
    keepFocus: function(e) {
      e.addEventListener('mousedown', function(event) { event.preventDefault(); });
    },
    // A text as the program writes it: "&" before the mnemonic (shown
    // underlined; "&&" is an "&"), "\t" before a menu item's accelerator.
    fillText: function(target, text, mnemonics) {
      while (target.firstChild) target.removeChild(target.firstChild);
      var parts = text.split('\t');
      var label = parts[0];
      if (!mnemonics) {
        target.appendChild(document.createTextNode(label));
      } else {
        var plain = '';
        for (var i = 0; i < label.length; ++i) {
          var c = label[i];
          if (c === '&' && i + 1 < label.length) {
            ++i;
            if (label[i] === '&') { plain += '&'; continue; }
            if (plain) target.appendChild(document.createTextNode(plain));
            plain = '';
            var u = document.createElement('u');
            u.textContent = label[i];
            target.appendChild(u);
          } else {
            plain += c;
          }
        }
        if (plain) target.appendChild(document.createTextNode(plain));
      }
      if (parts.length > 1) {
        var accelerator = MorvatPage.element('span', 'mv-accelerator');
        accelerator.textContent = parts.slice(1).join(' ');
        target.appendChild(accelerator);
      }
    },
    setFlag: function(e, name, on) {
      if (on) e.setAttribute('data-' + name, '1'); else e.removeAttribute('data-' + name);
    },
    // The window's client origin in CSS pixels from the desktop's corner.
    clientOrigin: function(record) {
      var desk = MorvatPage.desktop().getBoundingClientRect();
      var client = record.client.getBoundingClientRect();
      return {x: client.left - desk.left, y: client.top - desk.top};
    },
    fitDesktop: function() {
      var desk = MorvatPage.desktop();
      var right = 0, bottom = 0;
      for (var n in MorvatPage.windows) {
        var e = MorvatPage.windows[n].element;
        if (e.hidden) continue;
        right = Math.max(right, e.offsetLeft + e.offsetWidth);
        bottom = Math.max(bottom, e.offsetTop + e.offsetHeight);
      }
      desk.style.width = right + 'px';
      desk.style.height = bottom + 'px';
    },
    caption: function(record, number, title, closeBox, minimizeBox) {
      var bar = MorvatPage.element('div', 'mv-caption');
      bar.style.height = MorvatPage.css(record, record.captionHeight);
      var place = MorvatPage.element('span', 'mv-sysplace');
      var text = MorvatPage.element('span', 'mv-caption-text');
      text.textContent = title;
      bar.appendChild(place);
      bar.appendChild(text);
      if (minimizeBox) {
        var minimize = MorvatPage.element('button', 'mv-minimize');
        minimize.type = 'button';
        minimize.tabIndex = -1;
        minimize.title = 'minimize';
        minimize.addEventListener('click', function() {
          var minimized = record.element.hasAttribute('data-minimized');
          MorvatPage.place(number, minimized ? (record.restorePlacement || 0) : 1);
        });
        bar.appendChild(minimize);
      }
      if (closeBox) {
        var close = MorvatPage.element('button', 'mv-close');
        close.type = 'button';
        close.tabIndex = -1;
        close.title = 'close';
        close.addEventListener('click', function() { MorvatPage.report('web_close_pressed', number); });
        bar.appendChild(close);
      }
      bar.addEventListener('mousedown', function(event) {
        if (event.button === 0 && event.target.tagName !== 'BUTTON') {
          MorvatPage.report('web_window_activated', number);
        }
      });
      MorvatPage.keepFocus(bar);
      record.element.appendChild(bar);
      record.captionText = text;
      record.place = place;
    },
    // Places a window as the core asked or the caption's button did: 0
    // normal, 1 minimised (folded to its caption), 2 maximised (a main
    // window's picture fills the page's view). Reported back once the call
    // that asked for it has returned, as a window manager would, with the
    // client size that follows (0 x 0 while minimised).
    place: function(number, placement) {
      var record = MorvatPage.windows[number];
      if (!record) return;
      var names = ['normal', 'minimized', 'maximized'];
      var e = record.element;
      e.setAttribute('data-placed', names[placement]);
      MorvatPage.setFlag(e, 'minimized', placement === 1);
      MorvatPage.setFlag(e, 'maximized', placement === 2);
      if (placement !== 1) record.restorePlacement = placement;
      var width = 0, height = 0;
      if (record.kind === 'frame' && placement !== 1) {
        width = record.normalWidth;
        height = record.normalHeight;
        if (placement === 2) {
          var desk = MorvatPage.desktop().getBoundingClientRect();
          var margin = desk.left;
          var cssWidth = window.innerWidth - desk.left - margin;
          var cssHeight = window.innerHeight - desk.top - margin - (record.captionHeight + record.menuHeight) / record.ratio;
          width = Math.max(1, Math.floor(cssWidth * record.ratio));
          height = Math.max(1, Math.floor(cssHeight * record.ratio));
        }
        var canvas = record.client;
        canvas.width = width;
        canvas.height = height;
        canvas.style.width = MorvatPage.css(record, width);
        canvas.style.height = MorvatPage.css(record, height);
      }
      MorvatPage.fitDesktop();
      setTimeout(function() { MorvatPage.report('web_placement_changed', number, placement, width, height); }, 0);
    }
  },

  // A press anywhere but on the menus or a client area while menus are
  // down puts them up without a choice (a press in a client area is the
  // closing click: it goes to the core as the click it is).
  morvat_page_start__deps: ['$MorvatPage'],
  morvat_page_start: function() {
    // A maximised main window follows the page's view as it is resized.
    window.addEventListener('resize', function() {
      for (var n in MorvatPage.windows) {
        if (MorvatPage.windows[n].element.hasAttribute('data-maximized')) MorvatPage.place(Number(n), 2);
      }
    });
    window.morvatIdle = false;
    window.morvatWhenIdle = function() {
      if (window.morvatIdle) return Promise.resolve();
      return new Promise(function(resolve) { MorvatPage.idleWaiters.push(resolve); });
    };
    document.addEventListener('mousedown', function(event) {
      var t = event.target;
      if (!(t instanceof Element) || t.closest('.mv-popup, .mv-title, #morvat-canvas')) return;
      if (document.querySelector('#morvat-desktop .mv-popup')) MorvatPage.report('web_menus_dismissed');
    }, true);
  },

  morvat_page_pixel_ratio: function() { return window.devicePixelRatio || 1; },

  morvat_page_create_frame__deps: ['$MorvatPage'],
  morvat_page_create_frame: function(number, title, width, height, captionHeight, menuHeight, ratio) {
    var record = {kind: 'frame', ratio: ratio, captionHeight: captionHeight, menuHeight: menuHeight, menu: [],
                  popups: {}, controls: [], normalWidth: width, normalHeight: height};
    var e = MorvatPage.element('div', 'mv-window');
    e.setAttribute('data-kind', 'frame');
    e.setAttribute('data-placed', 'normal');
    e.setAttribute('data-window', number);
    e.hidden = true;
    e.style.left = '0px';
    e.style.top = '0px';
    record.element = e;
    MorvatPage.windows[number] = record;
    MorvatPage.caption(record, number, UTF8ToString(title), true, true);
    if (menuHeight > 0) {
      var bar = MorvatPage.element('div', 'mv-menubar');
      bar.setAttribute('role', 'menubar');
      bar.style.height = MorvatPage.css(record, menuHeight);
      bar.style.lineHeight = MorvatPage.css(record, menuHeight);
      MorvatPage.keepFocus(bar);
      e.appendChild(bar);
      record.bar = bar;
    }
    var canvas = document.getElementById('morvat-canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = MorvatPage.css(record, width);
    canvas.style.height = MorvatPage.css(record, height);
    canvas.hidden = false;
    e.appendChild(canvas);
    record.client = canvas;
    MorvatPage.desktop().appendChild(e);
  },


  morvat_page_create_dialog__deps: ['$MorvatPage'],
  morvat_page_create_dialog: function(number, owner, title, x, y, width, height, template, captionHeight,
                                      fontPixels, closeBox, ratio) {
    var record = {kind: 'dialog', ratio: ratio, captionHeight: captionHeight, menu: [], popups: {}, controls: []};
    var e = MorvatPage.element('div', 'mv-window');
    e.setAttribute('data-kind', 'dialog');
    e.setAttribute('data-placed', 'normal');
    e.setAttribute('data-window', number);
    e.setAttribute('data-template', template);
    e.hidden = true;
    record.element = e;
    MorvatPage.windows[number] = record;
    MorvatPage.caption(record, number, UTF8ToString(title), closeBox !== 0, false);
    var client = MorvatPage.element('div', 'mv-client');
    client.style.width = MorvatPage.css(record, width);
    client.style.height = MorvatPage.css(record, height);
    client.style.fontSize = fontPixels + 'px';
    client.addEventListener('mousedown', function(event) {
      if (event.target === client && event.button === 0) MorvatPage.report('web_window_activated', number);
    });
    MorvatPage.keepFocus(client);
    e.appendChild(client);
    record.client = client;
    // Placed from the owner's client origin, or the desktop's corner.
    var base = MorvatPage.windows[owner] ? MorvatPage.clientOrigin(MorvatPage.windows[owner]) : {x: 0, y: 0};
    e.style.left = (base.x + x / ratio) + 'px';
    e.style.top = Math.max(0, base.y + y / ratio - captionHeight / ratio) + 'px';
    MorvatPage.desktop().appendChild(e);
  },

  morvat_page_add_control__deps: ['$MorvatPage'],
  morvat_page_add_control: function(number, index, kind, id, style, text, checked, x, y, width, height) {
    var record = MorvatPage.windows[number];
    var label = text ? UTF8ToString(text) : '';
    var kinds = ['push', 'default', 'check', 'group', 'static', 'icon'];
    var tags = ['button', 'button', 'div', 'fieldset', 'div', 'canvas'];
    var c = MorvatPage.element(tags[kind], 'mv-control');
    c.setAttribute('data-kind', kinds[kind]);
    c.setAttribute('data-index', index);
    c.setAttribute('data-id', id);  // the group boxes' -1 too, as the dialog has it
    c.style.left = MorvatPage.css(record, x);
    c.style.top = MorvatPage.css(record, y);
    if (kind !== 5) {
      c.style.width = MorvatPage.css(record, width);
      c.style.height = MorvatPage.css(record, height);
    }
    var control = {element: c, kind: kind, style: style >>> 0, text: c};
    if (kind <= 1) {
      c.type = 'button';
      c.tabIndex = -1;
    } else if (kind === 2) {
      c.appendChild(MorvatPage.element('span', 'mv-box'));
      control.text = MorvatPage.element('span', 'mv-label');
      c.appendChild(control.text);
      MorvatPage.setFlag(c, 'checked', checked);
    } else if (kind === 3) {
      control.text = MorvatPage.element('legend', '');
      c.appendChild(control.text);
    } else if (kind === 4) {
      var type = style & 0x1F;
      if (type === 1) c.style.textAlign = 'center';
      if (type === 2) c.style.textAlign = 'right';
      if (style & 0x200) {
        c.style.lineHeight = c.style.height;
        c.style.whiteSpace = 'nowrap';
      }
      if (style & 0x1000) c.setAttribute('data-sunken', '1');
    }
    if (kind !== 5) MorvatPage.fillText(control.text, label, kind === 4 ? !(style & 0x80) : true);
    if (kind <= 2) {
      c.addEventListener('click', function() { MorvatPage.report('web_control_clicked', number, index); });
    }
    if (!(style & 0x10000000)) c.hidden = true;
    if (style & 0x08000000) c.setAttribute('data-disabled', '1');
    MorvatPage.keepFocus(c);
    record.controls[index] = control;
    record.client.appendChild(c);
  },

  morvat_page_set_icon__deps: ['$MorvatPage'],
  morvat_page_set_icon: function(number, index, rgba, size, shownSize) {
    var record = MorvatPage.windows[number];
    var c = record.controls[index].element;
    var source = document.createElement('canvas');
    source.width = size;
    source.height = size;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + size * size * 4)), size, size);
    source.getContext('2d').putImageData(image, 0, 0);
    c.width = shownSize;
    c.height = shownSize;
    c.style.width = MorvatPage.css(record, shownSize);
    c.style.height = MorvatPage.css(record, shownSize);
    var g = c.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(source, 0, 0, shownSize, shownSize);
  },

  morvat_page_destroy_window__deps: ['$MorvatPage'],
  morvat_page_destroy_window: function(number) {
    var record = MorvatPage.windows[number];
    if (!record) return;
    if (record.kind === 'frame') {
      // The canvas stays in the page, hidden: its event handlers stay with it.
      record.client.hidden = true;
      MorvatPage.desktop().appendChild(record.client);
    }
    record.element.remove();
    delete MorvatPage.windows[number];
    MorvatPage.fitDesktop();
  },

  morvat_page_show_window__deps: ['$MorvatPage'],
  morvat_page_show_window: function(number, visible) {
    var record = MorvatPage.windows[number];
    record.element.hidden = !visible;
    if (visible) record.element.style.zIndex = ++MorvatPage.stack;
    MorvatPage.fitDesktop();
  },

  morvat_page_enable_window__deps: ['$MorvatPage'],
  morvat_page_enable_window: function(number, enabled) {
    MorvatPage.setFlag(MorvatPage.windows[number].element, 'disabled', !enabled);
  },

  morvat_page_set_title__deps: ['$MorvatPage'],
  morvat_page_set_title: function(number, title) {
    var record = MorvatPage.windows[number];
    record.captionText.textContent = UTF8ToString(title);
    if (record.kind === 'frame') document.title = record.captionText.textContent;
  },

  morvat_page_set_control_text__deps: ['$MorvatPage'],
  morvat_page_set_control_text: function(number, index, text) {
    var control = MorvatPage.windows[number].controls[index];
    if (!control || control.kind === 5) return;
    MorvatPage.fillText(control.text, text ? UTF8ToString(text) : '',
                        control.kind === 4 ? !(control.style & 0x80) : true);
  },

  morvat_page_set_control_checked__deps: ['$MorvatPage'],
  morvat_page_set_control_checked: function(number, index, checked) {
    var control = MorvatPage.windows[number].controls[index];
    if (control) MorvatPage.setFlag(control.element, 'checked', checked);
  },

  morvat_page_set_focus__deps: ['$MorvatPage'],
  morvat_page_set_focus: function(number, index) {
    var focused = document.querySelectorAll('#morvat-desktop [data-focus]');
    for (var i = 0; i < focused.length; ++i) focused[i].removeAttribute('data-focus');
    for (var n in MorvatPage.windows) MorvatPage.setFlag(MorvatPage.windows[n].element, 'active', Number(n) === number);
    var record = MorvatPage.windows[number];
    var target = index >= 0 && record.controls[index] ? record.controls[index].element : record.client;
    target.setAttribute('data-focus', '1');
  },

  morvat_page_set_placement__deps: ['$MorvatPage'],
  morvat_page_set_placement: function(number, placement) { MorvatPage.place(number, placement); },


  morvat_page_measure_font: function(pixels, averageWidth, height) {
    var g = document.createElement('canvas').getContext('2d');
    g.font = pixels + 'px MorvatGothic';
    var letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
    var m = g.measureText(letters);
    // The average of the 52 letters, rounded, as the desktop measures a font.
    HEAP32[averageWidth >> 2] = Math.floor((Math.round(m.width) + 26) / 52);
    HEAP32[height >> 2] = Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent);
  },

  morvat_page_canvas_origin: function(x, y) {
    var rect = document.getElementById('morvat-canvas').getBoundingClientRect();
    HEAPF64[x >> 3] = rect.left;
    HEAPF64[y >> 3] = rect.top;
  },

  morvat_page_frame_shown: function() {
    window.morvatFrames = (window.morvatFrames || 0) + 1;
    if (window.morvatFrames === 1) {
      document.body.setAttribute('data-ready', '1');
      if (window.morvatReadyResolve) window.morvatReadyResolve();
    }
  }
});
