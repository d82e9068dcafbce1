// The cancellation dialog on the document manager's selection of the branch's reader notes
// (load list 27300: note 27300 of order 27300 with three boxes, note 27301 of order 27302 with
// two), the transfer of their boxes to the approved orders 27301 and 27303 and its undo, and
// the cancellation from the manager at the server's stand-in.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "U_ExportacaoProdutosExpedidos.h"
#include "U_eDoc.h"
#include "U_eDocCancelamento.h"

#include <QDir>

#include <functional>

namespace {

class CancelamentoTransferencia : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  // The manager on load list 27300 with the notes ticked; its selection as the dialog gets it.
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
    for (double n : notas) {
      EXPECT_TRUE(tela->Q_Romaneio->Locate("id_nota_fiscal", n));
      tela->Q_Romaneio->Edit();
      tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
      tela->Q_Romaneio->Post();
    }
    return tela->selecionarNFe();
  }
  struct TRespostas {
    int chamadas = 0;
    QString motivo;
    bool confirmado = false;
    double destino = 0, recepcao = 0;
  };
  // The dialog on the notes as the load list's, driven by passo while it shows.
  TRespostas Mostra(std::initializer_list<double> notas, const std::function<void(TF_eDocCancelamento &)> &passo) {
    TQuery *selecao = Selecao(notas);
    TRespostas r;
    std::unique_ptr<TF_eDocCancelamento> f(CreateForm<TF_eDocCancelamento>(nullptr));
    f->Q_NFeSelecionada = selecao;
    f->vNotaFaturamento = true;
    f->dadosCancelamento = [&r](const QString &, const QString &m, bool c, double d, double rf, bool) {
      ++r.chamadas, r.motivo = m, r.confirmado = c, r.destino = d, r.recepcao = rf;
    };
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &form) { passo(static_cast<TF_eDocCancelamento &>(form)); });
    f->ShowModal();
    return r;
  }
  // The transfer screen when it shows: it has moved the boxes by itself; closed at once.
  void Transferencia(const QString &grab = {}) {
    dialogs.OnModal("F_ExportacaoProdutosExpedidos", [grab](TForm &f) {
      if (!grab.isEmpty()) Grab(f, grab);
      f.Close();
    });
  }
  static void Grab(TForm &f, const QString &nome) {
    Application->ProcessMessages();  // a shown window takes its new size from the event loop
    const QString pasta = QDir::temp().filePath("edoc-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(nome + ".png")));
  }
  // The boxes each order holds.
  QString Caixas(double pedido) const {
    return db.Scalar(QString("SELECT count(*) FROM kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i"
                             " WHERE i.sequencial_item_pedido = l.sequencial_item_pedido AND i.sequencial_pedido = %1")
                         .arg(pedido));
  }
  QString Controles() const { return db.Scalar("SELECT count(*) FROM kovra_ven.controle_etiqueta"); }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
};

}  // namespace

// The manager's selection carries each note's order, reader items and the working columns at 0.
TEST_F(CancelamentoTransferencia, SelectionCarriesTheWorkingColumns) {
  TQuery *s = Selecao({27300, 27301});
  ASSERT_EQ(s->RecordCount(), 2);
  EXPECT_TRUE(s->CachedUpdates());
  ASSERT_TRUE(s->Locate("id_nota_fiscal", 27301));
  EXPECT_EQ(s->FieldByName("sequencial_pedido")->AsInteger(), 27302);
  EXPECT_EQ(s->FieldByName("qtd_itens_leitor")->AsInteger(), 1);
  EXPECT_EQ(s->FieldByName("sequencial_nota")->AsInteger(), 27301);
  for (const char *c : {"id_recepcao_produto", "sequencial_pedido_destino", "finalizada_tranferencia_pedido"})
    EXPECT_EQ(s->FieldByName(c)->AsInteger(), 0) << c;
}

// One reader note, "Novo Faturamento": its own order is refused and the remembered destination
// stays; OK waits for the transfer; the transfer moves the three boxes with a control record
// each; OK hands back "N" and the destination, and the boxes stay moved.
TEST_F(CancelamentoTransferencia, OneNoteNewInvoicingToItsOwnOrderThenTransferred) {
  db.Exec("UPDATE kovra_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 27300");
  db.Exec("UPDATE kovra_ven.romaneio SET expedido = 0 WHERE sequencial_romaneio = 27300");
  const TRespostas r = Mostra({27300}, [&](TF_eDocCancelamento &f) {
    EXPECT_TRUE(f.pnlMotivoCancelamento->Visible());
    EXPECT_TRUE(f.pnlPedidoDestino->Visible());
    EXPECT_FALSE(f.pnlDocumentosItensLeitor->Visible());
    f.MemoJustificativaCancelamento->SetText("Cliente pediu novo faturamento");
    f.rdbNovoFaturamento->SetChecked(true);
    EXPECT_TRUE(f.btnTranferenciaExpedicao->Visible());
    EXPECT_TRUE(f.edtPedidoDestino->Enabled());
    f.edtPedidoDestino->SetText("27300");
    dialogs.Answer(mrOk, "não pode ser o mesmo que o Pedido Origem");
    f.edtPedidoDestinoExit(f.edtPedidoDestino);
    EXPECT_EQ(f.newPedido, 0);
    EXPECT_EQ(f.oldPedido, 0);
    f.edtPedidoDestino->SetText("27301");
    f.edtPedidoDestinoExit(f.edtPedidoDestino);
    EXPECT_EQ(f.oldPedido, 27301);
    dialogs.Answer(mrOk, "restaram itens da expedição pra serem transferidos");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    Transferencia("cancelamento-transferencia");
    dialogs.Answer(mrOk, "Transferência Concluída");
    f.btnTranferenciaExpedicao->Click();
    EXPECT_TRUE(f.ckbRealizaTransferencia->Checked());
    EXPECT_EQ(Caixas(27301), "3");
    Grab(f, "cancelamento-uma-nota");
    f.SpeedButton3Click(f.B_Sair);
  });
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(r.motivo, "N");
  EXPECT_EQ(r.destino, 27301);
  EXPECT_EQ(Caixas(27300), "0");
  EXPECT_EQ(Caixas(27301), "3");
  EXPECT_EQ(Controles(), "3");
  EXPECT_EQ(db.Scalar("SELECT sequencial_pedido_origem || '>' || sequencial_pedido_destino FROM kovra_ven.controle_etiqueta"
                      " WHERE numero_caixa = '273000002'"),
            "27300>27301");
  EXPECT_EQ(db.Scalar("SELECT expedido || ' ' || quantidade_expedido FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = 27301"),
            "1 3.0000");
}

// Switching back to "Desistência da Venda" after a transfer moves the boxes back and deletes
// their control records. After a second transfer the origin has a similar product: the undo
// is refused, the reason stays "Novo Faturamento", and "Sair" cannot close the dialog either.
TEST_F(CancelamentoTransferencia, SwitchingReasonAfterATransferUndoesIt) {
  Mostra({27300}, [&](TF_eDocCancelamento &f) {
    f.rdbNovoFaturamento->SetChecked(true);
    f.edtPedidoDestino->SetText("27301");
    f.edtPedidoDestinoExit(f.edtPedidoDestino);
    Transferencia();
    dialogs.Answer(mrOk, "Transferência Concluída");
    f.btnTranferenciaExpedicao->Click();
    ASSERT_EQ(Caixas(27301), "3");
    f.rdbDesistenciaVenda->SetChecked(true);
    EXPECT_EQ(Caixas(27300), "3");
    EXPECT_EQ(Caixas(27301), "0");
    EXPECT_EQ(Controles(), "0");
    EXPECT_FALSE(f.ckbRealizaTransferencia->Checked());
    EXPECT_TRUE(f.edtPedidoDestino->Text().isEmpty());

    f.rdbNovoFaturamento->SetChecked(true);
    f.edtPedidoDestino->SetText("27301");
    f.edtPedidoDestinoExit(f.edtPedidoDestino);
    Transferencia();
    dialogs.Answer(mrOk, "Transferência Concluída");
    f.btnTranferenciaExpedicao->Click();
    db.Exec("INSERT INTO kovra_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (3, 1)");
    dialogs.Answer(mrOk, "de todos os Pedidos de Destino");
    EXPECT_THROW(f.rdbDesistenciaVenda->SetChecked(true), EAbort);
    EXPECT_TRUE(f.rdbNovoFaturamento->Checked());
    EXPECT_EQ(Caixas(27301), "3");
    // "Sair": the close is refused while the boxes cannot go back, and the dialog shows again.
    dialogs.Answer(mrOk, "de todos os Pedidos de Destino");
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &again) {
      EXPECT_EQ(Caixas(27301), "3");
      db.Exec("DELETE FROM kovra_ven.grupo_produto WHERE sequencial_produto = 3 AND produto_substituido = 1");
      static_cast<TF_eDocCancelamento &>(again).SpeedButton3->Click();
    });
    f.SpeedButton3->Click();
  });
  EXPECT_EQ(Caixas(27300), "3");
  EXPECT_EQ(Caixas(27301), "0");
}

// Several reader notes with the receipt required, "Novo Faturamento": OK names the first row
// without a destination, then refuses until every row's transfer is done; each row's button
// transfers its own order's boxes to the row's destination.
TEST_F(CancelamentoTransferencia, SeveralNotesNeedADestinationAndATransferEach) {
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 2");
  TQuery *selecao = nullptr;
  const TRespostas r = Mostra({27300, 27301}, [&](TF_eDocCancelamento &f) {
    selecao = f.Q_NFeSelecionada;
    EXPECT_TRUE(f.pnlDocumentosItensLeitor->Visible());
    EXPECT_FALSE(f.pnlPedidoDestino->Visible());
    f.MemoJustificativaCancelamento->SetText("Pedidos refaturados para outros clientes");
    f.rdbNovoFaturamento->SetChecked(true);
    EXPECT_TRUE(f.cxGrid2Level1NotasFatPedidoDestino->Visible());
    EXPECT_FALSE(f.cxGrid2Level1NotasFatRecepcaoFisica->Visible());
    EXPECT_TRUE(f.cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Visible());
    EXPECT_FALSE(f.btnTranferenciaExpedicao->Visible());
    dialogs.Answer(mrOk, "Pedido de Destino para Documento Nº 27300,");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27300));
    selecao->Edit();
    selecao->FieldByName("sequencial_pedido_destino")->SetAsInteger(27301);
    selecao->Post();
    dialogs.Answer(mrOk, "Pedido de Destino para Documento Nº 27301,");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27301));
    selecao->Edit();
    selecao->FieldByName("sequencial_pedido_destino")->SetAsInteger(27303);
    selecao->Post();
    dialogs.Answer(mrOk, "restaram itens da expedição");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    for (double nota : {27300, 27301}) {
      ASSERT_TRUE(selecao->Locate("id_nota_fiscal", nota));
      Transferencia();
      dialogs.Answer(mrOk, "Transferência Concluída");
      f.cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(&f, 0);
      EXPECT_EQ(selecao->FieldByName("finalizada_tranferencia_pedido")->AsInteger(), 1);
    }
    Grab(f, "cancelamento-grade-documentos");
    f.SpeedButton3Click(f.B_Sair);
  });
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(r.motivo, "N");
  EXPECT_EQ(Caixas(27301), "3");
  EXPECT_EQ(Caixas(27303), "2");
  EXPECT_FALSE(selecao->Filtered());
  ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27301));
  EXPECT_EQ(selecao->FieldByName("sequencial_pedido_destino")->AsInteger(), 27303);
}

// "Desistência da Venda" with the documents grid: each row needs its closed receipt, a receipt
// of another note is refused, and no transfer is asked for before OK confirms.
TEST_F(CancelamentoTransferencia, SaleGivenUpWithTheDocumentsGridNeedsEachReceipt) {
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 2");
  TQuery *selecao = nullptr;
  const TRespostas r = Mostra({27300, 27301}, [&](TF_eDocCancelamento &f) {
    selecao = f.Q_NFeSelecionada;
    EXPECT_TRUE(f.cxGrid2Level1NotasFatRecepcaoFisica->Visible());
    EXPECT_FALSE(f.cxGrid2Level1NotasFatTransferenciaExpedicao->Visible());
    f.MemoJustificativaCancelamento->SetText("Cliente desistiu das duas compras");
    ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27300));
    selecao->Edit();
    selecao->FieldByName("id_recepcao_produto")->SetAsInteger(27300);
    selecao->Post();
    dialogs.Answer(mrOk, "Recepção Física encerrada para Documento Nº 27301,");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27301));
    // the receipt of the other note is not this note's
    dialogs.Answer(mrOk, "Documento Nº 27301, não será possível cancelar a Nota");
    selecao->Edit();
    selecao->FieldByName("id_recepcao_produto")->SetAsInteger(27300);
    selecao->Post();
    dialogs.Answer(mrOk, "Documento Nº 27301, não será possível cancelar a Nota");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27301));
    selecao->Edit();
    selecao->FieldByName("id_recepcao_produto")->SetAsInteger(27301);
    selecao->Post();
    f.SpeedButton3Click(f.B_Sair);
  });
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(r.motivo, "D");
  EXPECT_EQ(Caixas(27300), "3");
  ASSERT_TRUE(selecao->Locate("id_nota_fiscal", 27301));
  EXPECT_EQ(selecao->FieldByName("id_recepcao_produto")->AsInteger(), 27301);
}

// The transfer screen alone: a product missing in the target order keeps its boxes, is listed
// once, and no control record is written; moving boxes back deletes their records.
TEST_F(CancelamentoTransferencia, TransferScreenListsMissingProductsAndDeletesRecordsOnTheWayBack) {
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> t(new TF_ExportacaoProdutosExpedidos(nullptr));
  t->AfterConstruction();
  db.Exec("UPDATE kovra_ven.item_pedido SET sequencial_produto = 1 WHERE sequencial_item_pedido = 27301");
  dialogs.Answer(mrOk, "Os seguintes produtos não estão cadastrados no pedido destino");
  Transferencia();
  t->SetarPedidoOrigemDestino(27300, 27301);
  EXPECT_FALSE(t->vFinalizadaTransferencia);
  EXPECT_EQ(Caixas(27300), "3");
  EXPECT_EQ(Controles(), "0");
  QString listado;
  for (const auto &c : dialogs.Calls())
    if (c.Request.Text.startsWith("Os seguintes produtos")) listado = c.Request.Text;
  EXPECT_EQ(listado.count("00002001 - PICANHA BOVINA RESFRIADA"), 1) << listado.toStdString();
  db.Exec("UPDATE kovra_ven.item_pedido SET sequencial_produto = 3 WHERE sequencial_item_pedido = 27301");

  std::unique_ptr<TF_ExportacaoProdutosExpedidos> ida(new TF_ExportacaoProdutosExpedidos(nullptr));
  Transferencia();
  ida->SetarPedidoOrigemDestino(27300, 27301);
  EXPECT_TRUE(ida->vFinalizadaTransferencia);
  EXPECT_EQ(Controles(), "3");
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> volta(new TF_ExportacaoProdutosExpedidos(nullptr));
  EXPECT_TRUE(volta->DesfazerTransferenciaPedidoOrigemDestino(27300, 27301));
  EXPECT_EQ(Caixas(27300), "3");
  EXPECT_EQ(Controles(), "0");
  // nothing left at the destination: the undo succeeds without a word
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> outra(new TF_ExportacaoProdutosExpedidos(nullptr));
  EXPECT_TRUE(outra->DesfazerTransferenciaPedidoOrigemDestino(27300, 27301));
}

// End to end: the branch's note 27300, authorised at the server, cancelled from the manager's
// load-list tab for a new invoicing with its boxes moved to order 27301.
TEST_F(CancelamentoTransferencia, ManagerCancelsTheNoteWithItsBoxesTransferred) {
  TQuery *selecao = Selecao({27300});
  tela->configurarParametrosEdoc();
  const QString tx2 = "NumLote=1\r\nINCLUIR\r\nnNF_B08=27300\r\nIdIntegracao=27300\r\nserie=1\r\nCNPJ=11222333000262\r\nSALVAR\r\n";
  ASSERT_EQ(tela->Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", tx2)}), "OK");
  const QString chave = fake.Documents("nfe").back().chave;
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = '" + chave + "' WHERE id_nota_fiscal = 27300");
  tela->Q_Parametros->Close();
  tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
  tela->Q_Parametros->Open();
  tela->Q_ParametrosVendas->Close();
  tela->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(2);
  tela->Q_ParametrosVendas->Open();
  ASSERT_EQ(selecao->RecordCount(), 1);

  dialogs.Answer(IDYES, "Deseja realmente Cancelar esta(s) NFe(s)?");
  dialogs.OnModal("F_eDocCancelamento", [&](TForm &form) {
    auto &f = static_cast<TF_eDocCancelamento &>(form);
    f.MemoJustificativaCancelamento->SetText("Pedido refaturado para outro cliente");
    f.rdbNovoFaturamento->SetChecked(true);
    f.edtPedidoDestino->SetText("27301");
    f.edtPedidoDestinoExit(f.edtPedidoDestino);
    Transferencia();
    dialogs.Answer(mrOk, "Transferência Concluída");
    f.btnTranferenciaExpedicao->Click();
    f.SpeedButton3Click(f.B_Sair);
  });
  tela->btnCancela->Click();
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27300"), "C");
  EXPECT_EQ(Committed("SELECT motivo_cancelamento || ' ' || sequencial_pedido_destino || ' ' || justificativa_cancelamento"
                      " FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27300"),
            "N 27301 Pedido refaturado para outro cliente");
  EXPECT_NE(Committed("SELECT numero_protocolo_cancelamento FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27300"), "");
  EXPECT_TRUE(Committed("SELECT xml_cancelamento FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27300")
                  .contains("Pedido refaturado para outro cliente"));
  EXPECT_EQ(fake.Documents("nfe").back().situacao, "CANCELADA");
  EXPECT_EQ(Caixas(27301), "3");
  EXPECT_EQ(Caixas(27300), "0");
  EXPECT_TRUE(tela->RichProgresso->Text().contains("Configurando Cancelamento..."));
}

// A note the server does not hold is not cancelled: the error box, the note back in P, the
// database's cancellation rolled back.
TEST_F(CancelamentoTransferencia, ServerErrorRollsTheDatabaseBack) {
  Selecao({27300});
  tela->configurarParametrosEdoc();
  tela->Q_Parametros->Close();
  tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
  tela->Q_Parametros->Open();
  tela->Q_ParametrosVendas->Close();
  tela->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(2);
  tela->Q_ParametrosVendas->Open();
  tela->dadosCancelamento("Nota emitida com erro de digitacao", "D", 0, 0, 0, true);
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento da NFe.");
  EXPECT_ANY_THROW(tela->cancelarNFe("", 27300));
  EXPECT_EQ(Committed("SELECT situacao || nvl(justificativa_cancelamento, '-') FROM kovra_nfe.nota_fiscal"
                      " WHERE id_nota_fiscal = 27300"),
            "P-");
  EXPECT_TRUE(tela->RichProgresso->Text().contains("Configurando Cancelamento..."));
}

// With automatic receipts the grid's receipt column cannot be edited: "Desistência da Venda"
// then asks no receipt of the rows, even where the company requires one.
TEST_F(CancelamentoTransferencia, AutomaticReceiptAsksNoReceiptOfTheGrid) {
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 1"
          " WHERE codigo_empresa = 2");
  const TRespostas r = Mostra({27300, 27301}, [&](TF_eDocCancelamento &f) {
    EXPECT_TRUE(f.pnlDocumentosItensLeitor->Visible());
    EXPECT_TRUE(f.cxGrid2Level1NotasFatRecepcaoFisica->ReadOnly());
    f.MemoJustificativaCancelamento->SetText("Cliente desistiu das duas compras");
    f.SpeedButton3Click(f.B_Sair);
  });
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(r.motivo, "D");
  EXPECT_EQ(r.recepcao, 0);
}
