// The load-list detail's transport side on tomorrow's demo load lists: 2150 goes out with
// a carrier that issues its MDF-e automatically (page "Transporte", toll vouchers, a term
// freight payment), 2151 ships an export-by-batch order (page "Remessa Formação Lote").
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "DetalheRomaneioFixture.h"
#include "U_FaturamentoRemessaFormacaoLote.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "U_Faturamento_Detalhe_RomaneioValePedagio.h"

// Each test opens a load list with Abre and works on the detail form inside the step it passes.
// Expected messages and dialogs are registered before the action that raises them, because they
// open while that action is still running. Fields are written through the dataset and their exits
// fired by hand; what must have reached the database is read with Committed once Abre has
// returned.
class TransporteRomaneioTest : public DetalheRomaneioFixture {
protected:
  // Hides the base fixture's opening to add one check: after the step has run, falhas must be
  // empty, and its entries are printed if it is not. A test that opens the form several times is
  // therefore checked after each opening.
  void Abre(double romaneio, const Passo &passo) {
    DetalheRomaneioFixture::Abre(romaneio, passo);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  }
  // A field left as the clerk leaves it: its exit through the handler wrapper.
  static void Sai(TF_Faturamento_Detalhe_Romaneio &d, TWinControl *edit) {
    // The edit is its own sender, and the handler is called directly, so the check does not depend
    // on the keyboard focus really moving.
    Application->Invoke(edit, [edit] { edit->OnExit(edit); });
  }
  static void Digita(TF_Faturamento_Detalhe_Romaneio &d, TWinControl *edit, const char *campo, const QVariant &valor) {
    // The value goes into the dataset field and not into the edit's text. A null QVariant stands
    // for a field the clerk emptied and becomes Clear, so the handler meets NULL; any other value
    // is written as text, so 21502 and "21502" can be passed alike.
    TField *f = d.MainTable->FieldByName(campo);
    if (valor.isNull()) f->Clear();
    else f->SetAsString(valor.toString());
    Sai(d, edit);
  }
  static QString Campo(TF_Faturamento_Detalhe_Romaneio &d, const char *campo) {
    return d.MainTable->FieldByName(campo)->AsString();
  }
  // The lookup answers with the row whose column holds the value, or is cancelled.
  void Escolhe(const QString &coluna, const QVariant &valor) {
    // Column and value are captured by copy because the handler runs when the lookup opens, after
    // Escolhe has returned and its parameters are gone. Escolhe must therefore come before the
    // click that opens the search. A failed ASSERT leaves only this handler, not the test around
    // it.
    dialogs.OnModal("F_PesquisaGlobal5", [coluna, valor](TForm &f) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(f);
      if (valor.isNull()) return p.SetModalResult(mrCancel);
      ASSERT_TRUE(p.Query->Locate(coluna, valor)) << coluna.toStdString();
      p.SetModalResult(mrOk);
    });
  }
  QString Committed(const QString &sql) { return TelaFixture::Committed(sql); }
};

TEST_F(TransporteRomaneioTest, AnMdfeCarrierShowsTheTransportPageWithTheManifestDefaults) {
  // Read before the form opens, so the expected postal code follows the company's record instead
  // of being repeated here as a literal.
  const QString cepEmpresa = Committed("select cep from kovra_fis.empresa where codigo_empresa = 1");
  Abre(2150, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_TRUE(d.tbsTransporte->TabVisible());
    EXPECT_EQ(d.PageControl1->ActivePage(), d.tbsTransporte);
    EXPECT_FALSE(d.edtPedidoCTe->Visible()) << "the carrier makes no CT-e";
    EXPECT_EQ(Campo(d, "TIPO_CARGA"), "03");
    EXPECT_EQ(Campo(d, "CODIGO_PRODUTO"), "1001");
    EXPECT_EQ(Campo(d, "DESC_PRODUTO"), "DIANTEIRO BOVINO RESFRIADO");
    EXPECT_EQ(d.LBL_NCM->Caption(), "02012090");
    EXPECT_EQ(d.LBL_GTIN->Caption(), "7898765432103");
    EXPECT_EQ(Campo(d, "CEP_INICIAL"), cepEmpresa) << "the company's postal code";
    EXPECT_EQ(Campo(d, "CEP_FINAL"), "75901-010") << "the customer of the order loaded first";
    EXPECT_EQ(d.DBLKTipoCarga->Text(), "Frigorificada");
    Grab(&d, "transporte-produto-predominante");
    d.pgcTransporte->SetActivePage(d.tbsValePedagio);
    EXPECT_EQ(d.Q_CteValePedagio->RecordCount(), 2);
    // The footer adds up the vouchers already stored; the toll voucher test starts from the same
    // 129,60.
    EXPECT_EQ(d.grdValePedagioDBTV->FooterText(d.grdValePedagioDBTV->Columns(3)), "129,60");
    Grab(&d, "transporte-vale-pedagio");
    d.pgcTransporte->SetActivePage(d.tbsPagamentoFrete);
    EXPECT_EQ(Coluna(d.Q_PagamentoFrete, "DESC_PAGAMENTO"), QStringList{"Pagamento a Prazo"});
    EXPECT_EQ(Coluna(d.Q_PagamentoFrete, "FANTASIA"), QStringList{"TRANSRIOVERDE"});
    Grab(&d, "transporte-pagamento-frete");
    Application->Invoke(d.B_Grava, [&] { d.B_Grava->Click(); });
  });
  // The form shows product code 1001, but the table stores the product's own key, 1. concat_ws
  // leaves out NULL parts, so a value that was not saved would shorten the string and fail the
  // comparison.
  EXPECT_EQ(Committed("select concat_ws('/', tipo_carga, sq_produto_predominante, cep_inicial, cep_final) "
                      "from kovra_ven.romaneio where sequencial_romaneio = 2150"),
            "03/1/" + cepEmpresa + "/75901-010");
  // Values already there stay; without the postal-code parameter nothing is filled.
  db.Exec("update kovra_ven.romaneio set tipo_carga = '05', cep_inicial = null, cep_final = null where sequencial_romaneio = 2150");
  // The saved postal codes were set back to NULL just above; left in place, they would hide
  // whether the parameter is obeyed. The cargo type became "05", a value other than the default
  // "03", so that an overwrite would show.
  db.Exec("update kovra_ven.parametros set preencher_cep_automaticamente = 0 where codigo_empresa = 1");
  Abre(2150, [](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_EQ(Campo(d, "TIPO_CARGA"), "05");
    EXPECT_EQ(Campo(d, "CODIGO_PRODUTO"), "1001");
    EXPECT_TRUE(d.MainTable->FieldByName("CEP_INICIAL")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("CEP_FINAL")->IsNull());
  });
}

TEST_F(TransporteRomaneioTest, CarrierExitChecksTheEntityAndDecidesThePages) {
  // The company's own carrier record (same tax number) issues MDF-e automatically.
  db.Exec("update kovra_ven.transportadora set mdfe_gerar = 1, gera_mdfe_automatico = 1 where sequencial_transportadora = 2");
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // The answer is queued before the exit because the message opens inside the handler. An
    // inactive carrier is reported but not undone: its code and name stay and the record remains
    // in edit, so the clerk can correct it.
    dialogs.Answer(mrOk, "Essa Transportadora encontra-se inativada");
    Digita(d, d.DBEdit2, "SEQUENCIAL_TRANSPORTADORA", 21502);
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL"), "TRANSPORTES PARADOS LTDA") << "the name stays written";
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA"), "21502");
    // The page shows here through the flags written to carrier record 2 before the form opened, as
    // that record shares the tax number. This step depends on that update.
    Digita(d, d.DBEdit2, "SEQUENCIAL_TRANSPORTADORA", 1);  // no flags of its own
    EXPECT_TRUE(d.tbsTransporte->TabVisible());
    Digita(d, d.DBEdit2, "SEQUENCIAL_TRANSPORTADORA", 21503);
    EXPECT_TRUE(d.edtPedidoCTe->Visible());
    // An order is planted directly in the field, without its own exit, so that emptying the
    // carrier has something to remove. The next exit must clear the order and the carrier's name,
    // and hide both the order edit and the transport page.
    d.MainTable->FieldByName("ID_CTE_PEDIDO")->SetAsInteger(21501);
    Digita(d, d.DBEdit2, "SEQUENCIAL_TRANSPORTADORA", QVariant());
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CTE_PEDIDO")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("RAZAO_SOCIAL")->IsNull());
    EXPECT_FALSE(d.edtPedidoCTe->Visible());
    EXPECT_FALSE(d.tbsTransporte->TabVisible());
    // The search writes the chosen carrier and runs the exit.
    Escolhe("Código", 21501);
    // The click opens the lookup, which the handler registered above answers with carrier 21501.
    // The name and the page checked next come from the carrier exit, since the test itself fires
    // no exit here.
    Application->Invoke(d.b_transportadora, [&] { d.b_transportadora->Click(); });
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL"), "RODOFRIO TRANSPORTES LTDA");
    EXPECT_TRUE(d.tbsTransporte->TabVisible());
  });
}

TEST_F(TransporteRomaneioTest, CteOrdersOfAnotherCarrierClosedCancelledOrUsedUpAreRefused) {
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    Digita(d, d.DBEdit2, "SEQUENCIAL_TRANSPORTADORA", 21503);
    // One order for each ground of refusal: 99999 does not exist, 21502 is closed, 21503 is
    // cancelled and 21504 has no balance left. The refused number stays in the field, so each
    // round simply writes over the one before.
    const struct {
      int pedido;
      const char *mensagem;
    } casos[] = {{99999, "Pedido CT-e não cadastrado."},
                 {21502, "já está Fechado."},
                 {21503, "foi Cancelado."},
                 {21504, "deve ser maior que zero."}};
    for (const auto &c : casos) {
      dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
      Digita(d, d.edtPedidoCTe, "ID_CTE_PEDIDO", c.pedido);
      EXPECT_EQ(Campo(d, "ID_CTE_PEDIDO"), QString::number(c.pedido)) << "the typed order stays for correction";
    }
    // A good order is accepted first, with no message queued, so that the cancelled search below
    // has a value to clear.
    Digita(d, d.edtPedidoCTe, "ID_CTE_PEDIDO", 21501);
    // The search lists only the open orders with balance of this carrier; a cancelled search clears the order.
    dialogs.OnModal("F_PesquisaGlobal5", [](TForm &f) {
      EXPECT_EQ(Coluna(static_cast<TF_PesquisaGlobal5 &>(f).Query, "Pedido"), QStringList{"21501"});
      f.SetModalResult(mrCancel);
    });
    Application->Invoke(&d, [&] { d.btnPesquisaPedidoCTe->Click(); });
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CTE_PEDIDO")->IsNull());
    // Another carrier's order.
    d.MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(21501);
    // The carrier was changed straight in its field, without running the carrier's exit. Order
    // 21501, accepted a moment ago under carrier 21503, is now judged against carrier 21501 and
    // must be refused for that reason alone.
    dialogs.Answer(mrOk, "diferente da transportadora informada");
    Digita(d, d.edtPedidoCTe, "ID_CTE_PEDIDO", 21501);
  });
}

TEST_F(TransporteRomaneioTest, VehicleExitFillsTheCrewOnlyWhenNoneIsTypedAndRunsOncePerVehicle) {
  Abre(2151, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.Answer(mrOk, "Veículo não localizado");
    Digita(d, d.DBEdit7, "CODIGO_VEICULO", 99999);
    dialogs.Answer(mrOk, "Veículo encontra-se Inativo");
    Digita(d, d.DBEdit7, "CODIGO_VEICULO", 21503);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    // The third party's trailer truck names only a driver: delivery man 1 is cleared.
    d.MainTable->FieldByName("ENTREGADOR_NOME")->SetAsString("QUALQUER");
    // The delivery man's name was planted just before, so finding it NULL afterwards proves that
    // the exit wiped it and not that it had been empty all along.
    Digita(d, d.DBEdit7, "CODIGO_VEICULO", 21502);
    EXPECT_EQ(Campo(d, "CODIGO_MOTORISTA"), "21504");
    EXPECT_EQ(Campo(d, "MOTORISTA_NOME"), "MARCOS VINICIUS ROCHA");
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_ENTREGADOR")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("ENTREGADOR_NOME")->IsNull());
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "TRP2B22") << "the trailer's plate";
    EXPECT_EQ(Campo(d, "UF_PLACA"), "GO") << "the state the vehicle is registered in";
    EXPECT_EQ(Campo(d, "CAPACIDADE_CARGA"), "30000");
    // Left again unchanged: nothing is read again.
    d.MainTable->FieldByName("VEICULO_DESCRICAO")->SetAsString("SEM RELEITURA");
    // The description works as a marker: had the exit read the vehicle again, the text would have
    // been replaced by the vehicle's own description.
    Sai(d, d.DBEdit7);
    EXPECT_EQ(Campo(d, "VEICULO_DESCRICAO"), "SEM RELEITURA");
    // A typed driver keeps the truck's crew from being applied.
    Digita(d, d.DBEdit7, "CODIGO_VEICULO", 21501);
    // Vehicle 21501 has a crew of its own, 21501 and 21502, as the last step shows. Driver 21504,
    // left by the previous vehicle, counts as typed and keeps both of them out.
    EXPECT_EQ(Campo(d, "CODIGO_MOTORISTA"), "21504");
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_ENTREGADOR")->IsNull());
    // Both empty: the own truck's driver and delivery man.
    d.MainTable->FieldByName("CODIGO_MOTORISTA")->Clear();
    // The field already holds 21501, and the exit does nothing for an unchanged vehicle. Passing
    // through 21502 makes 21501 a change again; since that detour fills in driver 21504, the
    // driver has to be cleared a second time before the last exit.
    d.MainTable->FieldByName("CODIGO_VEICULO")->SetAsInteger(21502);
    Sai(d, d.DBEdit7);
    d.MainTable->FieldByName("CODIGO_MOTORISTA")->Clear();
    Digita(d, d.DBEdit7, "CODIGO_VEICULO", 21501);
    EXPECT_EQ(Campo(d, "CODIGO_MOTORISTA") + "/" + Campo(d, "CODIGO_ENTREGADOR"), "21501/21502");
    EXPECT_EQ(Campo(d, "ENTREGADOR_NOME"), "PEDRO HENRIQUE SOUZA");
    Grab(&d, "transporte-dados-gerais");
  });
}

TEST_F(TransporteRomaneioTest, InactiveCrewMembersAreRefusedAndTheSectorExitNeedsEditState) {
  Abre(2151, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    Digita(d, d.DBEdit15, "CODIGO_SETOR_ENTREGA", 21501);
    EXPECT_EQ(Campo(d, "ID_SETOR_ENTREGA") + "/" + Campo(d, "DESCRICAO_SETOR_ENTREGA"), "21501/GOIANIA ZONA SUL");
    d.MainTable->FieldByName("CODIGO_SETOR_ENTREGA")->SetAsInteger(21502);
    Application->Invoke(&d, [&] { d.MainTable->Post(); });
    // A precondition for the next check: if the record were still in edit, an unchanged
    // description would prove nothing about the browse state. The code is already 21502 while the
    // description still belongs to 21501, so a lookup made by the exit would be visible.
    ASSERT_EQ(d.MainTable->State(), dsBrowse);
    Sai(d, d.DBEdit15);
    EXPECT_EQ(Campo(d, "DESCRICAO_SETOR_ENTREGA"), "GOIANIA ZONA SUL") << "outside edit the exit changes nothing";
    // The crew codes below are written to the fields, so the record has to be put back in edit
    // after the Post.
    d.MainTable->Edit();
    const std::pair<TDBEdit *, const char *> casos[] = {
        {d.DBEdit8, "Esse Motorista encontra-se inativada"},
        {d.DBEdit9, "Esse Entregador 1 encontra-se inativada"},
        {d.DBE_Entregador2, "Esse Entregador 2 encontra-se inativada"}};
    for (auto [edit, mensagem] : casos) {
      dialogs.Answer(mrOk, QString::fromUtf8(mensagem));
      // The field is reached through the edit's own binding, so the loop needs no field names. The
      // same inactive person, 21503, is tried in all three roles; only the role named in the
      // message changes, and the refused code stays.
      edit->Field()->SetAsInteger(21503);
      Sai(d, edit);
      EXPECT_EQ(edit->Field()->AsString(), "21503");
    }
    EXPECT_EQ(Campo(d, "MOTORISTA_NOME"), "LUIS CARLOS AFASTADO");
    // The crew search writes the code and runs the exit.
    dialogs.OnModal("F_PesquisaGlobal", [](TForm &f) {
      // The crew search opens F_PesquisaGlobal, a different form from the F_PesquisaGlobal5 that
      // Escolhe answers, so it needs a handler of its own.
      auto &p = static_cast<TF_PesquisaGlobal &>(f);
      ASSERT_TRUE(p.Query->Locate("Código", 21502));
      p.SetModalResult(mrOk);
    });
    Application->Invoke(&d, [&] { d.b_entregador2->Click(); });
    EXPECT_EQ(Campo(d, "ENTREGADOR_NOME2"), "PEDRO HENRIQUE SOUZA");
  });
}

TEST_F(TransporteRomaneioTest, UnknownProductOrPostalCodeEmptiesTheField) {
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // The clerk is on the page: leaving the carrier edit is behind him.
    d.SetActiveControl(d.DBEProdPredominante);
    // Pending focus events are delivered now, before the first answer is queued, so that an exit
    // they cause does not fall among the ones being checked.
    QApplication::processEvents();
    dialogs.Answer(mrOk, "Produto não encontrado. Por favor, verifique!");
    Digita(d, d.DBEProdPredominante, "CODIGO_PRODUTO", "XYZ");
    // Unlike the carrier, crew and CT-e order fields, which keep a refused value for correction,
    // the product and postal code fields are emptied. The labels follow: the NCM falls back to "-"
    // and the GTIN to nothing.
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_PRODUTO")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("DESC_PRODUTO")->IsNull());
    EXPECT_EQ(d.LBL_NCM->Caption(), "-");
    EXPECT_EQ(d.LBL_GTIN->Caption(), "");
    Escolhe("Código", "2001");
    Application->Invoke(&d, [&] { d.B_ProdPredominante->Click(); });
    // The choice is made by code 2001, but the field holds the product's key, 3. The search runs
    // the same path as typing, so the NCM label is refreshed too.
    EXPECT_EQ(Campo(d, "SQ_PRODUTO_PREDOMINANTE") + "/" + d.LBL_NCM->Caption(), "3/02013000");
    dialogs.Answer(mrOk, "CEP Inexistente. Por Favor, verifique!");
    Digita(d, d.DBE_CEPFinal, "CEP_FINAL", "99999-999");
    EXPECT_TRUE(d.MainTable->FieldByName("CEP_FINAL")->IsNull());
    Digita(d, d.DBE_CEPInicial, "CEP_INICIAL", QVariant());  // empty is accepted
    Escolhe("CEP", "01001-000");
    Application->Invoke(&d, [&] { d.B_CEPFinal->Click(); });
    EXPECT_EQ(Campo(d, "CEP_FINAL"), "01001-000");
    EXPECT_EQ(d.MainTable->State(), dsEdit);
  });
}

TEST_F(TransporteRomaneioTest, TollVouchersNeedTheirFourValuesAndAreStoredAsConfirmed) {
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // The certificate is written but not saved here. Finding it committed after the form has
    // closed shows that inserting a voucher stores the load list first.
    d.MainTable->FieldByName("NUMERO_CERTIFICADO")->SetAsString("CERT-2150");
    dialogs.OnModal("F_Faturamento_Detalhe_RomaneioValePedagio", [this](TForm &f) {
      auto &v = static_cast<TF_Faturamento_Detalhe_RomaneioValePedagio &>(f);
      EXPECT_EQ(v.Caption(), "Detalhes CT-e Vale Pedagio");
      TDataSet *q = v.MainTable;
      // Three of the four required values are given and VALOR is left out on purpose, so the first
      // attempt to save is refused. The record stays in insert, and adding 25.5 is enough for the
      // second attempt to go through.
      q->FieldByName("FORNECEDOR_CNPJ")->SetAsString("04.088.208/0001-65");
      q->FieldByName("NUM_COMPROVANTE")->SetAsString("778900");
      q->FieldByName("RESPONSAVEL_CNPJ")->SetAsString("11.222.333/0001-81");
      dialogs.Answer(mrOk, "Todos os campos são de preenchimento obrigatório");
      Application->Invoke(v.B_Grava, [&] { v.B_Grava->Click(); });
      EXPECT_EQ(q->State(), dsInsert) << "the voucher stays in edit";
      q->FieldByName("VALOR")->SetAsFloat(25.5);
      Grab(&v, "transporte-vale-pedagio-detalhe");
      Application->Invoke(v.B_Grava, [&] { v.B_Grava->Click(); });
    });
    Application->Invoke(&d, [&] { d.btnInserirValePedagio->Click(); });
    EXPECT_EQ(d.Q_CteValePedagio->RecordCount(), 3);
    // The 129,60 of the two stored vouchers plus the new 25,50 make 155,10.
    EXPECT_EQ(d.grdValePedagioDBTV->FooterText(d.grdValePedagioDBTV->Columns(3)), "155,10");
    // Deleting asks; No keeps the voucher.
    dialogs.Answer(mrNo, "Deseja excluir");
    Application->Invoke(&d, [&] { d.btnExcluirValePedagio->Click(); });
    EXPECT_EQ(d.Q_CteValePedagio->RecordCount(), 3);
  });
  EXPECT_EQ(Committed("select numero_certificado from kovra_ven.romaneio where sequencial_romaneio = 2150"), "CERT-2150")
      << "the load list was saved before its voucher";
  // concat_ws skips NULL but keeps empty strings. A bare "25.50" therefore shows that type and
  // combination were stored as NULL; empty strings would have given "25.50//".
  EXPECT_EQ(Committed("select concat_ws('/', valor, tipo, combinacao_veicular) from kovra_fis.romaneio_vale_pedagio "
                      "where num_comprovante = '778900'"),
            "25.50") << "type and combination are not required";
}

TEST_F(TransporteRomaneioTest, PaymentChecksInTheirOrder) {
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    TQuery *p = d.Q_PagamentoFrete;
    struct Caso {
      QVariant responsavel, tipo, total, cnpj, banco, agencia, pix, contrato;
      const char *mensagem;  // null: accepted
    };
    const QVariant n;
    // Each refused row breaks one rule while its other values would pass. Bank data and the
    // institution's CNPJ exclude each other: a bank needs an agency or a PIX key, a CNPJ needs the
    // PIX key. The CNPJ ending in 28 differs from the good one only in its last check digit. The
    // two rows without a message show both accepted ways of paying. The type stays 0, cash, except
    // where its absence is being tested.
    const Caso casos[] = {
        {n, 0, 100, n, 237, "1", n, 100, "informar o Responsável Pagamento"},
        {7, n, 100, n, 237, "1", n, 100, "informar o Tipo do Pagamento"},
        {7, 0, n, n, 237, "1", n, 100, "informar o Valor Total do Frete"},
        {7, 0, 100, n, n, n, "chave@pix", 100, "informar o CNPJ da IPEF"},
        {7, 0, 100, "08.338.127/0001-27", 237, "1", n, 100, "só deverá ser informado"},
        {7, 0, 100, n, n, "1", n, 100, "informar o Código do Banco"},
        {7, 0, 100, n, 237, n, n, 100, "informar a Agência"},
        {7, 0, 100, "08.338.127/0001-27", n, n, n, 100, "necessário informar o campo \"Chave PIX\""},
        {7, 0, 100, "08.338.127/0001-28", n, n, "chave@pix", 100, "CNPJ Inválido"},
        {7, 0, 100, n, 237, "1", n, n, "informar o Valor Contrato"},
        {7, 0, 100, n, 237, "1", n, 0, "Valor Contrato seja Maior que Zero"},
        {7, 0, 100, n, 237, n, "chave@pix", 100, nullptr},
        {7, 0, 100, "08.338.127/0001-27", n, n, "chave@pix", 100, nullptr}};
    for (const Caso &c : casos) {
      p->Insert();
      const std::pair<const char *, QVariant> valores[] = {
          {"ID_RESPONSAVEL_PAGAMENTO", c.responsavel}, {"TIPO_PAGAMENTO", c.tipo}, {"VALOR_TOTAL_FRETE", c.total},
          {"CNPJ_EPEF", c.cnpj}, {"CODIGO_BANCO", c.banco}, {"AGENCIA", c.agencia}, {"CHAVE_PIX", c.pix},
          {"VALOR_CONTRATO", c.contrato}};
      // All eight fields are written for each case, the empty ones with Clear, so a default set by
      // the insert cannot fill the gap that the case is meant to test.
      for (const auto &[campo, valor] : valores)
        if (valor.isNull()) p->FieldByName(campo)->Clear();
        else p->FieldByName(campo)->SetAsString(valor.toString());
      if (c.mensagem) dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
      Application->Invoke(&d, [&] { p->Post(); });
      // A refused Post leaves the row in insert and an accepted one returns to browse. The refused
      // row is then cancelled, so it does not carry over into the next case.
      EXPECT_EQ(p->State(), c.mensagem ? dsInsert : dsBrowse) << (c.mensagem ? c.mensagem : "accepted");
      if (c.mensagem) p->Cancel();
    }
    // The payment the load list came with plus the two accepted cases make three; none of the
    // refused rows was stored.
    EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_fis.romaneio_pagamento_frete where sequencial_romaneio = 2150")
                  .toInt(),
              3);
  });
}

TEST_F(TransporteRomaneioTest, ThePaymentFormClosesOnlyWhenComponentsAndInstalmentsAddUp) {
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    d.pgcTransporte->SetActivePage(d.tbsPagamentoFrete);
    dialogs.OnModal("F_Faturamento_Detalhe_RomaneioPagamentoFrete", [this](TForm &f) {
      auto &p = static_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete &>(f);
      TDataSet *pg = p.MainTable;
      EXPECT_TRUE(p.TBS_PagamentoPrazo->TabVisible());
      EXPECT_EQ(p.Q_ComponentesPagFrete->RecordCount(), 2);
      EXPECT_EQ(p.Q_InformacoesPagPrazo->RecordCount(), 2);
      EXPECT_EQ(p.DBT_Banco->Caption(), "BANCO BRADESCO S.A.");
      EXPECT_FALSE(p.DBECNPJ->Enabled()) << "bank data exclude the payment institution";
      Grab(&p, "transporte-pagamento-componentes");
      p.PGC_Informacoes->SetActivePage(p.TBS_PagamentoPrazo);
      Grab(&p, "transporte-pagamento-parcelas");
      // Calls the close handler directly and reads its verdict from the action: caNone means the
      // close was refused. The form itself stays open, so the same instance can be tested again
      // after each change.
      auto fecha = [&p] {
        TCloseAction a = caHide;
        p.FormClose(&p, a);
        return a != caNone;
      };
      EXPECT_TRUE(fecha()) << "2,500.00 in components and 1,000 + 1,000 + 500 of advance";
      // Components of 2,500.01 pass against 2,500.00; 2,500.02 do not.
      db.Exec("update kovra_fis.rom_componentes_pag_frete set valor_componente = 129.61 where id_rom_componentes_pag_frete = 21502");
      // The amount was changed by SQL behind the form, so the check must read the stored rows and
      // not the ones loaded earlier. The other component is 2,370.40: with 129.61 the sum is one
      // cent over the contract and passes, with 129.62 it is two cents over and is refused.
      EXPECT_TRUE(fecha());
      db.Exec("update kovra_fis.rom_componentes_pag_frete set valor_componente = 129.62 where id_rom_componentes_pag_frete = 21502");
      dialogs.Answer(mrOk, "O Valor Total dos Componentes deve ser igual ao Valor do Contrato");
      EXPECT_FALSE(fecha());
      EXPECT_EQ(pg->State(), dsEdit);
      // Puts the components back to 2,500.00, so that a later refusal to close can only come from
      // the instalments.
      db.Exec("update kovra_fis.rom_componentes_pag_frete set valor_componente = 129.60 where id_rom_componentes_pag_frete = 21502");
      // A component of type "99" needs its description; another type clears it.
      dialogs.OnModal("F_Faturamento_Detalhe_RomaneioCompPagFrete", [this](TForm &f) {
        auto &c = static_cast<TF_Faturamento_Detalhe_RomaneioCompPagFrete &>(f);
        EXPECT_FALSE(c.DBEDescricao->Enabled());
        c.MainTable->FieldByName("TIPO_COMPONENTE")->SetAsString("99");
        // Setting the field does not fire the lookup's close-up event, so the handler is called by
        // hand. It is this handler that enables the description for type "99", and below clears it
        // for type "02".
        c.DBLK_TipoCloseUp(c.DBLK_Tipo);
        EXPECT_TRUE(c.DBEDescricao->Enabled());
        c.MainTable->FieldByName("VALOR_COMPONENTE")->SetAsFloat(10);
        dialogs.Answer(mrOk, "É necessário informar a Descrição");
        Application->Invoke(c.B_Grava, [&] { c.B_Grava->Click(); });
        EXPECT_EQ(c.MainTable->State(), dsInsert);
        c.MainTable->FieldByName("DESCRICAO")->SetAsString("ESTADIA");
        c.MainTable->FieldByName("TIPO_COMPONENTE")->SetAsString("02");
        c.DBLK_TipoCloseUp(c.DBLK_Tipo);
        EXPECT_TRUE(c.MainTable->FieldByName("DESCRICAO")->IsNull());
        // Leaving with the new component unsaved raises the question about changed data. No
        // discards it, which is why the count checked after the click is still 2.
        dialogs.Answer(mrNo, "Dados alterados");
        c.SetModalResult(mrCancel);
      });
      Application->Invoke(&p, [&] { p.B_AddCompPag->Click(); });
      EXPECT_EQ(p.Q_ComponentesPagFrete->RecordCount(), 2);
      // A later instalment may not fall due before a stored one; the same day is accepted.
      auto parcela = [&](int dias, const char *recusa) {
        dialogs.OnModal("F_Faturamento_Detalhe_RomaneioInfoPagPrazo", [&, dias, recusa](TForm &f) {
          auto &i = static_cast<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo &>(f);
          i.MainTable->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(CurrentDate().addDays(dias), QTime()));
          i.MainTable->FieldByName("VALOR_PARCELA")->SetAsFloat(1);
          if (recusa) dialogs.Answer(mrOk, QString::fromUtf8(recusa));
          Application->Invoke(i.B_Grava, [&] { i.B_Grava->Click(); });
          // An accepted instalment has been saved by the click and needs nothing more. A refused
          // one is still pending and has to be abandoned by cancelling and answering No, or it
          // would be left in the form.
          if (!recusa) return;
          dialogs.Answer(mrNo, "Dados alterados");
          i.SetModalResult(mrCancel);
        });
        Application->Invoke(&p, [&] { p.B_AddInfoPrazo->Click(); });
      };
      // The days are counted from today. The last stored instalment falls due in 30 days, so 20
      // comes too early and is refused, while 30 is that same day and goes through.
      parcela(20, "precisa ser Maior que o Vencimento Anterior");
      parcela(30, nullptr);
      EXPECT_EQ(p.Q_InformacoesPagPrazo->RecordCount(), 3);
      // The accepted instalment of 1 brings the sum to 1,000 + 1,000 + 1 + 500 = 2,501 against a
      // contract of 2,500, so the form no longer closes.
      dialogs.Answer(mrOk, "Somatória do Valor Parcelas mais o Adiantamento");
      EXPECT_FALSE(fecha());
      // Switching to cash: No keeps the term and its instalments, Yes deletes them and the advance.
      pg->FieldByName("TIPO_PAGAMENTO")->SetAsInteger(0);
      // The type was written directly to the field, so the change handler is called by hand, with
      // its answer queued first. No must put the type back to 1, which is why the test writes 0
      // again before trying Yes.
      dialogs.Answer(mrNo, "Deseja realmente Mudar o Tipo Pagamento?");
      p.TipoPagamentoMudou(p.DBLK_TipoPagamento);
      EXPECT_EQ(pg->FieldByName("TIPO_PAGAMENTO")->AsInteger(), 1);
      EXPECT_EQ(p.Q_InformacoesPagPrazo->RecordCount(), 3);
      pg->FieldByName("TIPO_PAGAMENTO")->SetAsInteger(0);
      dialogs.Answer(mrYes, "Deseja realmente Mudar o Tipo Pagamento?");
      p.TipoPagamentoMudou(p.DBLK_TipoPagamento);
      EXPECT_TRUE(p.Q_InformacoesPagPrazo->IsEmpty());
      EXPECT_EQ(pg->FieldByName("VALOR_ADIANTAMENTO")->AsFloat(), 0);
      EXPECT_FALSE(p.TBS_PagamentoPrazo->TabVisible());
      EXPECT_FALSE(p.DBCkB_AntecipaAdiantamento->Enabled());
      // The switch to cash is still unsaved, so closing asks about the changed data. Yes stores
      // it, and the committed row is checked after the outer form has closed.
      dialogs.Answer(mrYes, "Dados alterados");
      EXPECT_TRUE(fecha()) << "a cash payment closes without instalments";
    });
    Application->Invoke(&d, [&] { d.B_ModPagFrete->Click(); });
  });
  EXPECT_EQ(Committed("select concat_ws('/', tipo_pagamento, valor_adiantamento, permite_antecipar_adiantamento) "
                      "from kovra_fis.romaneio_pagamento_frete where id_romaneio_pagamento_frete = 21501"),
            "0/0.00/0");
  EXPECT_EQ(Committed("select count(*) from kovra_fis.romaneio_pagamento_prazo where id_romaneio_pagamento_frete = 21501"), "0");
}

TEST_F(TransporteRomaneioTest, ATermPaymentOf40And40WithAnAdvanceOf20ClosesAgainst100AndDeletingTakesItsRows) {
  // The three updates make both sums meet the contract of 100: two components of 50, and two
  // instalments of 40 plus the advance of 20. The form is then asked for each of its verdicts
  // separately.
  db.Exec("update kovra_fis.romaneio_pagamento_frete set valor_contrato = 100, valor_adiantamento = 20 where id_romaneio_pagamento_frete = 21501");
  db.Exec("update kovra_fis.rom_componentes_pag_frete set valor_componente = 50 where id_romaneio_pagamento_frete = 21501");
  db.Exec("update kovra_fis.romaneio_pagamento_prazo set valor_parcela = 40 where id_romaneio_pagamento_frete = 21501");
  Abre(2150, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.OnModal("F_Faturamento_Detalhe_RomaneioPagamentoFrete", [](TForm &f) {
      auto &p = static_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete &>(f);
      EXPECT_TRUE(p.ComponentesConferemContrato() && p.PossuiParcelas() && p.ParcelasConferemContrato());
      EXPECT_TRUE(p.DBCkB_AntecipaAdiantamento->Enabled()) << "an advance above 0";
    });
    Application->Invoke(&d, [&] { d.B_ModPagFrete->Click(); });
    dialogs.Answer(mrYes, "Deseja excluir");
    Application->Invoke(&d, [&] { d.B_ExcluiPagFrete->Click(); });
    EXPECT_TRUE(d.Q_PagamentoFrete->IsEmpty());
    EXPECT_FALSE(d.B_ModPagFrete->Enabled());
  });
  // Counts cannot be negative, so a sum of 0 proves both tables empty for this payment: deleting
  // it took its components and its instalments along.
  EXPECT_EQ(Committed("select (select count(*) from kovra_fis.rom_componentes_pag_frete where id_romaneio_pagamento_frete = 21501)"
                      " + (select count(*) from kovra_fis.romaneio_pagamento_prazo where id_romaneio_pagamento_frete = 21501)"),
            "0");
}

TEST_F(TransporteRomaneioTest, BatchFormationTiesTheOrderItemsToTheBatchNote) {
  Abre(2151, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_TRUE(d.tabRemessaFormacaoLote->TabVisible());
    EXPECT_FALSE(d.tbsTransporte->TabVisible());
    EXPECT_EQ(d.PageControl1->ActivePage(), d.tabRemessaFormacaoLote);
    EXPECT_TRUE(d.Q_ItemPedidoExportacao->IsEmpty());
    // Runs the whole dialog from its refusals to the confirmation, with the quantity for the
    // second item as the only variable. It is called twice, so the second run also shows that the
    // form starts afresh, with the RE number disabled until a note is found.
    auto confirma = [this, &d](double qtdeRump) {
      dialogs.OnModal("F_FaturamentoRemessaFormacaoLote", [this, qtdeRump](TForm &f) {
        auto &r = static_cast<TF_FaturamentoRemessaFormacaoLote &>(f);
        EXPECT_EQ(r.txtRomaneio->Caption(), "2151");
        EXPECT_EQ(r.edtPedido->Text(), "21503") << "the only export order";
        EXPECT_EQ(r.txtPedido->Caption(), "NORTE ALIMENTOS");
        EXPECT_FALSE(r.edtNumeroRE->Enabled());
        // A note without material of the order is refused.
        dialogs.Answer(mrOk, "NFe Lote não localizada");
        r.edtNFeLote->SetText("21502");
        Application->Invoke(&r, [&] { r.edtNFeLoteExit(r.edtNFeLote); });
        EXPECT_TRUE(r.Q_Itens->IsEmpty());
        dialogs.Answer(mrOk, "É obrigatório informar o Número RE.");
        Application->Invoke(&r, [&] { r.B_Confirmar->Click(); });
        // The search by order finds note 21501, whose picanha was already 100 kg out.
        Escolhe("Chave", 21501);
        Application->Invoke(&r, [&] { r.btnNFeLote->Click(); });
        EXPECT_EQ(r.txtNFeLote->Caption(), "ARMAZEM PORTO SECO ANAPOLIS LTDA");
        EXPECT_EQ(Coluna(r.Q_Itens, "CODIGO_PRODUTO"), QStringList({"2001", "2002"}));
        // Both runs expect the same balances, although by the second one the first run's rows
        // exist. What this load list already ties to the note is not deducted from its own
        // balance.
        EXPECT_EQ(Coluna(r.Q_Itens, "SALDO_REMESSA"), QStringList({"200", "80"}));
        EXPECT_TRUE(r.edtNumeroRE->Enabled());
        TQuery *q = r.Q_Itens;
        q->Last();
        q->Edit();
        // One more than the balance of 80 on the last item, product 2002. The refused Post
        // restores 80, the quantity proposed when the note was loaded.
        q->FieldByName("QTDE_EXPORTADA")->SetAsFloat(81);
        dialogs.Answer(mrOk, "A Qtde Exportada deve ser menor ou igual a Qtde Lote");
        Application->Invoke(&r, [&] { q->Post(); });
        EXPECT_EQ(q->FieldByName("QTDE_EXPORTADA")->AsFloat(), 80) << "the row keeps its former value";
        q->Edit();
        q->FieldByName("QTDE_EXPORTADA")->SetAsFloat(qtdeRump);
        q->FieldByName("NUMERO_RE")->SetAsString("26/0009999-002");
        q->Post();
        // The number in the header is meant for rows that have none. The second row got its own
        // number just before, so on exit the first row takes 26/0005555-001 and the second keeps
        // 26/0009999-002.
        r.edtNumeroRE->SetText("26/0005555-001");
        r.edtNumeroREExit(r.edtNumeroRE);
        EXPECT_EQ(Coluna(q, "NUMERO_RE"), QStringList({"26/0005555-001", "26/0009999-002"}));
        Grab(&r, "transporte-remessa-formacao-lote");
        Application->Invoke(&r, [&] { r.B_Confirmar->Click(); });
        EXPECT_EQ(r.ModalResult(), mrOk);
      });
      Application->Invoke(&d, [&] { d.btnInserirRemessaFormacaoLote->Click(); });
    };
    // After 70 and then 60 for the second item, two rows with 200 and 60 must remain. Adding
    // instead of replacing would leave four.
    confirma(70);
    confirma(60);  // the same items and note again replace their rows
    EXPECT_EQ(Coluna(d.Q_ItemPedidoExportacao, "QUANTIDADE_EXPORTADA"), QStringList({"200", "60"}));
    EXPECT_EQ(Coluna(d.Q_ItemPedidoExportacao, "QUEBRA_1_PEDIDO"),
              QStringList({"121503 - DISTRIBUIDORA NORTE ALIMENTOS LTDA", "121503 - DISTRIBUIDORA NORTE ALIMENTOS LTDA"}));
    Grab(&d, "transporte-remessa-formacao-lote-pagina");
    dialogs.Answer(mrYes, "Deseja excluir o registro?");
    Application->Invoke(&d, [&] { d.btnExcluirRemessaFormacaoLote->Click(); });
    EXPECT_EQ(d.Q_ItemPedidoExportacao->RecordCount(), 1);
    EXPECT_EQ(d.colRemessaNota->GroupIndex(), 1);
  });
  // One of the two rows made here was deleted, so one is left; together with the earlier order's
  // row for the same note that makes 2.
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido_exportacao where sequencial_nota_saida = 21501"), "2")
      << "the earlier order's row stays";
}

TEST_F(TransporteRomaneioTest, AChangeOfOrderForgetsTheBatchNoteFoundBefore) {
  Abre(2151, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.OnModal("F_FaturamentoRemessaFormacaoLote", [this](TForm &f) {
      auto &r = static_cast<TF_FaturamentoRemessaFormacaoLote &>(f);
      r.edtNFeLote->SetText("21501");
      r.edtNFeLoteExit(r.edtNFeLote);
      // Shows that the note really was found; otherwise the 0 checked after the change of order
      // would prove nothing.
      EXPECT_EQ(r.FIDNotaFiscal, 21501);
      dialogs.Answer(mrOk, "Pedido não localizado");
      r.edtPedido->SetText("21504");  // an export order of no load list
      Application->Invoke(&r, [&] { r.edtPedidoExit(r.edtPedido); });
      // Even an order that is refused drops the earlier result: the stored id, the note number
      // shown and the item list all go, so items of the former order cannot be confirmed under
      // another one.
      EXPECT_EQ(r.FIDNotaFiscal, 0);
      EXPECT_EQ(r.edtNFeLote->Text(), "0");
      EXPECT_FALSE(r.Q_Itens->Active());
      // Order 0 means no order chosen, and the search for a note cannot run without one. The
      // message is expected once over the exit and the search together.
      dialogs.Answer(mrOk, "É necessário informa o Pedido");
      r.edtPedido->SetText("0");
      r.edtPedidoExit(r.edtPedido);
      Application->Invoke(&r, [&] { r.btnNFeLote->Click(); });
    });
    Application->Invoke(&d, [&] { d.btnInserirRemessaFormacaoLote->Click(); });
  });
}

TEST_F(TransporteRomaneioTest, TheWeighingFillsPlateAndStateAndACancelledOneIsRefused) {
  // The weighing needs a state besides its plate, so that the test can see both being copied to
  // the load list.
  db.Exec("update kovra_pec.pesagem set uf_placa = 'GO' where id_pesagem = 52");
  Abre(2151, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    Escolhe("Pesagem", 52);
    Application->Invoke(&d, [&] { d.btn_pesagem->Click(); });
    EXPECT_EQ(Campo(d, "PLACA_VEICULO") + "/" + Campo(d, "UF_PLACA"), "RVD5B67/GO");
    // While a weighing is linked, plate and state come from it and cannot be edited. Emptying the
    // weighing below gives the plate back to the clerk.
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_FALSE(d.cmbUF->Enabled());
    Digita(d, d.DBEdit13, "ID_PESAGEM", QVariant());
    EXPECT_TRUE(d.DBEdit1->Enabled());
  });
  // A load list with a weighing but no plate takes the plate when it opens.
  db.Exec("update kovra_ven.romaneio set id_pesagem = 52 where sequencial_romaneio = 2151");
  Abre(2151, [](TF_Faturamento_Detalhe_Romaneio &d) { EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "RVD5B67"); });
  db.Exec("update kovra_pec.pesagem set cancelado = 1 where id_pesagem = 52");
  // The link is removed again so that the cancelled weighing arrives through the field's exit and
  // not with the opening. The plate shown by the previous opening was never saved, so the NULL
  // checked at the end also shows that the refused weighing filled in nothing.
  db.Exec("update kovra_ven.romaneio set id_pesagem = null where sequencial_romaneio = 2151");
  Abre(2151, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.Answer(mrOk, "Esta Pesagem está cancelada!");
    Digita(d, d.DBEdit13, "ID_PESAGEM", 52);
    EXPECT_EQ(Campo(d, "ID_PESAGEM"), "52") << "the weighing stays in the field";
    EXPECT_TRUE(d.MainTable->FieldByName("PLACA_VEICULO")->IsNull());
  });
}

TEST_F(TransporteRomaneioTest, GtinFromTheMaterialTheHomologatedProductEanOrTheMaterialEan) {
  db.Exec("insert into kovra_mat.ean_homologado (id_ean_homologado, contrato, faixa_produto_inicial, faixa_produto_final, "
          "padrao) values (21501, '7898765', 0, 999, 12)");
  // The first code carries a trailing space that must not come back in the result. 123456789012
  // does not start with the homologated contract 7898765 and is passed over. Keys 2, 4 and 5 are
  // the products 1002, 2002 and 2003 asked for below.
  db.Exec("insert into kovra_ven.produto_ean (id_produto_ean, codigo_empresa, sequencial_produto, natureza, codigo_ean, padrao) "
          "values (21501, 1, 2, 'P', '789876500042 ', 'EAN'), (21502, 1, 2, 'P', '123456789012', 'EAN'), "
          "(21503, 1, 4, 'M', '17890000000004', 'DUN'), (21504, 1, 4, 'M', '00000000000001', 'UI'), "
          "(21505, 3, 5, 'M', '27890000000001', 'DUN')");
  Abre(2150, [](TF_Faturamento_Detalhe_Romaneio &d) {
    const std::pair<const char *, const char *> casos[] = {
        {"1001", "7898765432103"},    // the material's bar code
        {"1002", "789876500042"},     // the company's EAN inside a homologated range, out-of-range one left out
        {"2002", "17890000000004"},   // the material-nature EAN, the 'UI' pattern left out
        {"2003", ""},                 // another company's EAN
    };
    for (auto [produto, gtin] : casos) EXPECT_EQ(d.RetornaGTINProduto(produto, 1), gtin) << produto;
    EXPECT_EQ(d.RetornaNCMProduto("9001"), "27101921");
    // An unknown code gives an empty string here, while the page's NCM label shows "-" for the
    // same code.
    EXPECT_EQ(d.RetornaNCMProduto("XYZ"), "");
  });
}
