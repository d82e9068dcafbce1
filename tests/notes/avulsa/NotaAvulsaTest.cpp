// The stand-alone note list, its record and its editor, on the demo notes of company 1
// (90001 open with an item, 90002 divergent, 90003 being issued, 90004 issued by hand,
// 90005 cancelled, 90006 denied, 90007 with one stock transfer).
#include "FakeManagerEdoc.h"
#include "ListaNotaAvulsa.h"
#include "FiscalFixtures.h"
#include "TelaFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"
#include "XmlSchema.h"
#include "spdNFe.h"
#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Avulsa_Detalhe_Container.h"
#include "U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "U_Nota_Avulsa_Detalhe_Item.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "C_PesquisaGlobal5.h"
#include "U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_eDoc.h"
#include "U_eDocSetaChaveNFSe.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <DBGrids.h>

#include <QAction>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

// The demo note's ICMS line: group 1 for its category and the customer's state (Goiás).
const char *const LinhaGoias =
    "(select id_item_grupo_icms from kovra_ven.item_grupo_icms where id_grupo_icms = 1 and sequencial_categoria_pedido = 90001 "
    "and destino = 'GO')";

class NotaAvulsa : public ListaNotaAvulsaSobre<TelaFixture> {
protected:
  TQuery *Notas() const { return lista->Q_Nota_Saida; }
  void Posiciona(double nota) { ASSERT_TRUE(Notas()->Locate("SEQUENCIAL_NOTA_SAIDA", nota)) << nota; }
  // The demo note 90001 made a sale to a non-contributor of Sao Paulo (its customer moved
  // there, and the note records the state it was issued to), the list searched again.
  void VendaParaSaoPaulo() {
    db.Exec("update kovra_ven.entidade set nao_contribuinte_icms = 1, uf = 'SP' where id_entidade = "
            "(select id_entidade from kovra_fin.cliente where codigo_cliente = 1002);"
            "update kovra_fin.cliente set uf = 'SP' where codigo_cliente = 1002;"
            "update kovra_mat.nota_saida set uf = 'SP' where sequencial_nota_saida = 90001");
    Clica(lista->B_Localiza);
  }
  // An interstate CFOP typed on the item and left: the DIFAL page opens.
  static void InterestadualComDifal(TF_Nota_Avulsa_Detalhe_Item &it, TQuery *i, int cfop) {
    if (i->State() == dsBrowse) i->Edit();
    i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
    it.DBEdit15Exit(it.DBEdit15);
    ASSERT_TRUE(it.TabDIFAL->Enabled());
    ASSERT_TRUE(it.btnCalculoDifal1->Enabled());
  }
  // Opens the editor on the current note and lets the test work in it.
  void NoEditor(std::function<void(TF_Nota_Avulsa_Detalhe &)> trabalho) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe", [trabalho](TForm &f) { trabalho(static_cast<TF_Nota_Avulsa_Detalhe &>(f)); });
  }
  // "&Modifica" on the current note's item, the item form worked by Passos; leaving the editor
  // saves the note the saved item changed.
  void ModificaItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item &, TQuery *)> &Passos) {
    NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
      dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item",
                      [&](TForm &f) { Passos(static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f), e.Q_Item_Servico); });
      Clica(e.b_modifica_item);
      dialogs.Answer(mrYes, "Deseja gravar");
      Clica(e.B_Sair);
    });
    Clica(lista->B_Altera);
  }
  void Filtra(std::initializer_list<TCheckBox *> marcadas) {
    for (TCheckBox *c : {lista->CkbAbertas, lista->CkbDivergentes, lista->CkbEmEmissao, lista->CkbEmitidas,
                         lista->CkbCanceladas, lista->CkbDenegadas})
      c->SetChecked(std::find(marcadas.begin(), marcadas.end(), c) != marcadas.end());
    Clica(lista->B_Localiza);
  }
  // A due date thirty days on that the receivables store as typed: a weekend or one of the demo's
  // holidays would be put off to the next business day.
  static QDate Vencimento() {
    QDate d = CurrentDate().addDays(30);
    while (d.dayOfWeek() >= 6 || (d.month() == 12 && d.day() == 25) || (d.month() == 1 && d.day() == 1)) d = d.addDays(1);
    return d;
  }
  // Adds a title of the value through the note's title editor; the total check answered.
  void AdicionaTitulo(TF_Nota_Avulsa_Detalhe &e, double valor) {
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &tela) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(tela);
      TQuery *t = d.MainTable;
      EXPECT_EQ(t->State(), dsInsert);
      EXPECT_EQ(t->FieldByName("CODIGO_EMPRESA")->AsString() + " " + t->FieldByName("CODIGO_CLIENTE")->AsString() + " " +
                    t->FieldByName("ORIGEM")->AsString() + " " + t->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString() + " " +
                    t->FieldByName("CODIGO_ESPECIE")->AsString() + " " + t->FieldByName("CODIGO_INDICE")->AsString(),
                "1 1002 F 90001 DUP 1");
      t->FieldByName("NUMERO_TITULO")->SetAsString("90001-1");
      t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
      t->FieldByName("VALOR")->SetAsFloat(valor);
      for (const char *c : {"DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
        t->FieldByName(c)->SetAsDateTime(QDateTime(Vencimento(), QTime(0, 0)));
      Clica(d.B_Grava);
    });
    if (valor != 250) dialogs.Answer(mrOk, "não confere com o total da nota ( 250,00 )");
    Clica(e.b_add_titulo);
  }
  // Product 9001 as a biodiesel blend of 12 %, whose ICMS group 1 taxes it once under situation 015
  // for the customer's region at 1.20 a litre, 60 % of the blend's retention to the destination.
  void BiodieselMonofasico(int linha) {
    db.Exec("update kovra_ven.produto set id_grupo_icms = 1, codigo_produto_anp = '420105001', indice_mistura = 12 "
            "where codigo_produto = '9001'");
    db.Exec(QString("insert into kovra_fis.combustiveis_trib_monofasic (id_combustivel, codigo_produto_anp, descricao, adrem_icms) "
                    "values (%1, '420105001', 'BIODIESEL B100', 1.2)").arg(linha));
    // its monophasic ICMS within the state and to São Paulo
    db.Exec(QString("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
                    "aliquota_icms, sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota_destino) "
                    "values (%1, 1, '015', '5656', 1.2, 90001, 'GO', '5656', 60), "
                    "(%2, 1, '015', '6102', 1.2, 90001, 'SP', '6102', 60)")
                .arg(linha)
                .arg(linha + 1));
  }
};

TEST_F(NotaAvulsa, ListsTheSituationsCheckedForTheSessionCompanyOverThirtyDays) {
  EXPECT_EQ(lista->combo_empresas->KeyValue().toInt(), 1);
  EXPECT_EQ(lista->ADTDataInicial->Date().daysTo(lista->ADTDataFinal->Date()), 30);
  EXPECT_EQ(lista->ADTDataFinal->Date(), CurrentDate());
  // open, divergent (a null situation with a divergence row) and in issue; newest number first
  EXPECT_EQ(Coluna(Notas(), "NOTA_SAIDA"), QStringList({"90007", "90003", "90002", "90001"}));
  EXPECT_EQ(Coluna(Notas(), "SITUACAO_NOTA"), QStringList({"P", "G", "D", "P"}));
  // the boxes take the shared captions and colours
  EXPECT_EQ(lista->CkbDivergentes->Caption(), "Divergente");
  EXPECT_EQ(lista->CkbDivergentes->Font()->Color(), clRed);
  Filtra({});
  EXPECT_TRUE(Notas()->IsEmpty());
  Filtra({lista->CkbEmitidas});
  // the issued stand-alone notes, those the fiscal-notes browser's demo issued among them
  QStringList emitidas = Coluna(Notas(), "NOTA_SAIDA");
  emitidas.sort();
  EXPECT_EQ(emitidas, QStringList({"8002", "8008", "8012", "8013", "90004"}));
  Posiciona(90004);
  // an issued note printed by hand may be deleted; a cancelled or denied one neither changed nor deleted
  EXPECT_TRUE(lista->B_Altera->Enabled());
  EXPECT_TRUE(lista->B_Exclui->Enabled());
  Filtra({lista->CkbCanceladas, lista->CkbDenegadas});
  for (Notas()->First(); !Notas()->Eof(); Notas()->Next()) {
    EXPECT_FALSE(lista->B_Altera->Enabled());
    EXPECT_FALSE(lista->B_Exclui->Enabled());
  }
  Grab(lista, "nota_avulsa_lista");
}

// The list's partner state is the supplier's when the note names one with a tax id, and its
// situation is the e-document's only when the note issued that document itself.
TEST_F(NotaAvulsa, TheListsStateAndSituationFollowTheNotesPartnerAndItsOwnDocument) {
  db.Exec("update kovra_mat.nota_saida set codigo_fornecedor = 100003 where sequencial_nota_saida = 90001;"  // RJ, tax id
          "update kovra_mat.nota_saida set codigo_fornecedor = 121002 where sequencial_nota_saida = 90002");  // EX, none
  const auto linhas = [this] {
    Filtra({lista->CkbAbertas, lista->CkbDivergentes, lista->CkbEmEmissao});
    QStringList l;
    for (Notas()->First(); !Notas()->Eof(); Notas()->Next())
      l << Notas()->FieldByName("NOTA_SAIDA")->AsString() + ":" + Notas()->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString() +
               ":" + Notas()->FieldByName("DESC_SITUACAO")->AsString() + ":" +
               Notas()->FieldByName("DESC_FORMA_EMISSAO")->AsString();
    return l;
  };
  EXPECT_EQ(linhas(), QStringList({"90007:GO:Aberta:", "90003:GO:Em Digitação:Normal", "90002:GO:Aberta:", "90001:RJ:Aberta:"}));
  // an e-document issued by someone else, or without a situation, leaves the note's own
  db.Exec("update kovra_nfe.nota_fiscal set emitente = 1 where id_nota_fiscal = 1003");
  EXPECT_EQ(linhas().at(1), "90003:GO:Em Emissão:");
  db.Exec("update kovra_nfe.nota_fiscal set emitente = 0, situacao = null where id_nota_fiscal = 1003");
  EXPECT_EQ(linhas().at(1), "90003:GO:Em Emissão:");
}

TEST_F(NotaAvulsa, DeleteIsRefusedForItemsFirstThenTitles) {
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, "
          "sequencial_nota_saida) values (90901, 1, '90001', 250, 90001), (90902, 1, '90007', 10, 90007);"
          "insert into kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "values (90901, 90001), (90902, 90007)");
  Posiciona(90001);
  dialogs.Answer(mrOk, "possui item(ns)");
  Clica(lista->B_Exclui);
  Posiciona(90007);
  dialogs.Answer(mrOk, "possui Título(s) a Receber");
  Clica(lista->B_Exclui);
  db.Exec("delete from kovra_fin.relacionamento_titulo_receber where sequencial_titulo_receber = 90902");
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  Clica(lista->B_Exclui);
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where sequencial_nota_saida in (90001, 90007)"), "1");
  // the title whose link was gone stays: only linked titles go with the note
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber = 90902"), "1");
}

TEST_F(NotaAvulsa, ANewNoteTakesItsNumberAtTheSaveAndACancelledOneTakesNone) {
  const QString contador = "select ultimo_numero from kovra_mat.numeracao_nfe where codigo_empresa = 1 and serie = '1'";
  const QString antes = Committed(contador);
  // typed and left unsaved: the category shows the next number, nothing is taken
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    EXPECT_EQ(Notas()->FieldByName("TIPO_FRETE")->AsString(), "C");
    EXPECT_EQ(Notas()->FieldByName("FINALIDADE_EMISSAO")->AsString(), "1");
    EXPECT_EQ(Notas()->FieldByName("CODIGO_INDICE")->AsInteger(), 1);
    EXPECT_EQ(Notas()->FieldByName("DATA_EMISSAO")->AsDateTime().date(), CurrentDate());
    Notas()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(90001);
    e.DBEdit17Exit(&e);
    EXPECT_EQ(Notas()->FieldByName("NOTA_SAIDA")->AsFloat(), antes.toDouble() + 1);
    EXPECT_EQ(Notas()->FieldByName("ESPECIE")->AsString(), "NFe");
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Novo);
  EXPECT_EQ(Committed(contador), antes);
  // saved: the number is drawn in the save's transaction
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    Notas()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(90001);
    e.DBEdit17Exit(&e);
    Notas()->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1002);
    Notas()->FieldByName("NUMERO_CUPOM_FISCAL")->SetAsFloat(0);
    Clica(e.B_Grava);
  });
  Clica(lista->B_Novo);
  EXPECT_EQ(Committed(contador).toDouble(), antes.toDouble() + 1);
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where origem = 'M' and codigo_empresa = 1 "
                      "and nota_saida = " + QString::number(antes.toDouble() + 1) + " and serie = '1' and especie = 'NFe' "
                      "and numero_cupom_fiscal is null and tipo_frete = 'C' and finalidade_emissao = '1'"),
            "1");
}

TEST_F(NotaAvulsa, TheSaveRefusesWhatThePartsRefuseAndWritesNothing) {
  struct {
    const char *caso, *ajuste, *mensagem;
  } casos[] = {
      {"inactive customer", "CODIGO_CLIENTE=1003", "Esse Cliente encontra-se inativado"},
      {"inactive carrier", "SEQUENCIAL_TRANSPORTADORA=2", "Essa Transportadora encontra-se inativada"},
      {"blocked customer on a sale", "CODIGO_CLIENTE=22005", "cliente bloqueado"},
      {"category without stand-alone notes", "SEQUENCIAL_CATEGORIA_PEDIDO=90010", "não permite fazer nota avulsa"},
      {"category of another company", "SEQUENCIAL_CATEGORIA_PEDIDO=90007", "não permitida para a Empresa da Nota"},
      {"order of no company", "NUMERO_PEDIDO=987654", "Pedido inexistente!"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    Posiciona(90001);
    const QStringList ajuste = QString(c.ajuste).split('=');
    NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
      Notas()->FieldByName(ajuste[0])->SetAsString(ajuste[1]);
      if (ajuste[0] == "SEQUENCIAL_CATEGORIA_PEDIDO") Notas()->FieldByName("OPERACAO")->SetAsString("V");
      dialogs.Answer(mrOk, c.mensagem);
      Clica(e.B_Grava);
      EXPECT_EQ(Notas()->State(), dsEdit);
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(e.B_Sair);
    });
    Clica(lista->B_Altera);
    EXPECT_EQ(Committed("select codigo_cliente || '/' || nvl(sequencial_transportadora, 0) || '/' || sequencial_categoria_pedido "
                        "from kovra_mat.nota_saida where sequencial_nota_saida = 90001"),
              "1002/0/90001");
  }
}

// A changed total: a settled title refuses the save; otherwise the note's titles go with it,
// and a later check that refuses takes their removal back.
TEST_F(NotaAvulsa, AChangedTotalIsRefusedBySettledTitlesAndOtherwiseTakesTheTitlesAway) {
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, "
          "sequencial_nota_saida, data_baixa) values (90901, 1, '90001', 250, 90001, current_date);"
          "insert into kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "values (90901, 90001)");
  const QString titulos = "select (select count(*) from kovra_fin.titulo_receber where sequencial_nota_saida = 90001) || '/' || "
                          "(select count(*) from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida = 90001)";
  const QString total = "select valor_total from kovra_mat.nota_saida where sequencial_nota_saida = 90001";
  const QString antes = Committed(total);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    Notas()->FieldByName("VALOR_TOTAL")->SetAsFloat(Notas()->FieldByName("VALOR_TOTAL")->AsFloat() + 1);
    Clica(e.B_Grava);
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas[0], "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota");
    falhas.clear();
    EXPECT_EQ(Notas()->State(), dsEdit);
    EXPECT_EQ(Committed(titulos), "1/1");
    db.Exec("update kovra_fin.titulo_receber set data_baixa = null where sequencial_titulo_receber = 90901");
    Notas()->FieldByName("CODIGO_CLIENTE")->SetAsString("1003");
    dialogs.Answer(mrOk, "Esse Cliente encontra-se inativado");
    Clica(e.B_Grava);
    EXPECT_EQ(Notas()->State(), dsEdit);
    EXPECT_EQ(Committed(titulos), "1/1");
    EXPECT_EQ(Committed(total), antes);
    Notas()->FieldByName("CODIGO_CLIENTE")->SetAsString("1002");
    Clica(e.B_Grava);
    EXPECT_EQ(Notas()->State(), dsBrowse);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed(titulos), "0/0");
  EXPECT_DOUBLE_EQ(Committed(total).toDouble(), antes.toDouble() + 1);
}

TEST_F(NotaAvulsa, RuralProducerSeriesMustLieBetween920And969) {
  const struct {
    const char *serie;
    bool aceita;
  } casos[] = {{"919", false}, {"920", true}, {"969", true}, {"970", false}};
  QString esperada = "1";
  for (const auto &c : casos) {
    SCOPED_TRACE(c.serie);
    if (c.aceita) esperada = c.serie;
    Posiciona(90001);
    NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
      e.vCategoria = 1;
      Notas()->FieldByName("SERIE")->SetAsString(c.serie);
      if (!c.aceita) dialogs.Answer(mrOk, "fora do invervalo permitido (920 a 969)");
      Clica(e.B_Grava);
      if (!c.aceita) {
        dialogs.Answer(mrNo, "Dados alterados");
        Clica(e.B_Sair);
      }
    });
    Clica(lista->B_Altera);
    EXPECT_EQ(Committed("select serie from kovra_mat.nota_saida where sequencial_nota_saida = 90001"), esperada);
  }
}

TEST_F(NotaAvulsa, TheStoredNumberWinsOverOneTypedLater) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    Notas()->FieldByName("NOTA_SAIDA")->SetAsFloat(555);
    Notas()->FieldByName("OBSERVACOES_CORPO")->SetAsString("corrigida");
    Clica(e.B_Grava);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select nota_saida || ' ' || observacoes_corpo from kovra_mat.nota_saida where sequencial_nota_saida = 90001"),
            "90001 corrigida");
}

TEST_F(NotaAvulsa, SixZeroNumbersAreSkipped) {
  const struct {
    double numero, proposto;
  } casos[] = {{999999, 999999}, {1000000, 1000001}, {2000000, 2000001}, {10000000, 10000001}, {1000001, 1000001}};
  for (const auto &c : casos) EXPECT_EQ(TF_Nota_Avulsa::PulaSeisZeros(c.numero), c.proposto) << c.numero;
}

TEST_F(NotaAvulsa, ClosingWritesTheNFeOrShowsTheDivergences) {
  // consistent: "G", its NF-e written by the database in typing, with a key, and the form closed
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    Clica(e.b_conferir_nota);
    EXPECT_EQ(e.ModalResult(), mrCancel);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select n.situacao || ' ' || f.situacao || ' ' || f.origem || ' ' || length(f.chave_acesso) || ' ' || "
                      "f.numero || ' ' || (select count(*) from kovra_nfe.item_nota_fiscal i where i.id_nota_fiscal = f.id_nota_fiscal) "
                      "from kovra_mat.nota_saida n join kovra_nfe.nota_fiscal f on f.id_nota_fiscal = n.id_nota_fiscal "
                      "where n.sequencial_nota_saida = 90001"),
            "G D A 44 90001 1");
  // divergent: stays open as "D" on its divergences
  Posiciona(90002);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    Clica(e.b_conferir_nota);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet5);
    EXPECT_EQ(Coluna(e.Q_Divergencias, "DESCRICAO"), QStringList({"Total dos produtos difere da soma dos itens."}));
    Grab(&e, "nota_avulsa_divergencias");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select nvl(situacao, '-') || ' ' || nvl(id_nota_fiscal, 0) from kovra_mat.nota_saida "
                      "where sequencial_nota_saida = 90002"),
            "- 0");
}

TEST_F(NotaAvulsa, ReopeningDropsAnNFeInTypingAndRefusesOneBeingProcessed) {
  // the demo's note in issue has its NF-e in typing: reopening drops it
  Posiciona(90003);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    EXPECT_EQ(e.b_conferir_nota->Caption(), "&Reabrir");
    Clica(e.b_conferir_nota);
    EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
    // closed again: freight apportioned over the items
    Clica(e.b_conferir_nota);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.nota_fiscal where sequencial_nota = 90003"), "1");
  EXPECT_EQ(Committed("select situacao || ' ' || (select valor_frete from kovra_mat.item_nota_servico where "
                      "sequencial_nota_saida = 90003) from kovra_mat.nota_saida where sequencial_nota_saida = 90003"),
            "G 15.00");
  // sent to the authority, still processing: the note stays closed
  db.Exec("update kovra_nfe.nota_fiscal set situacao = 'P' where sequencial_nota = 90003");
  Posiciona(90003);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    Clica(e.b_conferir_nota);
    EXPECT_EQ(e.b_conferir_nota->Caption(), "&Reabrir");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_EQ(falhas[0], "A nota 90003 não pode ser reaberta: sua NF-e está em processamento.");
  falhas.clear();
  EXPECT_EQ(Committed("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 90003"), "G");
  // the authority's answer is the note's
  db.Exec("update kovra_nfe.nota_fiscal set situacao = 'A' where sequencial_nota = 90003");
  EXPECT_EQ(Committed("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 90003"), "I");
}

TEST_F(NotaAvulsa, TaxLinesRoundTheirCentsHalfToEvenAndRefuseGeneratedTypes) {
  EXPECT_DOUBLE_EQ(TF_Nota_Avulsa_Detalhe_Tributacao::ImpostoDebitado(18, 100.05), 18.01);
  EXPECT_DOUBLE_EQ(TF_Nota_Avulsa_Detalhe_Tributacao::ImpostoDebitado(10, 0.25), 0.02);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    e.PageControl1->SetActivePage(e.TabSheet4);
    e.PageControl1->OnChange(e.PageControl1);
    for (int tipo : {1, 2, 3, 4, 11, 13}) {
      dialogs.OnModal("F_Nota_Avulsa_Detalhe_Tributacao", [&, tipo](TForm &f) {
        auto &t = static_cast<TF_Nota_Avulsa_Detalhe_Tributacao &>(f);
        e.Q_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(5101);
        e.Q_Tributacao->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsFloat(tipo);
        e.Q_Tributacao->FieldByName("BASE_CALCULO")->SetAsFloat(100.05);
        e.Q_Tributacao->FieldByName("ALIQUOTA")->SetAsFloat(18);
        t.DBEdit5Exit(&t);
        if (tipo != 13) dialogs.Answer(mrOk, "não é permitido cadastrar manualmente");
        Clica(t.B_Grava);
        if (tipo != 13) {
          dialogs.Answer(mrNo, "Dados alterados");
          Clica(t.B_Sair);
        }
      });
      Clica(e.B_Adiciona_Trib);
    }
    Grab(&e, "nota_avulsa_tributacao");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select codigo_tipo_imposto || ' ' || imposto_debitado || ' ' || nvl(origem, '-') from kovra_fis.tributacao_saida "
                      "where sequencial_nota_saida = 90001 and nvl(origem, '-') <> 'A'"),
            "13 18.01 -");
}

// The tax type's lookup offers the output taxes of the company's country a clerk may type; a type
// other than the ICMS takes tax substitution out of the taxation choices.
TEST_F(NotaAvulsa, TheTaxTypeLookupOffersTheTypesATaxLineMayTake) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    e.PageControl1->SetActivePage(e.TabSheet4);
    e.PageControl1->OnChange(e.PageControl1);
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Tributacao", [&](TForm &f) {
      auto &t = static_cast<TF_Nota_Avulsa_Detalhe_Tributacao &>(f);
      EXPECT_TRUE(t.ZoruzoDBRadioGroup2->Buttons(3)->Enabled());
      QStringList oferecidos;
      dialogs.OnModal("F_PesquisaGlobal", [&](TForm &l) {
        auto &p = static_cast<TF_PesquisaGlobal &>(l);
        oferecidos = Coluna(p.Query, "Código");
        ASSERT_TRUE(p.Query->Locate("Código", 13));
        Clica(p.B_OK);
      });
      Clica(t.b_imposto);
      EXPECT_EQ(oferecidos, QStringList({"6", "7", "12", "13", "14"}));
      EXPECT_EQ(e.Q_Tributacao->FieldByName("CODIGO_TIPO_IMPOSTO")->AsString() + " " +
                    e.Q_Tributacao->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString(),
                "13 IRRF");
      EXPECT_FALSE(t.ZoruzoDBRadioGroup2->Buttons(3)->Enabled());
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(t.B_Sair);
    });
    Clica(e.B_Adiciona_Trib);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

TEST_F(NotaAvulsa, TheTitlesTabGeneratesTitlesOnce) {
  db.Exec("update kovra_mat.nota_saida set sequencial_condicao_pagamento = (select sequencial_condicao_pagamento from "
          "kovra_ven.condicao_pagamento where codigo_condicao_pagamento = 1) where sequencial_nota_saida = 90001");
  Clica(lista->B_Localiza);  // the list reads the note's condition
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    for (int vez = 0; vez < 2; ++vez) {
      e.PageControl1->SetActivePage(e.TabTitulos);
      e.PageControl1->OnChange(e.PageControl1);
    }
    // "30/60 DIAS": one title per instalment
    EXPECT_EQ(Coluna(e.Q_Titulo_Receber, "VALOR"), QStringList({"125", "125"}));
    EXPECT_FALSE(e.DBEdit1->Enabled());  // a note with titles keeps its customer
    // the collection kind of the company's parameters gives trade bills "DM" on commitment 3.1.1.01
    EXPECT_EQ(Coluna(e.Q_Titulo_Receber, "CODIGO_ESPECIE"), QStringList({"DM", "DM"}));
    EXPECT_EQ(Coluna(e.Q_Titulo_Receber, "CODIGO_EMPENHO"), QStringList({"3.1.1.01", "3.1.1.01"}));
    QStringList colunas;
    for (int i = 0; i < e.DBGrid2->ColumnCount(); ++i) colunas << e.DBGrid2->Columns(i)->Title()->Caption();
    EXPECT_EQ(colunas, QStringList({"Esp.", "Título", "Cliente", "Empenho", "Emissão", "Vencimento", "Venc. Original", "Valor",
                                    "Data Baixa", "Valor Baixa", "Tipo Baixa"}));
    Grab(&e, "nota_avulsa_titulos");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select string_agg(t.parcela || ' ' || t.valor || ' ' || (trunc(t.data_vencimento) - trunc(t.data_emissao)),"
                      " ';' order by t.parcela) from kovra_fin.titulo_receber t join kovra_fin.relacionamento_titulo_receber r"
                      " using (sequencial_titulo_receber) where r.sequencial_nota_saida = 90001"),
            "1 125.00 30;2 125.00 60");
}

const QString TituloDaNota = "select t.origem || ' ' || t.codigo_cliente || ' ' || t.valor || ' ' || t.sequencial_nota_saida || ' ' || "
                             "to_char(t.data_vencimento, 'DD/MM/YYYY') || ' ' || count(*) || ' ' || nvl(max(r.sequencial_pedido), 0) "
                             "from kovra_fin.titulo_receber t "
                             "join kovra_fin.relacionamento_titulo_receber r using (sequencial_titulo_receber) "
                             "where r.sequencial_nota_saida = 90001 and t.numero_titulo = '90001-1' "
                             "group by t.origem, t.codigo_cliente, t.valor, t.sequencial_nota_saida, t.data_vencimento";

// A title added from the note starts as the note's trade bill, is stored tied to the note
// once, shows on the tab and freezes the customer; a total short of the note's is reported.
TEST_F(NotaAvulsa, ATitleAddedThroughTheTitleEditorIsTheNotes) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    AdicionaTitulo(e, 100);
    EXPECT_EQ(Coluna(e.Q_Titulo_Receber, "NUMERO_TITULO"), QStringList({"90001-1"}));
    EXPECT_TRUE(e.b_modifica_titulo->Enabled());
    EXPECT_FALSE(e.DBEdit1->Enabled());
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
  EXPECT_EQ(Committed(TituloDaNota),
            "F 1002 100.00 90001 " + Vencimento().toString("dd/MM/yyyy") + " 1 0");
}

// The editor read its tabs for the note it is opened on, each time: from one note to another
// and back, after a title the first showing added.
TEST_F(NotaAvulsa, EachShowingOfTheEditorHasTheTabsOfItsOwnNote) {
  const auto mostra = [&](double nota, const QString &item, const QStringList &titulos) {
    Posiciona(nota);
    NoEditor([&, nota](TF_Nota_Avulsa_Detalhe &e) {
      EXPECT_EQ(Coluna(e.Q_Item_Servico, "DESCRICAO"), QStringList({item})) << nota;
      EXPECT_EQ(Coluna(e.Q_Titulo_Receber, "NUMERO_TITULO"), titulos) << nota;
      if (nota == 90001 && titulos.isEmpty()) AdicionaTitulo(e, 250);
      Clica(e.B_Sair);
    });
    Clica(lista->B_Altera);
  };
  mostra(90001, "SEBO BOVINO INDUSTRIAL", {});
  mostra(90002, "OSSO BOVINO", {});
  mostra(90001, "SEBO BOVINO INDUSTRIAL", {"90001-1"});
}

// The list shows the stored note when its editor closes: a saved change is read back (the
// columns the list's statement works out too); an editor left with nothing written sends the
// list nothing, and the row stays as the list read it.
TEST_F(NotaAvulsa, TheListShowsTheStoredNoteWhenItsEditorClosesAndReadsNothingAfterNothingWasWritten) {
  TDatabase *base = Notas()->Database();
  QList<QByteArray> enviadas;
  const struct {
    const char *caso;
    QString observacao;  // typed and saved; empty: the editor is left as it opened
    QString mostrada;
    bool envia;
  } casos[] = {
      {"saved", "CARGA CONFERIDA", "CARGA CONFERIDA", true},
      {"left", "", "CARGA CONFERIDA", false},
  };
  for (const auto &c : casos) {
    Posiciona(90001);
    NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
      base->OnStatement = [&](const QByteArray &sql, int, const Oid *, const char *const *, const int *, const int *) {
        enviadas << sql;
      };
      if (c.observacao.isEmpty()) {
        Clica(e.B_Sair);
        return;
      }
      e.MainTable->FieldByName("OBSERVACOES_CORPO")->SetAsString(c.observacao);
      Clica(e.B_Grava);
    });
    Clica(lista->B_Altera);
    base->OnStatement = nullptr;
    EXPECT_EQ(Notas()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 90001) << c.caso;
    EXPECT_EQ(Notas()->FieldByName("OBS_CORPO")->AsString(), c.mostrada) << c.caso;
    EXPECT_EQ(!enviadas.isEmpty(), c.envia) << c.caso << " " << enviadas.join("\n").constData();
    enviadas.clear();
  }
}

// Changed through the title editor, the note's title is stored and keeps its one link.
TEST_F(NotaAvulsa, ATitleChangedThroughTheTitleEditorKeepsItsLink) {
  // a working day: the title editor moves a due date off a weekend
  QDate vence = CurrentDate().addDays(40);
  while (vence.dayOfWeek() > 5) vence = vence.addDays(1);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    AdicionaTitulo(e, 250);
    const QString chave = e.Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString();
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(), chave);
      d.MainTable->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(vence, QTime(0, 0)));
      Clica(d.B_Grava);
    });
    e.DBGrid2->OnDblClick(e.DBGrid2);  // acts as "M&odifica"
    EXPECT_EQ(e.Q_Titulo_Receber->FieldByName("DATA_VENCIMENTO")->AsDateTime().date(), vence);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed(TituloDaNota), "F 1002 250.00 90001 " + vence.toString("dd/MM/yyyy") + " 1 0");
}

// A category without titles refuses the add before the title list is made.
TEST_F(NotaAvulsa, ACategoryWithoutTitlesRefusesTheAdd) {
  db.Exec("update kovra_ven.categoria_pedido set obrigatorio_titulo_receber = 2 where sequencial_categoria_pedido = 90001");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.Answer(mrOk, "não é permitido lançamento de Título a Receber");
    Clica(e.b_add_titulo);
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida = 90001"), "0");
}

// The generated title is one the title editor saves again as it stands: an invoiced title
// of the note's collection kind, with its species and its revenue account.
TEST_F(NotaAvulsa, AGeneratedTitlePassesTheTitleEditorsSave) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    e.PageControl1->SetActivePage(e.TabTitulos);
    e.PageControl1->OnChange(e.PageControl1);
    ASSERT_EQ(Coluna(e.Q_Titulo_Receber, "VALOR"), QStringList({"250"}));
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
      d.MainTable->FieldByName("OBSERVACAO")->SetAsString("conferido");
      Clica(d.B_Grava);
    });
    Clica(e.b_modifica_titulo);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select t.origem || ' ' || t.codigo_empenho || ' ' || t.sequencial_especie_titulo || ' ' || t.observacao "
                      "from kovra_fin.titulo_receber t join kovra_fin.relacionamento_titulo_receber r using "
                      "(sequencial_titulo_receber) where r.sequencial_nota_saida = 90001"),
            "F 3.1.1.01 26001 conferido");
}

// The export category lists its containers; each line is checked before it is stored, and a
// category without service orders shows no tab.
TEST_F(NotaAvulsa, ContainersOfAServiceOrderCategory) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    EXPECT_FALSE(e.TabContainer->TabVisible());
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  db.Exec("update kovra_ven.categoria_pedido set informar_os_terceiro = 1 where sequencial_categoria_pedido = 90001");
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    ASSERT_TRUE(e.TabContainer->TabVisible());
    EXPECT_FALSE(e.b_ModificaContainer->Enabled());
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Container", [&](TForm &f) {
      auto &c = static_cast<TF_Nota_Avulsa_Detalhe_Container &>(f);
      TQuery *q = e.Q_Container;
      q->FieldByName("NUMERO_CONTAINER")->SetAsString("MSKU1234567");
      // the service order is asked first, before the other two
      dialogs.Answer(mrOk, "O Número OS deve ser informado!");
      Clica(c.B_Grava);
      q->FieldByName("NUMERO_OS")->SetAsString(" OS-77 ");
      dialogs.Answer(mrOk, "O Tipo Container deve ser informado!");
      Clica(c.B_Grava);
      EXPECT_EQ(Coluna(c.Q_TipoContainer, "CODIGO").size(), 5);
      q->FieldByName("TIPO_CONTAINER")->SetAsString("40RH");
      Grab(&c, "nota_avulsa_container");
      Clica(c.B_Grava);
    });
    Clica(e.b_AddContainer);
    EXPECT_EQ(Coluna(e.Q_Container, "NUMERO_CONTAINER"), QStringList({"MSKU1234567"}));
    EXPECT_TRUE(e.b_ModificaContainer->Enabled());
    e.PageControl1->SetActivePage(e.TabContainer);
    Grab(&e, "nota_avulsa_aba_container");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select numero_os || '/' || numero_container || '/' || tipo_container from "
                      "kovra_mat.nota_saida_ordem_servico where sequencial_nota_saida = 90001"),
            " OS-77 /MSKU1234567/40RH");
}

// Documents referenced by the note: its own e-documents of the customer (never the note's
// own, never one already listed) or a third party's access key, checked for 44 digits.
TEST_F(NotaAvulsa, ReferencedDocumentsComeFromTheDialogOrAnAccessKey) {
  const QString chave = "52" + CurrentDate().toString("yyMM") + "02916265000160" + "55" + "001" + "000012345" +
                        "1" + "12345678" + "9";
  ASSERT_EQ(chave.size(), 44);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    ASSERT_TRUE(e.TabDocumentosReferenciados->TabVisible());
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Documentos_Referenciados", [&](TForm &f) {
      auto &d = static_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados &>(f);
      Clica(d.blocaliza);
      // the customer's outbound e-documents of the month, the note 90003 in issue among them
      const QStringList numeros = Coluna(d.Q_Documentos, "NUMERO_DOCUMENTO");
      EXPECT_TRUE(numeros.contains("90003")) << numeros.join(",").toStdString();
      EXPECT_FALSE(numeros.contains("90001"));
      ASSERT_TRUE(d.Q_Documentos->Locate("NUMERO_DOCUMENTO", 90003));
      d.Q_Documentos->Edit();
      d.Q_Documentos->FieldByName("SELECIONAR")->SetAsInteger(1);
      d.Q_Documentos->Post();
      Grab(&d, "nota_avulsa_documentos_referenciados");
      Clica(d.bConfirmar);
    });
    Clica(e.bAdicionaDocumentosReferenciados);
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Documentos_Referenciados", [&](TForm &f) {
      auto &d = static_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados &>(f);
      d.rdbTerceiro->SetChecked(true);
      EXPECT_FALSE(d.DBGrid1->Visible());
      dialogs.Answer(mrOk, "Informe uma chave de acesso");
      Clica(d.bConfirmar);
      d.edtChaveAcesso->SetText(chave.left(43));
      dialogs.Answer(mrOk, "Chave de Acesso deve possuir 44 dígitos");
      Clica(d.bConfirmar);
      d.edtChaveAcesso->SetText(chave);
      Clica(d.bConfirmar);
    });
    Clica(e.bAdicionaDocumentosReferenciados);
    EXPECT_EQ(Coluna(e.Q_NotaSaidaDocumentos, "TIPO_DOCUMENTO"), QStringList({"Saída", "Terceiro"}));
    ASSERT_TRUE(e.Q_NotaSaidaDocumentos->Locate("TIPO_DOCUMENTO", "Terceiro"));
    EXPECT_EQ(e.Q_NotaSaidaDocumentos->FieldByName("CODIGO")->AsString() + " " +
                  e.Q_NotaSaidaDocumentos->FieldByName("SERIE")->AsString() + " " +
                  e.Q_NotaSaidaDocumentos->FieldByName("NUMERO_DOCUMENTO")->AsString(),
              "55 001 12345");
    e.PageControl1->SetActivePage(e.TabDocumentosReferenciados);
    Grab(&e, "nota_avulsa_aba_documentos");
    // the third party's key goes again
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(e.bExcluiDocumentosReferenciados);
    EXPECT_EQ(Coluna(e.Q_NotaSaidaDocumentos, "TIPO_DOCUMENTO"), QStringList({"Saída"}));
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select count(*) || ' ' || count(id_nota_fiscal_referenciada) from kovra_mat.nota_saida_documentos "
                      "where sequencial_nota_saida = 90001"),
            "1 1");
}

// A product typed on the item form takes its ICMS group's situation, rate and CFOP, works out
// its values, is refused until its situations are given, and its save brings the note's totals
// and taxes up to date in the same transaction.
TEST_F(NotaAvulsa, AnItemTypedOnTheItemFormUpdatesTheNote) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    EXPECT_TRUE(e.b_modifica_item->Enabled());
    EXPECT_FALSE(e.DBEdit17->Enabled());  // a note with items keeps its category
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      EXPECT_EQ(i->State(), dsInsert);
      EXPECT_TRUE(it.tsImpostos->TabVisible());
      EXPECT_FALSE(it.TabSheetNFSE->TabVisible());
      EXPECT_EQ(it.Caption(), "Detalhes Produtos");
      EXPECT_EQ(i->FieldByName("CONTADOR")->AsString() + " " + i->FieldByName("MODALIDADE_ICMS")->AsString() + " " +
                    i->FieldByName("MOTREDADREM")->AsString() + " " + i->FieldByName("TIPO")->AsString() + " " +
                    i->FieldByName("VALOR_TOTAL")->AsString(),
                "2 3 9 P 0");
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("1001");
      it.DBEdit9Exit(it.DBEdit9);
      EXPECT_EQ(i->FieldByName("DESCRICAO")->AsString() + " " + i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() + " " +
                    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString() + " " + i->FieldByName("ICMS")->AsString() + " " +
                    i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(),
                "DIANTEIRO BOVINO RESFRIADO KG 000 12 5101");
      i->FieldByName("QUANTIDADE")->SetAsFloat(2);
      i->FieldByName("PESO")->SetAsFloat(20.5);
      i->FieldByName("VALOR_UNITARIO")->SetAsFloat(14.5);
      it.DBEdit4->OnExit(it.DBEdit4);
      // by weight for "KG": 20.5 x 14.50
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_TOTAL")->AsFloat(), 297.25);
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 297.25);
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 35.67);
      dialogs.Answer(mrOk, "Situação tributária do IPI não informada ou inválida!");
      Clica(it.B_Grava);
      i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("53");
      dialogs.Answer(mrOk, "É necessário informar a situação tributária de PIS/COFINS!");
      Clica(it.B_Grava);
      i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("99");
      // the save leaves the situation edit, whose exit refuses the code first
      dialogs.Answer(mrOk, "Situação Tributária não cadastrada!");
      Clica(it.B_Grava);
      i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("01");
      i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
      Grab(&it, "nota_avulsa_item");
      Clica(it.B_Grava);
    });
    Clica(e.b_add_item);
    EXPECT_EQ(Coluna(e.Q_Item_Servico, "CONTADOR"), QStringList({"1", "2"}));
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 547.25);
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 547.25);
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 30.5);
    e.PageControl1->SetActivePage(e.TabSheet2);
    Grab(&e, "nota_avulsa_itens");
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  // the item, its COFINS situation taken from PIS on the simple page, and the taxes of both items
  EXPECT_EQ(Committed("select tipo || ' ' || codigo_situacao_tributaria || ' ' || situacao_tributaria_cofins || ' ' || "
                      "valor_total || ' ' || valor_icms_nfe || ' ' || aliquota_icms_nfe from kovra_mat.item_nota_servico "
                      "where sequencial_nota_saida = 90001 and codigo_produto = 1001"),
            "P 000 01 297.25 35.67 12.0000");
  EXPECT_EQ(Committed("select string_agg(imposto || ' ' || base_calculo || ' ' || imposto_debitado, ', ' order by codigo_tipo_imposto) "
                      "from kovra_fis.tributacao_saida where sequencial_nota_saida = 90001 and origem = 'A'"),
            "ICMS 297.25 35.67, PIS 297.25 4.90");
  EXPECT_EQ(Committed("select total_produtos || ' ' || valor_total from kovra_mat.nota_saida where sequencial_nota_saida = 90001"),
            "547.25 547.25");
}

// Changing an item spreads the note's discounts again: the items' list shows what the spread
// made of another item, and the note's totals take it in; a later change that spreads nothing
// shows the changed item as saved, still the current one.
TEST_F(NotaAvulsa, AChangedItemShowsTheDiscountsSpreadOverTheOtherItems) {
  // a second item whose percentage was never spread into its amount
  db.Exec("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, quantidade, peso, "
          "descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm, "
          "codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, "
          "desconto_percentual, desconto_valor) values (90903, 90001, 'P', 4, 4, 'OSSO BOVINO', 25, 100, 5101, 9002, 'KG', "
          "'05069000', '041', '53', '07', '07', 10, 0)");
  // the first item as its save stores it, so that only the spread tells the items apart
  db.Exec("update kovra_mat.item_nota_servico set motredadrem = 9, possui_resolucao_icms_sefaz = 0, base_icms_manual = 0, "
          "base_pis_manual = 0, base_cofins_manual = 0 where sequencial_item_nota_servico = 90001");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    TQuery *i = e.Q_Item_Servico;
    auto muda = [&](double peso) {
      dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&, peso](TForm &f) {
        i->FieldByName("PESO")->SetAsFloat(peso);
        Clica(static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f).B_Grava);
      });
      ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 90001));
      Clica(e.b_modifica_item);
      EXPECT_EQ(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->AsString(), "90001");
    };
    EXPECT_EQ(Coluna(i, "DESCONTO_VALOR"), QStringList({"", "0"}));
    muda(12);
    EXPECT_EQ(Coluna(i, "DESCONTO_VALOR"), QStringList({"0", "10"}));
    EXPECT_EQ(Coluna(i, "VALOR_TOTAL"), QStringList({"300", "100"}));
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("DESCONTO_VALOR")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 390);
    muda(14);
    EXPECT_EQ(Coluna(i, "VALOR_TOTAL"), QStringList({"350", "100"}));
    EXPECT_EQ(Coluna(i, "PESO"), QStringList({"14", "4"}));
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 440);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select string_agg(concat_ws(' ', peso, valor_total, desconto_valor), ', ' order by sequencial_item_nota_servico) "
                      "from kovra_mat.item_nota_servico where sequencial_nota_saida = 90001"),
            "14.000 350.00 0.00, 4.000 100.00 10.00");
  EXPECT_EQ(Committed("select valor_total || ' ' || desconto_valor from kovra_mat.nota_saida where sequencial_nota_saida = 90001"),
            "440.00 10.00");
}

// The item form works the PIS and COFINS of 3 x 10.00 at 1.65 % and 7.6 % to the cent by the
// outbound rules the run uses (0.495 is 0.50, 2.28), as the columns keep them: the changed item
// shows what was stored, the row a reading of the items gives, without the items read again;
// the note's totals take it in.
TEST_F(NotaAvulsa, AChangedItemShowsItsStoredCentsWithoutReadingTheItemsAgain) {
  db.Exec("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, quantidade, peso, "
          "descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm, "
          "codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, icms, "
          "aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe, aliquota_percentual_pis, aliquota_percentual_cofins) values "
          "(90904, 90001, 'P', 1, 1, 'DIANTEIRO BOVINO RESFRIADO', 10, 10, 5101, 1001, 'UN', '02012090', '000', '53', '01', '01', "
          "12, 12, 10, 1.2, 1.65, 7.6)");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    TQuery *i = e.Q_Item_Servico;
    const auto linha = [&] {
      QStringList valores;
      for (TField *f : i->Fields()) valores << f->FieldName() + "=" + f->DisplayText();
      return valores;
    };
    int leituras = 0;
    const TDataSetNotifyEvent aberta = i->AfterOpen, gravada = i->AfterPost;
    i->AfterOpen = [&](TDataSet *d) {
      ++leituras;
      aberta(d);
    };
    double pisPostado = 0;
    i->AfterPost = [&](TDataSet *d) {
      pisPostado = i->FieldByName("VALOR_PIS_NFE")->AsFloat();
      gravada(d);
    };
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      i->FieldByName("QUANTIDADE")->SetAsFloat(3);
      Clica(static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f).B_Grava);
    });
    const auto grade = [&] {
      QApplication::processEvents();
      return e.DBGrid1->Widget()->grab().toImage();
    };
    e.PageControl1->SetActivePage(e.TabSheet2);
    ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 90904));
    Clica(e.b_modifica_item);
    EXPECT_DOUBLE_EQ(pisPostado, 0.5);
    EXPECT_EQ(leituras, 0);
    EXPECT_EQ(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->AsString(), "90904");
    EXPECT_EQ(i->FieldByName("VALOR_TOTAL")->AsString() + " " + i->FieldByName("VALOR_PIS_NFE")->AsString() + " " +
                  i->FieldByName("VALOR_COFINS_NFE")->AsString(),
              "30 0,5 2,28");
    const QStringList mostrada = linha();
    const QImage vista = grade();
    ASSERT_FALSE(vista.isNull());
    EXPECT_EQ(Coluna(i, "CONTADOR"), QStringList({"1", "2"}));
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 280);
    i->Close();
    i->Open();
    ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 90904));
    EXPECT_EQ(mostrada, linha());
    EXPECT_TRUE(vista == grade()) << "the items' grid as a reading of the items draws it";
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select quantidade || ' ' || valor_pis_nfe || ' ' || valor_cofins_nfe from kovra_mat.item_nota_servico "
                      "where sequencial_item_nota_servico = 90904"),
            "3.0000 0.50 2.28");
}

// The note's totals add up the items as the editor shows them, whatever changed them since
// the last totals: an item edited and posted, a posted change given back, the items read
// again after another session changed one, an item posted while the items hold their
// controls back, an item deleted.
TEST_F(NotaAvulsa, TheTotalsAddUpTheItemsAsShownAfterEveryKindOfChange) {
  for (const char *item : {"90905, 4, 3", "90906, 6, 5"})
    db.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, quantidade, peso, sequencial_nota_saida, "
                    "tipo, descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, "
                    "codigo_ncm, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, "
                    "situacao_tributaria_cofins) values (%1, 90001, 'P', 'DIANTEIRO BOVINO RESFRIADO', 10, 40, 5101, 1001, 'UN', "
                    "'02012090', '000', '53', '01', '01')")
                .arg(item));
  const auto edita = [](TQuery *i, double chave, double quantidade) {
    ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", chave));
    i->Edit();
    i->FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
    i->FieldByName("PESO")->SetAsFloat(quantidade + 1);
    i->Post();
  };
  const struct {
    const char *caso;
    std::function<void(TF_Nota_Avulsa_Detalhe &)> muda;
  } casos[] = {
      {"another item posted", [&](TF_Nota_Avulsa_Detalhe &e) { edita(e.Q_Item_Servico, 90905, 7); }},
      // as the framework's save gives them back when the write fails
      {"a posted change not written, given back",
       [&](TF_Nota_Avulsa_Detalhe &e) {
         TQuery *i = e.Q_Item_Servico;
         const TDataSetNotifyEvent gravada = std::exchange(i->AfterPost, nullptr);
         edita(i, 90905, 12);
         i->AfterPost = gravada;
         e.Calcula_Valores();
         i->First();  // the grid on another item
         i->CancelUpdates();
       }},
      {"read again after another session's change",
       [&](TF_Nota_Avulsa_Detalhe &e) {
         db.Exec("update kovra_mat.item_nota_servico set quantidade = 9, peso = 10 where sequencial_item_nota_servico = 90906");
         e.Q_Item_Servico->Close();
         e.Q_Item_Servico->Open();
       }},
      // the totals taken while they are held back
      {"posted with the controls held back",
       [&](TF_Nota_Avulsa_Detalhe &e) {
         e.Q_Item_Servico->DisableControls();
         edita(e.Q_Item_Servico, 90906, 11);
       }},
      {"one deleted",
       [&](TF_Nota_Avulsa_Detalhe &e) {
         ASSERT_TRUE(e.Q_Item_Servico->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 90905));
         e.Q_Item_Servico->Delete();
       }},
  };
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    TQuery *i = e.Q_Item_Servico;
    // the values the grid shows
    const auto soma = [&](const char *campo) {
      double s = 0;
      for (int r = 1; r <= i->RecordCount(); ++r) i->ReadRecord(r, [&] { s += i->FieldByName(campo)->AsFloat(); });
      return s;
    };
    for (const auto &c : casos) {
      e.Calcula_Valores();
      c.muda(e);
      e.Calcula_Valores();
      EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("QUANTIDADE_VOLUMES")->AsFloat(), soma("QUANTIDADE")) << c.caso;
      EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("PESO_BRUTO")->AsFloat(), soma("PESO")) << c.caso;
      if (i->ControlsDisabled()) i->EnableControls();
    }
    EXPECT_EQ(i->RecordCount(), 2);
    e.MainTable->Cancel();
    e.Close();
  });
  Clica(lista->B_Altera);
}

// A product whose ICMS group has no line for the customer's region and the note's category
// cannot be entered; deleting an item takes its taxes and totals with it.
TEST_F(NotaAvulsa, AProductWithoutItsIcmsGroupLineIsRefusedAndADeletedItemLeavesTheTotals) {
  // neither the state's line nor the group's line for every destination
  db.Exec("delete from kovra_ven.item_grupo_icms where id_grupo_icms = 1 and (destino = 'GO' or destino is null)");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      e.Q_Item_Servico->FieldByName("CODIGO_PRODUTO")->SetAsString("1001");
      dialogs.Answer(mrOk, "Não há regra de ICMS do grupo CARN para o destino GO e a categoria 90001 (produto 1001): cadastre-a em "
                           "Cadastros › Regras de ICMS.");
      Application->Invoke(it.DBEdit9, [&] { it.DBEdit9Exit(it.DBEdit9); });
      EXPECT_TRUE(e.Q_Item_Servico->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->IsNull());
      dialogs.Answer(mrNo, "Deseja gravar");
      Clica(it.B_Sair);
    });
    Clica(e.b_add_item);
    EXPECT_EQ(Coluna(e.Q_Item_Servico, "CONTADOR"), QStringList({"1"}));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(e.b_exclui_item);
    EXPECT_TRUE(e.Q_Item_Servico->IsEmpty());
    EXPECT_FALSE(e.b_modifica_item->Enabled());
    EXPECT_TRUE(e.DBEdit17->Enabled());
    // without priced items the typed products total stands
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 250);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_nota_servico where sequencial_nota_saida = 90001"), "0");
}

// "&Boleto" opens the slip dialog on the current note alone, with its titles linked by note,
// and prints them on the laser printer through the stand-alone notes' own slip query.
TEST_F(NotaAvulsa, TheSlipsOfAStandAloneNotePrintFromItsList) {
  db.Exec("select kovra_mat.\"pkg_nota_saida.gerar_titulo_nota_saida_avulsa\"(90001)");
  // Bradesco's slips are approved for the demo's collection kind 22001
  db.Exec("update kovra_fin.titulo_receber set codigo_banco = 237, id_especie_cobranca = 22001 where sequencial_nota_saida = 90001");
  db.Exec("update kovra_fin.parametros set imprime_boleto_laser = 1 where codigo_empresa = 1");
  db.Exec("update kovra_fin.banco set numero_boleto = 1000 where codigo_banco = 237");  // far from the range's end
  QTemporaryDir impressora;
  Posiciona(90001);
  dialogs.OnModal("F_Nota_Faturada_Detalhe_Impressao", [&](TForm &f) {
    auto &d = static_cast<TF_Nota_Faturada_Detalhe_Impressao &>(f);
    EXPECT_EQ(Coluna(d.Q_Nota, "NOTA_SAIDA"), QStringList({"90001"}));
    EXPECT_EQ(d.Q_Nota->FieldByName("CODIGO_BANCO")->AsString(), "237");
    EXPECT_TRUE(d.B_ImpressaoLaser->Visible());
    d.gbBoleto->SetNomeImpressora(impressora.path());
    // the dot-matrix slips read the same title, linked by note
    TQuery *matricial = d.Q_Impressao_Boleto_Avulsa;
    matricial->SQL()->Add("and nota_saida.sequencial_nota_saida in (90001)");
    matricial->ParamByName("numero_primeiro_boleto")->SetAsFloat(1);
    matricial->ParamByName("banco")->SetAsFloat(0);
    matricial->ParamByName("data_base")->SetAsDateTime(CurrentDateTime());
    matricial->Open();
    EXPECT_EQ(Coluna(matricial, "VALOR"), QStringList({"250"}));
    d.CurrencyEdit1->SetValue(237);
    d.CheckBox1Click(&d);
    Grab(&d, "nota_avulsa_boleto");
    Clica(d.B_ImpressaoLaser);
    Clica(d.b_Sair);
  });
  Clica(lista->b_boleto);
  EXPECT_EQ(QDir(impressora.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
  EXPECT_FALSE(Committed("select numero_titulo_banco from kovra_fin.titulo_receber where sequencial_nota_saida = 90001").isEmpty());
}

// The service note of company 2 goes from "e&Doc" to the document manager's NFS-e tab, is sent
// to the manager's stand-in and comes back authorised: the note is issued.
TEST_F(NotaAvulsa, TheServiceNoteGoesThroughTheDocumentManager) {
  FakeManagerEdoc manager;
  db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                  " edoc_usuario = 'demo', edoc_senha = 'demo', edoc_delimitador = '|' WHERE codigo_empresa = 2")
              .arg(manager.Port()));
  lista->combo_empresas->SetKeyValue(2);
  Clica(lista->B_Localiza);
  Posiciona(90008);
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    auto &edoc = static_cast<TF_eDoc &>(f);
    EXPECT_TRUE(edoc.abaNFSeAtiva());
    EXPECT_EQ(edoc.Q_NFSe->RecordCount(), 1);
    dialogs.OnModal("F_eDocSetaChaveNFSe", [](TForm &c) { static_cast<TF_eDocSetaChaveNFSe &>(c).B_Cancela->Click(); });
    edoc.enviarFacade();
    f.SetModalResult(mrCancel);
  });
  Clica(lista->b_eDoc);
  EXPECT_EQ(Committed("select n.situacao || ' ' || f.situacao from kovra_mat.nota_saida n join kovra_nfe.nota_fiscal f "
                      "on f.id_nota_fiscal = n.id_nota_fiscal where n.sequencial_nota_saida = 90008"),
            "I A");
}

// The item form lays out its pages by the order category: a service note shows the ISS page
// with the kind fixed on "Serviço", a complement note the complement's own tax page.
TEST_F(NotaAvulsa, TheItemFormPagesFollowTheCategory) {
  lista->combo_empresas->SetKeyValue(2);
  db.Exec("update kovra_mat.nota_saida set situacao = null where sequencial_nota_saida = 90008");
  Clica(lista->B_Localiza);
  Posiciona(90008);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      EXPECT_TRUE(it.TabSheetNFSE->TabVisible());
      EXPECT_FALSE(it.tsImpostos->TabVisible());
      EXPECT_FALSE(it.ZoruzoDBRadioGroup1->Enabled());
      EXPECT_EQ(e.Q_Item_Servico->FieldByName("TIPO")->AsString(), "S");
      EXPECT_EQ(it.lblCodigo->Caption(), "Serviço");
      EXPECT_EQ(it.Caption(), "Detalhes Serviços");
      Grab(&it, "nota_avulsa_item_nfse");
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  lista->combo_empresas->SetKeyValue(1);
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 90005, finalidade_emissao = '2', id_nota_fiscal_referencia = "
          "(select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90003) where sequencial_nota_saida = 90001");
  Clica(lista->B_Localiza);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      EXPECT_TRUE(it.TabSheetComplemento->TabVisible());
      EXPECT_FALSE(it.tsImpostos->TabVisible());
      EXPECT_TRUE(it.ZoruzoDBRadioGroup1->Enabled());
      Grab(&it, "nota_avulsa_item_complemento");
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    // a new item of the complement takes the referenced NF-e item's taxes
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      db.Exec("update kovra_nfe.item_nota_fiscal set cst_icms = '20', aliquota_icms = 7, reducao_bc = 10, cst_ipi = '53', "
              "cst_pis = '1', aliquota_pis = 1.65, modalidade_bc_st = 4, aliquota_icms_uf_dest = 18, aliquota_fcp_uf_dest = 2, "
              "aliquota_icms_inter = 12, aliquota_icms_inter_part = 100 where id_nota_fiscal = (select id_nota_fiscal from kovra_mat.nota_saida "
              "where sequencial_nota_saida = 90003)");
      db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
              "aliquota_icms, sequencial_categoria_pedido, destino, codigo_natureza_operacao) "
              "values (91003, 1, '000', '6101', 12, 90005, 'GO', '6101')");
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("1001");
      it.DBEdit9Exit(it.DBEdit9);
      EXPECT_EQ(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + " " + i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString() +
                    " " + i->FieldByName("ICMS")->AsString() + " " + i->FieldByName("REDUCAO_BASE_ICMS")->AsString() + " " +
                    i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString() + " " + i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString() +
                    " " + i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsString(),
                "5101 020 7 10 53 01 1,65");
      // its tax substitution modality and its DIFAL rates as well
      QStringList difal;
      for (const char *c : {"MODALIDADE_ICMS_ST", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_COMBATE_POBREZA", "ALIQUOTA_ICMS_INTER",
                            "PERCENTUAL_ICMS_INTER_PART"})
        difal << QString::number(i->FieldByName(c)->AsFloat());
      EXPECT_EQ(difal.join(' '), "4 18 2 12 100");
      i->Cancel();
      Clica(it.B_Sair);
    });
    Clica(e.b_add_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

// A service typed takes its material's NCM, read with the material's warehouse; a service
// whose material has no warehouse leaves the item without NCM, whatever it had before.
TEST_F(NotaAvulsa, AServiceTypedTakesItsMaterialsNcm) {
  db.Exec("update kovra_mat.material set id_classificacao_fiscal = 181001 where codigo_material in (121004, 72005)");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->FieldByName("TIPO")->SetAsString("S");
      it.ZoruzoDBRadioGroup1Click(it.ZoruzoDBRadioGroup1);
      for (auto [servico, ncm] : {std::pair{121004, "02010001"}, std::pair{72005, ""}}) {
        i->FieldByName("CODIGO_NCM")->SetAsString("99999999");
        i->FieldByName("CODIGO_MATERIAL")->SetAsFloat(servico);
        it.DBEdit9Exit(it.DBEdit9);
        EXPECT_EQ(i->FieldByName("CODIGO_NCM")->AsString(), ncm) << servico;
      }
      dialogs.Answer(mrNo, "Deseja gravar");
      Clica(it.B_Sair);
    });
    Clica(e.b_add_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A product typed brings its material's own warehouse, when the note's company has it and it
// holds the material.
TEST_F(NotaAvulsa, AProductTypedBringsItsMaterialsWarehouse) {
  const QString material = "(SELECT codigo_material FROM kovra_ven.produto WHERE codigo_produto = '1001')";
  db.Exec("UPDATE kovra_mat.material SET codigo_almoxarifado = 91001 WHERE codigo_material = " + material);
  db.Exec("INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado) SELECT " + material +
          ", 91001 WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.estoque WHERE codigo_material = " + material +
          " AND codigo_almoxarifado = 91001)");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("1001");
      it.DBEdit9Exit(it.DBEdit9);
      EXPECT_EQ(i->FieldByName("CODIGO_ALMOXARIFADO")->AsString() + " " + i->FieldByName("DESCRICAO_ALMOXARIFADO")->AsString(),
                "91001 ALMOXARIFADO CENTRAL");
      dialogs.Answer(mrNo, "Deseja gravar");
      Clica(it.B_Sair);
    });
    Clica(e.b_add_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A product under a fuel CFOP needs its material's ANP code and takes it with the note's
// state of use; a warehouse needs the material's stock row there; a new item takes its
// nature's DIEF operation.
TEST_F(NotaAvulsa, FuelAndWarehouseChecksOfTheItemSave) {
  db.Exec("update kovra_ven.produto set id_grupo_icms = 1 where codigo_produto = '9001'");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("9001");
      it.DBEdit9Exit(it.DBEdit9);
      it.old_produto = "9001";  // the code edit entered again
      const std::pair<const char *, QVariant> campos[] = {{"CODIGO_NATUREZA_OPERACAO", 5656}, {"SITUACAO_TRIBUTARIA_IPI", "53"},
                                                          {"SITUACAO_TRIBUTARIA_PIS", "07"}, {"QUANTIDADE", 100},
                                                          {"VALOR_UNITARIO", 6.1}};
      for (const auto &[campo, valor] : campos) i->FieldByName(campo)->SetValue(valor);
      db.Exec("update kovra_mat.material set codigo_produto_anp = null where codigo_material = 201");
      dialogs.Answer(mrOk, "o produto informado não possui um código ANP cadastrado");
      Clica(it.B_Grava);
      db.Exec("update kovra_mat.material set codigo_produto_anp = '820101034' where codigo_material = 201");
      i->FieldByName("CODIGO_ALMOXARIFADO")->SetAsFloat(3);
      dialogs.Answer(mrOk, "Almoxarifado não cadastrado para este material");
      Clica(it.B_Grava);
      db.Exec("insert into kovra_mat.estoque (codigo_material, codigo_almoxarifado) values (201, 3)");
      // a nature inside the state gives a new item its DIEF operation without ST
      db.Exec("update kovra_mat.natureza_operacao set tipo_natureza = 'DE', operacao_st_dief = '31', "
              "operacao_st_dief_sem = '32' where codigo_natureza_operacao = 5656");
      Clica(it.B_Grava);
    });
    Clica(e.b_add_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select coalesce(codigo_produto_anp, '-') || ' ' || coalesce(uf_consumo, '-') || ' ' || valor_total || ' ' || "
                      "coalesce(operacao_st_dief, '-') from kovra_mat.item_nota_servico "
                      "where sequencial_nota_saida = 90001 and codigo_natureza_operacao = 5656"),
            "820101034 GO 610.00 32");
}

// An asset-control category lists the item's assets: no more than its quantity, never one
// written off; a warehouse of another company is not found; an unknown product is refused.
TEST_F(NotaAvulsa, AssetsWarehouseAndProductChecksOfTheItemForm) {
  db.Exec("update kovra_ven.categoria_pedido set controle_patrimonial = 1, operacao_controle_patrimonial = 'B' "
          "where sequencial_categoria_pedido = 90001");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      EXPECT_TRUE(it.tsPatrimonio->TabVisible());
      i->FieldByName("QUANTIDADE")->SetAsFloat(2);
      for (int bem = 0; bem < 2; ++bem) {
        dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
          auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
          const QStringList oferecidos = Coluna(pesquisa.Query, "Código");
          EXPECT_FALSE(oferecidos.contains("PAT-0003"));  // written off
          EXPECT_EQ(oferecidos.contains("PAT-0001"), bem == 0);  // already linked
          ASSERT_TRUE(pesquisa.Query->Locate("Código", QString("PAT-000%1").arg(bem + 1)));
          pesquisa.B_OK->Click();
        });
        Clica(it.B_AdicionaAdiantamento);
      }
      EXPECT_EQ(it.Q_Bens->RecordCount(), 2);
      dialogs.Answer(mrOk, "A quantidade de bens não pode ser maior que a quantidade total de itens!");
      Clica(it.B_AdicionaAdiantamento);
      i->FieldByName("QUANTIDADE")->SetAsFloat(1);
      dialogs.Answer(mrOk, "A quantidade de bens não pode ser maior que a quantidade total de itens!");
      Clica(it.B_Grava);
      // the warehouse of company 2 is no warehouse of this note
      i->FieldByName("QUANTIDADE")->SetAsFloat(2);
      i->FieldByName("CODIGO_MATERIAL")->SetAsFloat(201);
      i->FieldByName("CODIGO_ALMOXARIFADO")->SetAsFloat(91002);
      dialogs.Answer(mrOk, "Almoxarifado não localizado ou inativo!");
      Application->Invoke(it.edtAlmoxarifado, [&] { it.edtAlmoxarifadoExit(it.edtAlmoxarifado); });
      EXPECT_TRUE(i->FieldByName("CODIGO_ALMOXARIFADO")->IsNull());
      i->FieldByName("CODIGO_ALMOXARIFADO")->SetAsFloat(91001);
      it.edtAlmoxarifadoExit(it.edtAlmoxarifado);
      EXPECT_EQ(i->FieldByName("DESCRICAO_ALMOXARIFADO")->AsString(), "ALMOXARIFADO CENTRAL");
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("999999");
      dialogs.Answer(mrOk, "Código de produto inexistente. Por favor informe um produto válido!");
      EXPECT_FALSE(it.ValidaProdutoServico());
      e.PageControl1->SetActivePage(e.TabSheet2);
      it.PageControl1->SetActivePage(it.tsPatrimonio);
      Grab(&it, "nota_avulsa_item_bens");
      dialogs.Answer(mrNo, "Deseja gravar");
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    dialogs.Answer(mrNo, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select string_agg(b.codigo_bem, ',' order by b.codigo_bem) from kovra_mat.item_nota_servico_bem a "
                      "join kovra_fis.bem b using (id_bem) where a.sequencial_item_nota_servico = 90001"),
            "PAT-0001,PAT-0002");
}

// "Calcular" works out the DIFAL of a sale to a non-contributor on a single base and the
// item keeps it; a destination rate of 100 % is refused before anything is written.
TEST_F(NotaAvulsa, TheDifalOfANonContributorIsStoredWithTheItem) {
  VendaParaSaoPaulo();
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      InterestadualComDifal(it, i, 6102);
      i->FieldByName("ICMS")->SetAsFloat(12);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
      it.Valor_Total();
      i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(100);
      dialogs.Answer(mrOk, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");
      Clica(it.btnCalculoDifal1);
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat(), 0);
      i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(18);
      i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(2);
      Clica(it.btnCalculoDifal1);
      // 18 % of 250 less the 30.00 of ICMS, all of it to the destination; 2 % to the poverty fund
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsString() + " " + i->FieldByName("VALOR_ICMS_INTER_UF_REM")->AsString() +
                    " " + i->FieldByName("VALOR_COMBATE_POBREZA")->AsString() + " " + i->FieldByName("FORMA_CALCULO_DIFAL")->AsString(),
                "15 0 5 U");
      dialogs.Answer(mrNo, "Deseja recalcular o DIFAL?");
      Clica(it.btnCalculoDifal1);
      // the page's captions read in full, none cut or run into another
      for (auto [edit, titulo] : {std::pair{it.DBEditReducaoDestino, "Alíquota Redução UF Término"},
                                  std::pair{it.DBEditPobreza, "Percentual Combate Pobreza"}})
        EXPECT_EQ(static_cast<TLabel *>(it.FindComponent("lbl" + edit->Name()))->Caption(), titulo);
      EXPECT_TRUE(TextosCortados(it.TabDIFAL->Widget()).isEmpty()) << TextosCortados(it.TabDIFAL->Widget()).join("\n").toStdString();
      EXPECT_TRUE(it.tsImpostos->Widget()->rect().contains(it.TabDIFAL->Widget()->geometry()));
      Grab(&it, "nota_avulsa_item_difal");
      Clica(it.B_Grava);
    });
    Clica(e.b_modifica_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select valor_icms_inter_uf_destino || ' ' || forma_calculo_difal from kovra_mat.item_nota_servico "
                      "where sequencial_item_nota_servico = 90001"),
            "15.00 U");
}

// A complement note's interstate item to a non-contributor has its DIFAL on the complement
// page: the same columns, the same computation, its refusal focusing that page's rate.
TEST_F(NotaAvulsa, AComplementNoteHasItsOwnDifalPage) {
  VendaParaSaoPaulo();
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 90005, finalidade_emissao = '2', id_nota_fiscal_referencia = "
          "(select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90003) where sequencial_nota_saida = 90001");
  Clica(lista->B_Localiza);
  Posiciona(90001);
  ModificaItem([&](TF_Nota_Avulsa_Detalhe_Item &it, TQuery *i) {
    ASSERT_TRUE(it.TabSheetComplemento->TabVisible());
    EXPECT_FALSE(it.TabSheetDifal->Widget()->isVisible());  // a sale inside the state
    i->Edit();
    i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6102);
    it.DBEditCfopComplemento->OnExit(it.DBEditCfopComplemento);
    ASSERT_TRUE(it.TabSheetDifal->Widget()->isVisible());
    EXPECT_FALSE(it.TabDIFAL->Widget()->isVisible());
    for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"ICMS", 12}, {"BASE_CALCULO_ICMS", 250}, {"VALOR_ICMS_NFE", 30},
             {"SITUACAO_TRIBUTARIA_IPI", "53"}, {"SITUACAO_TRIBUTARIA_PIS", "01"}, {"SITUACAO_TRIBUTARIA_COFINS", "01"},
             {"ALIQ_ICMS_INTERNA_UF_DESTINO", 100}})
      i->FieldByName(campo)->SetValue(valor);
    dialogs.Answer(mrOk, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");
    Clica(it.btnCalculoDifal2);
    EXPECT_EQ(it.ActiveControl(), it.DBEditAliquotaDestino2);
    i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(18);
    i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(2);
    Clica(it.btnCalculoDifal2);
    // 18 % of 250 less the 30.00 of ICMS, all of it to the destination; 2 % to the poverty fund
    EXPECT_EQ(QStringList({it.Db_BaseCalcUFTermino2->Text(), it.DBEditValorTermino2->Text(), it.DBEditValorInicio2->Text(),
                           it.DBEditValorPobreza2->Text(), it.DBEditPartilha2->Text()})
                  .join(' '),
              "250,00 15,00 0,00 5,00 100,00");
    EXPECT_TRUE(TextosCortados(it.TabSheetDifal->Widget()).isEmpty())
        << TextosCortados(it.TabSheetDifal->Widget()).join("\n").toStdString();
    // the page whole inside the tax page, its second row not cut at the bottom
    EXPECT_TRUE(it.TabSheetComplemento->Widget()->rect().contains(it.TabSheetDifal->Widget()->geometry()));
    Grab(&it, "nota_avulsa_item_complemento_difal");
    Clica(it.B_Grava);
    EXPECT_EQ(i->State(), dsBrowse);
  });
  EXPECT_EQ(Committed("select valor_icms_inter_uf_destino || ' ' || valor_combate_pobreza || ' ' || forma_calculo_difal "
                      "from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 90001"),
            "15.00 5.00 U");
}

// The tax situations decide what the clerk may type and what is zero: a reduction only where
// the situation allows it, no ICMS where it is not taxed (a transfer note keeps its rate), no
// ST outside ST (the retained ST stays), no IPI at rate zero, and a PIS of another kind clears
// COFINS's base too. Interstate CFOPs show the DIFAL.
TEST_F(NotaAvulsa, TheTaxSituationsOpenCloseAndZeroTheTaxes) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      EXPECT_EQ(it.metodo_pis_cofins, "METODO_A");
      i->Edit();
      auto campos = [&](std::initializer_list<const char *> nomes) {
        QStringList r;
        for (const char *n : nomes) r << i->FieldByName(n)->AsString();
        return r.join(' ');
      };
      struct Caso {
        const char *icms, *ipi, *pis, *cofins;
        int transferencia;
        const char *campos;  // ICMS, reduction, NF-e rate, ST base, ST rate, retained ST, ST modality, IPI, PIS rate/base, COFINS rate/base
        bool reducaoAberta, icmsAberto, stAberto, ipiAberto;
      } casos[] = {
          {"000", "50", "01", "01", 0, "12 0 12 0 0 7 - 5 1,65 250 7,6 250", false, true, false, true},
          {"020", "50", "01", "01", 0, "12 10 12 0 0 7 - 5 1,65 250 7,6 250", true, true, false, true},
          {"040", "51", "07", "07", 0, "0 0 0 0 0 7 - 0 0 250 0 250", false, false, false, false},
          {"040", "50", "49", "01", 1, "12 10 12 0 0 7 - 5 0 0 0 0", false, false, false, true},
          {"010", "50", "01", "01", 0, "12 0 12 100 4 7 3 5 1,65 250 7,6 250", false, true, true, true},
      };
      for (const Caso &c : casos) {
        const std::pair<const char *, QVariant> antes[] = {
            {"ICMS", 12}, {"REDUCAO_BASE_ICMS", 10}, {"ALIQUOTA_ICMS_NFE", 12}, {"BASE_CALCULO_ICMS_ST", 100}, {"ALIQUOTA_ICMS_ST", 4},
            {"VALOR_ICMS_ST_RETIDO", 7}, {"MODALIDADE_ICMS_ST", QVariant()}, {"MODALIDADE_ICMS", 3}, {"IPI", 5},
            {"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"BASE_CALCULO_PIS", 250}, {"ALIQUOTA_PERCENTUAL_COFINS", 7.6}, {"BASE_CALCULO_COFINS", 250}};
        for (const auto &[n, v] : antes) i->FieldByName(n)->SetValue(v);
        e.NFE_transferencia_icms = c.transferencia;
        it.verifica_situacao(c.icms, c.ipi, c.pis, c.cofins);
        QString st = i->FieldByName("MODALIDADE_ICMS_ST")->AsString();
        EXPECT_EQ(campos({"ICMS", "REDUCAO_BASE_ICMS", "ALIQUOTA_ICMS_NFE", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST",
                          "VALOR_ICMS_ST_RETIDO"}) +
                      " " + (st.isEmpty() ? "-" : st) + " " +
                      campos({"IPI", "ALIQUOTA_PERCENTUAL_PIS", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "BASE_CALCULO_COFINS"}),
                  c.campos)
            << c.icms << " " << c.ipi << " " << c.pis;
        EXPECT_EQ(it.DBEditReducao->Enabled(), c.reducaoAberta) << c.icms;
        EXPECT_EQ(it.DBEditIcms->Enabled(), c.icmsAberto) << c.icms;
        EXPECT_EQ(it.edtAliquotaP->Enabled(), c.stAberto) << c.icms;
        EXPECT_EQ(it.DBEditIpi->Enabled(), c.ipiAberto) << c.ipi;
      }
      // "090" on a transfer note: base, rate and value open on the main page
      e.NFE_transferencia_icms = 1;
      it.verifica_situacao("090", "53", "07", "07");
      EXPECT_TRUE(it.DBEditIcms->Enabled());
      EXPECT_TRUE(it.DBEditValorIcms->Enabled());
      e.NFE_transferencia_icms = 0;
      for (const auto &[cfop, difal] : {std::pair{5102, false}, {6108, true}, {7101, true}}) {
        i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
        it.ConfiguraAbaDifal();
        EXPECT_EQ(it.TabDIFAL->Visible(), difal) << cfop;
        EXPECT_FALSE(it.TabSheetDifal->Visible()) << cfop;  // the complement page's stays hidden
      }
      it.verifica_situacao("010", "50", "01", "01");
      Grab(&it, "nota_avulsa_item_st");
      i->Cancel();
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

// Method B takes the PIS/COFINS from the fiscal classification: the customer's row over the
// CFOP's, the CFOP's for final consumers over the classification's own, whose final-consumer
// columns apply; a row without a situation is refused naming where to fill it in.
TEST_F(NotaAvulsa, MethodBTakesThePisCofinsOfTheFiscalClassification) {
  db.Exec("update kovra.config_kovra set metodo_pis_cofins = 'METODO_B'");
  db.Exec("update kovra_ven.produto set id_classificacao_fiscal = 91001 where codigo_produto = '9001'");
  db.Exec("insert into kovra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, codigo_situacao_pis_cofins, "
          "aliquota_pis, aliquota_cofins, codigo_situacao_pc_fisica, aliquota_pis_fisica, aliquota_cofins_fisica) "
          "values (91001, '15021019', 'SEBO', '01', 1.65, 7.6, '06', 0, 0)");
  db.Exec("insert into kovra_fis.classificacao_fiscal_cliente (id_classificacao_fiscal, codigo_cliente, codigo_situacao_pis_cofins, "
          "aliquota_pis, aliquota_cofins) values (91001, 1002, '04', 0.5, 2)");
  db.Exec("insert into kovra_fis.classificacao_fiscal_pc (id_classificacao_fiscal, sequencial_natureza_operacao, "
          "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) values (91001, 5101, '49', 0.65, 3)");
  db.Exec("insert into kovra_fis.classificacao_fiscal_pc_fisica (id_classificacao_fiscal, sequencial_natureza_operacao, "
          "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) values (91001, 5101, '08', 0, 0)");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->Edit();
      auto pis = [&] {
        return i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString() + " " + i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString() +
               " " + i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsString() + " " + i->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsString();
      };
      it.parametros_pis_cofins_metodo_b();
      EXPECT_EQ(pis(), "04 04 0,5 2");  // the customer's row
      db.Exec("delete from kovra_fis.classificacao_fiscal_cliente");
      it.parametros_pis_cofins_metodo_b();
      EXPECT_EQ(pis(), "49 49 0,65 3");  // by CFOP, not a final consumer
      db.Exec("update kovra_fin.cliente set consumidor_final = 1 where codigo_cliente = 1002");
      it.parametros_pis_cofins_metodo_b();
      EXPECT_EQ(pis(), "08 08 0 0");  // by CFOP for final consumers
      db.Exec("delete from kovra_fis.classificacao_fiscal_pc_fisica");
      it.parametros_pis_cofins_metodo_b();
      EXPECT_EQ(pis(), "06 06 0 0");  // the classification's final-consumer columns
      db.Exec("update kovra_fin.cliente set consumidor_final = 0 where codigo_cliente = 1002");
      db.Exec("update kovra_fis.classificacao_fiscal_pc set codigo_situacao_pis_cofins = null");
      dialogs.Answer(mrOk, "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: "
                           "91001 para variação por cfop: 5101");
      EXPECT_THROW(it.parametros_pis_cofins_metodo_b(), EAbort);
      EXPECT_EQ(pis(), "   ");
      EXPECT_EQ(it.old_produto + it.old_cfop, "00");
      db.Exec("update kovra_ven.produto set id_classificacao_fiscal = null where codigo_produto = '9001'");
      dialogs.Answer(mrOk, "Classificação Fiscal não informada para o produto selecionado");
      EXPECT_THROW(it.parametros_pis_cofins_metodo_b(), EAbort);
      // under method A the classification is not read
      db.Exec("update kovra.config_kovra set metodo_pis_cofins = 'METODO_A'");
      it.metodo_pis_cofins = "METODO_A";
      i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("07");
      it.parametros_pis_cofins_metodo_b();
      EXPECT_EQ(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), "07");
      i->Cancel();
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

// The ICMS relief: the resolution-33 formula for a product whose ICMS group line carries the
// benefit (a SUFRAMA registration past its validity changes nothing), a plain percentage for a
// valid SUFRAMA customer; a rate of 100 % is refused. The item keeps relief, motive and code.
TEST_F(NotaAvulsa, TheIcmsReliefFollowsTheBenefitAndTheCustomer) {
  db.Exec("update kovra_ven.produto set id_grupo_icms = 1 where codigo_produto = '9001'");
  db.Exec("insert into kovra_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, "
          "beneficio_fiscal, possui_resolucao_sefaz_33, aliquota_beneficio_fiscal, codigo_ajuste) "
          "values (91001, " + QString(LinhaGoias) + ", 'ID', 1, 12, 'GO10000001')");
  db.Exec("update kovra_fis.empresa set exige_beneficio_fiscal_icms = 1 where codigo_empresa = 1");
  db.Exec("insert into kovra_fis.empresa_beneficio_icms values (1, '040', 'ISENCAO')");
  db.Exec("update kovra_fin.cliente set suframa = '200400029', data_validade_suframa = current_date - 1 where codigo_cliente = 1002");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->Edit();
      it.old_produto.clear();  // the product entered again: its benefit is read
      it.DBEdit9Exit(it.DBEdit9);
      EXPECT_EQ(it.V_PossuiResolucaoSefaz_33, 1);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("040");
      it.DBEdit25Exit(it.DBEdit25);
      auto desoneracao = [&] {
        return QString::number(i->FieldByName("VALOR_DESONERACAO")->AsFloat(), 'f', 4) + " " +
               i->FieldByName("MOTIVO_DESONERACAO_ICMS")->AsString() + " " + i->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->AsString();
      };
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(100);
      dialogs.Answer(mrOk, "A alíquota de desoneração do ICMS (100,00%) deve ser menor que 100%.");
      Application->Invoke(it.DBEditAliqDeson, [&] { it.DBEditAliqDeson->OnExit(it.DBEditAliqDeson); });
      EXPECT_EQ(desoneracao(), "0.0000  ");
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(12);
      it.DBEditAliqDeson->OnExit(it.DBEditAliqDeson);
      // 10 kg at 25.00: 250 / 0.88 x 0.12
      EXPECT_EQ(desoneracao(), "34.0909 9 GO10000001");
      db.Exec("update kovra_fin.cliente set data_validade_suframa = current_date + 30 where codigo_cliente = 1002");
      it.DBEditAliqDeson->OnExit(it.DBEditAliqDeson);
      EXPECT_EQ(desoneracao(), "30.0000 9 GO10000001");  // 12 % of 250
      db.Exec("update kovra_fin.cliente set data_validade_suframa = current_date - 1 where codigo_cliente = 1002");
      it.DBEditAliqDeson->OnExit(it.DBEditAliqDeson);
      i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("53");
      Grab(&it, "nota_avulsa_item_desoneracao");
      Clica(it.B_Grava);
    });
    Clica(e.b_modifica_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select valor_desoneracao || ' ' || motivo_desoneracao_icms || ' ' || cod_ajuste_icms_desonerado || ' ' || "
                      "possui_resolucao_icms_sefaz from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 90001"),
            "34.09 9 GO10000001 1");
}

// A monophasic fuel under "015": the ad rem rates of its ICMS group line, the blend index
// leaving the base, the retention on the blend's share, and the destination's 60 % of it for
// ANP 420105001; the item keeps them.
TEST_F(NotaAvulsa, TheMonophasicFuelIcmsOfSituation015IsStoredWithTheItem) {
  BiodieselMonofasico(91001);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->Edit();
      it.old_produto.clear();  // the product entered again
      it.DBEdit9Exit(it.DBEdit9);
      i->FieldByName("QUANTIDADE")->SetAsFloat(1000);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("015");
      it.DBEdit25Exit(it.DBEdit25);
      EXPECT_TRUE(it.Pn_TributacaoMonofasica->Visible());
      // an ad rem rate: no "%" beside it, and the single-phase ICMS's own captions
      const auto rotulos = [&] {
        return QStringList{static_cast<TLabel *>(it.FindComponent("lblDBEditIcms"))->Caption(), it.Label12->Caption(),
                           static_cast<TLabel *>(it.FindComponent("lblDBEditValorIcms"))->Caption()}.join('|');
      };
      EXPECT_EQ(rotulos(), "Valor ad rem||Valor ICMS");
      EXPECT_TRUE(it.BEdt_adRemICMSReten->Enabled());
      EXPECT_FALSE(it.Edt_adRemICMSRet->Enabled());
      auto valores = [&] {
        QStringList r;
        for (const char *c : {"ICMS", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN"})
          r << QString::number(i->FieldByName(c)->AsFloat());
        return r.join(' ');
      };
      // 1000 less 12 % of blend: 880 at 1.2; the blend's 120 at 1.2 is 144, 60 % of it to the destination
      EXPECT_EQ(valores(), "1.2 880 1056 120 1.2 86.4");
      // a changed retention rate recomputes, leaving it unchanged does not
      it.BEdt_adRemICMSReten->OnEnter(it.BEdt_adRemICMSReten);
      i->FieldByName("ADREMICMSRETEN")->SetAsFloat(1);
      i->FieldByName("VICMSMONORETEN")->SetAsFloat(0);
      it.BEdt_adRemICMSReten->OnEnter(it.BEdt_adRemICMSReten);
      it.BEdt_adRemICMSReten->OnExit(it.BEdt_adRemICMSReten);
      EXPECT_EQ(i->FieldByName("VICMSMONORETEN")->AsFloat(), 0);
      i->FieldByName("ADREMICMSRETEN")->SetAsFloat(1.2);
      it.BEdt_adRemICMSReten->OnExit(it.BEdt_adRemICMSReten);
      EXPECT_EQ(valores(), "1.2 880 1056 120 1.2 86.4");
      Grab(&it, "nota_avulsa_item_monofasico");
      Clica(it.B_Grava);
    });
    Clica(e.b_modifica_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select base_calculo_icms || ' ' || valor_icms_nfe || ' ' || qbcmonoreten || ' ' || vicmsmonoreten || ' ' || "
                      "percentual_indice_mistura || ' ' || codigo_produto_anp from kovra_mat.item_nota_servico "
                      "where sequencial_item_nota_servico = 90001"),
            "880.00 1056.00 120.0000 86.40 12.0000 420105001");
  // the note keeps its items' retained ICMS, which its total carries
  EXPECT_EQ(Committed("select n.vicmsmonoreten || ' ' || (n.valor_total >= n.vicmsmonoreten) from kovra_mat.nota_saida n "
                      "join kovra_mat.item_nota_servico i on i.sequencial_nota_saida = n.sequencial_nota_saida "
                      "where i.sequencial_item_nota_servico = 90001"),
            "86.40 true");
}

// An asset transfer shows the write-off and the location pages: only transfer write-off types
// are offered and accepted, an inactive cost object is refused, the locations are those of the
// chosen cost object or of none, and the item keeps what was chosen.
TEST_F(NotaAvulsa, AnAssetTransferTakesItsWriteOffTypeCostObjectAndLocation) {
  db.Exec("update kovra_ven.categoria_pedido set controle_patrimonial = 1, operacao_controle_patrimonial = 'T' "
          "where sequencial_categoria_pedido = 90001");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      EXPECT_TRUE(it.tsBaixa->TabVisible());
      EXPECT_TRUE(it.tsLocalizacao->TabVisible());
      const auto escolhe = [&](TSpeedButton *botao, const QString &codigo) {
        QStringList oferecidos;
        dialogs.OnModal("F_PesquisaGlobal", [&](TForm &l) {
          auto &p = static_cast<TF_PesquisaGlobal &>(l);
          oferecidos = Coluna(p.Query, "Código");
          ASSERT_TRUE(p.Query->Locate("Código", codigo));
          Clica(p.B_OK);
        });
        Clica(botao);
        return oferecidos;
      };
      i->Edit();
      EXPECT_EQ(escolhe(it.SpeedButton1, "91103"), QStringList({"91103"}));
      EXPECT_EQ(i->FieldByName("DESC_TIPO_BAIXA")->AsString(), "TRANSFERÊNCIA ENTRE FILIAIS");
      EXPECT_EQ(escolhe(it.SpeedButton5, "36001"), QStringList({"36001", "36002"}));
      EXPECT_EQ(i->FieldByName("DESC_OBJETO_CUSTO")->AsString(), "ABATE");
      QStringList locais = escolhe(it.SpeedButton3, "91101");
      locais.sort();
      EXPECT_EQ(locais, QStringList({"91101", "91103"}));
      EXPECT_EQ(i->FieldByName("DESC_LOCAL")->AsString(), "SALA DE ABATE");
      // a sale is no transfer; a deactivated cost object is refused
      i->FieldByName("ID_TIPO_BAIXA_BEM")->SetAsFloat(91101);
      dialogs.Answer(mrOk, "É necessário informar um Tipo de Baixa de Transferência!");
      Clica(it.B_Grava);
      i->FieldByName("ID_TIPO_BAIXA_BEM")->SetAsFloat(91103);
      i->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->SetAsFloat(36003);
      dialogs.Answer(mrOk, "Objeto de Custo não está ativo!");
      Clica(it.B_Grava);
      i->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->SetAsFloat(36001);
      it.PageControl1->SetActivePage(it.tsPatrimonio);
      it.pgPatrimonio->SetActivePage(it.tsLocalizacao);
      Grab(&it, "nota_avulsa_item_localizacao");
      Clica(it.B_Grava);
    });
    Clica(e.b_modifica_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select id_tipo_baixa_bem || ' ' || codigo_objeto_custo_bem || ' ' || id_local_bem "
                      "from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 90001"),
            "91103 36001 91101");
}

// The IPI and PIS/COFINS situations come from lists of the outbound ones and show their
// descriptions; an unknown typed code leaves the description empty.
TEST_F(NotaAvulsa, TheIpiAndPisCofinsSituationsAreChosenFromTheirListsWithTheirDescriptions) {
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    TQuery *i = e.Q_Item_Servico;
    EXPECT_EQ(i->FieldByName("DESCRICAO_SITUACAO_IPI")->AsString(), "Saída não-tributada");
    EXPECT_EQ(i->FieldByName("DESCRICAO_SITUACAO_PIS")->AsString(), "Operação isenta da contribuição");
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      const auto escolhe = [&](TSpeedButton *botao, const QString &codigo, QStringList *oferecidos) {
        dialogs.OnModal("F_PesquisaGlobal", [&, codigo, oferecidos](TForm &l) {
          auto &p = static_cast<TF_PesquisaGlobal &>(l);
          if (oferecidos) *oferecidos = Coluna(p.Query, "Situação Tributária");
          ASSERT_TRUE(p.Query->Locate("Situação Tributária", codigo));
          Clica(p.B_OK);
        });
        Clica(botao);
      };
      QStringList ipis;
      escolhe(it.SpeedButton4, "50", &ipis);
      EXPECT_EQ(ipis, QStringList({"50", "51", "52", "53", "99"}));
      EXPECT_EQ(i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString() + " " + i->FieldByName("DESCRICAO_SITUACAO_IPI")->AsString(),
                "50 Saída tributada");
      escolhe(it.b_situacao_cofins, "01", nullptr);
      EXPECT_EQ(i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString() + " " +
                    i->FieldByName("DESCRICAO_SITUACAO_COFINS")->AsString(),
                "01 Operação tributável com alíquota básica");
      i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("77");
      it.DBEditCstIpi->OnExit(it.DBEditCstIpi);
      EXPECT_TRUE(i->FieldByName("DESCRICAO_SITUACAO_IPI")->IsNull());
      Grab(&it, "nota_avulsa_item_situacoes");
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

// A note whose items the item form saved with a monophasic fuel under situation 015 (the
// retention of the blend, its ANP code and drawback act) and with ICMS ST and the DIFAL of a
// non-contributor: its NF-e carries these groups in both managers' texts, and the XML the
// engine makes of either is valid against the published schema.
TEST_F(NotaAvulsa, TheNFeOfANoteCarriesItsItemsStMonophasicDifalFuelAndDrawback) {
  BiodieselMonofasico(91001);
  VendaParaSaoPaulo();
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    TQuery *i = e.Q_Item_Servico;
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      i->Edit();
      it.old_produto.clear();
      it.DBEdit9Exit(it.DBEdit9);
      it.old_produto = "9001";
      InterestadualComDifal(it, i, 6102);
      i->FieldByName("QUANTIDADE")->SetAsFloat(1000);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("015");
      it.DBEdit25Exit(it.DBEdit25);
      i->FieldByName("NUMERO_DRAWNBACK")->SetAsString("20260000123");
      Clica(it.B_Grava);
    });
    Clica(e.b_modifica_item);
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("5001");
      it.DBEdit9Exit(it.DBEdit9);
      it.old_produto = "5001";  // the clerk has left the code edit
      InterestadualComDifal(it, i, 6101);
      i->FieldByName("QUANTIDADE")->SetAsFloat(2);
      i->FieldByName("VALOR_UNITARIO")->SetAsFloat(100);
      it.DBEdit4->OnExit(it.DBEdit4);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("010");
      it.DBEdit25Exit(it.DBEdit25);
      i->FieldByName("ICMS")->SetAsFloat(12);
      it.Valor_Total();
      i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("53");
      i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("07");
      i->FieldByName("BASE_CALCULO_ICMS_ST")->SetAsFloat(260);
      i->FieldByName("ALIQUOTA_ICMS_ST")->SetAsFloat(17);
      i->FieldByName("VALOR_ICMS_ST")->SetAsFloat(20.20);
      i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(18);
      i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(2);
      Clica(it.btnCalculoDifal1);
      Clica(it.B_Grava);
    });
    Clica(e.b_add_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) { Clica(e.b_conferir_nota); });
  Clica(lista->B_Altera);
  const QString nota = Committed("select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90001");
  ASSERT_FALSE(nota.isEmpty()) << falhas.join("\n").toStdString();

  // the manager's text and the native one
  auto *nativo = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(nativo, nullptr);
  nativo->lblAmbiente->SetCaption("Homologação");
  TNFe porNativo;
  porNativo.id_nota = nota.toInt();
  nativo->gerarTX2NFe(porNativo);
  delete nativo;
  TF_eDoc gerenciador(nullptr);
  gerenciador.AfterConstruction();
  TNFe porGerenciador;
  porGerenciador.id_nota = nota.toInt();
  gerenciador.montarTX2NFe(porGerenciador);

  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  nfe.SetCaminhoCertificado(certs.a1);
  nfe.SetSenhaCertificado(certs.password);
  for (const TNFe *texto : {&porNativo, &porGerenciador}) {
    const QString xml = nfe.AssinarNota(nfe.ConverterLoteParaXml(texto->NFe.join("\r\n")));
    EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
    // 1000 less 12 % of blend at the group's ad rem rate; the blend's 120 retained, 60 % of it to the
    // destination; ST beside the ICMS; 18 % of the destination less 12 % of the origin, and 2 % of poverty fund
    for (const char *trecho :
         {"<ICMS15><orig>0</orig><CST>15</CST><qBCMono>880.0000</qBCMono><adRemICMS>1.2000</adRemICMS><vICMSMono>1056.00</vICMSMono>"
          "<qBCMonoReten>120.0000</qBCMonoReten><adRemICMSReten>1.2000</adRemICMSReten><vICMSMonoReten>86.40</vICMSMonoReten></ICMS15>",
          "<comb><cProdANP>420105001</cProdANP><descANP>OLEO DIESEL B S10 - COMUM</descANP><UFCons>SP</UFCons><pBio>12.0000</pBio></comb>",
          "<vUnTrib>25.0000000000</vUnTrib><indTot>1</indTot><detExport><nDraw>20260000123</nDraw></detExport><comb>",
          "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>200.00</vBC><pICMS>12.0000</pICMS><vICMS>24.00</vICMS>"
          "<modBCST>3</modBCST><vBCST>260.00</vBCST><pICMSST>17.0000</pICMSST><vICMSST>20.20</vICMSST></ICMS10>",
          "<ICMSUFDest><vBCUFDest>200.00</vBCUFDest><vBCFCPUFDest>200.00</vBCFCPUFDest><pFCPUFDest>2.0000</pFCPUFDest>"
          "<pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"
          "<vFCPUFDest>4.00</vFCPUFDest><vICMSUFDest>12.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>",
          "<vICMSDeson>0.00</vICMSDeson><vFCPUFDest>4.00</vFCPUFDest><vICMSUFDest>12.00</vICMSUFDest>"
          "<vICMSUFRemet>0.00</vICMSUFRemet>",
          "<vBCST>260.00</vBCST><vST>20.20</vST>",
          "<qBCMono>880.00</qBCMono><vICMSMono>1056.00</vICMSMono><qBCMonoReten>120.00</qBCMonoReten>"
          "<vICMSMonoReten>86.40</vICMSMonoReten>",
          "<vProd>25200.00</vProd>", "<vNF>25220.20</vNF>"})
      EXPECT_TRUE(xml.contains(trecho)) << trecho << "\n" << xml.toStdString();
  }
}

// A box of the fuel takes the ad rem rates of its single-unit product's ICMS group.
TEST_F(NotaAvulsa, TheMonophasicRatesOfABoxComeFromItsSingleUnitProductsGroup) {
  BiodieselMonofasico(91902);
  db.Exec("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, "
          "id_classificacao_fiscal, codigo_produto_anp, indice_mistura, id_grupo_icms, quantidade_caixa) "
          "values (91902, '9002', 'OLEO DIESEL B S10 CAIXA 20 L', 201, 'L', 3, '420105001', 12, 2, 20)");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      i->Edit();
      i->FieldByName("CODIGO_PRODUTO")->SetAsString("9002");
      it.old_produto.clear();
      it.DBEdit9Exit(it.DBEdit9);
      i->FieldByName("QUANTIDADE")->SetAsFloat(1000);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("015");
      it.DBEdit25Exit(it.DBEdit25);
      EXPECT_EQ(QString::number(i->FieldByName("ICMS")->AsFloat()) + " " + QString::number(i->FieldByName("ADREMICMSRETEN")->AsFloat()) +
                    " " + QString::number(i->FieldByName("PERCENTUAL_DESTINO")->AsFloat()),
                "1.2 1.2 60");
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(it.B_Sair);
    });
    Clica(e.b_modifica_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

// An export item shows where its goods came from: a purchase note bought for export and a
// remittance of the export lot, each with its R.E.; the links must add up to the item's weight
// (KG) before it saves, and a remittance link cannot take more than the lot holds.
TEST_F(NotaAvulsa, TheExportLinksOfAnItemAddUpToItsWeight) {
  db.Exec("update kovra_ven.categoria_pedido set sub_operacao = 'EXP', venda_exportacao_indireta = 1, venda_exportacao_lote = 1 "
          "where sequencial_categoria_pedido = 90001");
  db.Exec("update kovra_mat.nota_saida set sequencial_porto = 90001 where sequencial_nota_saida = 90001");
  db.Exec("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor, "
          "data_emissao, data_entrada) values (91001, 1, 4471, '1', 'NFE', 1001, current_date - 5, current_date - 5)");
  db.Exec("insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
          "codigo_natureza_operacao) values (91001, 91001, 201, 80, 1501)");
  db.Exec("insert into kovra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida) "
          "values (91001, 21502, 201, 5504, 45, 'KG')");
  Clica(lista->B_Localiza);
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      ASSERT_TRUE(it.TabSheetExport->TabVisible());
      EXPECT_TRUE(it.tbNotaEntrada->TabVisible());
      EXPECT_TRUE(it.tbNotaSaidaRef->TabVisible());
      i->Edit();
      i->FieldByName("PESO")->SetAsFloat(100);
      i->FieldByName("QUANTIDADE")->SetAsFloat(4);
      // the purchase note: typed by key, a key with text in it finds nothing
      dialogs.OnModal("F_Nota_Avulsa_Detalhe_item_exportacao", [&](TForm &) {
        auto *v = F_Nota_Avulsa_Detalhe_item_exportacao;
        TQuery *l = it.Q_ItemExportacao;
        EXPECT_EQ(l->FieldByName("CODIGO_MATERIAL")->AsString(), "201");
        l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(91002);
        dialogs.Answer(mrOk, "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item!");
        EXPECT_THROW(v->DBEditnotaExit(v->DBEditnota), EAbort);
        l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(91001);
        v->DBEditnotaExit(v->DBEditnota);
        EXPECT_EQ(l->FieldByName("FORNECEDOR")->AsString(), "1001-SUPERMERCADO BOA COMPRA LTDA");
        l->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(60);
        dialogs.Answer(mrOk, "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
        Clica(v->B_Grava);
        l->FieldByName("NUMERO_RE")->SetAsString("26/0001234-001");
        Clica(v->B_Grava);
      });
      Clica(it.btnincluiNEEXP);
      EXPECT_EQ(it.Q_ItemExportacao->RecordCount(), 1);
      it.pgExportacao->SetActivePage(it.tbNotaSaidaRef);
      dialogs.OnModal("F_NotaAvulsaDetalheItemExportacaoRemessa", [&](TForm &) {
        auto *v = F_NotaAvulsaDetalheItemExportacaoRemessa;
        TQuery *l = it.Q_ItemExportacaoSaida;
        dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
          auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
          EXPECT_EQ(Coluna(pesquisa.Query, "Chave"), QStringList({"21502", "21501"}));  // whatever they carry
          ASSERT_TRUE(pesquisa.Query->Locate("Chave", 21502));
          pesquisa.B_OK->Click();
        });
        Clica(v->btnNE);
        EXPECT_EQ(l->FieldByName("QUANTIDADE_LOTE")->AsFloat(), 45);  // of the item's material
        l->FieldByName("NUMERO_RE")->SetAsString("26/0001234-001");
        l->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(50);
        dialogs.Answer(mrOk, "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote!");
        Clica(v->B_Grava);
        l->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(30);
        Clica(v->B_Grava);
      });
      Clica(it.btnAddNFRemessaLote);
      it.PageControl1->SetActivePage(it.TabSheetExport);
      Grab(&it, "nota_avulsa_item_exportacao");
      dialogs.Answer(mrOk, "está menor que a quantidade do item da Nota! Quantidade exportada:90, Quantidade do item:100.");
      Clica(it.B_Grava);
      i->FieldByName("PESO")->SetAsFloat(80);
      dialogs.Answer(mrOk, "está maior que a quantidade do item da Nota! Quantidade exportada:90, Quantidade do item:80.");
      Clica(it.B_Grava);
      i->FieldByName("PESO")->SetAsFloat(90);
      Clica(it.B_Grava);
    });
    Clica(e.b_modifica_item);
    dialogs.Answer(mrYes, "Deseja gravar");
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select string_agg(coalesce(sequencial_nota_entrada, sequencial_nota_saida) || ':' || quantidade_exportada || ':' || "
                      "numero_re, ' ' order by id_item_nota_exportacao) from kovra_mat.item_nota_exportacao "
                      "where sequencial_item_nota_servico = 90001"),
            "91001:60.000:26/0001234-001 21502:30.000:26/0001234-001");
  EXPECT_EQ(Committed("select peso from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 90001"), "90.000");
}

// A new item takes its group line as the customer is: the Simples values only with the line's
// exception, the final consumer's situation and rate (the ordinary reduction when it has none),
// from the group of the material's single-unit product; the classification's IPI, the
// product's nature; a presumed credit without its adjustment code stops the entry.
TEST_F(NotaAvulsa, ANewItemTakesItsGroupLineAsTheCustomerIs) {
  db.Exec("update kovra_ven.item_grupo_icms set cst_consumidor_final = '020', aliquota_consumidor_final = 7, aliquota_reducao = 10, "
          "cst_simples_nacional = '090', aliquota_simples_nacional = 2, aliquota_interna_dest_difal = 18, icms_interno = 17, "
          "reducao_substituicao = 5 where id_item_grupo_icms = " + QString(LinhaGoias));
  // the typed box of 12 takes the group of its single-unit sibling
  db.Exec("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, "
          "id_grupo_icms, quantidade_caixa) values (91001, '91001', 'DIANTEIRO BOVINO CX 12', 101, 'KG', 2, 12)");
  db.Exec("update kovra_ven.produto set quantidade_caixa = 1 where codigo_produto = '1001'");
  db.Exec("update kovra_fis.classificacao_fiscal set codigo_situacao_ipi = '50', tributa_ipi = 1, aliquota_ipi = 5 "
          "where id_classificacao_fiscal = (select id_classificacao_fiscal from kovra_ven.produto where codigo_produto = '1001')");
  Posiciona(90001);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
      TQuery *i = e.Q_Item_Servico;
      auto entra = [&](const char *produto) {
        i->Cancel();
        i->Append();
        it.old_produto.clear();
        i->FieldByName("CODIGO_PRODUTO")->SetAsString(produto);
        it.DBEdit9Exit(it.DBEdit9);
        QStringList r;
        for (const char *c : {"CODIGO_SITUACAO_TRIBUTARIA", "ICMS", "REDUCAO_BASE_ICMS", "SITUACAO_TRIBUTARIA_IPI", "IPI",
                              "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_ST", "TIPO"})
          r << i->FieldByName(c)->AsString();
        return r.join(' ');
      };
      // "000" allows no reduction nor ST; the box's own classification carries no IPI; a sale
      // inside the state takes no DIFAL rate
      EXPECT_EQ(entra("91001"), "000 12 0 50 0   0 P");
      db.Exec("update kovra_fin.cliente set consumidor_final = 1 where codigo_cliente = 1002");
      EXPECT_EQ(entra("1001"), "020 7 10 50 5   0 P");
      db.Exec("update kovra_ven.entidade set simples_nacional = 1 where id_entidade = "
              "(select id_entidade from kovra_fin.cliente where codigo_cliente = 1002)");
      EXPECT_EQ(entra("1001"), "020 7 10 50 5   0 P");  // without the exception
      db.Exec("update kovra_ven.item_grupo_icms set possui_excec_simples_nacional = 1 where id_item_grupo_icms = " +
              QString(LinhaGoias));
      EXPECT_EQ(entra("1001").left(8), "090 0 0 ");  // "090" is not taxed
      db.Exec("update kovra_ven.produto set natureza = 'S' where codigo_produto = '1001'");
      EXPECT_TRUE(entra("1001").endsWith(" S"));
      db.Exec("insert into kovra_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, "
              "beneficio_fiscal, codigo_empresa, uf, aliquota_credito_presumido, codigo_ajuste_apuracao, id_historico_icms, observacao) "
              "values (91002, " + QString(LinhaGoias) + ", 'CP', 1, 'GO', 3, 'GO020001', 1, 'Crédito outorgado')");
      dialogs.Answer(mrOk, "ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de GO, porém não foi "
                           "informado o Código Ajuste Doc. Fiscal da Apuração e EFDPor favor, corrija a parametrização ou contacte o Suporte!");
      EXPECT_THROW(entra("1001"), EAbort);
      i->Cancel();
      Clica(it.B_Sair);
    });
    Clica(e.b_add_item);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
}

// Outside the sale's rule (here an ICMS transfer note) the item's own computation takes the
// company's deductions: the ICMS comes off the PIS and COFINS bases; under the IVA layout the IVA
// comes off the ICMS base, in whole units of the national currency.
TEST_F(NotaAvulsa, TheItemsOwnComputationTakesTheDeductionsAndTheIva) {
  db.Exec("update kovra_fis.empresa set deduz_icms_pis = 1, deduz_icms_cofins = 1 where codigo_empresa = 1");
  db.Exec("update kovra_ven.categoria_pedido set nota_transferencia_icms = 1 where sequencial_categoria_pedido = 90001");
  db.Exec("update kovra_mat.nota_saida set despesas_acessorias = 0 where sequencial_nota_saida = 90001");
  struct TCaso {
    const char *config;
    QString esperado;  // ICMS base | ICMS | PIS base | PIS | COFINS base | COFINS
  } casos[] = {{"update kovra.config_kovra set codigo_pais_empresa = 1058", "100|12|88|1.452|88|6.688"},
               {"update kovra.config_kovra set codigo_pais_empresa = 5860", "88|12|88|0|88|0"}};
  for (const TCaso &c : casos) {
    db.Exec(c.config);
    Posiciona(90001);
    NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
      dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
        auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
        TQuery *i = e.Q_Item_Servico;
        i->Edit();
        const std::pair<const char *, QVariant> campos[] = {
            {"CODIGO_UNIDADE_MEDIDA", "UN"}, {"QUANTIDADE", 1}, {"VALOR_UNITARIO", 100}, {"IPI", 0}, {"IPI_VALOR", 0},
            {"ICMS", 12}, {"REDUCAO_BASE_ICMS", 0}, {"ICMS_DIFERIDO", 0}, {"BASE_ICMS_MANUAL", 0}, {"BASE_PIS_MANUAL", 0},
            {"BASE_COFINS_MANUAL", 0}, {"ALIQUOTA_PERCENTUAL_PIS", it.tsIVA->Visible() ? 0 : 1.65},
            {"ALIQUOTA_PERCENTUAL_COFINS", it.tsIVA->Visible() ? 0 : 7.6}, {"BASE_CALCULO_PIS", 100},
            {"BASE_CALCULO_COFINS", 100}};
        for (const auto &[campo, valor] : campos) i->FieldByName(campo)->SetValue(valor);
        it.Valor_Total();
        QStringList valores;
        for (const char *campo : {"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_PIS", "VALOR_PIS_NFE",
                                  "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE"})
          valores << QString::number(i->FieldByName(campo)->AsFloat());
        EXPECT_EQ(valores.join('|'), c.esperado) << c.config;
        if (!it.tsIVA->Visible()) {
          // a category whose sales add the IPI to the ICMS base: the product edit left unchanged
          // reads it again, and 10 % of IPI enters the base
          db.Exec("update kovra_ven.categoria_pedido set soma_ipi_base_icms = 1 where sequencial_categoria_pedido = 90001");
          it.old_produto = i->FieldByName("CODIGO_PRODUTO")->AsString();
          it.DBEdit9Exit(it.DBEdit9);
          i->FieldByName("IPI")->SetAsFloat(10);
          it.Valor_Total();
          EXPECT_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 110);
        }
        dialogs.Answer(mrNo, "Deseja gravar");
        Clica(it.B_Sair);
      });
      Clica(e.b_modifica_item);
      Clica(e.B_Sair);
    });
    Clica(lista->B_Altera);
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A company of country 5860 sees only the IVA fields of the item, and its national currency
// rounds to whole units; an unknown rubro is refused and its description cleared.
TEST_F(NotaAvulsa, ACompanyOfCountry5860TypesTheIvaAlone) {
  db.Exec("update kovra.config_kovra set codigo_pais_empresa = 5860");
  Posiciona(90001);
  ModificaItem([&](TF_Nota_Avulsa_Detalhe_Item &it, TQuery *i) {
    EXPECT_TRUE(it.tsIVA->Visible());
    EXPECT_FALSE(it.tsImpostos->TabVisible());
    EXPECT_FALSE(it.DBEditCfopComplemento->Visible());
    EXPECT_DOUBLE_EQ(it.ArredondaValorMoeda(1234.5), 1235);  // the note is in the national currency
    i->Edit();
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("999");
    dialogs.Answer(mrOk, "Rubro inválido ou não cadastrado!");
    EXPECT_THROW(it.edtRubroExit(it.edtRubro), EAbort);
    EXPECT_TRUE(i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->IsNull());
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
    it.edtRubroExit(it.edtRubro);
    EXPECT_EQ(i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->AsString(), "Tributada integralmente");
    EXPECT_TRUE(it.edtAliquota->Enabled());
    Grab(&it, "nota_avulsa_item_iva");
    // the save names the rubro, and asks for no IPI, PIS or COFINS situation the IVA has not
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Clear();
    dialogs.Answer(mrOk, "Rubro não informado ou inválido!");
    Clica(it.B_Grava);
    EXPECT_EQ(i->State(), dsEdit);
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
    for (const char *c : {"SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"})
      i->FieldByName(c)->Clear();
    Clica(it.B_Grava);
    EXPECT_EQ(i->State(), dsBrowse);
  });
  EXPECT_EQ(Committed("select codigo_situacao_tributaria || '|' || coalesce(situacao_tributaria_ipi, '-') from "
                      "kovra_mat.item_nota_servico where sequencial_nota_saida = 90001"),
            "000|-");
}

// On the detailed tax page the item save checks the IPI situation too, and the COFINS situation
// must be the PIS one.
TEST_F(NotaAvulsa, TheDetailedTaxPageChecksTheIpiAndTheCofinsSituations) {
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 90005, finalidade_emissao = '2', id_nota_fiscal_referencia = "
          "(select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90003) where sequencial_nota_saida = 90001");
  Clica(lista->B_Localiza);
  Posiciona(90001);
  ModificaItem([&](TF_Nota_Avulsa_Detalhe_Item &it, TQuery *i) {
    ASSERT_TRUE(it.TabSheetComplemento->TabVisible());
    i->Edit();
    i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->Clear();
    dialogs.Answer(mrOk, "Situação tributária do IPI não informada ou inválida!");
    Clica(it.B_Grava);
    i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("53");
    i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("01");
    i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString("06");
    dialogs.Answer(mrOk, "Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!");
    Clica(it.B_Grava);
    EXPECT_EQ(i->State(), dsEdit);
    EXPECT_EQ(it.ActiveControl(), it.DBEdit40);
    i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString("01");
    Clica(it.B_Grava);
    EXPECT_EQ(i->State(), dsBrowse);
  });
  EXPECT_EQ(Committed("select situacao_tributaria_ipi || '|' || situacao_tributaria_pis || '|' || situacao_tributaria_cofins "
                      "from kovra_mat.item_nota_servico where sequencial_nota_saida = 90001"),
            "53|01|01");
}

// A complement note names the note it corrects by number, species and series: without species
// or series, or for a note that does not exist, the exit refuses; cleared, it drops the link.
TEST_F(NotaAvulsa, TheReferencedNoteIsTypedByItsNumber) {
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 90005 where sequencial_nota_saida = 90002");
  Clica(lista->B_Localiza);
  Posiciona(90002);
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    ASSERT_TRUE(e.PainelNotaReferencia->Visible());
    TQuery *n = e.MainTable;
    auto sai = [&](const QString &mensagem) {
      if (!mensagem.isEmpty()) dialogs.Answer(mrOk, mensagem);
      Application->Invoke(e.DBEdtNotaRef, [&] { e.DBEdtNotaRefExit(e.DBEdtNotaRef); });
    };
    n->FieldByName("NUMERO_NOTA_REFERENCIADA")->SetAsFloat(90003);
    n->FieldByName("ESPECIE_REFERENCIADA")->Clear();
    sai("A espécie da nota de referência deve ser informada.");
    n->FieldByName("ESPECIE_REFERENCIADA")->SetAsString("NFe");
    n->FieldByName("SERIE_REFERENCIADA")->Clear();
    sai("A série da nota de referência deve ser informada.");
    n->FieldByName("SERIE_REFERENCIADA")->SetAsString("9");
    sai("Nota de Referência não encontrada!");
    n->FieldByName("SERIE_REFERENCIADA")->SetAsString("1");
    sai({});
    const QString nfe = Committed("select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90003");
    EXPECT_EQ(n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsString(), nfe);
    EXPECT_FALSE(n->FieldByName("DATA_EMISSAO_REFERENCIADA")->IsNull());
    n->FieldByName("NUMERO_NOTA_REFERENCIADA")->Clear();
    sai({});
    EXPECT_TRUE(n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->IsNull());
    n->FieldByName("NUMERO_NOTA_REFERENCIADA")->SetAsFloat(90003);
    sai({});
    Grab(&e, "nota_avulsa_nota_referenciada");
    Clica(e.B_Grava);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select id_nota_fiscal_referencia = (select id_nota_fiscal from kovra_mat.nota_saida where "
                      "sequencial_nota_saida = 90003) from kovra_mat.nota_saida where sequencial_nota_saida = 90002"),
            "t");
}

// The referenced note chosen among the company's e-documents to the customer's CNPJ, on the
// shared lookup widened for it and given back its size.
TEST_F(NotaAvulsa, TheReferencedNoteIsChosenInTheLookup) {
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 90005 where sequencial_nota_saida = 90002");
  Clica(lista->B_Localiza);
  Posiciona(90002);
  const QString nfe = Committed("select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90003");
  const int largura = F_PesquisaGlobal2->Width();
  QStringList oferecidas;
  int larguraAberta = 0;
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
      auto &p = static_cast<TF_PesquisaGlobal2 &>(f);
      larguraAberta = p.Width();
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) oferecidas << p.Query->FieldByName("Nota Saída")->AsString();
      ASSERT_TRUE(p.Query->Locate("Id Nota", nfe.toDouble()));
      p.B_OK->Click();
    });
    Clica(e.B_Nota_Referencia);
    TQuery *n = e.MainTable;
    EXPECT_EQ(n->FieldByName("ESPECIE_REFERENCIADA")->AsString() + " " + n->FieldByName("SERIE_REFERENCIADA")->AsString() + " " +
                  n->FieldByName("NUMERO_NOTA_REFERENCIADA")->AsString() + " " +
                  n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsString(),
              "NFe 1 90003 " + nfe);
    Clica(e.B_Grava);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(larguraAberta, 693);
  EXPECT_EQ(F_PesquisaGlobal2->Width(), largura);
  // issued or being issued with an e-document; the cancelled 90005 and the open notes are not offered
  EXPECT_TRUE(oferecidas.contains("90003")) << oferecidas.join(",").toStdString();
  EXPECT_FALSE(oferecidas.contains("90005")) << oferecidas.join(",").toStdString();
  EXPECT_FALSE(oferecidas.contains("90001")) << oferecidas.join(",").toStdString();
  EXPECT_EQ(Committed("select id_nota_fiscal_referencia from kovra_mat.nota_saida where sequencial_nota_saida = 90002"), nfe);
}

// A coupon of the point-of-sale system referenced by its device, date and number: two coupons
// of the same number (their notes 777 of series 1 and 2) send the clerk to the search.
TEST_F(NotaAvulsa, TheReferencedCouponIsFoundByDeviceDateAndNumber) {
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 90009 where sequencial_nota_saida = 90002;"
          "insert into kovra_pdv.pdv (sequencial_pdv, codigo_empresa, descricao) values (90001, 1, 'ECF-01');"
          "insert into kovra_pdv.parametro_empresa (codigo_empresa) values (1) on conflict do nothing;"
          "insert into kovra_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, data_emissao, situacao)"
          "  values (90003, 1, 90001, 777, 1, now(), 'A'), (90004, 1, 90001, 777, 2, now(), 'A'),"
          "         (90005, 1, 90001, 777, 3, now(), 'C');"
          "insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao) values"
          "  (90004, 1, '65', 2, 777, 'A'), (90005, 1, '65', 3, 777, 'C');"
          "update kovra_nfe.nota_fiscal set numero = 777 where id_nota_fiscal = (select id_nota_fiscal from kovra_mat.nota_saida"
          "  where sequencial_nota_saida = 90003);"
          "update kovra_mat.nota_saida set id_cupom = sequencial_nota_saida, nota_saida = 777, serie = (sequencial_nota_saida - 90002)::text,"
          "  id_nota_fiscal = case when sequencial_nota_saida = 90003 then id_nota_fiscal else sequencial_nota_saida end"
          " where sequencial_nota_saida in (90003, 90004, 90005)");
  Clica(lista->B_Localiza);
  Posiciona(90002);
  const QString nfe = Committed("select id_nota_fiscal from kovra_mat.nota_saida where sequencial_nota_saida = 90004");
  NoEditor([&](TF_Nota_Avulsa_Detalhe &e) {
    ASSERT_TRUE(e.PainelCupomFiscal->Visible());
    TQuery *n = e.MainTable;
    const auto sai = [&](TDBEdit *edit, const std::function<void()> &saida) { Application->Invoke(edit, saida); };
    n->FieldByName("CODIGO_PDV")->SetAsString("ECF-99");
    dialogs.Answer(mrOk, "ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!");
    sai(e.DBEdit26, [&] { e.DBEdit26Exit(e.DBEdit26); });
    EXPECT_TRUE(n->FieldByName("SEQUENCIAL_PDV")->IsNull());
    n->FieldByName("CODIGO_PDV")->SetAsString("ECF-01");
    sai(e.DBEdit26, [&] { e.DBEdit26Exit(e.DBEdit26); });
    EXPECT_EQ(n->FieldByName("SEQUENCIAL_PDV")->AsString() + " " + n->FieldByName("NOME_PDV")->AsString(),
              "90001 CAIXA LOJA DE FÁBRICA");

    dialogs.Answer(mrOk, "Informe a data de emissão realizar a pesquisa dos cupons!");
    Clica(e.btnPesquisaCupom);
    const QDateTime ontem(CurrentDate().addDays(-1), QTime(0, 0));
    n->FieldByName("DATA_EMISSAO_CUPOM_FISCAL")->SetAsDateTime(ontem);
    // the date's clear button empties it, and the search asks for it again
    e.cxDBDateEdit1->Widget()->findChild<QAction *>("clearButton")->trigger();
    EXPECT_TRUE(n->FieldByName("DATA_EMISSAO_CUPOM_FISCAL")->IsNull());
    dialogs.Answer(mrOk, "Informe a data de emissão realizar a pesquisa dos cupons!");
    Clica(e.btnPesquisaCupom);
    n->FieldByName("DATA_EMISSAO_CUPOM_FISCAL")->SetAsDateTime(ontem);

    // a number no coupon has is cleared
    n->FieldByName("NUMERO_CUPOM_FISCAL")->SetAsFloat(555);
    dialogs.Answer(mrOk, "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!");
    sai(e.DBEdit25, [&] { e.DBEdit25Exit(e.DBEdit25); });
    EXPECT_TRUE(n->FieldByName("NUMERO_CUPOM_FISCAL")->IsNull());

    // two active coupons numbered 777 (the cancelled one is not counted): the search opens
    QStringList series;
    dialogs.Answer(mrOk, "Foram encontrados 2 Cupons Fiscais com o número informado!");
    dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
      auto &p = static_cast<TF_PesquisaGlobal2 &>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) series << p.Query->FieldByName("Série")->AsString();
      ASSERT_TRUE(p.Query->Locate("Id Nota", nfe.toDouble()));
      p.B_OK->Click();
    });
    n->FieldByName("NUMERO_CUPOM_FISCAL")->SetAsFloat(777);
    sai(e.DBEdit25, [&] { e.DBEdit25Exit(e.DBEdit25); });
    series.sort();
    EXPECT_EQ(series, QStringList({"1", "2"}));
    EXPECT_EQ(n->FieldByName("NUMERO_CUPOM_FISCAL")->AsString() + " " + n->FieldByName("SERIE_REFERENCIADA")->AsString() + " " +
                  n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsString(),
              "777 2 " + nfe);
    Grab(&e, "nota_avulsa_cupom_referenciado");
    Clica(e.B_Grava);
    Clica(e.B_Sair);
  });
  Clica(lista->B_Altera);
  EXPECT_EQ(Committed("select sequencial_pdv || ' ' || numero_cupom_fiscal || ' ' || id_nota_fiscal_referencia from "
                      "kovra_mat.nota_saida where sequencial_nota_saida = 90002"),
            "90001 777 " + nfe);
}

// The service-note layouts read the recipient of the notes of key list 3: the note's rural
// property (its city and state by its postal code) stands for the customer's address; a foreign
// customer keeps the state "EX" and has no postal code, tax id or registration.
TEST_F(NotaAvulsa, ThePrintedRecipientIsTheNotesRuralPropertyOrTheCustomer) {
  db.Exec("insert into kovra_fin.cidade (id_cidade, codigo, descricao, uf) values (191001, 191001, 'RIO VERDE', 'GO');"
          "update kovra_fin.cep set codigo_cidade = 191001 where cep = '75900-000'");
  auto destinatario = [&](double nota) {
    TQuery *q = lista->Q_NotaSaida;
    q->Close();
    LimpaClausulaIn(3);
    InsereClausulaIn(3, 191101);
    InsereClausulaIn(3, 191102);
    q->Open();
    EXPECT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", nota)) << nota;
    QStringList r;
    for (const char *c : {"ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CIDADE_CLIENTE", "UF_CLIENTE", "CEP_CLIENTE",
                          "INSCRICAO_ESTADUAL_CLIENTE"})
      r << q->FieldByName(c)->AsString();
    return r.join("|");
  };
  const QString cliente = db.Scalar("select endereco || ', ' || numero || '|' || coalesce(bairro, '') || '|' || cidade || "
                                    "'|' || uf || '|' || cep || '|' || inscricao_estadual from kovra_fin.cliente "
                                    "where codigo_cliente = 1002");
  EXPECT_EQ(destinatario(191101), "RODOVIA GO 174||RIO VERDE|GO|75900-000|11.222.3334-5");
  EXPECT_EQ(destinatario(191102), cliente);
  db.Exec("update kovra_fin.cliente set uf = 'EX' where codigo_cliente = 1002");
  EXPECT_EQ(destinatario(191101), "RODOVIA GO 174||RIO VERDE|GO|75900-000|11.222.3334-5");
  const QStringList exterior = destinatario(191102).split("|");
  EXPECT_EQ(exterior.mid(3), QStringList({"EX", "", ""}));
  EXPECT_EQ(lista->Q_NotaSaida->FieldByName("CNPJ_CLIENTE")->AsString(), "");
}

TEST_F(NotaAvulsa, TheFormVariableIsClearedWhenTheListGoes) {
  EXPECT_EQ(NotaAvulsaAberta(), lista);
  delete lista;
  lista = nullptr;
  EXPECT_EQ(F_Nota_Avulsa, nullptr);
  EXPECT_THROW(NotaAvulsaAberta(), Exception);
}

}  // namespace

namespace {

// Eight stations saving new notes of one company, species and series at once, one save in
// three rolled back: every number is taken inside the save's transaction, so none repeats
// and none is lost to a save that did not happen.
TEST(NumeracaoNotaAvulsa, ConcurrentSavesNeitherRepeatNorLoseANumber) {
  TestDatabase db;
  const double antes = db.Scalar("select ultimo_numero from kovra_mat.numeracao_nfe where codigo_empresa = 1 and serie = '1'")
                           .toDouble();
  constexpr int estacoes = 8, notas = 30;
  std::vector<std::thread> threads;
  std::atomic<int> gravadas{0};
  for (int e = 0; e < estacoes; ++e)
    threads.emplace_back([&, e] {
      PGconn *c = db.ConnectAs("faturista", "faturista");
      for (int n = 0; n < notas; ++n) {
        const bool desiste = (e + n) % 3 == 0;
        const QString chave = QString::number(91000 + e * notas + n);
        const QByteArray sql =
            ("begin; insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, serie, especie, origem, nota_saida) "
             "values (" + chave + ", 1, '1', 'NFe', 'M', kovra_mat.gerar_numero_nfe(1, 'NS', '1', 'NFe')); " +
             (desiste ? "rollback;" : "commit;"))
                .toUtf8();
        PQclear(PQexec(c, sql.constData()));
        if (!desiste) ++gravadas;
      }
      PQfinish(c);
    });
  for (auto &t : threads) t.join();
  EXPECT_EQ(db.Scalar("select count(*) - count(distinct nota_saida) from kovra_mat.nota_saida where sequencial_nota_saida between 91000 and 91239"),
            "0");
  EXPECT_EQ(db.Scalar("select count(*) from kovra_mat.nota_saida where sequencial_nota_saida between 91000 and 91239").toInt(), gravadas.load());
  // the numbers run on without a gap
  EXPECT_EQ(db.Scalar("select max(nota_saida) - min(nota_saida) + 1 from kovra_mat.nota_saida where sequencial_nota_saida between 91000 and 91239")
                .toInt(),
            gravadas.load());
  EXPECT_EQ(db.Scalar("select ultimo_numero from kovra_mat.numeracao_nfe where codigo_empresa = 1 and serie = '1'").toDouble(),
            antes + gravadas.load());
}

}  // namespace

namespace {

// A station killed in the middle of its save leaves no note, and the number it held goes to
// the next save, which waited for it.
TEST(NumeracaoNotaAvulsa, ASessionKilledDuringASaveLeavesNoNoteAndTakesNoNumber) {
  TestDatabase db;
  const QString contador = "select ultimo_numero from kovra_mat.numeracao_nfe where codigo_empresa = 1 and serie = '1'";
  const double antes = db.Scalar(contador).toDouble();
  const char *insere = "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, serie, especie, origem, nota_saida) "
                       "values (%1, 1, '1', 'NFe', 'M', kovra_mat.gerar_numero_nfe(1, 'NS', '1', 'NFe'))";
  PGconn *morta = db.ConnectAs("faturista", "faturista");
  PQclear(PQexec(morta, "begin"));
  PQclear(PQexec(morta, QString(insere).arg(92001).toUtf8().constData()));
  std::atomic<bool> gravou{false};
  std::thread seguinte([&] {
    PGconn *c = db.ConnectAs("faturista", "faturista");
    PQclear(PQexec(c, ("begin; " + QString(insere).arg(92002) + "; commit;").toUtf8().constData()));
    gravou = true;
    PQfinish(c);
  });
  // the second save waits on the counter until the first one's session is gone
  for (int i = 0; i < 100 && db.Scalar("select count(*) from pg_stat_activity where wait_event_type = 'Lock'").toInt() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(gravou.load());
  db.Exec(QString("select pg_terminate_backend(%1)").arg(PQbackendPID(morta)));
  seguinte.join();
  PQfinish(morta);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_mat.nota_saida where sequencial_nota_saida = 92001"), "0");
  EXPECT_EQ(db.Scalar("select nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 92002").toDouble(), antes + 1);
  EXPECT_EQ(db.Scalar(contador).toDouble(), antes + 1);
}

}  // namespace
