// The page's side of the web backend, menus: the menu bar's titles, the
// pop-ups that are down and the system menu, shown as the core tracks them;
// the mouse on them is reported back (web_menus.cpp).

mergeInto(LibraryManager.library, {
  $MorvatMenus__deps: ['$MorvatPage'],
  $MorvatMenus: {
    // The entries of the pop-up at index: those after it one level deeper,
    // up to the next entry at its own level or above.
    children: function(record, index) {
      var menu = record.menu, depth = menu[index].depth, list = [];
      for (var i = index + 1; i < menu.length && menu[i].depth > depth; ++i) {
        if (menu[i].depth === depth + 1) list.push(i);
      }
      return list;
    },
    makePopup: function(record, number, entry) {
      var popup = MorvatPage.element('div', 'mv-popup');
      popup.setAttribute('data-entry', entry);
      popup.setAttribute('data-text', record.menu[entry].text);
      popup.setAttribute('role', 'menu');
      MorvatMenus.children(record, entry).forEach(function(i) {
        var source = record.menu[i];
        if (source.kind === 2) {
          popup.appendChild(MorvatPage.element('div', 'mv-separator'));
          return;
        }
        var item = MorvatPage.element('div', 'mv-item');
        item.setAttribute('data-entry', i);
        item.setAttribute('data-text', source.text);
        item.setAttribute('role', 'menuitem');
        if (source.kind === 0) item.setAttribute('data-submenu', '1');
        else item.setAttribute('data-command', source.command);
        MorvatPage.setFlag(item, 'checked', source.checked);
        MorvatPage.setFlag(item, 'radio', source.radio);
        var label = MorvatPage.element('span', 'mv-label');
        MorvatPage.fillText(label, source.text, true);
        item.appendChild(label);
        item.addEventListener('mouseenter', function() {
          if (!item.hasAttribute('data-highlighted')) {
            MorvatPage.report('web_menu_entry_entered', number, i, source.kind === 0 ? 1 : 0);
          }
        });
        item.addEventListener('click', function() {
          if (source.kind === 1) MorvatPage.report('web_menu_item_chosen', number, source.command);
        });
        source.element = item;
        popup.appendChild(item);
      });
      MorvatPage.keepFocus(popup);
      return popup;
    },
    showMenus: function(number, title, open, highlighted) {
      var record = MorvatPage.windows[number];
      if (!record || !record.bar) return;
      var barTitle = open.length ? open[0] : title;
      record.menu.forEach(function(source, i) {
        if (source.title) MorvatPage.setFlag(source.title, 'highlighted', i === barTitle);
      });
      for (var entry in record.popups) {
        if (open.indexOf(Number(entry)) < 0) {
          record.popups[entry].remove();
          delete record.popups[entry];
        }
      }
      var origin = record.element.getBoundingClientRect();
      open.forEach(function(entry, level) {
        var popup = record.popups[entry];
        if (!popup) {
          popup = MorvatMenus.makePopup(record, number, entry);
          record.popups[entry] = popup;
          record.element.appendChild(popup);
          var anchor = level === 0 ? record.menu[entry].title : record.menu[entry].element;
          var rect = anchor ? anchor.getBoundingClientRect() : origin;
          if (level === 0) {
            popup.style.left = (rect.left - origin.left) + 'px';
            popup.style.top = (rect.bottom - origin.top) + 'px';
          } else {
            popup.style.left = (rect.right - origin.left - 2) + 'px';
            popup.style.top = (rect.top - origin.top - 3) + 'px';
          }
        }
        var lit = level < highlighted.length ? highlighted[level] : -1;
        MorvatMenus.children(record, entry).forEach(function(i) {
          var e = record.menu[i].element;
          if (e) MorvatPage.setFlag(e, 'highlighted', i === lit);
        });
      });
    }
  },

  morvat_page_add_menu_entry__deps: ['$MorvatPage', '$MorvatMenus'],
  morvat_page_add_menu_entry: function(number, index, depth, kind, text, command) {
    var record = MorvatPage.windows[number];
    var source = {depth: depth, kind: kind, text: text ? UTF8ToString(text) : '', command: command,
                  checked: false, radio: false};
    record.menu[index] = source;
    if (depth !== 0 || kind === 2 || !record.bar) return;
    var t = MorvatPage.element('span', 'mv-title');
    t.setAttribute('data-entry', index);
    t.setAttribute('data-text', source.text);
    t.setAttribute('role', 'menuitem');
    MorvatPage.fillText(t, source.text, true);
    t.addEventListener('mousedown', function(event) {
      if (event.button !== 0) return;
      if (kind === 1) MorvatPage.report('web_menu_item_chosen', number, command);
      else MorvatPage.report('web_menu_title_clicked', number, index);
    });
    t.addEventListener('mouseenter', function() { MorvatPage.report('web_menu_title_entered', number, index); });
    source.title = t;
    record.bar.appendChild(t);
  },


  morvat_page_set_menu_item_look__deps: ['$MorvatPage', '$MorvatMenus'],
  morvat_page_set_menu_item_look: function(number, entry, text, radio, checked) {
    var source = MorvatPage.windows[number].menu[entry];
    if (!source) return;
    if (text) source.text = UTF8ToString(text);
    source.radio = radio !== 0;
    source.checked = checked !== 0;
    if (source.element) {
      source.element.setAttribute('data-text', source.text);
      MorvatPage.fillText(source.element.firstChild, source.text, true);
      MorvatPage.setFlag(source.element, 'radio', source.radio);
      MorvatPage.setFlag(source.element, 'checked', source.checked);
    }
  },

  morvat_page_show_menus__deps: ['$MorvatPage', '$MorvatMenus'],
  morvat_page_show_menus: function(number, title, open, openCount, highlighted, highlightedCount) {
    var o = Array.from(HEAP32.subarray(open >> 2, (open >> 2) + openCount));
    var h = Array.from(HEAP32.subarray(highlighted >> 2, (highlighted >> 2) + highlightedCount));
    MorvatMenus.showMenus(number, title, o, h);
  },

  morvat_page_begin_system_menu__deps: ['$MorvatPage', '$MorvatMenus'],
  morvat_page_begin_system_menu: function(number, placeHighlighted, open) {
    MorvatPage.systemBuild = {number: number, place: placeHighlighted !== 0, open: open !== 0, items: []};
  },

  morvat_page_add_system_item__deps: ['$MorvatPage', '$MorvatMenus'],
  morvat_page_add_system_item: function(number, index, command, text, enabled, highlighted) {
    MorvatPage.systemBuild.items.push({index: index, command: command, text: UTF8ToString(text),
                                       enabled: enabled !== 0, highlighted: highlighted !== 0});
  },

  morvat_page_end_system_menu__deps: ['$MorvatPage', '$MorvatMenus'],
  morvat_page_end_system_menu: function(number) {
    var build = MorvatPage.systemBuild;
    var record = MorvatPage.windows[number];
    MorvatPage.systemBuild = null;
    if (!record) return;
    MorvatPage.setFlag(record.place, 'highlighted', build.place);
    var popup = record.systemPopup;
    var key = build.items.map(function(item) { return item.command + ':' + item.enabled; }).join(',');
    if (popup && (!build.open || popup.getAttribute('data-items') !== key)) {
      popup.remove();
      popup = record.systemPopup = null;
    }
    if (!build.open) return;
    if (!popup) {
      popup = MorvatPage.element('div', 'mv-popup mv-system-popup');
      popup.setAttribute('data-text', '(system menu)');
      popup.setAttribute('role', 'menu');
      popup.setAttribute('data-items', key);
      build.items.forEach(function(item) {
        if (item.command === 0) {
          popup.appendChild(MorvatPage.element('div', 'mv-separator'));
          return;
        }
        var e = MorvatPage.element('div', 'mv-item');
        e.setAttribute('data-index', item.index);
        e.setAttribute('data-command', item.command);
        e.setAttribute('data-text', item.text);
        e.setAttribute('role', 'menuitem');
        MorvatPage.setFlag(e, 'disabled', !item.enabled);
        var label = MorvatPage.element('span', 'mv-label');
        MorvatPage.fillText(label, item.text, true);
        e.appendChild(label);
        e.addEventListener('mouseenter', function() {
          if (!e.hasAttribute('data-highlighted')) MorvatPage.report('web_system_item_entered', number, item.index);
        });
        e.addEventListener('click', function() { MorvatPage.report('web_system_item_chosen', number, item.command); });
        popup.appendChild(e);
      });
      MorvatPage.keepFocus(popup);
      popup.style.left = '0px';
      popup.style.top = MorvatPage.css(record, record.captionHeight);
      record.element.appendChild(popup);
      record.systemPopup = popup;
    }
    var lit = {};
    build.items.forEach(function(item) { lit[item.index] = item.highlighted; });
    var items = popup.querySelectorAll('.mv-item');
    for (var i = 0; i < items.length; ++i) {
      MorvatPage.setFlag(items[i], 'highlighted', lit[Number(items[i].getAttribute('data-index'))]);
    }
  }
});
