// The settlement history of a payable title on its detail's "Histórico Pagamento" page and
// its printed report, over the demo titles 130002 (settled in reais by a reconciled cheque),
// 130003 (settled in dollars), 130012 (paid by an invoice, another waiting for approval) and
// 130013 (its settlement reversed).
#include "TitulosPagarDetalheFixture.h"

#include <SysUtils.h>

#include <QProcess>

#include <functional>

namespace {

class TitulosPagarHistoricoTest : public TitulosPagarDetalheFixture {
protected:
  void NoHistorico(double titulo, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &Faz) {
    NaPagina(titulo, &TF_Titulo_Pagar_Detalhe::TabSheet3, Faz);
  }
  // The history's rows: situation, reversal, net value, document.
  static QStringList Linhas(TQuery *q) {
    QStringList l;
    for (q->First(); !q->Eof(); q->Next())
      l << q->FieldByName("SITUACAO")->AsString() + "|" + q->FieldByName("ESTORNO")->AsString() + "|" +
               q->FieldByName("VALOR_LIQUIDO")->AsString() + "|" + q->FieldByName("DOCUMENTO")->AsString();
    q->First();
    return l;
  }
  // The report printed to PDF and its first page as PNG, beside the screens; its texts.
  static QStringList Imprime(TF_Titulo_Pagar_Detalhe &d, const QString &nome) {
    d.PreparaRelatorio();
    d.RB_Relatorio->Prepare();
    const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QDir().mkpath(pasta);
    d.RB_Relatorio->WritePdf(pasta + "/" + nome + ".pdf");
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pasta + "/" + nome + ".pdf", pasta + "/" + nome});
    return d.RB_Relatorio->PageTexts(0);
  }
};

// A reversal shows the reversed settlement and the reversing movement (in red); the sum
// outside modalities adds the first and subtracts the second; "Em Aberto" is the open value.
TEST_F(TitulosPagarHistoricoTest, AReversalGivesTwoRowsThatCancelOut) {
  NoHistorico(130013, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Linhas(d.Q_Baixa), QStringList({"Aprovado|0|300|(TED) 4402", "Aprovado|1|300|(EST) 4402"}));
    EXPECT_EQ(d.Q_Baixa->FieldByName("DESCONTOS")->AsFloat(), 10);
    EXPECT_EQ(d.Soma_Baixas_Sem_Modalidade(), 0);
    Grab(&d, "titulo_pagar_detalhe_historico");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An invoice settlement names the invoice, or the goods return's note that paid it; one
// waiting for approval is listed and not counted as settled; the totals are the invoice's.
TEST_F(TitulosPagarHistoricoTest, InvoiceSettlementsAndThoseWaitingForApproval) {
  NoHistorico(130012, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Linhas(d.Q_Baixa),
              QStringList({"Aprovado|0|250|(DUP) FAT-9001", "Aguardando Aprovação|0|150|(DUP) FAT-9002"}));
    EXPECT_EQ(d.Q_Baixa->FieldByName("VALOR_LIQUIDADO")->AsFloat(), 250);
    EXPECT_EQ(d.Q_Baixa->FieldByName("ORIGEM")->AsString(), "Receber");
    EXPECT_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDADO_N")->AsFloat(), 250);
  });
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie)"
          " values (130000, 1, 7788, '1')");
  db.Exec("insert into kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) values (130000, 130000)");
  db.Exec("insert into kovra_mat.nota_devolucao_abatimento (id_nota_devolucao_abatimento, id_nota_devolucao,"
          " id_pagamento_fatura) values (130000, 130000, 130000)");
  NoHistorico(130012, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(d.Q_Baixa->FieldByName("DOCUMENTO")->AsString(), "(DEV-NF: 7788)");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The dollar title's settlement counts in the first foreign row and the report prints it;
// with no foreign currency configured nor paid, the row is hidden and the report carries
// "Em Aberto" one line higher; an empty history prints nothing.
TEST_F(TitulosPagarHistoricoTest, TheReportWithAndWithoutTheForeignLine) {
  NoHistorico(130003, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_TRUE(d.LbEstrangeira1->Visible());
    EXPECT_EQ(d.LbEstrangeira1->Caption(), "Liquidado (US$) ");
    EXPECT_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDADO1_E")->AsFloat(), 500);
    EXPECT_TRUE(d.pMoedaEstrangeira->Visible());
    Grab(&d, "titulo_pagar_detalhe_historico_dolar");
    const QStringList textos = Imprime(d, "titulo_pagar_historico_estrangeira");
    EXPECT_TRUE(textos.contains("Histórico Pagamento")) << textos.join(" | ").toStdString();
    EXPECT_EQ(textos.count("Liquidado"), 2) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains("500,00"));
    EXPECT_TRUE(textos.contains("Em Aberto"));
  });
  db.Exec("update kovra.config_kovra set moeda_estrangeira1 = null");
  NoHistorico(130002, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_FALSE(d.LbEstrangeira1->Visible());
    EXPECT_FALSE(d.pMoedaEstrangeira->Visible());
    EXPECT_EQ(d.Q_Baixa->FieldByName("CONCILIADO")->AsString(), "*");
    EXPECT_EQ(d.Q_Baixa->FieldByName("NUMERO_CONTA")->AsString(), "12345");
    const QStringList textos = Imprime(d, "titulo_pagar_historico");
    // the national line alone, under the screen's caption
    EXPECT_EQ(textos.count(d.LbNacional->Caption()), 1) << textos.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(d.ppEmAberto->Top(), 21.960);
    EXPECT_TRUE(textos.contains("(CHQ) 4471"));
  });
  NoHistorico(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_FALSE(d.b_imprimir->Enabled());
    dialogs.Answer(mrOk, "Não há Dados para Imprimir!");
    d.b_imprimirClick(d.b_imprimir);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The cancelled settlement of 130002, the electronic payment of 130001 the bank rejected
// (its page only for titles that have one, a 1899 settlement date shown empty) and the
// approved title's three steps after its creation, while the company asks two approvals.
TEST_F(TitulosPagarHistoricoTest, CancellationAndApprovalHistories) {
  NoHistorico(130002, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_HistoricoCancelamento, "VALOR"), QStringList{"800"});
    EXPECT_FALSE(d.TabSheet7->TabVisible());
    EXPECT_TRUE(d.tbsHistoricoAprovacao->TabVisible());
  });
  NoHistorico(130001, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_TRUE(d.TabSheet7->TabVisible());
    EXPECT_EQ(d.Q_HistoricoCancelamentoPagFor->FieldByName("RETORNO")->AsString(), "Rejeitado");
    EXPECT_EQ(d.Q_HistoricoCancelamentoPagFor->FieldByName("NUMERO_PAGAMENTO")->AsString(), "5501");
    EXPECT_TRUE(d.Q_HistoricoCancelamentoPagFor->FieldByName("DATA_BAIXA")->IsNull());
  });
  NoHistorico(130004, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_HistoricoAprovacao, "DESCRICAO_TIPO"), QStringList({"Criação", "Visto", "Aprovação", "Aprovação"}));
    EXPECT_EQ(Coluna(d.Q_HistoricoAprovacao, "USUARIO"), QStringList({"SUPERVISOR", "SUPERVISOR", "SUPERVISOR", "KOVRA"}));
    d.PageControl1->SetActivePage(d.tbsHistoricoAprovacao);
    Grab(&d, "titulo_pagar_detalhe_aprovacao");
  });
  db.Exec("update kovra_fin.parametros set qtde_aprovacao_financeira = 1");
  NoHistorico(130004, [&](TF_Titulo_Pagar_Detalhe &d) { EXPECT_FALSE(d.tbsHistoricoAprovacao->TabVisible()); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace

namespace {

// The currency changed on the title: leaving its edit shows the new currency's rate of today
// (not the one the title was read with) for a currency other than the two configured ones,
// and switches the foreign panels on, captioned with the currency's sign, or off.
TEST_F(TitulosPagarHistoricoTest, TheCurrencysExitShowsItsRateAndPanels) {
  NaPagina(131006, &TF_Titulo_Pagar_Detalhe::TabSheet1, [&](TF_Titulo_Pagar_Detalhe &d) {
    TField *indice = d.MainTable->FieldByName("CODIGO_INDICE");
    auto sai = [&](int codigo) {
      indice->SetAsInteger(codigo);
      Application->Invoke(d.DBEdit4, [&d] { d.DBEdit4->OnExit(d.DBEdit4); });
    };
    const struct {
      int codigo;
      bool cotacao, estrangeira;
      QString cifra, descricao;
    } casos[] = {
        {181, true, true, "", "DOLAR"},                // no configured currency: today's rate
        {36001, false, true, "US$", "DOLAR AMERICANO"},  // the configured foreign one
        {1, false, false, "", "REAL"},
    };
    for (const auto &c : casos) {
      SCOPED_TRACE(c.codigo);
      sai(c.codigo);
      EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_INDICE")->AsString(), c.descricao);
      EXPECT_EQ(d.Label45->Visible(), c.cotacao);
      EXPECT_EQ(d.DBText28->Visible(), c.cotacao);
      EXPECT_EQ(d.pCotacao->Visible(), c.estrangeira);
      EXPECT_EQ(d.pMoedaEstrangeira->Visible(), c.estrangeira);
      EXPECT_EQ(d.pMoedaNacional->Width(), c.estrangeira ? 409 : 608);
      if (c.estrangeira) EXPECT_EQ(d.lbMoedaEstrangeira->Caption(), c.cifra);
      if (c.cotacao)
        EXPECT_TRUE(d.MainTable->FieldByName("COTACAO_DIA")->AsString().startsWith(
            CurrentDate().toString("dd/MM/yyyy") + " - "))
            << d.MainTable->FieldByName("COTACAO_DIA")->AsString().toStdString();
    }
    d.MainTable->Cancel();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
