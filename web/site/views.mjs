// The page's two views: the window (the form, at the page's own address)
// and 一覧 (#table), each reached from the other by a link. The 一覧 view is
// built on its first visit, so the form loads as it always has.

const $ = (id) => document.getElementById(id);

const TABLE_VIEW = `
<header class="view-head">
  <h1 id="tableTitle" tabindex="-1">一覧</h1>
  <a class="view-link" href="#">1レースの計算に戻る</a>
</header>
<p class="view-lead">結果の表をまとめてスピード指数にします。ファイルはこのブラウザーの中だけで読み、どこにも送りません。</p>
<section class="table-input" aria-labelledby="tableInputTitle">
  <h2 id="tableInputTitle">表を入れる</h2>
  <div class="drop" id="tableDrop">
    <label class="pick" for="tableFiles">ファイルを選ぶ</label>
    <input id="tableFiles" type="file" multiple accept=".csv,.tsv,.txt,text/csv,text/tab-separated-values,text/plain">
    <p>CSV・TSV（UTF-8 または Shift_JIS）。ここにドロップしても読めます。複数のファイルは同じ見出しのものを続けて評価します。</p>
  </div>
  <form id="tablePasteForm" class="paste" novalidate>
    <label for="tablePaste">表を貼り付ける（結果ページや Excel からコピーしたタブ区切りの表、1行目は見出し）</label>
    <textarea id="tablePaste" rows="6" spellcheck="false" autocomplete="off"></textarea>
    <button type="submit" id="tablePasteRate">貼り付けた表を評価</button>
  </form>
  <fieldset class="race">
    <legend>表に列がないときの、レース全体の値</legend>
    <label for="tableVenue">開催地</label>
    <input id="tableVenue" type="text" list="venues" autocomplete="off">
    <label for="tableGoing">馬場状態</label>
    <input id="tableGoing" type="text" list="goings" autocomplete="off">
    <label for="tableSurface">芝・ダート</label>
    <select id="tableSurface"><option value="">（表のとおり）</option><option value="芝">芝</option><option value="ダート">ダート</option></select>
    <label for="tableDistance">距離</label>
    <input id="tableDistance" type="text" inputmode="numeric" autocomplete="off">
  </fieldset>
</section>
<p id="tableStatus" class="status" role="status" aria-live="polite"></p>
<div id="tableMessagesBox" class="messages" hidden>
  <h2>メッセージ</h2>
  <ul id="tableMessages"></ul>
</div>
<section id="tableResult" class="table-result" aria-labelledby="tableResultTitle" hidden>
  <div class="result-head">
    <h2 id="tableResultTitle">評価した表</h2>
    <a id="tableDownload" class="download" hidden></a>
  </div>
  <p class="hint">見出しを押すとその列で並べ替えます（もう一度押すと逆順）。</p>
  <div id="tableGrid"></div>
</section>`;

let tableView = null;

async function openTable() {
  if (!tableView) {
    tableView = document.createElement('main');
    tableView.id = 'tableView';
    tableView.className = 'table-view';
    tableView.setAttribute('aria-labelledby', 'tableTitle');
    tableView.innerHTML = TABLE_VIEW;
    document.body.append(tableView);
    const { startTableView } = await import('./table-view.mjs');
    startTableView();
  }
}

async function route() {
  const table = location.hash === '#table';
  if (table) await openTable();
  document.querySelector('.window').hidden = table;
  $('viewLinks').hidden = table;
  if (tableView) tableView.hidden = !table;
  document.title = table ? 'Kestrova 一覧' : 'Kestrova';
  if (table) $('tableTitle').focus({ preventScroll: true });
}

addEventListener('hashchange', route);
route();
