// The host's loose-sheet certificate form: products typed into this session's temporary
// table and every text of the sheet typed, printed by one of Vendix's loose-sheet layouts.
#include "U_CertificadoInspecao.h"

#include "C_FormKit.h"
#include "PaginasCertificado.h"
#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <Printers.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

// Builds the form in code, gathers product rows in a session table and hands the form to a layout
// found by its export name. Each insert or delete is followed by AbreProdutos, so the grid and the
// layout read the same rows through Q_Certificado_Avulsa. FormShow opens the queries and empties
// the table; the buttons then edit rows; Imprime tests its preconditions, opens the RDprint1 job,
// calls the layout and settles the job. The list below feeds the combo and, by the same index, the
// export to call, so its order ties each caption to its layout.
const QList<TF_CertificadoInspecaoAvulsa::TLayoutOferecido> &TF_CertificadoInspecaoAvulsa::LayoutsAvulsos() {
  // Built on the first call and kept, so the returned reference stays valid afterwards. An entry
  // added here appears in combo_layout by itself, but it prints only if ProcuraLayout finds its
  // export name.
  static const QList<TLayoutOferecido> layouts = {
      {"ex_impressao_guia_transito_avulso_calvisa", "Guia de Trânsito Avulsa - Calvisa"},
      {"ex_impressao_certificado_sanitario_avulso_calvisa", "Certificado Sanitário Avulso - Calvisa"},
  };
  return layouts;
}

// Creates queries, printer and fields under the names by which a layout looks them up, so renaming
// one can break a layout. No query is opened here; that waits for FormShow or Imprime.
TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(TComponent *AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_CertificadoInspecaoAvulsa");
  SetCaption("Certificado Inspeção Avulsa");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 900, 600);
  for (TSpeedButton *b : {B_Exportar, B_Envia}) b->SetVisible(false);

  const auto fonte = [this](const QString &nome, TDataSet *dados) { return CriaFonteLeitura(this, nome, dados); };
  // TO_CHAR leaves a blank for the sign, so company 1 starts with "( 01) ". ORDER BY 2 sorts on
  // this text, which puts codes of up to two digits in number order.
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL DESCRICAO,\n"
                              "  CIDADE || ' - ' || UF DESCRICAO_CIDADE\n"
                              "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2");
  DS_Empresa = fonte("DS_Empresa", Q_Empresa);
  Q_Produto = ConsultaNomeada(this, "Q_Produto",
                              "SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO || ' - ' || DESCRICAO DESCRICAO, ESPECIE_VOLUME\n"
                              "FROM KOVRA_VEN.PRODUTO ORDER BY CODIGO_PRODUTO");
  DS_Produto = fonte("DS_Produto", Q_Produto);
  // The join takes just the composition row with the lowest ITEM: a product with three parts would
  // otherwise come back three times, each with the full weight. LEFT JOIN keeps products without
  // composition, whose text then comes from the NVL chain.
  Q_Certificado_Avulsa = ConsultaNomeada(
      this, "Q_Certificado_Avulsa",
      "SELECT NVL(C.DESCRICAO, NVL(P.DESCRICAO_CERTIFICADO, NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO))) DESCRICAO,\n"
      "  T.PESO, T.VOLUME, T.NATUREZA, T.ORDEM\n"
      "FROM KOVRA_VEN.TEMP_CERTIFICADO_AVULSA T\n"
      "JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
      "LEFT JOIN KOVRA_VEN.COMPOSICAO_CERTIFICADO C ON C.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
      "  AND C.ITEM = (SELECT MIN(C2.ITEM) FROM KOVRA_VEN.COMPOSICAO_CERTIFICADO C2\n"
      "                 WHERE C2.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO)\n"
      "ORDER BY T.ORDEM");
  DS_Certificado_Avulsa = fonte("DS_Certificado_Avulsa", Q_Certificado_Avulsa);

  RDprint1 = new TRDprint(this);
  RDprint1->SetName("RDprint1");
  RDprint1->SetTitulo("CertificadoInspecaoAvulsa");
  RDprint1->SetPortaComunicacao("LPT1");
  RDprint1->SetUsaGerenciadorImpr(true);
  RDprint1->SetAcentuacao(SemAcento);
  // Starting page size; Imprime replaces it when PaginaCertificado knows the layout.
  RDprint1->SetTamanhoQteLinhas(44);
  RDprint1->SetTamanhoQteColunas(136);
  RDprint1->SetTamanhoQteLPP(Seis);
  RDprint1->SetFonteTamanhoPadrao(S17cpp);
  // Abort raises EAbort, which leaves the running layout and is caught in Imprime as NadaImpresso,
  // so a cancelled job shows no error.
  RDprint1->OnCancel = [](TComponent *) { Abort(); };

  B_Adiciona = CriaBotao(this, ToolBar1, "B_Adiciona", "&Adiciona", "Adiciona o produto digitado", FamiliaAntiga);
  B_Remove = CriaBotao(this, ToolBar1, "B_Remove", "&Remove", "Remove o produto selecionado", FamiliaAntiga);

  auto *topo = CreateControl<TPanel>(this, this, "Panel_Produto");
  topo->SetAlign(alTop);
  topo->SetHeight(96);
  CriaRotulo(this, topo, "lblEmpresa", "Empresa", 8, 4, 60);
  combo_empresas = CreateControl<TDBLookupComboBox>(this, topo, "combo_empresas");
  combo_empresas->SetBounds(8, 22, 300, 22);
  combo_empresas->SetListSource(DS_Empresa);
  combo_empresas->SetKeyField("CODIGO_EMPRESA");
  combo_empresas->SetListField("DESCRICAO");
  CriaRotulo(this, topo, "lblLayout", "Documento", 318, 4, 80);
  combo_layout = CreateControl<TComboBox>(this, topo, "combo_layout");
  combo_layout->SetStyle(csDropDownList);
  combo_layout->SetBounds(318, 22, 300, 22);
  // Captions go in list order, because ImprimeMostrandoErro uses the combo's index to pick the
  // export.
  for (const TLayoutOferecido &l : LayoutsAvulsos()) combo_layout->Items()->Add(l.titulo);
  combo_layout->SetItemIndex(0);
  CriaRotulo(this, topo, "lblProduto", "Produto", 8, 48, 60);
  combo_produto = CreateControl<TDBLookupComboBox>(this, topo, "combo_produto");
  combo_produto->SetBounds(8, 66, 300, 22);
  combo_produto->SetListSource(DS_Produto);
  combo_produto->SetKeyField("SEQUENCIAL_PRODUTO");
  combo_produto->SetListField("DESCRICAO");
  const auto numero = [&](const QString &nome, const QString &rotulo, int x, int decimais) {
    CriaRotulo(this, topo, "lbl_" + nome, rotulo, x, 48, 90);
    auto *e = CreateControl<TNumEdit>(this, topo, nome);
    e->SetDecimals(decimais);
    e->SetBounds(x, 66, 90, 22);
    return e;
  };
  edPeso = numero("edPeso", "Peso", 318, 3);
  edVolume = numero("edVolume", "Volumes", 418, 2);
  CriaRotulo(this, topo, "lbl_edNatureza", "Natureza", 518, 48, 100);
  edNatureza = CreateControl<TEdit>(this, topo, "edNatureza");
  edNatureza->SetBounds(518, 66, 120, 22);

  auto *textos = CreateControl<TPanel>(this, this, "Panel_Textos");
  textos->SetAlign(alBottom);
  textos->SetHeight(260);
  // Puts a label at y and its field 16 below: y = 48 gives a field at 64. The label is named
  // "lbl_" plus the field's name.
  const auto edita = [&](const QString &nome, const QString &rotulo, int x, int y, int w, const QString &texto = {}) {
    CriaRotulo(this, textos, "lbl_" + nome, rotulo, x, y, w);
    auto *e = CreateControl<TEdit>(this, textos, nome);
    e->SetBounds(x, y + 16, w, 22);
    e->SetText(texto);
    return e;
  };
  Edit8 = edita("Edit8", "Nota Fiscal Nº ", 8, 4, 120);
  Edit9 = edita("Edit9", "Série", 138, 4, 50, "1");
  Edit10 = edita("Edit10", "Graus", 198, 4, 50, "0");
  // Made by hand because it has no label; its top of 20 lines it up with Edit10, placed at 4 + 16.
  Edit11 = CreateControl<TEdit>(this, textos, "Edit11");
  Edit11->SetBounds(252, 20, 70, 22);
  Edit11->SetText("GRAUS");
  Edit12 = edita("Edit12", "Ponto de Embarque:", 332, 4, 250);
  Edit13 = edita("Edit13", "Remetente:", 592, 4, 290);
  Edit2 = edita("Edit2", "Consignatário:", 8, 48, 290);
  Edit14 = edita("Edit14", "Estabelecimento de Origem:", 308, 48, 280, "S.I.F. ");
  Edit15 = edita("Edit15", "Embarcador:", 598, 48, 284);
  Edit3 = edita("Edit3", "Meio de Transporte:", 8, 92, 290, "PLACA: ");
  Edit4 = edita("Edit4", "Destino:", 308, 92, 280);
  Edit1 = edita("Edit1", "Marca ou Letreiro:", 598, 92, 284);
  Edit5 = edita("Edit5", "Hora de Lacração do veículo:", 8, 136, 180, "00:00:00");
  Edit6 = edita("Edit6", "Nº dop Lacre:", 198, 136, 180);
  Edit7 = edita("Edit7", "Quantidade de via(s):", 388, 136, 140, "03");
  CriaRotulo(this, textos, "lblMemo1", "Observação", 8, 180, 100);
  Memo1 = CreateControl<TMemo>(this, textos, "Memo1");
  Memo1->SetBounds(8, 196, 874, 56);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Certificado_Avulsa);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 420);
  DBGrid1->AddColumn("PESO", "Peso", 100);
  DBGrid1->AddColumn("VOLUME", "Volumes", 90);
  DBGrid1->AddColumn("NATUREZA", "Natureza", 140);
  DBGrid1->EndUpdate();

  // Locate moves Q_Produto to the chosen product so that its ESPECIE_VOLUME can be read. It is
  // copied only into an empty field, so a nature already typed is kept.
  combo_produto->OnCloseUp = [this](TComponent *) {
    if (Q_Produto->Locate("SEQUENCIAL_PRODUTO", combo_produto->KeyValue()) && edNatureza->Text().isEmpty())
      edNatureza->SetText(Q_Produto->FieldByName("ESPECIE_VOLUME")->AsString());
  };
  B_Adiciona->OnClick = [this](TComponent *) {
    QString erro;
    // With no product chosen the key converts to 0, which AdicionaProduto refuses with its own
    // message.
    if (!AdicionaProduto(combo_produto->KeyValue().toDouble(), edPeso->Value(), edVolume->Value(), edNatureza->Text(), erro))
      MessageDlg(erro, mtWarning, {mbOK}, 0);
  };
  B_Remove->OnClick = [this](TComponent *) { RemoveProduto(); };
}

void TF_CertificadoInspecaoAvulsa::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  // An open Q_Certificado_Avulsa marks the set-up as done: showing the form again keeps the typed
  // rows and texts.
  if (Q_Certificado_Avulsa->Active()) return;
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  // the design text names the loose sheets' plant
  Edit14->SetText("S.I.F. " + SifPlanta());
  Q_Produto->Open();
  // a new sheet starts without the rows an earlier one of this session typed
  TQuery limpa(this);
  limpa.SetDatabaseName("Data_Base");
  limpa.SQL()->SetText("DELETE FROM KOVRA_VEN.TEMP_CERTIFICADO_AVULSA");
  limpa.ExecSQL();
  // Opened last, after the delete, so the grid starts empty. If an earlier step throws, the query
  // stays closed and the next FormShow runs the set-up again.
  AbreProdutos();
}

// Open does nothing on a query already open, so it is closed first to fetch the changed rows. The
// cursor lands on the first row again.
void TF_CertificadoInspecaoAvulsa::AbreProdutos() {
  Q_Certificado_Avulsa->Close();
  Q_Certificado_Avulsa->Open();
}

// Returns false with Erro filled for a missing or unknown product, and the table then stays as it
// was. ORDEM is not among the inserted columns, so the database has to supply it; both the sorting
// and RemoveProduto depend on it.
bool TF_CertificadoInspecaoAvulsa::AdicionaProduto(double SequencialProduto, double Peso, double Volume,
                                                  const QString &Natureza, QString &Erro) {
  if (SequencialProduto <= 0) {
    Erro = "Informe o produto!";
    return false;
  }
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  // Selecting from PRODUTO makes an unknown key insert zero rows instead of an orphan;
  // RowsAffected below tells the two cases apart.
  q.SQL()->SetText("INSERT INTO KOVRA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA)\n"
                   "SELECT SEQUENCIAL_PRODUTO, :PESO, :VOLUME, :NATUREZA FROM KOVRA_VEN.PRODUTO\n"
                   "WHERE SEQUENCIAL_PRODUTO = :PRODUTO");
  q.ParamByName("PESO")->SetAsFloat(Peso);
  q.ParamByName("VOLUME")->SetAsFloat(Volume);
  q.ParamByName("NATUREZA")->SetAsString(Natureza.trimmed());
  q.ParamByName("PRODUTO")->SetAsFloat(SequencialProduto);
  q.ExecSQL();
  if (q.RowsAffected() == 0) {
    // The cast prints the key as a whole number; a large double could come out in exponent form.
    Erro = QString("O produto %1 não existe.").arg(qint64(SequencialProduto));
    return false;
  }
  AbreProdutos();
  // Rows are sorted by ORDEM, so the last one is the row just typed, and a click on B_Remove takes
  // it back.
  Q_Certificado_Avulsa->Last();
  return true;
}

// Deletes by ORDEM and not by product, since the same product may be typed twice and only the
// current row should go. Does nothing when the query is closed or empty.
void TF_CertificadoInspecaoAvulsa::RemoveProduto() {
  if (!Q_Certificado_Avulsa->Active() || Q_Certificado_Avulsa->IsEmpty()) return;
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("DELETE FROM KOVRA_VEN.TEMP_CERTIFICADO_AVULSA WHERE ORDEM = :ORDEM");
  q.ParamByName("ORDEM")->SetAsFloat(Q_Certificado_Avulsa->FieldByName("ORDEM")->AsFloat());
  q.ExecSQL();
  AbreProdutos();
}

// Trimmed, so a setting of blanks counts as not configured.
QString TF_CertificadoInspecaoAvulsa::SifPlanta() { return RetornaConfiguracao("SIF_PLANTA_AVULSA").toString().trimmed(); }

// Both refusals come before the job is opened, so they return without anything to discard. From
// there on every outcome passes through Descartar at the end.
TF_CertificadoInspecaoAvulsa::TResultado TF_CertificadoInspecaoAvulsa::Imprime(const QString &Layout, bool Visualiza,
                                                                             QString &Erro) {
  // a loose sheet without its plant's SIF is no official document: said before anything prints
  if (SifPlanta().isEmpty()) {
    Erro = "O número S.I.F. da planta dos documentos avulsos não está configurado (SIF_PLANTA_AVULSA em "
           "KOVRA.CONFIG_KOVRA).";
    return TResultado::Falhou;
  }
  // ProcuraLayout is tested first because calling an empty std::function throws; unset, it ends in
  // the same message as an unknown name.
  const TLayoutCertificadoAvulsa layout = ProcuraLayout ? ProcuraLayout(Layout) : nullptr;
  if (!layout) {
    Erro = QString("Não foi possível executar a impressão do documento avulso!\nO layout %1 não foi encontrado no módulo "
                   "de notas fiscais.").arg(Layout);
    return TResultado::Falhou;
  }
  // Brings the typed rows up to date and puts the cursor on the first one for the layout.
  AbreProdutos();
  // Covers a caller that prints without FormShow having run.
  if (!Q_Empresa->Active()) Q_Empresa->Open();
  // The layout reads the company from the query's current row, so that row is moved to the combo's
  // choice.
  Q_Empresa->Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());
  // For a layout without an entry the page already in force stays.
  if (const TPaginaCertificado *pagina = PaginaCertificado(Layout))
    AplicaPagina(RDprint1, pagina->linhas, pagina->colunas, pagina->lpp, pagina->cpi);
  RDprint1->OpcoesPreview()->SetPreview(Visualiza);
  RDprint1->Abrir();
  // Starts as Falhou, so the handlers that only fill Erro need not set it. The specific exceptions
  // are caught before Exception, which would otherwise take them too.
  TResultado resultado = TResultado::Falhou;
  // The layout expects the address of a component pointer; a local one keeps the form's own
  // pointer out of its reach.
  TComponent *formulario = this;
  try {
    layout(&formulario);
    // Inside the try, so a printer error raised while closing is reported like one from the
    // layout.
    RDprint1->Fechar();
    resultado = RDprint1->Impresso() ? TResultado::Impresso : TResultado::NadaImpresso;
  } catch (const EAbort &) {
    resultado = TResultado::NadaImpresso;
  } catch (const EPrinterError &e) {
    Erro = "O documento avulso não foi impresso: " + e.Message();
  } catch (const Exception &e) {
    Erro = e.Message();
  } catch (const std::exception &e) {
    Erro = QString::fromUtf8(e.what());
  }
  // Reached after success and after each caught exception; it drops a job that a failed layout
  // left open.
  RDprint1->Descartar();
  return resultado;
}

// The index is checked because the combo gives -1 when nothing is chosen. Only Falhou shows a
// message; a cancelled or empty print ends silently.
void TF_CertificadoInspecaoAvulsa::ImprimeMostrandoErro(bool Visualiza) {
  const int i = combo_layout->ItemIndex();
  if (i < 0 || i >= LayoutsAvulsos().size()) {
    MessageDlg("Informe o documento a imprimir!", mtWarning, {mbOK}, 0);
    return;
  }
  QString erro;
  if (Imprime(LayoutsAvulsos()[i].nome, Visualiza, erro) == TResultado::Falhou) MessageDlg(erro, mtError, {mbOK}, 0);
}

void TF_CertificadoInspecaoAvulsa::B_VisualizaClick(TComponent *) { ImprimeMostrandoErro(true); }

void TF_CertificadoInspecaoAvulsa::B_ImprimeClick(TComponent *) { ImprimeMostrandoErro(false); }
