#pragma once
// The sales-order browser on the demo's orders of the plant (company 1, today), as
// "faturista" works it, with the helpers that drive its load-list screens.
#include "TelaFixture.h"
#include "U_Adiciona_Pedido_Romaneio.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalhe.h"

#include <cxGrid.h>

#include <QSet>

#include <thread>

// The session `pid` waits for a lock, as another session sees it.
inline bool EsperaBloqueio(PGconn *observador, int pid) {
  PGresult *r = PQexec(observador, QString("SELECT wait_event_type FROM pg_stat_activity WHERE pid = %1")
                                       .arg(pid).toUtf8().constData());
  const bool espera = PQntuples(r) == 1 && QString(PQgetvalue(r, 0, 0)) == "Lock";
  PQclear(r);
  return espera;
}

// The fixture's click, for the helpers outside it.
struct TelaFixtureAcesso : TelaFixture {
  using TelaFixture::Clica;
};

// The browser's fixture: shown by Tela, searched by Pesquisada, freed after each test.
class DigitacaoPedido : public TelaFixture {
protected:
  void TearDown() override {
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    TelaFixture::TearDown();
  }
  TF_DigitacaoPedido &Tela() {
    F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido->Show();
    return *F_DigitacaoPedido;
  }
  // The browser after a search of the plant's orders of today.
  TF_DigitacaoPedido &Pesquisada() {
    TF_DigitacaoPedido &f = Tela();
    Clica(f.B_Localiza);
    return f;
  }
  static void Pesquisa(TF_DigitacaoPedido &f, int campo, const QString &texto, int operador = 3) {
    f.ComboCampo->SetItemIndex(campo);
    f.ComboCampoCloseUp(f.ComboCampo);
    f.ComboOperador->SetItemIndex(operador);
    f.Word_Search->SetText(texto);
    Clica(f.B_Localiza);
  }
  // The demo's order numbers the grid shows.
  static QSet<QString> Demo(TF_DigitacaoPedido &f) {
    QSet<QString> numeros;
    TColumn *numero = f.view_Pedido->ColumnByFieldName("NUMERO_PEDIDO");
    for (int row = 0; row < f.view_Pedido->RowCount(); ++row) {
      const QString n = f.view_Pedido->RowText(row, numero).remove('.');
      if (n.startsWith("700")) numeros << n;
    }
    return numeros;
  }
  static QString Situacao(TF_DigitacaoPedido &f, int numero) {
    return f.MainTable->Locate("NUMERO_PEDIDO", numero) ? f.MainTable->FieldByName("SITUACAO_PED")->AsString()
                                                         : QString("(ausente)");
  }
  // The editor opened by the browser's button, driven by `passos`, left with "&Sair".
  void Editor(TF_DigitacaoPedido &f, TSpeedButton *botao, std::function<void(TF_DigitacaoPedidoDetalhe &)> passos) {
    dialogs.OnModal("F_DigitacaoPedidoDetalhe", [passos](TForm &form) {
      auto &d = static_cast<TF_DigitacaoPedidoDetalhe &>(form);
      passos(d);
      if (d.Visible()) Clica(d.B_Sair);
    });
    Clica(botao);
  }
  // Order `numero` of today opened by "&Altera" from the browser (of the origin given).
  void Pedido(int numero, std::function<void(TF_DigitacaoPedidoDetalhe &)> passos, const QString &origem = {}) {
    TF_DigitacaoPedido &f = Pesquisada();
    if (!origem.isEmpty()) f.origem = origem;
    ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", numero));
    Editor(f, f.B_Altera, passos);
  }
  // Another session holds the row `trava` locks and runs `escreve`, committing once this
  // session waits for it, while `acao` runs here.
  void Meanwhile(const QString &trava, const QString &escreve, const std::function<void()> &acao) {
    PGconn *outro = db.ConnectAdmin();
    for (const QString &sql : {QString("BEGIN"), trava, escreve}) PQclear(PQexec(outro, sql.toUtf8().constData()));
    const int pid = PQbackendPID(host);
    std::thread juiz([&] {
      PGconn *observador = db.ConnectAdmin();
      for (int voltas = 0; !EsperaBloqueio(observador, pid) && voltas < 3000; ++voltas)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      PQclear(PQexec(outro, "COMMIT"));
      PQfinish(observador);
    });
    acao();
    juiz.join();
    PQfinish(outro);
  }
  QStringList Linha(const QString &sql) const {
    const QString v = Committed(sql);
    return v.split('|');
  }
};

// The load-list screen opened from the browser on the orders it shows, driven by `passos`.
inline void AbreRomaneio(TScriptedDialogs &dialogs, TF_DigitacaoPedido &f, std::function<void(TF_AdicionaPedidoRomaneio &)> passos) {
  dialogs.OnModal("F_AdicionaPedidoRomaneio", [passos](TForm &form) {
    auto &r = static_cast<TF_AdicionaPedidoRomaneio &>(form);
    passos(r);
    r.SetModalResult(mrCancel);
  });
  TelaFixtureAcesso::Clica(f.B_Carregamento);
}

// Selects the offered (or load-list) rows of these orders.
inline void Seleciona(TDBGrid *grade, std::initializer_list<int> pedidos) {
  TDataSet *d = grade->DataSet();
  grade->SelectedRows()->Clear();
  for (int p : pedidos) {
    ASSERT_TRUE(d->Locate("NUMERO_PEDIDO", p)) << p;
    grade->SelectedRows()->SetCurrentRowSelected(true);
  }
}

