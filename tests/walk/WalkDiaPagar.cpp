// Payables: titles typed, apportioned, split, their notes, modalities and attachments,
// paid by bank, Pix, typed and read slips.
#include "DiaDaPlanta.h"

#include "BoletoLido.h"
#include "ContaDeEnergia.h"
#include "PseudoTerminal.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

using namespace planta;

// Opens the payables on one title (searched by its number) and the title's detail on a page;
// Fecha closes both again.
void AbreTituloAPagar(Clerk &c, const QString &numero, const QString &pagina) {
  c.Menu("ex_titulo_pagar");
  c.Window("F_Titulo_Pagar");
  c.Type("F_Titulo_Pagar", "Word_Search", numero);
  c.Click("F_Titulo_Pagar", "B_Pesquisa");
  c.ClickCell("F_Titulo_Pagar", "DBGrid1", "Número", numero, "Número");
  c.Click("F_Titulo_Pagar", "B_Altera");
  c.Window("F_Titulo_Pagar_Detalhe");
  c.Tab("F_Titulo_Pagar_Detalhe", "PageControl1", pagina);
}
// A new modality of the title, at the paying bank with the launch form chosen from its combo.
void NovaModalidade(Clerk &c, const QString &numero, const QString &banco, const QString &formas, const QString &forma) {
  const QString tela = "F_Titulo_Pagar_Detalhe_Modalidade";
  AbreTituloAPagar(c, numero, "Modalidade Pagamento");
  c.Click("F_Titulo_Pagar_Detalhe", "SpeedButton1");
  c.Window(tela);
  c.Type(tela, "DBEdit2", banco);
  c.Choose(tela, formas, forma);
}
void FechaTituloAPagar(Clerk &c) {
  for (const QString janela : {"F_Titulo_Pagar_Detalhe", "F_Titulo_Pagar"}) {
    c.Close(janela);
    c.Gone(janela);
  }
}

// Financeiro > Títulos a Pagar: the overdue title 130001 among the payables, then a new
// stand-alone title for supplier 130000 typed in the detail, stored, apportioned and split
// into instalments, the last one with the treasury's check as an occurrence.
TEST_F(Dia, LancaUmTituloAPagarAvulso) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Pagar", detalhe = "F_Titulo_Pagar_Detalhe";
    c.Step("titulos-pagar");
    c.Menu("ex_titulo_pagar");
    c.Window(lista);
    c.Check(lista, "CheckBox3", true);
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "DBGrid1", "Número", "130001");
    c.Grab();
    c.Foto("titulos-pagar");
    c.Step("titulos-pagar-novo");
    c.Click(lista, "B_Novo");
    c.Window(detalhe);
    c.Type(detalhe, "DBEdit1", "FRETE-77");
    c.Type(detalhe, "DBEdit2", "130000");
    c.Type(detalhe, "DBDateEdit2", CurrentDate().addDays(12).toString("dd/MM/yyyy"));
    c.Type(detalhe, "DBEdit7", "350,00");
    EXPECT_EQ(c.Text(detalhe, "DBText_DBEdit2"), "PECUARIA BOA VISTA LTDA");
    c.Grab();
    c.Foto("titulo-pagar");
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);
    EXPECT_EQ(Banco("select valor || '|' || to_char(data_vencimento, 'DD/MM/YYYY') || '|' || origem\n"
                    "  from kovra_fin.titulo_pagar where numero_titulo = 'FRETE-77'"),
              "350.00|" + CurrentDate().addDays(12).toString("dd/MM/yyyy") + "|D");
    // the title apportioned to the slaughter's administrative expenses, then split into two
    // more instalments, 30 days apart, each taking its share of the apportionment
    c.Step("titulos-pagar-distribuicao");
    c.Click(lista, "B_Pesquisa");
    c.ClickCell(lista, "DBGrid1", "Número", "FRETE-77", "Número");
    c.Click(lista, "B_Altera");
    c.Window(detalhe);
    c.Tab(detalhe, "PageControl1", "Distribuição Financeira");
    c.Click(detalhe, "b_adiciona");
    c.Window("F_Titulo_Pagar_Detalhe_Custo");
    c.Type("F_Titulo_Pagar_Detalhe_Custo", "edtEmpenho", "4.1.1.01");
    c.Type("F_Titulo_Pagar_Detalhe_Custo", "edtObjeto", "36001");
    c.Grab();
    c.Foto("titulo-pagar-distribuicao");
    c.Click("F_Titulo_Pagar_Detalhe_Custo", "B_Grava");
    c.Gone("F_Titulo_Pagar_Detalhe_Custo");
    EXPECT_EQ(c.Text(detalhe, "lblADistribuir"), "0,00");
    c.Step("titulos-pagar-parcelas");
    c.Click(detalhe, "b_parcela");
    c.Window("F_GerarParcelasContasPagar");
    c.Type("F_GerarParcelasContasPagar", "Edit1", "2");
    c.Grab();
    c.Click("F_GerarParcelasContasPagar", "B_OK");
    c.Answer("Confirma a criação das parcelas?", "Sim");
    c.Answer("Parcelas geradas com sucesso !", "OK");
    c.Close("F_GerarParcelasContasPagar");
    c.Gone("F_GerarParcelasContasPagar");
    EXPECT_EQ(c.Text(detalhe, "DBEdit1"), "FRETE-79");
    // the treasury's check noted on the last instalment
    c.Tab(detalhe, "PageControl1", "Ocorrências");
    c.Click(detalhe, "b_add_ocorrencia");
    c.Window("F_Titulo_Pagar_Detalhe_Ocorrencia");
    c.Type("F_Titulo_Pagar_Detalhe_Ocorrencia", "DBEdit1", "13006");
    c.Click("F_Titulo_Pagar_Detalhe_Ocorrencia", "B_Grava");
    c.Gone("F_Titulo_Pagar_Detalhe_Ocorrencia");
    c.Close(detalhe);
    c.Gone(detalhe);
    EXPECT_EQ(Banco("select string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY'), ', '\n"
                    "  order by numero_titulo) from kovra_fin.titulo_pagar where numero_titulo like 'FRETE-%'"),
              "FRETE-77 " + CurrentDate().addDays(12).toString("dd/MM/yyyy") + ", FRETE-78 " +
                  CurrentDate().addDays(42).toString("dd/MM/yyyy") + ", FRETE-79 " +
                  CurrentDate().addDays(72).toString("dd/MM/yyyy"));
    EXPECT_EQ(Banco("select string_agg(c.codigo_objeto_custo || ' ' || c.valor, ', ' order by t.numero_titulo)\n"
                    "  from kovra_fin.custo_titulo_pagar c join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar)\n"
                    " where t.numero_titulo like 'FRETE-%'"),
              "36001 350.00, 36001 350.00, 36001 350.00");
    EXPECT_EQ(Banco("select o.id_ocorrencia_pagar || ' ' || o.complemento from kovra_fin.historico_ocorrencia o\n"
                    "  join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar) where t.numero_titulo = 'FRETE-79'"),
              "13006 .");
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Pagar: the title of the open note 130502 shows its note paid whole,
// and "Vencimentos" lists the note's titles.
TEST_F(Dia, VeANotaDeUmTituloAPagar) {
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", vencimentos = "F_Titulo_Pagar_Vencimentos_Notas_Entrada";
    c.Step("titulos-pagar-nota");
    AbreTituloAPagar(c, "130502", "Nota Entrada");
    c.SeeInGrid(detalhe, "DBGrid_NotaEntrada", "Valor Pago", "620,00");
    c.Grab();
    c.Click(detalhe, "B_Vencimentos");
    c.Window(vencimentos);
    c.SeeInGrid(vencimentos, "DBGrid1", "Origem", "Notas de Entradas");
    c.Grab();
    c.Close(vencimentos);
    c.Gone(vencimentos);
    FechaTituloAPagar(c);
  });
}

// Financeiro > Títulos a Pagar: title 131000 paid half by a credit at Itaú and half by a PIX
// key at Bradesco lists both modalities, and leaves nothing to a new one; the PIX row opened
// again shows its key, and its sub-tab follows the launch form chosen.
TEST_F(Dia, VeAsModalidadesDeUmTituloAPagar) {
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe";
    c.Step("titulos-pagar-modalidades");
    AbreTituloAPagar(c, "131000", "Modalidade Pagamento");
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "237");
    EXPECT_FALSE(c.Enabled(detalhe, "SpeedButton1"));
    c.Grab();

    // the PIX row opened with "&Modifica": Bradesco's tab on its key; another launch form
    // puts the credit sub-tab in its place and the key's back again; left without saving
    const QString tela = "F_Titulo_Pagar_Detalhe_Modalidade";
    c.Step("titulos-pagar-modalidade-aberta");
    c.ClickCell(detalhe, "DBGrid3", "Banco", "237", "Banco");
    c.Click(detalhe, "SpeedButton2");
    c.Window(tela);
    EXPECT_TRUE(c.Visible(tela, "DBM_chave_pix"));
    EXPECT_EQ(c.Text(tela, "DBM_chave_pix"), "12345678909");
    c.Grab();
    c.Step("titulos-pagar-modalidade-outra-forma");
    c.Choose(tela, "DBCBFormaLancamentoBradesco", "Crédito em Conta Corrente\t");
    EXPECT_TRUE(c.Visible(tela, "dbAgFornBradesco"));
    EXPECT_FALSE(c.Visible(tela, "DBM_chave_pix"));
    c.Grab();
    c.Choose(tela, "DBCBFormaLancamentoBradesco", "Pix Transferência");
    EXPECT_TRUE(c.Visible(tela, "DBM_chave_pix"));
    EXPECT_FALSE(c.Visible(tela, "dbAgFornBradesco"));
    c.Click(tela, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(tela);
    FechaTituloAPagar(c);
  });
  EXPECT_EQ(Banco("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento || '/' || chave_pix, ';')"
                  " from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131000 and chave_pix is not null"),
            "237/45/12345678909");
}

// Financeiro > Títulos a Pagar: the salt purchase 130000 gets the scanned receipt picked in
// the file dialog, opened in the preview under its cleaned name and removed again; the
// script attached by mistake is not opened, and the opened copy goes with the detail.
TEST_F(Dia, AnexaAbreEExcluiUmArquivoDeUmTituloAPagar) {
  QTemporaryDir pasta;
  const QString recibo = pasta.filePath("recibo do sal.12.pdf");
  {
    QPdfWriter pdf(recibo);
    QPainter pintor(&pdf);
    pintor.drawText(QPointF(200, 400), "Recibo do sal mineral - 1.000,00");
  }
  const QString copia = QDir(qEnvironmentVariable("KOVRA_TEMP_DIR")).filePath("recibo_do_sal_12.pdf");
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", grade = "DBGrid_Anexos";
    c.Step("titulos-pagar-anexos");
    AbreTituloAPagar(c, "130000", "Anexos");
    c.SeeInGrid(detalhe, grade, "Arquivo", "atualiza.sh");
    EXPECT_TRUE(c.Enabled(detalhe, "B_ExcluiAnexos"));
    c.ClickCell(detalhe, grade, "Arquivo", "atualiza.sh", "Arquivo");
    c.Answer("O anexo atualiza.sh é um programa e não será aberto.", "OK");

    c.Step("titulos-pagar-anexa");
    AnexaArquivo(c, detalhe, "F_Titulo_Pagar_Detalhe_Anexos", recibo, "Recibo assinado do sal");
    c.SeeInGrid(detalhe, grade, "Arquivo", "recibo do sal.12.pdf");
    EXPECT_EQ(Banco("select descricao || '|' || length(arquivo) from kovra_fin.titulo_pagar_anexos"
                    " where nome_arquivo = 'recibo do sal.12.pdf' and sequencial_titulo_pagar = 130000"),
              "Recibo assinado do sal|" + QString::number(QFileInfo(recibo).size()));

    c.Step("titulos-pagar-anexo-aberto");
    c.ClickCell(detalhe, grade, "Arquivo", "recibo do sal.12.pdf", "Arquivo");
    c.Window("PrintPreview");
    EXPECT_EQ(c.Gui([] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "PrintPreview" && w->isVisible()) return w->windowTitle();
      return QString();
    }), "recibo_do_sal_12.pdf");
    EXPECT_TRUE(QFile::exists(copia));
    c.Press("Fechar");
    c.Gone("PrintPreview");

    c.Step("titulos-pagar-anexo-excluido");
    c.ClickCell(detalhe, grade, "Arquivo", "recibo do sal.12.pdf", "Descrição");
    c.Click(detalhe, "B_ExcluiAnexos");
    c.Answer("Deseja excluir registro?", "Sim");
    c.WaitFor([&] { return !c.Column(detalhe, grade, "Arquivo").contains("recibo do sal.12.pdf"); },
              "o anexo fora da grade", 10000);
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_pagar_anexos where sequencial_titulo_pagar = 130000"), "4");
    c.Grab();
    FechaTituloAPagar(c);
    EXPECT_FALSE(QFile::exists(copia));
  });
}

// Financeiro > Títulos a Pagar: title 131006 of Laticínios Prado Verde paid half by a credit at
// Itaú and half by his PIX key at Bradesco on the modality screen, stored and read back; then
// his account updated from the Itaú row with "&Atualizar Fornecedor", leading zeros kept.
TEST_F(Dia, PagaUmTituloAPagarMetadeNoItauMetadePorPix) {
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", tela = "F_Titulo_Pagar_Detalhe_Modalidade";
    c.Step("titulos-pagar-modalidade-itau");
    NovaModalidade(c, "131006", "341", "dbFormaLancamentoItau", "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    c.Type(tela, "dbValorItau", "300,00");
    c.Type(tela, "dbeCnpjCpfItau", "11222333000181");
    c.Grab();
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.Step("titulos-pagar-modalidade-pix");
    c.Click(detalhe, "SpeedButton1");
    c.Window(tela);
    c.Type(tela, "DBEdit2", "237");
    c.Choose(tela, "DBCBFormaLancamentoBradesco", "Pix Transferência");
    c.Type(tela, "dbeCnpjCpfBradesco", "11222333000181");
    c.Grab();
    c.Foto("modalidade-pix");
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "237");
    EXPECT_FALSE(c.Enabled(detalhe, "SpeedButton1")) << "nothing left to a third";
    EXPECT_EQ(c.Text(detalhe, "DBText_ValorCarteira"), "0,00");
    c.Grab();
    c.Step("titulos-pagar-atualiza-fornecedor");
    c.ClickCell(detalhe, "DBGrid3", "Banco", "341", "Banco");
    c.Click(detalhe, "SpeedButton2");
    c.Window(tela);
    c.Type(tela, "dbCcFornItau", "0098765");
    c.Click(tela, "B_AtualizaCadForn");
    c.Answer("Confirma a atualização dos dados", "Sim");
    c.Answer("Dados atualizados!", "OK");
    c.Grab();
    c.Click(tela, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(tela);
    FechaTituloAPagar(c);
  });
  EXPECT_EQ(Banco("select codigo_agencia || '/' || conta_corrente from kovra_mat.fornecedor where codigo_fornecedor = 131000"),
            "0123/0098765");
  EXPECT_EQ(Banco("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento || '/' || valor || '/' ||"
                  " coalesce(conta_corrente_fornecedor, chave_pix), ';' order by id_titulo_pagar_modalidade)"
                  " from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131006"),
            "341/01/300.00/0045678;237/45/300.00/11222333000181");
}

// Title 132000 (150.00) paid by Itaú's slip typed as its typed line at Itaú: the slip's bank
// brings its default barcode type, the line is checked and cut into the grid's fields when
// it is left; stored and opened again with the same fields.
TEST_F(Dia, PagaUmTituloAPagarPorBoletoDigitado) {
  // Itaú's slip of 150,00 due in twelve days (a slip due before the title's issue is refused)
  const QString codigo = febraban::CodigoBarras(
      "341", febraban::FatorVencimento(CurrentDate().addDays(12), CurrentDate(), "341"), 15000, "1091234567800057123457000");
  const QString linha = febraban::LinhaDigitavel(codigo);
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", tela = "F_Titulo_Pagar_Detalhe_Modalidade";
    c.Step("titulos-pagar-boleto-itau");
    NovaModalidade(c, "132000", "341", "dbFormaLancamentoItau", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    c.Type(tela, "dbtCodBancoFornItau", "341");
    EXPECT_EQ(c.Text(tela, "lblTipoCodBarItau"), "ITAU CARTEIRA 109");
    c.Pick(tela, "rgTipoLayoutItau", "Linha Digitável");
    c.Type(tela, "edtCodBarItau", linha);
    c.Type(tela, "dbValorItau", "150,00");
    c.Type(tela, "dbeCnpjCpfItau", "11222333000181");
    c.Grab();
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.Step("titulos-pagar-boleto-itau-reaberto");
    c.ClickCell(detalhe, "DBGrid3", "Banco", "341", "Banco");
    c.Click(detalhe, "SpeedButton2");
    c.Window(tela);
    c.Grab();
    c.Click(tela, "B_Sair");
    c.Gone(tela);
    FechaTituloAPagar(c);
  });
  EXPECT_EQ(Banco("select codigo_banco || '/' || fator_vencimento || '/' || valor_documento || '/' || campo_livre || '/' ||"
                  " nosso_numero || '/' || carteira from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 132000"),
            "341/" + codigo.mid(5, 4) + "/150.00/1091234567800057123457000/12345678/109");
}

// Financeiro > Títulos a Pagar at the payables desk "PAGAR01" (its serial barcode reader on
// COM3, here a pseudo-terminal): title 132003's electricity bill read at Santander, the value
// and due date taken from the barcode when the clerk leaves its edit, and stored.
TEST_F(Dia, PagaUmaContaAPagarLidaPeloLeitor) {
  PseudoTerminal leitor;
  qputenv("KOVRA_COM3", leitor.path.toLocal8Bit());
  qputenv("KOVRA_COMPUTER_NAME", "PAGAR01");
  const QDate vencimento = QDate::fromString(
      Banco("select to_char(data_vencimento, 'YYYY-MM-DD') from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 132003"),
      Qt::ISODate);
  const QString conta = ContaDeEnergia(vencimento);
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", tela = "F_Titulo_Pagar_Detalhe_Modalidade",
                  barra = "edtCodBarraSantanderCtaTriComCodigoBarra";
    c.Step("titulos-pagar-conta-leitor");
    NovaModalidade(c, "132003", "33", "dbFormaLancamentoSantander", "Pagamento de Contas e Tributos com Código de Barras");
    EXPECT_EQ(c.Text(tela, "Label269"), "Leitor CodBar ativado");
    // the clerk's click into the barcode edit, then the scan: the code shows, nothing is cut yet
    QWidget *modalidade = c.Window(tela);
    c.Gui([&] {
      QWidget *edit = modalidade->findChild<QWidget *>(barra);
      modalidade->activateWindow();
      edit->setFocus(Qt::MouseFocusReason);
    });
    leitor.Send("  " + conta.toLatin1() + " \r\n");
    c.WaitFor([&] { return c.Text(tela, barra) == conta; }, "a conta lida pelo leitor", 15000);
    EXPECT_EQ(c.Text(tela, "edtLinDig4SantanderCtaTriComCodigoBarra"), "");
    c.Grab();

    c.Step("titulos-pagar-conta-lida");
    c.Key(tela, Qt::Key_Tab);
    c.WaitFor([&] { return c.Text(tela, "edtLinDig4SantanderCtaTriComCodigoBarra") == "789012345003"; },
              "a linha digitável da conta", 10000);
    EXPECT_EQ(c.Text(tela, "edtValorSantanderCtaTriComCodigoBarra"), "187,50");
    EXPECT_EQ(c.Text(tela, "edtDataVencimentoSantanderCtaTriComCodigoBarra"), vencimento.toString("dd/MM/yyyy"));
    c.Type(tela, "dbePagamentoContasSantander", CurrentDate().toString("dd/MM/yyyy"));
    c.Grab();

    c.Step("titulos-pagar-conta-gravada");
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "33");
    c.Grab();
    FechaTituloAPagar(c);
  });
  qunsetenv("KOVRA_COM3");
  qunsetenv("KOVRA_COMPUTER_NAME");
  EXPECT_EQ(Banco("select codigo_barra_boleto || '|' || linha_digitavel_boleto || '|' || valor || '|' || valor_documento"
                  " || '|' || to_char(data_vencimento_boleto, 'YYYY-MM-DD') from kovra_fin.titulo_pagar_modalidade"
                  " where sequencial_titulo_pagar = 132003"),
            conta + "|" + arrecadacao::LinhaDigitavel(conta) + "|187.50|187.50|" + vencimento.toString(Qt::ISODate));
}

}  // namespace
