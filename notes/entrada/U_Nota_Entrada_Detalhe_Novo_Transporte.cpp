// Transport, accounting, energy and totals of the incoming invoice, and the operation
// nature of its tax lines.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The match is on the exact text, so "057" or "57 " would not count. sugereTransportadora is
// narrower and acts on "57" alone.
bool DocumentoTransporte(const QString &modelo) { return modelo == "57" || modelo == "63" || modelo == "67"; }

// Open writes the chosen value into escolha. The variant starts out null, so a search that ends
// without a choice hands back a null variant, which SpeedButton1Click tests for.
QVariant PesquisaPalavra(const QString &sql, int coluna, int operador = 1, int campo = 1) {
  QVariant escolha;
  F_PesquisaGlobal5->Open(sql, coluna, escolha, {}, pgWordSearch, operador, campo);
  return escolha;
}

}  // namespace

// ---- transport

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen(TDataSet *) {
  // The parameter is set on each opening because the query may run before Q_Parametros is open or
  // has a row. The test on both keeps FieldByName from being read on a closed dataset and makes
  // "3.10" the fallback.
  Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE")->SetAsString(
      Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString()
                                                         : QString("3.10"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeTransporteBeforeOpen(TDataSet *) {
  // The category is read from the note at the moment of opening. After a category change the query
  // must therefore be reopened, as aplicaTransporteCategoria does, or it still holds the row of
  // the previous category.
  Q_ModalidadeTransporte->ParamByName("CATEGORIA")->SetAsFloat(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat());
}

// Adjusts the transport tab to the category and document model. Other models get the fields
// released at once, even outside editing. For transport models everything is locked first, the
// category's row is read again, and fields are then released according to what that row fixes.
void TF_Nota_Entrada_Detalhe_Novo::aplicaTransporteCategoria() {
  if (!tbsTransporte->TabVisible()) return;
  const QString modelo = Nota("CODIGO_MODELO_DOCUMENTO")->AsString();
  if (!DocumentoTransporte(modelo)) {
    habilitaTransporte();
    return;
  }
  if (!Editando()) return;
  // Locking comes before the query so that every path below starts from the same state and only
  // has to release what it allows.
  desabilitaTransporte();
  ReabreDataSet(Q_ModalidadeTransporte);
  // The category's values are copied into the note only when the category or the model differs
  // from the remembered one. Without this test, a further call for the same category would
  // overwrite what the clerk has keyed since.
  const bool mudou = Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat() != v_sequencial_categoria_entrada_old ||
                     modelo != v_codigo_modelo_documento_old;
  if (Q_ModalidadeTransporte->IsEmpty()) {
    if (Situacao() == "F") desabilitaTransporte();
    else habilitaTransporte();
    return;
  }
  // A filled TIPO_FRETE means the category dictates the freight modality. The enabled state of
  // PnlModalidadeFrete also serves as the flag that habilitaTransporte reads, so it has to be
  // settled before that call further down.
  const bool comFrete = !Q_ModalidadeTransporte->FieldByName("TIPO_FRETE")->IsNull();
  lblModalidadeFrete->SetEnabled(!comFrete);
  PnlModalidadeFrete->SetEnabled(!comFrete);
  DBLookupComboBox2->SetColor(comFrete ? clMenu : clWindow);
  if (comFrete) {
    if (!Q_ModalidadeFrete->Active()) Q_ModalidadeFrete->Open();
    if (mudou) Nota("TIPO_FRETE")->SetValue(Q_ModalidadeTransporte->FieldByName("TIPO_FRETE")->Value());
  }
  if (!Q_ModalidadeTransporte->FieldByName("ID_MODALIDADE_TRANSPORTE")->IsNull()) {
    if (mudou) {
      Nota("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(Q_ModalidadeTransporte->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value());
      // Assigning the field in code does not fire the exit event, so the handler is called by hand
      // to fill the id, the description and UTILIZA_PLACA and to show or hide the plate. A code it
      // cannot find ends in Abort.
      DBEdit17Exit(DBEdit17);
    }
    // Only the first letter of the situation counts here, and C, F or R leaves the tab locked. In
    // other situations, a category that fixes both modalities releases carrier, plate, cities and
    // volumes, while the two modality panels stay disabled.
    if (!QStringList{"C", "F", "R"}.contains(Situacao().left(1))) habilitaTransporte();
  } else {
    lblModalidadeTransporte->SetEnabled(true);
    PnlModalidadeTransporte->SetEnabled(true);
    DBEdit17->SetEnabled(true);
    DBEdit17->SetColor(clWindow);
  }
}

// PnlModalidadeFrete is left out of the list on purpose of state: habilitaTransporte later reads
// whether it is enabled to know if the category fixed the freight. The edits are only recoloured
// here; no SetEnabled call addresses them directly.
void TF_Nota_Entrada_Detalhe_Novo::desabilitaTransporte() {
  // The element type is spelled out because a braced list of different control classes has no
  // common type to deduce. The list of edits below needs no such help, as all its members are
  // TDBEdit.
  for (TControl *c : std::initializer_list<TControl *>{PnlTransporte, PnlTransporteEsquerdo, PnlModalidadeTransporte,
                                                       lblModalidadeFrete, lblModalidadeTransporte, lblTransportadora,
                                                       lblPlaca, lblCidadeOrigem, lblCidadeDestino, lblQuantidadeVolumes,
                                                       lblEspecieVolumes, dbModalidadeTransporte, dbTransportadora,
                                                       dbCidadeOrigem, dbCidadeDestino, b_modalidade, b_transportadora,
                                                       btnCidadeOrigem, btnCidadeDestino})
    c->SetEnabled(false);
  DBLookupComboBox2->SetColor(clMenu);
  for (TDBEdit *e : {DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit19, DBEdit22, DBEdit12, DBEdit18}) e->SetColor(clMenu);
}

// The freight modality a category fixes stays locked; the transport modality follows it.
void TF_Nota_Entrada_Detalhe_Novo::habilitaTransporte() {
  // Saved before HabilitaControles works on the whole tab and put back right after it, so a
  // freight modality fixed by the category stays locked whatever that call does to the panel.
  const bool freteLivre = PnlModalidadeFrete->Enabled();
  HabilitaControles(PnlTransporte, true);
  for (TControl *c : std::initializer_list<TControl *>{PnlTransporte, PnlTransporteEsquerdo}) c->SetEnabled(true);
  PnlModalidadeFrete->SetEnabled(freteLivre);
  for (TControl *c : std::initializer_list<TControl *>{PnlModalidadeTransporte, lblModalidadeFrete, lblModalidadeTransporte})
    c->SetEnabled(PnlModalidadeFrete->Enabled());
  for (TControl *c : std::initializer_list<TControl *>{lblTransportadora, lblPlaca, lblCidadeOrigem, lblCidadeDestino,
                                                       lblQuantidadeVolumes, lblEspecieVolumes, dbModalidadeTransporte,
                                                       dbTransportadora, dbCidadeOrigem, dbCidadeDestino})
    c->SetEnabled(true);
  DBLookupComboBox2->SetColor(freteLivre ? clWindow : clMenu);
  for (TDBEdit *e : {DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit19, DBEdit22, DBEdit12, DBEdit18}) e->SetColor(clWindow);
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(TComponent *) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT Razao_Social \"Razão Social\", Sequencial_Transportadora \"Código\" FROM KOVRA_VEN.Transportadora\n"
      "WHERE razao_social like :wordsearch ORDER BY 1");
  // The result is taken from the second column, the code, because the name comes first in this
  // SELECT. F_PesquisaGlobal is shared with b_modalidadeClick, so each caller sets its own SQL,
  // ResultField and WordSearch instead of relying on what the last search left.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  Escolhe(DBEdit13, escolha);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(TComponent *) {
  // The search button doubles as the lock flag: desabilitaTransporte disables it, and a locked tab
  // is then neither looked up nor changed.
  if (!Editando() || !b_transportadora->Enabled()) return;
  const double codigo = Nota("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
  // A null code reads as 0, so an emptied field and a keyed 0 both end here without a query.
  if (codigo <= 0) {
    Nota("RAZAO_SOCIAL")->Clear();
    return;
  }
  auto t = RetornaCampos("KOVRA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL, PLACA PLACA_VEICULO, UF_PLACA, ID_ENTIDADE",
                         "SEQUENCIAL_TRANSPORTADORA", "", codigo);
  if (!t) {
    MessageDlg("Tranportadora não encontrada ou não cadastrada!", mtWarning, {mbOK});
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    // Abort raises a silent exception, so whatever called this handler stops as well, including
    // sugereTransportadora.
    Abort();
  }
  Nota("PLACA_VEICULO")->SetValue(t->ParamByName("PLACA_VEICULO")->Value());
  Nota("UF_PLACA")->SetValue(t->ParamByName("UF_PLACA")->Value());
  Nota("RAZAO_SOCIAL")->SetValue(t->ParamByName("RAZAO_SOCIAL")->Value());
  if (RetornaEntidadeAtiva(t->ParamByName("ID_ENTIDADE")->AsFloat()) != 1) {
    MessageDlg("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

// Proposes as carrier the one registered for the entity that issued the note. It acts only for
// model "57", with the transport tab visible and the note being edited.
void TF_Nota_Entrada_Detalhe_Novo::sugereTransportadora() {
  if (Nota("CODIGO_MODELO_DOCUMENTO")->AsString() != "57" || !tbsTransporte->TabVisible() || !Editando()) return;
  // With the same supplier and client as before there is nothing new to propose, and a carrier
  // chosen by hand is left in place.
  if (Nota("CODIGO_FORNECEDOR")->Value() == v_codigo_fornecedor_old && Nota("CODIGO_CLIENTE")->Value() == v_codigo_cliente_old)
    return;
  // The client takes precedence: the supplier is used only when CODIGO_CLIENTE is null. A client
  // code of 0 is not null, so it counts as no issuer at all.
  const double emissor = !Nota("CODIGO_CLIENTE")->IsNull() ? Nota("CODIGO_CLIENTE")->AsFloat()
                                                           : Nota("CODIGO_FORNECEDOR")->AsFloat();
  if (emissor <= 0) {
    // Without an issuer, the carrier is cleared only on a note being inserted. A stored note under
    // edit keeps the one it has.
    if (Inserindo() && !Nota("SEQUENCIAL_TRANSPORTADORA")->IsNull()) {
      Nota("SEQUENCIAL_TRANSPORTADORA")->Clear();
      Nota("RAZAO_SOCIAL")->Clear();
    }
    return;
  }
  // The issuer's code is compared with ID_ENTIDADE, which links the issuer to a carrier record of
  // the same entity.
  auto t = RetornaCampos("KOVRA_VEN.TRANSPORTADORA T JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE",
                         "T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL", "E.ID_ENTIDADE", "", emissor);
  if (!t) {
    Nota("SEQUENCIAL_TRANSPORTADORA")->Clear();
    // With the code now null, the handler takes its empty branch and clears the name too.
    DBEdit13Exit(DBEdit13);
    return;
  }
  const QVariant achada = t->ParamByName("SEQUENCIAL_TRANSPORTADORA")->Value();
  if (Nota("SEQUENCIAL_TRANSPORTADORA")->AsFloat() != achada.toDouble()) {
    // Only replacing a carrier already on a stored note needs the clerk's consent. With 12 on the
    // note and 30 found, an edit asks and "No" keeps 12; an insert, or a note with no carrier,
    // takes 30 without asking.
    if (MainTable->State() == dsEdit && !Nota("SEQUENCIAL_TRANSPORTADORA")->IsNull()) {
      if (MessageDlg("Deseja alterar a Transportadora da aba de Transporte ?", mtConfirmation, mbYesNo) == mrYes)
        Nota("SEQUENCIAL_TRANSPORTADORA")->SetValue(achada);
    } else {
      Nota("SEQUENCIAL_TRANSPORTADORA")->SetValue(achada);
    }
  }
  // Runs also when the code did not change or the clerk declined, so name and plate are read again
  // for whichever carrier remains, and an inactive one is reported.
  DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(TComponent *) {
  if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT codigo_modalidade_transporte \"Código\", descricao_modalidade_transp \"Descrição\"\n"
      "FROM KOVRA_MAT.MODALIDADE_TRANSPORTE WHERE descricao_modalidade_transp like :wordsearch ORDER BY 1");
  // Here the code is the first column, unlike in the carrier search.
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  Escolhe(DBEdit17, escolha);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(TComponent *) {
  if (!Editando()) return;
  // A blank code is valid and means no modality, so the dependent fields are emptied without a
  // warning.
  if (Nota("CODIGO_MODALIDADE_TRANSPORTE")->AsString().trimmed().isEmpty()) {
    Nota("ID_MODALIDADE_TRANSPORTE")->Clear();
    Nota("DESCRICAO_MODALIDADE_TRANSP")->SetAsString("");
    Nota("UTILIZA_PLACA")->SetAsInteger(0);
    return;
  }
  // NVL makes a modality with no UTILIZA_PLACA count as using a plate, so the plate fields are
  // hidden only for an explicit value other than 1.
  auto m = RetornaCampos("KOVRA_MAT.MODALIDADE_TRANSPORTE",
                         "ID_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, NVL(UTILIZA_PLACA, 1) UTILIZA_PLACA",
                         "CODIGO_MODALIDADE_TRANSPORTE", "", Nota("CODIGO_MODALIDADE_TRANSPORTE")->AsString());
  if (!m) {
    MessageDlg("Modalidade de Transporte não encontrada!", mtWarning, {mbOK});
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
    Abort();
  }
  Nota("ID_MODALIDADE_TRANSPORTE")->SetValue(m->ParamByName("ID_MODALIDADE_TRANSPORTE")->Value());
  Nota("DESCRICAO_MODALIDADE_TRANSP")->SetValue(m->ParamByName("DESCRICAO_MODALIDADE_TRANSP")->Value());
  Nota("UTILIZA_PLACA")->SetValue(m->ParamByName("UTILIZA_PLACA")->Value());
  exibePlacaVeiculo(m->ParamByName("UTILIZA_PLACA")->AsInteger() == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePlacaVeiculo(bool Exibe) {
  for (TControl *c : std::initializer_list<TControl *>{lblPlaca, DBEdit14, DBEdit15}) c->SetVisible(Exibe);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(TComponent *) {
  if (DBEdit19->CanFocus()) DBEdit19->SetFocus();
  // Column 1, the city's id, is what comes back. The operator is passed with its default value
  // only because campo, which differs from its default, comes after it. The destination search
  // works the same way.
  Escolhe(DBEdit19, PesquisaPalavra("SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF FROM KOVRA_FIN.CIDADE ORDER BY 2", 1, 1, 2));
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(TComponent *) {
  if (DBEdit22->CanFocus()) DBEdit22->SetFocus();
  Escolhe(DBEdit22, PesquisaPalavra("SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF FROM KOVRA_FIN.CIDADE ORDER BY 2", 1, 1, 2));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(TComponent *) {
  if (!Editando()) return;
  // The description is derived from the code on each exit. An empty origin reads as 0, so the
  // lookup is then made for city 0.
  Nota("CID_ORIG_DESC")->SetValue(RetornaCampo("KOVRA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", "", Nota("ORIGEM_FRETE")->AsFloat()));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(TComponent *) {
  if (!Editando()) return;
  Nota("CID_DEST_DESC")->SetValue(RetornaCampo("KOVRA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", "", Nota("DESTINO_FRETE")->AsFloat()));
}

// ---- energy

void TF_Nota_Entrada_Detalhe_Novo::exibeAbaEnergia() {
  const QString modelo = Nota("CODIGO_MODELO_DOCUMENTO")->AsString();
  const bool energia = QStringList{"06", "28", "29", "66"}.contains(modelo);
  // The tab follows the model even while the note is only being viewed; everything after the
  // editing test changes the record.
  tbsEnergia->SetTabVisible(energia);
  if (!Editando()) return;
  if (!energia) {
    // none stays none: a note that never had them is not changed by being looked at
    for (const char *c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
      if (!Nota(c)->IsNull() && Nota(c)->AsString() != "0") Nota(c)->SetAsString("0");
    return;
  }
  // The company's defaults fill only what the note lacks. Without a parameter row the note stays
  // as it is.
  auto p = RetornaCampos("KOVRA_MAT.PARAMETRO_MATERIAIS", "CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO", "CODIGO_EMPRESA",
                         "", Nota("CODIGO_EMPRESA")->AsFloat());
  if (!p) return;
  for (const char *c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
    // With an empty or "0" field, a default of "B3" is copied, while "", "0" or "-1" is ignored. A
    // note that already holds "A4" keeps it whatever the default is.
    const QString padrao = p->ParamByName(c)->AsString().trimmed();
    const QString atual = Nota(c)->AsString().trimmed();
    // a group is a code ("B3"): any but none or 0 counts
    if ((atual.isEmpty() || atual == "0") && !padrao.isEmpty() && padrao != "0" && !padrao.startsWith('-'))
      Nota(c)->SetValue(padrao);
  }
}

// ---- accounting

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(TComponent *) {
  if (!Editando()) return;
  // the note keeps the commitment as a number, the register as its text
  const QVariant numero = Nota("CODIGO_EMPENHO")->Value();
  // Fixed notation without decimals is needed for the text comparison: 1234567 becomes "1234567",
  // where the default format would give "1.23457e+06". Null stays null, so it is not looked up as
  // "0".
  const QVariant codigo = numero.isNull() ? QVariant() : QVariant(QString::number(numero.toDouble(), 'f', 0));
  Nota("DESCRICAO_EMPENHO")->SetValue(RetornaCampo("KOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", codigo));
  if (codigo.isNull()) return;
  // With a unified chart of accounts, the same code is treated as an accounting account, which
  // adds a check and changes the wording of the warnings.
  const bool unificado = plano_contas_unificado == 1;
  if (unificado) verifica_conta_contabil(codigo.toDouble());
  // Both flags default to 1, so a commitment with either left null passes that test.
  auto e = RetornaCampos("KOVRA_GER.EMPENHO", "NVL(ATIVO, 1) ATIVO, NVL(TIPO_EMPENHO_FINANCEIRO, 1) TIPO_EMPENHO_FINANCEIRO",
                         "CODIGO_EMPENHO", "", codigo);
  if (!e) return;
  QString aviso;
  // Deactivation is tested first, so a commitment that fails both tests gives only that message.
  if (e->ParamByName("ATIVO")->AsInteger() == 0) aviso = unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!";
  else if (e->ParamByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
    aviso = unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!";
  if (aviso.isEmpty()) return;
  MessageDlg(aviso, mtWarning, {mbOK});
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(TComponent *) {
  if (!Editando()) return;
  const QVariant codigo = Nota("CODIGO_OBJETO_CUSTO")->Value();
  Nota("DESCRICAO_OBJETO_CUSTO")->SetValue(RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", codigo));
  // An empty cost object is allowed. The description has already been refreshed above, so the old
  // text does not remain beside an empty code.
  if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return;
  if (RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "NVL(ATIVO, 1)", "CODIGO_OBJETO_CUSTO", "", codigo).toInt() != 1) {
    MessageDlg("Objeto de Custo não esta Ativo!!", mtWarning, {mbOK});
    if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
    Abort();
  }
}

// ---- totals

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(TComponent *) {
  // an import note under CAT 108/2013 keeps the total as keyed
  if (v_nf_importacao_cat108) return;
  // The total can be written only in an edit state, and DBEdit10Enter calls this without checking.
  // Merely entering that field can therefore put the note into edit.
  if (!Editando()) MainTable->Edit();
  try {
    // Null amounts count as 0. Products 1000, freight 50, IPI 100 and discounts 30 give 1000 + 50
    // + 100 - 30 = 1120.
    double total = 0;
    for (const char *c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "FRETE", "VALOR_IPI", "VICMSMONORETEN", "SUBSTITUICAO_ICMS",
                          "DESPESAS_ACESSORIAS"})
      total += Nota(c)->AsFloat();
    Nota("VALOR_TOTAL")->SetAsFloat(total - Nota("DESCONTOS")->AsFloat());
  } catch (const std::exception &e) {
    // the total stays as it was, and the clerk learns why
    MessageDlg("O valor total da nota não foi recalculado: " + QString::fromUtf8(e.what()), mtError, {mbOK});
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter(TComponent *) {
  // Must stay the first step, since the field may be set to 0 at the end of this method and the
  // old value would then be lost.
  old_total_produtos = Nota("TOTAL_PRODUTOS")->AsFloat();
  if (FsolicitarBoletimOcorrencia != 1) return;
  // An occurrence report linked to the note freezes the products value; Abort ends the event
  // before the field is zeroed.
  if (Q_BO->Active() && !Q_BO->IsEmpty()) {
    MessageDlg("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
    Abort();
  }
  // The amount has to be keyed again. If it is left at 0, DBEdit7Exit skips Valor_Total and
  // VALOR_TOTAL keeps its earlier figure.
  if (Editando()) Nota("TOTAL_PRODUTOS")->SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit(TComponent *Sender) {
  if (!Editando()) return;
  if (Nota("TOTAL_PRODUTOS")->AsFloat() > 0) Valor_Total(Sender);
  // RecalculaImpostoItens takes no arguments, so the new value is stored in the member before the
  // call, as the old one was on entering the field.
  new_total_produtos = Nota("TOTAL_PRODUTOS")->AsFloat();
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(TComponent *Sender) {
  if (!Editando()) return;
  // Stored before both calculations. The total is redone only with products above 0, but the item
  // taxes are recalculated in either case.
  new_descontos = Nota("DESCONTOS")->AsFloat();
  if (Nota("TOTAL_PRODUTOS")->AsFloat() > 0) Valor_Total(Sender);
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter(TComponent *) {
  // Pairs with new_despesas_acessorias, which is set on exit; by then the field already holds what
  // was keyed.
  old_despesas_acessorias = Nota("DESPESAS_ACESSORIAS")->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit(TComponent *Sender) {
  if (!Editando()) return;
  new_despesas_acessorias = Nota("DESPESAS_ACESSORIAS")->AsFloat();
  if (Nota("TOTAL_PRODUTOS")->AsFloat() > 0) Valor_Total(Sender);
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit10Enter(TComponent *Sender) { Valor_Total(Sender); }

// ---- operation nature

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TComponent *) {
  if (Edit1->CanFocus()) Edit1->SetFocus();
  QString filtro;
  // Freight notes may pick among all incoming natures. Otherwise the list follows the states:
  // company SP and issuer SP give "DE", issuer "EX" gives "EI", and SP with RJ gives "FE".
  // Edit1Exit tests the keyed code by the same pairs.
  if (Nota("EH_FRETE")->AsInteger() != 1) {
    const QString empresa = Nota("UF_EMPRESA")->AsString(), emissor = Nota("UF_CLIENTE_FORNECEDOR")->AsString();
    filtro = QString(" AND TIPO_NATUREZA = '") + (empresa == emissor ? "DE" : emissor == "EX" ? "EI" : "FE") + "'";
  }
  const QVariant cfop = PesquisaPalavra("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                        "FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'" +
                                            filtro + "\nORDER BY NOME",
                                        2);
  // Nothing chosen: the code already in the box stays, and no validation runs.
  if (cfop.isNull()) return;
  Edit1->SetText(cfop.toString());
  // Setting the text does not fire the exit event, so the chosen code is validated and the grid
  // opened by this direct call.
  Edit1Exit(Edit1);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TComponent *) {
  const QString texto = Edit1->Text().trimmed();
  // An empty box stops here with the button disabled. "0" also disables it but still goes on to
  // the lookup, like other codes.
  b_gera_tributacao->SetEnabled(!texto.isEmpty() && texto != "0");
  if (texto.isEmpty()) return;
  // refused: the clerk stays in the box when it can take the focus
  auto recusa = [this](const QString &mensagem, bool abaImpostos) {
    MessageDlg(mensagem, mtError, {mbOK});
    // Marks the refusal for callers as well, because Abort happens only when the box can take the
    // focus. Otherwise recusa returns normally and the code after it goes on.
    encontrouDivergencia = true;
    if (Edit1->CanFocus()) {
      if (abaImpostos) PageControl1->SetActivePage(tbsImpostos);
      Edit1->SetFocus();
      Abort();
    }
  };
  // Text that is not a number skips the query and is refused like a code that does not exist.
  bool numero = false;
  const double codigo = texto.toDouble(&numero);
  auto n = numero ? RetornaCampos("KOVRA_MAT.NATUREZA_OPERACAO", "TIPO_NATUREZA, NOME", "CODIGO_NATUREZA_OPERACAO", "", codigo)
                  : nullptr;
  if (!n) {
    recusa("CFOP inexistente !", false);
    // Needed for the case where recusa returns without aborting, since n is null and is read just
    // below.
    return;
  }
  const QString tipo = n->ParamByName("TIPO_NATUREZA")->AsString();
  // A company configured with country 5860 is exempt from the state check, as are freight notes.
  const bool pais5860 = RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toInt() == 5860;
  if (Nota("EH_FRETE")->AsInteger() == 0 && !pais5860) {
    const QString empresa = Nota("UF_EMPRESA")->AsString(), emissor = Nota("UF_CLIENTE_FORNECEDOR")->AsString();
    // The order matters: equal states are settled first, then a foreign issuer, then different
    // states. For SP and "EX" with "EI", the second test finds no fault and the third leaves "EX"
    // out, so the code is accepted.
    if (empresa == emissor && tipo != "DE")
      recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", false);
    else if (emissor == "EX" && tipo != "EI")
      recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", false);
    else if (empresa != emissor && tipo != "FE" && emissor != "EX")
      recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!", true);
  }
  Label32->SetCaption(n->ParamByName("NOME")->AsString());
  abreGridTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::abreGridTributacao() {
  Q_Grid_Tributacao->Close();
  // The parameter has to be set between Close and the reopening by AbreDaNota, so that the rows
  // match the note's present freight flag.
  Q_Grid_Tributacao->ParamByName("frete")->SetAsInteger(Nota("EH_FRETE")->AsInteger());
  AbreDaNota(Q_Grid_Tributacao);
  // The formats are applied again after every opening, because fields created by the opening
  // itself do not survive a Close. The rate shows four decimals, the amounts two.
  Q_Grid_Tributacao->FieldByName("BASE_CALCULO")->SetDisplayFormat("#,###,###,##0.00");
  Q_Grid_Tributacao->FieldByName("IMPOSTO_CREDITADO")->SetDisplayFormat("#,###,###,##0.00");
  Q_Grid_Tributacao->FieldByName("ALIQUOTA")->SetDisplayFormat("#,###,###,##0.0000");
}
