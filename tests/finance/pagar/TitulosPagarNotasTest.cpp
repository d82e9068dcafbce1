// The incoming notes of a payable title on its detail's "Nota Entrada" page, an advance's
// "Compensação", the advance titles that paid a title, its conversion and the sales-order
// panel, over the demo titles 130006 (of the open note 130502, with its scan), 130014 (an
// advance of 2,000.00 compensated by notes 130503 and 130504 and by paying 130015) and the
// conversion of 130016 into 130017; and the origin change that drops a title's notes.
#include "RegistroShell.h"
#include "TitulosPagarDetalheFixture.h"
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

class TitulosPagarNotasTest : public TitulosPagarArquivosFixture {
protected:
  void NasNotas(double titulo, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &Faz) {
    NaPagina(titulo, &TF_Titulo_Pagar_Detalhe::TabSheet6, Faz);
  }
  // Each row's columns joined by "|", sorted (the statement gives no order).
  static QStringList Linhas(TDataSet *q, std::initializer_list<const char *> campos) {
    QStringList l;
    for (q->First(); !q->Eof(); q->Next()) {
      QStringList c;
      for (const char *campo : campos) c << q->FieldByName(campo)->AsString();
      l << c.join("|");
    }
    q->First();
    l.sort();
    return l;
  }
  QString NotaDoTitulo(double titulo) const {
    return Committed(QString("select coalesce(sequencial_nota_entrada::text, '-') || '/' || origem ||"
                             " '/' || (select count(*) from kovra_mat.vencimentos_nota v"
                             " where v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"
                             " from kovra_fin.titulo_pagar t where sequencial_titulo_pagar = %1")
                         .arg(titulo, 0, 'f', 0));
  }
};

// A note's own title lists its note paid whole; "&Vencimentos" lists the note's titles;
// " &Anexos" lists the note's scan and the files of its title (under "Título - <number>") and
// opens the scan under its cleaned name, never as a program.
TEST_F(TitulosPagarNotasTest, ANoteTitleListsItsNoteItsTitlesAndItsAttachments) {
  RegistroShell shell;
  QString aberto;
  db.Exec("insert into kovra_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,"
          " nome_arquivo) values (130999, 130006, 'Boleto', 'boleto.pdf')");
  NasNotas(130006, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_TRUE(d.TabSheet6->TabVisible());
    EXPECT_EQ(d.TabSheet6->Caption(), "Nota Entrada");
    EXPECT_FALSE(d.gbTipoBaixa->Visible());
    EXPECT_EQ(Linhas(d.Q_NotaEntrada, {"NOTA_ENTRADA", "DESC_CATEGORIA", "VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}),
              QStringList{"130502|100001 - COMPRA DE MERCADORIAS|620|620|0"});
    EXPECT_EQ(d.DBGrid_NotaEntrada->FooterText(d.DBGrid_NotaEntrada->ColumnByFieldName("VALOR_PAGO")), "620,00");
    EXPECT_TRUE(d.B_AnexosNotaEntrada->Enabled());
    Grab(&d, "titulo_pagar_detalhe_nota_entrada");

    dialogs.OnModal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](TForm &form) {
      auto &v = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(form);
      EXPECT_EQ(Linhas(v.Q_VencimentosNotaEntrada, {"ORIGEM", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_ESPECIE", "VALOR",
                                                    "VALOR_ABERTO", "VALOR_LIQUIDADO"}),
                QStringList{"Notas de Entradas|130006|DUP|620|620|0"});
      Grab(&form, "titulo_pagar_vencimentos_nota_entrada");
      form.Close();
    });
    Clica(d.B_Vencimentos);

    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](TForm &form) {
      auto &a = static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(form);
      EXPECT_EQ(Linhas(a.Q_NotaEntradaAnexos, {"ORIGEM", "DESCRICAO", "NOME_ARQUIVO"}),
                QStringList({"Nota Entrada|Nota digitalizada|nf 130502.pdf", "Título - 130502|Boleto|boleto.pdf"}));
      Grab(&form, "titulo_pagar_anexos_nota_entrada");
      aberto = a.AbreArquivo();
      form.Close();
    });
    Clica(d.B_AnexosNotaEntrada);
    EXPECT_EQ(QFileInfo(aberto).fileName(), "nf_130502.pdf");
  });
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].second, aberto);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The advance's page is its compensation: each note it paid with its own amount, the
// settlement it paid, and the totals; the paid title lists the advance on its own page.
TEST_F(TitulosPagarNotasTest, AnAdvanceShowsItsCompensationAndThePaidTitleItsAdvance) {
  NasNotas(130014, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(d.TabSheet6->Caption(), "Compensação");
    EXPECT_TRUE(d.gbTipoBaixa->Visible());
    EXPECT_TRUE(d.p_Total->Visible());
    EXPECT_EQ(Linhas(d.Q_NotaEntrada, {"NOTA_ENTRADA", "VALOR_PAGO", "ADIANTAMENTO"}),
              QStringList({"130503|800|800", "130504|400|400"}));
    EXPECT_EQ(Linhas(d.Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}),
              QStringList{"2000|1500|0|500"});
    EXPECT_EQ(Linhas(d.Q_TipoBaixa, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_PAGO"}),
              QStringList{"130015|130015|300"});
    EXPECT_FALSE(d.tabTitulosAdiantamento->TabVisible());
    Grab(&d, "titulo_pagar_detalhe_compensacao");
    // the note's titles name the advance's origin; a note without attachments says so
    dialogs.OnModal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](TForm &form) {
      auto &v = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(form);
      EXPECT_EQ(Linhas(v.Q_VencimentosNotaEntrada, {"ORIGEM", "SEQUENCIAL_TITULO_PAGAR"}),
                QStringList{"Adiantamentos|130014"});
      form.Close();
    });
    Clica(d.B_Vencimentos);
    dialogs.Answer(mrOk, "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
    Clica(d.B_AnexosNotaEntrada);
  });
  NaPagina(130015, &TF_Titulo_Pagar_Detalhe::tabTitulosAdiantamento, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_TRUE(d.tabTitulosAdiantamento->TabVisible());
    EXPECT_EQ(Linhas(d.Q_TitulosAdiantamento, {"SEQUENCIAL_TITULO_PAGAR", "VALOR", "VALOR_PAGO", "TOTAL_PAGO"}),
              QStringList{"130014|2000|300|300"});
    EXPECT_EQ(d.Q_TitulosAdiantamento->FieldByName("TOTAL_PAGO")->DisplayText(), "300,00");
    Grab(&d, "titulo_pagar_detalhe_titulos_adiantamento");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Both sides of a conversion show it: what it consumed and what it produced; a title
// outside any conversion has no such page, nor a sales-order panel without a compensation.
TEST_F(TitulosPagarNotasTest, BothSidesOfAConversionShowItAndTheSalesOrderPanelNeedsACompensation) {
  for (double titulo : {130016.0, 130017.0})
    NaPagina(titulo, &TF_Titulo_Pagar_Detalhe::tbs_Conversao, [&](TF_Titulo_Pagar_Detalhe &d) {
      EXPECT_TRUE(d.tbs_Conversao->TabVisible()) << titulo;
      EXPECT_EQ(Linhas(d.Q_ConversaoOrigem, {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_ESPECIE", "VALOR"}),
                QStringList{"130016|DUP|500"});
      EXPECT_EQ(Linhas(d.Q_ConversaoDestino, {"SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_CONVERSAO", "VALOR"}),
                QStringList{"130017|130000|500"});
      if (titulo == 130017) Grab(&d, "titulo_pagar_detalhe_conversao");
    });
  NaPagina(130000, &TF_Titulo_Pagar_Detalhe::TabSheet1, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_FALSE(d.tbs_Conversao->TabVisible());
    EXPECT_FALSE(d.pnlOrdemVenda->Visible());
  });
  // a receivable of the title's party settled it by compensation
  db.Exec("insert into kovra_fin.cliente (codigo_cliente, razao_social) values (130000, 'PECUARIA BOA VISTA LTDA')"
          " on conflict do nothing");
  db.Exec("insert into kovra_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) values (13900, 'COMPENSACAO', 'CD')");
  db.Exec("insert into kovra_fin.transacao_liquidacao (id_transacao_liquidacao, data) values (130000, current_date)");
  db.Exec("insert into kovra_fin.transacao_tipo_baixa values (130000, 130000, 13900)");
  db.Exec("insert into kovra_fin.transacao_titulo_pagar values (130000, 130000)");
  db.Exec("insert into kovra_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, valor) values (130000, 36001, 1000)");
  db.Exec("insert into kovra_fin.transacao_receber_pagar values (130000, 130000, 130000, 130000)");
  NaPagina(130000, &TF_Titulo_Pagar_Detalhe::TabSheet1, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_TRUE(d.pnlOrdemVenda->Visible());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Leaving the notes' origins asks before the notes go: No keeps the origin; Yes drops them
// only with the title's save, and a title closed unsaved keeps them.
TEST_F(TitulosPagarNotasTest, AnOriginWithoutNotesDropsThemOnlyWhenTheTitleIsSaved) {
  const QString pergunta = "As notas relacionadas ao título serão excluidas!";
  auto escolheOutrasDespesas = [&](TF_Titulo_Pagar_Detalhe &d, int resposta) {
    dialogs.Answer(resposta, pergunta);
    Application->Invoke(d.RG_Origem, [&] {
      d.RG_OrigemEnter(d.RG_Origem);
      d.RG_Origem->Buttons(3)->SetChecked(true);
    });
  };
  NasNotas(130006, [&](TF_Titulo_Pagar_Detalhe &d) {
    ASSERT_TRUE(d.RG_Origem->Enabled());
    escolheOutrasDespesas(d, mrNo);
    EXPECT_EQ(d.RG_Origem->ItemIndex(), 0);
    EXPECT_EQ(d.MainTable->FieldByName("ORIGEM")->AsString(), "M");
    EXPECT_TRUE(d.TabSheet6->TabVisible());
    escolheOutrasDespesas(d, mrYes);
    EXPECT_EQ(d.MainTable->FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_FALSE(d.TabSheet6->TabVisible());
    EXPECT_EQ(NotaDoTitulo(130006), "130001/M/0") << "nothing written before the save";
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_EQ(NotaDoTitulo(130006), "130001/M/0");
  // a due-date row of another note goes with the direct link
  db.Exec("insert into kovra_mat.vencimentos_nota values (130000, 130006, 100.00)");
  NasNotas(130006, [&](TF_Titulo_Pagar_Detalhe &d) {
    escolheOutrasDespesas(d, mrYes);
    Clica(d.B_Grava);
  });
  EXPECT_EQ(NotaDoTitulo(130006), "-/D/0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The incoming invoice deletes one of its own titles through the payables: after the
// clerk's question the title goes with its apportionment, occurrences, attachments and
// due-date rows; a title the clerk may not see is not touched and nothing is asked.
TEST_F(TitulosPagarNotasTest, TheNoteDeletesItsOwnTitleWithItsRows) {
  db.Exec("insert into kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
          " valor, origem) values (130900, 130006, '4.1.1.01', 620, 'M')");
  db.Exec("insert into kovra_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar,"
          " id_ocorrencia_pagar, complemento) values (130900, 130006, 13003, 'Falei com o fornecedor')");
  db.Exec("insert into kovra_mat.vencimentos_nota values (130000, 130006, 620.00)");
  const QString filhos = "select (select count(*) from kovra_fin.titulo_pagar where sequencial_titulo_pagar = %1) || '/' ||"
                         " (select count(*) from kovra_fin.custo_titulo_pagar where sequencial_titulo_pagar = %1) || '/' ||"
                         " (select count(*) from kovra_fin.historico_ocorrencia where sequencial_titulo_pagar = %1) || '/' ||"
                         " (select count(*) from kovra_mat.vencimentos_nota where sequencial_titulo_pagar = %1)";
  dialogs.Answer(mrNo, "Deseja excluir registro?");
  EXPECT_TRUE(ExcluiTituloPagarNotaEntrada(130006));
  EXPECT_EQ(Committed(filhos.arg(130006)), "1/1/1/1");
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  EXPECT_TRUE(ExcluiTituloPagarNotaEntrada(130006));
  EXPECT_EQ(Committed(filhos.arg(130006)), "0/0/0/0");
  EXPECT_FALSE(ExcluiTituloPagarNotaEntrada(130009));
  EXPECT_EQ(Committed(filhos.arg(130009)), "1/0/0/0");
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

}  // namespace
