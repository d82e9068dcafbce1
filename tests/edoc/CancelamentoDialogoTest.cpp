// The cancellation dialog on a selection of demo notes: the justification alone off the
// load list; with goods loaded by reader, the reason and the closed physical receipt.
#include "ModuleFixture.h"
#include "U_eDocCancelamento.h"

#include <QDir>

#include <functional>

namespace {

class CancelamentoDialogo : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    selecao.SetDatabaseName("Data_Base");
    selecao.SQL()->SetText("SELECT id_nota_fiscal, numero numero_documento FROM kovra_nfe.nota_fiscal"
                           " WHERE id_nota_fiscal IN (SELECT numero FROM kovra.clausula_in WHERE chave = 1)");
  }
  struct TRespostas {
    int chamadas = 0;
    QString justificativa, motivo;
    bool confirmado = false;
    double destino = 0, recepcao = 0;
  };
  // The dialog on the notes, driven by passo while it shows.
  TRespostas Mostra(std::initializer_list<double> notas, bool faturamento,
                    const std::function<void(TF_eDocCancelamento &)> &passo) {
    LimpaClausulaIn(1);
    for (double n : notas) InsereClausulaIn(1, n);
    selecao.Close();
    selecao.Open();
    TRespostas r;
    std::unique_ptr<TF_eDocCancelamento> f(CreateForm<TF_eDocCancelamento>(nullptr));
    f->Q_NFeSelecionada = &selecao;
    f->vNotaFaturamento = faturamento;
    f->dadosCancelamento = [&r](const QString &j, const QString &m, bool c, double d, double rf, bool) {
      ++r.chamadas, r.justificativa = j, r.motivo = m, r.confirmado = c, r.destino = d, r.recepcao = rf;
    };
    f->preparaSelecao();
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &form) { passo(static_cast<TF_eDocCancelamento &>(form)); });
    f->ShowModal();
    return r;
  }
  static void Grab(TForm &f, const QString &nome) {
    const QString pasta = QDir::temp().filePath("edoc-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(nome + ".png")));
  }
  TQuery selecao;
};

}  // namespace

// Off the load list only the justification counts: 14 characters are refused and the dialog
// stays; 15 confirm with the preset reason "D" and neither receipt nor destination.
TEST_F(CancelamentoDialogo, JustificationOnlyOffTheLoadList) {
  const TRespostas r = Mostra({24001}, false, [&](TF_eDocCancelamento &f) {
    EXPECT_FALSE(f.pnlMotivoCancelamento->Visible());
    EXPECT_FALSE(f.pnlRecepcaoFisica->Visible());
    f.MemoJustificativaCancelamento->SetText("Erro de digita");
    dialogs.Answer(mrOk, "A justificativa deve conter mais de 15 caracteres!");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    f.MemoJustificativaCancelamento->SetText("Erro de digitac");
    Grab(f, "cancelamento-sem-leitor");
    f.SpeedButton3Click(f.B_Sair);
  });
  EXPECT_EQ(r.chamadas, 1);
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(r.motivo, "D");
  EXPECT_EQ(r.justificativa, "Erro de digitac");
  EXPECT_EQ(r.destino + r.recepcao, 0);
}

// One load-list note with reader items and a company that requires the receipt: an empty
// receipt, then one that is not closed, are refused; the closed receipt of the note goes back.
// "Novo Faturamento" cannot be confirmed before the shipped goods are transferred. This
// selection carries no working columns (the component manager's): each note is read by id.
TEST_F(CancelamentoDialogo, OneReaderNoteNeedsAClosedReceipt) {
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1");
  const QString nota = db.Scalar("SELECT sequencial_nota_saida FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 24001");
  ASSERT_FALSE(nota.isEmpty());
  ASSERT_NE(db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida ns, kovra_ven.item_pedido ip WHERE ns.id_nota_fiscal = 24001"
                      " AND ip.sequencial_pedido = ns.sequencial_pedido AND ip.modo_embarque = 'L'"),
            "0");
  db.Exec("INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,"
          " data_encerramento, sequencial_nota_saida) SELECT 27001, nf.codigo_empresa, 'N', now(), now(), ns.sequencial_nota_saida"
          " FROM kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = ns.id_nota_fiscal"
          " AND ns.id_nota_fiscal = 24001");
  db.Exec("INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,"
          " sequencial_nota_saida) SELECT 27002, nf.codigo_empresa, 'N', now(), ns.sequencial_nota_saida"
          " FROM kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = ns.id_nota_fiscal"
          " AND ns.id_nota_fiscal = 24001");
  db.Exec("INSERT INTO kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, quantidade)"
          " VALUES (27001, 27001, 10), (27002, 27002, 10)");
  const TRespostas r = Mostra({24001}, true, [&](TF_eDocCancelamento &f) {
    EXPECT_TRUE(f.pnlMotivoCancelamento->Visible());
    EXPECT_TRUE(f.edtRecepcaoFisica->Enabled());
    f.MemoJustificativaCancelamento->SetText("Cliente desistiu da compra");
    dialogs.Answer(mrOk, "obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    f.rdbNovoFaturamento->SetChecked(true);
    EXPECT_FALSE(f.edtRecepcaoFisica->Enabled());
    EXPECT_TRUE(f.btnTranferenciaExpedicao->Visible());
    f.edtPedidoDestino->SetText("5001");
    dialogs.Answer(mrOk, "restaram itens da expedição pra serem transferidos");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);

    f.rdbDesistenciaVenda->SetChecked(true);
    EXPECT_TRUE(f.edtPedidoDestino->Text().isEmpty());
    f.edtRecepcaoFisica->SetText("27002");
    dialogs.Answer(mrOk, "Recepção Física informada não foi Encerrado!");
    EXPECT_THROW(f.SpeedButton3Click(f.B_Sair), EAbort);
    f.edtRecepcaoFisica->SetText("27001");
    f.SpeedButton3Click(f.B_Sair);
  });
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(r.motivo, "D");
  EXPECT_EQ(r.recepcao, 27001);
}

// Several reader notes with a required receipt need the documents grid, which a selection
// without working columns cannot hold.
TEST_F(CancelamentoDialogo, SeveralReaderNotesWithReceiptStop) {
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1");
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 24001);
  InsereClausulaIn(1, 24002);
  selecao.Open();
  std::unique_ptr<TF_eDocCancelamento> f(CreateForm<TF_eDocCancelamento>(nullptr));
  f->Q_NFeSelecionada = &selecao;
  f->vNotaFaturamento = true;
  dialogs.Answer(mrOk, "grade de documentos");
  EXPECT_THROW(f->preparaSelecao(), EAbort);
}
