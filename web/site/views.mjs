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
  <fieldset class="race" id="tableHow">
    <legend>指数の出し方</legend>
    <label for="tableDecimals">小数</label>
    <select id="tableDecimals"><option value="">表示は1桁、ファイルはウインドウと同じ</option><option value="0">0桁</option><option value="1">1桁</option><option value="2">2桁</option><option value="3">3桁</option></select>
    <label for="tableVariant">馬場差</label>
    <select id="tableVariant"><option value="">使わない</option><option value="on">馬場差で補正する（馬柱も補正指数で）</option></select>
    <a id="tableVariantDownload" class="download" hidden></a>
  </fieldset>
  <fieldset class="lines">
    <legend>基準線（kestrova-lines で求めたもの）</legend>
    <label for="tableLines">基準線ファイル</label>
    <input id="tableLines" type="file" accept=".csv,.tsv,.txt,text/csv,text/plain">
    <label class="check"><input id="tableReplaceBuiltin" type="checkbox"> JRA の 10 場も置き換える</label>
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
</section>
<section id="formSection" class="form-section" aria-labelledby="formTitle" hidden>
  <h2 id="formTitle">各馬の成績と馬柱</h2>
  <fieldset id="formFilters" class="race">
    <legend>数える走（次のレースの条件）</legend>
    <label for="formSurface">芝・ダート</label>
    <select id="formSurface"><option value="">すべて</option><option value="芝">芝</option><option value="ダート">ダート</option></select>
    <label for="formDistance">距離</label>
    <input id="formDistance" type="text" inputmode="numeric" autocomplete="off">
    <label for="formWithin">距離の幅（±m）</label>
    <input id="formWithin" type="text" inputmode="numeric" autocomplete="off">
    <label for="formSince">この日以降</label>
    <input id="formSince" type="text" placeholder="例: 2024/01/01" autocomplete="off">
  </fieldset>
  <p id="formStatus" class="status" role="status" aria-live="polite"></p>
  <div id="formGrid"></div>
  <form id="horsePickForm" class="pick-horse" novalidate>
    <label for="horsePick">馬名</label>
    <input id="horsePick" type="text" list="horseNames" autocomplete="off">
    <datalist id="horseNames"></datalist>
    <button type="submit">指数の推移を見る</button>
  </form>
  <figure id="horseChartBox" class="chart" hidden>
    <figcaption id="horseChartTitle"></figcaption>
    <svg id="horseChart" aria-labelledby="horseChartTitle"></svg>
    <p class="legend" aria-hidden="true"><span class="key turf"></span>芝 <span class="key dirt"></span>ダート</p>
    <div class="sr-only"><table id="horseValues">
      <caption>指数の推移の値</caption>
      <thead><tr><th scope="col">日付</th><th scope="col">コース</th><th scope="col">芝・ダート</th><th scope="col">指数</th></tr></thead>
      <tbody></tbody>
    </table></div>
  </figure>
  <form id="entriesForm" class="entries" novalidate>
    <h3>出走馬の順位</h3>
    <label for="entriesText">出走馬（1行に1頭、または出馬表を貼り付け）</label>
    <textarea id="entriesText" rows="6" spellcheck="false" autocomplete="off"></textarea>
    <label for="entriesRankBy">順位の基準</label>
    <select id="entriesRankBy"><option value="best">最高指数</option><option value="last">前走指数</option><option value="mean3">近3走平均</option></select>
    <button type="submit" id="entriesRank">順位をつける</button>
  </form>
  <p id="fieldStatus" class="status" role="status" aria-live="polite"></p>
  <div id="fieldResult" hidden>
    <div id="fieldGrid"></div>
    <p class="target-file"><a id="fieldTarget" class="download" hidden></a> <span id="targetStatus"></span></p>
    <section class="blocks" aria-labelledby="fieldBlocksTitle">
      <div class="result-head">
        <h3 id="fieldBlocksTitle">馬柱</h3>
        <button type="button" id="fieldPrint">印刷する（A4横）</button>
      </div>
      <div id="fieldBlocks" class="horse-blocks" role="region" aria-label="馬柱（順位の順、1頭ずつ横に送れます）" tabindex="0"></div>
    </section>
    <figure id="fieldChartBox" class="chart field-chart">
      <figcaption id="fieldChartTitle">出走馬の指数の推移</figcaption>
      <div id="fieldLegend" class="series-legend" role="group" aria-label="表示する馬"></div>
      <div class="chart-area">
        <svg id="fieldChart" aria-labelledby="fieldChartTitle"></svg>
        <p id="fieldTip" class="chart-tip" hidden></p>
      </div>
      <p class="legend" aria-hidden="true"><span class="key turf"></span>芝 <span class="key dirt"></span>ダート</p>
      <div class="sr-only"><table id="fieldValues">
        <caption>出走馬の指数の推移の値</caption>
        <thead><tr><th scope="col">馬名</th><th scope="col">日付</th><th scope="col">コース</th><th scope="col">馬場</th><th scope="col">着順</th><th scope="col">指数</th></tr></thead>
        <tbody></tbody>
      </table></div>
    </figure>
  </div>
  <form id="backtestForm" class="entries" novalidate>
    <h3>検証</h3>
    <p class="hint">読み込んだ成績をレースの日付順にたどり、各指数がレースの日より前の走だけで勝ち馬をどれだけ当てたかを測ります。レース・着順の列が要ります（単勝・人気の列があれば回収率と1番人気も）。</p>
    <label for="backtestBy">分けて見る</label>
    <select id="backtestBy"><option value="">全体だけ</option><option value="surface">芝・ダート</option><option value="distance">距離</option><option value="class">クラス</option><option value="venue">開催地</option><option value="month">月</option></select>
    <label for="backtestSince">この日以降のレース</label>
    <input id="backtestSince" type="text" placeholder="2024/01/01" autocomplete="off">
    <label for="backtestUntil">この日以前のレース</label>
    <input id="backtestUntil" type="text" placeholder="2024/12/31" autocomplete="off">
    <button type="submit" id="backtestRun">検証する</button>
  </form>
  <p id="backtestStatus" class="status" role="status" aria-live="polite"></p>
  <div id="backtestResult" hidden><div id="backtestGrid"></div></div>
</section>`;

let tableView = null;

async function openTable() {
  if (!tableView) {
    tableView = document.createElement('main');
    tableView.id = 'tableView';
    tableView.className = 'table-view';
    tableView.setAttribute('aria-labelledby', 'tableTitle');
    // Shown by route() once its modules have started, never half-wired.
    tableView.hidden = true;
    tableView.innerHTML = TABLE_VIEW;
    document.body.append(tableView);
    const [{ startTableView }, { startFormView }] = await Promise.all([import('./table-view.mjs'), import('./form-view.mjs')]);
    startTableView();
    startFormView();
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
