// The invoiced-notes browser and the print contract its layouts read: a layout stand-in
// exported by this program receives F_Nota_Faturada and records what each caller left.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "HostImpressao.h"
#include "U_AtualizaObservacaoNota.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_Faturamento_Mensagem.h"
#include "U_NFe.h"
#include "U_Nota_Faturada.h"
#include "U_Nota_Faturada_Volumes.h"
#include "U_Nota_Fiscal_Cancela.h"

#include <DBGrids.h>
#include <ReportComponents.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QHeaderView>
#include <QTableView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#define LAYOUT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The ICMS rule of a demo group for the run's category 1 and a destination state.
QString Regra(int grupo, const char *uf) {
  return QString("(select id_item_grupo_icms from kovra_ven.item_grupo_icms where id_grupo_icms = %1 and "
                 "sequencial_categoria_pedido = 1 and destino = '%2')")
      .arg(grupo)
      .arg(uf);
}

// What a layout saw at its call.
struct TVisto {
  int chamadas = 0;
  QString clausula_in, sql_impressao, sql_duplicata;
  QStringList chave0, chave1, notasImpressas;
  // per note, what the stand-in layout prints from the contract's queries
  QStringList impresso;
  // per note, its lines as a layout of the companies that sell by product line prints them:
  // the rows of Q_Item_Pedido, then those of Q_Obs_Sabrin and of Q_Nota_Farinha
  QStringList linhas;
  // per note, the observation rows of Q_Observacao_MetodoC, then those of Q_ObservacaoZirevevi
  QList<QStringList> observacoes;
  // per note, the rows of the contract's other queries, each prefixed by the query's name
  QStringList contrato;
  // the trade-bill rows of the selected notes, then those of the text for notes without titles
  QStringList duplicatas;
  double numero_nota_inicial = -1, controla_formulario = -1;
  bool VerificouCondEspeciais = true;
};
TVisto visto;

// Every row of a query the layout opened for the note, its fields joined by "|".
QStringList Linhas(TQuery &q, const QString &parametro, double chave, const QStringList &campos) {
  q.Close();
  q.ParamByName(parametro)->SetValue(chave);
  q.Open();
  QStringList linhas;
  for (; !q.Eof(); q.Next()) {
    QStringList valores;
    for (const QString &campo : campos) valores << q.FieldByName(campo)->AsString();
    linhas << valores.join("|");
  }
  return linhas;
}

QStringList ListaDeChaves(int chave) {
  QStringList numeros;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(QString("SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = %1 ORDER BY NUMERO").arg(chave));
  q.Open();
  for (; !q.Eof(); q.Next()) numeros << q.FieldByName("NUMERO")->AsString();
  return numeros;
}

}  // namespace

// A note layout as the packing companies write theirs: rebuilds the print query from
// sql_impressao and key list 0.
LAYOUT_EXPORT void ex_layout_nota_teste(TF_Nota_Faturada **form) {
  TF_Nota_Faturada &f = **form;
  ++visto.chamadas;
  visto.clausula_in = f.clausula_in;
  visto.sql_impressao = f.sql_impressao;
  visto.chave0 = ListaDeChaves(0);
  visto.chave1 = ListaDeChaves(1);
  visto.numero_nota_inicial = f.numero_nota_inicial;
  visto.controla_formulario = f.controla_formulario;
  f.Q_Imprime_Nota->Close();
  f.Q_Imprime_Nota->SQL()->SetText(f.sql_impressao + (f.clausula_in.isEmpty()
      ? " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"
      : " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" + f.clausula_in + ")") + " ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  f.Q_Imprime_Nota->Open();
  visto.notasImpressas.clear();
  for (; !f.Q_Imprime_Nota->Eof(); f.Q_Imprime_Nota->Next()) {
    const double chave = f.Q_Imprime_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    f.Q_Item_Nota->Close();
    f.Q_Item_Nota->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(chave);
    f.Q_Item_Nota->Open();
    visto.notasImpressas << f.Q_Imprime_Nota->FieldByName("NOTA_SAIDA")->AsString();
    TQuery &n = *f.Q_Imprime_Nota;
    QString linha = n.FieldByName("NOTA_SAIDA")->AsString() + " " + n.FieldByName("NOME_CLIENTE")->AsString() + " | " +
                    n.FieldByName("ENDERECO_CLIENTE")->AsString() + " | ICMS " + n.FieldByName("BASE_ICMS")->AsString() +
                    "/" + n.FieldByName("IMPOSTO_ICMS")->AsString() + " | frete " + n.FieldByName("TIPO_FRETE")->AsString();
    for (TQuery &i = *f.Q_Item_Nota; !i.Eof(); i.Next())
      linha += " | " + i.FieldByName("DESCRICAO")->AsString() + " " + i.FieldByName("PESO_LIQUIDO")->AsString() + " x " +
               i.FieldByName("VALOR_UNITARIO")->AsString() + " (" + i.FieldByName("TIPO_FRETE")->AsString() + ")";
    TQuery &t = *f.Q_TituloNota;
    t.Close();
    t.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(chave);
    t.Open();
    for (; !t.Eof(); t.Next())
      linha += " | " + t.FieldByName("NUMERO_TITULO")->AsString() + " " + t.FieldByName("VENCIMENTO")->AsString() + " " +
               t.FieldByName("VALOR_PARCELA")->AsString();
    f.Q_PesoNota->Close();
    f.Q_PesoNota->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(chave);
    f.Q_PesoNota->Open();
    linha += " | peso " + f.Q_PesoNota->FieldByName("PESO_LIQUIDO")->AsString() + "/" +
             f.Q_PesoNota->FieldByName("PESO_BRUTO")->AsString();
    visto.impresso << linha;
    visto.linhas << n.FieldByName("NOTA_SAIDA")->AsString() + ":";
    visto.linhas << Linhas(*f.Q_Item_Pedido, "SEQ_NOTA", chave,
                           {"CODIGO_ICMS", "CODIGO_PRODUTO", "NOME_PRODUTO", "NOME_LINHA", "NOME_GRUPO",
                            "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO",
                            "VALOR_TOTAL_PRODUTO", "ALIQUOTA_ICMS", "VALOR_SUBSTITUICAO", "OBSERVACAO_PRODUTO",
                            "OBSERVACAO"});
    visto.linhas << Linhas(*f.Q_Obs_Sabrin, "SEQ_NOTA", chave, {"OBSERVACAO"});
    visto.linhas << Linhas(*f.Q_Nota_Farinha, "sequencial_nota_saida", chave,
                           {"TIPO_FRETE", "ALIQUOTA_FRETE", "VALOR_TOTAL", "QUANTIDADE"});
    const auto contrato = [&](TQuery *q, const QString &parametro, const QStringList &campos) {
      for (const QString &l : Linhas(*q, parametro, chave, campos))
        visto.contrato << n.FieldByName("NOTA_SAIDA")->AsString() + " " + q->Name() + ": " + l;
    };
    QStringList cabecalho;
    for (const char *campo : {"NOME_ENTIDADE_CLIENTE", "UF_CLIENTE", "CGC_CLIENTE", "CEP_CLIENTE", "ENDERECO_COBRANCA",
                              "CATEGORIA_PEDIDO_NOTA", "DESCRICAO_CATEGORIA", "ORDEM_CARREGAMENTO", "OBSERVACOES",
                              "RAZAO_SOCIAL_TRANSPORTADORA", "PLACA_VEICULO", "PRAZO_PAGAMENTO", "DIAS"})
      cabecalho << n.FieldByName(campo)->AsString();
    visto.contrato << n.FieldByName("NOTA_SAIDA")->AsString() + " Q_Imprime_Nota: " + cabecalho.join("|");
    contrato(f.Q_Item_Nota, "SEQUENCIAL_NOTA_SAIDA",
             {"CODIGO_PRODUTO", "DESCRICAO", "PESO_LIQUIDO", "TOTAL_ITEM", "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "VALOR_IPI",
              "NBM", "CODIGO_CLASSIFICACAO", "CLASSIFICACAO_FISCAL", "TIPO_FRETE"});
    contrato(f.Q_Item_Nota_MetodoC, "SEQUENCIAL_NOTA_SAIDA",
             {"QUANTIDADE_REGISTROS", "CODIGO_PRODUTO", "DESCRICAO", "PESO_LIQUIDO", "TOTAL_ITEM", "CODIGO_NCM",
              "TOTAL_PRODUTOS"});
    contrato(f.Q_Item_Nota_Frig, "SEQUENCIAL_NOTA_SAIDA",
             {"TIPO", "CODIGO_PRODUTO", "DESCRICAO", "PESO_LIQUIDO", "TOTAL_ITEM", "QUANTIDADE_REGISTROS",
              "TOTAL_PRODUTOS"});
    contrato(f.Q_Resumo, "SEQUENCIAL_NOTA_SAIDA",
             {"CODIGO_NATUREZA_OPERACAO", "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO", "OBSERVACAO", "CONTADOR"});
    // the observations as a layout prints them, through each of the two texts it chooses from
    for (TQuery *texto : {f.Q_Observacao_MetodoC, f.Q_ObservacaoZirevevi}) {
      f.Q_Observacao->Close();
      f.Q_Observacao->SQL()->SetText(texto->SQL()->Text());
      visto.observacoes << Linhas(*f.Q_Observacao, "SEQUENCIAL_NOTA_SAIDA", chave, {"OBSERVACAO"});
    }
  }
}

// A trade-bill layout: rebuilds its query from sql_impressao_duplicata and key list 0.
LAYOUT_EXPORT void ex_layout_duplicata_teste(TF_Nota_Faturada **form) {
  TF_Nota_Faturada &f = **form;
  ++visto.chamadas;
  visto.clausula_in = f.clausula_in;
  visto.sql_duplicata = f.sql_impressao_duplicata;
  visto.chave0 = ListaDeChaves(0);
  visto.chave1 = ListaDeChaves(1);
  visto.VerificouCondEspeciais = f.VerificouCondEspeciais;
  f.Q_Impressao_Duplicata->Close();
  f.Q_Impressao_Duplicata->SQL()->SetText(f.sql_impressao_duplicata +
                                          "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) "
                                          "order by nf.nota_saida");
  f.Q_Impressao_Duplicata->Open();
  const QStringList campos = {"nota_saida", "numero_titulo", "data_vencimento", "desconto", "valor", "data_desconto",
                              "endereco"};
  visto.duplicatas.clear();
  for (TQuery &q = *f.Q_Impressao_Duplicata; !q.Eof(); q.Next()) {
    QStringList valores;
    for (const QString &campo : campos) valores << q.FieldByName(campo)->AsString();
    visto.duplicatas << valores.join("|");
  }
  TQuery sem;
  sem.SetDatabaseName("Data_Base");
  sem.SQL()->SetText(f.Q_DuplicataSemTitulo->SQL()->Text() +
                     "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) "
                     "order by nf.nota_saida, data_vencimento");
  sem.Open();
  for (; !sem.Eof(); sem.Next()) {
    QStringList valores;
    for (const QString &campo : campos) valores << sem.FieldByName(campo)->AsString();
    visto.duplicatas << "sem título: " + valores.join("|");
  }
  f.VerificouCondEspeciais = true;
}

namespace {

TEST(NotaFaturadaContrato, AlignmentRoutinesPadButNeverCutExceptRetSpace) {
  TF_Nota_Faturada f(nullptr);
  struct Caso {
    QString (TF_Nota_Faturada::*rotina)(const QString &, int) const;
    QString texto;
    int largura;
    QString esperado;
  } casos[] = {
      {&TF_Nota_Faturada::RetRec, "123", 5, "  123"},   {&TF_Nota_Faturada::RetRec, "123456", 5, "123456"},
      {&TF_Nota_Faturada::RetRec, "", 3, "   "},        {&TF_Nota_Faturada::RetRec, "12", -1, "12"},
      {&TF_Nota_Faturada::RetZero, "7", 4, "0007"},     {&TF_Nota_Faturada::RetZero, "12345", 4, "12345"},
      {&TF_Nota_Faturada::RetSpace, "AB", 4, "AB  "},   {&TF_Nota_Faturada::RetSpace, "ABCDEF", 4, "ABCD"},
      {&TF_Nota_Faturada::RetSpace, "AB", 0, ""},       {&TF_Nota_Faturada::RetSpace, "AB", -2, ""},
      {&TF_Nota_Faturada::RetSpace, "ÇÃO", 5, "ÇÃO  "},
  };
  for (const Caso &c : casos)
    EXPECT_EQ((f.*c.rotina)(c.texto, c.largura), c.esperado) << c.texto.toStdString() << " " << c.largura;

  QTemporaryFile arquivo;
  ASSERT_TRUE(arquivo.open());
  f.F.setFileName(arquivo.fileName());
  ASSERT_TRUE(f.F.open(QIODevice::WriteOnly));
  f.num = 0;
  f.pula_linha(nullptr);
  f.num = 3;
  f.pula_linha(nullptr);
  f.F.close();
  EXPECT_EQ(f.F.size(), 6);
  f.num = 1;  // closed file: the write fails loudly
  EXPECT_THROW(f.pula_linha(nullptr), Exception);
}

TEST(NotaFaturadaContrato, BuiltWithoutTheInvoicingScreen) {
  ASSERT_EQ(F_Faturamento, nullptr);
  TF_Nota_Faturada f(nullptr);
  struct Geometria {
    TRDprint *impressora;
    int linhas, colunas;
    TTamanhoQteLPP lpp;
    TFonteTamanhoPadrao passo;
  } geometrias[] = {{f.RDprint, 72, 170, Seis, S20cpp},  {f.RDprint1, 64, 80, Oito, S17cpp},
                    {f.RDprint2, 66, 80, Seis, S12cpp},  {f.RDprint3, 66, 80, Seis, S12cpp},
                    {f.RDprint4, 66, 80, Seis, S10cpp},  {f.RDPrintDup, 36, 80, Seis, S10cpp},
                    {f.RDReceituario, 66, 80, Seis, S12cpp}};
  for (const Geometria &g : geometrias) {
    SCOPED_TRACE(g.impressora->Name().toStdString());
    EXPECT_EQ(g.impressora->Owner(), &f);
    EXPECT_EQ(g.impressora->TamanhoQteLinhas(), g.linhas);
    EXPECT_EQ(g.impressora->TamanhoQteColunas(), g.colunas);
    EXPECT_EQ(g.impressora->TamanhoQteLPP(), g.lpp);
    EXPECT_EQ(g.impressora->FonteTamanhoPadrao(), g.passo);
    EXPECT_EQ(g.impressora->PortaComunicacao(), "LPT1");
    EXPECT_FALSE(g.impressora->OpcoesPreview()->Preview());
  }
  f.Extenso1->SetValue(2.01);
  EXPECT_TRUE(f.Extenso1->Text().contains("reais")) << f.Extenso1->Text().toStdString();
  EXPECT_TRUE(f.Extenso1->Text().contains("centavo")) << f.Extenso1->Text().toStdString();
}

class NotaFaturadaTest : public FaturamentoFixture {
protected:
  // A print of the selected notes as the clerk asks it: the grid put on a note the button
  // serves first (it is greyed on a cancelled or denied one), the selection kept.
  static void Imprime(TF_Nota_Faturada &f, TControl *botao) {
    TDataSet *q = f.Q_Nota_Fiscal;
    if (!botao->Enabled())
      for (q->First(); !botao->Enabled() && !q->Eof(); q->Next()) {
      }
    Clica(botao);
  }
  void SetUp() override {
    FaturamentoFixture::SetUp();
    visto = {};
    db.Exec("update kovra.config_kovra set imprime_nota_saida = 'ex_layout_nota_teste', "
            "imprime_duplicata = ' ex_layout_duplicata_teste ', controla_formulario = 0");
    // printed on pre-printed forms unless a test turns the NF-e on
    db.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
  }
  void TearDown() override {
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    FaturamentoFixture::TearDown();
  }
  // The day a title of the run's notes falls due that many days from today: a weekend or a
  // holiday of company 1 (or of every company) puts it off to the next business day.
  QDate Vencimento(int dias) {
    QDate d = CurrentDate().addDays(dias);
    const auto feriado = [&](QDate dia) {
      return TelaFixture::Committed("select count(*) from kovra_fin.feriado where data::date = date '" +
                                    dia.toString("yyyy-MM-dd") +
                                    "' and (codigo_empresa is null or codigo_empresa = 1)") != "0";
    };
    while (d.dayOfWeek() >= 6 || feriado(d)) d = d.addDays(1);
    return d;
  }
  // The browser on a load list, every row selected; the invoicing screen's own when it is shown.
  TF_Nota_Faturada &Browser(double romaneio) {
    if (!F_Nota_Faturada) F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
    F_Nota_Faturada->Ativa_Query(romaneio);
    F_Nota_Faturada->Show();
    Clica(F_Nota_Faturada->b_Selecionar);
    return *F_Nota_Faturada;
  }
  // Two approved orders added to load list 2009 beside its invoiced one, of customers 1003 and
  // 1002, invoiced by the screen's "Faturar": the run's notes 1240 (450,00) and 1241
  // (1.250,00) in 'G' beside the demo's cancelled 1101, denied 1102 and printed 1238. Their
  // keys in number order.
  QStringList FaturaPedidos2009(const std::function<void()> &antesDoFaturamento = {}) {
    db.Exec("insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
            "sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, "
            "expedido, ordem_carregamento) values "
            "(6060, 16060, 1, 1003, 1, trunc(oracle.sysdate()), 2009, 'A', 2, 1, 2), "
            "(6061, 16061, 1, 1002, 1, trunc(oracle.sysdate()), 2009, 'A', 2, 1, 3)");
    db.Exec("insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
            "peso, codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, "
            "preco_unitario, expedido) values (660, 6060, 1, 12, 180, 1, 12, 12, 180, 182, 2.50, 1), "
            "(661, 6061, 2, 40, 500, 1, 40, 40, 500, 505, 2.50, 1)");
    if (antesDoFaturamento) antesDoFaturamento();
    if (!F_Faturamento) TelaListada();
    Fatura(2009);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    return TelaFixture::Committed("select string_agg(sequencial_nota_saida::text, ',' order by nota_saida) "
                                  "from kovra_mat.nota_saida where sequencial_pedido in (6060, 6061)")
        .split(',');
  }
  // The run's notes of load list 3001 of the farm-supply company: its demo order and as many
  // more of customers 1002 and 1003 in turn, invoiced by "Faturar"; numbered from 1 in 'G'.
  // Their keys in number order.
  QStringList FaturaAgricola(int pedidos = 2) {
    db.Exec(QString("insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                    "sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, "
                    "expedido, ordem_carregamento) select 8001 + g, 18001 + g, 3, 1002 + mod(g + 1, 2), 1, "
                    "trunc(oracle.sysdate()), 3001, 'A', 2, 1, 1 + g from generate_series(1, %1) g")
                .arg(pedidos));
    db.Exec(QString("insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                    "quantidade, codigo_almoxarifado, quantidade_faturar, quantidade_expedido, preco_unitario, expedido) "
                    "select 801 + g, 8001 + g, 7, 2, 1, 2, 2, 35.00, 1 from generate_series(1, %1) g")
                .arg(pedidos));
    if (!F_Faturamento) Tela();
    EmpresaAgricola();
    Fatura(3001);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    return TelaFixture::Committed("select string_agg(sequencial_nota_saida::text, ',' order by nota_saida) "
                                  "from kovra_mat.nota_saida where sequencial_romaneio = 3001")
        .split(',');
  }
};

TEST_F(NotaFaturadaTest, NotePrintOfAPackingCompanyHandsTheLiveNotesInKeyListZero) {
  const QStringList notas = FaturaPedidos2009();
  TF_Nota_Faturada &f = Browser(2009);
  EXPECT_EQ(Coluna(f.Q_Nota_Fiscal, "NOTA_SAIDA"), QStringList({"1101", "1102", "1238", "1240", "1241"}));
  EXPECT_EQ(Coluna(f.Q_Nota_Fiscal, "DESCRICAO_SITUACAO"),
            QStringList({"Cancelada", "Denegada", "Impressa", "Gerada", "Gerada"}));
  EXPECT_EQ(f.L_Quantidade->Caption(), "Quantidade: 5");
  EXPECT_EQ(f.L_Valor_Total->Caption(), "Valor Total: 11.868,00");
  f.DBGrid1->SelectedRows()->Clear();
  Grab(&f, "nota_faturada");
  Clica(f.b_Selecionar);
  Imprime(f, f.b_imprime_nota);
  ASSERT_EQ(visto.chamadas, 1);
  EXPECT_EQ(visto.chave0, QStringList({"1001", notas[0], notas[1]}));
  EXPECT_TRUE(visto.clausula_in.isEmpty());
  EXPECT_EQ(visto.notasImpressas, QStringList({"1238", "1240", "1241"}));
  EXPECT_EQ(visto.sql_impressao, f.sql_impressao);
  EXPECT_EQ(visto.controla_formulario, 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The grid takes the whole form between the toolbar and the totals, and every column
// shows whole, the last ("Saída") among them.
TEST_F(NotaFaturadaTest, TheGridFillsTheFormAndShowsEveryColumnWhole) {
  FaturaPedidos2009();
  TF_Nota_Faturada &f = Browser(2009);
  QCoreApplication::processEvents();
  QWidget *grade = f.DBGrid1->Widget();
  const QWidget *cliente = grade->parentWidget();
  EXPECT_EQ(grade->width(), cliente->width());
  EXPECT_EQ(grade->y() + grade->height(), f.Panel_Totais->Widget()->y());
  auto *view = grade->findChild<QTableView *>();
  ASSERT_NE(view, nullptr);
  const QHeaderView *titulos = view->horizontalHeader();
  const int ultima = titulos->logicalIndex(titulos->count() - 1 - [&] {
    int ocultas = 0;
    for (int i = titulos->count() - 1; i >= 0 && titulos->isSectionHidden(titulos->logicalIndex(i)); --i) ++ocultas;
    return ocultas;
  }());
  EXPECT_EQ(view->model()->headerData(ultima, Qt::Horizontal).toString(), "Saída");
  EXPECT_LE(titulos->sectionViewportPosition(ultima) + titulos->sectionSize(ultima), view->viewport()->width());
  EXPECT_GE(titulos->sectionSize(ultima), titulos->fontMetrics().horizontalAdvance("00/00/0000"));
}

TEST_F(NotaFaturadaTest, OtherCompaniesGetCommaSeparatedIntegerKeys) {
  const QStringList n = FaturaAgricola();
  ASSERT_EQ(n.size(), 3);
  // the second cancelled, the third printed, as cancelling and printing leave them
  db.Exec("select kovra_ven.\"pkg_pedido.cancelar_nota_saida\"(sequencial_pedido, sequencial_nota_saida, 0) "
          "from kovra_mat.nota_saida where sequencial_nota_saida = " + n[1]);
  db.Exec("update kovra_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = " + n[2]);
  // the orders' collection kind is a trade bill's, so their notes offer "&Duplicata"
  db.Exec("insert into kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) values (78, 'CARTEIRA', 'CA')");
  db.Exec("update kovra_ven.pedido set id_especie_cobranca = 78 where sequencial_romaneio = 3001");
  TF_Nota_Faturada &f = Browser(3001);
  Imprime(f, f.b_imprime_nota);
  ASSERT_EQ(visto.chamadas, 1);
  EXPECT_EQ(visto.clausula_in, n[0] + "," + n[2]);
  EXPECT_TRUE(visto.chave0.isEmpty());
  EXPECT_EQ(visto.notasImpressas, QStringList({"1", "3"}));

  // Trade bills: key list 1 with every selected note, clausula_in instead of key list 0.
  Clica(f.b_Selecionar);
  Imprime(f, f.b_imprime_duplicata);
  ASSERT_EQ(visto.chamadas, 2);
  EXPECT_EQ(visto.chave1, n);
  EXPECT_TRUE(visto.chave0.isEmpty());
  EXPECT_EQ(visto.clausula_in, n.join(","));
  EXPECT_FALSE(visto.VerificouCondEspeciais);
  EXPECT_EQ(visto.sql_duplicata, f.sql_impressao_duplicata);
}

// The run's notes of load list 2009 at 30/60 days: the trade-bill rows of their titles, one
// due as its collection kind prints it ('O', the date before the clerk extended it) with the
// discount he granted; and the bills of the same notes had they no titles, one per
// installment of the payment terms, the total shared among them.
TEST_F(NotaFaturadaTest, TradeBillsOfAPackingCompanyUseBothKeyLists) {
  const QStringList notas = FaturaPedidos2009([this] {
    db.Exec("insert into kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat) "
            "values (78, 'CARTEIRA', 'CA', 'O')");
    db.Exec("update kovra_ven.pedido set codigo_condicao_pagamento = 1, id_especie_cobranca = 78 "
            "where sequencial_pedido = 6061");
  });
  db.Exec("update kovra_fin.titulo_receber set data_vencimento_original = data_vencimento, "
          "data_vencimento = data_vencimento + 10, desconto = 2, data_desconto = data_vencimento - 5 "
          "where numero_titulo = '1241-1'");
  TF_Nota_Faturada &f = Browser(2009);
  f.VerificouCondEspeciais = true;
  Imprime(f, f.b_imprime_duplicata);
  ASSERT_EQ(visto.chamadas, 1);
  EXPECT_EQ(visto.chave0, QStringList({"901", "902", "1001", notas[0], notas[1]}));
  EXPECT_EQ(visto.chave1, visto.chave0);
  EXPECT_TRUE(visto.clausula_in.isEmpty());
  EXPECT_FALSE(visto.VerificouCondEspeciais);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const auto dia = [](int dias) { return CurrentDate().addDays(dias).toString("dd/MM/yyyy"); };
  // the titles' due dates are put off a weekend or holiday; the bills without titles print the terms' days
  const auto vence = [this](int dias) { return Vencimento(dias).toString("dd/MM/yyyy"); };
  QStringList vistas;
  for (const QString &l : visto.duplicatas)
    if (l.contains("124")) vistas << l;
  EXPECT_EQ(vistas, QStringList({"1240|1240-1|" + vence(0) + "||450||RUA DO CATETE 88",
                                 "1241|1241-1|" + vence(30) + "|2|625|" + Vencimento(30).addDays(-5).toString("dd/MM/yyyy") +
                                     "|RUA 44 210",
                                 "1241|1241-2|" + vence(60) + "||625||RUA 44 210",
                                 "sem título: 1240|1240|" + dia(0) + "|0|450||RUA DO CATETE 88",
                                 "sem título: 1241|1241|" + dia(30) + "|0|625||RUA 44 210",
                                 "sem título: 1241|1241|" + dia(60) + "|0|625||RUA 44 210"}));
}

TEST_F(NotaFaturadaTest, RefusalsAndNamesThatDoNotResolve) {
  TF_Nota_Faturada &f = Browser(2009);
  // nothing selected
  f.DBGrid1->SelectedRows()->Clear();
  dialogs.Answer(mrOk, "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  Imprime(f, f.b_imprime_nota);
  dialogs.Answer(mrOk, "ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
  Imprime(f, f.b_imprime_duplicata);
  Clica(f.b_Selecionar);
  // a name that is no export of the module
  db.Exec("update kovra.config_kovra set imprime_nota_saida = 'ex_inexistente', imprime_duplicata = null");
  dialogs.Answer(mrOk, "Não foi possível executar a impressão da(s) nota(s)!");
  Imprime(f, f.b_imprime_nota);
  Clica(f.b_Selecionar);
  dialogs.Answer(mrOk, "Não foi possível executar a impressão da(s) duplicata(s)!");
  Imprime(f, f.b_imprime_duplicata);
  EXPECT_EQ(visto.chamadas, 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaFaturadaTest, NumberedPrintAsksTheFirstFormNumber) {
  FaturaAgricola();
  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  TF_Nota_Faturada &f = Browser(3001);
  struct Caso {
    QString digitado;
    bool ok;
    const char *mensagem;
    double inicial;
  } casos[] = {
      {"abc", true, "Número Inválido!", -1},
      {"1", false, nullptr, -1},  // cancelled: nothing printed, no message
      {"1", true, nullptr, 1},    // the proposed number: no question
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.digitado.toStdString());
    visto = {};
    Clica(f.b_Selecionar);
    dialogs.OnModal("F_Numero_Nota", [&](TForm &form) {
      auto &n = static_cast<TF_Numero_Nota &>(form);
      EXPECT_EQ(n.CurrencyEdit1->Text(), "1");  // sequence of company 3 + 1
      if (c.inicial > 0) Grab(&n, "numero_nota");
      n.CurrencyEdit1->SetText(c.digitado);
      Clica(c.ok ? n.BOk : n.BCancela);
    });
    if (c.mensagem) dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    Imprime(f, f.b_imprime_nota);
    EXPECT_EQ(visto.numero_nota_inicial, c.inicial);
    EXPECT_EQ(visto.chamadas, c.inicial > 0 ? 1 : 0);
  }
  // A number changed by the clerk is confirmed first.
  visto = {};
  Clica(f.b_Selecionar);
  dialogs.OnModal("F_Numero_Nota", [](TForm &form) {
    auto &n = static_cast<TF_Numero_Nota &>(form);
    n.CurrencyEdit1->SetText("77");
    Clica(n.BOk);
  });
  dialogs.Answer(mrNo, "Confirma a Impressão da Nota de número: 77?");
  Imprime(f, f.b_imprime_nota);
  EXPECT_EQ(visto.chamadas, 0);

  // Below zero nothing is printed at all.
  db.Exec("update kovra.config_kovra set controla_formulario = -1");
  f.controla_formulario = -1;
  Clica(f.b_Selecionar);
  Imprime(f, f.b_imprime_nota);
  EXPECT_EQ(visto.chamadas, 0);
}

TEST_F(NotaFaturadaTest, ProductionNfeGoesToTheEmittersTextOnly) {
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1 where codigo_empresa = 1");
  TF_Nota_Faturada &f = Browser(2009);
  Imprime(f, f.b_imprime_nota);
  EXPECT_EQ(visto.chamadas, 0);
  EXPECT_EQ(F_NFe, nullptr);
}

// A note of a category that makes no fiscal document: in production NF-e it stays out of the
// NF-e list and is previewed as the document without fiscal validity, which sets it printed;
// in homologation it goes to the NF-e and the layout like the others, without the document.
TEST_F(NotaFaturadaTest, ProductionNfePreviewsTheDocumentWithoutFiscalValidity) {
  const QStringList notas = FaturaPedidos2009();
  db.Exec("update kovra_ven.pedido set sequencial_categoria_pedido = 90006 where sequencial_pedido = 6060");
  db.Exec("insert into kovra_fin.cotacao_indice (codigo_indice, data, valor) select 7, trunc(data_emissao), 2 "
          "from kovra_mat.nota_saida where sequencial_nota_saida = " + notas[0]);
  db.Exec("update kovra_fin.titulo_receber set codigo_indice = 7 where sequencial_nota_saida = " + notas[0]);
  const QString situacao = "select string_agg(situacao, '' order by nota_saida) from kovra_mat.nota_saida "
                           "where sequencial_romaneio = 2009";
  QStringList pagina;
  int paginas = -1;
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/documento-sem-validade.pdf";
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    TppReport *r = F_Nota_Faturada->ppReport_Doc;
    paginas = r->PageCount();
    pagina = r->PageTexts(0);
    r->ExportToPdf(pdf);
    form.SetModalResult(mrCancel);
  });
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 2 where codigo_empresa = 1");
  TF_Nota_Faturada &f = Browser(2009);
  Imprime(f, f.b_imprime_nota);
  EXPECT_EQ(visto.chamadas, 1);
  EXPECT_EQ(paginas, -1);  // no document in homologation
  EXPECT_EQ(TelaFixture::Committed(situacao), "CRIGG");

  db.Exec("update kovra_ven.parametros set identificacao_ambiente_nfe = 1 where codigo_empresa = 1");
  f.Hide();
  TF_Nota_Faturada &p = Browser(2009);
  Imprime(p, p.b_imprime_nota);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(visto.chamadas, 1);  // no layout in production
  EXPECT_EQ(paginas, 1);         // the one note of the category
  const QString texto = pagina.join(" | ");
  const QString empresa = TelaFixture::Committed("select razao_social from kovra_fis.empresa where codigo_empresa = 1");
  const QString cliente = TelaFixture::Committed("select razao_social from kovra_fin.cliente where codigo_cliente = 1003");
  for (const QString &esperado :
       {empresa, cliente, QString("00001240"), QString("Destinatário"), QString("Fatura"), QString("1240"),
        QString("900,00"),  // 450,00 in the index of the emission day (2)
        QString("Dados do Produto"), QString("Valor Total de Produtos"), QString("450,00"),
        QString("Transportador / Volumes Transportados"), QString("Frete por conta"), QString("Peso Líquido")})
    EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
  EXPECT_FALSE(texto.contains("00001241")) << texto.toStdString();
  EXPECT_TRUE(QFile::exists(pdf));
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, pdf.chopped(4)});
  EXPECT_EQ(TelaFixture::Committed(situacao), "CRIIG");  // the document's note is printed, the NF-e's not
}

// Outside the packing branches the notes reach the layouts as a list of keys, not in key
// list 0: the document still gets every chosen note, a page each, and sets them printed.
TEST_F(NotaFaturadaTest, TheDocumentWithoutFiscalValidityOfAnotherBranchHasEveryChosenNote) {
  const QStringList notas = FaturaAgricola(1);
  db.Exec("update kovra_ven.pedido set sequencial_categoria_pedido = 90006 where sequencial_romaneio = 3001");
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1 where codigo_empresa = 1");
  int paginas = -1;
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    paginas = F_Nota_Faturada->ppReport_Doc->PageCount();
    form.SetModalResult(mrCancel);
  });
  TF_Nota_Faturada &f = Browser(3001);
  ASSERT_EQ(f.Q_Nota_Fiscal->RecordCount(), 2);
  Imprime(f, f.b_imprime_nota);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(paginas, 2);
  EXPECT_EQ(TelaFixture::Committed("select string_agg(situacao, '') from kovra_mat.nota_saida "
                                   "where sequencial_romaneio = 3001"),
            "II");
}

TEST_F(NotaFaturadaTest, ReleasedNotesMoveUpAThousandAndReturnToGenerated) {
  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  TF_Nota_Faturada &f = Browser(2009);
  f.DBGrid1->SelectedRows()->Clear();
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 1001));
  f.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  EXPECT_TRUE(f.SpeedButton1->Enabled());
  dialogs.Answer(mrNo, "Deseja liberar as Notas Selecionadas");
  Clica(f.SpeedButton1);
  EXPECT_EQ(Committed("select nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 1001"), 1238);
  // the demo's NF-e of the note stands authorised: its number is the XML's, the database refuses naming the note
  dialogs.Answer(mrYes, "Deseja liberar as Notas Selecionadas");
  Clica(f.SpeedButton1);
  EXPECT_EQ(Committed("select nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 1001"), 1238);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("Regra do documento autorizado: kovra_mat.nota_saida.nota_saida não muda, a nota tem "
                                 "NF-e autorizada (nota 1238, série 1).")) << falhas[0].toStdString();
  falhas.clear();
  // printed on a form with no authorised NF-e, it is released
  db.Exec("update kovra_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = 1001");
  dialogs.Answer(mrYes, "Deseja liberar as Notas Selecionadas").Answer(mrOk, "Processo concluído com sucesso!");
  Clica(f.SpeedButton1);
  EXPECT_EQ(Committed("select nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 1001"), 2238);
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 1001"), "G");
}

// Each show reads the load list as it stands then: a note's value and weight changed while
// the browser was hidden show at the next show, in the grid and in both totals.
TEST_F(NotaFaturadaTest, EachShowShowsTheLoadListAsItNowStands) {
  const auto numero = [](const QString &legenda) {
    return legenda.section(": ", 1).remove('.').replace(',', '.').toDouble();
  };
  TF_Nota_Faturada &f = Browser(2009);
  EXPECT_EQ(Coluna(f.Q_Nota_Fiscal, "NOTA_SAIDA"), QStringList({"1101", "1102", "1238"}));
  EXPECT_EQ(f.L_Valor_Total->Caption(), "Valor Total: 10.168,00");
  const double peso = numero(f.L_Peso_Total->Caption());
  f.Hide();
  db.Exec("update kovra_mat.nota_saida set valor_total = valor_total + 100 where nota_saida = 1238 "
          "and sequencial_romaneio = 2009");
  db.Exec("update kovra_ven.item_saida_produto set peso = peso + 5 where id_item_saida_produto = (select min(i.id_item_saida_produto) "
          "from kovra_ven.item_saida_produto i join kovra_mat.nota_saida n on n.sequencial_nota_saida = i.sequencial_nota_saida "
          "where n.nota_saida = 1238 and n.sequencial_romaneio = 2009)");
  Browser(2009);
  EXPECT_EQ(f.L_Valor_Total->Caption(), "Valor Total: 10.268,00");
  EXPECT_DOUBLE_EQ(numero(f.L_Peso_Total->Caption()), peso + 5);
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("NOTA_SAIDA", 1238));
  EXPECT_EQ(f.Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->AsFloat(), 10268);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Each show reads the settings and the user's rights as they stand then: manual invoicing
// shows the note's editing buttons, the freight export its button, billing by order the undo,
// the form control the release, and a user without the right to add finds "Novo" disabled.
TEST_F(NotaFaturadaTest, EachShowReadsTheSettingsAndRightsAsTheyNowStand) {
  TF_Nota_Faturada &f = Browser(2009);
  const auto mostra = [&] {
    return QList<bool>{f.b_Adiciona->Visible(), f.b_Exportacao_Frete->Visible(), f.B_Desfazer->Visible(),
                       f.SpeedButton1->Visible(), f.Novo1->Enabled()};
  };
  EXPECT_EQ(mostra(), QList<bool>({false, false, false, false, true}));
  f.Hide();
  db.Exec("update kovra.config_kovra set faturamento_manual = 1, exportacao_frete = 1, forma_faturamento = 'P', "
          "controla_formulario = 1");
  Direitos(1, 0, 0);
  Browser(2009);
  EXPECT_EQ(mostra(), QList<bool>({true, true, true, true, false}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaFaturadaTest, TheInvoicingScreenCreatesAndReleasesTheBrowser) {
  Tela();
  ASSERT_NE(F_Nota_Faturada, nullptr);
  EXPECT_EQ(F_Nota_Faturada->Owner(), Application);
  delete F_Faturamento;
  F_Faturamento = nullptr;
  EXPECT_EQ(F_Nota_Faturada, nullptr);
}

TEST_F(NotaFaturadaTest, TheInvoicingScreensTradeBillsTakeTheRangesLiveNotesInKeyListOne) {
  const QStringList notas = FaturaPedidos2009();
  TF_Faturamento &f = *F_Faturamento;
  InsereClausulaIn(0, 77.0);
  // the screen searches by itself: every end of the action starts its timer again
  db.Exec("update kovra_ven.parametros set pesquisa_automatica_romaneio = 1");
  f.Q_Parametros->Close();
  f.Q_Parametros->Open();
  struct Caso {
    double inicial, final_;
    int chamadas;
  } casos[] = {{1, 2, 0}, {2008, 2009, 1}};
  for (const Caso &c : casos) {
    dialogs.OnModal("F_Faturamento_Impressao_Parametros", [&](TForm &form) {
      auto &p = static_cast<TF_Faturamento_Impressao_Parametros &>(form);
      EXPECT_FALSE(p.boleto_1->Visible());
      p.Romaneio_Inicial->SetValue(c.inicial);
      p.Romaneio_Final->SetValue(c.final_);
      p.B_OKClick(&p);
    });
    if (c.chamadas == 0) dialogs.Answer(mrOk, "Não há duplicatas a serem impressas !");
    F_Nota_Faturada->VerificouCondEspeciais = true;
    Application->Invoke(f.ImprimeDuplicatas1, [&f] { f.ImprimeDuplicatas1->Click(); });
    EXPECT_EQ(visto.chamadas, c.chamadas);
    EXPECT_TRUE(f.Timer1->Enabled()) << c.inicial;
  }
  // in load-list and note order; only notes generated (the run's own of 2008 too) or printed
  EXPECT_EQ(visto.clausula_in, "1000,1001," + notas.join(","));
  EXPECT_EQ(visto.chave1, QStringList({"1000", "1001"}) + notas);
  EXPECT_EQ(visto.chave0, QStringList({"77"}));
  EXPECT_FALSE(visto.VerificouCondEspeciais);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The run's orders stand invoiced on the billing date until their invoicing is undone.
TEST_F(NotaFaturadaTest, UndoOnlyOnTheLastGeneratedNoteRemovesTheOrdersNotesWithTitles) {
  const QStringList notas = FaturaPedidos2009();
  const QString pedidos = "select string_agg(situacao || coalesce(to_char(data_faturamento, 'DD/MM/YYYY'), '-'), ',' "
                          "order by sequencial_pedido) from kovra_ven.pedido where sequencial_pedido in (6009, 6060, 6061)";
  const QString hoje = "F" + CurrentDate().toString("dd/MM/yyyy");
  EXPECT_EQ(TelaFixture::Committed(pedidos), QStringList({hoje, hoje, hoje}).join(","));
  db.Exec("update kovra.config_kovra set forma_faturamento = 'P'");
  TF_Nota_Faturada &f = Browser(2009);
  EXPECT_TRUE(f.B_Desfazer->Visible());
  struct Caso {
    QString nota;
    bool habilitado;
  } casos[] = {{"1001", false}, {notas[0], false}, {notas[1], true}};  // printed; generated but not last; last generated
  for (const Caso &c : casos) {
    ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", c.nota.toDouble()));
    EXPECT_EQ(f.B_Desfazer->Enabled(), c.habilitado) << c.nota.toStdString();
  }
  dialogs.Answer(mrNo, "Deseja desfazer faturamento?");
  Clica(f.B_Desfazer);
  EXPECT_EQ(NotasDo(2009), 5);
  dialogs.Answer(mrYes, "Deseja desfazer faturamento?").Answer(mrOk, "Processamento Concluído!");
  Clica(f.B_Desfazer);
  EXPECT_EQ(NotasDo(2009), 4);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_nota_saida = " + notas[1]), 0);
  EXPECT_EQ(TelaFixture::Committed(pedidos), QStringList({hoje, hoje, "A-"}).join(","));
  EXPECT_EQ(f.Q_Nota_Fiscal->RecordCount(), 4);
  EXPECT_FALSE(Database1()->InTransaction());
}

TEST_F(NotaFaturadaTest, CancellingAPrintedNoteWithReprintLeavesTheOrderWhileNotesLive) {
  const QStringList notas = FaturaPedidos2009();
  db.Exec("update kovra_rh.funcionario set cancelar_pedido = 1 where username = 'FATURISTA'");
  TF_Nota_Faturada &f = Browser(2009);
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", notas[0].toDouble()));
  EXPECT_FALSE(f.b_Cancelar->Enabled());  // only printed notes
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 1001));
  ASSERT_TRUE(f.b_Cancelar->Enabled());
  dialogs.OnModal("F_Nota_Fiscal_Cancela", [](TForm &form) {
    auto &d = static_cast<TF_Nota_Fiscal_Cancela &>(form);
    EXPECT_TRUE(d.CheckBox1->Enabled());
    d.Edit1->SetText("Erro de digitação no peso");
    d.CheckBox1->SetChecked(true);
    Grab(&d, "nota_fiscal_cancela");
    Clica(d.BOk);
  });
  dialogs.Answer(mrYes, "Confirma o cancelamento da Nota de Saida!").Answer(mrOk, "Cancelamento Concluído!");
  Clica(f.b_Cancelar);
  EXPECT_EQ(TelaFixture::Committed("select situacao || observacoes_livros_fiscais from kovra_mat.nota_saida "
                                   "where sequencial_nota_saida = 1001"),
            "CErro de digitação no peso");
  // the reprint copy with the note's titles keeps its order open and invoiced
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2009 and situacao = 'G'"), 3);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_nota_saida = 1001"), 0);
  EXPECT_EQ(TelaFixture::Committed("select situacao || to_char(data_faturamento, 'DD/MM/YYYY') from kovra_ven.pedido "
                                   "where sequencial_pedido = 6009"),
            "F" + CurrentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(f.Q_Nota_Fiscal->RecordCount(), 6);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The order of the demo's printed note 1238 beside its cancelled one, once its denied one is
// gone: cancelling 1238 leaves it without a live note, cancelled and no longer invoiced.
TEST_F(NotaFaturadaTest, CancellingTheLastLiveNoteCancelsTheOrder) {
  db.Exec("update kovra_rh.funcionario set cancelar_pedido = 1 where username = 'FATURISTA'");
  db.Exec("delete from kovra_mat.nota_saida where sequencial_nota_saida = 902");
  TF_Nota_Faturada &f = Browser(2009);
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 1001));
  // production NF-e by the own emitter: cancelled there, not here
  const auto nfe = f.utiliza_nfe, ambiente = f.tipo_ambiente, emissor = f.tipo_emissor;
  f.utiliza_nfe = f.tipo_ambiente = f.tipo_emissor = 1;
  dialogs.Answer(mrOk, "Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Kovra.");
  Clica(f.b_Cancelar);
  f.utiliza_nfe = nfe, f.tipo_ambiente = ambiente, f.tipo_emissor = emissor;

  dialogs.OnModal("F_Nota_Fiscal_Cancela", [](TForm &form) { Clica(static_cast<TF_Nota_Fiscal_Cancela &>(form).BOk); });
  dialogs.Answer(mrYes, "Confirma o cancelamento").Answer(mrOk, "Cancelamento Concluído!");
  Clica(f.b_Cancelar);
  EXPECT_EQ(TelaFixture::Committed("select situacao || reimprimir_nota || coalesce(to_char(data_faturamento), '-') "
                                   "from kovra_ven.pedido where sequencial_pedido = 6009"),
            "C0-");
}

TEST_F(NotaFaturadaTest, MoreThanTwoHundredNotesForTheNfeAreRefusedNamingTheLimit) {
  FaturaAgricola(200);
  // the NF-e settings of the session's company, in its homologation environment
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 2 where codigo_empresa = 1");
  TF_Nota_Faturada &f = Browser(3001);
  ASSERT_EQ(f.Q_Nota_Fiscal->RecordCount(), 201);
  dialogs.Answer(mrOk, "no máximo 200 notas");
  Imprime(f, f.b_imprime_nota);
  EXPECT_EQ(visto.chamadas, 0);
  // within the limit the NF-e writer comes first, then the homologation print
  f.DBGrid1->SelectedRows()->Clear();
  f.Q_Nota_Fiscal->First();
  f.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  Imprime(f, f.b_imprime_nota);
  EXPECT_EQ(visto.chamadas, 1);
}

TEST_F(NotaFaturadaTest, AnOrderWhoseTitlesDoNotMatchAsksBeforePrinting) {
  db.Exec("insert into kovra_fis.pais (id_pais, codigo_pais, nome) values (55, 55, 'PAIS 55')");
  db.Exec("update kovra_fis.empresa set id_pais = 55 where codigo_empresa = 1");
  // a note of the run whose title was changed afterwards
  const QString nota = FaturaPedidos2009().at(0);
  db.Exec("update kovra_fin.titulo_receber set valor = 400 where sequencial_nota_saida = " + nota);
  struct Caso {
    int trava;
    bool confirma;
    int chamadas;
  } casos[] = {{0, false, 0}, {0, true, 1}, {1, false, 0}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.trava * 10 + c.confirma);
    visto = {};
    db.Exec(QString("update kovra_ven.parametros set travar_fat_valor_divergente = %1 where codigo_empresa = 1").arg(c.trava));
    TF_Nota_Faturada &f = Browser(2009);
    f.DBGrid1->SelectedRows()->Clear();
    ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", nota.toDouble()));
    f.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    dialogs.OnModal("F_Faturamento_Mensagem", [&](TForm &form) {
      auto &m = static_cast<TF_Faturamento_Mensagem &>(form);
      EXPECT_EQ(m.Label1->Caption(), "O Valor do Pedido 6060 (R$ 450,00) não confere ");
      EXPECT_TRUE(m.Label2->Caption().startsWith("com o valor do Título (R$ 400,00)!"));
      EXPECT_EQ(m.Label2->Caption().endsWith("Deseja continuar?"), c.trava == 0);
      EXPECT_EQ(m.BitBtn3->Visible(), c.trava == 0);
      EXPECT_EQ(m.BitBtn2->Caption(), c.trava ? "&Sair" : "&Não");
      Grab(&m, c.trava ? "faturamento_mensagem_trava" : "faturamento_mensagem");
      Clica(c.confirma ? m.BitBtn3 : m.BitBtn2);
    });
    Imprime(f, f.b_imprime_nota);
    EXPECT_EQ(visto.chamadas, c.chamadas);
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
  }
}

TEST_F(NotaFaturadaTest, ObservationReplacedOrExtendedOnGeneratedNotesOnly) {
  const QStringList notas = FaturaPedidos2009();
  db.Exec("update kovra_mat.nota_saida set observacoes_corpo = 'PALETE 3' where sequencial_nota_saida = " + notas[1]);
  TF_Nota_Faturada &f = Browser(2009);
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", notas[0].toDouble()));
  EXPECT_TRUE(f.SpeedButton2->Enabled());
  dialogs.OnModal("F_AtualizaObservacaoNota", [](TForm &form) {
    auto &d = static_cast<TF_AtualizaObservacaoNota &>(form);
    EXPECT_EQ(d.Memo1->Text(), "");
    d.Memo1->SetText("ENTREGA APOS 14H");
    d.ZoruzoRadioButton2->SetChecked(true);
    Grab(&d, "atualiza_observacao_nota");
    d.B_OKClick(&d);
  });
  Clica(f.SpeedButton2);
  EXPECT_EQ(TelaFixture::Committed("select string_agg(sequencial_nota_saida || '=' || coalesce(observacoes_corpo, '-'), ';' "
                                   "order by sequencial_nota_saida) from kovra_mat.nota_saida where sequencial_romaneio = 2009"),
            "901=-;902=-;1001=-;" + notas[0] + "= ENTREGA APOS 14H;" + notas[1] + "=PALETE 3 ENTREGA APOS 14H");
}

TEST_F(NotaFaturadaTest, VolumesAreSavedForTheEditedNote) {
  const QString nota = FaturaPedidos2009().at(0);
  TF_Nota_Faturada &f = Browser(2009);
  EXPECT_FALSE(f.b_volumes->Visible());  // a packing company
  ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", nota.toDouble()));
  dialogs.OnModal("F_Nota_Faturada_Volumes", [](TForm &form) {
    auto &v = static_cast<TF_Nota_Faturada_Volumes &>(form);
    EXPECT_EQ(v.DBGrid1->SelectedField()->FieldName(), "QUANTIDADE_VOLUMES");
    v.MainTable->Edit();
    v.MainTable->FieldByName("QUANTIDADE_VOLUMES")->SetAsInteger(15);
    Grab(&v, "nota_faturada_volumes");
    Clica(v.B_Grava);
    v.SetModalResult(mrOk);
  });
  Clica(f.b_volumes);
  EXPECT_EQ(Committed("select quantidade_volumes from kovra_mat.nota_saida where sequencial_nota_saida = " + nota), 15);
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2009"), 5);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Load list 2002 invoiced by "Faturar": the browser shows its note generated with its items,
// taxes and titles, a layout prints it through the contract, and the invoicing screen's
// trade bills by range find it once, beside the demo's notes of every situation.
TEST_F(NotaFaturadaTest, TheRunsNoteIsBrowsedPrintedAndFoundByRange) {
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_C'");
  db.Exec("update kovra_ven.produto set tipo_frete = 'F' where sequencial_produto = 4");
  db.Exec("update kovra_ven.categoria_pedido set vencimento_nota = 'A' where sequencial_categoria_pedido = 1");
  TF_Faturamento &f = TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString nota = TelaFixture::Committed("select sequencial_nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  const QString numero = TelaFixture::Committed("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");

  TF_Nota_Faturada &b = Browser(2002);
  EXPECT_EQ(Coluna(b.Q_Nota_Fiscal, "DESCRICAO_SITUACAO"), QStringList({"Gerada"}));
  EXPECT_EQ(Coluna(b.Q_Nota_Fiscal, "RAZAO_SOCIAL"), QStringList({"ATACADAO CENTRO OESTE LTDA"}));
  EXPECT_EQ(Coluna(b.Q_Nota_Fiscal, "EXISTE_TITULO"), QStringList({"2"}));
  EXPECT_EQ(b.L_Valor_Total->Caption(), "Valor Total: 17.020,00");
  EXPECT_EQ(b.L_Peso_Total->Caption(), "Peso Total: 320,00");
  EXPECT_TRUE(b.b_imprime_nota->Enabled());
  Grab(&b, "nota_faturada_do_faturamento");
  Clica(b.b_imprime_nota);
  ASSERT_EQ(visto.chamadas, 1);
  EXPECT_EQ(visto.chave0, QStringList({nota}));
  // the customer's entity addresses the note under method C; CIF freight; each item with its
  // product's freight type, meat and meal; the category's titles due on presentation;
  // fifteen boxes of 1.5 kg on the gross weight
  ASSERT_EQ(visto.impresso.size(), 1);
  EXPECT_EQ(visto.impresso[0],
            numero + " 1002 - ATACADAO CENTRO OESTE LTDA | RUA 44 550 | ICMS 17020/2042,4 | frete 1"
                     " | PICANHA BOVINA RESFRIADA 200 x 59,9 (1) | ALCATRA COMPLETA BOVINA RESFRIADA 120 x 42 (2)"
                     " | " + numero + "-1 C/APRES. 8510 | " + numero + "-2 C/APRES. 8510 | peso 320/342,5");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();

  visto = {};
  dialogs.OnModal("F_Faturamento_Impressao_Parametros", [&](TForm &form) {
    auto &p = static_cast<TF_Faturamento_Impressao_Parametros &>(form);
    p.Romaneio_Inicial->SetValue(2002);
    p.Romaneio_Final->SetValue(2009);
    p.B_OKClick(&p);
  });
  Application->Invoke(f.ImprimeDuplicatas1, [&f] { f.ImprimeDuplicatas1->Click(); });
  ASSERT_EQ(visto.chamadas, 1);
  // 2008's generated and 2009's printed note, each once; 2009's cancelled and denied ones not
  EXPECT_EQ(visto.chave1, QStringList({"1000", "1001", nota}));
  EXPECT_EQ(visto.clausula_in, nota + ",1000,1001");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A layout of a company that sells by product line prints the run's note of load list 2002
// from its lines: the products in line order with their ICMS group's observation code and
// substitution, a discount the clerk gave, the group's, the note's, the advance PIS/COFINS
// and the retained ICMS-ST observations; and the value by product freight type.
TEST_F(NotaFaturadaTest, TheRunsNoteByProductLine) {
  // beef to Goiás under substitution, with the group's observation; the alcatra, in the
  // group of the exempt supplies, stands for tallow
  db.Exec("update kovra_ven.item_grupo_icms set codigo_situacao_tributaria = '010', margem_lucro = 30, "
          "reducao_substituicao = 10, anulacao_proporcional = 0, icms_interno = 17, "
          "observacao = 'ICMS ST conforme protocolo 11/91' where id_item_grupo_icms = " + Regra(1, "GO"));
  db.Exec("update kovra_ven.produto set observacao = 'Manter entre 0 e 4 graus', id_linha_produto = 1, "
          "substituicao_pis_cofins = 1, valor_unitario_retencao = 45.5, aliquota_icms_retencao = 12, "
          "metodo_conversao = 'E', quantidade_caixa = 2 where sequencial_produto = 3");
  db.Exec("update kovra_ven.produto set id_grupo_icms = 2, tipo_frete = 'S' where sequencial_produto = 4");
  db.Exec("update kovra_ven.item_pedido set numero_lote_produto = 'LT-4471' where sequencial_item_pedido = 602");
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString nota = TelaFixture::Committed("select sequencial_nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  const QString numero = TelaFixture::Committed("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  // the promotional discount the clerk gave the note in its editor
  db.Exec("insert into kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
          "valor) values (9101, " + nota + ", 'PR', 2, 16.18)");

  Clica(Browser(2002).b_imprime_nota);
  ASSERT_EQ(visto.chamadas, 1);
  // ten pieces of two a box: five retention units
  const QString retencao = "PRODUTO 2001 (PICANHA BOVINA RESFRI  B.C.S.T.:    227,50    ICMS ST RETIDO:     27,30";
  EXPECT_EQ(visto.linhas,
            QStringList({numero + ":",
                         // the alcatra's line "CORTES NOBRES" before the picanha's "QUARTOS"
                         "    |2002|ALCATRA COMPLETA BOVINA RESFRIADA|CORTES NOBRES|BOVINOS|040|KG|5|42|210|0|0||",
                         "(CARN)|2001|PICANHA BOVINA RESFRIADA|QUARTOS|BOVINOS|010|KG|10|59,9|599|12|47,26|"
                         "Manter entre 0 e 4 graus LT-4471|",
                         "||DESCONTO PROMOCIONAL||||||2|16,18||||",
                         "|||||||||||||(CARN) ICMS ST conforme protocolo 11/91",
                         "|||||||||||||Entregar pela doca 3",
                         "|||||||||||||" + retencao,
                         "(CARN) ICMS ST conforme protocolo 11/91",
                         "Entregar pela doca 3",
                         "* Pis e Cofins recolhido antecipado conf. Lei 10.147/00",
                         retencao,
                         "1|0|11980|1",
                         "3|0|5040|1"}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The observations a note layout prints of the run's note of load list 2002: those of its
// products' ICMS groups for the customer's state, each on one line and cut to 450 or 145
// characters by the text the layout chose; the note's own observation is not among them.
TEST_F(NotaFaturadaTest, TheRunsNotePrintsItsIcmsGroupsObservationsOnly) {
  db.Exec("update kovra_ven.item_grupo_icms set observacao = 'PRIMEIRA LINHA' || chr(13) || chr(10) || "
          "rpad('SEGUNDA ', 480, 'X') where id_item_grupo_icms = " + Regra(1, "GO"));
  // the alcatra in the group of the exempt supplies; that group's row of another state says nothing
  db.Exec("update kovra_ven.produto set id_grupo_icms = 2 where sequencial_produto = 4");
  db.Exec("update kovra_ven.item_grupo_icms set observacao = 'ISENTO CONFORME RICMS' where id_item_grupo_icms = " + Regra(2, "GO"));
  db.Exec("update kovra_ven.item_grupo_icms set observacao = 'OUTRA REGIAO' where id_item_grupo_icms = " + Regra(2, "SP"));
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();

  Clica(Browser(2002).b_imprime_nota);
  ASSERT_EQ(visto.chamadas, 1);
  const QString longa = "PRIMEIRA LINHA SEGUNDA " + QString(472, 'X');
  ASSERT_EQ(visto.observacoes.size(), 2);
  EXPECT_EQ(visto.observacoes[0], QStringList({"ISENTO CONFORME RICMS", longa.left(450)}));
  EXPECT_EQ(visto.observacoes[1], QStringList({"ISENTO CONFORME RICMS", longa.left(145)}));
}

// The run's note of load list 2002 printed headless by the Vantero layout: CIF freight, the
// plant's SIF line, the customer's entity address under method C, the titles of its order.
TEST_F(NotaFaturadaTest, TheRunsNotePrintsHeadlessOnTheVanteroForm) {
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_C', imprime_nota_saida = "
          "'ex_impressao_nota_saida_vantero'");
  db.Exec("update kovra_fis.empresa set sif = '2145' where codigo_empresa = 1");
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString nota = TelaFixture::Committed("select sequencial_nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  QTemporaryDir pasta;
  QString saida;
  ASSERT_EQ(Host(db, {"--call", "ex_impressao_nota_saida_vantero", "--note", nota, "--print-to", pasta.path()}, &saida), 0)
      << saida.toStdString();
  QFile arquivo(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  // the dates of the day of the run, and the titles' due dates put off a weekend or holiday
  QString grade = QString::fromUtf8(arquivo.readAll()).replace(QRegularExpression("\\b\\d\\d:\\d\\d:\\d\\d\\b"), "hh:mm:ss");
  for (int dias : {0, 30, 60})
    for (const QDate &d : {CurrentDate().addDays(dias), Vencimento(dias)})
      grade.replace(d.toString("dd/MM/yyyy"), QString("hoje+%1").arg(dias, 2));
  ExpectGolden(grade.toUtf8(), "vantero_faturamento_2002.grid.txt");
  EXPECT_TRUE(grade.contains("MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO RIO VERDE LTDA SIF 2145"));
  EXPECT_TRUE(grade.contains("RUA 44 550"));
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = " + nota), "I");
}

// The item queries the layouts choose from and the ICMS summary, on the run's notes of load
// list 2009: the export customer's item weighed box by box, its export description, its CFOP
// of the 7 series; the other customer's item, without weighings, its invoicing description.
TEST_F(NotaFaturadaTest, TheRunsNotesFillTheItemQueriesOfTheContract) {
  db.Exec("update kovra_fin.cliente set uf = 'EX' where codigo_cliente = 1003");
  db.Exec("update kovra_ven.produto set descricao_exportacao = 'BONELESS BEEF ' || codigo_produto "
          "where sequencial_produto in (1, 2)");
  const QStringList notas = FaturaPedidos2009([this] {
    db.Exec("insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
            "codigo_almoxarifado, peso, peso_embalagem, distribuido) values "
            "(6601, 660, 1, 1, 90.5, 1, 0), (6602, 660, 1, 1, 91.5, 1, 0)");
    db.Exec("update kovra_ven.pedido set codigo_condicao_pagamento = 1 where sequencial_pedido = 6061");
  });
  ASSERT_EQ(notas.size(), 2);
  EXPECT_EQ(TelaFixture::Committed("select string_agg(l.numero_caixa || ':' || l.peso, ' ' order by l.numero_caixa) "
                                   "from kovra_ven.item_saida_produto_lote l join kovra_ven.item_saida_produto i "
                                   "on i.id_item_saida_produto = l.id_item_saida_produto "
                                   "where i.sequencial_nota_saida = " + notas[0]),
            "1:89.500 2:90.500");
  // the summary's observation is the taxation row's own, cut to 20; a row's own operation code
  // prints with its decimal only when it has one
  const QString itens = "in (select id_item_saida_produto from kovra_ven.item_saida_produto where sequencial_nota_saida = ";
  db.Exec("update kovra_fis.tributacao_saida set observacao = 'ICMS DIFERIDO CONFORME DECRETO' where id_item_saida_produto " +
          itens + notas[0] + ")");
  db.Exec("update kovra_fis.tributacao_saida set codigo_natureza_operacao = 5102.1 where id_item_saida_produto " + itens +
          notas[1] + ")");
  TF_Nota_Faturada &f = Browser(2009);
  Imprime(f, f.b_imprime_nota);
  ASSERT_EQ(visto.chamadas, 1);
  QStringList vistas;
  for (const QString &l : visto.contrato)
    if (l.startsWith("1240 ") || l.startsWith("1241 ")) vistas << l;
  EXPECT_EQ(vistas,
            QStringList({
                // abroad: no tax number, postal code or state; the customer's billing address, the
                // note's category, the order's place in the load, the load list's carrier and the
                // payment terms with the sum of their days
                "1240 Q_Imprime_Nota: CASA DE CARNES SAO JORGE LTDA|||||1|VENDA MERCADO INTERNO|2||"
                "TRANSPORTES RIO VERDE LTDA|RVD5B67|A VISTA|0",
                "1240 Q_Item_Nota: 1001|BONELESS BEEF 1001|180|450|12|0|0|02012090|2|02012090|1",
                "1240 Q_Item_Nota_MetodoC: 1|1001|BONELESS BEEF 1001|180|450|02012090|450",
                "1240 Q_Item_Nota_Frig: 1|1001|BONELESS BEEF 1001|180|450|2|450",
                "1240 Q_Item_Nota_Frig: 3||NUMERO DO LACRE..........:  L-20091||0|2|450",
                "1240 Q_Resumo: 7101|450|12|54|ICMS DIFERIDO CONFOR|1",
                "1241 Q_Imprime_Nota: ATACADAO CENTRO OESTE LTDA|GO|02916265000160|75901-010|AVENIDA PAULISTA 1000|1|"
                "VENDA MERCADO INTERNO|3||TRANSPORTES RIO VERDE LTDA|RVD5B67|30/60 DIAS|90",
                "1241 Q_Item_Nota: 1002|TRASEIRO BOVINO RESFRIADO|500|1250|12|0|0|02012090|2|02012090|1",
                "1241 Q_Item_Nota_MetodoC: 1|1002|TRASEIRO BOVINO RESFRIADO|500|1250|02012090|1250",
                "1241 Q_Item_Nota_Frig: 1|1002|TRASEIRO BOVINO RESFRIADO|500|1250|2|1250",
                "1241 Q_Item_Nota_Frig: 3||NUMERO DO LACRE..........:  L-20091||0|2|1250",
                "1241 Q_Resumo: 5102.1|1250|12|150||1",
            }));
}

}  // namespace
