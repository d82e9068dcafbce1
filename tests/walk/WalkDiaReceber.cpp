// Receivables: titles found, their slips printed and replaced, settled, converted,
// instructed, and the slips of an invoiced load list.
#include "DiaDaPlanta.h"

#include "BoletoDoTitulo.h"
#include "BoletoLido.h"
#include "LinhaCmc7.h"
#include "PseudoTerminal.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using namespace planta;

// The receivables from the finance menu: a title found by its number and opened in the
// editor on its follow-up comments.
TEST_F(Dia, ProcuraUmTituloAReceberEAbreNoEditor) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe";
    c.Step("titulos-receber");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36019");
    // CheckBox3 lets overdue titles into the result, as in the later searches. Both boxes are set
    // before B_Pesquisa so that the search runs with them.
    for (const char *caixa : {"CheckBox2", "CheckBox3"}) c.Check(lista, caixa, true);
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36019-1");
    // SeeInGrid only proves that the row is there; this proves that it is the only one, although
    // "36019" was typed without its instalment suffix. It matters for the next step: B_Altera is
    // clicked without choosing a row first, so a second hit could open another title.
    EXPECT_EQ(c.Column(lista, "view_TituloReceber", "Número"), QStringList({"36019-1"}));
    c.Grab();
    c.Step("titulos-receber-editor");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    EXPECT_EQ(c.Text(editor, "DBEdit1"), "36019-1");
    c.Tab(editor, "PageControl1", "Comentários");
    c.Grab();
    // The editor was only looked at, so leaving it raises no question. After the slip replacement
    // further down, the same button asks whether to save.
    c.Click(editor, "B_Sair");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: the slip of title 22001-1 of load list 2201, made from the
// list's "Boleto" with a justification and printed; the PDF lands in the print folder.
TEST_F(Dia, ImprimeOBoletoDeUmTituloAReceber) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
    c.Step("boleto-titulo");
    // The helper leaves two windows behind: the slip dialog, where the test goes on, and the
    // receivables list under it, which the test has to close itself at the end.
    PedeBoletoDoTitulo(c, "22001-1", "segunda via pedida pelo cliente");
    c.Grab();
    // The folder is listed before the print click. Taken later, the list could already hold the
    // new slip, and the wait for a longer list would run out.
    const QStringList antes = Impressos();
    c.Click(dialogo, "B_Imprime");
    // This notice comes between the print click and the closing message, so it has to be left
    // before "Boletos enviados para" can be answered.
    c.Click("F_MensagemNossoNumero", "B_Sair");
    c.Answer("Boletos enviados para", "OK");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "o boleto na pasta de impressão", 60000);
    EXPECT_EQ(Banco("select justificativa from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 22001"),
              "segunda via pedida pelo cliente");
    // Only the presence of a typed line is checked here. The invoicing test of load list 36520
    // compares the stored lines with the bar codes printed.
    EXPECT_FALSE(Banco("select linha_digitavel_boleto from kovra_fin.titulo_receber where sequencial_titulo_receber = "
                       "22001")
                     .isEmpty());
    // After a successful print the dialog goes away by itself, so no B_Sair is clicked. The
    // CobreBemX slip behaves differently: there the dialog stays open.
    c.Gone(dialogo);
    c.Grab();
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: title 36510-1 came back from the bank (its withdrawal
// instruction): the clerk replaces its slip by a new title from the editor's "Boleto" tab.
TEST_F(Dia, SubstituiOBoletoDeUmTituloRetiradoDoBanco) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe",
                  dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar";
    c.Step("boleto-substituto");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36510-1");
    c.Check(lista, "CheckBox3", true);  // overdue titles too
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36510-1");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    c.Tab(editor, "PageControl1", "Boleto");
    c.Click(editor, "btnSubstituirBoleto");
    c.Window(dialogo);
    // The dialog proposes the new number itself: the suffix of 36510-1 moves on to 36510-2.
    // Nothing is typed here, and the query after the conversion looks for this same number.
    EXPECT_EQ(c.Text(dialogo, "edtTitulo"), "36510-2");
    c.Grab();
    c.Click(dialogo, "B_Gravar");
    c.Answer("Conversão realizada com sucesso! Gerado a Chave", "OK");
    // Number and amount are tested in one count: a new title with another amount gives 0 and a
    // conversion stored twice gives 2, so both fail against "1".
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where numero_titulo = '36510-2' and valor = 1800"), "1");
    c.Grab();
    c.Click(dialogo, "B_Sair");
    c.Gone(dialogo);
    // the title read again after the conversion: nothing of the clerk's to keep
    c.Click(editor, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: title 36513-1 went to the credit bureau with 36514-1 in
// remittance 365: the clerk opens the slip of that communication from the "Serasa/PEFIN" tab;
// it is stored on the communication's item.
TEST_F(Dia, VisualizaOBoletoDaComunicacaoSerasa) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe";
    c.Step("boleto-serasa");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36513-1");
    c.Check(lista, "CheckBox3", true);  // overdue titles too
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36513-1");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    c.Tab(editor, "PageControl1", "Serasa/PEFIN");
    c.Grab();
    c.Click(editor, "btnVisualizaBoletoSerasa");
    c.Click("F_MensagemNossoNumero", "B_Sair");
    c.Step("boleto-serasa-visualizado");
    c.Press("Fechar");
    // The database is polled because the slip is written to the communication's item while the
    // preview is handled. The condition also asks for sequencial_titulo_gerado to be null: the
    // slip must be stored without a title having been generated for it.
    c.WaitFor([&] {
      return Banco("select count(*) from kovra_fin.serasa_pefin_item where id_serasa_pefin_item = 36500 "
                   "and boleto_impresso is not null and sequencial_titulo_gerado is null") == "1";
    }, "o boleto gravado na comunicação", 60000);
    // Counterpart of the wait above: viewing the slip must not leave a receivable numbered after
    // remittance 365 behind.
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where numero_titulo = 'PEFIN-365'"), "0");
    c.Click(editor, "B_Sair");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: the slips of the branch's titles 36260 (two instalments),
// whose accounts send their slips through the slip service: made from the list's "Boleto" in
// one batch, registered at the stand-in, their PDFs stored with the titles and printed.
TEST_F(Filial2, ImprimeOsBoletosDeTitulosPeloServicoDeBoletos) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
    c.Step("boleto-servico");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36260");
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36260");
    // This takes whatever the search found. The two certificate messages, the two files and the
    // two stored rows expected below all rely on "36260" bringing just these two instalments.
    c.Click(lista, "b_SelecionarTodos");
    c.Click(lista, "b_Boleto");
    c.Answer("Confirma a geração dos boletos dos Títulos selecionados?", "Sim");
    c.Window(dialogo);
    c.Type(dialogo, "mmJustificativa", "boletos registrados pelo servico");
    c.Grab();
    const QStringList antes = Impressos();
    c.Click(dialogo, "B_Imprime");
    // the branch's certificate at the service expires in 5 days: told before each slip
    for (int i = 0; i < 2; ++i) c.Answer("Faltam 5 dias para o vencimento do Certificado!", "OK");
    c.Answer("Boletos enviados para", "OK");
    // Each title gives a file of its own, so the wait asks for two more than before. Waiting for
    // any growth, as the single slip does, would let the test go on with the second one still to
    // come.
    c.WaitFor([&] { return Impressos().size() >= antes.size() + 2; }, "os boletos na pasta de impressão", 60000);
    // Origin M goes with slips asked for from the titles list; the slips made by the invoicing run
    // are stored with A. The order by repeats the whole text so that the joined string comes out
    // the same on each run.
    EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber || ' ' || origem || ' ' || justificativa, ',' "
                    "order by sequencial_titulo_receber || ' ' || origem || ' ' || justificativa) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber in (36260, 36261)"),
              "36260 M boletos registrados pelo servico,36261 M boletos registrados pelo servico");
    // Both titles must carry the slip service's id and the remittance type PM. A title printed
    // without being registered would drop the count below 2.
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber in (36260, 36261) "
                    "and id_integracao_plugboleto is not null and tipo_remessa = 'PM'"),
              "2");
    c.Gone(dialogo);
    c.Grab();
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Bancos: the clerk corrects Sicoob's payment-file layout and places the
// amount on its cheque form.
TEST_F(Dia, CorrigeOBancoEAPosicaoDoValorNoCheque) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Banco", editor = "F_Banco_Detalhe", valor = "F_Detalhe_Banco_Cheque_Valores";
    c.Step("bancos");
    c.Menu("ex_banco");
    c.Window(lista);
    c.SeeInGrid(lista, "DBGrid1", "Nome", "BANCO SICOOB S.A.");
    c.Grab();
    c.Step("bancos-sicoob");
    // The row is found by code 756 and clicked in its "Nome" column. The final true makes the
    // click open the editor, so no separate edit button follows.
    c.ClickCell(lista, "DBGrid1", "Código", "756", "Nome", true);
    c.Window(editor);
    EXPECT_EQ(c.Text(editor, "DBEdit2"), "BANCO SICOOB S.A.");
    c.Tab(editor, "PageControl1", "Pagamento Eletrônico");
    c.Choose(editor, "DBComboBox1", "CNAB 240");
    c.Grab();
    c.Step("bancos-sicoob-cheque");
    c.Tab(editor, "PageControl1", "Cheque");
    c.Click(editor, "b_valor");
    c.Window(valor);
    c.Type(valor, "SpinEdit1", "3");
    c.Type(valor, "SpinEdit2", "58");
    c.Grab();
    // The position window has no save step in this walk: it is left with B_Sair, and its values
    // must reach the bank's record through B_Grava of the editor. Closing the editor without
    // saving would lose them.
    c.Click(valor, "B_Sair");
    c.Gone(valor);
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
  // One string covers both tabs: the layout chosen under electronic payment, then SpinEdit1 as the
  // line (3) and SpinEdit2 as the column (58). Swapped spin edits would give 58|3 and fail.
  EXPECT_EQ(Banco("select leiaute_pagfor || '|' || linha_valor || '|' || coluna_valor from kovra_fin.banco "
                  "where codigo_banco = 756"),
            "CNAB 240|3|58");
}

// Financeiro > Liquidação de Títulos: title 36750-1, ten days late, settled in cash with its
// fine and interest; 36755-1 and 36756-1 by bank in one movement; the cash settlement then
// cancelled from the settled list.
TEST_F(Dia, LiquidaTitulosAVistaEPorBancoECancelaUmaBaixa) {
  // Digits only, without slashes, for the two date fields of the settled list. Both ends get the
  // same day, so the list is limited to today's settlements.
  const QString hoje = CurrentDate().toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", detalhe = "F_Recebimento_Titulo_Banco_Detalhe",
                  banco = "F_Recebimento_Titulo_Banco";
    c.Step("liquidacao-a-vista");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", "36750");
    c.SeeInGrid(tela, "DBGrid3", "Chave", "36750");
    EXPECT_EQ(c.Cell(tela, "DBGrid3", "Chave", "36750", "Valor Atualizado"), "102,50");
    // Edit3 takes the settlement type, and the type decides which window b_baixar opens: 36750,
    // 36751 and 36752 open the single-title detail, 36753 the bank window, 36754 the cheques and
    // 36755 the conversion. These codes share their number range with the title keys typed in
    // Edit1 but have nothing to do with them; here both happen to be 36750.
    c.Type(tela, "Edit3", "36750");
    c.Click(tela, "b_baixar");
    c.Window(detalhe);
    EXPECT_EQ(c.Text(detalhe, "DBEdit7"), "2,00");
    // The same amount is followed through the whole settlement: 102,50 as the updated value in the
    // grid, here in the detail, in the confirmation message and at last as valor_recebido 102.50.
    EXPECT_EQ(c.Text(detalhe, "DBEdit6"), "102,50");
    c.Grab();
    c.Click(detalhe, "B_Grava");
    c.Answer("Baixa gravada: título 36750-1, valor líquido 102,50.", "OK");
    c.Gone(detalhe);
    c.WaitFor([&] { return Banco("select valor_recebido from kovra_fin.titulo_receber where sequencial_titulo_receber = 36750") ==
                           "102.50"; },
              "o título 36750 liquidado", 30000);

    c.Step("liquidacao-banco");
    c.Type(tela, "Edit1", "36755");
    // A second entry in Edit1 adds to the grid instead of replacing the first title, which is how
    // one settlement gets several titles.
    c.Type(tela, "Edit1", "36756");
    c.Type(tela, "Edit3", "36753");
    c.ClickCell(tela, "DBGrid3", "Chave", "36755", "Título");
    // The Control key keeps 36755 selected. A plain click would leave 36756 alone in the
    // selection, and the bank window would not show the sum of both.
    c.ClickCell(tela, "DBGrid3", "Chave", "36756", "Título", false, Qt::ControlModifier);
    c.Click(tela, "b_baixar");
    c.Window(banco);
    // With two titles there is no single document number, so the movement is called DIVERSOS. The
    // settled list is searched for that same text further down.
    EXPECT_EQ(c.Text(banco, "Edit7"), "DIVERSOS");
    EXPECT_EQ(c.Text(banco, "Label9"), "425,50");
    c.Grab();
    c.Click(banco, "B_OK");
    c.Answer("Baixa gravada: 2 título(s), valor líquido 425,50", "OK");
    c.Gone(banco);
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.recebimento_titulo where sequencial_titulo_receber in "
                                 "(36755, 36756)") == "2"; },
              "os títulos 36755 e 36756 liquidados pelo banco", 30000);

    c.Step("liquidacao-cancelada");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "DIVERSOS");
    // Cancelling works on the chosen row, so the cash settlement is picked by its document 36750-1
    // first. The bank settlement DIVERSOS of the same day stands in the same list and has to
    // survive.
    c.ClickCell(tela, "DBGrid1", "Documento", "36750-1", "Histórico");
    c.SeeInGrid(tela, "DBGrid2", "Título", "36750-1");
    // The joined text is compared with an empty string instead of testing the list for emptiness,
    // so that a failure prints the cells concerned, with the column name after them.
    for (const auto &[grade, coluna] : {std::pair{"DBGrid1", "Valor"}, std::pair{"DBGrid2", "Líquido"}})
      EXPECT_EQ(c.Cut(tela, grade, coluna).join(" | ").toStdString(), "") << coluna;
    c.Grab();
    c.Click(tela, "b_cancelar");
    c.Answer("Deseja Realmente Cancelar a Baixa ?", "Sim");
    // The view holds the open titles: a count of 1 means the title can be settled again. The
    // conversion and cheque tests wait for 0 in the same view to see their titles leave it.
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber = "
                                 "36750") == "1"; },
              "o título 36750 aberto de novo", 30000);
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36750"), "0");
  // The amount read through title 36756 is 425.50, the sum of both titles, because they share one
  // bank movement. Two separate movements would show only this title's own share. It also proves
  // that cancelling the cash settlement left the bank one alone.
  EXPECT_EQ(Banco("select m.valor from kovra_fin.movimento_bancario m join kovra_fin.recebimento_titulo r "
                  "using (sequencial_movimento_bancario) where r.sequencial_titulo_receber = 36756"),
            "425.50");
}

// Financeiro > Liquidação de Títulos: title 36753-1 settled by payroll deduction and 36752-1
// written off, both then in the settled list.
TEST_F(Dia, LiquidaUmTituloEmFolhaEBaixaOutroPorCancelamento) {
  const QString hoje = CurrentDate().toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", detalhe = "F_Recebimento_Titulo_Banco_Detalhe";
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    // Pairs of title key and settlement type. In the second pair the two numbers are equal by
    // coincidence: title 36752 is settled with type 36752, while title 36753 takes type 36751.
    const std::pair<const char *, const char *> baixas[] = {{"36753", "36751"}, {"36752", "36752"}};
    for (const auto &[titulo, tipo] : baixas) {
      c.Step(QString("liquidacao-tipo-") + tipo);
      c.Type(tela, "Edit1", titulo);
      c.Type(tela, "Edit3", tipo);
      c.ClickCell(tela, "DBGrid3", "Chave", titulo, "Título");
      c.Click(tela, "b_baixar");
      c.Window(detalhe);
      c.Grab();
      c.Click(detalhe, "B_Grava");
      // Only the start of the message is given. The cash test shows how it goes on, with the net
      // amount, which this loop leaves out because it differs from title to title.
      c.Answer(QString("Baixa gravada: título %1-1").arg(titulo), "OK");
      c.Gone(detalhe);
      // The two-argument arg fills %1 with the title and %2 with the type. Checking the type as
      // well makes sure that the value typed in Edit3 was used, and not the one left from the
      // previous round on the same window.
      c.WaitFor([&] { return Banco(QString("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = %1 "
                                           "and codigo_tipo_baixa = %2").arg(titulo, tipo)) == "1"; },
                QString("o título %1 liquidado").arg(titulo), 30000);
    }
    c.Step("liquidacao-folha-e-cancelamento-liquidados");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "36753-1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "36752-1");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  // The date condition drops a title that was not settled, so a missing half shows up as a shorter
  // string. Each entry reads title:type, as in 36753:36751.
  EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber || ':' || codigo_tipo_baixa, ',' "
                  "order by sequencial_titulo_receber) "
                  "from kovra_fin.titulo_receber where sequencial_titulo_receber in (36752, 36753) and data_baixa is not null"),
            "36752:36752,36753:36751");
}

// Financeiro > Liquidação de Títulos: titles 36752-1 and 36756-1 of one customer converted
// into one new promissory note for their total, printed from the settled list.
TEST_F(Dia, ConverteDoisTitulosEmNotaPromissoriaEImprime) {
  const QString hoje = CurrentDate().toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", conversao = "F_Recebimento_Titulo_Conversao",
                  novo = "F_Recebimento_Titulo_Conversao_Detalhe";
    c.Step("conversao-titulos");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", "36752");
    c.Type(tela, "Edit1", "36756");
    // Here 36755 is the settlement type for a conversion, not the title with that key which the
    // bank settlement test uses.
    c.Type(tela, "Edit3", "36755");
    c.ClickCell(tela, "DBGrid3", "Chave", "36752", "Título");
    c.ClickCell(tela, "DBGrid3", "Chave", "36756", "Título", false, Qt::ControlModifier);
    c.Click(tela, "b_baixar");
    c.Window(conversao);
    EXPECT_EQ(c.Text(conversao, "lbCliente"), "Cliente: 1002 - ATACADAO CENTRO OESTE LTDA");
    c.Click(conversao, "b_adiciona");
    c.Window(novo);
    // The amount is not typed: the new title opens with the total of the two selected ones. The
    // conversion window must show the same 625,50 once the note is saved, so that origin and
    // destination balance.
    EXPECT_EQ(c.Text(novo, "DBEdit4"), "625,50");
    EXPECT_EQ(c.Text(novo, "DBEdit12"), "NPR");
    // The due date is the only field the clerk fills in; amount and species NPR are already there.
    // The final query checks this date.
    c.Type(novo, "ZoruzoDBDateTimeEdit2", CurrentDate().addDays(30).toString("ddMMyyyy"));
    c.Grab();
    c.Click(novo, "B_Grava");
    c.Gone(novo);
    EXPECT_EQ(c.Text(conversao, "lbTotalTitulo"), "625,50");
    c.Grab();
    c.Click(conversao, "B_OK");
    c.Gone(conversao);
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber in "
                                 "(36752, 36756)") == "0"; },
              "os títulos 36752 e 36756 convertidos", 30000);

    c.Step("conversao-nota-promissoria");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    // The settlement is found by its species CONV., since the test does not know its document
    // number. Choosing the row fills DBGrid2 with the titles it settled.
    c.ClickCell(tela, "DBGrid1", "Esp.", "CONV.", "Histórico");
    c.SeeInGrid(tela, "DBGrid2", "Título", "36756-1");
    c.Grab();
    c.Click(tela, "B_Imprime");
    c.Window("F_Preview");
    c.Close("F_Preview");
    c.Gone("F_Preview");
    c.Close(tela);
    c.Gone(tela);
  });
  // The origin title leads to the conversion, and the rows of type D lead from there to the new
  // title. The date is compared inside the database, so CurrentDate() and current_date have to
  // stand on the same day for the last part to read true.
  EXPECT_EQ(Banco("select t.valor || '/' || e.codigo_especie || '/' || (t.data_vencimento = current_date + 30) "
                  "from kovra_fin.item_conversao_receber i join kovra_fin.titulo_receber t "
                  "on t.sequencial_titulo_receber = i.sequencial_titulo_destino join kovra_fin.especie_titulo e "
                  "using (sequencial_especie_titulo) where i.tipo = 'D' and i.sequencial_conversao = "
                  "(select sequencial_conversao from kovra_fin.item_conversao_receber where sequencial_titulo_origem = 36752)"),
            "625.50/NPR/true");
}

// Financeiro > Liquidação de Títulos at the second cashier's desk (its serial reader on COM2,
// here a pseudo-terminal): title 36900-1 settled by two post-dated cheques, one typed after
// "Código Barra", one read by the reader; then seen in the settled list.
TEST_F(Dia, LiquidaUmTituloPorDoisChequesPreDatados) {
  // Declared outside the walk so that the terminal stays open for as long as the program may read
  // from it.
  PseudoTerminal leitor;
  // Both variables are set before the walk begins, so the program finds the desk name and the port
  // when it looks for them. The path is that of the pseudo-terminal created just above.
  qputenv("KOVRA_COM2", leitor.path.toLocal8Bit());
  qputenv("KOVRA_COMPUTER_NAME", "CAIXA02");
  // This test types the date with slashes and the other settlement tests type bare digits into the
  // same two fields, so those fields have to accept both forms.
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", dialogo = "F_Recebimento_Titulo_Cheque",
                  cheque = "F_Recebimento_Titulo_Cheque_Detalhe";
    c.Step("liquidacao-cheque-digitado");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", "36900");
    c.SeeInGrid(tela, "DBGrid3", "Chave", "36900");
    c.Type(tela, "Edit3", "36754");
    c.Click(tela, "b_baixar");
    c.Window(dialogo);
    EXPECT_EQ(c.Text(dialogo, "Label12"), "BRADESCO MOVIMENTO");
    c.Click(dialogo, "SpeedButton1");
    c.Window(cheque);
    c.Click(cheque, "B_CodigoBarra");
    // The typed line fills the other fields: 001 brings the bank's name, and 123987 is stored as
    // the cheque number. Only date and amount are left to the clerk.
    c.Type(cheque, "DBEdit4", LinhaCmc7("001", "4455", "123987", "0000654321"));
    EXPECT_EQ(c.Text(cheque, "DBText1"), "BANCO DO BRASIL S.A.");
    c.Type(cheque, "DBDateEdit1", CurrentDate().addDays(15).toString("dd/MM/yyyy"));
    c.Type(cheque, "DBEdit9", "200,00");
    c.Grab();
    c.Click(cheque, "B_Grava");
    c.Gone(cheque);

    c.Step("liquidacao-cheque-lido");
    c.Click(dialogo, "SpeedButton1");
    c.Window(cheque);
    // The scan is framed by the control characters STX (0x02) and ETX (0x03), which mark where the
    // line starts and ends. The typed cheque above has no such frame.
    const QByteArray linha = "\x02" + LinhaCmc7("237", "3210", "000451", "0000123456").toLatin1() + "\x03";
    // The second cheque uses a window of the same name as the first. Waiting for an empty line
    // makes sure that the new form is up before the scan is sent, and that what appears later
    // comes from the reader.
    c.WaitFor([&] { return c.Text(cheque, "DBEdit4").isEmpty(); }, "a janela do cheque pronta", 10000);
    leitor.Send(linha);
    // The bank's name serves as the sign that the scan arrived and was taken apart; the cheque
    // number is read only after that. B_CodigoBarra is not clicked this time: the reader works
    // without it.
    c.WaitFor([&] { return c.Text(cheque, "DBText1") == "BANCO BRADESCO S.A."; }, "o cheque lido pelo leitor", 15000);
    EXPECT_EQ(c.Text(cheque, "DBEdit3"), "000451");
    c.Type(cheque, "DBDateEdit1", CurrentDate().addDays(45).toString("dd/MM/yyyy"));
    c.Type(cheque, "DBEdit9", "180,00");
    c.Grab();
    c.Click(cheque, "B_Grava");
    c.Gone(cheque);
    c.SeeInGrid(dialogo, "DBGrid2", "Cheque", "000451");
    // 200,00 typed plus 180,00 read, which covers the title before B_OK closes the settlement.
    EXPECT_EQ(c.Text(dialogo, "lbTotalCheque"), "380,00");
    c.Grab();
    c.Click(dialogo, "B_OK");
    c.Gone(dialogo);
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber = "
                                 "36900") == "0"; },
              "o título 36900 liquidado pelos cheques", 30000);

    c.Step("liquidacao-cheques-liquidados");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    // The settled list has a row for each cheque, found by cheque number. Choosing either one
    // leads back to the title; here 000451 is tried.
    c.SeeInGrid(tela, "DBGrid1", "Documento", "000451");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "123987");
    c.ClickCell(tela, "DBGrid1", "Documento", "000451", "Histórico");
    c.SeeInGrid(tela, "DBGrid2", "Título", "36900-1");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  // The environment belongs to the whole test process. Left in place, these values would give a
  // later test this desk and a port whose terminal is gone.
  qunsetenv("KOVRA_COM2");
  qunsetenv("KOVRA_COMPUTER_NAME");
  // Cheque and title are joined through the link table. The typed bank 001 comes back as 1 because
  // the code is a number, while the cheque number keeps its zeros as in 000451, which also puts it
  // first in the order.
  EXPECT_EQ(Banco("select string_agg(c.numero_cheque || ':' || c.valor || ':' || c.codigo_banco, ',' order by c.numero_cheque || ':' || c.valor || ':' || c.codigo_banco) "
                  "from kovra_fin.cheque_pre c join kovra_fin.link_recebimento_cheque l using (sequencial_cheque_pre) "
                  "join kovra_fin.recebimento_titulo_cheque r using (id_recebimento_titulo_cheque) "
                  "where r.sequencial_titulo_receber = 36900"),
            "000451:180.00:237,123987:200.00:1");
}

// Financeiro > Instruções de Cobrança: "não receber após o vencimento" recorded on titles
// 36752-1 and 36753-1, found by their number.
TEST_F(Dia, RegistraUmaInstrucaoEmDoisTitulos) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_Instrucao_Titulo", detalhe = "F_Instrucao_Titulo_Detalhe";
    c.Step("instrucao-titulos");
    c.Menu("ex_instrucao_titulo");
    c.Window(tela);
    c.Type(tela, "Edit_Instrucao", "22002");
    EXPECT_EQ(c.Text(tela, "Lb_Instrucao"), "NAO RECEBER APOS O VENCIMENTO");
    c.Choose(tela, "ComboBox1", "Numero");
    c.Choose(tela, "ComboBox2", "Iniciado");
    // "Iniciado" matches the beginning of the number, so 3675 reaches any title from 36750 to
    // 36759 that the screen offers. That is why the two wanted rows are then picked by key.
    c.Type(tela, "Edit_Pesquisa", "3675");
    c.Click(tela, "B_Pesquisa");
    c.ClickCell(tela, "DBGrid1", "Chave", "36752", "Número");
    c.ClickCell(tela, "DBGrid1", "Chave", "36753", "Número", false, Qt::ControlModifier);
    c.Click(tela, "b_adiciona");
    c.Window(detalhe);
    c.Type(detalhe, "DBMemo1", "Cliente pediu prorrogação");
    c.Grab();
    c.Click(detalhe, "B_OK");
    c.Gone(detalhe);
    c.SeeInGrid(tela, "DBGrid2", "Número", "36753-1");
    c.Grab();
    c.Click(tela, "b_confirmar");
    c.Answer("Operação confirmada !", "OK");
    c.Close(tela);
    c.Gone(tela);
  });
  // An instruction recorded twice would repeat its key in the string, so this catches duplicates
  // as well as missing titles.
  EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber::text, ',' order by sequencial_titulo_receber) "
                  "from kovra_fin.instrucao_titulo "
                  "where id_instrucao_cobranca = 22002 and sequencial_titulo_receber in (36752, 36753)"),
            "36752,36753");
}

// Financeiro > Instruções de Cobrança: title 36757-1 moved to Bradesco slips, on the
// company's movement account.
TEST_F(Dia, MudaAEspecieDeCobrancaDeUmTitulo) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_Instrucao_Titulo";
    c.Step("instrucao-especie");
    c.Menu("ex_instrucao_titulo");
    c.Window(tela);
    c.Type(tela, "Edit_Instrucao", "36003");
    // The order of entry matters: the instruction code enables the species field, and the species
    // then brings up the account panel. Typing the account first would have nowhere to go.
    EXPECT_TRUE(c.Enabled(tela, "Edit_Especie"));
    c.Type(tela, "Edit_Especie", "22001");
    EXPECT_EQ(c.Text(tela, "Lb_Especie"), "BOLETO BRADESCO");
    EXPECT_TRUE(c.Visible(tela, "Panel_Conta"));
    c.Type(tela, "EdtEmpresaLocal", "1");
    c.Type(tela, "EdtContaCorrente", "36002");
    EXPECT_EQ(c.Text(tela, "LbConta"), "BRADESCO MOVIMENTO");
    c.Choose(tela, "ComboBox1", "Numero");
    c.Choose(tela, "ComboBox2", "Iniciado");
    c.Type(tela, "Edit_Pesquisa", "36757");
    c.Click(tela, "B_Pesquisa");
    c.ClickCell(tela, "DBGrid1", "Chave", "36757", "Número");
    // For this instruction b_adiciona puts the title straight into the lower grid. With 22002 and
    // 36009 a detail window opens first and has to be confirmed.
    c.Click(tela, "b_adiciona");
    c.SeeInGrid(tela, "DBGrid2", "Número", "36757-1");
    // The complement carries the new species code, 22001. The database check at the end finds it
    // there again, next to the account 36002.
    EXPECT_EQ(c.Cell(tela, "DBGrid2", "Número", "36757-1", "Complemento"), "22001");
    c.Grab();
    c.Click(tela, "b_confirmar");
    c.Answer("Operação confirmada !", "OK");
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select complemento || ':' || seq_conta_corrente from kovra_fin.instrucao_titulo "
                  "where id_instrucao_cobranca = 36003 and sequencial_titulo_receber = 36757"),
            "22001:36002");
}

// Financeiro > Instruções de Cobrança: the duplicates of yesterday's closed load list are
// registered at the bank; once registered, the closed lists offer them no more.
TEST_F(Dia, RegistraNoBancoAsDuplicatasDaPastaFechada) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_Instrucao_Titulo", detalhe = "F_Instrucao_Titulo_Detalhe";
    c.Step("instrucao-pastas-fechadas");
    c.Menu("ex_instrucao_titulo");
    c.Window(tela);
    c.Type(tela, "Edit_Instrucao", "36009");
    EXPECT_EQ(c.Text(tela, "Lb_Instrucao"), "REGISTRAR TITULO NO BANCO");
    c.Check(tela, "CheckBox2", true);
    c.Check(tela, "cbEspecie", true);
    c.Type(tela, "edEspecie", "DM");
    EXPECT_EQ(c.Text(tela, "Lb_EspecieTitulo"), "DUPLICATA MERCANTIL");
    c.Click(tela, "B_Pesquisa");
    QStringList chaves = c.Column(tela, "DBGrid1", "Chave");
    // The keys are sorted because the order of the grid is not what is tested. The comparison that
    // follows then asks for exactly these three, so a title too many fails too.
    chaves.sort();
    EXPECT_EQ(chaves, QStringList({"36780", "36781", "36787"}));
    c.Grab();
    c.Click(tela, "b_seleciona");
    c.Click(tela, "b_adiciona");
    c.Window(detalhe);
    c.Click(detalhe, "B_OK");
    c.Gone(detalhe);
    c.SeeInGrid(tela, "DBGrid2", "Número", "36787-1");
    c.Click(tela, "b_confirmar");
    c.Answer("Operação confirmada !", "OK");
    // The same filters are still set, so this repeats the search that found three titles a moment
    // ago. An empty result shows that registering them took them off the offer.
    c.Click(tela, "B_Pesquisa");
    EXPECT_TRUE(c.Column(tela, "DBGrid1", "Chave").isEmpty());
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  // There is no filter on titles, unlike in the other instruction tests: in the whole table,
  // instruction 36009 may stand on these three only.
  EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber::text, ',' order by sequencial_titulo_receber) "
                  "from kovra_fin.instrucao_titulo where id_instrucao_cobranca = 36009"),
            "36780,36781,36787");
}

// The invoicing of demo load list 36520 (two notes, their Itaú titles charged by slip): the
// run stores each title's slip with its typed line and prints nothing; the send authorises
// the notes and mails the stored slips (DISTRIBUIDORA NORTE has no financial address: the log
// says so); "Documentos" prints the load's slips as one PDF, whose bar codes read back as the
// stored typed lines.
TEST_F(Dia, FaturaORomaneioDeBoletosEImprimeSeusDocumentos) {
  // A shared tail for several queries. It starts with a space so that a select can go before it,
  // and ends inside the where clause so that further " and ..." conditions can be added.
  const QString titulos = " from kovra_fin.titulo_receber t join kovra_mat.nota_saida n on n.sequencial_nota_saida = "
                          "t.sequencial_nota_saida where n.sequencial_romaneio = 36520";
  Caminha([&](Clerk &c) {
    c.Step("faturamento-36520");
    c.Menu("executa_faturamento");
    ListaTodos(c);
    // Taken before the invoicing and compared twice below, after the run and after the send, to
    // prove that neither prints. It also serves to pick out the file that the documents step adds.
    const QStringList antes = Impressos();
    Fatura(c, "36520");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select count(*)" + titulos), "4");
    // The count must equal the 4 just found, so every title passes: 47 digits in the typed line,
    // the standard length for a bank slip once the punctuation is removed, and exactly one slip of
    // origin A.
    EXPECT_EQ(Banco("select count(*)" + titulos + " and length(kovra.so_numero(t.linha_digitavel_boleto)) = 47 and "
                    "(select count(*) from kovra_fin.titulo_receber_boleto b where b.sequencial_titulo_receber = "
                    "t.sequencial_titulo_receber and b.origem = 'A') = 1"),
              "4");
    EXPECT_EQ(Impressos(), antes);

    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    c.Step("edoc-36520");
    Marca(c, "36520");
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", "36520");
    c.Click(edoc, "b_SelecionarTodos");
    c.Grab();

    c.Step("edoc-36520-envia");
    // One letter per note, joined. No order is needed because the wait ends only when both are A;
    // a note still on its way gives a different string and the query is repeated.
    const QString situacoes = "select string_agg(f.situacao, ',') from kovra_nfe.nota_fiscal f join kovra_mat.nota_saida "
                              "n on n.id_nota_fiscal = f.id_nota_fiscal where n.sequencial_romaneio = 36520";
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "A,A"; }, "as notas do romaneio 36520 autorizadas", 60000);
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Boletos"); }, "o envio dos boletos", 60000);
    // The invoicing gives the note its number, so it is read from the database by customer 1004
    // instead of being written into the expected message.
    const QString norte = Banco("select n.nota_saida from kovra_mat.nota_saida n where n.sequencial_romaneio = 36520 "
                                "and n.codigo_cliente = 1004");
    EXPECT_TRUE(c.Text(edoc, "RichProgresso")
                    .contains("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) "
                              "para a NFe " + norte + " série 1"))
        << c.Text(edoc, "RichProgresso").toStdString();
    // ATACADAO's two slips queued to its two financial addresses, each with its PDF
    EXPECT_EQ(Banco("select count(distinct q.chave) || '/' || count(*) || '/' || count(a.id_notificacao) from "
                    "kovra.notificacao q left join kovra.notificacao_anexo a on a.id_notificacao = q.id_notificacao "
                    "where q.tabela = 'KOVRA_FIN.TITULO_RECEBER' and q.chave in (select t.sequencial_titulo_receber::text" +
                    titulos + ")"),
              "2/2/2");
    EXPECT_EQ(Impressos(), antes);
    c.Grab();

    c.Step("edoc-36520-documentos");
    c.Click(edoc, "btnDocumentos");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "os boletos na pasta de impressão", 60000);
    // then the load list's report, previewed
    c.Window("F_Preview");
    c.Close("F_Preview");
    c.Gone("F_Preview");
    QStringList novos = Impressos();
    // Removing the earlier names leaves only what this step printed. ASSERT is used on the count
    // because novos[0] is read next; it leaves the lambda at once on failure.
    for (const QString &a : antes) novos.removeAll(a);
    ASSERT_EQ(novos.size(), 1) << novos.join(", ").toStdString();
    ASSERT_TRUE(novos[0].endsWith("Merge.pdf")) << novos[0].toStdString();
    const QString merge = pasta + "/documentos-36520.pdf";
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first or the copy
    // would fail.
    QFile::remove(merge);
    ASSERT_TRUE(QFile::copy(QDir(impressoes).filePath(novos[0]), merge));
    QStringList linhas;
    // The order of the query is part of the test: by note, then by title, as the slips must follow
    // each other in the PDF. The lists are compared position by position, so swapped pages fail
    // even when the codes are all there.
    for (const QString &l : Banco("select string_agg(t.linha_digitavel_boleto, '|' order by n.nota_saida, "
                                  "t.sequencial_titulo_receber)" + titulos)
                                .split('|'))
      linhas << CodigoDaLinha(l);
    EXPECT_EQ(CodigosLidos(merge), linhas);
    // The page pictures are for people to look at. The exit code is ignored, so a failed
    // conversion does not fail the test.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", merge, pasta + "/documentos-36520"});
    const QString texto = TextoDoPdf(merge);
    EXPECT_TRUE(texto.contains("ATACADAO CENTRO OESTE LTDA") && texto.contains("DISTRIBUIDORA NORTE ALIMENTOS LTDA"))
        << texto.left(1500).toStdString();
    // the beneficiary is the company that is owed, by name beside its CNPJ, not the account
    const QStringList empresa = Banco("select distinct e.razao_social || '|' || regexp_replace(e.cnpj, '\\D', '', 'g')"
                                      " from kovra_fis.empresa e join "
                                      "kovra_mat.nota_saida n on n.codigo_empresa = e.codigo_empresa where "
                                      "n.sequencial_romaneio = 36520").split('|');
    // Both parts are read by index below, so the query has to give one company and one CNPJ. A
    // second company under the load list would break the split into two.
    ASSERT_EQ(empresa.size(), 2);
    const QString &d = empresa[1];
    // The digits are punctuated as on the slip: 11222333000181 would become 11.222.333/0001-81.
    // The query has removed any punctuation first, so the positions hold however the number is
    // stored.
    const QString cnpj = d.left(2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" + d.mid(12, 2);
    EXPECT_TRUE(texto.contains(empresa[0] + " - CPF/CNPJ: " + cnpj)) << texto.left(1500).toStdString();
    EXPECT_FALSE(texto.contains("BRADESCO COBRANCA")) << "the account's name is no beneficiary";
    c.Grab();
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// Caixa's account prints through CobreBemX: the slip of title 36523-1 goes to the printer by
// the component, one slip, and nothing is stored with the title.
TEST_F(Dia, ImprimeOBoletoCobreBemXDeUmTitulo) {
  Caminha([&](Clerk &c) {
    c.Step("boleto-cobrebemx");
    PedeBoletoDoTitulo(c, "36523-1", "boleto impresso pelo componente");
    c.Grab();
    c.Click("F_Titulo_Receber_Novo_Detalhe_Boleto", "B_Imprime");
    // No earlier listing is taken here: the test counts on the print folder being empty at its
    // start, so any file ends the wait.
    c.WaitFor([&] { return !Impressos().isEmpty(); }, "o boleto na pasta de impressão", 60000);
    // the run ends with that one slip; the dialog stays for the clerk to leave
    c.Click("F_Titulo_Receber_Novo_Detalhe_Boleto", "B_Sair");
    c.Gone("F_Titulo_Receber_Novo_Detalhe_Boleto");
    // Only PDF files are counted as slips, while the failure message lists the whole folder to
    // show what else arrived.
    const QStringList impressos = Impressos().filter(".pdf");
    ASSERT_EQ(impressos.size(), 1) << Impressos().join(", ").toStdString();
    const QString boleto = pasta + "/boleto-cobrebemx.pdf";
    QFile::remove(boleto);
    ASSERT_TRUE(QFile::copy(QDir(impressoes).filePath(impressos[0]), boleto));
    const QString texto = TextoDoPdf(boleto);
    EXPECT_TRUE(texto.contains("36523-1") && texto.contains("ATACADAO CENTRO OESTE")) << texto.left(1500).toStdString();
    // With -singlefile pdftoppm writes just the first page and adds no page number to the name,
    // which suits a single slip.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", boleto, pasta + "/boleto-cobrebemx"});
    // The opposite of the other slips: this account's print leaves no row in the slip table, not
    // even for the justification typed.
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36523"), "0");
    c.Grab();
    c.Close("F_Titulo_Receber_Novo");
    c.Gone("F_Titulo_Receber_Novo");
  });
}

// Title 36524-1's species was homologated with another fine: its slip is refused, the
// refusal is the title's inconsistency and the divergence report shows what changed.
TEST_F(Dia, OBoletoDeUmaHomologacaoDivergenteERecusado) {
  Caminha([&](Clerk &c) {
    c.Step("boleto-divergente");
    PedeBoletoDoTitulo(c, "36524-1", "boleto da especie de protesto");
    c.Click("F_Titulo_Receber_Novo_Detalhe_Boleto", "B_Imprime");
    c.Click("F_MensagemNossoNumero", "B_Sair");  // Bradesco's range near its end
    c.Window("F_Preview", 60000);  // the divergence report
    c.Close("F_Preview");
    c.Gone("F_Preview");
    // A single entry, old value before new: the fine went from 2 to 5. Another changed field would
    // add a second entry after a comma and fail the check.
    EXPECT_EQ(Banco("select string_agg(campo_alterado || ':' || valor_antigo || '>' || valor_novo, ',') from "
                    "kovra_fin.divergencia_homologacao_boleto where id_especie_cobranca = 36503"),
              "Multa:2>5");
    EXPECT_EQ(Banco("select string_agg(mensagem, '|') from kovra_fin.titulo_receb_inconsistencia where "
                    "sequencial_titulo_receber = 36524"),
              "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36524"), "0");
    // The refusal has to stop the slip completely: no stored row and nothing in the print folder,
    // even though the number notice had already come up.
    EXPECT_EQ(Impressos(), QStringList());
    c.Grab();
  });
}

// The supervisor views e-document slips (issue mode "V"): the slip of his title 36522-1, made
// from the titles browser's "Boleto", opens in the preview rather than going to the printer.
class Supervisor : public DiaDoFaturista {
protected:
  // The user is set in the constructor, which runs before SetUp and the test body, so the name is
  // in place before the walk begins.
  Supervisor() { usuario = "supervisor"; }
};

TEST_F(Supervisor, VisualizaOBoletoEmVezDeImprimir) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
    c.Step("boleto-supervisor");
    PedeBoletoDoTitulo(c, "36522-1", "boleto conferido pelo supervisor");
    c.Click(dialogo, "B_Imprime");
    c.Step("boleto-supervisor-visualizado");
    c.Window("PrintPreview", 60000);
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    // Closing the preview ends the run and the dialog goes with it, so only the titles list is
    // left to close.
    c.Gone(dialogo);
    // Viewing differs from printing only in where the slip goes: it is stored with its
    // justification all the same. The empty print folder checked next is the other half.
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36522 and "
                    "justificativa = 'boleto conferido pelo supervisor'"),
              "1");
    EXPECT_EQ(Impressos(), QStringList());
    c.Close(lista);
    c.Gone(lista);
  });
}

}  // namespace
