// The manager's NF-e cancellation run at the server's stand-in (load list 27300: notes 27300
// and 27301 of the branch), the transfer of shipped boxes across the database link MASTER
// (the master's order 29500 with two boxes, its order 29502 taking boxes; this plant's order
// 29501), the component back end's twin dialog and the observations dialog.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "U_ExportacaoProdutosExpedidos.h"
#include "U_eDoc.h"
#include "U_eDocNFeCancelamento.h"
#include "U_eDocObservacao.h"

#include <QDir>

namespace {

class NFeCancelamento : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  // The manager on load list 27300 with the notes ticked; its selection.
  TQuery *Selecao(std::initializer_list<double> notas) {
    delete tela;
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    for (TTabSheet *aba : {tela->TabSheetNFe, tela->TabSheetDFe, tela->TabSheetOrdemCompra, tela->TabSheetCTe,
                           tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe})
      aba->SetTabVisible(false);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 27300);
    tela->Q_Romaneio->Close();
    tela->Q_Romaneio->Open();
    // Notes in typing open ticked: the test's own ticks alone make the selection.
    for (tela->Q_Romaneio->First(); !tela->Q_Romaneio->Eof(); tela->Q_Romaneio->Next()) {
      tela->Q_Romaneio->Edit();
      tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(0);
      tela->Q_Romaneio->Post();
    }
    for (double n : notas) {
      EXPECT_TRUE(tela->Q_Romaneio->Locate("id_nota_fiscal", n));
      tela->Q_Romaneio->Edit();
      tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
      tela->Q_Romaneio->Post();
    }
    return tela->selecionarNFe();
  }
  // The notes known to the server as authorised, with the server's keys in the database.
  QMap<double, QString> Autorizadas(std::initializer_list<double> notas) {
    Selecao(notas);
    tela->configurarParametrosEdoc();
    QMap<double, QString> chaves;
    for (double n : notas) {
      const QString tx2 = QString("NumLote=1\r\nINCLUIR\r\nnNF_B08=%1\r\nIdIntegracao=%1\r\nserie=1\r\nCNPJ=11222333000262\r\nSALVAR\r\n")
                              .arg(qint64(n));
      EXPECT_EQ(tela->Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", tx2)}), "OK");
      chaves[n] = fake.Documents("nfe").back().chave;
      db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = '%1' WHERE id_nota_fiscal = %2").arg(chaves[n]).arg(n));
    }
    tela->Q_Parametros->Close();
    tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
    tela->Q_Parametros->Open();
    tela->Q_ParametrosVendas->Close();
    tela->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(2);
    tela->Q_ParametrosVendas->Open();
    return chaves;
  }
  // The colour of the progress log's line that holds the text; clBlack when none does.
  TColor Cor(const QString &texto) const {
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (tela->RichProgresso->Lines()->Strings(i).contains(texto)) return tela->RichProgresso->LineColor(i);
    ADD_FAILURE() << "no log line with " << texto.toStdString();
    return clBlack;
  }
  static void Grab(TForm &f, const QString &nome) {
    Application->ProcessMessages();
    const QString pasta = QDir::temp().filePath("edoc-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(nome + ".png")));
  }
  QString Caixas(double pedido, bool master = false) const {
    const QString sql = QString("SELECT count(*) FROM kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i"
                                " WHERE i.sequencial_item_pedido = l.sequencial_item_pedido AND i.sequencial_pedido = %1")
                            .arg(pedido);
    return master ? NoMaster(sql) : db.Scalar(sql);
  }
  QString NoMaster(const QString &sql) const {
    PGconn *c = db.ConnectMaster();
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    PQfinish(c);
    return v;
  }
  // The transfer screen when it shows: it has moved the boxes by itself; closed at once.
  void Transferencia(const QString &grab = {}) {
    dialogs.OnModal("F_ExportacaoProdutosExpedidos", [grab](TForm &f) {
      if (!grab.isEmpty()) Grab(f, grab);
      f.Close();
    });
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
};

}  // namespace

// ---- the cancellation run -------------------------------------------------------------

// Two notes where the first is no longer authorised: it gets the warning and stays as it was;
// the second ends in C with its protocol and the server's cancellation XML.
TEST_F(NFeCancelamento, FirstNoteNotAuthorisedSecondCancelled) {
  const auto chaves = Autorizadas({27300, 27301});
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 27300");
  tela->dadosCancelamento("Mercadoria enviada em duplicidade", "D", 0, 0, 0, true);
  dialogs.Answer(mrOk, "Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");
  tela->cancelarNFe(chaves[27300], 27300);
  tela->cancelarNFe(chaves[27301], 27301);
  EXPECT_EQ(Committed("SELECT situacao || nvl(justificativa_cancelamento, '-') FROM kovra_nfe.nota_fiscal"
                      " WHERE id_nota_fiscal = 27300"),
            "D-");
  EXPECT_EQ(Committed("SELECT situacao || ' ' || justificativa_cancelamento FROM kovra_nfe.nota_fiscal"
                      " WHERE id_nota_fiscal = 27301"),
            "C Mercadoria enviada em duplicidade");
  EXPECT_NE(Committed("SELECT numero_protocolo_cancelamento FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27301"), "");
  EXPECT_TRUE(Committed("SELECT xml_cancelamento FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27301")
                  .contains("Mercadoria enviada em duplicidade"));
  EXPECT_EQ(Cor(Committed("SELECT numero_protocolo_cancelamento FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27301")),
            clGreen);
}

// A note carried by a manifest that is still open is not cancelled; the warning names the
// manifest's situation as the manifest's own texts give it.
TEST_F(NFeCancelamento, NoteOnAnOpenManifestIsNotCancelled) {
  const auto chaves = Autorizadas({27300});
  db.Exec("INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, serie, numero_mdfe, situacao) VALUES"
          " (27390, 2, 1, 27390, 'C'), (27391, 2, 1, 27391, 'P');"
          "INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES"
          " (27390, 27390, 27300), (27391, 27391, 27300)");
  tela->dadosCancelamento("Mercadoria enviada em duplicidade", "D", 0, 0, 0, true);
  dialogs.Answer(mrOk, "ligada a um MDFe que está com a situação \"Processamento\"!");
  tela->cancelarNFe(chaves[27300], 27300);
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27300"), "A");
  for (const FakeRequest &r : fake.Server().Requests()) EXPECT_FALSE(r.Path.endsWith("/nfe/cancela"));
}

// A blank justification takes the note's stored one, else "Erro na Digitação da Nota Fiscal";
// the database and the server get the same text.
TEST_F(NFeCancelamento, BlankJustificationWithAndWithoutAStoredOne) {
  struct {
    QString guardada, esperada;
  } casos[] = {{"Cliente recusou a mercadoria", "Cliente recusou a mercadoria"},
               {"", "Erro na Digitação da Nota Fiscal"}};
  for (const auto &c : casos) {
    const auto chaves = Autorizadas({27301});
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A', justificativa_cancelamento = " +
            (c.guardada.isEmpty() ? QString("NULL") : "'" + c.guardada + "'") + " WHERE id_nota_fiscal = 27301");
    tela->dadosCancelamento("", "D", 0, 0, 0, true);
    tela->cancelarNFe(chaves[27301], 27301);
    EXPECT_EQ(Committed("SELECT situacao || ' ' || justificativa_cancelamento FROM kovra_nfe.nota_fiscal"
                        " WHERE id_nota_fiscal = 27301"),
              "C " + c.esperada);
    EXPECT_EQ(fake.Documents("nfe").back().justificativa, c.esperada);
  }
}

// The server takes the request but its consult still says authorised, or the authority
// refuses the event: the database's cancellation is rolled back and the note stays in P, the
// server's message in the log in red (a refusal never reads as success).
TEST_F(NFeCancelamento, NotCancelledAtTheServerStaysInPInRed) {
  struct {
    QString resposta, justificativa, mensagem;
  } casos[] = {{"OK|135|Evento recebido, aguardando processamento", "Mercadoria enviada em duplicidade",
                "aguardando processamento"},
               {"", "Curta demais", "Rejeição: Falha no Schema XML"}};
  for (const auto &c : casos) {
    const auto chaves = Autorizadas({27301});
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 27301");
    if (!c.resposta.isEmpty()) fake.ScriptReply(c.resposta, "cancela");
    tela->dadosCancelamento(c.justificativa, "D", 0, 0, 0, true);
    tela->cancelarNFe(chaves[27301], 27301);
    EXPECT_EQ(Committed("SELECT situacao || nvl(justificativa_cancelamento, '-') FROM kovra_nfe.nota_fiscal"
                        " WHERE id_nota_fiscal = 27301"),
              "P-");
    EXPECT_EQ(fake.Documents("nfe").back().situacao, "AUTORIZADA");
    EXPECT_EQ(Cor(c.mensagem), clRed) << c.mensagem.toStdString();
  }
}

// ---- the transfer across the database link ------------------------------------------------

// The master's order 29500 to this plant's 29501: both boxes are copied here and deleted there,
// each with its control record; moved back, they return to the master and the records go.
// This plant's order 27300 to the master's 29502 with one box of a product 29502 lacks: that
// product is listed and its box stays with its consistency row; the other two move, lose
// theirs, and the master's item is recomputed.
TEST_F(NFeCancelamento, BoxesCrossTheLinkBothWays) {
  db.CloneMaster();
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> ida(new TF_ExportacaoProdutosExpedidos(nullptr));
  Transferencia("transferencia-master");
  ida->SetarPedidoOrigemDestino(29500, 29501);
  EXPECT_EQ(ida->link_PedidoOrigem, "REMOTO");
  EXPECT_EQ(ida->link_PedidoDestino, "LOCAL");
  EXPECT_TRUE(ida->vFinalizadaTransferencia);
  EXPECT_EQ(Caixas(29501), "2");
  EXPECT_EQ(Caixas(29500, true), "0");
  EXPECT_EQ(db.Scalar("SELECT string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' || sequencial_pedido_destino,"
                      " ',' ORDER BY numero_caixa) FROM kovra_ven.controle_etiqueta"),
            "295000001:29500>29501,295000002:29500>29501");
  EXPECT_EQ(db.Scalar("SELECT expedido || ' ' || quantidade_expedido FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = 29501"),
            "1 2.0000");
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> volta(new TF_ExportacaoProdutosExpedidos(nullptr));
  EXPECT_TRUE(volta->DesfazerTransferenciaPedidoOrigemDestino(29500, 29501));
  EXPECT_EQ(Caixas(29500, true), "2");
  EXPECT_EQ(Caixas(29501), "0");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_ven.controle_etiqueta"), "0");

  db.Exec("UPDATE kovra_ven.categoria_pedido SET gera_consistencia_entrada = 1 WHERE sequencial_categoria_pedido ="
          " (SELECT sequencial_categoria_pedido FROM kovra_ven.pedido WHERE sequencial_pedido = 27300)");
  db.Exec("INSERT INTO kovra_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido,"
          " id_item_pedido_lote, sequencial_item_pedido) VALUES (29500, '273000001', 27300, 27300, 27300),"
          " (29501, '273000002', 27300, 27301, 27300), (29502, '273000003', 27300, 27302, 27300)");
  db.Exec("UPDATE kovra_ven.item_pedido_lote SET sequencial_produto = 1 WHERE id_item_pedido_lote = 27302");
  dialogs.Answer(mrOk, "Os seguintes produtos não estão cadastrados no pedido destino");
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> parte(new TF_ExportacaoProdutosExpedidos(nullptr));
  Transferencia();
  parte->SetarPedidoOrigemDestino(27300, 29502);
  EXPECT_FALSE(parte->vFinalizadaTransferencia);
  EXPECT_EQ(Caixas(27300), "1");
  EXPECT_EQ(Caixas(29502, true), "2");
  EXPECT_EQ(db.Scalar("SELECT string_agg(numero_caixa, ',') FROM kovra_ven.consistencia_item_recepcao"
                      " WHERE sequencial_pedido = 27300"),
            "273000003");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_ven.controle_etiqueta"), "0");
  EXPECT_EQ(NoMaster("SELECT expedido || ' ' || quantidade_expedido FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = 29502"),
            "1 2.0000");
  EXPECT_EQ(NoMaster("SELECT string_agg(numero_caixa || ' ' || liberado || ' ' || peso, ',' ORDER BY numero_caixa)"
                     " FROM kovra_ven.item_pedido_lote WHERE sequencial_item_pedido = 29502"),
            "273000001 1 20.500,273000002 1 21.000");
}

// Between two orders of the master the box is moved there, inside the master's replication
// mode, and its consistency row follows it once the move is committed.
TEST_F(NFeCancelamento, BoxesMoveWithinTheMaster) {
  db.CloneMaster();
  PGconn *m = db.ConnectMaster();
  PQclear(PQexec(m, "INSERT INTO kovra_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa,"
                    " sequencial_pedido, id_item_pedido_lote, sequencial_item_pedido) VALUES (29500, '295000001', 29500, 29500, 29500)"));
  PQfinish(m);
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> t(new TF_ExportacaoProdutosExpedidos(nullptr));
  Transferencia();
  t->SetarPedidoOrigemDestino(29500, 29502);
  EXPECT_EQ(t->link_PedidoDestino, "REMOTO");
  EXPECT_TRUE(t->vFinalizadaTransferencia);
  EXPECT_EQ(Caixas(29502, true), "2");
  EXPECT_EQ(NoMaster("SELECT string_agg(id_item_pedido_lote::text, ',' ORDER BY id_item_pedido_lote::text) FROM kovra_ven.item_pedido_lote"
                     " WHERE sequencial_item_pedido = 29502"),
            "29500,29501");
  EXPECT_EQ(NoMaster("SELECT sequencial_pedido || ' ' || sequencial_item_pedido FROM kovra_ven.consistencia_item_recepcao"
                     " WHERE id_consistencia_item_recepcao = 29500"),
            "29502 29502");
  EXPECT_EQ(NoMaster("SELECT string_agg(acao, ',' ORDER BY quando) FROM kovra.pkg_rpl_chamada"),
            "ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE,ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE");
}

// A cancelled note whose order was invoiced through Supplier Pay: the service is told; when
// it refuses, the note stays cancelled (the authority holds it so) and the refusal is red.
TEST_F(NFeCancelamento, SupplierPayCancellationFollowsTheNote) {
  const auto chaves = Autorizadas({27300, 27301});
  db.Exec("UPDATE kovra_ven.pedido SET supplier_codigo_transacao = 'TX29500' WHERE sequencial_pedido IN (27300, 27302)");
  db.Exec("UPDATE kovra_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente IN (1001, 1002)");
  db.Exec("INSERT INTO kovra_ven.supplier_pay_recusa VALUES ('cancelarfaturamento', 27300, 'Transação liquidada')");
  tela->dadosCancelamento("Mercadoria enviada em duplicidade", "D", 0, 0, 0, true);
  tela->cancelarNFe(chaves[27301], 27301);
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27301"), "C");
  EXPECT_EQ(Committed("SELECT string_agg(operacao || ':' || id_nota_fiscal, ',') FROM kovra_ven.supplier_pay_chamada"),
            "cancelarfaturamento:27301");
  EXPECT_TRUE(tela->RichProgresso->Text().contains("Supplier Pay - Cancelamento Ok"));
  tela->cancelarNFe(chaves[27300], 27300);
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27300"), "C");
  EXPECT_TRUE(tela->RichProgresso->Text().contains("Supplier Pay - Cancelamento não realizado: Transação liquidada"));
}

// The master down while a move is under way: the error names the link and nothing moved.
TEST_F(NFeCancelamento, MasterDownMovesNothing) {
  db.CloneMaster();
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> t(new TF_ExportacaoProdutosExpedidos(nullptr));
  t->executandoCancelamentoNFe = true;
  t->nedtPedOrigem->SetText("27300");
  t->nedtPedOrigemExit(t->nedtPedOrigem);
  t->nedtPedDestino->SetText("29502");
  t->nedtPedDestinoExit(t->nedtPedDestino);
  ASSERT_EQ(t->link_PedidoDestino, "REMOTO");
  for (TEdit *e : {t->Edt_ItemOrigem, t->Edt_ItemDestino}) {
    e->SetText("0");
    e->OnExit(e);
  }
  ASSERT_EQ(t->Q_Origem->RecordCount(), 3);
  db.Exec("ALTER SERVER master OPTIONS (SET port '1')");
  try {
    t->TransferirCaixas(t->GridOrigem, t->GridDestino, 27300, 29502, 0, "LOCAL", "REMOTO", true);
    ADD_FAILURE() << "the move went through";
  } catch (const std::exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("master", Qt::CaseInsensitive)) << e.what();
  }
  EXPECT_EQ(Caixas(27300), "3");
  EXPECT_EQ(Caixas(29502, true), "0");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_ven.controle_etiqueta"), "0");
}

// ---- the component back end's twin dialog ----------------------------------------------------

// The twin keeps the shared rules: 14 characters are refused, 15 confirm; its procedure is
// called twice in a confirmed run (vCancelar true, then false with no reprint) and once when
// abandoned. "&Sair" after a transfer moves the boxes back to the note's order.
TEST_F(NFeCancelamento, TwinDialogNotifiesAndUndoesOnLeaving) {
  TQuery *selecao = Selecao({27300});
  tela->Q_ParametrosVendas->Close();
  tela->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(2);
  tela->Q_ParametrosVendas->Open();
  QList<std::pair<bool, int>> chamadas;
  QString motivo;
  const auto procedimento = [&](TComponent *s) {
    auto *f = static_cast<TF_eDocNFeCancelamento *>(s);
    chamadas.append({f->vCancelar, f->vReimprime});
    if (f->vCancelar) motivo = f->vMotivoCancelamento;
  };
  {
    std::unique_ptr<TF_eDocNFeCancelamento> f(
        new TF_eDocNFeCancelamento(nullptr, selecao, tela->Q_ParametrosVendas, true, procedimento));
    f->imprime = 1;
    dialogs.OnModal("F_eDocNFeCancelamento", [&](TForm &form) {
      auto &d = static_cast<TF_eDocNFeCancelamento &>(form);
      Grab(d, "nfe-cancelamento-uma-nota");
      d.MemoJustificativaCancelamento->SetText("Catorze letras");
      dialogs.Answer(mrOk, "A justificativa deve conter mais de 15 caracteres!");
      EXPECT_THROW(d.SpeedButton3Click(d.B_Sair), EAbort);
      d.MemoJustificativaCancelamento->SetText("Quinze caracter");
      d.SpeedButton3Click(d.B_Sair);
    });
    f->ShowModal();
  }
  ASSERT_EQ(chamadas.size(), 2);
  EXPECT_EQ(chamadas[0], std::make_pair(true, 0));  // utiliza_nfe 1: no reprint
  EXPECT_EQ(chamadas[1], std::make_pair(false, 0));
  EXPECT_EQ(motivo, "D");

  chamadas.clear();
  {
    std::unique_ptr<TF_eDocNFeCancelamento> f(
        new TF_eDocNFeCancelamento(nullptr, selecao, tela->Q_ParametrosVendas, true, procedimento));
    dialogs.OnModal("F_eDocNFeCancelamento", [&](TForm &form) {
      auto &d = static_cast<TF_eDocNFeCancelamento &>(form);
      d.rdbNovoFaturamento->SetChecked(true);
      d.edtPedidoDestino->SetText("27301");
      d.edtPedidoDestinoExit(d.edtPedidoDestino);
      Transferencia();
      dialogs.Answer(mrOk, "Transferência Concluída");
      d.btnTranferenciaExpedicao->Click();
      EXPECT_EQ(Caixas(27301), "3");
      Grab(d, "nfe-cancelamento-novo-faturamento");
      d.SpeedButton3->Click();
    });
    f->ShowModal();
  }
  EXPECT_EQ(Caixas(27300), "3");
  EXPECT_EQ(Caixas(27301), "0");
  ASSERT_EQ(chamadas.size(), 1);
  EXPECT_FALSE(chamadas[0].first);
  // Several reader notes with the receipt required: the documents grid, one row a note.
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 2");
  TQuery *duas = Selecao({27300, 27301});
  tela->Q_ParametrosVendas->Close();
  tela->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(2);
  tela->Q_ParametrosVendas->Open();
  std::unique_ptr<TF_eDocNFeCancelamento> f(
      new TF_eDocNFeCancelamento(nullptr, duas, tela->Q_ParametrosVendas, true, procedimento));
  dialogs.OnModal("F_eDocNFeCancelamento", [&](TForm &form) {
    auto &d = static_cast<TF_eDocNFeCancelamento &>(form);
    EXPECT_TRUE(d.pnlDocumentosItensLeitor->Visible());
    Grab(d, "nfe-cancelamento-varias-notas");
    d.SpeedButton3->Click();
  });
  f->ShowModal();
}

// ---- observations ----------------------------------------------------------------------------

// Two outbound notes in typing: one question, then the same text on both in one transaction;
// No leaves both as they were. An authorised note is refused; a cancelled one opens read-only.
TEST_F(NFeCancelamento, ObservationsOfTheSelectedNotes) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (27300, 27301)");
  Selecao({27300, 27301});
  const auto grava = [&](int resposta, const QString &texto) {
    dialogs.OnModal("F_eDocObservacao", [&](TForm &form) {
      auto &d = static_cast<TF_eDocObservacao &>(form);
      EXPECT_FALSE(d.DBMemo1->ReadOnly());
      EXPECT_FALSE(d.B_Novo->Visible());
      d.DBMemo1->SetText(texto);
      Grab(d, "observacoes");
      dialogs.Answer(resposta, "Existe mais de uma NFe selecionada");
      d.B_Grava->Click();
    });
    tela->observacoes();
  };
  grava(IDYES, "Entregar pela doca 3");
  EXPECT_EQ(Committed("SELECT string_agg(observacoes_corpo, ',') FROM kovra_mat.nota_saida WHERE id_nota_fiscal IN (27300, 27301)"),
            "Entregar pela doca 3,Entregar pela doca 3");
  grava(IDNO, "Outro texto");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_mat.nota_saida WHERE observacoes_corpo = 'Entregar pela doca 3'"), "2");

  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 27301");
  Selecao({27300, 27301});
  dialogs.Answer(mrOk, "Somente é permitido alterar observações de notas fiscais em digitaçao!");
  EXPECT_THROW(tela->observacoes(), EAbort);

  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 27301");
  Selecao({27301});
  dialogs.OnModal("F_eDocObservacao", [&](TForm &form) {
    auto &d = static_cast<TF_eDocObservacao &>(form);
    EXPECT_TRUE(d.DBMemo1->ReadOnly());
    d.B_Grava->Click();
  });
  tela->observacoes();
  EXPECT_EQ(Committed("SELECT observacoes_corpo FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 27301"), "Entregar pela doca 3");
}

// A kind without its own save routine (an MDF-e's "mdf") writes nothing, not even to the
// outbound notes of the opener's selection.
TEST_F(NFeCancelamento, ObservationOfAnUnknownKindSavesNothing) {
  Selecao({27300});
  std::unique_ptr<TF_eDocObservacao> d(new TF_eDocObservacao(nullptr));
  d->prc_set_situacaoDocumento("D");
  d->prc_set_tipoObservacao("mdf");
  d->prc_set_database(DataModule_Library->Database1);
  d->prc_set_telaEdoc(tela);
  d->DBMemo1->SetText("Texto do manifesto");
  d->gravaObservacoes();
  EXPECT_EQ(Committed("SELECT nvl(observacoes_corpo, '-') FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 27300"), "-");
}
