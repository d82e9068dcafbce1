/*
 * Lets the clerk choose the documents an outbound note refers to and stores the choice as rows of
 * NOTA_SAIDA_DOCUMENTOS. vSeqeuncialNotaSaida must hold the note before the form is shown, because
 * FormShow, the search and the inserts depend on it. The radio buttons switch between a filtered
 * list, loaded by blocalizaClick and ticked in the grid, and a single typed access key.
 * bConfirmarClick turns either choice into inserts within one transaction and closes the form once
 * they are committed.
 */
#include "U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include "U_Nota_Avulsa.h"

#include "C_PesquisaGlobal5.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(TComponent *AOwner)
    : TF_Consult_Form(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe_Documentos_Referenciados");
  SetCaption("Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados");
  SetBounds(0, 0, 860, 520);
  SetPosition(poScreenCenter);
  // These buttons come from the base form; this window puts find, confirm and cancel in their
  // place.
  for (TSpeedButton *b : {B_Sair, b_detalhe, b_imprime}) b->SetVisible(false);
  blocaliza = CriaBotao(this, ToolBar1, "blocaliza", "&Localizar", "Localiza os documentos", FamiliaAntiga);
  bConfirmar = CriaBotao(this, ToolBar1, "bConfirmar", "&Confirmar", "Confirma os documentos marcados", FamiliaAntiga);
  bCancelar = CriaBotao(this, ToolBar1, "bCancelar", "C&ancelar", "Fecha sem incluir", FamiliaAntiga);

  auto *tipo = CreateControl<TGroupBox>(this, this, "GroupBoxTipo");
  tipo->SetCaption("Tipo Documento");
  tipo->SetBounds(8, 44, 300, 44);
  auto radio = [&](const QString &nome, const QString &titulo, int x) {
    auto *r = CreateControl<TRadioButton>(this, tipo, nome);
    r->SetCaption(titulo);
    r->SetBounds(x, 18, 90, 20);
    return r;
  };
  RBNotaEntrada = radio("RBNotaEntrada", "Entrada", 8);
  RBNotaSaida = radio("RBNotaSaida", "Saída", 100);
  rdbTerceiro = radio("rdbTerceiro", "Terceiro", 192);
  // Checked before the click handlers are attached at the end of the constructor, so the default
  // choice cannot start a search while the query and the grid do not exist yet.
  RBNotaSaida->SetChecked(true);

  PnlFiltros = CreateControl<TPanel>(this, this, "PnlFiltros");
  PnlFiltros->SetBounds(8, 92, 840, 92);
  auto edita = [&](TWinControl *pai, const QString &nome, const QString &titulo, int x, int y, int w) {
    CriaRotulo(this, pai, "lbl" + nome, titulo, x, y, std::max(w, 100));
    auto *e = CreateControl<TEdit>(this, pai, nome);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  auto lupa = [&](const QString &nome, int x, int y) {
    auto *b = CreateControl<TSpeedButton>(this, PnlFiltros, nome);
    b->SetCaption("...");
    b->SetBounds(x, y + 16, 22, 22);
    return b;
  };
  EdtCategora = edita(PnlFiltros, "EdtCategora", "Categoria", 4, 2, 70);
  EdtCategora->SetText("0");
  BCategoria = lupa("BCategoria", 76, 2);
  LblCategoria = CriaRotulo(this, PnlFiltros, "LblCategoria", "<Todas>", 104, 20, 300);
  EdtEntidade = edita(PnlFiltros, "EdtEntidade", "Entidade", 4, 46, 70);
  BEntidade = lupa("BEntidade", 76, 46);
  LblEntidade = CriaRotulo(this, PnlFiltros, "LblEntidade", "", 104, 64, 300);
  CriaRotulo(this, PnlFiltros, "lblEmissao", "Emissão", 520, 2, 100);
  EdtDataEmissaoInicial = CreateControl<TDateTimePicker>(this, PnlFiltros, "EdtDataEmissaoInicial");
  EdtDataEmissaoInicial->SetBounds(520, 18, 110, 22);
  CriaRotulo(this, PnlFiltros, "lblA", "a", 636, 20, 12);
  EdtDataEmissaoFinal = CreateControl<TDateTimePicker>(this, PnlFiltros, "EdtDataEmissaoFinal");
  EdtDataEmissaoFinal->SetBounds(652, 18, 110, 22);

  pnlChave = CreateControl<TPanel>(this, this, "pnlChave");
  // Shares its position with PnlFiltros; AlternaChaveAcesso shows one of the two at a time.
  pnlChave->SetBounds(8, 92, 840, 50);
  edtChaveAcesso = edita(pnlChave, "edtChaveAcesso", "Chave Acesso", 4, 2, 400);
  edtChaveAcesso->SetMaxLength(44);

  // SELECIONAR starts at 0 on each row. Category 0 switches its own filter off. TRUNC drops the
  // time of the emission, so a document issued on the final day at 15:40 still meets the midnight
  // value given for data_final. NOT EXISTS leaves out documents this note already refers to, and
  // the last condition keeps the note's own outgoing document off the list; an outgoing document
  // without SEQUENCIAL_NOTA counts as 0 there.
  Q_Documentos = ConsultaNomeada(
      this, "Q_Documentos",
      "SELECT 0 SELECIONAR, DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, M.CODIGO, NF.ESPECIE, NF.SERIE,\n"
      "  NF.NUMERO NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL\n"
      "FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_FIS.MODELO_DOCUMENTO_EFD M, KOVRA_VEN.ENTIDADE E\n"
      "WHERE M.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD AND E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST\n"
      "  AND E.CODIGO_ENTIDADE = :codigo_entidade AND (:categoria = 0 OR NF.CATEGORIA = :categoria)\n"
      "  AND NF.TIPO_DOCUMENTO = :tipo_documento AND TRUNC(NF.DATA_EMISSAO) BETWEEN :data_inicial AND :data_final\n"
      "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "                  AND D.ID_NOTA_FISCAL_REFERENCIADA = NF.ID_NOTA_FISCAL)\n"
      "  AND (NF.TIPO_DOCUMENTO = 0 OR NVL(NF.SEQUENCIAL_NOTA, 0) <> :sequencial_nota_saida)\n"
      "ORDER BY NF.DATA_EMISSAO");
  // ticking a row changes nothing stored
  Upd_Documentos = new TUpdateSQL(this);
  Upd_Documentos->SetName("Upd_Documentos");
  Upd_Documentos->ModifySQL()->SetText("SELECT 1 FROM DUAL WHERE 1 = 0");
  // Cached updates hold a ticked SELECIONAR in the client's copy of the row, where bConfirmarClick
  // reads it; nothing in this class applies them.
  Q_Documentos->SetCachedUpdates(true);
  Q_Documentos->SetUpdateObject(Upd_Documentos);
  Q_InsereDocumentos = ConsultaNomeada(
      this, "Q_InsereDocumentos",
      "INSERT INTO KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,\n"
      "  ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO)\n"
      "VALUES (KOVRA_MAT.SQ_NOTA_SAIDA_DOCUMENTO.NEXTVAL, :sequencial_nota_saida, :id_nota_fiscal, :chave_acesso)");
  DS_Documentos = new TDataSource(this);
  DS_Documentos->SetName("DS_Documentos");
  DS_Documentos->SetDataSet(Q_Documentos);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetDataSource(DS_Documentos);
  DBGrid1->SetBounds(8, 188, 840, 320);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("SELECIONAR", "", 24)->SetCheckBox("1", "0");
  for (auto [campo, titulo, largura] : std::initializer_list<std::tuple<const char *, const char *, int>>{
           {"ESPECIE", "Espécie", 60}, {"SERIE", "Série", 50}, {"NUMERO_DOCUMENTO", "Documento", 80},
           {"CATEGORIA", "Categoria", 70}, {"DATA_EMISSAO", "Emissão", 80}, {"CHAVE_ACESSO", "Chave de Acesso", 320}}) {
    TColumn *c = DBGrid1->AddColumn(campo, titulo, largura);
    // With these columns read-only, the tick box is the one cell the clerk can change.
    c->SetReadOnly(true);
  }
  DBGrid1->EndUpdate();

  RBNotaEntrada->OnClick = [this](TComponent *s) { RBNotaEntradaClick(s); };
  RBNotaSaida->OnClick = [this](TComponent *s) { RBNotaSaidaClick(s); };
  rdbTerceiro->OnClick = [this](TComponent *s) { rdbTerceiroClick(s); };
  BCategoria->OnClick = [this](TComponent *s) { BCategoriaClick(s); };
  EdtCategora->OnExit = [this](TComponent *s) { EdtCategoraExit(s); };
  BEntidade->OnClick = [this](TComponent *s) { BEntidadeClick(s); };
  EdtEntidade->OnExit = [this](TComponent *s) { EdtEntidadeExit(s); };
  blocaliza->OnClick = [this](TComponent *s) { blocalizaClick(s); };
  bConfirmar->OnClick = [this](TComponent *s) { bConfirmarClick(s); };
  bCancelar->OnClick = [this](TComponent *) { Close(); };
}

// Proposes the last 30 days and the note's own customer. EdtEntidadeExit is called by hand because
// setting the text in code does not leave the edit, and the name beside it would stay as it was.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(TComponent *Sender) {
  TF_Consult_Form::FormShow(Sender);
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  EdtDataEmissaoInicial->SetDate(hoje.addDays(-30));
  EdtDataEmissaoFinal->SetDate(hoje);
  EdtEntidade->SetText(ValorNota("SELECT CODIGO_CLIENTE FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :n",
                                 {{"n", vSeqeuncialNotaSaida}})
                           .toString());
  EdtEntidadeExit(EdtEntidade);
  AlternaChaveAcesso(false);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::AlternaChaveAcesso(bool Chave) {
  pnlChave->SetVisible(Chave);
  PnlFiltros->SetVisible(!Chave);
  DBGrid1->SetVisible(!Chave);
}

// Serves both own-document choices. The category goes back to 0 because incoming and outgoing
// notes take their categories from different tables, so a code kept across the switch would mean
// something else. The search then runs at once.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaEntradaClick(TComponent *) {
  AlternaChaveAcesso(false);
  EdtCategora->SetText("0");
  EdtCategoraExit(EdtCategora);
  blocalizaClick(blocaliza);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaSaidaClick(TComponent *s) { RBNotaEntradaClick(s); }

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::rdbTerceiroClick(TComponent *) { AlternaChaveAcesso(true); }

namespace {
// The categories of the checked document type, by code.
QString Categorias(bool Entrada) {
  // Both statements name their columns Código and Descrição, so the lookup and EdtCategoraExit can
  // use either one without knowing its table.
  return Entrada ? "SELECT CATEGORIA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA"
                 : "SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_VEN.CATEGORIA_PEDIDO";
}
}  // namespace

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BCategoriaClick(TComponent *) {
  QVariant codigo;
  F_PesquisaGlobal5->Open(Categorias(RBNotaEntrada->Checked()) + " ORDER BY 1", 1, codigo, {}, pgWordSearch, 3, 2);
  if (codigo.isNull()) return;
  EdtCategora->SetText(codigo.toString());
  EdtCategoraExit(EdtCategora);
}

// Blank and 0 both mean no category filter and are written back as 0, the value Q_Documentos tests
// for.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtCategoraExit(TComponent *) {
  const QString texto = EdtCategora->Text().trimmed();
  if (texto.isEmpty() || texto == "0") {
    EdtCategora->SetText("0");
    LblCategoria->SetCaption("<Todas>");
    return;
  }
  LblCategoria->SetCaption(ValorNota("SELECT \"Descrição\" FROM (" + Categorias(RBNotaEntrada->Checked()) +
                                         ") C WHERE \"Código\" = :c",
                                     {{"c", texto.toDouble()}})
                               .toString());
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BEntidadeClick(TComponent *) {
  QVariant codigo;
  F_PesquisaGlobal5->Open("SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\" FROM KOVRA_VEN.ENTIDADE E\n"
                          "WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = E.ID_ENTIDADE)\n"
                          "   OR EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE)\n"
                          "ORDER BY 1",
                          1, codigo, {}, pgWordSearch, 3, 2);
  if (codigo.isNull()) return;
  EdtEntidade->SetText(codigo.toString());
  EdtEntidadeExit(EdtEntidade);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtEntidadeExit(TComponent *) {
  const QString texto = EdtEntidade->Text().trimmed();
  bool numero = false;
  const double codigo = texto.toDouble(&numero);
  // A text that is not a number clears the name without asking the database.
  LblEntidade->SetCaption(!numero ? QString()
                                  : ValorNota("SELECT NOME FROM KOVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :c", {{"c", codigo}})
                                        .toString());
}

// Opening again discards the ticks made so far, since SELECIONAR comes back as 0. The type sent is
// 0 for incoming, 1 for outgoing and 2 for a third party.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::blocalizaClick(TComponent *) {
  Q_Documentos->Close();
  Q_Documentos->ParamByName("codigo_entidade")->SetAsFloat(EdtEntidade->Text().trimmed().toDouble());
  Q_Documentos->ParamByName("categoria")->SetAsFloat(EdtCategora->Text().trimmed().toDouble());
  Q_Documentos->ParamByName("tipo_documento")->SetAsFloat(RBNotaEntrada->Checked() ? 0 : RBNotaSaida->Checked() ? 1 : 2);
  Q_Documentos->ParamByName("data_inicial")->SetAsDateTime(QDateTime(EdtDataEmissaoInicial->Date(), QTime(0, 0)));
  Q_Documentos->ParamByName("data_final")->SetAsDateTime(QDateTime(EdtDataEmissaoFinal->Date(), QTime(0, 0)));
  Q_Documentos->ParamByName("sequencial_nota_saida")->SetAsFloat(vSeqeuncialNotaSaida);
  Q_Documentos->Open();
}

// Collects the ticked rows, or the typed key, and commits only when at least one insert ran. A
// transaction already open is joined instead of a second one being started, and the Commit or
// Rollback here ends it. After a refusal or an error the form stays open so the clerk can correct
// the choice.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bConfirmarClick(TComponent *) {
  const bool terceiro = rdbTerceiro->Checked();
  // Loads the list again so its ticks return to 0: rows marked before switching to the third party
  // are then skipped by the loop below.
  if (terceiro) blocalizaClick(blocaliza);
  TDatabase *db = DataModule_Library->Database1;
  if (!db->InTransaction()) db->StartTransaction();
  int inseridos = 0;
  auto insere = [&](const QVariant &id, const QVariant &chave) {
    Q_InsereDocumentos->ParamByName("sequencial_nota_saida")->SetAsFloat(vSeqeuncialNotaSaida);
    Q_InsereDocumentos->ParamByName("id_nota_fiscal")->SetValue(id);
    Q_InsereDocumentos->ParamByName("chave_acesso")->SetValue(chave);
    Q_InsereDocumentos->ExecSQL();
    ++inseridos;
  };
  try {
    // Own documents are stored by id with a null key, a third party's by key with a null id. The
    // nulls carry a type so that the parameter has one even without a value.
    for (Q_Documentos->First(); !Q_Documentos->Eof(); Q_Documentos->Next())
      if (Q_Documentos->FieldByName("SELECIONAR")->AsInteger() == 1)
        insere(Q_Documentos->FieldByName("ID_NOTA_FISCAL")->Value(), QVariant(QMetaType(QMetaType::QString)));
    if (terceiro) {
      const QString chave = edtChaveAcesso->Text().trimmed();
      if (chave.isEmpty() || chave.length() != 44) {
        // Rolling back before the message keeps the transaction from staying open while the dialog
        // waits for the clerk.
        db->Rollback();
        MessageDlg(chave.isEmpty() ? "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"
                                   : "Chave de Acesso deve possuir 44 dígitos",
                   mtWarning, {mbOK});
        return;
      }
      insere(QVariant(QMetaType(QMetaType::Double)), chave);
    }
    if (inseridos > 0) {
      db->Commit();
      Close();
    } else {
      db->Rollback();
      MessageDlg("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados", mtWarning, {mbOK});
    }
  } catch (const Exception &e) {
    // Tested first because an exception can arrive with the transaction already ended, for
    // instance from Close after the Commit.
    if (db->InTransaction()) db->Rollback();
    MessageDlg("Problemas ao Inserir Documentos Referenciados\n" + e.Message(), mtError, {mbOK});
  }
}
